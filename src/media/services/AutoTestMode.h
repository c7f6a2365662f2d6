// What sound and particles ask of the automatic test: it plays by itself
// (sounds that would wait for the player do not), and it runs, quietly or
// not (particle systems skip their work in a quiet run). The automatic test
// driver answers once it runs these modes.
//
// Neutral: no automatic test.
//
// Main thread.
#pragma once

class AutoTestMode {
public:
    virtual ~AutoTestMode() = default;
    virtual bool IsAutoPlay() { return false; }
    virtual bool IsAutoTest() { return false; }
    virtual bool IsQuietTest() { return false; }
};
