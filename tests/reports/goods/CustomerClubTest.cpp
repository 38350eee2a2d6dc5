/*
 * Checks the customer club reports, from the rule that finds a mobile number in a text up to the
 * two windows that show the results. The plain tests cover number reading and the base, bound and
 * range rules without a database. The fixture saves invoices through the final save, so the
 * queries read documents made by that code, and summary() and invoices() are compared with amounts
 * worked by hand. The window tests press keys and buttons, then read the tables, the edits and the
 * recorded callbacks.
 */
#include "database/procedures/reports/CustomerClub.h"
#include "reports/goods/ClubReportRules.h"
#include "reports/goods/TForm_ReportBashgah_PhoneWork.h"
#include "reports/goods/TForm_ReportBashgah_SumFee.h"

#include "hub/documents/DocumentEngineTest.h"
#include "hub/documents/InvoiceRows.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/FinalSave.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/NamedChild.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where a mobile number is read from a description.
TEST(CustomerClubNumbers, TheFirstMobileOfElevenDigitsInAnyScript)
{
    // The run must be exactly eleven digits: the thirteen-digit one gives nothing rather than its
    // first eleven, the ten-digit one without the leading zero fails, and dashes break a run.
    // Persian and Arabic digits come back as Latin ones. In the fourth case 02112345678 has the
    // right length but is passed over for the later number that starts with 09.
    const struct
    {
        QString text;
        QString mobile;
    } cases[] = {
        {u"احمدی 09121234567"_s, u"09121234567"_s},
        {u"۰۹۱۲۱۲۳۴۵۶۷ رضایی"_s, u"09121234567"_s},
        {u"٠٩١٢١٢٣٤٥٦٧"_s, u"09121234567"_s},
        {u"تلفن 02112345678 همراه 09351112233"_s, u"09351112233"_s},
        {u"0912123456789"_s, QString()},
        {u"9121234567"_s, QString()},
        {u"0912-123-4567"_s, QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CustomerClub::mobileIn(c.text), c.mobile) << c.text.toStdString();
    EXPECT_EQ(CustomerClub::spoken(u"09121234567"_s), u"0912-123-4567"_s);
}

TEST(ClubReportRules, BoxesRangeAndRows)
{
    using namespace ClubReportRules;
    // Empty, zero or unreadable text gives a base of 1, so totals can be divided by it, while an
    // unreadable bound gives 0. Both readers accept grouping commas.
    EXPECT_EQ(baseOf(QString()), 1);
    EXPECT_EQ(baseOf(u"0"_s), 1);
    EXPECT_EQ(baseOf(u"abc"_s), 1);
    EXPECT_EQ(baseOf(u"100,000"_s), 100000);
    EXPECT_EQ(boundOf(u"abc"_s), 0);
    EXPECT_EQ(boundOf(u"1,000,000"_s), 1000000);
    // The pairs 1, 1 and 0, 0 count as no range at all; a real lower bound is enough to put one in
    // force with the upper at 0.
    EXPECT_FALSE(inForce(1, 1));
    EXPECT_FALSE(inForce(0, 0));
    EXPECT_TRUE(inForce(1000000, 0));
    // Both bounds are inclusive and an upper bound of 0 sets no limit: 400 is kept under 400, 500
    // is not, and 2,000,000 passes 1,000,000 with 0. The total 5 passes the pair 1, 1 although it
    // is above the upper bound, because that pair is not in force.
    const struct
    {
        qint64 total, lower, upper;
        bool kept;
    } cases[] = {{1000000, 1000000, 0, true},  {2000000, 1000000, 0, true}, {999999, 1000000, 0, false},
                 {5, 1, 1, true},              {500, 0, 400, false},        {400, 0, 400, true},
                 {300, 200, 400, true},        {100, 200, 400, false}};
    for (const auto &c : cases)
        EXPECT_EQ(keeps(c.total, c.lower, c.upper), c.kept) << c.total << " " << c.lower << " " << c.upper;
    EXPECT_EQ(shown(1000000), u"1,000,000"_s);
    EXPECT_EQ(firstOfMonth(u"1403/05/17"_s), u"1403/05/01"_s);
    // Both arguments must fit: 0 fails even with 6, and 601701 fails even with a nonzero first
    // argument.
    EXPECT_TRUE(opensInvoice(1, 6));
    EXPECT_FALSE(opensInvoice(0, 6));
    EXPECT_FALSE(opensInvoice(5, 601701));
    // 11 is kept as it is, while 1 is replaced by 10.
    EXPECT_EQ(remainChoiceOf(11), 11);
    EXPECT_EQ(remainChoiceOf(1), 10);
}

constexpr qint64 kCustomer = 3001;
constexpr qint64 kSales = 4001;
constexpr qint64 kPurchases = 4002;

// Sale invoices saved as the invoice form saves them, of 1403/05:
//   احمدی 09121234567          2 × 75,000 = 150,000
//   ۰۹۱۲۱۲۳۴۵۶۷ رضایی (the same number)     200,000
//   کریمی 09351112233                     1,000,000
//   بدون شماره                               50,000   (no number)
// and outside them: a purchase with a number, a sale of 1403/06 with one.
class CustomerClubTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Sales roles share one account and purchase roles the other. The binding is done before
        // the first invoice is saved below.
        for (int role : {6, 62, 63, 7, 72, 73})
            bindAccount(role, role == 6 || role == 62 || role == 63 ? kSales : kPurchases);
        env().details().YearsID = kYears;
        env().details().UserID = kUser;
        env().details().Tarikh_Main = u"1403/05/20"_s;
        // Only this id is kept. It is the invoice that invoices() returns first, so the tests can
        // name the first row by it.
        first = save(6, u"احمدی 09121234567"_s, 2, 75000);
        save(6, u"۰۹۱۲۱۲۳۴۵۶۷ رضایی"_s, 1, 200000);
        save(6, u"کریمی 09351112233"_s, 1, 1000000);
        save(6, u"بدون شماره"_s, 1, 50000);
        save(7, u"فروشنده 09121234567"_s, 1, 90000);
        save(6, u"احمدی 09121234567"_s, 1, 70000, u"1403/06/02"_s);
    }

    // Runs the final save for one line of goods 11 and returns the header id. A failed save is
    // reported with its description but does not stop the invoices after it.
    qint64 save(int kind, const QString &description, int quantity, qint64 fee,
                const QString &date = u"1403/05/10"_s)
    {
        InvoiceRows rows(db(), *ctx);
        rows.addLine(11, quantity, fee);
        // Taken by reference, so the save works on the request held by rows, and IdMain_4Work can
        // be read from the same object afterwards.
        FinalSaveRequest &r = rows.request(kind, kCustomer);
        r.MaskDate = date;
        r.Edt_DescName = description;
        EXPECT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) << description.toStdString();
        return r.IdMain_4Work;
    }

    // Kind 6 leaves out the purchase, and the last day of 1403/05 leaves out the sale of
    // 1403/06/02. The default base of 1 makes the points equal the totals.
    CustomerClub::Request range(qint64 base = 1) const
    {
        CustomerClub::Request r;
        r.base = base;
        r.kind = 6;
        r.from = u"1403/05/01"_s;
        r.to = u"1403/05/31"_s;
        r.years = kYears;
        return r;
    }

    ClubReportServices services()
    {
        ClubReportServices s;
        s.report.env = &env();
        s.report.rights = &rights;
        s.editInvoice = [this](int kind, quint32 id) { opened << QList<qint64>{kind, id}; };
        // This callback gets the id before the kind, unlike editInvoice. The entry is stored kind
        // first all the same, so opened and printed can be compared with the same expected value.
        s.printInvoice = [this](quint32 id, int kind) { printed << QList<qint64>{kind, id}; };
        // Agrees at once, so an action that asks first goes through without a dialog.
        s.confirm = [](const QString &) { return true; };
        s.printGrid = [this](DBGridEh *, const QString &title) { gridTitles << title; };
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        form->show();
        return form;
    }

    qint64 first = 0;
    QList<QList<qint64>> opened, printed;
    QStringList gridTitles;
};

// Turns one column into text so that a whole column is compared at once, order included. The
// column must exist in each row, as at() does not accept an index out of range.
QStringList columnOf(const DataSet &rows, int column)
{
    QStringList out;
    for (const QVariantList &row : rows.allRows())
        out << row.at(column).toString();
    return out;
}

// Per number, the largest total first, with the shares of the whole and
// the points for the base; each amount is what the invoice's voucher posts
// to its customer.
TEST_P(CustomerClubTest, TheNumbersOfTheRangesSaleInvoicesSummed)
{
    const DataSet summary = CustomerClub(db()).summary(range(100000));
    // Four sales fall in the range but two rows come out: the two spellings of 09121234567 merge
    // and the invoice without a number forms no row. The assertion stops the test before rows are
    // read that may not exist.
    ASSERT_EQ(summary.allRows().size(), 2);
    EXPECT_EQ(columnOf(summary, 0), (QStringList{u"09351112233"_s, u"09121234567"_s}));
    EXPECT_EQ(columnOf(summary, 1), (QStringList{u"0935-111-2233"_s, u"0912-123-4567"_s}));
    EXPECT_EQ(columnOf(summary, 2), (QStringList{u"1"_s, u"2"_s}));
    // The whole is the three invoices that have a number, so 1 of 3 is 33.33 and 2 of 3 is 66.67.
    // Were the invoice without a number counted, the first share would be 25.
    EXPECT_EQ(columnOf(summary, 3), (QStringList{u"33.33"_s, u"66.67"_s}));
    EXPECT_EQ(columnOf(summary, 4), (QStringList{u"1000000"_s, u"350000"_s}));
    // The whole is 1,350,000, so 1,000,000 gives 74.07 and 350,000 gives 25.93.
    EXPECT_EQ(columnOf(summary, 5), (QStringList{u"74.07"_s, u"25.93"_s}));
    // Points are whole bases reached: 350,000 over 100,000 is 3.5 and gives 3, so the fraction is
    // cut and not rounded.
    EXPECT_EQ(columnOf(summary, 6), (QStringList{u"10"_s, u"3"_s}));

    const DataSet invoices = CustomerClub(db()).invoices(range());
    ASSERT_EQ(invoices.allRows().size(), 3);
    for (const QVariantList &row : invoices.allRows()) {
        // Column 6 leads to the voucher, and only the customer's rows in it are summed, so the
        // report amount is checked against the posting itself.
        const qint64 posted = db().scalar(u"SELECT SUM(RialBed) FROM RowDoc WHERE Id_Main = :v AND Id_Acc = :a"_s,
                                          {{u"v"_s, row.at(6)}, {u"a"_s, kCustomer}})
                                  .toLongLong();
        EXPECT_EQ(row.at(5).toLongLong(), posted);
        EXPECT_EQ(row.at(8).toInt(), 6);
    }
    // Each invoice carries the total of its number, not its own amount: those of 150,000 and
    // 200,000 both show 350,000.
    EXPECT_EQ(columnOf(invoices, 9), (QStringList{u"350000"_s, u"350000"_s, u"1000000"_s}));
    EXPECT_EQ(invoices.allRows().first().at(7).toLongLong(), first);
    // A base below 1 counts as 1: the points are the totals.
    EXPECT_EQ(CustomerClub(db()).summary(range(0)).allRows().first().at(6).toLongLong(), 1000000);
}

// An empty base becomes 1; a lower bound of a million keeps the totals of a
// million and more and ticks the range box; unticking it puts 1 and 0 back.
TEST_P(CustomerClubTest, TheSummaryWindowsBaseAndAmountRange)
{
    auto form = open<TForm_ReportBashgah_SumFee>();
    // With 1403/05/20 as the current date, the window starts at the first of that month and ends
    // on the day itself. Its table stays inactive until the report is run.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit01")->text(), u"1403/05/01"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit02")->text(), u"1403/05/20"_s);
    EXPECT_FALSE(form->reportTable().Active());
    auto *base = namedChild<QLineEdit>(*form, "Ed_FeeBasic");
    base->clear();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(base->text(), u"1"_s);
    EXPECT_EQ(form->reportTable().RecordCount(), 2);

    namedChild<QLineEdit>(*form, "Ed_Fee01")->setText(u"1000000"_s);
    namedChild<QPushButton>(*form, "Bit_Range")->click();
    // 1,000,000 meets the bound exactly and stays, while 350,000 drops out. The edit is filled
    // without commas and must show them after the run.
    EXPECT_EQ(form->reportTable().RecordCount(), 1);
    EXPECT_EQ(form->reportTable().value(u"PhoneNumber"_s).toString(), u"09351112233"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Fee01")->text(), u"1,000,000"_s);
    auto *range = namedChild<QCheckBox>(*form, "RzCheck_Fee");
    EXPECT_TRUE(range->isChecked());
    range->click();
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Fee01")->text(), u"1"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Fee02")->text(), u"0"_s);
    // The restored pair 1, 0 holds nothing back, so both numbers return.
    namedChild<QPushButton>(*form, "Bit_Range")->click();
    EXPECT_EQ(form->reportTable().RecordCount(), 2);

    // F11 passes the title to printGrid, which keeps it. The title must carry the dates the window
    // opened with, since the test never changed them.
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(gridTitles.size(), 1);
    EXPECT_TRUE(gridTitles.first().startsWith(u"گزارش درصد خرید باشگاه مشتریان  فاکتورهای فروش"_s));
    EXPECT_TRUE(gridTitles.first().contains(u"از تاریخ  1403/05/01  تا  1403/05/20"_s));
}

// The invoice list: the selection's count and sum, and the current
// invoice opened and printed by its kind and header id.
TEST_P(CustomerClubTest, TheInvoiceListOpensAndPrintsItsInvoices)
{
    auto form = open<TForm_ReportBashgah_PhoneWork>();
    QTest::keyClick(form.get(), Qt::Key_F5);
    // Rows 0 and 2 are used below, so a wrong count must end the test here.
    ASSERT_EQ(form->reportTable().RecordCount(), 3);
    auto *grid = namedChild<DBGridEh>(*form, "DBGridEh_View");
    DataGridModel *m = grid->dataModel();
    // The selection keys of every report: Ctrl+A all, Ctrl+D none, Space
    // the current row.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m->tickedCount(), 3);
    QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m->tickedCount(), 0);
    // Space works on the current row, so row 0 is made current first.
    grid->setCurrentIndex(m->index(0, 2));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(m->isTicked(0));
    // Rows 0 and 2 are the invoices of 150,000 and 1,000,000, so the footer of the selection
    // counts 2 and sums 1,150,000, leaving out the 200,000 between them.
    m->setTicked(2, true);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"Id_WokInput"_s)), u"2"_s);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"FeePure_WorkStuff"_s)), u"1,150,000"_s);

    // The buttons follow the current record, not the ticks: two rows are still ticked, yet one
    // call each is recorded, with the id kept in SetUp.
    form->reportTable().First();
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    namedChild<QPushButton>(*form, "Bit_PrintWorkStuff")->click();
    EXPECT_EQ(opened, (QList<QList<qint64>>{{6, first}}));
    EXPECT_EQ(printed, (QList<QList<qint64>>{{6, first}}));

    // An upper bound of 400,000 drops the invoice of 1,000,000 and leaves those of 150,000 and
    // 200,000. Running with the bound ticks the box too.
    namedChild<QLineEdit>(*form, "Ed_Fee02")->setText(u"400000"_s);
    namedChild<QPushButton>(*form, "Bit_Range")->click();
    EXPECT_EQ(form->reportTable().RecordCount(), 2);
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheck_Fee")->isChecked());
}

VARDA_ON_BOTH_ENGINES(CustomerClubTest);

} // namespace
