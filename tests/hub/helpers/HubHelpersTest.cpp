/*
 * Checks the hub's helpers: mapping a kind to its description family, summing named fields of a
 * data set, reading SQL text from files and filling a combo box with stored descriptions. The
 * first two run as plain tests on literal data. The other two need the environment that
 * HubDatabaseTest provides, prepare their own files or rows, and are instantiated by the macro at
 * the end.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/helpers/FieldSums.h"
#include "hub/helpers/SqlTextFiles.h"
#include "hub/helpers/TmpDescriptions.h"
#include "platform/data/DataSet.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

TEST(TmpDescriptions, KindsMapToTheirFamilies)
{
    // The leading digit alone does not decide the family: 200201 goes with 2, yet 601701 falls to
    // 1, as do 0 and the values 66 and 76 just past 65 and 75.
    const struct { int kind; int family; } cases[] = {
        {2, 2}, {200201, 2}, {3, 3}, {300301, 3}, {6, 6}, {7, 6}, {15, 6}, {16, 6}, {60, 6}, {65, 6},
        {70, 6}, {75, 6}, {66, 1}, {76, 1}, {0, 1}, {1101, 1}, {601701, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TmpDescriptions::descriptionFamily(c.kind), c.family) << c.kind;
}

TEST(FieldSums, SumsNamedFieldsAndLeavesTheOthers)
{
    DataSet ds({QStringLiteral("Fee"), QStringLiteral("Value"), QStringLiteral("Big")},
               {{qint64(1000), 1.25, qint64(4000000000000000000)}, {qint64(250), 2.25, qint64(1)},
                {qint64(-50), 0.0, qint64(2)}});
    ds.Next();   // the caller's position survives
    qint64 fee = 0, value = 0, keep = 99, big = 0, unused = 7;
    FieldSums::PRO_GetSumField_ByDBSumList(QStringLiteral("Fee"), QStringLiteral("Value"), QString(),
                                           QStringLiteral("Big"), QString(), ds, fee, value, keep, big, unused);
    EXPECT_EQ(fee, 1200);
    // The sum 1.25 + 2.25 + 0.0 is rounded once, at the end; rounding row by row would give 1 + 2
    // + 0 = 3.
    EXPECT_EQ(value, 4);   // 3.5 rounds to even
    EXPECT_EQ(keep, 99);
    EXPECT_EQ(big, 4000000000000000003LL);   // whole numbers add exactly
    EXPECT_EQ(unused, 7);
    EXPECT_EQ(ds.RecNo(), 2);
}

class HubHelpersTest : public HubDatabaseTest
{
};

TEST_P(HubHelpersTest, SqlFilesComeFromTheScriptFolder)
{
    QTemporaryDir dir;
    pro().DetailsApp.ScriptFolder = dir.path() + QLatin1Char('/');
    // A failed assertion leaves the lambda, not the test. The file closes when the lambda returns,
    // so its text is on disk before it is read.
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("View AllDetail Of Chek.txt"), "SELECT 2");
    write(QStringLiteral(" Own .txt"), "SELECT 'blanks'");
    SqlTextFiles files(env());
    EXPECT_EQ(files.PRO_MemoSql(QStringLiteral("  "), 2), QStringLiteral("SELECT 2"));
    EXPECT_EQ(files.PRO_MemoSql(QString(), 1151), QStringLiteral("SELECT 2"));
    EXPECT_EQ(files.Memo_Sql(), QStringLiteral("SELECT 2"));
    // A name that is not blank beats the number 2 and keeps its outer blanks; trimmed, it would
    // miss the file.
    EXPECT_EQ(files.PRO_MemoSql(QStringLiteral(" Own "), 2), QStringLiteral("SELECT 'blanks'"));
    EXPECT_THROW(files.PRO_MemoSql(QString(), 203), std::runtime_error);   // StatusAllAcc is missing
    // The failed read also drops the text of the previous one.
    EXPECT_TRUE(files.Memo_Sql().isEmpty());
}

TEST_P(HubHelpersTest, DescriptionsOfTheKindsFamilyFillTheCombo)
{
    for (const auto &[name, family] : {std::pair{"چک برگشتی", 2}, {"فروش نقدی", 6}, {"فروش اقساطی", 6}})
        db().exec(QStringLiteral("INSERT INTO TmpDesc (name, InpUnit_Code) VALUES (:n, :f)"),
                  {{QStringLiteral("n"), QString::fromUtf8(name)}, {QStringLiteral("f"), family}});
    QWidget form;
    auto *combo = new QComboBox(&form);
    auto *panel = new QWidget(&form);
    auto *beside = new QFrame(&form);
    beside->setGeometry(10, 40, 200, 100);
    auto *edit = new QLineEdit(QStringLiteral("old"), &form);
    DataSet list;
    TmpDescriptions descriptions(env());
    ASSERT_TRUE(descriptions.PRO_ConfigTmpDesc_ShowPanel(&form, beside, combo, list, panel, 15, 0, false, false, edit));
    ASSERT_EQ(combo->count(), 2);
    // Inserted last yet listed first, so the combo does not follow insertion order.
    EXPECT_EQ(combo->itemText(0), QStringLiteral("فروش اقساطی"));
    // That is 100 right of and 20 below the corner of the frame at (10, 40).
    EXPECT_EQ(panel->pos(), QPoint(110, 60));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

VARDA_ON_BOTH_ENGINES(HubHelpersTest);

} // namespace
