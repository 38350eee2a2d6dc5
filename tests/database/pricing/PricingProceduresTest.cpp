/*
 * Checks the goods and pricing procedures on four matters: the price grid by store or group, the
 * bulk price write, the average and last purchase prices under five cost compositions, and the
 * price level and percent an account takes from those above it. Goods, accounts and purchases are
 * inserted directly with SQL, while prices and account lists are written through the procedures.
 * Tests then read back either the returned rows or the tables themselves, so a test has to build
 * its rows before it asks for a grid.
 */
#include "database/CompanyEngineTest.h"
#include "database/procedures/goods/GoodsProcedures.h"
#include "database/procedures/pricing/PricingProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class PricingProcedures : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        openCompany([](ProcedureRegistry &r) {
            registerGoodsProcedures(r);
            registerPricingProcedures(r);
        });
    }

    // In these tests sub 0 makes a group head and sub 1 a goods item; up is the id of the head
    // above, or 0 at the top of the tree.
    qint64 addGoods(qint64 up, int sub, int shakhes, const QString &name, int store = 0)
    {
        return db().insert(u"INSERT INTO MainStuff (ID_Up, SubStuff, shakhes, name, CodeAnbar4Stuff01) "
                           "VALUES (:up, :sub, :shakhes, :name, :store)"_s,
                           {{u"up"_s, up}, {u"sub"_s, sub}, {u"shakhes"_s, shakhes}, {u"name"_s, name},
                            {u"store"_s, store}},
                           u"id"_s);
    }
    qint64 addAccount(qint64 up, int level)
    {
        // The counter is static, so it runs on across tests and engines within the process. The
        // same number goes into shakhes and CodeAcc, 101 for the first account, and no two
        // accounts made here share a code.
        static int code = 100;
        ++code;
        return db().insert(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, shakhes, CodeAcc, nameacc) "
                           "VALUES (:up, :lv, :code, :code2, :name)"_s,
                           {{u"up"_s, up}, {u"lv"_s, level}, {u"code"_s, code}, {u"code2"_s, code},
                            {u"name"_s, u"حساب %1"_s.arg(code)}},
                           u"id"_s);
    }
    void setFees(qint64 goods, qint64 f1, qint64 f2, qint64 f3, qint64 f4)
    {
        connection->call(u"AA_CreateEdit_FeeStuff"_s, {{u"@IDStuff"_s, goods}, {u"@Fee01"_s, f1}, {u"@Fee02"_s, f2},
                                                        {u"@Fee03"_s, f3}, {u"@Fee04"_s, f4}});
    }
    qint64 addPurchase(const QString &date, qint64 discount, qint64 tax, qint64 plus, int year = 1)
    {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, Discount01, Tax01, YearsID) "
                                      "VALUES (7, :date, :discount, :tax, :year)"_s,
                                      {{u"date"_s, date}, {u"discount"_s, discount}, {u"tax"_s, tax}, {u"year"_s, year}},
                                      u"id"_s);
        // The addition is kept in a table of its own and written only when there is one, so
        // purchases without it also exercise the case of a missing detail row.
        if (plus != 0)
            db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, PlusFee) VALUES (:id, :plus)"_s,
                      {{u"id"_s, id}, {u"plus"_s, plus}});
        return id;
    }
    void addRow(qint64 invoice, qint64 goods, double qty, qint64 fee, qint64 discount = 0, qint64 tax = 0)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount01, Tax01) "
                  "VALUES (:m, :g, :q, :f, :d, :t)"_s,
                  {{u"m"_s, invoice}, {u"g"_s, goods}, {u"q"_s, qty}, {u"f"_s, fee}, {u"d"_s, discount}, {u"t"_s, tax}});
    }
    // Level 1 takes id as a group head and level 0 takes it as a store number. The tests use
    // operation 400 for the plain prices, 200 for the average and 300 for the last purchase price.
    // The period is fixed at 1, the default year of addPurchase, so a purchase entered with year 2
    // must stay out.
    DataSet grid(qint64 level, qint64 id, int composition, int operation)
    {
        return connection->call(u"AC_ConfigFee4Stuff"_s, {{u"@LvStuff"_s, level}, {u"@IDStuff_In"_s, id},
                                                           {u"@ID4_TypeFee"_s, composition}, {u"@IDWork"_s, operation},
                                                           {u"@YearsID_In"_s, 1}});
    }
    // Goods absent from the set give an invalid QVariant, which toLongLong turns into 0. A test
    // for presence therefore has to ask isValid and not compare with 0.
    static QVariant valueOf(DataSet ds, qint64 goods, const QString &field)
    {
        return ds.Locate(u"Id_Stuff"_s, goods) ? ds.value(field) : QVariant();
    }
    // With old at 0 the account is added to the level's list. Passing the same account as old
    // writes its entry again, and account 0 with an old one takes that old one off the list.
    void listLevel(qint64 account, int level, qint64 old = 0)
    {
        connection->call(u"Ac_Config_FeeStuff_4Acc_Update"_s,
                         {{u"@IdAccOld_In"_s, old}, {u"@IdAcc_In"_s, account}, {u"@LvFee_In"_s, level}});
    }
    void listCent(qint64 account, double cent)
    {
        connection->call(u"AV_FeeCentStuff_4Acc_Update"_s,
                         {{u"@IdAccOld_In"_s, 0}, {u"@IdAcc_In"_s, account}, {u"@CentFee_In"_s, cent}});
    }
    // An account with no listed account at or above it reads as 0, which is not one of the levels
    // the tests assign.
    int levelOf(qint64 account)
    {
        return connection->call(u"AV_FeeStuff_4SubAcc"_s, {{u"@IdAcc4_In"_s, account}}).value(u"LvFee"_s).toInt();
    }
    double centOf(qint64 account)
    {
        return connection
            ->call(u"AV_FeeCentStuff_4SubAcc"_s, {{u"@IdAcc_In"_s, account}, {u"@IdAccUp_In"_s, 0},
                                                  {u"@IdUser_In"_s, 0}, {u"@IdStuff_In"_s, 0},
                                                  {u"@ID4_Help"_s, 558844}, {u"@VisableRow_In"_s, 0}})
            .value(u"CentFee"_s)
            .toDouble();
    }
};

// A store yields its goods; a group yields every goods item under it at any
// depth, never the group heads; each row carries its four prices.
TEST_P(PricingProcedures, TheGridHoldsTheGoodsOfTheStoreOrUnderTheGroupWithTheirFourPrices)
{
    // The head holds the subgroup and the first item, and the subgroup holds the second. The last
    // item lies outside the group but shares store 3 with the first, so asking by group and asking
    // by store each give two goods, with just one in common.
    const qint64 head = addGoods(0, 0, 1, u"سرگروه"_s);
    const qint64 sub = addGoods(head, 0, 11, u"زیرگروه"_s);
    const qint64 a = addGoods(head, 1, 101, u"الف"_s, 3);
    const qint64 b = addGoods(sub, 1, 111, u"ب"_s, 4);
    const qint64 other = addGoods(0, 1, 201, u"دیگر"_s, 3);
    // The fourth price does not fit in 32 bits, so a narrower column or parameter on the way would
    // change it.
    setFees(a, 10, 20, 30, 4000000000000LL);

    DataSet byGroup = grid(1, head, 1, 400);
    EXPECT_EQ(byGroup.RecordCount(), 2);
    EXPECT_EQ(valueOf(byGroup, a, u"Fee04"_s).toLongLong(), 4000000000000LL);
    // This item was never given prices. The count of 2 above shows that its row is present, since
    // an absent row would read as 0 too.
    EXPECT_EQ(valueOf(byGroup, b, u"Fee01"_s).toLongLong(), 0);
    EXPECT_FALSE(byGroup.hasField(u"AVGFee_Float"_s));

    DataSet byStore = grid(0, 3, 1, 400);
    EXPECT_EQ(byStore.RecordCount(), 2);
    EXPECT_TRUE(valueOf(byStore, other, u"name"_s).isValid());
    EXPECT_FALSE(valueOf(byStore, b, u"name"_s).isValid());
    // Both group heads were inserted with store 0, so this call must not bring them back as goods.
    EXPECT_EQ(grid(0, 0, 1, 400).RecordCount(), 0);
}

// The price grid's bulk write leaves what one write per goods item leaves,
// across its statement boundary: a goods item named twice keeps its last
// prices, and a price below zero refuses the whole list.
TEST_P(PricingProcedures, TheListWriteEqualsWritesOneByOne)
{
    QList<qint64> goods;
    for (int i = 0; i < 1203; ++i)
        goods << addGoods(0, 1, 1000 + i, u"کالا %1"_s.arg(i));
    // One item already has prices before the bulk write, so the list must replace existing rows as
    // well as add new ones. A leftover 1 would show in the check for 14 below.
    setFees(goods.at(7), 1, 1, 1, 1);
    QVariantList rows;
    // Item i gets the prices i, 2i, 0 and 4000000000000 + i, so a value that lands on the wrong
    // item or level is noticed: item 7 must have 14 at level 2, and item 1202 must have
    // 4000000001202 at level 4.
    for (int i = 0; i < goods.size(); ++i)
        rows << QVariant(QVariantList{goods.at(i), i, 2 * i, 0, 4000000000000LL + i});
    // Item 3 is named again at the end. The returned figure counts the 1204 entries given, while
    // the table must hold four rows for each of the 1203 goods.
    rows << QVariant(QVariantList{goods.at(3), 5, 6, 7, 8});
    EXPECT_EQ(connection->call(u"AA_CreateEdit_FeeStuffList"_s, {{u"@Rows"_s, rows}}).value(u"Expr1"_s).toInt(),
              1204);

    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Fee4Stuff"_s).toInt(), 1203 * 4);
    const auto fee = [this](qint64 id, int level) {
        return db().scalar(u"SELECT Fee FROM Fee4Stuff WHERE Id_Stuff = :g AND LvFee = :l"_s,
                           {{u"g"_s, id}, {u"l"_s, level}}).toLongLong();
    };
    EXPECT_EQ(fee(goods.at(7), 2), 14);
    EXPECT_EQ(fee(goods.at(1202), 4), 4000000001202LL);
    EXPECT_EQ(fee(goods.at(3), 1), 5);
    EXPECT_EQ(fee(goods.at(3), 4), 8);

    // The first entry is valid and the second holds a price of -1. Item 0 had price 0 from the
    // list above, so reading 0 afterwards shows that the valid entry was not kept either.
    const QVariantList refused{QVariant(QVariantList{goods.at(0), 9, 9, 9, 9}),
                               QVariant(QVariantList{goods.at(1), 9, -1, 9, 9})};
    EXPECT_THROW(connection->call(u"AA_CreateEdit_FeeStuffList"_s, {{u"@Rows"_s, refused}}), DbError);
    EXPECT_EQ(fee(goods.at(0), 1), 0);
    // Goods id 0 is refused as well, even with valid prices.
    EXPECT_THROW(connection->call(u"AA_CreateEdit_FeeStuffList"_s,
                                  {{u"@Rows"_s, QVariantList{QVariant(QVariantList{0, 1, 1, 1, 1})}}}),
                 DbError);
}

// Composition 1 to 5 on one invoice with a row discount and tax, an invoice
// discount and an addition shared by two rows, then a plain later purchase.
TEST_P(PricingProcedures, EachCompositionFormsTheAverageAndLastPurchasePrice)
{
    const qint64 x = addGoods(0, 1, 1, u"ایکس"_s, 5);
    const qint64 y = addGoods(0, 1, 2, u"ایگرگ"_s, 5);
    // The two rows cost 10 × 1000 = 10000 each, so the invoice's discount of 1000 and addition of
    // 2000 fall on them as 500 and 1000.
    const qint64 first = addPurchase(u"1403/01/10"_s, 1000, 0, 2000);
    addRow(first, x, 10, 1000, 500, 900);
    addRow(first, y, 10, 1000);
    addRow(addPurchase(u"1403/02/01"_s, 0, 0, 0), x, 10, 1200);
    addRow(addPurchase(u"1403/03/01"_s, 0, 0, 0, 2), x, 10, 99999);   // another period
    setFees(x, 1320, 1000, 0, 0);

    struct Case { int composition; qint64 average; };
    // Costs of the first row: 10000; less 500 + 500; plus 900; plus 1000.
    const Case cases[] = {{1, 1100}, {2, 1050}, {3, 1095}, {4, 1100}, {5, 1145}};
    // The later purchase adds 10 units for 12000, so the average is (cost of the first row +
    // 12000) / 20. Composition 2 gives (9000 + 12000) / 20 = 1050, composition 3 gives (9900 +
    // 12000) / 20 = 1095 and composition 5 gives (10900 + 12000) / 20 = 1145. Compositions 1 and 4
    // meet at 1100, because in 4 the 1000 of discounts and the 1000 of addition cancel out.
    for (const Case &c : cases) {
        DataSet avg = grid(0, 5, c.composition, 200);
        EXPECT_EQ(valueOf(avg, x, u"AVGFee_Float"_s).toLongLong(), c.average) << c.composition;
        // The last purchase within the period has no discount, tax or addition, so its price is
        // 1200 under all five compositions.
        DataSet last = grid(0, 5, c.composition, 300);
        EXPECT_EQ(valueOf(last, x, u"LastFeeBuy_Float"_s).toLongLong(), 1200) << c.composition;
    }
    DataSet last = grid(0, 5, 1, 300);
    // The percent is the distance of the sale price from the purchase price: (1320 − 1200) / 1200
    // = 10 %, and (1000 − 1200) / 1200 = −16.67 % after rounding to two places.
    EXPECT_DOUBLE_EQ(valueOf(last, x, u"CentFee01_2Buy"_s).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(valueOf(last, x, u"CentFee02_2Buy"_s).toDouble(), -16.67);
    DataSet avg = grid(0, 5, 1, 200);
    // Against the average of 1100 the price 1320 is 20 % higher. The second item has no price,
    // which counts as 0 and so lies 100 % below its average.
    EXPECT_DOUBLE_EQ(valueOf(avg, x, u"CentFee01_2AVG"_s).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(valueOf(avg, y, u"CentFee01_2AVG"_s).toDouble(), -100.0);
    EXPECT_EQ(valueOf(grid(0, 5, 5, 200), y, u"AVGFee_Float"_s).toLongLong(), 1050);   // 10000 − 500 + 1000
}

// The nearest listed account above (or the account itself) decides; an
// account in the lists of two levels stays in both.
TEST_P(PricingProcedures, AccountsTakeTheLevelAndPercentOfTheNearestListedAccountAbove)
{
    // Three accounts form one line of descent, and the fourth stands apart to show that nothing is
    // inherited across branches.
    const qint64 top = addAccount(0, 1);
    const qint64 mid = addAccount(top, 2);
    const qint64 leaf = addAccount(mid, 3);
    const qint64 stranger = addAccount(0, 1);
    listLevel(top, 2);
    EXPECT_EQ(levelOf(leaf), 2);
    listLevel(mid, 3);
    listLevel(mid, 1);
    // The middle account is now listed at levels 3 and 1 and lies nearer than the top one at level
    // 2. The leaf reads 1, which is both the lower of the two and the one written last.
    EXPECT_EQ(levelOf(leaf), 1);
    EXPECT_EQ(levelOf(stranger), 0);
    // Each of these two lists must hold the middle account and nothing else, as the top account is
    // listed at level 2.
    for (int level : {1, 3}) {
        DataSet list = connection->call(u"Ac_Config_FeeStuff_4Acc"_s, {{u"@IdAcc_In"_s, 0}, {u"@IdUser_In"_s, 0},
                                                                       {u"@IdStuff_In"_s, 0}, {u"@LvFee_In"_s, level}});
        EXPECT_EQ(list.RecordCount(), 1) << level;
        EXPECT_EQ(list.value(u"Id_Acc"_s).toLongLong(), mid);
        EXPECT_FALSE(list.value(u"NameAcc"_s).toString().isEmpty());
    }
    listLevel(mid, 3, mid);   // written twice stays once
    listLevel(0, 1, mid);     // removed from level 1
    EXPECT_EQ(levelOf(leaf), 3);

    listCent(top, 12.5);
    listCent(mid, 0);   // a 0 % row is not kept
    // Had the 0 been stored, the middle account would be the nearest one listed and would hide the
    // 12.5 of the top account.
    EXPECT_DOUBLE_EQ(centOf(leaf), 12.5);
    listCent(mid, 5);
    EXPECT_DOUBLE_EQ(centOf(leaf), 5.0);
    EXPECT_DOUBLE_EQ(centOf(stranger), 0.0);
    // A percent above 100 is refused with an exception, and the 5 stored before stays in force.
    EXPECT_THROW(listCent(mid, 101), std::exception);
    EXPECT_DOUBLE_EQ(centOf(leaf), 5.0);
}

VARDA_ON_BOTH_ENGINES(PricingProcedures);

} // namespace
