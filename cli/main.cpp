#include <iostream>

#include "Args.h"
#include "Cli.h"

int main(int argc, char** argv) {
    const int code = RunCli(CommandArguments(argc, argv), std::cout, std::cerr);
    std::cout.flush();
    return code;
}
