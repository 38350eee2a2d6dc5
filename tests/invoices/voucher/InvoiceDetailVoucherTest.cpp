#include "hub/HubDatabaseTest.h"

#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "platform/data/DataSet.h"

#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kUser = 5;
constexpr int kYears = 1;
constexpr qint64 kCustomerGroup = 157000;
constexpr qint64 kCustomer = 40;   // floating detail account

// The detail mode's voucher, built by the database from a stored invoice:
// the same figures as the invoice form works out, the parties on their
// detail accounts, rows replaced on every save.
class InvoiceDetailVoucher : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int unit : {6, 7, 15, 16, 62, 63, 72, 73, 61, 71, 612, 613, 622, 623, 712, 713, 722, 723, 611, 621, 711, 721, 157, 156})
            bind(unit, 1000 + unit);
    }

    void bind(int unit, qint64 account)
    {
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, 12)"_s,
                  {{u"u"_s, kUser}, {u"n"_s, unit}, {u"a"_s, account}});
    }

    void setting(int kind, const char *column, int value)
    {
        if (db().scalar(u"SELECT COUNT(*) FROM SettingWorkStuff WHERE IdUser = :u AND ID_Input = :k"_s,
                        {{u"u"_s, kUser}, {u"k"_s, kind}})
                .toInt() == 0)
            db().exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input) VALUES (:u, :k)"_s,
                      {{u"u"_s, kUser}, {u"k"_s, kind}});
        db().exec(u"UPDATE SettingWorkStuff SET "_s + QString::fromLatin1(column) +
                      u" = :v WHERE IdUser = :u AND ID_Input = :k"_s,
                  {{u"v"_s, value}, {u"u"_s, kUser}, {u"k"_s, kind}});
    }

    qint64 header(int kind, qint64 discount, double discountPercent, double taxPercent, qint64 marketer = 0)
    {
        const qint64 voucher =
            db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/01', 1)"_s, {}, u"id"_s);
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, YearsID, DocDate, ID_Doc, Id_Acc, "
                             "IDTafsili, IDTafsiliSaller, Discount01, Discount02, Tax02, Id_CreateUser, "
                             "IdCostCentral) VALUES (:k, 12, 1, '1403/05/01', :v, 0, :t, :s, :d, :dp, :tp, :u, 8)"_s,
                           {{u"k"_s, kind}, {u"v"_s, voucher}, {u"t"_s, kCustomer}, {u"s"_s, marketer},
                            {u"d"_s, discount}, {u"dp"_s, discountPercent}, {u"tp"_s, taxPercent}, {u"u"_s, kUser}},
                           u"id"_s);
    }

    void row(qint64 invoice, const InvoiceRow &r)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount01, Discount02, "
                    "DisCount03, Tax01, Tax02, Toll02, SellerCent) VALUES (:m, :s, :q, :f, :d1, :d2, :d3, :t1, :t2, "
                    ":tl, :sc)"_s,
                  {{u"m"_s, invoice}, {u"s"_s, r.Id_Stuff}, {u"q"_s, r.ValueUnit01}, {u"f"_s, r.Fee},
                   {u"d1"_s, r.Discount01}, {u"d2"_s, r.Discount02}, {u"d3"_s, r.Discount03}, {u"t1"_s, r.Tax01},
                   {u"t2"_s, r.Tax02}, {u"tl"_s, r.Toll02}, {u"sc"_s, r.SellerCent}});
    }

    void line(qint64 invoice, const InvoiceAdditionLine &l)
    {
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, Id_Acc02, RowDesc, PlusCent, MinusCent, PlusFee, "
                    "MinusFee) VALUES (:m, :a, :a2, 'حمل', :pc, :mc, :pf, :mf)"_s,
                  {{u"m"_s, invoice}, {u"a"_s, l.Id_Acc}, {u"a2"_s, l.Id_Acc02}, {u"pc"_s, l.PlusCent},
                   {u"mc"_s, l.MinusCent}, {u"pf"_s, l.PlusFee}, {u"mf"_s, l.MinusFee}});
    }

    // A goods document of goods item 3 on the date, its stock recomputed as
    // its save recomputes it.
    qint64 stockDocument(int kind, const char *date, double quantity, double fee, qint64 store = 0)
    {
        const qint64 id = header(kind, 0, 0, 0);
        db().exec(u"UPDATE MainWorkOnStuff SET DocDate = :d WHERE id = :i"_s,
                  {{u"d"_s, QString::fromLatin1(date)}, {u"i"_s, id}});
        InvoiceRow r;
        r.Id_Stuff = 3;
        r.ValueUnit01 = quantity;
        r.Fee = fee;
        row(id, r);
        db().exec(u"UPDATE RowWorkOnStuff SET IDStore = :s WHERE Id_Main = :m"_s, {{u"s"_s, store}, {u"m"_s, id}});
        recompute(id);
        return id;
    }

    void recompute(qint64 document)
    {
        env().connection().call(u"AU_UpDateRemainStuff"_s,
                                {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                 {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, document},
                                 {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1}, {u"@YearsID_In"_s, kYears}});
    }

    // A store of key 1 with its stock (8101) and cost-of-sales (8102) accounts.
    void stockStore(int key = 1)
    {
        db().exec(u"INSERT INTO Store (KeyNum, name, IdAcc4InpLv01_Buy, IdAcc4Final_Sale) VALUES (:k, 'انبار', "
                  "8101, 8102)"_s,
                  {{u"k"_s, key}});
    }

    void build(qint64 invoice)
    {
        env().connection().call(u"AA_CreateDocFromWorkStuff"_s, {{u"@IdMain_In"_s, invoice}});
    }

    struct Sides
    {
        qint64 bed = 0;
        qint64 bes = 0;
        int rows = 0;
    };
    Sides sides(qint64 invoice, const QString &where = u"1 = 1"_s)
    {
        const DataSet s = db().query(u"SELECT RialBed, RialBes FROM RowDoc WHERE Id_InpUnit = :i AND "_s + where,
                                     {{u"i"_s, invoice}});
        Sides out;
        for (const QVariantList &r : s.allRows()) {
            out.bed += r[0].toLongLong();
            out.bes += r[1].toLongLong();
            ++out.rows;
        }
        return out;
    }
};

TEST_P(InvoiceDetailVoucher, ASalePostsTheCustomerOnItsDetailAccountUnderTheGroup)
{
    const qint64 invoice = header(6, 0, 0, 10);
    InvoiceRow r;
    r.Id_Stuff = 3;
    r.ValueUnit01 = 2;
    r.Fee = 5000;
    r.Discount03 = 1000;
    row(invoice, r);
    build(invoice);
    const DataSet party = db().query(u"SELECT Id_Acc, IDTafsili, RialBed, IdCostCentral FROM RowDoc "
                                       "WHERE InpUnit_Code = 6 AND IDTafsili > 0"_s);
    ASSERT_EQ(party.RecordCount(), 1);
    EXPECT_EQ(party.value(u"Id_Acc"_s).toLongLong(), 1157);
    EXPECT_EQ(party.value(u"IDTafsili"_s).toLongLong(), kCustomer);
    EXPECT_EQ(party.value(u"RialBed"_s).toLongLong(), 9900);   // 10,000 − 1,000 + 10% tax
    EXPECT_EQ(party.value(u"IdCostCentral"_s).toLongLong(), 8);
    EXPECT_EQ(sides(invoice, u"InpUnit_Code = 613 AND Id_Acc = 1613"_s).bes, 900);
    EXPECT_EQ(sides(invoice, u"InpUnit_Code = 612 AND Id_Acc = 1612"_s).bed, 1000);
    EXPECT_EQ(sides(invoice, u"InpUnit_Code = 6 AND Id_Acc = 1006"_s).bes, 10000);
}

// A store issue posts what its rows went out at in stock, the running
// average of its date: 10 at 100 before it and 10 at 300 after it leave the
// goods item at 211.11 in the end, but 2 issued between go out at 200.
TEST_P(InvoiceDetailVoucher, AStoreIssuePostsWhatItsRowsMovedAtInStock)
{
    bind(67111, 1067111);
    const auto document = [this](int kind, const char *date, double quantity, double fee) {
        return stockDocument(kind, date, quantity, fee);
    };
    document(7, "1403/05/01", 10, 100);
    const qint64 issue = document(602722, "1403/06/01", 2, 0);
    document(7, "1403/07/01", 10, 300);
    build(issue);
    EXPECT_EQ(env().connection().call(u"AV_StockValue4WorkStuff"_s, {{u"@IdMain_In"_s, issue}}).Expr1(), 200);
    const Sides stock = sides(issue, u"Id_Acc = 1067111"_s);
    EXPECT_EQ(stock.bes, 200);
    EXPECT_EQ(stock.bed, 0);
    const Sides all = sides(issue);
    EXPECT_EQ(all.bed, 200);
    EXPECT_EQ(all.bes, 200);
}

// A sale's goods leave the store's stock account at the value they left
// stock at, the row's discounts left out: they lower the sale, not the
// goods' cost.
TEST_P(InvoiceDetailVoucher, ASaleMovesItsGoodsAverageCostWhateverItsDiscounts)
{
    stockStore();
    const qint64 store = 1;
    stockDocument(7, "1403/04/01", 10, 6000, store);
    const qint64 invoice = header(6, 0, 0, 0);
    InvoiceRow r;
    r.Id_Stuff = 3;
    r.ValueUnit01 = 2.5;
    r.Fee = 9000;
    r.Discount02 = 10;
    r.Discount01 = 400;
    r.Discount03 = 1000;
    row(invoice, r);
    db().exec(u"UPDATE RowWorkOnStuff SET IDStore = :s WHERE Id_Main = :m"_s, {{u"s"_s, store}, {u"m"_s, invoice}});
    recompute(invoice);
    build(invoice);
    EXPECT_EQ(sides(invoice, u"Id_Acc = 8102"_s).bed, 15000);   // 2.5 × 6,000
    EXPECT_EQ(sides(invoice, u"Id_Acc = 8101"_s).bes, 15000);
}

// A sale built again posts the cost of its own date, not the average the
// goods stand at today: 10 at 100 before it, 10 at 300 after it.
TEST_P(InvoiceDetailVoucher, ASaleBuiltAgainPostsTheCostOfItsDate)
{
    stockStore();
    stockDocument(7, "1403/05/01", 10, 100, 1);
    const qint64 sale = stockDocument(6, "1403/06/01", 2, 900, 1);
    build(sale);
    stockDocument(7, "1403/07/01", 10, 300, 1);
    build(sale);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8102"_s).bed, 200);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8101"_s).bes, 200);
}

// A purchase entered before a sale, edited or deleted later changes what
// the sale's goods left stock at: the recomputation posts the sale's cost
// pair again in the same stroke, and nothing else of its voucher. A sale
// made at no stock has no pair until a purchase before it gives it one, and
// loses it when that purchase goes.
TEST_P(InvoiceDetailVoucher, AChangeBeforeASaleRepostsItsCost)
{
    stockStore();
    const qint64 sale = stockDocument(6, "1403/06/01", 2, 900, 1);
    build(sale);
    EXPECT_EQ(sides(sale, u"Id_Acc IN (8101, 8102)"_s).rows, 0);
    const Sides before = sides(sale, u"Id_Acc NOT IN (8101, 8102)"_s);
    const qint64 purchase = stockDocument(7, "1403/05/01", 10, 100, 1);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8102"_s).bed, 200);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8101"_s).bes, 200);
    const QString text = db().scalar(u"SELECT RowDesc FROM RowDoc WHERE Id_InpUnit = :s AND InpUnit_Code = 6 AND "
                                     "RialBes > 0 AND Id_Acc <> 8101"_s,
                                     {{u"s"_s, sale}})
                             .toString();
    EXPECT_EQ(db().scalar(u"SELECT RowDesc FROM RowDoc WHERE Id_InpUnit = :s AND Id_Acc = 8102"_s, {{u"s"_s, sale}})
                  .toString(),
              text);
    stockDocument(7, "1403/05/02", 10, 400, 1);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8102"_s).bed, 500);   // 2 × (1,000 + 4,000) ÷ 20
    EXPECT_EQ(sides(sale, u"Id_Acc = 8101"_s).bes, 500);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8101"_s).rows, 1);
    db().exec(u"UPDATE RowWorkOnStuff SET Fee = 250 WHERE Id_Main = :p"_s, {{u"p"_s, purchase}});
    recompute(purchase);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8102"_s).bed, 650);   // 2 × (2,500 + 4,000) ÷ 20
    const Sides after = sides(sale, u"Id_Acc NOT IN (8101, 8102)"_s);
    EXPECT_EQ(after.bed, before.bed);
    EXPECT_EQ(after.bes, before.bes);
    const DataSet balance = db().query(u"SELECT SUM(RialBed), SUM(RialBes) FROM RowDoc"_s);
    EXPECT_EQ(balance.allRows().first().at(0).toLongLong(), balance.allRows().first().at(1).toLongLong());
    db().exec(u"DELETE FROM RowWorkOnStuff WHERE Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE ID_Input = 7)"_s);
    env().connection().call(u"AU_UpDateRemainStuff_4Custom"_s, {{u"@IdStuff"_s, u"3"_s}, {u"@IdWorkStuff"_s, 0},
                                                                {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                                {u"@YearsID_In"_s, kYears}});
    EXPECT_EQ(sides(sale, u"Id_Acc IN (8101, 8102)"_s).rows, 0);
}

// The rows hold the store's key number, which need not be its row id: the
// sale posts to the accounts of the store of that key.
TEST_P(InvoiceDetailVoucher, ASaleTakesTheAccountsOfTheStoreOfItsRowsKey)
{
    db().exec(u"INSERT INTO Store (KeyNum, name, IdAcc4InpLv01_Buy, IdAcc4Final_Sale) VALUES (2, 'دوم', 8201, 8202)"_s);
    stockStore(1);
    stockDocument(7, "1403/05/01", 10, 100, 2);
    const qint64 sale = stockDocument(6, "1403/06/01", 2, 900, 2);
    build(sale);
    EXPECT_EQ(sides(sale, u"Id_Acc = 8202"_s).bed, 200);
    EXPECT_EQ(sides(sale, u"Id_Acc IN (8101, 8102)"_s).rows, 0);
}

TEST_P(InvoiceDetailVoucher, ASecondBuildReplacesTheRowsAndAMissingRoleRefuses)
{
    const qint64 invoice = header(7, 100, 0, 0);
    InvoiceRow r;
    r.Id_Stuff = 3;
    r.ValueUnit01 = 1;
    r.Fee = 7000;
    row(invoice, r);
    build(invoice);
    build(invoice);
    EXPECT_EQ(sides(invoice).rows, 3);
    db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 712"_s);
    try {
        build(invoice);
        ADD_FAILURE() << "a voucher without its discount account was built";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"«تخفیف خرید»"_s)) << e.what();
    }
}

// A settlement posts the pair of the sale it made under its own number,
// which may equal any invoice's id: building that invoice's voucher again
// replaces its own rows and leaves the pair of the other sale.
TEST_P(InvoiceDetailVoucher, ASecondBuildLeavesASettlementsPairNumberedLikeTheInvoice)
{
    const qint64 invoice = header(6, 0, 0, 0);
    InvoiceRow r;
    r.Id_Stuff = 3;
    r.ValueUnit01 = 1;
    r.Fee = 7000;
    row(invoice, r);
    build(invoice);
    const qint64 settlementVoucher =
        db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/01', 1)"_s, {}, u"id"_s);
    db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, Id_InpUnitMain) "
              "VALUES (:v, 252, 600, 0, 6, :sale, :settlement), (:v, 1006, 0, 600, 6, :sale, :settlement)"_s,
              {{u"v"_s, settlementVoucher}, {u"sale"_s, invoice + 7}, {u"settlement"_s, invoice}});
    build(invoice);
    EXPECT_EQ(sides(invoice).rows, 2);
    EXPECT_EQ(sides(invoice + 7).rows, 2);
}

// Random stored invoices: the database's voucher balances and its
// counterparty carries the payable the invoice form works out.
TEST_P(InvoiceDetailVoucher, RandomInvoicesBalanceAndCarryThePayableTheFormWorksOut)
{
    QRandomGenerator random(51070);
    const int kinds[] = {6, 7, 15, 16, 62, 63, 72, 73};
    for (int n = 0; n < 25; ++n) {
        const int kind = kinds[random.bounded(8)];
        setting(kind, "SeparationDoc4Acc", random.bounded(2) ? 11 : 10);
        setting(kind, "ShowSellerRow", 11);
        InvoiceValue value;
        value.foot.showSellerRow = true;
        const qint64 discount = random.bounded(2) ? random.bounded(0, 3000) : 0;
        const double discountPercent = random.bounded(2) ? random.bounded(0, 20) / 2.0 : 0;
        const double taxPercent = random.bounded(2) ? random.bounded(0, 30) / 2.0 : 0;
        value.foot.discountAmountText = QString::number(discount);
        value.foot.discountPercentText = QString::number(discountPercent);
        value.foot.taxPercentText = QString::number(taxPercent);
        const qint64 invoice = header(kind, discount, discountPercent, taxPercent, 77);
        for (int k = random.bounded(1, 5); k > 0; --k) {
            InvoiceRow r;
            r.Id_Stuff = 3;
            r.ValueUnit01 = random.bounded(1, 40) / 4.0;
            // Whole rials for quantity × fee: the database takes the product
            // exactly, the form in binary fractions.
            r.Fee = double(4 * random.bounded(1, 125000));
            r.Discount02 = random.bounded(2) ? random.bounded(0, 30) / 3.0 : 0;
            r.Discount01 = random.bounded(2) ? random.bounded(0, 50) : 0;
            r.Tax02 = random.bounded(2) ? 9 : 0;
            r.Tax01 = random.bounded(2) ? random.bounded(0, 20) : 0;
            r.SellerCent = random.bounded(2) ? 2.5 : 0;
            row(invoice, r);
            value.rows << r;
        }
        if (random.bounded(2)) {
            InvoiceAdditionLine l;
            l.Id_Acc = 900;
            l.Id_Acc02 = 901;
            l.PlusCent = random.bounded(0, 10) / 2.0;
            l.MinusFee = random.bounded(0, 400);
            line(invoice, l);
            value.lines << l;
        }
        TDetails4ThisWorkSale totals;
        InvoiceArithmetic(InvoiceTwin::Detail).feeFinalWork(value, totals, true);

        build(invoice);
        const Sides all = sides(invoice);
        EXPECT_EQ(all.bed, all.bes) << "kind " << kind << " invoice " << n;
        const Sides party = sides(invoice, u"IDTafsili = %1"_s.arg(kCustomer));
        const bool partyDebits = kind == 6 || kind == 16 || kind == 62 || kind == 63;
        EXPECT_EQ(partyDebits ? party.bed - party.bes : party.bes - party.bed, totals.Fee_FinalForPayment)
            << "kind " << kind << " invoice " << n;
    }
}

// A row's net amount is truncated once, after its discounts, and its price
// keeps its fraction: the customer owes what the invoice form shows.
TEST_P(InvoiceDetailVoucher, FractionalRowsPostThePayableTheFormShows)
{
    const struct
    {
        const char *name;
        double quantity;
        double fee;
        double discountPercent;
        qint64 discountPerUnit;
        qint64 payable;
    } cases[] = {
        // (1,001 − 100.1) × 1.5 = 1,351.35
        {"a fractional quantity with a discount percent", 1.5, 1001, 10, 0, 1351},
        // (1,001 − 3) × 2.5 = 2,495
        {"a fractional quantity with a discount per unit", 2.5, 1001, 0, 3, 2495},
        {"a price with a fraction", 3, 10000.5, 0, 0, 30001},
    };
    for (const auto &c : cases) {
        const qint64 invoice = header(6, 0, 0, 0);
        InvoiceValue value;
        InvoiceRow r;
        r.Id_Stuff = 3;
        r.ValueUnit01 = c.quantity;
        r.Fee = c.fee;
        r.Discount02 = c.discountPercent;
        r.Discount01 = c.discountPerUnit;
        row(invoice, r);
        value.rows << r;
        TDetails4ThisWorkSale totals;
        InvoiceArithmetic(InvoiceTwin::Detail).feeFinalWork(value, totals, true);
        ASSERT_EQ(totals.Fee_FinalForPayment, c.payable) << c.name;

        build(invoice);
        const Sides party = sides(invoice, u"IDTafsili = %1"_s.arg(kCustomer));
        EXPECT_EQ(party.bed, c.payable) << c.name;
        const Sides all = sides(invoice);
        EXPECT_EQ(all.bed, all.bes) << c.name;
    }
}

VARDA_ON_BOTH_ENGINES(InvoiceDetailVoucher);

} // namespace
