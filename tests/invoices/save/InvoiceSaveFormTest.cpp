#include "../InvoiceFormFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/EntryUtilities.h"
#include "hub/documents/SettlementMadeInvoice.h"
#include "invoices/TForm_SaleStuff.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "invoices/save/InvoiceSaveRules.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/MemoryTable.h"
#include "shared/SolarDateProcedures.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The account side's questions, answered as the test says.
struct QuietAccountPrompts : AccountPrompts
{
    bool ask(const QString &text, const QString &caption, const QString &, const QString &, int, bool) override
    {
        asked << caption + u'|' + text;
        return answer;
    }
    void tell(const QString &, const QString &, const QString &, int) override {}
    bool answer = true;
    QStringList asked;
};

// The shared date test over the fixture's period (1403), its boxes shown
// through the engine's prompts.
class PeriodDates : public SolarDateProcedures
{
public:
    explicit PeriodDates(ServicePrompts &prompts) : m_prompts(prompts) {}

protected:
    QString todaySolar() const override { return u"1403/05/10"_s; }
    QString periodStartDate() const override { return u"1403/01/01"_s; }
    QString periodEndDate() const override { return u"1403/12/29"_s; }
    int showMessage(const QString &text, const QString &caption, const QString &button, int type) override
    {
        return m_prompts.message ? m_prompts.message(text, caption, button, type) : 1;
    }
    void reportError(const QString &, const QString &) override {}

private:
    ServicePrompts &m_prompts;
};

// A sale (or other kind) entered in the plain twin inside a host window, the
// hub's account side over a customer, the shared date test and the paper
// number test, and the print and booth routines recorded.
class InvoiceSaveFormTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        hub = std::make_unique<AccountHub>(env(), rights, selectFlag, ids, names, &accountPrompts);
        ctx->accounts = hub.get();
        dates = std::make_unique<PeriodDates>(ctx->prompts);
        ctx->dateCheck = [this](const QString &date) {
            return dates->PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
        };
        ctx->paperNumCheck = [this](QWidget *f, QWidget *idMain, QWidget *paper, const QString &table, int kind,
                                    bool isNew, const QString &sameDate) {
            EntryUtilities(*ctx).PRO_TsNoRepeat_PaperNum(f, idMain, paper, table, kind, isNew, sameDate);
        };
        customer = db().insert(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc, Ts4Tafsili) "
                               "VALUES (0, 2, 0, 511, 880511, 'مشتری', 12)"_s,
                               {}, u"id"_s);
        settings.SaveFromGrid = 11;
        settings.ShowDesc = 11;
        // The user's automatic account of a unit is 1000 + unit.
        services->accAuto = [](int unit) -> quint32 { return quint32(1000 + unit); };
    }

    void TearDown() override
    {
        form.reset();
        holder.reset();
        hub.reset();
        InvoiceFormFixture::TearDown();
    }

    // A new invoice of the kind in a host window (or standing alone).
    template <typename Form = TForm_SaleStuff>
    void newInvoice(int kind, bool inHost = true)
    {
        form.reset();
        holder = inHost ? std::make_unique<QWidget>() : nullptr;
        auto *f = new Form(*services, holder.get());
        form.reset(f);
        named<QLineEdit>("Ed_Id_InputDoc")->setText(QString::number(kind));
        if (holder) {
            holder->resize(1300, 740);
            holder->show();
        }
        f->show();
        QApplication::setActiveWindow(holder ? holder.get() : f);
        named<QPushButton>("Bit_New")->click();
        ASSERT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
    }

    void counterparty(qint64 id = -1)
    {
        named<QLineEdit>("Ed_IDACC")->setText(QString::number(id < 0 ? customer : id));
        named<QLineEdit>("Ed_Shakh")->setText(u"511"_s);
    }

    // The current row takes goods, a quantity and a price.
    void fillRow(double quantity, double fee, qint64 goods = 5)
    {
        MemoryTable &rows = form->rows();
        rows.Edit();
        rows.setValue(u"Id_Stuff"_s, goods);
        rows.setValue(u"Shakhes"_s, 100 + goods);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
        form->PRO_FeeFinalWork(true);
    }

    void save() { named<QPushButton>("Bit_Save")->click(); }

    // The first additions line takes an addition amount on account 300 (the
    // detail twin's counterparty side: the customer).
    void addition(qint64 amount)
    {
        MemoryTable &lines = form->additions();
        if (lines.IsEmpty())
            lines.Append();
        else
            lines.First();
        lines.Edit();
        lines.setValue(u"Id_Acc"_s, 300);
        lines.setValue(u"Shakhes"_s, 300);
        lines.setValue(u"Id_Acc02"_s, customer);
        lines.setValue(u"RowDesc"_s, u"حمل"_s);
        lines.setValue(u"PlusFee"_s, amount);
        lines.Post();
        form->PRO_FeeFinalWork(true);
    }

    // What the invoice's voucher posts on the customer, net of both sides.
    qint64 customerPosted()
    {
        return db().scalar(u"SELECT COALESCE(SUM(RialBed - RialBes), 0) FROM RowDoc WHERE Id_InpUnit = :i "
                           "AND Id_Acc = :c"_s,
                           {{u"i"_s, headerValue("id")}, {u"c"_s, customer}})
            .toLongLong();
    }

    qint64 shownPayable() { return named<QLineEdit>("Ed_Fee_Final")->text().remove(u',').toLongLong(); }

    // The voucher of the last invoice, both sides.
    std::pair<qint64, qint64> voucherSides()
    {
        const QVariantList sides =
            db().query(u"SELECT COALESCE(SUM(RialBed), 0), COALESCE(SUM(RialBes), 0) FROM RowDoc WHERE Id_Main = :v"_s,
                       {{u"v"_s, headerValue("ID_Doc")}})
                .allRows()
                .first();
        return {sides.at(0).toLongLong(), sides.at(1).toLongLong()};
    }

    int goodsRows()
    {
        MemoryTable &rows = form->rows();
        int n = 0;
        for (int i = 1; i <= rows.RecordCount(); ++i) {
            rows.setRecNo(i);
            n += rows.value(u"Id_Stuff"_s).toLongLong() > 0 ? 1 : 0;
        }
        return n;
    }

    // The invoice tables as one text, to compare before and after a save.
    QString stored()
    {
        QStringList parts;
        for (const char *query :
             {"SELECT COUNT(*) FROM MainDoc", "SELECT COUNT(*) FROM RowDoc", "SELECT COUNT(*) FROM MainWorkOnStuff",
              "SELECT COUNT(*) FROM RowWorkOnStuff", "SELECT COUNT(*) FROM Detail01WorkStuff",
              "SELECT COALESCE(SUM(ValueUnit01), 0) FROM RowWorkOnStuff",
              "SELECT COALESCE(MAX(Explanation), '') FROM MainWorkOnStuff"})
            parts << db().scalar(QString::fromLatin1(query)).toString();
        return parts.join(u'|');
    }

    QVariant headerValue(const char *column)
    {
        return db().scalar(u"SELECT %1 FROM MainWorkOnStuff ORDER BY id DESC"_s.arg(QLatin1String(column)));
    }

    bool inBrowse() const
    {
        return named<QPushButton>("Bit_Edit")->isEnabled() && !named<QPushButton>("Bit_Save")->isEnabled();
    }

    QuietAccountPrompts accountPrompts;
    FlagRights rights;
    bool selectFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<PeriodDates> dates;
    std::unique_ptr<QWidget> holder;
    qint64 customer = 0;
};

const QString kError = u"خطا|"_s;

// Every refusal of the save step shows its message (or none), saves nothing
// and gives the keys back.
TEST_P(InvoiceSaveFormTest, RefusalsOfTheSaveStep)
{
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"no counterparty", [this] { counterparty(0); fillRow(1, 1000); }, QString()},
        {"bad day",
         [this] {
             counterparty();
             fillRow(1, 1000);
             named<QLineEdit>("MaskDate")->setText(u"1403/07/31"_s);
         },
         kError + u"روز   تاریخ وارده نادرست است"_s},
        {"bad month",
         [this] {
             counterparty();
             fillRow(1, 1000);
             named<QLineEdit>("MaskDate")->setText(u"1403/13/01"_s);
         },
         kError + u"ماه   تاریخ وارده نادرست است"_s},
        {"outside the period",
         [this] {
             counterparty();
             fillRow(1, 1000);
             named<QLineEdit>("MaskDate")->setText(u"1404/02/01"_s);
         },
         u"هشدار|تاریخ وارده در بازه تاریخی دوره مالی نیست"_s},
        {"bad row", [this] { counterparty(); fillRow(0, 1000); },
         kError + u"داده های این ردیف نادرست است"_s},
        {"only an empty row", [this] { counterparty(); }, kError + u"هیچ ردیفی برای ذخیره وارد نشده است"_s},
        {"cost centre",
         [this] {
             hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc = 11;
             counterparty();
             fillRow(1, 1000);
             named<QLineEdit>("Ed_CostCentral")->setText(u"11"_s);
         },
         kError + u"مرکز هزینه را مشخص نمایید"_s},
        {"project",
         [this] {
             hub->Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc = 11;
             counterparty();
             fillRow(1, 1000);
             named<QLineEdit>("Ed_ProjectCentral")->setText(u"11"_s);
         },
         kError + u"پروژه را مشخص نمایید"_s},
        {"negative payable",
         [this] {
             counterparty();
             fillRow(1, 1000);
             form->Details4Sale.Fee_FinalForPayment = -1;
         },
         kError + InvoiceSaveRules::payableRefusal()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        hub->Setting4_Acc = TSetting4_Acc();
        newInvoice(InvoiceKinds::kSale);
        c.arrange();
        messages.clear();
        save();
        if (c.message.isEmpty())
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        else
            EXPECT_EQ(messages.value(0), c.message);
        EXPECT_EQ(count(u"MainWorkOnStuff"_s), 0);
        EXPECT_TRUE(named<QPushButton>("Bit_Save")->isEnabled()) << "the invoice stays in entry";
        EXPECT_TRUE(form->DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey);
    }
}

// A sale is stored whole: header, rows with their id, the voucher header,
// the 64-bit discount; the form goes to browse state, and an edit saves
// again over the same invoice.
TEST_P(InvoiceSaveFormTest, SaveThenEditAndSaveAgain)
{
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 6000000000.0);
    named<QLineEdit>("Ed_Discount01")->setText(u"5000000000"_s);
    named<QLineEdit>("Ed_Explan")->setText(u"  نقد  "_s);
    named<QRadioButton>("RzRadio_OrderWithPost")->setChecked(true);
    form->PRO_FeeFinalWork(false);
    save();
    ASSERT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    EXPECT_EQ(headerValue("Discount01").toLongLong(), 5000000000LL);
    EXPECT_EQ(headerValue("Explanation").toString(), u"نقد"_s);
    EXPECT_EQ(headerValue("OrderUse").toInt(), 13);
    EXPECT_EQ(headerValue("Id_Acc").toLongLong(), customer);
    EXPECT_GT(headerValue("ID_Doc").toLongLong(), 0) << "the voucher header goes with it";
    const auto voucherSides = [this] {
        return db().query(u"SELECT COALESCE(SUM(RialBed), 0), COALESCE(SUM(RialBes), 0), COUNT(*) FROM RowDoc "
                            "WHERE Id_Main = :v AND Id_InpUnit = :i"_s,
                          {{u"v"_s, headerValue("ID_Doc")}, {u"i"_s, headerValue("id")}})
            .allRows()
            .first();
    };
    const QVariantList first = voucherSides();
    EXPECT_GE(first.at(2).toLongLong(), 2) << "the counterparty and the sale rows";
    EXPECT_EQ(first.at(0).toLongLong(), first.at(1).toLongLong()) << "the voucher balances";
    EXPECT_EQ(db().scalar(u"SELECT RialBed FROM RowDoc WHERE Id_Acc = :c"_s, {{u"c"_s, customer}}).toLongLong(),
              1000000000LL) << "the customer owes the payable";
    EXPECT_EQ(headerValue("FeePayable").toLongLong(), 1000000000LL) << "the header keeps its payable";
    EXPECT_EQ(count(u"RowWorkOnStuff"_s, u"Id_Main = %1"_s.arg(form->DetailsThisWorkStuff.IDMain_4Work_OnIt)), 1);
    EXPECT_TRUE(inBrowse());
    EXPECT_FALSE(form->DetailsThisWorkStuff.Ts4_NewWork);
    EXPECT_EQ(named<QLineEdit>("Ed_IdMain")->text().toLongLong(), qint64(form->DetailsThisWorkStuff.IDMain_4Work_OnIt));
    EXPECT_FALSE(named<QLineEdit>("Ed_IDWokInput")->text().isEmpty());

    named<QPushButton>("Bit_Edit")->click();
    ASSERT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
    form->rows().First();
    fillRow(3, 6000000000.0);
    save();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 1);
    EXPECT_EQ(count(u"RowWorkOnStuff"_s), 1);
    EXPECT_EQ(db().scalar(u"SELECT ValueUnit01 FROM RowWorkOnStuff"_s).toDouble(), 3.0);
    EXPECT_TRUE(inBrowse());
    const QVariantList edited = voucherSides();
    EXPECT_EQ(edited.at(2).toLongLong(), first.at(2).toLongLong()) << "the edit replaced the rows";
    EXPECT_EQ(edited.at(0).toLongLong(), edited.at(1).toLongLong());
    EXPECT_EQ(db().scalar(u"SELECT RialBed FROM RowDoc WHERE Id_Acc = :c"_s, {{u"c"_s, customer}}).toLongLong(),
              13000000000LL);
    EXPECT_EQ(headerValue("FeePayable").toLongLong(), 13000000000LL) << "the edit stores the new payable";
}

// A sale a settlement of pre-invoices made is posted by that settlement; an
// edit saved again would post the sale a second time, so it is refused and
// nothing of the invoice or its voucher changes.
TEST_P(InvoiceSaveFormTest, AnInvoiceASettlementMadeIsNotSavedAgain)
{
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    save();
    ASSERT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    const qint64 invoice = headerValue("id").toLongLong();
    const QVariant number = headerValue("Id_WokInput");
    const qint64 preInvoice = storeInvoice(62, kYears, 5);
    db().exec(u"UPDATE MainWorkOnStuff SET IdReference = :p WHERE id = :i"_s, {{u"p"_s, preInvoice}, {u"i"_s, invoice}});
    db().exec(u"INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, IDWork_4Sale) VALUES (7, :p, :n)"_s,
              {{u"p"_s, preInvoice}, {u"n"_s, number}});
    const auto books = [this] {
        return db().query(u"SELECT Id_Acc, RialBed, RialBes FROM RowDoc ORDER BY id"_s).allRows();
    };
    const QList<QVariantList> posted = books();

    named<QPushButton>("Bit_Edit")->click();
    form->rows().First();
    fillRow(3, 1000);
    messages.clear();
    save();
    EXPECT_EQ(messages.value(0),
              kError + SettlementMadeInvoice::refusal(7, SettlementMadeInvoice::Action::Save));
    EXPECT_EQ(books(), posted);
    EXPECT_EQ(db().scalar(u"SELECT ValueUnit01 FROM RowWorkOnStuff WHERE Id_Main = :i"_s, {{u"i"_s, invoice}}).toDouble(),
              1.0);
}

// The voucher rows of a new invoice name the number and paper number its
// save gives, so that saving it again unchanged leaves them as they are.
TEST_P(InvoiceSaveFormTest, TheFirstSaveDescribesTheVoucherByTheNumberItGives)
{
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(2, 1000);
    save();
    ASSERT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    const QString number = text("Ed_IDWokInput");
    ASSERT_GT(number.toLongLong(), 0) << "the save gives the invoice its number";
    EXPECT_EQ(text("Ed_PaperNum"), number) << "an empty paper number takes the invoice's number";
    const auto descriptions = [this] {
        QStringList out;
        const DataSet ds = db().query(u"SELECT RowDesc FROM RowDoc WHERE Id_InpUnit = :i ORDER BY id"_s,
                                      {{u"i"_s, headerValue("id")}});
        for (const QVariantList &row : ds.allRows())
            out << row.first().toString();
        return out;
    };
    const QStringList first = descriptions();
    ASSERT_FALSE(first.isEmpty());
    for (const QString &d : first)
        EXPECT_TRUE(d.contains(u" "_s + number + u" -ش. حواله  "_s + number + u" -"_s)) << d.toStdString();

    named<QPushButton>("Bit_Edit")->click();
    save();
    EXPECT_EQ(descriptions(), first) << "an unchanged save describes its voucher as the first did";
}

// In the row grid with an empty description the first F5 moves to the
// description; the next one, there, saves.
TEST_P(InvoiceSaveFormTest, F5InTheGridFirstMovesToTheDescription)
{
    settings.SaveFromGrid = 10;
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    auto *grid = named<DBGridEh>("DBGrid_Work");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), named<QWidget>("Ed_Explan"));
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 0);
    QTest::keyClick(named<QWidget>("Ed_Explan"), Qt::Key_F5);
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
}

// A paper number is a repeat only on an invoice of the same date.
TEST_P(InvoiceSaveFormTest, DuplicatePaperNumberWarnsAndSaves)
{
    storeInvoice(InvoiceKinds::kSale, kYears, 1);   // dated 1403/05/01
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    named<QLineEdit>("Ed_PaperNum")->setText(u"P1"_s);
    named<QLineEdit>("MaskDate")->setText(u"1403/05/02"_s);
    save();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"PaperNum = 'P1'"_s), 2);

    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    named<QLineEdit>("Ed_PaperNum")->setText(u"P1"_s);
    named<QLineEdit>("MaskDate")->setText(u"1403/05/01"_s);
    save();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first().startsWith(u"پیام|شماره حواله تکراری است"_s)) << messages.first().toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"PaperNum = 'P1'"_s), 3);
}

// Store receipts and issues are saved as the posting kinds, without prices.
TEST_P(InvoiceSaveFormTest, StoreDocumentsAreSavedAsThePostingKinds)
{
    for (const auto &[entered, saved] : {std::pair{601702, 601722}, std::pair{602725, 602722}}) {
        SCOPED_TRACE(entered);
        newInvoice(entered);
        counterparty();
        fillRow(2, 0);
        save();
        EXPECT_EQ(headerValue("ID_Input").toInt(), saved) << messages.join(u'\n').toStdString();
        EXPECT_EQ(form->DetailsThisWorkStuff.Id_InputDoc, saved);
    }
}

// A store issue or receipt posts what its rows moved at in stock, at the
// running average of its date, not the goods item's average after every
// later purchase that the goods picker hands over: 10 at 100 on 02/01 and
// 10 at 300 on 04/01. An issue of 2 on 03/01 goes out at 100, edited to 4
// at 400 (its own earlier 2 are not part of its average), moved to 05/01 at
// the 200 of both purchases, 800; a receipt of 5 on 03/01 comes in at 500.
TEST_P(InvoiceSaveFormTest, AStoreDocumentPostsTheRunningAverageOfItsDate)
{
    const auto enter = [this](int kind, const QString &date, double quantity, double fee) {
        named<QLineEdit>("MaskDate")->setText(date);
        counterparty();
        fillRow(quantity, fee);
        form->rows().Edit();
        form->rows().setValue(u"FeeAVG"_s,
                              db().scalar(u"SELECT COALESCE(MAX(AvgFee), 0) FROM DetailStuff4Variable WHERE "
                                          "Id_Stuff = 5"_s));
        form->rows().Post();
        form->PRO_FeeFinalWork(true);
        save();
        ASSERT_TRUE(inBrowse()) << kind << " " << messages.join(u'\n').toStdString();
    };
    const auto stockPosted = [this](int unit) {
        return db().scalar(u"SELECT COALESCE(SUM(RialBed + RialBes), 0) FROM RowDoc WHERE Id_InpUnit = :i "
                           "AND Id_Acc = :a"_s,
                           {{u"i"_s, headerValue("id")}, {u"a"_s, 1000 + unit}})
            .toLongLong();
    };
    for (const char *date : {"1403/02/01", "1403/04/01"}) {
        newInvoice(InvoiceKinds::kBuy);
        enter(InvoiceKinds::kBuy, QString::fromLatin1(date), 10, date[6] == '2' ? 100 : 300);
    }
    newInvoice(602701);
    enter(602701, u"1403/03/01"_s, 2, 0);
    EXPECT_EQ(stockPosted(67111), 200);
    EXPECT_EQ(voucherSides(), std::make_pair(qint64(200), qint64(200)));
    named<QPushButton>("Bit_Edit")->click();
    form->rows().First();
    enter(602722, u"1403/03/01"_s, 4, 0);
    EXPECT_EQ(stockPosted(67111), 400) << "an edit is not priced with its own earlier issue";
    named<QPushButton>("Bit_Edit")->click();
    form->rows().First();
    enter(602722, u"1403/05/01"_s, 4, 0);
    EXPECT_EQ(stockPosted(67111), 800);
    EXPECT_EQ(voucherSides(), std::make_pair(qint64(800), qint64(800)));
    const qint64 issue = headerValue("id").toLongLong();
    newInvoice(601702);
    enter(601702, u"1403/03/01"_s, 5, 0);
    EXPECT_EQ(stockPosted(67113), 500);
    EXPECT_EQ(voucherSides(), std::make_pair(qint64(500), qint64(500)));
    // The receipt before it moves the later issue's average to 4,500 ÷ 25:
    // its voucher is posted again with the receipt, both rows.
    const DataSet issued = db().query(u"SELECT SUM(RialBed), SUM(RialBes) FROM RowDoc WHERE Id_InpUnit = :i AND "
                                      "InpUnit_Code = 602722"_s,
                                      {{u"i"_s, issue}});
    EXPECT_EQ(issued.allRows().first().at(0).toLongLong(), 720);
    EXPECT_EQ(issued.allRows().first().at(1).toLongLong(), 720);
}

// Re-posting the period at moving average writes each stock-valued
// voucher at the value its goods moved at, on the accounts and with the
// texts its save gave it: over books that are right it changes no row.
TEST_P(InvoiceSaveFormTest, RepostingAtAverageLeavesRightVouchersAsTheFormWroteThem)
{
    const auto enter = [this](const QString &date, double quantity, double fee) {
        named<QLineEdit>("MaskDate")->setText(date);
        counterparty();
        fillRow(quantity, fee);
        form->PRO_FeeFinalWork(true);
        save();
        ASSERT_TRUE(inBrowse()) << messages.join(u'\n').toStdString();
    };
    newInvoice(InvoiceKinds::kBuy);
    enter(u"1403/02/01"_s, 10, 100);
    newInvoice(602701);
    enter(u"1403/03/01"_s, 2, 0);
    newInvoice(601702);
    enter(u"1403/03/05"_s, 5, 0);
    const auto rows = [this] {
        const DataSet ds = db().query(u"SELECT id, Id_Main, Id_Acc, IDTafsili, RialBed, RialBes, InpUnit_Code, "
                                      "Id_InpUnit, RowDesc FROM RowDoc ORDER BY id"_s);
        QStringList out;
        for (const QVariantList &r : ds.allRows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    };
    const QStringList before = rows();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(env().connection()
                  .call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s, {{u"@ID4Type_AVG"_s, 1},
                                                               {u"@YearsID_In"_s, kYears},
                                                               {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
                  .Expr1(),
              UpkeepGuard::kRepostDone);
    EXPECT_EQ(rows().join(u'\n').toStdString(), before.join(u'\n').toStdString());
}

TEST_P(InvoiceSaveFormTest, DueDateAndStatus)
{
    settings.ShowPayment = 0;
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    named<QLineEdit>("MaskEdit_Payment")->setText(u"1403/06/01"_s);
    save();
    EXPECT_EQ(headerValue("WorkDate").toString(), u"1300/01/01"_s) << "an unticked due date";

    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    auto *due = named<QLineEdit>("MaskEdit_Payment");
    due->show();
    due->setEnabled(true);
    named<QCheckBox>("RzCheckBox_403")->setChecked(true);
    due->setText(u"1403/06/01"_s);
    named<QLineEdit>("Ed_IdStatus")->setText(u"0"_s);
    save();
    EXPECT_EQ(headerValue("WorkDate").toString(), u"1403/06/01"_s);
    EXPECT_EQ(headerValue("Id_Status").toInt(), 1);
}

// With printing after the save, an invoice prints from the threshold up.
TEST_P(InvoiceSaveFormTest, PrintsAtAndAboveTheThresholdOnly)
{
    settings.PrintAfterSave = 11;
    settings.PrintPayment4Booth = 11;
    QList<int> printed;
    services->printWorkStuff = [&printed](int id, int, int, int, int, bool, bool, const QString &) { printed << id; };
    QList<QPair<int, quint16>> booths;
    services->printBoothSlips = [&booths](int id, quint16 preview) { booths << qMakePair(id, preview); };
    for (const auto &[threshold, prints] : {std::pair{2000, true}, std::pair{2001, false}}) {
        SCOPED_TRACE(threshold);
        settings.Fee4Print = threshold;
        routines.clear();
        printed.clear();
        booths.clear();
        newInvoice(InvoiceKinds::kSale);
        counterparty();
        fillRow(2, 1000);
        save();
        EXPECT_EQ(printed.size(), prints ? 1 : 0);
        if (prints) {
            EXPECT_EQ(printed.value(0), headerValue("id").toInt());
        }
        EXPECT_EQ(booths, (QList<QPair<int, quint16>>{{headerValue("id").toInt(), 10}}))
            << "the booth slips of the saved invoice print whatever the amount, straight to the printer";
    }
}

// A sale past the counterparty's debit limit asks first; "no" saves nothing.
TEST_P(InvoiceSaveFormTest, CreditLimitQuestion)
{
    db().exec(u"INSERT INTO DetailAcc (Id_Acc, MaxBed) VALUES (:a, 500)"_s, {{u"a"_s, customer}});
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        accountPrompts.answer = yes;
        accountPrompts.asked.clear();
        newInvoice(InvoiceKinds::kSale);
        counterparty();
        fillRow(1, 1000);
        save();
        ASSERT_EQ(accountPrompts.asked.size(), 1);
        EXPECT_TRUE(accountPrompts.asked.first().startsWith(u"ذخیره عملیات با مانده|"_s));
        EXPECT_EQ(count(u"MainWorkOnStuff"_s), yes ? 1 : 0);
        EXPECT_EQ(inBrowse(), yes);
    }
}

// A form standing alone closes after its save; one in a host starts a new
// invoice when asked to.
TEST_P(InvoiceSaveFormTest, AfterTheSaveTheFormClosesOrStartsANewInvoice)
{
    newInvoice(InvoiceKinds::kSale, false);
    counterparty();
    fillRow(1, 1000);
    save();
    EXPECT_FALSE(form->isVisible());

    settings.AutoNewFactore = 11;
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    save();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->DetailsThisWorkStuff.Ts4_NewWork) << "a new invoice has begun";
    EXPECT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
}

// The settlement dialog gets the invoice's hand-over; saving it runs the
// invoice's final save, cancelling it writes nothing and takes the rounding
// line away again.
TEST_P(InvoiceSaveFormTest, SettlementSavesThroughTheFinalSaveOrCancelsCleanly)
{
    settings.ShowPayment = 11;
    settings.Fee4Round = 2;   // to the hundred
    services->accAuto = [](int) { return 777u; };
    services->account = [](quint32, QString &code, QString &name) {
        code = u"777"_s;
        name = u"گرد کردن"_s;
        return true;
    };
    bool settle = false;
    TPaymentHandOver seen;
    int linesSeen = 0;
    int dialogs = 0;
    services->settlement = [&](const QString &dialogClass, TPaymentHandOver &h) {
        EXPECT_EQ(dialogClass, u"TForm_PaymentInstallment"_s);
        seen = h;
        ++dialogs;
        linesSeen = form->additions().RecordCount();
        if (!settle)
            return;
        // The keys are locked while the dialog is up: no second save starts.
        EXPECT_FALSE(form->DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey);
        save();
        QTest::keyClick(form.get(), Qt::Key_F5);
        h.Bit_4FinalSave->click();
        ASSERT_TRUE(h.FinalSaveDone);
        EXPECT_EQ(h.FinalSaveDone(), form->lastFinalSaveDone());
        h.TS4_SaveWork_OnThisForm = form->lastFinalSaveDone();
    };
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1234);
    const int linesBefore = form->additions().RecordCount();
    const QString before = stored();
    save();
    EXPECT_EQ(linesSeen, linesBefore + 1) << "the rounding line is there while the dialog is open";
    EXPECT_EQ(form->additions().RecordCount(), linesBefore);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
    EXPECT_EQ(seen.InpOut_IDAcc4_GroupTafsili, QString::number(customer));
    EXPECT_EQ(seen.InpOut_Ts4Tafsili_GroupTafsili, 12);
    EXPECT_EQ(seen.ID_InputDocMain, InvoiceKinds::kSale);
    EXPECT_EQ(seen.InpOut_Fee_Final, 1200) << "the payable amount after rounding";
    EXPECT_TRUE(seen.Ts_4NewDoc);
    EXPECT_EQ(seen.Point2_IDMain_4Work_OnIt, &form->DetailsThisWorkStuff.IDMain_4Work_OnIt);
    EXPECT_EQ(seen.PaperNumCaption, named<QLabel>("Label_003")->text());
    EXPECT_EQ(seen.TransfereeCaption, named<QLabel>("Label_010")->text());
    EXPECT_FALSE(seen.CarNumberCaption.isEmpty());

    settle = true;
    save();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"Detail01WorkStuff"_s), 1) << "the rounding line is stored with the invoice";
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(inBrowse());
}

// Each save posts the additions and deductions the form shows: the lines are
// stored before the voucher is built, whichever form and company mode
// builds it, on a new invoice and on an edit.
TEST_P(InvoiceSaveFormTest, TheVoucherPostsTheLinesOfEverySave)
{
    for (int unit : {6, 61, 611, 612, 613, 157})
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"_s,
                  {{u"u"_s, int(ctx->app.UserID)}, {u"n"_s, unit}, {u"a"_s, 1000 + unit}});
    const struct
    {
        const char *name;
        bool detailForm;
        int companyMode;
    } cases[] = {{"the plain form", false, 12},
                 {"the detail form in a plain company", true, 12},
                 {"the detail form with floating detail accounts", true, 11}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app.Employer2_Ts4UseTafsili = c.companyMode;
        env().details().Employer2_Ts4UseTafsili = c.companyMode;
        // The detail account 44 has no record the reloaded form could show:
        // it is given again for the edit.
        const auto detailParty = [this] {
            named<QLineEdit>("Ed_IDAcc4GroupTafsili")->setText(QString::number(customer));
            named<QLineEdit>("Ed_Ts4Tafsili_GroupTafsili")->setText(u"11"_s);
            named<QLineEdit>("Ed_IDTafsili")->setText(u"44"_s);
        };
        if (c.detailForm) {
            newInvoice<TForm_SaleStuffNew>(InvoiceKinds::kSale);
            detailParty();
            form->rows().Edit();
            form->rows().setValue(u"IDStore"_s, 4);
            form->rows().Post();
        } else {
            newInvoice(InvoiceKinds::kSale);
            counterparty();
        }
        fillRow(2, 1000);
        addition(500);
        save();
        ASSERT_TRUE(inBrowse()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(shownPayable(), 2500);
        EXPECT_EQ(customerPosted(), 2500);

        named<QPushButton>("Bit_Edit")->click();
        if (c.detailForm)
            detailParty();
        form->rows().First();
        fillRow(2, 1000);
        addition(800);
        save();
        ASSERT_TRUE(inBrowse()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(shownPayable(), 2800);
        EXPECT_EQ(customerPosted(), 2800) << "the edit posts the lines it saved";
        const auto [debit, credit] = voucherSides();
        EXPECT_EQ(debit, credit);
    }
}

// The rounding line lowers the payable and raises the deductions alike, so
// that a purchase's value worked out from them still balances its voucher.
TEST_P(InvoiceSaveFormTest, ARoundedPurchaseBalancesItsVoucher)
{
    settings.Fee4Round = 2;   // to the hundred
    services->account = [](quint32, QString &code, QString &name) {
        code = u"1632"_s;
        name = u"گرد کردن"_s;
        return true;
    };
    newInvoice(InvoiceKinds::kBuy);
    counterparty();
    fillRow(1, 1234);
    save();
    ASSERT_TRUE(inBrowse()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(customerPosted(), -1200);
    const auto [debit, credit] = voucherSides();
    EXPECT_EQ(debit, 1234);
    EXPECT_EQ(credit, 1234);
    EXPECT_EQ(form->Details4Sale.Fee_FinalForPayment, 1200) << "the saved invoice shows what it posted";
    EXPECT_EQ(headerValue("FeePayable").toLongLong(), 1200);
}

// A price worked out with a fraction is stored with it: the reloaded invoice
// shows, stores and posts the figure the form posted.
TEST_P(InvoiceSaveFormTest, APriceWithAFractionIsStoredAsTheFormPostedIt)
{
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(3, 10000.5);
    ASSERT_EQ(shownPayable(), 30001);
    save();
    ASSERT_TRUE(inBrowse()) << messages.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Fee FROM RowWorkOnStuff"_s).toDouble(), 10000.5);
    EXPECT_EQ(customerPosted(), 30001);
    EXPECT_EQ(headerValue("FeePayable").toLongLong(), 30001);
    EXPECT_EQ(shownPayable(), 30001) << "the reloaded invoice";
    form->rows().First();
    EXPECT_DOUBLE_EQ(form->rows().value(u"Fee"_s).toDouble(), 10000.5);
}

// A sale whose payable leaves the 64-bit range (three of 4e18, as one row or
// as three) is not saved, and what the user is shown says so in Persian:
// no engine text reaches a box.
TEST_P(InvoiceSaveFormTest, ASalePastSixtyFourBitsIsRefusedInTheUsersWords)
{
    constexpr double kHuge = 4e18;
    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        newInvoice(InvoiceKinds::kSale);
        counterparty();
        for (int r = 0; r < count; ++r) {
            if (r > 0)
                form->rows().Append();
            fillRow(count == 1 ? 3 : 1, kHuge);
        }
        const QString before = stored();
        messages.clear();
        errors.clear();
        save();
        EXPECT_EQ(stored(), before);
        QStringList shown = messages;
        for (const QString &error : std::as_const(errors))
            if (error.startsWith(u"box|"_s))
                shown << error;
        const QString said = shown.join(u'\n');
        EXPECT_FALSE(said.isEmpty()) << "the refusal is told";
        for (const QString &engine : {u"ERROR"_s, u"out of range"_s, u"overflow"_s})
            EXPECT_FALSE(said.contains(engine, Qt::CaseInsensitive)) << said.toStdString();
        // The refusal says what is wrong: no network error of a step
        // follows it, only that the document was not saved.
        EXPECT_FALSE(said.contains(u"خطای شبکه"_s)) << said.toStdString();
        EXPECT_TRUE(said.contains(u"سند مربوطه ذخیره نشد"_s)) << said.toStdString();
    }
}

// A failure at any step that fails a save leaves the database as it was and
// the form in entry with the user's rows, for a new invoice and an edit.
TEST_P(InvoiceSaveFormTest, AFailedSaveLeavesTheDatabaseAsItWas)
{
    for (int step : {104, 202, 305, 306, 307, 402, 403, 501}) {
        for (bool edited : {false, true}) {
            SCOPED_TRACE(QStringLiteral("step %1 %2").arg(step).arg(edited ? "edit" : "new").toStdString());
            failingStep = 0;
            newInvoice(InvoiceKinds::kSale);
            counterparty();
            fillRow(1, 1000);
            if (edited) {
                save();
                ASSERT_TRUE(inBrowse());
                named<QPushButton>("Bit_Edit")->click();
                form->rows().First();
                fillRow(4, 1000);
            }
            const QString before = stored();
            const int rows = goodsRows();
            messages.clear();
            failingStep = step;
            save();
            failingStep = 0;
            EXPECT_EQ(stored(), before);
            EXPECT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
            EXPECT_EQ(goodsRows(), rows) << "the user's rows stay";
            EXPECT_TRUE(messages.join(u'\n').contains(u"شماره خطای شبکه"_s)) << messages.join(u'\n').toStdString();
            save();
            EXPECT_TRUE(inBrowse()) << "the same invoice saves once the fault is gone";
        }
    }
}

// Leaving a finished row: a negative total keeps the cursor there; the last
// row gets an empty one after it.
TEST_P(InvoiceSaveFormTest, LeavingAFinishedRow)
{
    newInvoice(InvoiceKinds::kSale);
    counterparty();
    fillRow(1, 1000);
    form->rows().Edit();
    form->rows().setValue(u"FinalFeeRow"_s, -1);
    form->rows().Post();
    form->PRO_Go2_FinalWorkRow();
    EXPECT_EQ(messages.value(0), kError + u"داده ستون ها را وارد نمایید"_s);
    EXPECT_EQ(form->rows().RecordCount(), 1);

    form->PRO_FeeFinalWork(true);
    form->PRO_Go2_FinalWorkRow();
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_EQ(form->rows().RecNo(), 2);
}

// The detail twin names its counterparty by group and detail account.
TEST_P(InvoiceSaveFormTest, DetailTwinRefusesAMissingDetailAccountAndSavesWithIt)
{
    newInvoice<TForm_SaleStuffNew>(InvoiceKinds::kSale);
    named<QLineEdit>("Ed_IDAcc4GroupTafsili")->setText(QString::number(customer));
    named<QLineEdit>("Ed_Ts4Tafsili_GroupTafsili")->setText(u"11"_s);
    named<QLineEdit>("Ed_IDTafsili")->setText(u"0"_s);
    form->rows().Edit();
    form->rows().setValue(u"IDStore"_s, 4);
    form->rows().Post();
    fillRow(1, 1000);
    save();
    EXPECT_EQ(messages.value(0), kError + u"حساب تفصیل انتخاب نشده است"_s);
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), 0);

    // The detail mode's voucher takes the user's automatic accounts as stored.
    for (int unit : {6, 61, 611, 612, 613, 157})
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"_s,
                  {{u"u"_s, int(ctx->app.UserID)}, {u"n"_s, unit}, {u"a"_s, 1000 + unit}});
    named<QLineEdit>("Ed_IDTafsili")->setText(u"44"_s);
    save();
    EXPECT_EQ(headerValue("IDTafsili").toLongLong(), 44) << messages.join(u'\n').toStdString();
    EXPECT_EQ(headerValue("Id_Acc").toLongLong(), customer);
}

// A detail-twin invoice opened again names its detail account, so that it
// saves again as it was.
TEST_P(InvoiceSaveFormTest, DetailTwinInvoiceOpenedAgainSavesAgain)
{
    for (int unit : {6, 61, 611, 612, 613, 157})
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"_s,
                  {{u"u"_s, int(ctx->app.UserID)}, {u"n"_s, unit}, {u"a"_s, 1000 + unit}});
    // The user's group of customers takes floating detail accounts.
    services->accAutoNew = [this](int, InvoiceFormServices::AutoAccount &answer) {
        answer.account = qint32(customer);
        answer.ts4Tafsili = 11;
        return true;
    };
    // The reopened rows take their index from the goods item.
    db().exec(u"INSERT INTO MainStuff (id, name, shakhes, ID_StuffService) VALUES (5, 'چای', 105, 1)"_s);
    newInvoice<TForm_SaleStuffNew>(InvoiceKinds::kSale);
    named<QLineEdit>("Ed_IDTafsili")->setText(u"44"_s);
    form->rows().Edit();
    form->rows().setValue(u"IDStore"_s, 4);
    form->rows().Post();
    fillRow(2, 1000);
    save();
    ASSERT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    const qint64 invoice = headerValue("id").toLongLong();
    const QString before = stored();

    form.reset();
    auto *again = new TForm_SaleStuffNew(*services, holder.get());
    form.reset(again);
    named<QLineEdit>("Ed_Id_InputDoc")->setText(QString::number(InvoiceKinds::kSale));
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(invoice));
    named<QLineEdit>("Ed_TsEdit")->setText(u"1"_s);
    again->show();
    QApplication::setActiveWindow(holder.get());
    EXPECT_EQ(text("Ed_IDTafsili"), u"44"_s);
    messages.clear();
    save();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(form->lastFinalSaveDone());
    EXPECT_EQ(headerValue("IDTafsili").toLongLong(), 44);
    EXPECT_EQ(stored(), before);
}

// A rounded detail-twin invoice opened, edited without a change and saved
// again leaves its voucher, its lines and its header as they were: the
// rounding line made again names the counterparty as the first one did.
TEST_P(InvoiceSaveFormTest, ARoundedDetailTwinInvoiceSavedAgainUnchangedStaysAsItWas)
{
    for (int unit : {6, 61, 611, 612, 613, 157})
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"_s,
                  {{u"u"_s, int(ctx->app.UserID)}, {u"n"_s, unit}, {u"a"_s, 1000 + unit}});
    // The rounding role has a ledger account of its own; the group of
    // customers takes floating detail accounts.
    services->accAutoNew = [this](int role, InvoiceFormServices::AutoAccount &answer) {
        answer.account = role == 632 ? 1632 : qint32(customer);
        answer.ts4Tafsili = role == 632 ? 12 : 11;
        return true;
    };
    settings.Fee4Round = 2;   // to the hundred
    const qint64 detail = db().insert(u"INSERT INTO MainTafsili (shakhes, nameacc) VALUES (7, 'مشتری یک')"_s, {},
                                      u"ID"_s);
    db().exec(u"INSERT INTO MainStuff (id, name, shakhes, ID_StuffService) VALUES (5, 'چای', 105, 1)"_s);
    newInvoice<TForm_SaleStuffNew>(InvoiceKinds::kSale);
    named<QLineEdit>("Ed_IDTafsili")->setText(QString::number(detail));
    named<QLineEdit>("Ed_NameTafsili")->setText(u"مشتری یک"_s);
    form->rows().Edit();
    form->rows().setValue(u"IDStore"_s, 4);
    form->rows().Post();
    fillRow(1, 1234);
    save();
    ASSERT_EQ(count(u"MainWorkOnStuff"_s), 1) << messages.join(u'\n').toStdString();
    const qint64 invoice = headerValue("id").toLongLong();
    const auto books = [this] {
        QStringList parts;
        for (const char *query :
             {"SELECT Id_Acc, IDTafsili, RowDesc, RialBed, RialBes FROM RowDoc ORDER BY Id_Acc, RialBed, RialBes",
              "SELECT Id_Acc, RowDesc, PlusFee, MinusFee, IdTafsili, Id_Acc02, IdTafsili02 FROM Detail01WorkStuff "
              "ORDER BY Id_Acc",
              "SELECT Id_Acc, IDTafsili, FeePayable, Discount01, Explanation FROM MainWorkOnStuff"})
            for (const QVariantList &row : db().query(QString::fromLatin1(query)).allRows())
                for (const QVariant &value : row)
                    parts << value.toString();
        return parts.join(u'|');
    };
    const QString before = books();
    ASSERT_TRUE(before.contains(u"برای گردشدن مبلغ فاکتور -مشتری یک"_s)) << before.toStdString();
    ASSERT_EQ(headerValue("FeePayable").toLongLong(), 1200);

    form.reset();
    auto *again = new TForm_SaleStuffNew(*services, holder.get());
    form.reset(again);
    named<QLineEdit>("Ed_Id_InputDoc")->setText(QString::number(InvoiceKinds::kSale));
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(invoice));
    named<QLineEdit>("Ed_TsEdit")->setText(u"1"_s);
    again->show();
    QApplication::setActiveWindow(holder.get());
    EXPECT_EQ(text("Ed_NameTafsili"), u"مشتری یک"_s) << "the opened invoice names its detail account";
    named<QPushButton>("Bit_Edit")->click();
    messages.clear();
    save();
    EXPECT_TRUE(form->lastFinalSaveDone()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(books(), before);
}

VARDA_ON_BOTH_ENGINES(InvoiceSaveFormTest);

} // namespace
