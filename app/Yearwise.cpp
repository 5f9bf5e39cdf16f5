// The program: one application object, the framework's entry point.
#include "MainApp.h"
#include "OutputCheck.h"
#include "ProgramInfo.h"

#include <cstdio>
#include <cstring>

CMainApp theApp;

int main(int argc, char** argv) {
    // The window takes no command line. These two answer before any window
    // system is touched, so they work without a display; every other
    // argument is ignored. An answer that cannot be written is a failure.
    FileSink out(stdout);
    FileSink err(stderr);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            out << kProgramName << ' ' << kVersionText << "\n";
            return FinishOutput(out, err, "yearwise", "the version", 0);
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            out << kProgramName
                << " tells a person's age in a window of its own; it takes no arguments "
                   "(yearwise-cli --help shows the terminal front end).\n";
            return FinishOutput(out, err, "yearwise", "the help", 0);
        }
    }
    return AfxWinMain(argc, argv);
}
