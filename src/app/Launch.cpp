// The export of the engine library. Only this function leaves the library;
// the start-up, run and shutdown steps live in Application.cpp.
#include "app/Launch.h"

#include "app/Application.h"

int Launch(char* commandLine)
{
    return LaunchApplication(commandLine);
}
