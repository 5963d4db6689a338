#include "support/Clock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Testing::RestartUnderTestClock(argv);
    testing::InitGoogleTest(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // Qt complains about a missing runtime folder.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    // File dialogs keep their state in a file that tests must not share with each other or with the user.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(runtimeFolder.path()));
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
