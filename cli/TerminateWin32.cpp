// The C++ runtime is linked into yearwise-cli.exe. Its default handler for
// an exception nobody catches names the exception's type, and for that
// brings a whole demangler: a third of the program. This one says less and
// ends the program the same way.
#include <cstdio>
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::fputs("yearwise-cli: terminate called after an uncaught exception\n", stderr);
    std::abort();
}
}  // namespace __gnu_cxx
