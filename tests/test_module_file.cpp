// The program file's name parts, on Windows and POSIX paths.
#include "ModuleFile.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* path;
    const char* stem;
    const char* help;
};

TEST(ModuleFile, StemAndHelpPath) {
    const Case cases[] = {
        {"C:\\Program Files\\Yearwise\\Yearwise.exe", "Yearwise", "C:\\Program Files\\Yearwise\\Yearwise.HLP"},
        {"/usr/bin/yearwise", "yearwise", "/usr/bin/yearwise.HLP"},
        {"Z:/work/build-win32/bin/Yearwise.exe", "Yearwise", "Z:/work/build-win32/bin/Yearwise.HLP"},
        // A dot in a directory is not the file's extension.
        {"/opt/yw.d/yearwise", "yearwise", "/opt/yw.d/yearwise.HLP"},
        {"C:\\a.b\\prog", "prog", "C:\\a.b\\prog.HLP"},
        // Only the last extension goes.
        {"/tmp/x.tar.gz", "x.tar", "/tmp/x.tar.HLP"},
        // A leading dot names the file, it is no extension.
        {"/home/u/.yearwise", ".yearwise", "/home/u/.yearwise.HLP"},
        {"prog.", "prog", "prog.HLP"},
        {"..", "..", "...HLP"},
        {"dir/", "", "dir/.HLP"},
        {"", "", ".HLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileStem(c.path), c.stem);
        EXPECT_EQ(WithExtension(c.path, ".HLP"), c.help);
    }
}

}  // namespace
