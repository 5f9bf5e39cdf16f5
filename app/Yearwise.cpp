// The program: one application object, the framework's entry point.
#include "MainApp.h"
#include "ProgramInfo.h"

#include <cstdio>
#include <cstring>

CMainApp theApp;

int main(int argc, char** argv) {
    // The window takes no command line. These two answer before any window
    // system is touched, so they work without a display; every other
    // argument is ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", kProgramName, kVersionText);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s tells a person's age in a window of its own; it takes no arguments "
                        "(yearwise-cli --help shows the terminal front end).\n",
                        kProgramName);
            return 0;
        }
    }
    return AfxWinMain(argc, argv);
}
