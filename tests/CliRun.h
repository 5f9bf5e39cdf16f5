// One run of the terminal front end in memory, for the CLI tests.
#pragma once

#include "Cli.h"
#include "OutputSink.h"

#include <string>
#include <vector>

struct CliRun {
    int code;
    std::string out, err;
};

inline CliRun run(std::vector<std::string> args) {
    StringSink out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

// The clock the tests pass with --now, and usage errors' last line.
constexpr const char* kNow = "2026-12-15 12:00:00";
constexpr const char* kTryHelp = "Try 'yearwise-cli --help' for more information.\n";
