// The program: one application object, the framework's entry point.
#include "MainApp.h"
#include "OutputCheck.h"
#include "ProgramInfo.h"
#include "WindowSystem.h"

#include <cstdio>
#include <cstring>
#include <string>

CMainApp theApp;

int main(int argc, char** argv) {
    // The window takes no command line. These two answer before any window
    // system is touched, so they work without a display. An answer that
    // cannot be written is a failure.
    FileSink out(stdout);
    FileSink err(stderr);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            out << kProgramName << ' ' << kVersionText << "\n";
            return FinishOutput(out, err, "yearwise", "the version", 0);
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            out << "Usage: yearwise [--help | --version]\n"
                << kProgramName
                << " tells a person's age in a window of its own (yearwise-cli --help shows the terminal "
                   "front end).\n"
                   "  --help     show this text and exit\n"
                   "  --version  show the program's name and version and exit\n"
                << ws::ToolkitOptionsHelp();
            return FinishOutput(out, err, "yearwise", "the help", 0);
        }
    }
    // The window system's own options go on to it; anything else is a
    // mistake that the user should hear of before a window opens.
    for (int i = 1; i < argc;) {
        if (const int length = ws::ToolkitOptionLength(argc, argv, i)) {
            i += length;
            continue;
        }
        err << "yearwise: unknown argument '" << argv[i] << "' (yearwise --help lists what it takes)\n";
        return FinishOutput(out, err, "yearwise", "the usage", 2);
    }
    return AfxWinMain(argc, argv);
}
