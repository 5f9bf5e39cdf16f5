// Fuzz target: the terminal front end's argument handling as a function.
// The input is the argument list, split at NUL bytes. --watch is dropped: it
// draws on the real terminal or writes lines until stopped; so is every
// cluster of short options that might hold -w.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Cli.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    if (args.size() > 16) return 0;
    std::erase_if(args, [](const std::string& a) {
        return a.rfind("--w", 0) == 0 ||
               (a.size() > 1 && a[0] == '-' && a[1] != '-' && a.find('w') != std::string::npos);
    });

    StringSink out, err;
    const int code = RunCli(args, out, err);
    check(code == kCliOk || code == kCliCalcError || code == kCliUsage);
    // Nothing the user typed reaches the terminal raw, and a message stays short.
    check(err.str().find('\x1b') == std::string::npos);
    check(err.str().size() < 2048);
    if (code == kCliUsage) check(out.str().empty());
    return 0;
}
