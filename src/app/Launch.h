// The engine library's one export.
//
// The launcher hands its command line to Launch and exits with what it
// answers; everything else of the program (window, game, shutdown) happens
// inside that one call. Main thread only; called once per process.
#pragma once

// The whole life of the program: init, run, shutdown. Answers 0 after a
// normal run and -1 when the program could not start (another instance holds
// the lock, or start-up failed with an error that was shown to the user).
__attribute__((visibility("default"))) int Launch(char* commandLine);
