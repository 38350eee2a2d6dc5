/*
 * Drives the sheet invoice import form from end to end with workbooks written into a temporary
 * folder. A test writes the rows, lets the form pick and read the file, assigns sheet columns to
 * the form's fields, marks the rows and starts the transfer. The file dialog and the save are
 * lambdas of the fixture, so finished invoices land in a list instead of a database, and the
 * form's messages are compared word for word. The order matters: columns and marks can only be set
 * once the sheet has been read.
 */
#include "upkeep/CopyCompanies.h"
#include "upkeep/SheetInvoiceRows.h"
#include "support/SheetWorkbook.h"
#include "upkeep/TForm_Excel2WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// These titles take sheet row 1, so the first data row is sheet row 2 wherever a message or an
// invoice row names its place.
const QVariantList kTitles{u"شماره"_s, u"تاریخ"_s, u"مشتری"_s, u"ردیف"_s, u"کالا"_s, u"شرح"_s,
                           u"مقدار"_s, u"کل"_s,    u"فی"_s,     u"فی کل"_s, u"تخفیف"_s};

// One data row in the order of kTitles. The two total columns, 8 and 10, are 0, so quantity and
// price reach the form through the unit columns 7 and 9.
QVariantList line(const QVariant &number, const QString &date, int account, int row, int goods, double quantity,
                  double fee, int discount = 0)
{
    return {number, date, account, row, goods, u"شرح"_s, quantity, 0, fee, 0, discount};
}

class Excel2WorkStuffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env = std::make_unique<HubEnvironment>(co.sourceConnection(), co.registry(), co.pro());
        // Differs from the preset id opened on the next line, so by default the form does not
        // treat this company as the preset one.
        env->details().Employer2_MelliCode = u"14001234567"_s;
        open(u"10100000001"_s);
    }

    // The form, for an installation whose sheet preset is that national id.
    void open(const QString &presetNationalId)
    {
        SheetImportForm::Services s;
        s.env = env.get();
        s.prompts = co.prompts();
        // Reads the path at the moment of the click, so a test may set it after the form is open.
        s.chooseFile = [this](QWidget *, const QString &) { return chosen; };
        form = std::make_unique<TForm_Excel2WorkStuff>(
            s,
            [this](const SheetSaleInvoice &invoice) {
                // Recorded before the answer is given, so an invoice that is refused is in the
                // list too.
                saved << invoice;
                return SheetSaleInvoice::Outcome{!refuse, 1, refuse ? u"حساب 5 وجود ندارد"_s : QString()};
            },
            presetNationalId);
        form->show();
    }

    // The sheet read with every column chosen in the order of the form's fields.
    bool read(const QList<QVariantList> &rows)
    {
        chosen = dir.filePath(u"invoices.xlsx"_s);
        QList<QVariantList> all{kTitles};
        all << rows;
        // Write, pick and read run in this order and stop at the first failure, which the tests
        // turn into a failed assertion.
        if (!SheetWorkbook::write(chosen, {{u"فروش"_s, all}}) || !form->SpeedButton_4FileExcelClick() ||
            !form->Bit_ExcelReadClick())
            return false;
        // Paired by position with the column numbers below: the first field takes column 1, the
        // last column 11. Index 0 in these boxes means no column chosen.
        const char *combos[] = {"RzCombo_Id_WokInput",        "RzCombo_DocDate",          "RzCombo_CodeAccIdAcc",
                                "RzCombo_IdRowUp4_SubRow_In", "RzCombo_CodeStuffIdStuff", "RzCombo_StuffDesc",
                                "RzCombo_ValueUnit01",        "RzCombo_ValueUnit02",      "RzCombo_Fee",
                                "RzCombo_FeeOut",             "RzCombo_DisCount03"};
        const int columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < 11; ++i)
            namedChild<QComboBox>(*form, combos[i])->setCurrentIndex(columns[i]);
        // The transfer works on marked rows; Ctrl+A marks them all.
        QTest::keyClick(namedChild<QWidget>(*form, "DBGrid_Main"), Qt::Key_A, Qt::ControlModifier);
        // Leaves the sheet's numbers as they are; a test that wants the prefix ticks the box after
        // reading.
        namedChild<QCheckBox>(*form, "RzCheckBox_PerfixID")->setChecked(false);
        return true;
    }

    QLineEdit *prefix() { return namedChild<QLineEdit>(*form, "Ed_PerfixID"); }

    CopyCompanies co{u"sqlite"_s};
    std::unique_ptr<HubEnvironment> env;
    std::unique_ptr<TForm_Excel2WorkStuff> form;
    QTemporaryDir dir;
    QString chosen;
    QList<SheetSaleInvoice> saved;
    // Makes the save lambda answer with a refusal and its reason.
    bool refuse = false;
};

} // namespace

// Three rows of one number make one invoice of three rows under the prefixed
// number, the sheet's number as its paper number; the count is of rows.
TEST_F(Excel2WorkStuffTest, RowsOfOneNumberMakeOneInvoiceUnderThePrefix)
{
    // The rows share number, date and account, which is what lets them join into one invoice. They
    // stand on sheet rows 2, 3 and 4.
    ASSERT_TRUE(read({line(15, u"1403/02/10"_s, 5, 1, 31, 2, 1000), line(15, u"1403/02/10"_s, 5, 2, 32, 1, 500, 50),
                      line(15, u"1403/02/10"_s, 5, 3, 31, 0.5, 1000)}));
    namedChild<QCheckBox>(*form, "RzCheckBox_PerfixID")->setChecked(true);
    prefix()->setText(u"403"_s);
    // Three, though a single invoice is saved.
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), 3);
    ASSERT_EQ(saved.size(), 1);
    const SheetSaleInvoice &invoice = saved.first();
    // The prefix is written in front of the number: 403 and 15 give 40315.
    EXPECT_EQ(invoice.number, 40315);
    EXPECT_EQ(invoice.paperNumber, u"15"_s);
    EXPECT_EQ(invoice.date, u"1403/02/10"_s);
    EXPECT_EQ(invoice.account, 5);
    ASSERT_EQ(invoice.rows.size(), 3);
    // Index 1 is the second data row, which is sheet row 3 because the titles take row 1.
    EXPECT_EQ(invoice.rows.at(1).sheetRow, 3);
    EXPECT_EQ(invoice.rows.at(1).goods, 32);
    EXPECT_EQ(invoice.rows.at(1).discount, 50);
    EXPECT_EQ(invoice.rows.at(2).quantity, 0.5);
    EXPECT_EQ(co.messages, QStringList{u"تعداد  3  فاکتور به درستی اضافه شد"_s});
}

// Unticking the prefix box sets the prefix to 0: the sheet's numbers stand.
TEST_F(Excel2WorkStuffTest, WithoutThePrefixTheSheetNumbersStand)
{
    ASSERT_TRUE(read({line(7, u"1403/02/10"_s, 5, 1, 31, 2, 1000), line(8, u"1403/02/11"_s, 6, 1, 31, 1, 900)}));
    auto *box = namedChild<QCheckBox>(*form, "RzCheckBox_PerfixID");
    // Reading left the box unticked, and a Qt check box signals only a change, so it has to be
    // ticked first for the unticking to reach the form.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_EQ(prefix()->text(), u"0"_s);
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), 2);
    ASSERT_EQ(saved.size(), 2);
    // A prefix of 0 adds nothing: 7 stays 7, not some longer number.
    EXPECT_EQ(saved.at(0).number, 7);
    EXPECT_EQ(saved.at(1).number, 8);
}

// A row that cannot be an invoice row keeps its whole invoice out, named in
// a message; the other invoices are saved and counted.
TEST_F(Excel2WorkStuffTest, ABadRowKeepsItsInvoiceOutAndIsNamed)
{
    struct Case
    {
        QVariantList bad;
        QString why;
    };
    // One text serves for each missing or unusable value, so the cases are told apart by the row
    // they use, not by the message.
    const QString missing = u"تاریخ، کد حساب، شماره ردیف، کد کالا، مقدار و مبلغ واحد باید مشخص باشد"_s;
    // Each bad row breaks one thing: a day of one digit, account 0, quantity 0, price 0, row
    // number 0. The last row is complete by itself but its date differs from the first row of
    // invoice 9.
    const QList<Case> cases{
        {line(9, u"1403/02/1"_s, 5, 2, 31, 1, 1000), missing},
        {line(9, u"1403/02/10"_s, 0, 2, 31, 1, 1000), missing},
        {line(9, u"1403/02/10"_s, 5, 2, 31, 0, 1000), missing},
        {line(9, u"1403/02/10"_s, 5, 2, 31, 1, 0), missing},
        {line(9, u"1403/02/10"_s, 5, 0, 31, 1, 1000), missing},
        {line(9, u"1403/02/12"_s, 5, 2, 31, 1, 1000), u"تاریخ یا کد حساب با ردیف های دیگر همین فاکتور یکی نیست"_s},
    };
    for (const Case &c : cases) {
        // The cases share one form and its lists, so what the previous case left must go first.
        saved.clear();
        co.messages.clear();
        // Sheet row 2 is a good row of invoice 9, row 3 the bad one, row 4 the whole of invoice
        // 10. The good row 2 must be held back together with row 3.
        ASSERT_TRUE(read({line(9, u"1403/02/10"_s, 5, 1, 31, 1, 1000), c.bad, line(10, u"1403/02/10"_s, 5, 1, 31, 1, 1000)}));
        EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), 1) << c.bad.at(1).toString().toStdString();
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.first().number, 10);
        // The order is checked too: the refusal comes first and the count closes the transfer.
        EXPECT_EQ(co.messages, (QStringList{u"ردیف 3 اکسل: "_s + c.why + u"؛ فاکتور 9 ثبت نشد"_s,
                                            u"تعداد  1  فاکتور به درستی اضافه شد"_s}));
    }
}

// An invoice the save refuses is named by its sheet rows with the reason.
TEST_F(Excel2WorkStuffTest, ARefusedSaveNamesTheRows)
{
    refuse = true;
    ASSERT_TRUE(read({line(4, u"1403/02/10"_s, 5, 1, 31, 1, 1000), line(4, u"1403/02/10"_s, 5, 2, 31, 1, 1000)}));
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), 0);
    // The reason is the text the save returned. Both rows of the invoice, sheet rows 2 and 3, are
    // listed, and the closing count is still shown.
    EXPECT_EQ(co.messages, (QStringList{u"حساب 5 وجود ندارد؛ فاکتور ردیف های 2، 3 اکسل ثبت نشد"_s,
                                        u"تعداد  0  فاکتور به درستی اضافه شد"_s}));
}

// The columns the transfer needs, each missing one refused before any row.
TEST_F(Excel2WorkStuffTest, TheNeededColumnsAreChecked)
{
    struct Case
    {
        QStringList none;
        QString refusal;
    };
    // Date and account are each needed by themselves. Of the two quantity columns, and of the two
    // price columns, one is enough, so those cases clear both to get the refusal.
    const QList<Case> cases{
        {{u"RzCombo_CodeAccIdAcc"_s}, u"تاریخ و کد حساب باید مشخص شود"_s},
        {{u"RzCombo_DocDate"_s}, u"تاریخ و کد حساب باید مشخص شود"_s},
        {{u"RzCombo_CodeStuffIdStuff"_s}, u"شماره ردیف فاکتور کالا و کد کالا باید باشد"_s},
        {{u"RzCombo_ValueUnit01"_s, u"RzCombo_ValueUnit02"_s}, u"مقدار واحد جز یا کل باید باشد"_s},
        {{u"RzCombo_Fee"_s, u"RzCombo_FeeOut"_s}, u"مبلغ واحد جز یا کل باید باشد"_s},
    };
    for (const Case &c : cases) {
        // Reading again sets every column anew, so a case does not inherit the columns cleared by
        // the one before.
        ASSERT_TRUE(read({line(4, u"1403/02/10"_s, 5, 1, 31, 1, 1000)}));
        for (const QString &combo : c.none)
            form->findChild<QComboBox *>(combo)->setCurrentIndex(0);
        co.messages.clear();
        // -1 means the transfer did not start, unlike 0, which is a transfer that saved nothing.
        EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), -1);
        EXPECT_EQ(co.messages, QStringList{c.refusal});
    }
    EXPECT_TRUE(saved.isEmpty());
}

// The prefix starts as the year without its first digit; an old binary
// workbook is refused, naming the format that is read.
TEST_F(Excel2WorkStuffTest, PrefixOfTheYearAndOldWorkbooksRefused)
{
    // A year such as 1403 leaves 403. Just the length is checked, so the test does not depend on
    // the year.
    EXPECT_EQ(prefix()->text().size(), 3);
    // No file is written under this name; the dialog merely returns it.
    chosen = dir.filePath(u"old.xls"_s);
    EXPECT_FALSE(form->SpeedButton_4FileExcelClick());
    ASSERT_EQ(co.messages.size(), 1);
    EXPECT_TRUE(co.messages.first().contains(u".xlsx"_s));
}

// For the company the installation names, the prefix box starts ticked and
// a read takes the columns its sheets title so.
TEST_F(Excel2WorkStuffTest, ThePresetCompanyTakesItsColumnsByTitle)
{
    const QVariantList titles{u"شماره سند"_s, u"تاریخ"_s,    u"کد مشتری"_s, u"ردیف قلم"_s, u"کد محصول"_s,
                              u"نام محصول"_s, u"مقدار فروش"_s, u"فی"_s,       u"مبلغ کاهنده"_s};
    // One data row, its nine cells in the order of the titles.
    const QList<SheetWorkbook::Sheet> book{{u"فروش"_s, {titles, {21, u"1403/02/10"_s, 5, 1, 31, u"چای"_s, 2, 800, 30}}}};
    // The first id equals the one in the company's details, the second does not, so the same
    // workbook is read once with and once without the preset.
    for (const QString &preset : {u"14001234567"_s, u"10100000001"_s}) {
        open(preset);
        const bool company = preset == env->details().Employer2_MelliCode;
        EXPECT_EQ(namedChild<QCheckBox>(*form, "RzCheckBox_PerfixID")->isChecked(), company);
        chosen = dir.filePath(u"preset.xlsx"_s);
        ASSERT_TRUE(SheetWorkbook::write(chosen, book));
        ASSERT_TRUE(form->SpeedButton_4FileExcelClick());
        ASSERT_TRUE(form->Bit_ExcelReadClick());
        // Columns count from 1. The last three fields have no title in this sheet and stay at 0
        // for the preset company as well; for the other company every field listed stays at 0.
        const std::pair<const char *, int> chosenColumns[] = {
            {"RzCombo_Id_WokInput", 1}, {"RzCombo_DocDate", 2},     {"RzCombo_CodeAccIdAcc", 3},
            {"RzCombo_IdRowUp4_SubRow_In", 4}, {"RzCombo_CodeStuffIdStuff", 5}, {"RzCombo_StuffDesc", 6},
            {"RzCombo_ValueUnit01", 7}, {"RzCombo_Fee", 8},         {"RzCombo_DisCount03", 9},
            {"RzCombo_ValueUnit02", 0}, {"RzCombo_FeeOut", 0},      {"RzCombo_AccDesc", 0}};
        for (const auto &[combo, column] : chosenColumns)
            EXPECT_EQ(namedChild<QComboBox>(*form, combo)->currentIndex(), company ? column : 0) << combo;
    }
}
