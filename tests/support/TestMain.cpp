/*
 * Runs the child mode the program was started in or, when there is none, the gtest tests, under
 * one right-to-left QApplication.
 */
#include "support/ChildMode.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // QApplication picks its platform plugin while it is constructed, so this must come first; a
    // platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (const std::optional<int> child = ChildMode::runIfAsked())
        return *child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
