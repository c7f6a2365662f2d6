// The command line: option words that switch logging, the automatic test,
// cheats and checks, and the application flags they set.
//
// Parsed once by start-up on the main thread, before any data file is
// read; the flags are read across the whole game afterwards.
#pragma once

#include <string>

// Process-wide switches set by the command line (and a few other places).
struct AppFlags {
    bool debug = false;              // "auto_test", "cheats_on"
    bool debugForced = false;        // the profile name may not recompute the debug flag
    bool autoTest = false;           // "auto_test"
    bool digTest = true;             // cleared by "dig_test_off" with "auto_test"
    bool autoPlay = false;           // the automatic test plays by itself (its driver switches it)
    bool advancedLog = false;        // "log_adv"
    bool noBranding = false;         // "no_branding"
    bool soundCheck = false;         // "check_sound"
    bool textOverflowCheck = false;  // "text_oob_check"
    bool fastHint = false;           // "fast_hint"
};

extern AppFlags g_appFlags;

// Back to the start values (tests).
void ResetAppFlags();

// Reads the option words of argv[0] (the whole command line as one string):
// only its first 512 characters count, and a word counts wherever it
// stands, also inside a longer word. Absent words leave their flags alone.
// "text_oob_check" opens the QA text report (Service<TextCheckLog>) and
// "auto_test" starts the driver (Service<AutomaticTest>); with neither bound
// they only set their flags (and clear the old logs).
void ParseCommandLine(int argc, char** argv);
