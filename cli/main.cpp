/*
 * Hands the arguments to RunCli and flushes stdout before returning its code.
 */
#include <cstdio>

#include "Args.h"
#include "Cli.h"

int main(int argc, char** argv) {
    FileSink out(stdout);
    FileSink err(stderr);
    const int code = RunCli(CommandArguments(argc, argv), out, err);
    out.Flush();
    return code;
}
