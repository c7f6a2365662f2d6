// The debug views that change how GUI elements draw, and the automatic
// test's wish to skip movies.
//
// Answered by the debug layer (its overlay, its mask key and the automatic
// test driver), which binds itself while it runs; these bodies answer as no
// debug view on. Asked only where the debug flag allows it. Main thread.
#pragma once

class GuiDebugView {
public:
    virtual ~GuiDebugView() = default;

    // The overlay's switch: every padded button shows its padding strips,
    // not only those whose label overflows.
    virtual bool OverlayOn() { return false; }
    // The mask view: buttons draw their mask over themselves.
    virtual bool MaskViewOn() { return false; }
    // The overlay's text-box bits (kTextBoxDebugFrame, kTextBoxDebugName).
    virtual int TextBoxOverlayBits() { return 0; }
    // True while the automatic test runs with movie skipping on: elements
    // then drop the movies they were asked to play at once.
    virtual bool SkipPlayedMovies() { return false; }
};
