// The random find list: three lines, each the name of one object the player
// is to find. The hidden-object game hands itself to the panel, adds the
// names, reports each find and sets the progress; when a find frees a line,
// the shared "list_line" animation plays over it, its text fades out and
// the line is free for the next name. Names of a type with several objects
// in the game read "<list text> $<count>" (the text box's counter markup).
// Interface files make it by the class name "CRandomListPanel"; its lines
// are the text boxes "ho_text1" to "ho_text3" and its progress the status
// check "ho_progress_status_check" (a child that is missing or of another
// class is skipped).
//
// Ownership: the game is borrowed; the line controls belong to the panel's
// interface. The "list_line" animation instance is shared by every panel
// and line and lives as long as the program's animation library keeps it.
// Main thread only.
#pragma once

#include <array>
#include <string>

#include "gui/core/CBaseGui.h"

class CStatusCheck;
class CTextBox;
class CWorldObject;
class SceneGame;
struct THidingObjectDesc;

// What the find list asks of the hidden-object game that drives it. The
// game layer implements it; these bodies answer as a game with no rules of
// its own would.
class RandomListGame {
public:
    virtual ~RandomListGame() = default;
    // The game whose world objects the list names.
    virtual SceneGame* GetListSceneGame() = 0;
    // Whether the text (an object name or type) is in the shown list and
    // not yet found; a line is freed only when this holds.
    virtual bool IsObjectStillToFind(const std::string& text)
    {
        (void)text;
        return true;
    }
    // Whether the list shows the description in its "alternative_font".
    virtual bool UsesAlternativeFont(const THidingObjectDesc& description)
    {
        (void)description;
        return false;
    }
    // The game's list flags; kHideEmptyLines leaves empty lines undrawn.
    virtual int GetListFlags() const { return 0; }
};

class CRandomListPanel : public CBaseGui {
public:
    static constexpr int kLineCount = 3;
    static constexpr int kHideEmptyLines = 8;

    CRandomListPanel();
    ~CRandomListPanel() override;

    void Render(const RenderState& state) override;

    // Stores the game (borrowed) and starts the list over.
    void SetGame(RandomListGame* game);
    void Setup();
    // The first free line takes a name no line holds yet.
    void AddText(const std::string& name);
    // Frees the line of a found object (by its name, else by its type) when
    // the game allows it; false when no line names it or it stays.
    bool OnObjectFound(CWorldObject* object);
    void SetProgressPercent(int percent);
    // The line (0 to 2) holding exactly that name, or -1.
    int IndexOfText(const std::string& name) const;
    std::string GetText(int line) const;
    int GetLineCount() const { return kLineCount; }
    // Rebuilds the line texts; `removed` (or -1) starts its removal.
    void Refresh(int removed);

    bool IsFading(int line) const;
    int GetProgress() const { return m_nProgress; }
    // The shared "list_line" instance, -1 before first use or without one.
    static int GetListLineAnimation();

private:
    CTextBox* LineBox(int line);
    CStatusCheck* ProgressCheck();
    SceneGame* Game() const;
    static int AcquireListLineAnimation();

    RandomListGame* m_pGame = nullptr;  // not owned
    std::array<std::string, kLineCount> m_srNames;
    int32_t m_nProgress = 0;
    std::array<bool, kLineCount> m_bFading = {false, false, false};
};
