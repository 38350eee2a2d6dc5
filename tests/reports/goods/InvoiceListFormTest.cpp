#include "reports/goods/TForm_ReportMainWorkStuff.h"

#include "hub/HubDatabaseTest.h"

#include "database/vouchers/VoucherBooks.h"
#include "hub/lookups/TaxListEntry.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "shared/TAppDetail.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/SavedInvoice.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rights by column: the report right (4) and the edit right (2) of each
// kind's column, as the test sets them.
struct KindRights : RightsSource
{
    QHash<QString, QList<int>> granted;
    // While this is true the granted table is ignored; a test that limits rights has to switch it
    // off first.
    bool all = true;

    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        // A column missing from the table yields an empty list, so the answer is 0, no right.
        // Otherwise the result is 1 for a granted right, not the number of the right.
        return all || granted.value(column).contains(right);
    }
};

// What the tax subsystem's session was asked.
struct TaxCalls
{
    // One entry is added for each call, holding the complete selection, so both the number of
    // calls and the rows of each can be checked.
    QList<QList<TaxListRow>> sent, followed;
    QList<TaxInvoiceChoices> choices;
    int tokensCleared = 0;
    // Filled when a session is opened through the fixture's entry. Calling it while empty would
    // throw.
    std::function<void()> refresh;
};

// Stands in for the tax session: it records what it is given in the shared TaxCalls and returns
// fixed texts. It keeps a reference, so the TaxCalls object has to outlive each session.
class FakeTaxSession : public TaxListSession
{
public:
    explicit FakeTaxSession(TaxCalls &calls) : m_calls(calls) {}
    void send(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices, bool) override
    {
        m_calls.sent << selection;
        m_calls.choices << choices;
        // The new end date is in place before the refresh runs, so a form that asks for endDate()
        // during the refresh gets 1403/08/05.
        m_end = u"1403/08/05"_s;
        m_calls.refresh();
    }
    void getResults(const QList<TaxListRow> &selection, bool) override { m_calls.followed << selection; }
    // The row's kind name is put into the answer, so the text shown later tells which row was
    // passed.
    QString showResult(const TaxListRow &row) override { return row.WorkName + u" verdict"_s; }
    QString label() const override { return u"تنظیمات"_s; }
    QString endDate() const override { return m_end; }
    void setEndDate(const QString &date) override { m_end = date; }

private:
    TaxCalls &m_calls;
    QString m_end;
};

// The company of the invoice list, user 3, period 1403:
//
//   sale 1      1403/02/01  آرش   2 × 1,000 + 9%   2,180
//   purchase 1  1403/02/15  تامین 3 × 100            300
//   sale 2      1403/03/01  بهار  1 × 500            500
//   return 1    1403/04/01  آرش   1 × 1,000        1,000   (sale return)
//
// Sale 1 was cancelled by the tax list (kind 666, 1403/03/05).
class InvoiceListFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // Skipping or failing in the base returns just from the base, so the check is repeated
        // before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = 3;
        app.Date4_StartThisYears = u"1403/01/01"_s;
        app.Date4_EndThisYears = u"1403/12/29"_s;
        app.Tarikh_Main = u"1403/06/01"_s;
        app.AppOptionFolder = options.path() + u"/"_s;
        app.Folder4Export = options.path() + u"/"_s;
        app.DataBaseName = u"DBVarda1"_s;
        VoucherBooks books(db());
        // The invoices below are saved under this period, and the session must use the same one
        // for the form to find them.
        years = books.period();
        app.YearsID = quint16(years);
        arash = books.account(u"آرش"_s, VoucherBooks::kPermanent, 101);
        bahar = books.account(u"بهار"_s, VoucherBooks::kPermanent, 102);
        const qint64 supplier = books.account(u"تامین"_s, VoucherBooks::kPermanent, 103);
        // The seller's tax code is taken from here; the sending test expects it in the rows handed
        // over.
        db().exec(u"INSERT INTO Employer (Name, EconomyID) VALUES ('شرکت', '14000000001')"_s);
        sale1 = invoice(6, u"1403/02/01"_s, arash, 2, 1000, 9);
        invoice(7, u"1403/02/15"_s, supplier, 3, 100);
        sale2 = invoice(6, u"1403/03/01"_s, bahar, 1, 500);
        invoice(15, u"1403/04/01"_s, arash, 1, 1000);
        // Cancels sale 1, so its id has to be known already. The result is a further invoice of
        // kind 666 dated 03/05, four days after sale 2.
        env().connection().call(u"AA_CreateEdit_MainWork_OnStuff"_s, {{u"@ID_In"_s, sale1},
                                                                     {u"@DocDate_In"_s, u"1403/03/05"_s},
                                                                     {u"@YearsID_In"_s, years},
                                                                     {u"@Id_Work"_s, 666666}});
        // Keeps the form's refresh callback for the fake's send(), then gives the form a session
        // of its own to hold.
        tax.open = [this](QWidget *, std::function<void()> refresh) -> std::unique_ptr<TaxListSession> {
            calls.refresh = std::move(refresh);
            return std::make_unique<FakeTaxSession>(calls);
        };
        tax.clearToken = [this] { ++calls.tokensCleared; };
    }

    // Returns the id of the saved invoice. The tax defaults to 0, so only sale 1, with 9%, carries
    // any: 2 × 1,000 = 2,000, plus 180.
    qint64 invoice(int kind, const QString &date, qint64 party, double quantity, double fee, double taxPercent = 0)
    {
        return SavedInvoice{kind, date, party, quantity, fee, taxPercent}.save(env().connection(), years);
    }

    std::unique_ptr<TForm_ReportMainWorkStuff> open(const QString &mode = QString())
    {
        InvoiceListServices s;
        s.report.env = &env();
        s.report.rights = &rights;
        s.report.route = [this](const FormRequest &r) { routed << r; };
        s.report.exportChooser = [this](const QString &, const QString &, const QString &) {
            return options.filePath(u"invoices.xlsx"_s);
        };
        s.settings = [] { return InvoiceListSettings{-1, 0}; };
        s.showDatePayment = [](int kind) { return kind == 6 ? 11 : 0; };
        // Records kind and id as a pair instead of opening an invoice.
        s.editDocument = [this](int kind, quint32 id) { edited << QList<qint64>{kind, id}; };
        s.tell = [this](const QString &text, const QString &, const QString &) { told << text; };
        s.ask = [](const QString &, const QString &) { return true; };
        s.printGrid = [this](DBGridEh *, const QString &title) {
            printed << title;
            return true;
        };
        s.tax = &tax;
        auto form = std::make_unique<TForm_ReportMainWorkStuff>(s);
        // Ownership stays with the unique_ptr; a form that deleted itself on closing would be
        // freed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // Written before show(), so the mode is there when the opening steps run. An empty text
        // gives the turnover and 1200100 the tax list.
        namedChild<QLineEdit>(*form, "Ed_FormNUpMenu")->setText(mode);
        form->show();
        return form;
    }

    // Reads by position through all records and joins with commas, which makes the row order part
    // of each comparison.
    static QString column(TForm_ReportMainWorkStuff &form, const QString &field)
    {
        QStringList out;
        const MemoryTable &rows = form.reportTable();
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out.join(u',');
    }

    // Adds ticks without removing others, so boxes ticked earlier in a test stay on for its next
    // run.
    static void tick(TForm_ReportMainWorkStuff &form, const QList<const char *> &boxes)
    {
        for (const char *box : boxes)
            namedChild<QCheckBox>(form, box)->setChecked(true);
    }

    // Covers all the seeded invoices. The range the tax list opens with would miss sale 1 of 02/01
    // and the cancellation of 03/05.
    static void widen(TForm_ReportMainWorkStuff &form)
    {
        namedChild<QLineEdit>(form, "MaskDate01")->setText(u"1403/01/01"_s);
        namedChild<QLineEdit>(form, "MaskDate02")->setText(u"1403/06/31"_s);
    }

    static DataGridModel *model(TForm_ReportMainWorkStuff &form)
    {
        // The alias used here is declared below. That is allowed because member function bodies
        // are compiled once the whole class is known.
        return namedChild<DBGrid_Work_t>(form, "DBGrid_Work")->dataModel();
    }
    using DBGrid_Work_t = DBGridEh;

    // Rows count from 0 in the listed order, so the list has to be run before this is called.
    static void tickRows(TForm_ReportMainWorkStuff &form, const QList<int> &rows)
    {
        DataGridModel *m = model(form);
        for (int row : rows)
            m->setTicked(row, true);
    }

    QTemporaryDir options;
    KindRights rights;
    TaxListEntry tax;
    TaxCalls calls;
    int years = 0;
    qint64 arash = 0, bahar = 0, sale1 = 0, sale2 = 0;
    QList<FormRequest> routed;
    QList<QList<qint64>> edited;
    QStringList told, printed;
};

// Opened from the plain menu item: the turnover with all six kinds and the
// marketer group, no tax controls; it opens empty and F5 lists the ticked
// kinds with their sums.
TEST_P(InvoiceListFormTest, TheTurnoverListsTheTickedKindsWithTheirSums)
{
    QStringList traced;
    // Connected before the form is opened, because the first comparison is about the lines written
    // while it is being shown.
    QObject::connect(&env().documentTrace(), &DocumentTraceRelay::lineTraced,
                     [&traced](const QString &line) { traced << line; });
    // Builds the expected trace lines with the step padded to two digits: 1 becomes "RpMnWs: 01".
    const auto marks = [](std::initializer_list<int> steps) {
        QStringList out;
        for (int step : steps)
            out << u"RpMnWs: %1"_s.arg(step, 2, 10, QLatin1Char('0'));
        return out;
    };
    auto form = open();
    // Showing marks its nine steps; its reset of the list stops before the query.
    EXPECT_EQ(traced, marks({1, 2, 3, 4, 5, 6, 11, 12, 7, 8, 9}));
    // Emptied so that the later comparison holds the steps of F5 alone.
    traced.clear();
    EXPECT_EQ(form->formNUpMenu(), 4060200);
    EXPECT_FALSE(form->reportTable().Active());
    for (const char *box : {"Check_TBuy", "Check_TSale", "Check_TReBuy", "Check_TReSale", "Check_TPreSale",
                            "Check_TPreBuy"})
        EXPECT_TRUE(namedChild<QCheckBox>(*form, box)->isVisible()) << box;
    EXPECT_FALSE(namedChild<QGroupBox>(*form, "Group_Movadian")->isVisible());
    EXPECT_TRUE(namedChild<QGroupBox>(*form, "Group_Saller")->isVisible());
    EXPECT_FALSE(namedChild<QPushButton>(*form, "Bit_TPTax")->isVisible());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/01/01"_s);
    // The range ends on the date of sale 2, not on today's 06/01 and not on the later sale return
    // of 04/01.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/03/01"_s);
    // With this end date the sale return falls into the range too, so its absence below is due to
    // its unticked box.
    namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
    tick(*form, {"Check_TSale", "Check_TBuy"});
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(form->reportTable().Active());
    // The run repeats steps 11 and 12 seen while opening and goes on to 13, 14 and 15, which the
    // reset did not reach.
    EXPECT_EQ(traced, marks({11, 12, 13, 14, 15}));
    // With sales and purchases both ticked, the form reports the sale kind.
    EXPECT_EQ(form->factorType(), 6);
    EXPECT_EQ(column(*form, u"FeePure"_s), u"2180,300,500"_s);
    // The footer of the whole list adds plainly: 2,180 + 300 + 500. The selection footer below
    // treats the purchase differently.
    EXPECT_EQ(model(*form)->footerText(u"FeePure"_s), u"2,980"_s);
    EXPECT_EQ(model(*form)->footerText(u"SumFeeTax"_s), u"180"_s);
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"WorkDate"_s)));
    // Sale with purchase: the payable amount of the selection is net.
    tickRows(*form, {0, 1, 2});
    const int payable = grid->columnOf(u"FeePure"_s);
    // The purchase is subtracted here: 2,180 + 500 - 300.
    EXPECT_EQ(model(*form)->tickedFooterText(payable), u"2,380"_s);
    // Amounts before tax are added without a sign: 2,000 + 300 + 500.
    EXPECT_EQ(model(*form)->tickedFooterText(grid->columnOf(u"SumFeeTrueRow"_s)), u"2,800"_s);
    // For the invoice number the selection footer is a count of the ticked rows.
    EXPECT_EQ(model(*form)->tickedFooterText(grid->columnOf(u"Id_WokInput"_s)), u"3"_s);
}

// Sale alone, and purchase with sale return, total the selection plainly.
TEST_P(InvoiceListFormTest, SelectionTotalsArePlainWithoutOppositePairs)
{
    auto form = open();
    namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
    // The two sales give 2,180 + 500. The purchase and the sale return give 300 + 1,000, with
    // nothing subtracted.
    for (const auto &[boxes, expected] :
         {std::pair{QList<const char *>{"Check_TSale"}, u"2,680"_s},
          std::pair{QList<const char *>{"Check_TBuy", "Check_TReSale"}, u"1,300"_s}}) {
        // The boxes of the previous pass are still ticked on the same form, so they are cleared
        // before the next pair is set.
        for (const char *box : {"Check_TSale", "Check_TBuy", "Check_TReSale"})
            namedChild<QCheckBox>(*form, box)->setChecked(false);
        tick(*form, boxes);
        form->Bit_F5Click();
        // Both rows are ticked next, so the test stops here if the list is shorter.
        ASSERT_EQ(form->reportTable().RecordCount(), 2);
        tickRows(*form, {0, 1});
        auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
        EXPECT_EQ(model(*form)->tickedFooterText(grid->columnOf(u"FeePure"_s)), expected);
    }
}

// A kind without the report right is left out without a word; with none
// left nothing is queried. "حساب خاص" without an account says so.
TEST_P(InvoiceListFormTest, KindsAgainstRightsAndTheChosenAccountCheck)
{
    rights.all = false;
    // Just the purchase kind gets the report right, 4; the sale column is missing from the table
    // and so denied.
    rights.granted.insert(u"StrBuyStuff"_s, {4});
    auto form = open();
    tick(*form, {"Check_TSale"});
    form->Bit_F5Click();
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_TRUE(told.isEmpty());
    // The sale box is still ticked, so the single row of kind 7 shows that the denied kind is
    // dropped and the allowed one listed.
    tick(*form, {"Check_TBuy"});
    namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"ID_Input"_s), u"7"_s);
    namedChild<QRadioButton>(*form, "Radio_SelAcc")->setChecked(true);
    form->Bit_F5Click();
    // The refused run leaves the table closed, so the purchase listed before is not mistaken for a
    // result.
    EXPECT_FALSE(form->reportTable().Active());
    EXPECT_EQ(told, QStringList{u"حساب را مشخص نمایید"_s});
    // The account box takes ids followed by a comma and a space; one id in that form is enough.
    namedChild<QLineEdit>(*form, "Ed_IdAcc")->setText(QString::number(arash) + u", "_s);
    tick(*form, {"Check_TSale"});
    // Granted while the form is open, so the next run must ask for rights again. Of the ticked
    // kinds, sale 1 is the sole invoice of this account, and 500 and 300 belong to others.
    rights.granted.insert(u"StrSaleStuff"_s, {4});
    form->Bit_F5Click();
    EXPECT_EQ(column(*form, u"FeePure"_s), u"2180"_s);
}

// Opened with 1200100 it is the tax list: the sale box alone and ticked,
// the tax choices, the token cleared; the list holds the sales and the
// cancelling invoices; it opens on the 21 days before the latest sale.
TEST_P(InvoiceListFormTest, TheTaxListShowsTheSalesToSend)
{
    auto form = open(u"1200100"_s);
    EXPECT_TRUE(form->taxMode());
    // Opening has to clear the token exactly once.
    EXPECT_EQ(calls.tokensCleared, 1);
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "Check_TSale")->isVisible());
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "Check_TSale")->isChecked());
    EXPECT_FALSE(namedChild<QCheckBox>(*form, "Check_TBuy")->isVisible());
    EXPECT_FALSE(namedChild<QGroupBox>(*form, "Group_Saller")->isVisible());
    EXPECT_TRUE(namedChild<QGroupBox>(*form, "Group_Movadian")->isVisible());
    for (const char *memo : {"Memo4TaxMovadian", "Memo4_ErrorMainWork", "Memo4_ResultReference"})
        EXPECT_FALSE(form->findChild<QWidget *>(QString::fromLatin1(memo))->isVisible()) << memo;
    // The second month has 31 days, so 21 days back from 03/01 is 02/11: 20 days to the 31st and
    // one more.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate01")->text(), u"1403/02/11"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/03/01"_s);
    widen(*form);
    form->Bit_F5Click();
    // In date order: sale 1, sale 2, cancellation. The purchase and the sale return are left out
    // although the dates include them.
    EXPECT_EQ(column(*form, u"ID_Input"_s), u"6,6,666"_s);
    // The mark 666 is on the cancelled sale itself; the cancelling row carries 0.
    EXPECT_EQ(column(*form, u"TaxReferenceStatus"_s), u"666,0,0"_s);
    // The cancelling row is drawn red, the cancelled one fuchsia.
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    auto *look = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(look, nullptr);
    const int kind = grid->columnOf(u"WorkName"_s);
    EXPECT_EQ(look->lookOf(grid->model()->index(2, kind)).text, QColor(Qt::red));
    EXPECT_EQ(look->lookOf(grid->model()->index(0, kind)).background, QColor(Qt::magenta));
    // The background belongs to the kind cell; the account name in the same row stays uncoloured.
    EXPECT_FALSE(look->lookOf(grid->model()->index(0, grid->columnOf(u"NameAcc"_s))).background.isValid());
    // F2 opens the sale, never the cancelling invoice.
    form->reportTable().Locate(u"ID_Input"_s, 666);
    form->editInvoice();
    form->reportTable().Locate(u"IdMain"_s, sale2);
    form->editInvoice();
    EXPECT_EQ(edited, (QList<QList<qint64>>{{6, sale2}}));
    // Export pattern: no return subject; the second type is settled in cash.
    auto *pattern = namedChild<QComboBox>(*form, "RzCombo_Inp");
    pattern->setCurrentIndex(6);
    // Qt emits activated for a user's choice and not for setCurrentIndex(), so the signal is sent
    // by hand to run the form's handler.
    emit pattern->activated(6);
    EXPECT_EQ(namedChild<QComboBox>(*form, "RzCombo_Ins")->itemText(3), u"-"_s);
    auto *type = namedChild<QComboBox>(*form, "RzCombo_Inty");
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_FALSE(namedChild<QComboBox>(*form, "RzCombo_Setm")->isEnabled());
}

// The ticked rows go to the tax actions in the list's order with the
// columns they read and the four choices; the list shows the status line
// the actions left, takes their end date and refreshes.
TEST_P(InvoiceListFormTest, SendingHandsTheTickedRowsToTheTaxActions)
{
    auto form = open(u"1200100"_s);
    widen(*form);
    form->Bit_F5Click();
    // Rows 0 and 1 are the two sales; the cancelling invoice in row 2 is not part of the
    // selection.
    tickRows(*form, {0, 1});
    // The choice handed over is not the index: index 1 arrives below as setm 2.
    namedChild<QComboBox>(*form, "RzCombo_Setm")->setCurrentIndex(1);
    QTest::mouseClick(namedChild<QPushButton>(*form, "Bit_TPTax"), Qt::LeftButton);
    ASSERT_EQ(calls.sent.size(), 1);
    ASSERT_EQ(calls.sent[0].size(), 2);
    const TaxListRow &first = calls.sent[0][0];
    EXPECT_EQ(first.IdMain, sale1);
    EXPECT_EQ(first.FeePure, 2180);
    EXPECT_EQ(first.SumFeeTax, 180);
    // This is the code stored for the employer during set-up, not one of the buyer's.
    EXPECT_EQ(first.SalerMelliCode, u"14000000001"_s);
    EXPECT_EQ(first.TaxReferenceStatus, 666);
    // The number of the cancelling invoice is assigned on saving, so the check is merely that sale
    // 1 carries one.
    EXPECT_GT(first.CancelId_WokInput, 0);
    EXPECT_EQ(calls.sent[0][1].IdMain, sale2);
    EXPECT_EQ(calls.choices[0].setm, 2);
    EXPECT_EQ(calls.choices[0].ins, 1);
    EXPECT_EQ(namedChild<QLabel>(*form, "Label9")->text(), u"تنظیمات"_s);
    // The fake session set this date in send(), so finding it here proves that the form took it
    // over during the refresh.
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskDate02")->text(), u"1403/08/05"_s);
    EXPECT_TRUE(form->reportTable().Active());
    // The verdict is asked for the current record, not for the ticked rows, so the position is set
    // first.
    form->reportTable().Locate(u"IdMain"_s, sale2);
    form->N_ShowResultREFERENCE4TaxMovadionClick();
    auto *memo = form->findChild<QPlainTextEdit *>(u"Memo4_ResultReference"_s);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->toPlainText(), u"فروش verdict"_s);
}

// The sale report right lists the tax invoices and fetches verdicts; without
// the edit right nothing is sent, cancelled or corrected.
TEST_P(InvoiceListFormTest, WithoutTheEditRightTheTaxListCannotSend)
{
    rights.all = false;
    // 4 lets the sales be listed and followed up, while 2, the edit right, is missing.
    rights.granted.insert(u"StrSaleStuff"_s, {4});
    auto form = open(u"1200100"_s);
    widen(*form);
    form->Bit_F5Click();
    ASSERT_EQ(form->reportTable().RecordCount(), 3);
    tickRows(*form, {1});
    EXPECT_FALSE(namedChild<QPushButton>(*form, "Bit_TPTax")->isEnabled());
    // Called directly, past the disabled button, to show that the action checks the right by
    // itself.
    form->N_Send4TaxMovadionClick();
    EXPECT_TRUE(calls.sent.isEmpty());
    EXPECT_TRUE(namedChild<QPushButton>(*form, "Bit_TPTaxGetResult")->isEnabled());
    form->N_GetResultREFERENCE4TaxMovadionClick();
    ASSERT_EQ(calls.followed.size(), 1);
    // value(0) returns a default row for an empty selection, so a missing row fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(calls.followed[0].value(0).IdMain, sale2);
}

// Without the tax subsystem the tax buttons stay off.
TEST_P(InvoiceListFormTest, WithoutTheTaxSubsystemTheButtonsStayOff)
{
    // The form still receives a pointer to this entry, but both its functions are now empty. It
    // has to be emptied before open().
    tax = {};
    auto form = open(u"1200100"_s);
    for (const char *button : {"Bit_TPTax", "Bit_TPTaxGetResult", "Bit_TPTaxShowResult"}) {
        EXPECT_TRUE(namedChild<QPushButton>(*form, button)->isVisible()) << button;
        EXPECT_FALSE(namedChild<QPushButton>(*form, button)->isEnabled()) << button;
    }
}

// Print asks first and prints the grid under the three title lines; the
// export names its sheet after the first ticked kind; Ctrl+F6 opens the
// account's turnover with the list's dates.
TEST_P(InvoiceListFormTest, PrintExportAndTheAccountReport)
{
    auto form = open();
    namedChild<QLineEdit>(*form, "MaskDate02")->setText(u"1403/06/31"_s);
    tick(*form, {"Check_TSale"});
    form->Bit_F5Click();
    // The question before printing is answered yes by the fixture, so the title arrives without a
    // dialog.
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(printed.size(), 1);
    // Just the first title line is compared in full; the carriage return ends it.
    EXPECT_TRUE(printed[0].startsWith(u"گردش کلی فاکتورها از فاکتور  :   - فروش "_s + QChar(13)));
    EXPECT_TRUE(printed[0].contains(u"با همه طرف حساب ها"_s));
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->exportList();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"MainWorkStuff_Sale"_s);
    EXPECT_TRUE(book.numbers.contains(2180));
    auto *grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed[0].ID_Form4Show, 255);
    // The account comes from the current row, here sale 1, the first of the list.
    EXPECT_EQ(routed[0].IDObject_4Work, arash);
    // The end date is the one typed into the list, not the end of the year set in the session.
    EXPECT_EQ(routed[0].EndDate_4Work, u"1403/06/31"_s);
}

VARDA_ON_BOTH_ENGINES(InvoiceListFormTest);

} // namespace
