/*
 * Exercises two balance status forms, the account list and its detail-account twin, over one small
 * set of books. balanceServices extends the fixture's services with lambdas that store prints,
 * messages and detail edits in lists, and openForm builds and shows a form on them. A test then
 * sets widgets by object name, loads the rows with F5 or Bit_ShowClick, and reads the report
 * table, the footers or those lists. Filter changes work on rows already loaded, while actions
 * such as openTurnover depend on the table's current row.
 */
#include "reports/financial/TForm_RemainStatusAccNew.h"

#include "StatementFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover fixture's books up to 1403/04/05: صندوق debit 1,000,000,
// فروش credit 1,120,000, علی debit 50,000 and رضا debit 70,000 under
// بدهکاران.
class BalanceStatusFormTest : public StatementFormFixture
{
protected:
    // The lambdas capture the fixture by pointer, so a form must not outlive it; the tests keep
    // their forms as locals, which are gone before the fixture is.
    StatementServices balanceServices()
    {
        StatementServices s = statementServices();
        s.printBalanceStatus = [this](const MemoryTable &rows, const QString &start, const QString &end,
                                      const QString &title, int type, bool design) {
            // Reuses the fixture's Print record: the title goes into name, the type number into
            // file as text, and both dates into range, as in 1403/01/01|1403/04/05.
            statusPrints << Print{false, rows.RecordCount(), title, start + u"|"_s + end, QString::number(type),
                                  design};
        };
        s.tell = [this](const QString &text, const QString &, const QString &) { told << text; };
        s.editDetailAccount = [this](quint32 id) { detailEdited << qint64(id); };
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> openForm()
    {
        auto form = std::make_unique<Form>(balanceServices());
        // The unique_ptr owns the form, so Qt must not delete it on close as well.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    static DBGridEh *grid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGridEh_View"); }
    // Walks the table with its own cursor and leaves it at Eof, so a test calls First() again
    // before an action that needs a current row.
    static QStringList names(TForm_RemainStatusAcc &form, const QString &field = u"NameAcc"_s)
    {
        QStringList out;
        MemoryTable &t = form.reportTable();
        for (t.First(); !t.Eof(); t.Next())
            out << t.value(field).toString();
        return out;
    }
    static void click(QWidget &form, const char *name) { namedChild<QAbstractButton>(form, name)->click(); }
    static QString ticked(QWidget &form, const QString &field)
    {
        DataGridModel *m = grid(form)->dataModel();
        return m->tickedFooterText(m->columnOf(field));
    }

    QList<Print> statusPrints;
    QStringList told;
    QList<qint64> detailEdited;
};

TEST_P(BalanceStatusFormTest, ShowingRunsNothingF5ListsTheAccountsWithTheirSums)
{
    auto form = openForm<TForm_RemainStatusAcc>();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Mask_End")->text(), u"1403/04/05"_s);
    QTest::keyClick(grid(*form), Qt::Key_F5);
    EXPECT_EQ(names(*form), (QStringList{u"صندوق"_s, u"فروش"_s, u"علی"_s, u"رضا"_s}));
    // 1,000,000 + 50,000 + 70,000 on the debit side equals the single credit of 1,120,000.
    EXPECT_EQ(grid(*form)->dataModel()->footerText(u"Bed_Status"_s), u"1,120,000"_s);
    EXPECT_EQ(grid(*form)->dataModel()->footerText(u"Bes_Status"_s), u"1,120,000"_s);
    grid(*form)->selectAllRows();
    EXPECT_EQ(ticked(*form, u"Bed_Status"_s), u"1,120,000"_s);
    EXPECT_EQ(ticked(*form, u"NameAcc"_s), u"جمع انتخاب ها"_s);
    grid(*form)->clearSelectedRows();
    // Either an empty text or 0 counts as nothing ticked.
    for (const QString &field : {u"RemainAccUp"_s, u"SumBed"_s, u"SumBes"_s, u"Bed_Status"_s, u"Bes_Status"_s})
        EXPECT_TRUE(ticked(*form, field).isEmpty() || ticked(*form, field) == u"0"_s) << field.toStdString();
}

TEST_P(BalanceStatusFormTest, TheSideAndAmountFilterWorksOnTheLoadedRows)
{
    auto form = openForm<TForm_RemainStatusAcc>();
    form->Bit_ShowClick();
    auto *lower = namedChild<QLineEdit>(*form, "Ed_Fee01");
    auto *upper = namedChild<QLineEdit>(*form, "Ed_Fee02");
    // With the upper edit still at 0 there is no upper bound: 1,000,000 and 70,000 pass on the
    // debit side and 50,000 falls out.
    lower->setText(u"60000"_s);
    namedChild<QCheckBox>(*form, "Check_Fee")->setChecked(true);
    click(*form, "Radio_Bed");
    EXPECT_EQ(names(*form), (QStringList{u"صندوق"_s, u"رضا"_s}));
    click(*form, "Radio_AllBedBes");   // upper 0: every row
    EXPECT_EQ(names(*form).size(), 4);
    upper->setText(u"100000"_s);
    // The range is now 60,000 to 100,000, which only 70,000 meets.
    form->applyLocalFilter();
    EXPECT_EQ(names(*form), QStringList{u"رضا"_s});
    // With the box off the amounts no longer count, so the credit of 1,120,000 stays although it
    // is above the 100,000 still in the edit.
    namedChild<QCheckBox>(*form, "Check_Fee")->setChecked(false);
    click(*form, "Radio_Bes");
    EXPECT_EQ(names(*form), QStringList{u"فروش"_s});
    lower->clear();
    upper->clear();
    form->applyLocalFilter();
    EXPECT_EQ(lower->text(), u"1"_s);
    EXPECT_EQ(upper->text(), u"0"_s);
}

TEST_P(BalanceStatusFormTest, AGroupMustBeChosenAndThenListsItsAccountsAsRowsOrTree)
{
    auto form = openForm<TForm_RemainStatusAcc>();
    namedChild<QRadioButton>(*form, "Radio_MultiAcc")->setChecked(true);
    form->Bit_ShowClick();
    // Without a chosen group the form reports it and leaves the table closed.
    EXPECT_EQ(told, QStringList{u"حساب را مشخص نمایید"_s});
    EXPECT_FALSE(form->reportTable().Active());
    // Ids and names are kept as lists with a separator after the entry, so even a single choice
    // ends in a comma and a space.
    namedChild<QLineEdit>(*form, "Ed_MultiIdAcc")->setText(QString::number(debtors) + u", "_s);
    namedChild<QLineEdit>(*form, "Ed_MultiName")->setText(u"بدهکاران, "_s);
    form->Bit_ShowClick();
    EXPECT_EQ(names(*form), (QStringList{u"علی"_s, u"رضا"_s}));
    EXPECT_FALSE(namedChild<QCheckBox>(*form, "RzCheck_Status")->isChecked());
    EXPECT_TRUE(grid(*form)->isColumnHidden(grid(*form)->columnOf(u"RemainAccUp"_s)));

    click(*form, "Radio_ViewTree");
    // The tree puts the group's own row above its accounts; the click alone refills the table.
    EXPECT_EQ(names(*form), (QStringList{u"بدهکاران"_s, u"علی"_s, u"رضا"_s}));
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheck_Status")->isChecked());
    EXPECT_FALSE(grid(*form)->isColumnHidden(grid(*form)->columnOf(u"Str_StatusAccUp"_s)));
    EXPECT_TRUE(grid(*form)->dataModel()->isTree());
    click(*form, "Radio_AllAcc");   // the chosen group goes, the whole chart is shown
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_MultiIdAcc")->text().isEmpty());
    // Four accounts and the group row بدهکاران.
    EXPECT_EQ(names(*form).size(), 5);
}

TEST_P(BalanceStatusFormTest, TheTurnoverThePrintAndTheExport)
{
    auto form = openForm<TForm_RemainStatusAcc>();
    form->Bit_ShowClick();
    form->reportTable().First();
    form->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 255);
    EXPECT_EQ(routed[0].StartDate_4Work, u"1403/01/01"_s);
    EXPECT_EQ(routed[0].EndDate_4Work, u"1403/04/05"_s);
    EXPECT_EQ(routed[0].FormCaption, u"گزارش حساب"_s);

    const QList<QPair<QPair<bool, bool>, QString>> types{
        {{true, true}, u"1"_s}, {{true, false}, u"2"_s}, {{false, true}, u"3"_s}, {{false, false}, u"0"_s}};
    for (const auto &[boxes, type] : types) {
        namedChild<QCheckBox>(*form, "RzCheck_TransAction")->setChecked(boxes.first);
        namedChild<QCheckBox>(*form, "RzCheck_Remain")->setChecked(boxes.second);
        form->print(false);
        ASSERT_FALSE(statusPrints.isEmpty());
        EXPECT_EQ(statusPrints.last().file, type);
    }
    EXPECT_EQ(statusPrints.first().name, u"گزارش گردش و مانده  همه حساب ها"_s);
    EXPECT_EQ(statusPrints.first().range, u"1403/01/01|1403/04/05"_s);

    // The loop ends with both boxes off, so they are ticked again for the export.
    namedChild<QCheckBox>(*form, "RzCheck_TransAction")->setChecked(true);
    namedChild<QCheckBox>(*form, "RzCheck_Remain")->setChecked(true);
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportStatus(), exportPath());
    const Workbook book = readWorkbook(exportPath());
    EXPECT_EQ(book.sheet, u"RemainStatusAcc_"_s);
    EXPECT_TRUE(book.texts.contains(u"حساب با مانده: همه"_s));
    EXPECT_TRUE(book.texts.contains(u"رضا"_s));
    EXPECT_TRUE(book.numbers.contains(70000));
}

TEST_P(BalanceStatusFormTest, TheTwinListsDetailAccountsAndOpensTheirTurnoverWithoutDates)
{
    const qint64 person =
        db().insert(u"INSERT INTO MainTafsili (CodeAcc, nameacc) VALUES (5, 'حسن')"_s, {}, u"ID"_s);
    // Only the rows of علی get the detail account, so the list must hold that one name.
    db().exec(u"UPDATE RowDoc SET IDTafsili = :t WHERE Id_Acc = :a"_s, {{u"t"_s, person}, {u"a"_s, ali}});
    auto form = openForm<TForm_RemainStatusAccNew>();
    EXPECT_FALSE(namedChild<QWidget>(*form, "Group_Acc")->isVisibleTo(form.get()));
    EXPECT_FALSE(namedChild<QWidget>(*form, "Group_View")->isVisibleTo(form.get()));
    form->Bit_ShowClick();
    EXPECT_EQ(names(*form, u"NameTafsili"_s), QStringList{u"حسن"_s});
    form->reportTable().First();
    form->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 4021100);
    EXPECT_EQ(routed[0].IDObject_4Work, person);
    // Unlike the account form, the twin passes no dates along.
    EXPECT_TRUE(routed[0].StartDate_4Work.isEmpty() && routed[0].EndDate_4Work.isEmpty());
    form->editAccount();
    EXPECT_EQ(detailEdited, QList<qint64>{person});
}

VARDA_ON_BOTH_ENGINES(BalanceStatusFormTest);

} // namespace
