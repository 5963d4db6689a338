#include "support/Clock.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Testing::RestartUnderTestClock(argv);
    testing::InitGoogleTest(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
