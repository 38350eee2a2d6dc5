/*
 * Checks conventions shared by the program's forms: how keys and focus behave in edits, where form
 * sizes are kept, and how the style sheet is chosen. The edit tests drive three edits in a shown
 * window, while the others work on files in a temporary folder. Size files are checked by saving
 * from one widget and loading into another, and styles by rewriting the manager file and asking
 * for the sheet again.
 */
#include "frame/main/VisualStyle.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly empties an existing file, so a second call replaces the contents; the file is
    // closed when f goes out of scope.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A window of three edits in a column, where only the middle one follows the amount rules. The
// form owns the edits and deletes them, so the pointers are good only as long as this object.
struct ThreeEdits
{
    ThreeEdits(TForm_Pro &pro)
    {
        auto *layout = new QVBoxLayout(&form);
        for (QLineEdit **e : {&first, &amount, &last}) {
            *e = new QLineEdit(&form);
            layout->addWidget(*e);
        }
        pro.PRO_FollowEditConventions(first, false);
        pro.PRO_FollowEditConventions(amount, true);
        pro.PRO_FollowEditConventions(last, false);
        form.show();
        // hasFocus() is true only in the active window, so without this the focus checks would
        // fail.
        QApplication::setActiveWindow(&form);
    }
    QWidget form;
    QLineEdit *first = nullptr;
    QLineEdit *amount = nullptr;
    QLineEdit *last = nullptr;
};

} // namespace

TEST(EditConventions, EnterAndDownGoForwardUpGoesBackShiftDoesNothing)
{
    TForm_Pro pro;
    ThreeEdits f(pro);
    f.first->setFocus();
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.amount->hasFocus());
    QTest::keyClick(f.amount, Qt::Key_Down);
    EXPECT_TRUE(f.last->hasFocus());
    QTest::keyClick(f.last, Qt::Key_Up);
    EXPECT_TRUE(f.amount->hasFocus());
    // With Shift held, Enter leaves the focus where it was.
    QTest::keyClick(f.amount, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(f.amount->hasFocus());
}

TEST(EditConventions, AmountEditsDropSeparatorsWhileFocused)
{
    TForm_Pro pro;
    ThreeEdits f(pro);
    f.amount->setText(QStringLiteral("1,234,567"));
    // Gaining the focus turns 1,234,567 into 1234567 for editing, and losing it puts the
    // separators back.
    f.amount->setFocus();
    EXPECT_EQ(f.amount->text(), QStringLiteral("1234567"));
    f.last->setFocus();
    EXPECT_EQ(f.amount->text(), QStringLiteral("1,234,567"));
    f.first->setText(QStringLiteral("1,2"));
    f.first->setFocus();
    EXPECT_EQ(f.first->text(), QStringLiteral("1,2"));   // not an amount edit
}

TEST(FormSizeFiles, AFormReopensWithItsSavedSizePerCompanyAndCodePrefix)
{
    QTemporaryDir dir;
    TForm_Pro pro;
    pro.DetailsApp.AppOptionFolder = dir.path() + QLatin1Char('/');
    pro.Detail4Sql.Initial_Catalog = QStringLiteral("DBVarda7");
    pro.Detail4Sql.IDUnit_Co = QStringLiteral("0007");
    // The file number is the form code without its last four digits: 1050100 gives 105. Code 0
    // takes the company's unit number instead, "0007" giving 7, and a unit that is no number gives
    // 999.
    EXPECT_EQ(pro.PRO_FormSizeFile(1050100), dir.path() + QStringLiteral("/DBVarda7_Form105.ini"));
    EXPECT_EQ(pro.PRO_FormSizeFile(0), dir.path() + QStringLiteral("/DBVarda7_Form7.ini"));
    pro.Detail4Sql.IDUnit_Co = QStringLiteral("x");
    EXPECT_EQ(pro.PRO_FormSizeFile(0), dir.path() + QStringLiteral("/DBVarda7_Form999.ini"));

    QWidget closed;
    closed.resize(640, 420);
    pro.PRO_SaveSettingForm(&closed, 3010100);
    QWidget other;
    other.resize(300, 200);
    // 3010100 and 3010200 both lead to Form301.ini, so saving the second must not disturb the 640
    // x 420 of the first.
    pro.PRO_SaveSettingForm(&other, 3010200);   // same file, its own section

    QWidget reopened;
    reopened.resize(100, 100);
    pro.PRO_LoadSettingForm(&reopened, 3010100);
    EXPECT_EQ(reopened.size(), QSize(640, 420));
    pro.PRO_LoadSettingForm(&reopened, 3010200);
    EXPECT_EQ(reopened.size(), QSize(300, 200));

    // A zero height leaves the height alone; a missing file leaves the size.
    writeFile(dir.filePath(QStringLiteral("DBVarda7_Form555.ini")), "[MainForm5550000]\nFormHeight=0\nFormWidth=500\n");
    QWidget zero;
    zero.resize(220, 180);
    pro.PRO_LoadSettingForm(&zero, 5550000);
    EXPECT_EQ(zero.size(), QSize(500, 180));
    pro.PRO_LoadSettingForm(&zero, 9990000);
    EXPECT_EQ(zero.size(), QSize(500, 180));
}

TEST(VisualStyle, TheNamedStyleSheetAppliesOnlyWhenItIsAUsableName)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Styles"));
    writeFile(dir.filePath(QStringLiteral("Styles/SapphireKamri.qss")), "QWidget { color: navy; }");
    // The default style sheet exists by now, so the manager file is written with its name, without
    // a line end.
    VisualStyle::ensureManagerFile(dir.path());
    QFile manager(dir.filePath(QStringLiteral("StyleManager.st")));
    ASSERT_TRUE(manager.open(QIODevice::ReadOnly));
    EXPECT_EQ(manager.readAll(), QByteArray("SapphireKamri.qss"));
    manager.close();
    EXPECT_EQ(VisualStyle::chosenStyleSheet(dir.path()), QStringLiteral("QWidget { color: navy; }"));

    struct Row { const char *content; bool applies; };
    // Blanks and line ends around the name are ignored. A name does not apply when its file is
    // missing, when it has a path in it or when it does not end in .qss.
    const Row rows[] = {
        {"a.qss", false},                          // five characters
        {"  SapphireKamri.qss \n", true},
        {"Missing.qss", false},
        {"../SapphireKamri.qss", false},
        {"SapphireKamri.vsf", false},
    };
    for (const Row &r : rows) {
        writeFile(dir.filePath(QStringLiteral("StyleManager.st")), r.content);
        EXPECT_EQ(!VisualStyle::chosenStyleSheet(dir.path()).isEmpty(), r.applies) << r.content;
    }
}

TEST(VisualStyle, WithoutTheDefaultStyleTheManagerFileIsEmpty)
{
    QTemporaryDir dir;
    // There is no Styles folder here, so there is no default name to write and no sheet to apply.
    VisualStyle::ensureManagerFile(dir.path());
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("StyleManager.st"))).size(), 0);
    EXPECT_TRUE(VisualStyle::chosenStyleSheet(dir.path()).isEmpty());
}
