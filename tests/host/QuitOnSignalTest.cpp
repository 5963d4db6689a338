/*
 * Raises SIGTERM while a modal dialog runs its own event loop, and checks that QApplication::exec
 * still returns 0 and no dialog counts as accepted.
 */
#include "Host/QuitOnSignal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

TEST(QuitOnSignal, EndsTheProgramWhileAModalDialogIsOpenWithoutAcceptingIt)
{
    Host::QuitOnSignal();
    std::vector<int> answers;
    QTimer::singleShot(0, [&] {
        // This timer fires inside the event loop of the first dialog, so the signal arrives while
        // that dialog is open.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        answers.push_back(QDialog().exec());
        answers.push_back(QDialog().exec());
    });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(answers, std::vector<int>(2, QDialog::Rejected));
}
