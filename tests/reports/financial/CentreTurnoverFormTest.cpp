/*
 * Checks the turnover report of a cost centre or project, from opening to export. SetUp attaches
 * two cost centres and a project to voucher rows, and openCentre creates the form either empty, as
 * from the menu, or with a centre id, in which case it runs at once if the rights allow it. The
 * tests then switch grids, centres or rows and read the report table, the footers and the lists in
 * which the services record lookups, prints and edits. The grid last asked for, with F5 or F6,
 * decides the template and what is printed.
 */
#include "reports/financial/TForm_BasicRepDoc4CostProject.h"

#include "CentreRecords.h"
#include "TurnoverFormFixture.h"

#include "database/accounts/AnalysisTreeBuilder.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using AnalysisTreeCodes::kCostCentres;
using AnalysisTreeCodes::kProjects;

// The fixture's company with centres on some rows:
//   تولید (cost)   V1 علی bed 1,000,000 (invoice), V2 علی bes 400,000
//   خط (cost, under تولید)  V5 رضا bed 70,000
//   پل (project)   V4 علی bed 50,000
class CentreTurnoverFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        // The base SetUp may have skipped or failed, and the lines below would then work on books
        // that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        AnalysisTreeBuilder tree(env().connection(), db());
        production = tree.newCentre(kCostCentres, u"تولید"_s, 1);
        // خط is created under تولید, so a report on تولید has to include its row too.
        line = tree.newCentre(kCostCentres, u"خط"_s, 101, production);
        bridge = tree.newCentre(kProjects, u"پل"_s, 5);
        centre(u"IdCostCentral"_s, production, {aliRows.at(0), aliRows.at(1)});
        centre(u"IdCostCentral"_s, line, {rezaRow});
        centre(u"IdProjectCentral"_s, bridge, {aliRows.at(3)});
    }

    void centre(const QString &column, qint64 id, const QList<qint64> &rows)
    {
        for (const qint64 row : rows)
            db().exec(u"UPDATE RowDoc SET %1 = :c WHERE id = :r"_s.arg(column), {{u"c"_s, id}, {u"r"_s, row}});
    }

    CentreTurnoverServices centreServices()
    {
        CentreTurnoverServices s;
        s.turnover = services();
        s.lookup = [this](const LookupEdits &edits, const HubPickers::WorkCentralLookup &l) {
            lookups << l;
            // An empty pick acts like a lookup closed without a choice: the request is recorded
            // and the edits stay as they were.
            if (!pick.isEmpty())
                static_cast<QLineEdit *>(edits.Ed_Id)->setText(pick);
        };
        s.centre = [this](qint64 id) { return centreOf(db(), id); };
        return s;
    }

    std::unique_ptr<TForm_BasicRepDoc4CostProject> openCentre(qint64 id)
    {
        auto form = std::make_unique<TForm_BasicRepDoc4CostProject>(centreServices());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // An id of 0 leaves the edit untouched, which is how the menu case is made.
        if (id > 0)
            namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(id));
        // Dates handed over by a caller, in edits apart from MaskEdit_01 and MaskEdit_02. Without
        // a centre they are not taken over, as the menu test shows.
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(u"1403/12/30"_s);
        // Shown last, because the form acts on the id and dates as it opens.
        form->show();
        return form;
    }

    static DBGridEh *plain(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_Report"); }
    static DBGridEh *goods(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_ReportAcc4WithWorkStuff"); }
    static QString text(QWidget &form, const char *name) { return namedChild<QLineEdit>(form, name)->text(); }

    // Gives the column's values top to bottom as text, unformatted: 1000000 here against 1,000,000
    // in a footer. The cursor does not move.
    static QStringList column(const MemoryTable &table, const QString &field)
    {
        QStringList out;
        const int at = table.fieldIndex(field);
        for (int i = 0; i < table.RecordCount(); ++i)
            out << table.valueAt(i, at).toString();
        return out;
    }

    qint64 production = 0, line = 0, bridge = 0;
    // Text the lookup writes into the id edit; set it before the key press that opens the lookup.
    QString pick;
    QList<HubPickers::WorkCentralLookup> lookups;
};

TEST_P(CentreTurnoverFormTest, FromTheMenuItStartsOnCostCentresWithNothingChosen)
{
    auto form = openCentre(0);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_CostCentral")->isChecked());
    EXPECT_EQ(form->group(), kCostCentres);
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(plain(*form)->dataModel()->footerText(u"RemainFee"_s), QString());
    // No start offset: both dates are the last voucher date.
    EXPECT_EQ(text(*form, "MaskEdit_01"), u"1403/04/05"_s);
    EXPECT_EQ(text(*form, "MaskEdit_02"), u"1403/04/05"_s);
}

// Opened for a project from another report: "پروژه" is ticked, the centre
// filled and the report run at once.
TEST_P(CentreTurnoverFormTest, OpenedForAProjectItTicksProjectsAndRunsAtOnce)
{
    auto form = openCentre(bridge);
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_ProjectCentral")->isChecked());
    // The group comes from the centre itself, since openCentre was given its id but not its kind.
    EXPECT_EQ(form->group(), kProjects);
    EXPECT_EQ(text(*form, "Ed_Name"), u"پل"_s);
    EXPECT_EQ(text(*form, "Ed_CodeAccIn"), u"5"_s);
    EXPECT_EQ(column(form->reportTable(), u"IDRow_Doc"_s), QStringList{QString::number(aliRows.at(3))});
    EXPECT_EQ(plain(*form)->dataModel()->footerText(u"RemainFee"_s), u"50,000"_s);
    EXPECT_EQ(plain(*form)->dataModel()->footerText(u"RemainStr"_s), u"بد"_s);
}

// A cost centre counts with its sub-centre; the running balance, the
// closing footers and the selection footers follow the rows.
TEST_P(CentreTurnoverFormTest, ACostCentreShowsItsBranchWithBalanceAndSelectionSums)
{
    auto form = openCentre(production);
    const MemoryTable &rows = form->reportTable();
    EXPECT_EQ(column(rows, u"IDRow_Doc"_s),
              (QStringList{QString::number(aliRows.at(0)), QString::number(aliRows.at(1)), QString::number(rezaRow)}));
    // 1,000,000 debit, less 400,000 credit, is 600,000; the 70,000 debit of the sub-centre brings
    // it to 670,000, which the footer repeats.
    EXPECT_EQ(column(rows, u"RemainFee"_s), (QStringList{u"1000000"_s, u"600000"_s, u"670000"_s}));
    DataGridModel *model = plain(*form)->dataModel();
    EXPECT_EQ(model->footerText(u"RemainFee"_s), u"670,000"_s);
    // The ticked rows are netted by themselves: 400,000 credit less 70,000 debit is 330,000 on the
    // credit side. Under Id_MnDoc the footer gives the number of ticked rows.
    model->setTicked(1, true);
    model->setTicked(2, true);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RemainStr"_s)), u"بس"_s);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RemainFee"_s)), u"330,000"_s);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"Id_MnDoc"_s)), u"2"_s);
}

TEST_P(CentreTurnoverFormTest, SwitchingTheCentreKindDropsTheChoiceAndTheResult)
{
    auto form = openCentre(production);
    ASSERT_TRUE(form->reportTable().Active());
    namedChild<QRadioButton>(*form, "Radio_ProjectCentral")->click();
    EXPECT_EQ(form->group(), kProjects);
    EXPECT_FALSE(form->reportTable().Active());
    // The choice must go as well, or the next run would ask for a cost centre among the projects.
    for (const char *edit : {"Ed_IDAcc", "Ed_Shakh", "Ed_Name", "Ed_Free"})
        EXPECT_EQ(text(*form, edit), QString()) << edit;
    EXPECT_EQ(namedChild<QLabel>(*form, "Label_ViewAccFee")->text(), u"0"_s);
}

// The lookup asks for several centres of the group shown; a choice of two
// runs the report over both, each row's description led by its centre.
TEST_P(CentreTurnoverFormTest, TwoCentresPickedTogetherRunWithTheCentreNamesInTheDescriptions)
{
    auto form = openCentre(0);
    // The menu start date is the last voucher date, so it is moved back to the start of the year.
    namedChild<QLineEdit>(*form, "MaskEdit_01")->setText(u"1403/01/01"_s);
    ids[1] = int(line);
    // خط is picked first, yet its row comes out last: the order of the ids does not set the order
    // of the rows.
    pick = QString::number(line) + u", "_s + QString::number(production) + u", "_s;
    QTest::keyClick(namedChild<QLineEdit>(*form, "Ed_Name"), Qt::Key_Return);
    ASSERT_EQ(lookups.size(), 1);
    EXPECT_EQ(lookups.first().IdGroup4_In, kCostCentres);
    EXPECT_EQ(lookups.first().TS4MultiSelected_In, 11);
    EXPECT_EQ(lookups.first().VisableRow_In, 1);
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheck_TS4_AccIsUper")->isChecked());
    EXPECT_EQ(column(form->reportTable(), u"RowDesc"_s),
              (QStringList{u"تولید - فاکتور فروش"_s, u"تولید - دریافت"_s, u"خط - فروش رضا"_s}));
}

// F6 shows the invoice-line grid with the template of its large unit; with
// that column hidden the template of the small unit; F5 the plain one.
TEST_P(CentreTurnoverFormTest, TheGridShownChoosesTheTemplateAndThePrint)
{
    auto form = openCentre(production);
    EXPECT_EQ(text(*form, "Ed_PrintReport"), u"RepDoc4CostProject.fr3"_s);
    form->Bit_F6Click();
    EXPECT_EQ(form->whatButton(), 19);
    EXPECT_EQ(form->shownGrid(), goods(*form));
    EXPECT_TRUE(goods(*form)->isVisibleTo(form.get()));
    EXPECT_FALSE(plain(*form)->isVisibleTo(form.get()));
    EXPECT_EQ(text(*form, "Ed_PrintReport"), u"RepDoc4CostProjectWithWorkStuff_Un02.fr3"_s);
    form->Bit_PrintClick(false);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().goods);
    EXPECT_EQ(printed.first().name, u"تولید"_s);
    EXPECT_EQ(printed.first().range, u"از تاريخ  :  1403/01/01  تا  1403/12/30"_s);

    goods(*form)->setColumnHidden(goods(*form)->columnOf(u"WorkStuff2ValueUnit02"_s), true);
    // F6 is run again so that the template choice sees the hidden column.
    form->Bit_F6Click();
    EXPECT_EQ(text(*form, "Ed_PrintReport"), u"RepDoc4CostProjectWithWorkStuff_Un01.fr3"_s);
    form->Bit_F5Click();
    EXPECT_EQ(form->whatButton(), 18);
    EXPECT_EQ(text(*form, "Ed_PrintReport"), u"RepDoc4CostProject.fr3"_s);
    form->Bit_PrintClick(true);
    ASSERT_EQ(printed.size(), 2);
    // Bit_PrintClick follows the plain grid now, and its argument arrives as the design flag.
    EXPECT_FALSE(printed.last().goods);
    EXPECT_TRUE(printed.last().design);
}

// F2 opens the row's document; after the rerun the row is current again.
TEST_P(CentreTurnoverFormTest, EditingADocumentReturnsToItsRowAfterTheRerun)
{
    auto form = openCentre(production);
    // Record numbers count from 1, so this is the first row, V1.
    form->reportTable().setRecNo(1);
    form->Bit_EditClick();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first(), (QList<qint64>{6, 77, v1, aliRows.at(0)}));
    // The rerun refills the table, so the form has to find the edited row again; showVoucher below
    // relies on it being current.
    form->Bit_F5Click();
    EXPECT_EQ(form->reportTable().RecNo(), 1);
    form->showVoucher();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().second, v1);
}

TEST_P(CentreTurnoverFormTest, WithoutTheReportRightNothingRuns)
{
    // Set before the form opens, because opening with a centre would otherwise run the report
    // straight away.
    rights.text = u"10111"_s;   // no report right
    auto form = openCentre(production);
    EXPECT_FALSE(form->reportTable().Active());
    form->Bit_PrintClick(false);
    EXPECT_TRUE(printed.isEmpty());
}

TEST_P(CentreTurnoverFormTest, TheExportReadsBackWithTheCentreInItsTitle)
{
    auto form = openCentre(production);
    // A modal dialog would hold the test, so its answer is arranged before the export is started.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"RepDoc4CostProject_"_s + text(*form, "Ed_Shakh"));
    EXPECT_TRUE(book.texts.join(u'|').contains(u"نام مرکز : تولید -شماره: 1"_s)) << book.texts.join(u'|').toStdString();
    EXPECT_TRUE(book.texts.join(u'|').contains(u"از تاریخ : 1403/01/01  تا  1403/12/30"_s));
    EXPECT_TRUE(book.numbers.contains(1000000));
    // Amounts are written as numeric cells: the first debit above and the closing balance here.
    EXPECT_TRUE(book.numbers.contains(670000));
}

VARDA_ON_BOTH_ENGINES(CentreTurnoverFormTest);

} // namespace
