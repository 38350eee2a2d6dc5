/*
 * Drives the two ledger book forms, the daily book and the journal, over the turnover company's
 * vouchers. A test opens a form through open(), which hands it callbacks for printing, exporting
 * and showing a folder that record their arguments in the fixture instead of doing the work. F5
 * then fills the report table, and the balances, footers, prints and exports are checked against
 * the rows it holds. The order matters: before F5 there is nothing to export, and the export
 * settings must be in place before the form is made.
 */
#include "reports/financial/TForm_BasicReportTotalAccKol.h"
#include "reports/financial/TForm_Doc4DaySum.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TDetails4Sql.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover company read as a general-ledger book: its ledger accounts
// are بدهکاران (101, over علی and رضا), صندوق (102) and فروش (601).
class LedgerBookFormTest : public TurnoverFormFixture
{
protected:
    template <class Form = TForm_BasicReportTotalAccKol>
    std::unique_ptr<Form> open()
    {
        // These three settings end up in the folder name the export is expected to use: unit 0001
        // and year 1403 give "DB0001 -Financial Period 1403" below the export folder. Changing one
        // here breaks the expected paths further down.
        env().details().Folder4Export = options.path() + u"/export/"_s;
        env().details().YearsShowingID = 1403;
        env().sqlDetails().IDUnit_Co = u"0001"_s;
        LedgerBookServices s;
        s.report = services().report;
        s.printBook = [this](const MemoryTable &rows, const QString &range, bool design) {
            books << qMakePair(rows.RecordCount(), range + (design ? u" design"_s : QString()));
        };
        // Nothing is written to disk here. The folder is nevertheless expected to exist after an
        // export, so creating it is the work of the code under test and not of this callback.
        s.exportLedger = [this](const MemoryTable &rows, const QString &range, const QString &code,
                                const QString &folder) {
            files << code;
            fileRows << rows.RecordCount();
            // Range and folder are overwritten by each call, so after several files they hold the
            // last one's values, while codes and row counts are collected per file.
            exportRange = range;
            exportFolder = folder;
            // Presses the export button from inside a running export. The inner press has to
            // return before it reaches this callback, or the two would call each other without
            // end.
            if (pressAgain)
                nested << form->Bit_PDFExportClick();
        };
        s.showFolder = [this](const QString &folder) { shownFolders << folder; };
        auto made = std::make_unique<Form>(s);
        // The unique_ptr owns the form, so closing it must not delete it as well.
        made->setAttribute(Qt::WA_DeleteOnClose, false);
        made->show();
        form = made.get();
        return made;
    }

    QStringList column(const QString &field) const
    {
        // Reads the rows by position and leaves the table's current record alone, so a test can
        // look at a column without losing its place.
        QStringList out;
        const MemoryTable &rows = form->reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out;
    }

    // Borrowed from the unique_ptr that open() returns, so it is valid while the test keeps that
    // pointer. The assignment in open() also requires a form type passed there to derive from this
    // class.
    TForm_ReportTotalAccKol *form = nullptr;
    QList<QPair<int, QString>> books;
    QStringList files;
    QList<int> fileRows;
    QString exportRange, exportFolder;
    QStringList shownFolders;
    bool pressAgain = false;
    QList<QList<qint64>> nested;
};

// The balance starts again with each ledger account; its last row of an
// account is that account's balance.
TEST_P(LedgerBookFormTest, TheDailyBookRestartsTheBalanceWithEachLedgerAccount)
{
    auto shown = open();
    EXPECT_EQ(namedChild<QLineEdit>(*shown, "MaskEdit_02")->text(), u"1403/04/05"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*shown, "Ed_Desc4Row")->text(), u"به شرح دفتر روزنامه"_s);
    shown->Bit_F5Click();
    EXPECT_EQ(column(u"CodeKol"_s), (QStringList{u"101"_s, u"101"_s, u"101"_s, u"101"_s, u"101"_s, u"102"_s,
                                                u"102"_s, u"601"_s, u"601"_s, u"601"_s}));
    // Account 101 runs from 1,000,000 over 600,000 and 0 to 120,000; 102 then begins at 400,000
    // and not at 520,000, and 601 begins at 1,000,000. The amounts carry no sign: the credit
    // balance of 601 is positive here and its side is told by RemainStr.
    EXPECT_EQ(column(u"RemainFee"_s), (QStringList{u"1000000"_s, u"600000"_s, u"0"_s, u"50000"_s, u"120000"_s,
                                                  u"400000"_s, u"1000000"_s, u"1000000"_s, u"1050000"_s,
                                                  u"1120000"_s}));
    // Rows 2 to 5, counted from 0: the zero balance has no side and shows "--", the next two are
    // debit balances of 101, and the fourth is already the first row of 102.
    EXPECT_EQ(column(u"RemainStr"_s).mid(2, 4), (QStringList{u"--"_s, u"بد"_s, u"بد"_s, u"بد"_s}));
    EXPECT_EQ(column(u"RemainStr"_s).last(), u"بس"_s);
    EXPECT_EQ(column(u"DescRow"_s).first(), u"به شرح دفتر روزنامه"_s);

    namedChild<QRadioButton>(*shown, "Radio_Monthly")->setChecked(true);
    shown->Bit_F5Click();
    EXPECT_EQ(column(u"DocDate"_s).mid(0, 4),
              (QStringList{u"1403/01/10"_s, u"1403/02/01"_s, u"1403/03/01"_s, u"1403/04/05"_s}));
    // The month's row joins the last two daily rows of account 101: the balance rose from 0 to
    // 50,000 and then to 120,000, which makes 120,000 of debit in one row dated 1403/04/05.
    EXPECT_EQ(column(u"SumBed"_s).at(3), u"120000"_s);
}

TEST_P(LedgerBookFormTest, SelectedRowsFillTheSecondFooters)
{
    auto shown = open();
    shown->Bit_F5Click();
    DataGridModel *model = namedChild<DBGridEh>(*shown, "DBGrid_Report")->dataModel();
    // The footer nets the movements of the ticked rows and does not add up their balances: the
    // balance goes to 1,000,000 and then down by 400,000, so the two rows give 600,000 on the
    // debit side, not 1,600,000.
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RemainStr"_s)), u"بد"_s);
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"RemainFee"_s)), u"600,000"_s);
    // In the date column the footer counts the ticked rows.
    EXPECT_EQ(model->tickedFooterText(model->columnOf(u"DocDate"_s)), u"2"_s);
}

// One file for every ledger account of the result into the book's folder,
// the folder shown after; a second press while it runs does nothing.
TEST_P(LedgerBookFormTest, ThePdfExportWritesOneFilePerLedgerAccount)
{
    auto shown = open();
    EXPECT_TRUE(shown->Bit_PDFExportClick().isEmpty());   // nothing shown yet
    shown->Bit_F5Click();
    pressAgain = true;
    EXPECT_EQ(shown->Bit_PDFExportClick(), (QList<qint64>{101, 102, 601}));
    EXPECT_EQ(files, (QStringList{u"101"_s, u"102"_s, u"601"_s}));
    EXPECT_EQ(fileRows, (QList<int>{5, 2, 3}));
    // One empty answer per file: the button was pressed again during each of the three exports and
    // refused each time.
    EXPECT_EQ(nested, (QList<QList<qint64>>{{}, {}, {}}));
    EXPECT_EQ(exportFolder, options.path() + u"/export/DB0001 -Financial Period 1403 -TotalAcc -Daily/"_s);
    EXPECT_TRUE(QDir(exportFolder).exists());
    EXPECT_EQ(exportRange, u"تاریخ 1403/01/01 تا 1403/04/05"_s);
    EXPECT_EQ(shownFolders, QStringList{exportFolder});
    // The callback received 5, 2 and 3 rows in turn, yet afterwards the table must show the whole
    // result of 10 again, and the exporting state must be over.
    EXPECT_EQ(shown->reportTable().RecordCount(), 10);
    EXPECT_FALSE(shown->exporting());
}

// Far more ledger accounts than a short list would hold: every one gets
// its file.
TEST_P(LedgerBookFormTest, EveryLedgerAccountOfALongResultIsWritten)
{
    VoucherBooks more(db());
    const qint64 v = more.voucher(1, {u"1403/04/02"_s});
    // Codes 700 to 724 with one row apiece, dated inside the form's range. With the company's own
    // 101, 102 and 601 that makes 28 files, and as the files follow the codes, 724 comes last.
    for (int i = 0; i < 25; ++i)
        more.row(v, more.account(u"حساب %1"_s.arg(i), VoucherBooks::kPermanent, 700 + i), 1000 + i, 0);
    auto shown = open();
    shown->Bit_F5Click();
    EXPECT_EQ(shown->Bit_PDFExportClick().size(), 28);
    EXPECT_EQ(files.size(), 28);
    EXPECT_EQ(files.last(), u"724"_s);
}

TEST_P(LedgerBookFormTest, PrintExportAndTheRowsTurnover)
{
    auto shown = open();
    shown->Bit_F5Click();
    shown->Bit_PrintClick(true);
    ASSERT_EQ(books.size(), 1);
    EXPECT_EQ(books[0].first, 10);
    // The printed range is worded and spaced differently from the export's range. The ending "
    // design" is added by the callback in open() to make the design flag visible.
    EXPECT_EQ(books[0].second, u"از تاريخ  :  1403/01/01  تا  1403/04/05 design"_s);

    // Record numbers count from 1, so this is the second row of account 101. The turnover ends at
    // that row's date, 1403/02/01, and not at the form's end date 1403/04/05.
    shown->reportTable().setRecNo(2);
    shown->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 255);
    EXPECT_EQ(routed[0].IDObject_4Work, debtors);
    EXPECT_EQ(routed[0].EndDate_4Work, u"1403/02/01"_s);

    // Must be in place before the export starts, because a modal box holds up the caller until
    // something closes it.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = shown->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"ReportTotalAcc_Daily"_s);
    EXPECT_TRUE(book.texts.join(u'|').contains(u"همه حساب ها"_s));
    EXPECT_TRUE(book.numbers.contains(1120000));
}

TEST_P(LedgerBookFormTest, WithoutTheReportRightNothingRuns)
{
    // Set before the form opens. F5 then leaves the table inactive, and the export finds no rows
    // to write.
    rights.text = u"10111"_s;
    auto shown = open();
    shown->Bit_F5Click();
    EXPECT_FALSE(shown->reportTable().Active());
    EXPECT_TRUE(shown->Bit_PDFExportClick().isEmpty());
}

// The journal over three days: each day's lines together, the balance
// starting again with each day, one file for each day named by its group.
TEST_P(LedgerBookFormTest, TheJournalRestartsTheBalanceAndWritesAFilePerGroup)
{
    auto shown = open<TForm_Doc4DaySum>();
    EXPECT_EQ(namedChild<QLineEdit>(*shown, "Ed_Desc4Row")->text(), u"روزنامه"_s);
    namedChild<QLineEdit>(*shown, "MaskEdit_01")->setText(u"1403/02/01"_s);
    namedChild<QLineEdit>(*shown, "MaskEdit_02")->setText(u"1403/04/01"_s);
    shown->Bit_F5Click();
    // The group number is the day's date without its slashes, so 1403/02/01 becomes 14030201. The
    // same numbers come back from the export as the names of its groups.
    EXPECT_EQ(column(u"DecisiveNum"_s), (QStringList{u"14030201"_s, u"14030201"_s, u"14030301"_s, u"14030301"_s,
                                                    u"14030401"_s, u"14030401"_s}));
    // Each day's debit and credit lines cancel out, so a day ends at 0 and the next begins from
    // its own first amount.
    EXPECT_EQ(column(u"RemainFee"_s),
              (QStringList{u"400000"_s, u"0"_s, u"600000"_s, u"0"_s, u"50000"_s, u"0"_s}));
    DBGridEh *grid = namedChild<DBGridEh>(*shown, "DBGrid_Report");
    // The balance is still calculated and present in the table although the grid hides its column.
    EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(u"RemainFee"_s)));
    EXPECT_EQ(shown->Bit_PDFExportClick(), (QList<qint64>{14030201, 14030301, 14030401}));
    EXPECT_EQ(fileRows, (QList<int>{2, 2, 2}));
    EXPECT_EQ(exportFolder, options.path() + u"/export/DB0001 -Financial Period 1403 -Doc4DaySum -RowDay/"_s);

    // Third row, the first one of 1403/03/01. The journal narrows the turnover to that single day,
    // with start and end alike, whereas the daily book set the end from its row.
    shown->reportTable().setRecNo(3);
    shown->openTurnover();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].StartDate_4Work, u"1403/03/01"_s);
    EXPECT_EQ(routed[0].EndDate_4Work, u"1403/03/01"_s);
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters, so a
// new parameterized fixture needs such a line too.
VARDA_ON_BOTH_ENGINES(LedgerBookFormTest);

} // namespace
