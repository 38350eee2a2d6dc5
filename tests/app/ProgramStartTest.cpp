/*
 * Checks what happens at the program's start: whether the executable's file name is accepted, what
 * a refusal shows, and how the program objects stand once made. The name is tried first through
 * the bare comparison, then through the check that also raises the message. A MsgDlgAnswerer is in
 * place before each such check, to press the button and record what was shown.
 */
#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"
#include "hub/TForm_1View.h"
#include "shared/TForm_Pro.h"
#include "platform/widgets/MsgDlgAnswerer.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramStart, OnlyTheExactFileNameIsAccepted)
{
    struct Row { const char *path; bool accepted; };
    // Just the part after the last slash counts, and its case matters: a folder called VardaAcc
    // does not make test_app acceptable.
    const Row rows[] = {
        {"/opt/varda/VardaAcc", true},
        {"/home/someone/other folder/VardaAcc", true},
        {"VardaAcc", true},
        {"/opt/varda/vardaacc", false},
        {"/opt/varda/VARDAACC", false},
        {"/opt/varda/VardaAcc.exe", false},
        {"/opt/varda/VardaAcc2", false},
        {"/opt/VardaAcc/test_app", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ProgramStart::executableNameMatches(QString::fromUtf8(row.path)), row.accepted);
    }
}

TEST(ProgramStart, AnotherNameIsRefusedWithTheMessageAndTouchesNothing)
{
    // The title and the windows belong to the whole process, so the refusal is compared with their
    // state just before it.
    const QString titleBefore = QGuiApplication::applicationDisplayName();
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    MsgDlgAnswerer answer(MsgDlgAnswerer::press(QStringLiteral("Btn_Ok")));
    EXPECT_FALSE(ProgramStart::checkExecutableName(QStringLiteral("/opt/varda/vardaacc")));

    EXPECT_EQ(answer.seen.text, QStringLiteral("The executable file did not found with the name of VardaAcc.exe"));
    EXPECT_EQ(answer.seen.title, QStringLiteral("Error"));
    EXPECT_EQ(answer.seen.captions, QStringList{QStringLiteral("Close")});
    EXPECT_TRUE(answer.seen.hasIcon);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), titleBefore);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(ProgramStart, RightNameShowsNothing)
{
    MsgDlgAnswerer answer(MsgDlgAnswerer::press(QStringLiteral("Btn_Ok")));
    EXPECT_TRUE(ProgramStart::checkExecutableName(QStringLiteral("/srv/x/VardaAcc")));
    EXPECT_FALSE(answer.seen.shown);
}

TEST(ProgramStart, ProgramObjectsStartLoggedOut)
{
    // Declared outside the block, so the program objects are destroyed before QTemporaryDir
    // removes the folder they were given.
    QTemporaryDir folder;
    {
        const std::unique_ptr<ProgramObjects> objects = ProgramStart::createGlobalForms(folder.path());
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("وردا حسابگر"));
        EXPECT_EQ(objects->pro().DetailsApp.UserID, 0);
        // The main form made its style file before anything else existed.
        EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("StyleManager.st"))));
        EXPECT_FALSE(objects->mainForm().isVisible());
    }
}
