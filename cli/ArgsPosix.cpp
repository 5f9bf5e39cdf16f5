// POSIX hands the program its arguments as the bytes the user typed.
#include "Args.h"

std::vector<std::string> CommandArguments(int argc, char** argv) {
    if (argc < 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}
