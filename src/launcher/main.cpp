// The launcher: joins its arguments into one command line, hands it to the
// engine library and reports the outcome as its exit code.
#include <string>

#include "app/Launch.h"

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            commandLine += ' ';
        }
        commandLine += argv[i];
    }
    // A failed start must not look like success to whoever started us.
    return Launch(commandLine.data()) == -1 ? 1 : 0;
}
