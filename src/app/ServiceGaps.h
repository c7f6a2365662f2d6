// The services that nobody answers yet: once the main menu is reached, the
// debug log names every service the running game asks that has no owner
// bound (its owner is not built yet, or start-up missed it), once a run.
// Services bound only by a game scene or only in the automatic test are
// left out: at the menu they are rightly unbound.
//
// Main thread.
#pragma once

#include <string>
#include <vector>

// The names of the services the running game asks that nobody answers now.
std::vector<std::string> UnboundServices();
// Writes them to the debug log, the first time it is called in a run.
void LogUnboundServicesOnce();
// Lets the next call log again (a new run in the same process: tests).
void ResetUnboundServicesLog();
