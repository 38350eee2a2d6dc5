/*
 * Tests the ledger that gathers all accounts sharing an index number, opened from one of them. It
 * comes in two modes: a joint ledger with one balance running through every row, and a separate
 * one whose balance restarts at each account. Setup puts two accounts under the same index, and
 * the tests compare the balance column, the change marks, the row colours and the closing footer
 * of both modes. Prints are caught in a callback that keeps the row count and the arguments.
 */
#include "reports/financial/TForm_BasicReportAcc_Shakhes.h"

#include "TurnoverFormFixture.h"

#include "database/vocabulary/AccountCodes.h"
#include "hub/accounts/AccountServices.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/QtPrinters.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover company with علی and رضا under index 5: علی's rows
// (balances 1,000,000 / 600,000 / 0 / 50,000 بد) and رضا's one (70,000 بد).
class IndexLedgerFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        giveIndex(ali, 5);
        giveIndex(reza, 5);
    }

    void giveIndex(qint64 account, quint32 index)
    {
        using AccountCodes::kChangeIndex;
        // The result code is checked so that an index the call did not accept shows up here and
        // not as missing ledger rows later. A failed ASSERT leaves this helper alone; the calling
        // function carries on.
        ASSERT_EQ(hub->services().PRO_UpDateMainAcc(quint32(account), index, 0, QString(), 0, 0, 0, 0, 0, 0, 0,
                                                    kChangeIndex, 0, 0, kChangeIndex),
                  quint32(AccountCodes::kDone));
    }

    IndexLedgerServices ledgerServices()
    {
        IndexLedgerServices s;
        s.turnover = services();
        s.print = [this](const MemoryTable &rows, const QString &title, const QString &name, const QString &index,
                         const QString &range, int mode, bool design) {
            // The arguments are flattened into one string list, so a single comparison covers
            // text, mode and design flag; the last entry is empty for a plain print.
            printedRows = rows.RecordCount();
            printedArgs = QStringList{title, name, index, range, QString::number(mode), design ? u"design"_s : QString()};
        };
        return s;
    }

    // As the report opener opens it for code 256.
    std::unique_ptr<TForm_BasicReportAcc_Shakhes> openLedger(qint64 account, int mode)
    {
        auto form = std::make_unique<TForm_BasicReportAcc_Shakhes>(ledgerServices());
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // Account, mode and dates travel as text in the form's edits and have to be there before
        // show(), which runs the ledger from them.
        namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(account));
        namedChild<QLineEdit>(*form, "Ed_WorkType")->setText(QString::number(mode));
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(u"1403/12/30"_s);
        form->show();
        return form;
    }

    static QStringList column(MemoryTable &rows, const QString &field)
    {
        QStringList out;
        // Positions count from 0 here, while the record numbers used for the row colours start at
        // 1.
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out;
    }
    static DataGridModel *model(TForm_ReportAcc &form) { return namedChild<DBGridEh>(form, "DBGrid_Report")->dataModel(); }

    // Starts at -1 because 0 would be the count of a print with no rows; -1 means the callback was
    // never reached.
    int printedRows = -1;
    QStringList printedArgs;
};

// Joint: one ledger, one running balance; the closing footer is the last
// row's balance.
TEST_P(IndexLedgerFormTest, TheJointLedgerRunsOneBalanceAndItsFooterIsTheLastRow)
{
    auto form = openLedger(ali, TForm_ReportAcc_Shakhes::kJoint);
    MemoryTable &rows = form->reportTable();
    ASSERT_TRUE(rows.Active());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Shakh")->text(), u"5"_s);
    EXPECT_EQ(column(rows, u"Id_Acc"_s),
              (QStringList{QString::number(ali), QString::number(ali), QString::number(ali), QString::number(ali),
                           QString::number(reza)}));
    // The balance goes 1,000,000, less 400,000, less 600,000, plus 50,000, and then carries over
    // into the second account: 50,000 + 70,000 = 120,000.
    EXPECT_EQ(column(rows, u"RemainFee"_s),
              (QStringList{u"1000000"_s, u"600000"_s, u"0"_s, u"50000"_s, u"120000"_s}));
    EXPECT_EQ(column(rows, u"IdAccChange"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(model(*form)->footerText(u"RemainStr"_s), u"بد"_s);
    EXPECT_EQ(model(*form)->footerText(u"RemainFee"_s), u"120,000"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_PrintCapt")->text(), u"گزارش یکپارچه حساب : علی"_s);
}

// Separate: the balance starts afresh at each account, each account's first
// row is marked red on the tips' colour, and the closing footer compares
// the grand totals (not the last account's balance).
TEST_P(IndexLedgerFormTest, TheSeparateLedgerRestartsPerAccountAndComparesTheGrandTotals)
{
    auto form = openLedger(ali, TForm_ReportAcc_Shakhes::kSeparate);
    MemoryTable &rows = form->reportTable();
    ASSERT_TRUE(rows.Active());
    // The fifth row starts from nothing at the second account, so it shows 70,000 and not 120,000.
    EXPECT_EQ(column(rows, u"RemainFee"_s), (QStringList{u"1000000"_s, u"600000"_s, u"0"_s, u"50000"_s, u"70000"_s}));
    // A 2 marks the first row of an account, here rows 1 and 5. The joint ledger has 0 throughout,
    // even where the account changes.
    EXPECT_EQ(column(rows, u"IdAccChange"_s), (QStringList{u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"2"_s}));
    EXPECT_EQ(model(*form)->footerText(u"RemainStr"_s), u"بد"_s);
    // Debits of 1,000,000 + 50,000 + 70,000 against credits of 400,000 + 600,000 leave 120,000. It
    // equals the joint footer, but the last row here would give 70,000.
    EXPECT_EQ(model(*form)->footerText(u"RemainFee"_s), u"120,000"_s);

    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Report");
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Read from the running application's palette, so the comparison holds under whatever colours
    // the desktop style sets.
    const QColor tips = QApplication::palette().color(QPalette::ToolTipBase);
    for (int recNo = 1; recNo <= rows.RecordCount(); ++recNo) {
        // Grid rows are found through the model's own mapping from record numbers, so the check
        // doesn't assume that both count alike.
        const int row = grid->dataModel()->rowOfRecNo(recNo);
        const GridRowLook look = delegate->lookOf(grid->dataModel()->index(row, 2));
        const bool first = recNo == 1 || recNo == 5;
        // An invalid QColor() means that the row sets no colour of its own.
        EXPECT_EQ(look.text, first ? QColor(Qt::red) : QColor()) << recNo;
        EXPECT_EQ(look.background, first ? tips : QColor()) << recNo;
    }
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_PrintCapt")->text(), u"گزارش جداگانه حساب : علی"_s);

    form->Bit_PrintClick(false);
    EXPECT_EQ(printedRows, 5);
    // The separate mode reaches the print as 2, after the caption, the account name, the index and
    // the date range.
    EXPECT_EQ(printedArgs, (QStringList{u"گزارش جداگانه حساب : علی"_s, u"علی"_s, u"5"_s,
                                        u"از تاريخ  :  1403/01/01  تا  1403/12/30"_s, u"2"_s, QString()}));
}

// A number without rows: "--" and "0" in the closing footer; printing an
// empty table does nothing.
TEST_P(IndexLedgerFormTest, ANumberWithoutRowsShowsNoBalanceAndPrintsNothing)
{
    VoucherBooks books(db());
    const qint64 idle = books.account(u"بیکار"_s, VoucherBooks::kPermanent, 103);
    // The new account has index 9 to itself and gets no vouchers, so the query opens the table
    // with zero rows; that differs from a ledger that was never run.
    giveIndex(idle, 9);
    for (const int mode : {TForm_ReportAcc_Shakhes::kJoint, TForm_ReportAcc_Shakhes::kSeparate}) {
        auto form = openLedger(idle, mode);
        ASSERT_TRUE(form->reportTable().Active()) << mode;
        EXPECT_EQ(form->reportTable().RecordCount(), 0) << mode;
        EXPECT_EQ(model(*form)->footerText(u"RemainStr"_s), u"--"_s) << mode;
        EXPECT_EQ(model(*form)->footerText(u"RemainFee"_s), u"0"_s) << mode;
        form->Bit_PrintClick(false);
        // The count isn't reset between the two modes, so -1 after the second pass shows that
        // neither of them printed.
        EXPECT_EQ(printedRows, -1) << mode;
    }
}

VARDA_ON_BOTH_ENGINES(IndexLedgerFormTest);

} // namespace
