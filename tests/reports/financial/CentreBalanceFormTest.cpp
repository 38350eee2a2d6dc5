/*
 * Walks the centre balance form through its tree: listing a level, drilling into a branch,
 * climbing back, choosing centres, printing, exporting and keeping its layout. SetUp builds a
 * small tree of centres and ties voucher rows to it, so branch sums can be worked out by hand.
 * open wires the services to lambdas that record lookups and prints, while openings of other forms
 * arrive in the fixture's routed list. Rows exist only after a run such as Bit_F5Click, and
 * descend starts from the current row.
 */
#include "reports/financial/TForm_BasicBalanceCostProjectFinal.h"

#include "CentreRecords.h"
#include "TurnoverFormFixture.h"

#include "database/accounts/AnalysisTreeBuilder.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using AnalysisTreeCodes::kCostCentres;
using AnalysisTreeCodes::kProjects;

// Two cost-centre branches three levels deep and a project, over the
// turnover company's rows:
//
//   تولید  > خط الف > ماشین یک    V1 علی bed 1,000,000
//   اداری  > مالی    > حسابداری   V2 علی bes 400,000
//            مالی                  V5 رضا bed 70,000
//   پل (project)                   V4 علی bed 50,000
class CentreBalanceFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        AnalysisTreeBuilder tree(env().connection(), db());
        production = tree.newCentre(kCostCentres, u"تولید"_s, 1);
        // Parents come first, because a child is given its parent's id.
        lineA = tree.newCentre(kCostCentres, u"خط الف"_s, 101, production);
        machine = tree.newCentre(kCostCentres, u"ماشین یک"_s, 10101, lineA);
        office = tree.newCentre(kCostCentres, u"اداری"_s, 2);
        finance = tree.newCentre(kCostCentres, u"مالی"_s, 201, office);
        accounting = tree.newCentre(kCostCentres, u"حسابداری"_s, 20101, finance);
        bridge = tree.newCentre(kProjects, u"پل"_s, 1);
        // Centres sit at different depths: مالی carries a row itself besides its child's, so a
        // branch sum has to take in both. aliRows.at(2) gets no centre.
        centre(u"IdCostCentral"_s, machine, aliRows.at(0));
        centre(u"IdCostCentral"_s, accounting, aliRows.at(1));
        centre(u"IdCostCentral"_s, finance, rezaRow);
        centre(u"IdProjectCentral"_s, bridge, aliRows.at(3));
    }

    // The column name is put into the SQL text because an identifier cannot be a bound value; the
    // ids are bound.
    void centre(const QString &column, qint64 id, qint64 row)
    {
        db().exec(u"UPDATE RowDoc SET %1 = :c WHERE id = :r"_s.arg(column), {{u"c"_s, id}, {u"r"_s, row}});
    }

    std::unique_ptr<TForm_BasicBalanceCostProjectFinal> open(int code = TForm_BalanceCostProjectLv::kCentreStatus)
    {
        CentreBalanceServices s;
        s.trial.report = services().report;
        s.centre = [this](qint64 id) { return centreOf(db(), id); };
        // Whatever is asked for, this lookup records the request and answers with اداری, in the
        // list form that ends in a separator.
        s.lookup = [this](const LookupEdits &edits, const HubPickers::WorkCentralLookup &l) {
            lookups << l;
            static_cast<QLineEdit *>(edits.Ed_Id)->setText(QString::number(office) + u", "_s);
            static_cast<QLineEdit *>(edits.Ed_Name)->setText(u"اداری, "_s);
        };
        s.print = [this](const MemoryTable &rows, const QString &start, const QString &end, const QString &level,
                         int type, bool design, const QString &title) {
            prints << CentrePrint{rows.RecordCount(), start, end, level, type, design, title};
        };
        auto form = std::make_unique<TForm_BasicBalanceCostProjectFinal>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // Set before show(), so the code is in place when the form starts up.
        namedChild<QLineEdit>(*form, "Ed_IDInput_4Form")->setText(QString::number(code));
        form->show();
        return form;
    }

    // Reads by position and leaves the cursor alone, so a test can still check the current row
    // after calling it.
    static QStringList names(TForm_BalanceAccLv &form)
    {
        QStringList out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(u"NameAcc"_s)).toString();
        return out;
    }

    static void goToRow(TForm_BalanceAccLv &form, const QString &name)
    {
        // ASSERT leaves only this helper; the test itself goes on after a failure here.
        ASSERT_TRUE(form.reportTable().Locate(u"NameAcc"_s, name)) << name.toStdString();
    }

    static DBGridEh *grid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGridEh_View"); }

    struct CentrePrint
    {
        int rows;
        QString start, end, level;
        int type;
        bool design;
        QString title;
    };

    qint64 production = 0, lineA = 0, machine = 0, office = 0, finance = 0, accounting = 0, bridge = 0;
    QList<HubPickers::WorkCentralLookup> lookups;
    QList<CentrePrint> prints;
};

// Shown, it is on cost centres with four columns and runs nothing; F5
// lists the first level with each branch's sums.
TEST_P(CentreBalanceFormTest, F5ListsTheFirstLevelOfCostCentresInFourColumns)
{
    auto form = open();
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_CostCentral")->isChecked());
    EXPECT_FALSE(form->reportTable().Active());
    form->Bit_F5Click();
    EXPECT_EQ(names(*form), (QStringList{u"تولید"_s, u"اداری"_s}));
    DataGridModel *model = grid(*form)->dataModel();
    EXPECT_EQ(model->footerText(u"RemainAllBed"_s), u"1,000,000"_s);
    // اداری nets 400,000 credit against 70,000 debit, which leaves 330,000 credit.
    EXPECT_EQ(model->footerText(u"RemainAllBes"_s), u"330,000"_s);
    DBGridEh *g = grid(*form);
    EXPECT_FALSE(g->isColumnHidden(g->columnOf(u"PeriodBed"_s)));
    EXPECT_TRUE(g->isColumnHidden(g->columnOf(u"OpenedDoc_Bed"_s)));
    EXPECT_TRUE(g->isColumnHidden(g->columnOf(u"RemainThisTime4Bed"_s)));
    // The column choice takes effect at once, without a new run.
    namedChild<QComboBox>(*form, "RzCombo_ColShow")->setCurrentIndex(0);
    EXPECT_TRUE(g->isColumnHidden(g->columnOf(u"PeriodBed"_s)));
    EXPECT_FALSE(g->isColumnHidden(g->columnOf(u"RemainAllBed"_s)));

    namedChild<QRadioButton>(*form, "Radio_ProjectCentral")->click();
    // The old rows belong to the other kind of centre, so the switch closes the table and the
    // report must be run again.
    EXPECT_FALSE(form->reportTable().Active());
    form->Bit_F5Click();
    EXPECT_EQ(names(*form), QStringList{u"پل"_s});
}

// Into a centre with children, one level down; from a final centre to its
// turnover with the same dates; Esc back to the parent's level; Esc on a
// first-level row does nothing.
TEST_P(CentreBalanceFormTest, TheDrillCasesWalkTheTreeAndReachTheTurnover)
{
    auto form = open();
    form->Bit_F5Click();
    goToRow(*form, u"تولید"_s);
    QTest::keyClick(grid(*form), Qt::Key_Return);
    EXPECT_EQ(names(*form), QStringList{u"خط الف"_s});
    // The combo counts from 0, so index 1 is level two.
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo_LvAcc")->currentIndex(), 1);
    EXPECT_EQ(form->title(), u"سطح دو از مراکز یک: تولید, "_s);
    form->descend();
    EXPECT_EQ(names(*form), QStringList{u"ماشین یک"_s});
    // ماشین یک has no children, so this descend opens its turnover instead of another level.
    form->descend();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 4030100);
    EXPECT_EQ(routed[0].IDObject_4Work, machine);
    EXPECT_EQ(routed[0].StartDate_4Work, namedChild<QLineEdit>(*form, "MaskEdit01")->text());
    EXPECT_EQ(routed[0].pairs.at(0).name, u"Ed_FormNUpMenu"_s);
    EXPECT_EQ(routed[0].pairs.at(0).value, u"4030100"_s);

    form->levelUp();
    EXPECT_EQ(names(*form), QStringList{u"خط الف"_s});
    form->levelUp();
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_AllAcc")->isChecked());
    EXPECT_EQ(names(*form), (QStringList{u"تولید"_s, u"اداری"_s}));
    // Climbing back also puts the cursor on the branch that was entered.
    EXPECT_EQ(form->reportTable().value(u"NameAcc"_s).toString(), u"تولید"_s);
    form->levelUp();
    EXPECT_EQ(names(*form), (QStringList{u"تولید"_s, u"اداری"_s}));
}

TEST_P(CentreBalanceFormTest, ALevelTheUserPicksDropsTheChoiceAndTheResult)
{
    auto form = open();
    form->Bit_F5Click();
    goToRow(*form, u"تولید"_s);
    form->descend();
    ASSERT_FALSE(namedChild<QLineEdit>(*form, "Ed_IdAccSelect")->text().isEmpty());
    auto *level = namedChild<QComboBox>(*form, "RzCombo_LvAcc");
    level->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice only, so the
    // test emits it by hand.
    emit level->activated(2);
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_IdAccSelect")->text().isEmpty());
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_NameUpAcc")->text().isEmpty());
    EXPECT_FALSE(form->reportTable().Active());
}

TEST_P(CentreBalanceFormTest, TwoFirstLevelCentresSelectedListTheirThirdLevel)
{
    auto form = open();
    form->Bit_F5Click();
    DataGridModel *model = grid(*form)->dataModel();
    model->setTicked(0, true);
    model->setTicked(1, true);
    // Goes from level one straight to level three under both ticked rows, passing over خط الف and
    // مالی.
    form->selectedRowsAtLevel(3);
    EXPECT_EQ(names(*form), (QStringList{u"ماشین یک"_s, u"حسابداری"_s}));
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_NameSelectAcc")->text(), u"تولید, اداری, "_s);
}

// The centre lookup asks for several centres of the group at the chosen
// selection level.
TEST_P(CentreBalanceFormTest, TheLookupChoosesCentresOfTheGroupAndLevel)
{
    auto form = open();
    namedChild<QComboBox>(*form, "RzCombo4_LvAcc4SelectAcc")->setCurrentIndex(0);
    // The two combos are separate: the first gives the level offered in the lookup, the second the
    // level the report lists, here level two under اداری.
    namedChild<QComboBox>(*form, "RzCombo_LvAcc")->setCurrentIndex(1);
    QTest::keyClick(namedChild<QLineEdit>(*form, "Ed_NameSelectAcc"), Qt::Key_Return);
    ASSERT_EQ(lookups.size(), 1);
    EXPECT_EQ(lookups[0].IdGroup4_In, kCostCentres);
    EXPECT_EQ(lookups[0].LVAcc_4Show, 1);
    EXPECT_EQ(lookups[0].TS4MultiSelected_In, 11);
    // Choosing in the lookup also switches the form to the selected centres.
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "Radio_SelectAcc")->isChecked());
    form->Bit_F5Click();
    EXPECT_EQ(names(*form), QStringList{u"مالی"_s});
}

TEST_P(CentreBalanceFormTest, PrintAndExportNameTheGroupAndLevel)
{
    auto form = open();
    form->Bit_F5Click();
    form->print(false);
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints[0].level, u"سطح یک -همه مراکز"_s);
    EXPECT_EQ(prints[0].title, u"وضعیت مانده مراکز هزینه"_s);
    EXPECT_EQ(prints[0].type, 2);
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = form->exportGrid();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"BalanceAcc_LV1"_s);
    // Cell texts are joined so that the wording can be found as part of a longer cell.
    EXPECT_TRUE(book.texts.join(u'|').contains(u"مراکز هزینه سطح یک -همه مراکز"_s)) << book.texts.join(u'|').toStdString();
    EXPECT_TRUE(book.numbers.contains(1000000));
}

// Each form code keeps its own grid layout.
TEST_P(CentreBalanceFormTest, TheTwoFormCodesKeepSeparateLayouts)
{
    {
        // The form is closed and destroyed before the next one opens, so the width can reach a
        // later form only through the saved layout.
        auto balance = open(TForm_BalanceCostProjectLv::kCentreBalance);
        grid(*balance)->setColumnWidth(grid(*balance)->columnOf(u"NameAcc"_s), 333);
        balance->close();
    }
    auto status = open(TForm_BalanceCostProjectLv::kCentreStatus);
    // The other form code must not pick up the 333.
    EXPECT_NE(grid(*status)->columnWidth(grid(*status)->columnOf(u"NameAcc"_s)), 333);
    status->close();
    auto again = open(TForm_BalanceCostProjectLv::kCentreBalance);
    EXPECT_EQ(grid(*again)->columnWidth(grid(*again)->columnOf(u"NameAcc"_s)), 333);
}

VARDA_ON_BOTH_ENGINES(CentreBalanceFormTest);

} // namespace
