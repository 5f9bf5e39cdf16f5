// Where F1 finds the help page: beside the program in the build tree, or in
// share/yearwise/ once installed, from the help file path the framework
// derives from the program's own path.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "HelpPage.h"
#include "WindowSystem.h"

namespace {

TEST(HelpLookup, BesideTheProgramFirstThenTheInstalledLayout) {
    struct Case {
        const char* name;
        bool beside, installed;
        const char* expected;  // relative to the prefix
    } cases[] = {
        {"build tree", true, false, "bin/yearwise.html"},
        {"installed", false, true, "share/yearwise/yearwise.html"},
        {"both: the build tree wins", true, true, "bin/yearwise.html"},
        // Neither: the page beside the program is the one to report missing.
        {"neither", false, false, "bin/yearwise.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath("bin") && root.mkpath("share/yearwise"));
        for (const auto& [wanted, path] : {std::pair{c.beside, "bin/yearwise.html"},
                                           std::pair{c.installed, "share/yearwise/yearwise.html"}}) {
            if (wanted) {
                QFile page(root.filePath(path));
                ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            }
        }
        const std::string helpFile = root.filePath("bin/yearwise.HLP").toStdString();
        EXPECT_EQ(FindHelpPage(helpFile, ws::FileExists), root.filePath(c.expected).toStdString());
    }
}

}  // namespace
