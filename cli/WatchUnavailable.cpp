// Systems without a POSIX terminal have no watch.
#include "Watch.h"

#include "Cli.h"

#include <ostream>

int RunWatch(const CDateTime&, std::ostream& err) {
    err << "yearwise-cli: --watch is not available on this system\n";
    return kCliUsage;
}
