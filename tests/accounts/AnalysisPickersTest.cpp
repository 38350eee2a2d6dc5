/*
 * Covers the pickers for detail accounts and for cost objects, and the row looks they share with
 * the trees. SetUp links detail accounts to two ledger accounts, so each filter has a known
 * answer. A picker is given its request through prepareFor and then shown; typing narrows its
 * rows, ticks fill the shared ids and names buffers, and Enter puts the chosen row into records
 * and raises recordFlag. The tests read those shared places to see what a picker returned.
 */
#include "accounts/AnalysisTreeFixture.h"

#include "accounts/AnalysisRowDelegate.h"
#include "accounts/TForm_1GridMainWorkCentral.h"
#include "accounts/TForm_1GridTafsili.h"
#include "database/vocabulary/AccountCodes.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace AnalysisTreeCodes;

namespace {

// Three detail accounts: two beside the cash ledger account, two beside the
// bank's (one on both), and an inactive one beside none.
class AnalysisPickers : public AnalysisTreeFixture
{
protected:
    void SetUp() override
    {
        AnalysisTreeFixture::SetUp();
        // Skips and fatal failures of the base SetUp do not stop this one, and tree and chart are
        // needed below.
        if (IsSkipped() || HasFatalFailure())
            return;
        cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
        bank = chart->ledger(1, 102, QStringLiteral("بانک"));
        const auto list = [](std::initializer_list<qint64> ids) {
            // The list is wrapped in commas, as in ",5,9,", so that a search for ",5," cannot hit
            // the 5 inside 15.
            QString text = QStringLiteral(",");
            for (qint64 id : ids)
                text += QString::number(id) + QLatin1Char(',');
            return text;
        };
        ali = tree->detail(kCreate, 0, QStringLiteral("علی رضایی"), 101, 0, 8888, 1, list({cash}));
        reza = tree->detail(kCreate, 0, QStringLiteral("رضا علی زاده"), 102, 0, 8888, 1, list({bank}));
        hasan = tree->detail(kCreate, 0, QStringLiteral("حسن"), 103, 0, 8888, 1, list({cash, bank}));
        // Its id is not kept and no ledger account is given. It serves the tests as the one row
        // that an active-only list has to leave out.
        tree->detail(kCreate, 0, QStringLiteral("غیرفعال"), 104, 0, 8888, AccountCodes::kInactive);
    }

    static QLineEdit *edit(QWidget &form, const char *name)
    {
        return form.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QList<qint64> listed(AccountPickerBase &picker)
    {
        // A local list; it hides the ids buffer which the picks fill.
        QList<qint64> ids;
        MemoryTable &rows = picker.rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.value(QStringLiteral("ID")).toLongLong();
        // Back to the first row, so the picker has a current record again after the walk.
        rows.First();
        // The picker orders the rows by its search column; the tests look
        // at which rows are listed.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    QList<qint64> shownIds(TForm_1GridTafsili &picker, const TafsiliPickerShow &request)
    {
        // Preparing again replaces the former filter, so one picker can serve several requests in
        // a row.
        picker.prepareFor(request);
        return listed(picker);
    }

    qint64 cash = 0, bank = 0, ali = 0, reza = 0, hasan = 0;
};

TEST_P(AnalysisPickers, DetailPickerNarrowsByWordsIndexAndCodeAndPicksWithEnter)
{
    TForm_1GridTafsili picker(*hub, *records);
    TafsiliPickerShow request;
    request.IDSP_4View = 10;
    // Asks for active accounts only, which leaves three of the four. The test for inactive rows
    // omits this line to get the fourth.
    request.VisableRow_4View = 1;
    picker.prepareFor(request);
    picker.show();
    ASSERT_EQ(picker.rows().RecordCount(), 3);
    QLineEdit *name = edit(picker, "Ed_Name");
    auto *smart = picker.findChild<QCheckBox *>(QStringLiteral("RzCheck_SearchAI"));
    ASSERT_TRUE(smart);

    // Smart search finds both words in any order; plain search only the
    // words in sequence.
    smart->setChecked(true);
    // Both names contain the two words: one begins with the second of them, the other has them in
    // the typed order. Only the latter is left when smart search is off.
    typePersian(name, QStringLiteral("رضا علی"));
    EXPECT_EQ(listed(picker), (QList<qint64>{ali, reza}));
    // A second word typed alone is a term of its own.
    smart->setChecked(false);
    // The text is cleared and typed anew, so the plain search runs from the start and not on the
    // result of the smart one.
    name->clear();
    typePersian(name, QStringLiteral("رضا علی"));
    EXPECT_EQ(listed(picker), QList<qint64>{reza});
    name->clear();
    EXPECT_EQ(picker.rows().RecordCount(), 3);

    QLineEdit *code = edit(picker, "Ed_CodeNum");
    // Part of a code is enough: of 101, 102 and 103 only the last contains 03.
    code->setText(QStringLiteral("03"));
    EXPECT_EQ(listed(picker), QList<qint64>{hasan});
    // Enter picks the row into the hub's record and closes.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(recordFlag);
    EXPECT_EQ(records->Main1Tafsili.IdAcc, quint32(hasan));
    EXPECT_FALSE(picker.isVisible());

    // Enter on an empty filtered list picks nothing.
    picker.prepareFor(request);
    picker.show();
    edit(picker, "Ed_CodeNum")->setText(QStringLiteral("999"));
    ASSERT_EQ(picker.rows().RecordCount(), 0);
    QTest::keyClick(edit(picker, "Ed_CodeNum"), Qt::Key_Return);
    // The first pick left the flag up, so finding it down also shows that the new opening lowered
    // it.
    EXPECT_FALSE(recordFlag);
    picker.close();
}

TEST_P(AnalysisPickers, DetailPickerSearchEditsFollowTheirColumnsAcrossOpenings)
{
    TafsiliPickerShow request;
    request.IDSP_4View = 10;
    request.VisableRow_4View = 1;
    {
        TForm_1GridTafsili picker(*hub, *records);
        picker.prepareFor(request);
        picker.show();
        auto *grid = picker.findChild<DBGridEh *>(QStringLiteral("DBGridEh_View"));
        ASSERT_TRUE(grid);
        EXPECT_FALSE(edit(picker, "Ed_CodeNum")->isHidden());
        // The layout is written when the picker closes, so the column has to be hidden before
        // that. The block then destroys this picker and the next one starts afresh.
        grid->setColumnHidden(grid->columnOf(QStringLiteral("CodeAcc")), true);
        picker.close();   // keeps the layout
    }
    // The next opening restores the layout: the code column's edit and radio
    // button are hidden with it, the others stay.
    TForm_1GridTafsili picker(*hub, *records);
    picker.prepareFor(request);
    // isHidden tells whether a widget was hidden explicitly, so it works on this picker, which is
    // prepared but not shown. isVisible would be false for every edit here.
    EXPECT_TRUE(edit(picker, "Ed_CodeNum")->isHidden());
    EXPECT_TRUE(picker.findChild<QWidget *>(QStringLiteral("Radio_CodeAcc"))->isHidden());
    EXPECT_FALSE(edit(picker, "Ed_Name")->isHidden());
    EXPECT_FALSE(edit(picker, "Ed_ShakhNum")->isHidden());
}

TEST_P(AnalysisPickers, DetailPickerFiltersByLedgerAccountAndByTheDocumentsRole)
{
    TForm_1GridTafsili picker(*hub, *records);
    TafsiliPickerShow request;
    request.IDSP_4View = 10;
    request.VisableRow_4View = 1;
    // The ledger account is wrapped in commas in the same way as the stored links.
    request.IdGroup_4View = QStringLiteral(",%1,").arg(cash);
    EXPECT_EQ(shownIds(picker, request), (QList<qint64>{ali, hasan}));

    // The document procedure: the ledger account the user's automatic role
    // binds decides.
    chart->autoAccount(bank, 1, 157);
    TafsiliPickerShow document;
    document.IDSP_4View = TForm_1GridTafsili::kDocumentList;
    document.IDUnit_AccAuto_4View = 157;
    EXPECT_EQ(shownIds(picker, document), (QList<qint64>{reza, hasan}));
    // Without a role the account in the request decides, and the answer changes from the bank's
    // accounts to those of cash.
    document.IDUnit_AccAuto_4View = 0;
    document.IDAcc_4View = QString::number(cash);
    EXPECT_EQ(shownIds(picker, document), (QList<qint64>{ali, hasan}));
}

TEST_P(AnalysisPickers, GroupPickFillsTheBufferFromTheLastTickAndCtrlEnterReturnsIt)
{
    TForm_1GridTafsili picker(*hub, *records);
    TafsiliPickerShow request;
    request.IDSP_4View = 10;
    request.VisableRow_4View = 1;
    request.TS4MultiSelected_4View = 11;
    picker.prepareFor(request);
    picker.show();
    DataGridModel *model = picker.findChild<DBGridEh *>(QStringLiteral("DBGridEh_View"))->dataModel();
    // Model rows count from 0 and records from 1, so rows 0 and 2 are records 3 and 1 in the
    // checks below, last tick first.
    model->setTicked(0, true);
    model->setTicked(2, true);
    EXPECT_EQ(picker.Counter4MultiSelect, 2);
    picker.rows().setRecNo(3);
    const qint64 third = picker.rows().value(QStringLiteral("ID")).toLongLong();
    const QString thirdName = picker.rows().value(QStringLiteral("nameacc")).toString();
    picker.rows().setRecNo(1);
    const qint64 first = picker.rows().value(QStringLiteral("ID")).toLongLong();
    // The buffer is used from index 1. The row ticked last comes first: record 3 is in ids[1] and
    // record 1 in ids[2].
    EXPECT_EQ(ids[1], third);
    EXPECT_EQ(ids[2], first);
    EXPECT_EQ(names[1], thirdName);
    QTest::keyClick(edit(picker, "Ed_Name"), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.TS4WorkGridSelect, 0);
    // A group pick reads no single account.
    EXPECT_FALSE(recordFlag);
    // The buffer has to survive the closing, since the caller reads it afterwards.
    EXPECT_EQ(ids[1], third);

    // Without group picking the ticks return nothing.
    hub->PRO_SetZero4_IDArraySelectRow();
    request.TS4MultiSelected_4View = 0;
    picker.prepareFor(request);
    picker.show();
    model->setTicked(0, true);
    EXPECT_EQ(ids[1], 0);
    picker.close();
}

TEST_P(AnalysisPickers, CostObjectPickerKeepsToItsGroupSearchesAllParticularsAndPicks)
{
    const qint64 hall = tree->newCentre(kCostCentres, QStringLiteral("سالن تولید"), 1);
    const qint64 office = tree->newCentre(kCostCentres, QStringLiteral("دفتر مرکزی"), 2);
    // A project that shares a word with the hall. It must not be listed, because the picker was
    // asked for cost centres.
    tree->newCentre(kProjects, QStringLiteral("پروژه سالن"), 1);
    TForm_1GridMainWorkCentral picker(*hub, *records);
    WorkCentralPickerShow request;
    request.IdGroup4_View = kCostCentres;
    request.TS4MultiSelected4_View = 11;
    picker.prepareFor(request);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("انتخاب مرکز هزینه"));
    EXPECT_EQ(listed(picker), (QList<qint64>{hall, office}));

    DataGridModel *model = picker.findChild<DBGridEh *>(QStringLiteral("DBGridEh_View"))->dataModel();
    model->setTicked(1, true);
    picker.rows().setRecNo(2);
    // Row 1 of the model is record 2, whose id has to be the single entry in the buffer.
    EXPECT_EQ(ids[1], picker.rows().value(QStringLiteral("ID")).toLongLong());
    EXPECT_EQ(picker.Counter4MultiSelect, 1);

    QLineEdit *name = edit(picker, "Ed_Name");
    // The words are typed in the reverse of their order in the name, and the hall is still found.
    typePersian(name, QStringLiteral("تولید سالن"));
    EXPECT_EQ(listed(picker), QList<qint64>{hall});
    // Narrowing the list drops the tick made before.
    EXPECT_EQ(model->tickedCount(), 0);
    // Ctrl+F2 opens no editor here.
    QTest::keyClick(name, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(picker.isVisible());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(recordFlag);
    EXPECT_EQ(records->Main1WorkCentral.Id, quint32(hall));
    EXPECT_FALSE(picker.isVisible());
}

TEST_P(AnalysisPickers, InactiveRowsAreMarkedRedOnGreenWhenSelected)
{
    TForm_1GridTafsili picker(*hub, *records);
    TafsiliPickerShow request;
    request.IDSP_4View = 10;
    picker.prepareFor(request);
    auto *grid = picker.findChild<DBGridEh *>(QStringLiteral("DBGridEh_View"));
    auto *delegate = qobject_cast<AnalysisRowDelegate *>(grid->itemDelegate());
    ASSERT_TRUE(delegate);
    int inactive = -1;
    // The inactive row is found by its look: only such a row has a background for the selected
    // cell. Its name is checked afterwards, which ties the look to the right account.
    for (int row = 0; row < grid->dataModel()->rowCount(); ++row)
        if (delegate->lookOf(grid->dataModel()->index(row, 1)).selectedBackground.isValid())
            inactive = row;
    ASSERT_GE(inactive, 0);
    picker.rows().setRecNo(grid->dataModel()->recNoAt(inactive));
    EXPECT_EQ(picker.rows().value(QStringLiteral("nameacc")).toString(), QStringLiteral("غیرفعال"));
    EXPECT_EQ(delegate->lookOf(grid->dataModel()->index(inactive, 1)).selectedText, QColor(Qt::red));
}

VARDA_ON_BOTH_ENGINES(AnalysisPickers);

// A plain TEST, as the looks are worked out from level and activity alone and need no database or
// form.
TEST(AnalysisRowLook, TreesSetTheFontByLevelAndDrawInactiveRowsWhiteOnRed)
{
    // The look depends on the distance from the first level: level 2 counted from 1 and level 1
    // counted from 0 are both one step down and share size 13 and dark red. Six steps down, at
    // level 7, there is no entry left, so the size is 0 and the colour invalid.
    const struct
    {
        int level, firstLevel, size;
        QColor colour;
    } cases[] = {{1, 1, 13, Qt::black},           {2, 1, 13, QColor(0x80, 0, 0)}, {3, 1, 12, QColor(0, 0, 0x80)},
                 {4, 1, 11, QColor(0, 0x80, 0x80)}, {5, 1, 10, QColor(0x80, 0, 0x80)}, {6, 1, 10, Qt::black},
                 {0, 0, 13, Qt::black},           {1, 0, 13, QColor(0x80, 0, 0)}, {7, 1, 0, QColor()}};
    for (const auto &c : cases) {
        const AnalysisRowLook look = AnalysisRowLook::treeRow(c.level, c.firstLevel, AccountCodes::kActive);
        EXPECT_EQ(look.pointSize, c.size) << c.level << "/" << c.firstLevel;
        EXPECT_EQ(look.text, c.colour) << c.level << "/" << c.firstLevel;
        EXPECT_FALSE(look.background.isValid());
        EXPECT_TRUE(look.selectedBackground.isValid());
    }
    const AnalysisRowLook inactive = AnalysisRowLook::treeRow(2, 1, AccountCodes::kInactive);
    // The size still follows the level; only the colours give way to the inactive look.
    EXPECT_EQ(inactive.pointSize, 13);
    EXPECT_EQ(inactive.text, QColor(Qt::white));
    EXPECT_EQ(inactive.background, QColor(Qt::red));
    EXPECT_EQ(inactive.selectedBackground, QColor(Qt::red));
    // Pickers leave active and unselected rows alone.
    EXPECT_FALSE(AnalysisRowLook::pickerRow(AccountCodes::kActive).selectedBackground.isValid());
    EXPECT_FALSE(AnalysisRowLook::pickerRow(AccountCodes::kInactive).background.isValid());
    EXPECT_EQ(AnalysisRowLook::pickerRow(AccountCodes::kInactive).selectedBackground, QColor(Qt::green));
}

} // namespace
