#include "hub/documents/DocumentEngineTest.h"

#include "database/goods/StockLedger.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatchers.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/payment/TForm_1GridMainStufInPayment.h"
#include "invoices/payment/PreInvoicePaymentVoucher.h"
#include "invoices/payment/TForm_PaymentAheadFactore.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/text/PersianNumberWords.h"
#include "support/TextRights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A counter with two sale pre-invoices of today (600 and 400 rials, wheat
// and rice), one of yesterday, the settlement accounts 252, 257 and 258 and
// the user's sales account. The form reaches the pre-invoice picker
// through the hub's opener, as the program wires it; the test picks rows in
// the picker before it returns.
class PreInvoicePaymentTest : public DocumentEngineTest
{
protected:
    static constexpr qint64 kSales = 4006;

    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &d = env().details();
        d.UserID = kUser;
        d.YearsID = kYears;
        d.Tarikh_Main = app.Tarikh_Main;
        db().exec(u"INSERT INTO TableK (ID, UserName, WorkName) VALUES (:u, 'صندوقدار', 'cash')"_s, {{u"u"_s, kUser}});
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        pickers = std::make_unique<HubPickers>(env(), textRights, *hub, *records);
        picker = std::make_unique<TForm_1GridMainStufInPayment>(*hub, records->documents, nullptr);
        pickers->TForm_1GridMainStufInPayment.showModal = [this](const PaymentPickerShow &r) {
            pickerRequests << r;
            picker->prepare(r);
            if (!toChoose.isEmpty() && picker->rows().Locate(u"id"_s, toChoose.takeFirst()))
                picker->chooseOne();
        };
        for (const qint64 id : {PreInvoicePaymentVoucher::kSettlementAccount, PreInvoicePaymentVoucher::kCashAccount,
                                PreInvoicePaymentVoucher::kCardAccount, kSales})
            account(id, u"حساب %1"_s.arg(id));
        const qint64 buyer = account(5001, u"خریدار O'Neil"_s);
        wheat = db().insert(u"INSERT INTO MainStuff (code, shakhes, name) VALUES (1105, 1105, 'گندم')"_s, {}, u"id"_s);
        rice = db().insert(u"INSERT INTO MainStuff (code, shakhes, name) VALUES (1106, 1106, 'برنج')"_s, {}, u"id"_s);
        first = preInvoice(31, u"1403/05/10"_s, buyer, wheat, 2, 300);
        second = preInvoice(32, u"1403/05/10"_s, buyer, rice, 1, 400);
        yesterday = preInvoice(33, u"1403/05/09"_s, buyer, rice, 1, 900);
        ledger = std::make_unique<StockLedger>(db(), env().connection());
    }

    void TearDown() override
    {
        form.reset();
        picker.reset();
        pickers.reset();
        records.reset();
        hub.reset();
        DocumentEngineTest::TearDown();
    }

    qint64 account(qint64 id, const QString &name)
    {
        db().exec(u"INSERT INTO MainAcc (id, CodeAcc, shakhes, nameacc) VALUES (:i, :i, :i, :n)"_s,
                  {{u"i"_s, id}, {u"n"_s, name}});
        return id;
    }

    qint64 preInvoice(int number, const QString &date, qint64 buyer, qint64 goods, int quantity, qint64 fee)
    {
        const qint64 id = db().insert(
            u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, YearsID, Id_CreateUser) "
            "VALUES (62, :n, :d, :a, :y, :u)"_s,
            {{u"n"_s, number}, {u"d"_s, date}, {u"a"_s, buyer}, {u"y"_s, kYears}, {u"u"_s, kUser}}, u"id"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, :q, :f)"_s,
                  {{u"m"_s, id}, {u"s"_s, goods}, {u"q"_s, quantity}, {u"f"_s, fee}});
        return id;
    }

    TForm_PaymentAheadFactore &openForm()
    {
        PreInvoicePaymentServices s(*ctx);
        s.accAuto = [](int unit) -> quint32 { return unit == PreInvoicePaymentVoucher::kSaleUnit ? kSales : 0; };
        s.picker = [this](int left, int top, const QString &start, const QString &end, int kind, int work) {
            pickers->PRO_Views_SaleInPayment(left, top, start, end, kind, work);
        };
        s.chosen = [this]() -> const TMain1WorkStuff * { return flag ? &records->documents.Main1WorkStuff : nullptr; };
        s.printPayment = [this](quint32 id, quint32 invoice, bool one) {
            prints << u"payment|%1|%2|%3"_s.arg(id).arg(invoice).arg(one);
        };
        s.printAward = [this](quint32 id, bool noAnswer, bool design) {
            prints << u"award|%1|%2|%3"_s.arg(id).arg(noAnswer).arg(design);
        };
        form = std::make_unique<TForm_PaymentAheadFactore>(std::move(s));
        form->show();
        return *form;
    }

    template <typename T = QLineEdit>
    T *on(const char *name) const
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    QWidget *grid() const { return form->findChild<QWidget *>(u"DBGrid_Payment"_s); }

    // Enter in the grid's empty row opens the picker, which takes the pre-invoice.
    void choose(qint64 preInvoiceId)
    {
        toChoose << preInvoiceId;
        QTest::keyClick(grid(), Qt::Key_Return);
    }

    void pay(const QString &cash, const QString &card)
    {
        on("Ed_FeeCash")->setText(cash);
        on("Ed_FeeBank")->setText(card);
    }

    qint64 settled() { return count(u"Payment4Sale"_s); }

    QStringList voucherRows()
    {
        const DataSet rows = db().query(
            u"SELECT Id_Acc, RialBed, RialBes, InpUnit_Code, RowDesc FROM RowDoc ORDER BY id"_s);
        QStringList out;
        for (const QVariantList &r : rows.allRows())
            out << u"%1|%2|%3|%4|%5"_s.arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(),
                                           r.at(3).toString(), r.at(4).toString());
        return out;
    }

    // The sale invoice made from a pre-invoice, as "number|voucher|date".
    QString saleOf(qint64 preInvoiceId)
    {
        const DataSet row = db().query(u"SELECT Id_WokInput, ID_Doc, DocDate FROM MainWorkOnStuff "
                                       "WHERE ID_Input = 6 AND IdReference = :p"_s,
                                       {{u"p"_s, preInvoiceId}});
        QStringList out;
        for (const QVariantList &r : row.allRows())
            out << r.at(0).toString() + u"|"_s + r.at(1).toString() + u"|"_s + r.at(2).toString();
        return out.join(u";"_s);
    }

    TextRights textRights;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<HubPickers> pickers;
    std::unique_ptr<TForm_1GridMainStufInPayment> picker;
    std::unique_ptr<TForm_PaymentAheadFactore> form;
    std::unique_ptr<StockLedger> ledger;
    QList<PaymentPickerShow> pickerRequests;
    QList<qint64> toChoose;
    QStringList prints;
    qint64 wheat = 0;
    qint64 rice = 0;
    qint64 first = 0;
    qint64 second = 0;
    qint64 yesterday = 0;
};

// Two pre-invoices settled in cash and by card: one payment document with
// its voucher, a sale invoice per pre-invoice that names it and posts
// through the settlement's voucher, the stock moved, and the settled
// pre-invoices no longer offered.
TEST_P(PreInvoicePaymentTest, SettlesPreInvoicesIntoSaleInvoices)
{
    openForm();
    choose(first);
    choose(first);   // the same pre-invoice again: still one row
    choose(second);
    ASSERT_EQ(pickerRequests.size(), 3);
    EXPECT_EQ(pickerRequests.first().IDInput_In, 62);
    EXPECT_EQ(pickerRequests.first().StartDate_In, u"1403/05/10"_s);
    EXPECT_EQ(pickerRequests.first().EndDate_In, u"1403/05/10"_s);
    EXPECT_EQ(form->rows().RecordCount(), 3);   // two pre-invoices and the empty row
    EXPECT_EQ(on<QLabel>("Label_FeeRemain")->text(), u"1,000"_s);
    EXPECT_EQ(on<QLabel>("Label_AlphaRemain")->text(), PersianNumberWords::amountInWords(1000));
    pay(u"300"_s, u"700"_s);

    QTest::keyClick(form.get(), Qt::Key_F5);

    EXPECT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
    const qint64 payment = db().scalar(u"SELECT MIN(ID_Main) FROM Payment4Sale"_s).toLongLong();
    EXPECT_EQ(count(u"Payment4Sale"_s, u"ID_Main = %1"_s.arg(payment)), 2);
    EXPECT_EQ(on("Ed_IdMain")->text(), QString::number(payment));
    EXPECT_EQ(count(u"MainDoc"_s), 1);
    const qint64 voucher = db().scalar(u"SELECT id FROM MainDoc"_s).toLongLong();
    EXPECT_EQ(db().scalar(u"SELECT InpUnit_Code FROM MainDoc"_s).toInt(), 601);

    EXPECT_EQ(saleOf(first), u"1|%1|1403/05/10"_s.arg(voucher));
    EXPECT_EQ(saleOf(second), u"2|%1|1403/05/10"_s.arg(voucher));
    EXPECT_EQ(db().scalar(u"SELECT IDWork_4Sale FROM Payment4Sale WHERE IDMainWorkStuff = :p"_s, {{u"p"_s, second}})
                  .toInt(),
              2);
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 62"_s), 3);   // the pre-invoices stay
    EXPECT_EQ(count(u"RowWorkOnStuff"_s, u"Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE ID_Input = 6)"_s), 2);

    const QString invoices = u"1 از 31, 2 از 32, "_s;
    EXPECT_EQ(voucherRows(),
              (QStringList{u"252|600|0|6|فروش: 1از پیش فروش: 31- خریدار O'Neil"_s,
                           u"4006|0|600|6|فروش: 1از پیش فروش: 31- خریدار O'Neil"_s,
                           u"252|400|0|6|فروش: 2از پیش فروش: 32- خریدار O'Neil"_s,
                           u"4006|0|400|6|فروش: 2از پیش فروش: 32- خریدار O'Neil"_s,
                           u"258|300|0|101|نقدی فاکتور از پیش فاکتور "_s + invoices,
                           u"252|0|300|101|نقدی فاکتور از پیش فاکتور "_s + invoices,
                           u"257|700|0|51|کارت خوان فاکتور از پیش فاکتور "_s + invoices,
                           u"252|0|700|51|کارت خوان فاکتور از پیش فاکتور "_s + invoices}));
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc"_s).toLongLong(), 0);
    // Each sale invoice's pair is its own posting; the payment rows are the payment's.
    for (const qint64 preInvoiceId : {first, second})
        EXPECT_EQ(count(u"RowDoc"_s, u"InpUnit_Code = 6 AND Id_InpUnit = (SELECT id FROM MainWorkOnStuff "
                                     "WHERE ID_Input = 6 AND IdReference = %1)"_s.arg(preInvoiceId)),
                  2);
    EXPECT_EQ(count(u"RowDoc"_s, u"InpUnit_Code IN (101, 51) AND Id_InpUnit = %1"_s.arg(payment)), 4);

    EXPECT_EQ(ledger->now(wheat).first, -2.0);
    EXPECT_EQ(ledger->now(rice).first, -1.0);

    // The form starts the next payment; the settled pre-invoices are gone
    // from the picker, yesterday's was never offered.
    EXPECT_EQ(on("Ed_FeeCash")->text(), u"0"_s);
    EXPECT_EQ(on<QLabel>("Label_AlphaRemain")->text(), u"صفر"_s);
    choose(0);
    EXPECT_TRUE(picker->rows().IsEmpty());
    pickers->PRO_Views_SaleInPayment(0, 0, QString(), QString(), 62, 1);
    EXPECT_EQ(picker->rows().RecordCount(), 1);
    EXPECT_EQ(picker->rows().value(u"id"_s).toLongLong(), yesterday);

    // F11 prints the payment saved, then its coupons after asking.
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(prints, (QStringList{u"payment|%1|0|1"_s.arg(payment), u"award|%1|0|0"_s.arg(payment)}));
}

// What the methods hold decides the voucher's payment rows; a remainder left
// or an amount above the invoices refuses the save and writes nothing.
TEST_P(PreInvoicePaymentTest, TheMethodsMustSettleTheInvoicesExactly)
{
    struct Case
    {
        const char *name;
        QString cash;
        QString card;
        QString refusal;          // empty: saved
        QList<int> paymentCodes;  // InpUnit_Code of the payment rows written
    };
    const QList<Case> cases{
        {"nothing entered goes to cash", u"0"_s, u"0"_s, QString(), {101, 101}},
        {"card for the whole", u"0"_s, u"1000"_s, QString(), {51, 51}},
        {"cash and card short", u"300"_s, u"200"_s, u"خطا|فاکتور دارای مانده است"_s, {}},
        {"cash above the total", u"1200"_s, u"0"_s, u"خطا|فاکتور دارای مانده است"_s, {}},
        {"card above the total", u"0"_s, u"1001"_s, u"خطا|فاکتور دارای مانده است"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM RowDoc"_s);
        db().exec(u"DELETE FROM Payment4Sale"_s);
        db().exec(u"DELETE FROM RowWorkOnStuff WHERE Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE ID_Input = 6)"_s);
        db().exec(u"DELETE FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
        messages.clear();
        openForm();
        choose(first);
        choose(second);
        pay(c.cash, c.card);
        const QStringList before = snapshot();

        on<QPushButton>("Bit_Save")->click();

        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(messages, QStringList{c.refusal});
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(settled(), 0);
            EXPECT_EQ(form->rows().RecordCount(), 2);   // the empty row is dropped, the choices kept
            continue;
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
        QList<int> codes;
        const DataSet rows = db().query(u"SELECT InpUnit_Code FROM RowDoc WHERE InpUnit_Code <> 6 ORDER BY id"_s);
        for (const QVariantList &r : rows.allRows())
            codes << r.at(0).toInt();
        EXPECT_EQ(codes, c.paymentCodes);
        EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) FROM RowDoc WHERE InpUnit_Code <> 6"_s).toLongLong(), 1000);
    }
}

TEST_P(PreInvoicePaymentTest, AnEmptySettlementIsRefused)
{
    openForm();
    on<QPushButton>("Bit_Save")->click();
    EXPECT_EQ(messages, QStringList{u"خطا|هیچ فاکتوری انتخاب نشده است"_s});
    EXPECT_EQ(settled(), 0);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(form->rows().RecordCount(), 1);   // an empty row to choose into again
}

// A chart without one of the settlement accounts refuses the save before
// anything is written.
TEST_P(PreInvoicePaymentTest, AMissingSettlementAccountRefusesTheSave)
{
    for (const qint64 missing : {PreInvoicePaymentVoucher::kSettlementAccount, PreInvoicePaymentVoucher::kCardAccount,
                                 PreInvoicePaymentVoucher::kCashAccount}) {
        SCOPED_TRACE(missing);
        db().exec(u"DELETE FROM MainAcc WHERE id = :i"_s, {{u"i"_s, missing}});
        messages.clear();
        openForm();
        choose(first);
        const QStringList before = snapshot();
        on<QPushButton>("Bit_Save")->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(QString::number(missing))) << messages.first().toStdString();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(settled(), 0);
        account(missing, u"حساب"_s);
    }
}

// A failure at any later step of the save leaves the database as it was
// and the form with the pre-invoices it had, ready to save again.
TEST_P(PreInvoicePaymentTest, AFailedSaveLeavesNothing)
{
    for (const int step : {202, 401, 403, 501}) {
        SCOPED_TRACE(step);
        messages.clear();
        failingStep = step;
        openForm();
        choose(first);
        choose(second);
        const QStringList before = snapshot();
        on<QPushButton>("Bit_Save")->click();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(settled(), 0);
        EXPECT_EQ(form->rows().RecordCount(), 2);
        EXPECT_TRUE(form->details().Ts_4NewPayment);
        EXPECT_TRUE(on("Ed_IdMain")->text().isEmpty());
    }
    failingStep = 0;
    messages.clear();
    on<QPushButton>("Bit_Save")->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(settled(), 2);
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 6"_s), 2);
}

// A pre-invoice another counter settled while this one was choosing makes
// the save fail whole: no second invoice of it, nothing of this payment.
TEST_P(PreInvoicePaymentTest, APreInvoiceSettledElsewhereMeanwhileFailsTheSave)
{
    openForm();
    choose(first);
    choose(second);
    db().exec(u"INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, WorkDate) VALUES (900, :p, '1403/05/10')"_s,
              {{u"p"_s, second}});
    const QStringList before = snapshot();
    on<QPushButton>("Bit_Save")->click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(settled(), 1);
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_TRUE(messages.contains(u"خطا|خطا در ذخیره\r\rسند مربوطه ذخیره نشد"_s)) << messages.join(u"\n"_s).toStdString();
}

// Space in the cash or card edit takes the remainder in place of what the
// edit held; with nothing left it changes nothing. Each amount is shown in words.
TEST_P(PreInvoicePaymentTest, SpaceTransfersTheRemainder)
{
    openForm();
    choose(first);
    choose(second);
    QLineEdit *cash = on("Ed_FeeCash");
    QLineEdit *card = on("Ed_FeeBank");
    cash->setText(u"300"_s);
    QTest::keyClick(card, Qt::Key_Space);
    EXPECT_EQ(card->text(), u"700"_s);
    EXPECT_EQ(on<QLabel>("Label_AlphaBank")->text(), PersianNumberWords::amountInWords(700));
    QTest::keyClick(cash, Qt::Key_Space);
    EXPECT_EQ(cash->text(), u"300"_s);
    card->setText(u"100"_s);
    QTest::keyClick(cash, Qt::Key_Space);
    EXPECT_EQ(cash->text(), u"600"_s);   // the remainder 600 replaces the 300
    EXPECT_EQ(on("Ed_FeeChec")->text(), u"0"_s);
    EXPECT_TRUE(on("Ed_FeeChec")->isReadOnly());
}

// F8 takes a pre-invoice out while another row remains; the totals follow.
TEST_P(PreInvoicePaymentTest, F8RemovesAPreInvoice)
{
    openForm();
    choose(first);
    choose(second);
    form->rows().setRecNo(1);
    QTest::keyClick(grid(), Qt::Key_F8);
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_EQ(on<QLabel>("Label_FeeRemain")->text(), u"400"_s);
    form->rows().setRecNo(1);
    QTest::keyClick(grid(), Qt::Key_F8);
    QTest::keyClick(grid(), Qt::Key_F8);
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// The picker's number edit: a number below ten digits finds the
// pre-invoice by its number, ten digits by its printed barcode; Enter takes
// the row found.
TEST_P(PreInvoicePaymentTest, ThePickerFindsByNumberAndBarcode)
{
    pickers->PRO_Views_SaleInPayment(0, 0, u"1403/05/01"_s, u"1403/05/31"_s, 62, 1);
    ASSERT_EQ(picker->rows().RecordCount(), 3);
    auto *number = picker->findChild<QLineEdit *>(u"Ed_Number"_s);
    number->setText(u"32"_s);
    ASSERT_EQ(picker->rows().RecordCount(), 1);
    EXPECT_EQ(picker->rows().value(u"id"_s).toLongLong(), second);
    number->setText(QString::number(yesterday).rightJustified(10, u'0'));
    ASSERT_EQ(picker->rows().RecordCount(), 1);
    EXPECT_EQ(picker->rows().value(u"id"_s).toLongLong(), yesterday);
    number->setText(u"1234567890"_s);
    EXPECT_TRUE(picker->rows().IsEmpty());
    number->setText(QString::number(first).rightJustified(10, u'0'));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(flag);
    EXPECT_EQ(records->documents.Main1WorkStuff.IdMain, first);
    EXPECT_EQ(records->documents.Main1WorkStuff.FeePure, 600);
    number->clear();
    EXPECT_EQ(picker->rows().RecordCount(), 3);
}

// Saving a settlement again makes no second invoice and moves no stock
// twice; the form, which started a new payment, has nothing to save.
TEST_P(PreInvoicePaymentTest, ASettlementSavedAgainKeepsOneOfEverything)
{
    openForm();
    choose(first);
    choose(second);
    on<QPushButton>("Bit_Save")->click();
    ASSERT_EQ(settled(), 2);
    const qint64 payment = db().scalar(u"SELECT MIN(ID_Main) FROM Payment4Sale"_s).toLongLong();
    const QStringList before = snapshot();

    EXPECT_EQ(env().connection()
                  .call(u"AA_PreSellOrBuy_2_SellOrBuy"_s, {{u"@IDMain_In"_s, payment},
                                                          {u"@DocDate_In"_s, u"1403/05/10"_s},
                                                          {u"@IDInput_Work"_s, 6},
                                                          {u"@IDCreateUser_In"_s, kUser}})
                  .Expr1(),
              0);
    env().connection().call(u"AU_UpDateRemainStuff_PreSell2SaleBuy"_s, {{u"@IDMain_Payment4Sale_In"_s, payment}});
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 6"_s), 2);
    EXPECT_EQ(ledger->now(wheat).first, -2.0);
    EXPECT_EQ(ledger->now(rice).first, -1.0);

    messages.clear();
    on<QPushButton>("Bit_Save")->click();
    EXPECT_EQ(messages, QStringList{u"خطا|هیچ فاکتوری انتخاب نشده است"_s});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(settled(), 2);
}

// A sale invoice that a settlement made, posted again, takes out only rows
// of its own: the settlement's pair for it and the cash and card rows stay.
// Deleting it alone is refused with the settlement named, and changes nothing.
TEST_P(PreInvoicePaymentTest, ASaleInvoiceMadeByASettlementLeavesTheSettlementWhole)
{
    openForm();
    choose(first);
    pay(u"600"_s, u"0"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
    const qint64 payment = db().scalar(u"SELECT MIN(ID_Main) FROM Payment4Sale"_s).toLongLong();
    const DataSet sale =
        db().query(u"SELECT id, ID_Doc FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = :p"_s,
                   {{u"p"_s, first}});
    const qint64 invoice = sale.value(u"id"_s).toLongLong();
    ASSERT_GT(invoice, 0);
    const QStringList posted = voucherRows();
    ASSERT_EQ(posted.size(), 4);

    InvoiceVoucherWriter::Target target;
    target.voucher = sale.value(u"ID_Doc"_s).toLongLong();
    target.invoice = invoice;
    target.kind = 6;
    target.isNew = false;
    InvoiceVoucherWriter(env().connection()).removeEarlier(target);
    EXPECT_EQ(voucherRows(), posted);

    DocumentDispatchers dispatchers(*ctx, DocumentDispatchOpeners{});
    EXPECT_FALSE(dispatchers.PRO_Del_ComboAllDoc_WithCase(6, quint32(invoice), false, 1, true, QString()));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QString::number(payment))) << messages.first().toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"id = %1"_s.arg(invoice)), 1);
    EXPECT_EQ(voucherRows(), posted);
    EXPECT_EQ(settled(), 1);
}

// The sale a settlement makes posts its cost in the settlement's voucher as
// a sale saved from its form posts it: the value its rows left stock at,
// from the store's cost-of-sales account to its stock account.
TEST_P(PreInvoicePaymentTest, ASaleASettlementMakesPostsItsCost)
{
    constexpr qint64 kCostOfSales = 4100, kStock = 4200;
    db().exec(u"INSERT INTO Store (KeyNum, name, IdAcc4Final_Sale, IdAcc4InpLv03_TrueCreated) "
              "VALUES (1, 'انبار', :c, :s)"_s,
              {{u"c"_s, kCostOfSales}, {u"s"_s, kStock}});
    db().exec(u"UPDATE RowWorkOnStuff SET IDStore = 1"_s);
    ledger->document(7, u"1403/05/01"_s, {{wheat, 10, 250}});
    ledger->repostAll();
    openForm();
    choose(first);
    pay(u"600"_s, u"0"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u"\n"_s).toStdString();
    const qint64 invoice =
        db().scalar(u"SELECT id FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = :p"_s, {{u"p"_s, first}})
            .toLongLong();
    const auto cost = [&] {
        return db().query(u"SELECT Id_Acc, RialBed, RialBes FROM RowDoc WHERE InpUnit_Code = 6 AND Id_InpUnit = :i "
                          "AND Id_Acc IN (:c, :s) ORDER BY id"_s,
                          {{u"i"_s, invoice}, {u"c"_s, kCostOfSales}, {u"s"_s, kStock}})
            .allRows();
    };
    const QList<QVariantList> expected{{kCostOfSales, 500, 0}, {kStock, 0, 500}};
    ASSERT_EQ(cost().size(), 2);
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cost().at(i).at(c).toLongLong(), expected.at(i).at(c).toLongLong());
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc"_s).toLongLong(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(DISTINCT Id_Main) FROM RowDoc"_s).toLongLong(), 1);
}

VARDA_ON_BOTH_ENGINES(PreInvoicePaymentTest);

} // namespace
