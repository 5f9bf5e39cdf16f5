#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
