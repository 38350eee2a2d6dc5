#include "goods/kardex/KardexRunningValues.h"

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/goods/StockLedger.h"
#include "database/vocabulary/KardexCall.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kTea = 701;
constexpr qint64 kCoffee = 702;

// The goods and store kardex procedures over the kardex the stock
// recomputation keeps, and the running values the form computes over them.
class KardexProceduresTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        ledger = std::make_unique<StockLedger>(db(), *connection);
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار سه'), (4, 'انبار چهار')"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01) VALUES "
                  "(701, 'چای', 11, 1101, 3), (702, 'قهوه', 12, 1102, 4)"_s);
        ledger->document(7, u"1403/01/05"_s, {{kTea, 10, 1000}});
        ledger->document(6, u"1403/01/06"_s, {{kTea, 4, 5000}});
        ledger->document(16, u"1403/01/07"_s, {{kTea, 2, 1300}});
        ledger->document(6, u"1403/01/08"_s, {{kTea, 6, 5000}});
        ledger->document(6, u"1403/01/09"_s, {{kTea, 1, 5000}});
        ledger->document(7, u"1403/01/10"_s, {{kTea, 4, 900}});
        ledger->document(607706, u"1403/01/11"_s, {{kTea, 1, 0}, {kCoffee, 1, 0, 99}});
        ledger->document(15, u"1403/01/12"_s, {{kTea, 1, 7777}});
        ledger->repostAll();
    }

    DataSet kardex(qint64 goods, const QString &from, int showFromFirst, int workUn = KardexCall::kIDWorkUn)
    {
        return connection->call(u"AV_KardexStuff"_s, {{u"@Id_Stuff"_s, goods},
                                                      {u"@DocDate01"_s, from},
                                                      {u"@DocDate02"_s, u"1403/12/29"_s},
                                                      {u"@WorkNum"_s, KardexCall::kValues},
                                                      {u"@ShowFromFirst"_s, showFromFirst},
                                                      {u"@ID4_TypeFee"_s, 1},
                                                      {u"@YearsID_In"_s, StockLedger::kYears},
                                                      {u"@IDWorkUn_In"_s, workUn}});
    }

    // The running values over the procedure's rows beside the stored ones.
    void expectRunningValuesAsStored(DataSet rows, qint64 goods, const QString &from)
    {
        const DataSet stored = db().query(u"SELECT RemainQty, RemainRowFee, AvgFee FROM StuffKardex WHERE "
                                          "Id_Stuff = :g AND DocDate >= :d ORDER BY DocDate, IdMain, WorkRowid"_s,
                                          {{u"g"_s, goods}, {u"d"_s, from}});
        KardexRunningValues walk;
        QList<KardexRunningValues::Figures> figures;
        for (rows.First(); !rows.Eof(); rows.Next())
            figures << walk.next(KardexRunningValues::Facts::of(rows));
        // The window's table walks the rows by the same facts.
        DataSet shown = KardexRunningValues::withFigures(rows);
        ASSERT_EQ(shown.RecordCount(), figures.size());
        shown.First();
        for (const KardexRunningValues::Figures &f : std::as_const(figures)) {
            EXPECT_EQ(shown.value(u"OutRowFee"_s).toDouble(), f.OutRowFee);
            EXPECT_EQ(shown.value(u"OutFee"_s).toDouble(), f.OutFee);
            EXPECT_EQ(shown.value(u"RemainRowFee"_s).toDouble(), f.RemainRowFee);
            EXPECT_EQ(shown.value(u"AvgFee"_s).toDouble(), f.AvgFee);
            shown.Next();
        }
        const qsizetype skipped = figures.size() - stored.RecordCount();
        ASSERT_GE(skipped, 0);
        for (int i = 0; i < stored.RecordCount(); ++i) {
            const QVariantList &s = stored.allRows().at(i);
            const KardexRunningValues::Figures &f = figures.at(i + skipped);
            EXPECT_DOUBLE_EQ(f.RemainUnit01, s.at(0).toDouble() / 10000) << "row " << i;
            EXPECT_DOUBLE_EQ(f.RemainRowFee, s.at(1).toDouble()) << "row " << i;
            EXPECT_DOUBLE_EQ(f.AvgFee, s.at(2).toDouble()) << "row " << i;
        }
    }

    std::unique_ptr<StockLedger> ledger;
};

// Under the cost types a purchase comes in at its amount less its row's
// discount, plus its tax, plus its share of the invoice's additions and
// deductions; a second purchase keeps its own share.
TEST_P(KardexProceduresTest, PurchasesComeInAtTheirCostTypeAmount)
{
    const qint64 first = ledger->document(7, u"1403/02/01"_s, {{kTea, 10, 1000}, {kCoffee, 5, 2000}});
    const qint64 second = ledger->document(7, u"1403/02/02"_s, {{kTea, 2, 1000}});
    db().exec(u"UPDATE RowWorkOnStuff SET Discount01 = 500, Tax01 = 300 WHERE Id_Main = :m AND Id_Stuff = :g"_s,
              {{u"m"_s, first}, {u"g"_s, kTea}});
    db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, PlusFee, MinusFee) VALUES (:m, 1000, 200)"_s,
              {{u"m"_s, first}});
    ledger->repostAll();
    const auto given = [this](int typeFee, qint64 document) {
        DataSet rows = connection->call(u"AV_KardexStuff"_s, {{u"@Id_Stuff"_s, kTea},
                                                              {u"@DocDate01"_s, u"1403/02/01"_s},
                                                              {u"@DocDate02"_s, u"1403/12/29"_s},
                                                              {u"@WorkNum"_s, KardexCall::kValues},
                                                              {u"@ShowFromFirst"_s, KardexCall::kWithoutBalance},
                                                              {u"@ID4_TypeFee"_s, typeFee},
                                                              {u"@YearsID_In"_s, StockLedger::kYears},
                                                              {u"@IDWorkUn_In"_s, KardexCall::kIDWorkUn}});
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(u"IdMain"_s).toLongLong() == document)
                return rows.value(u"GivenValue"_s).toLongLong();
        return qint64(-1);
    };
    const std::pair<int, qint64> cases[] = {{2, 9500}, {3, 9800}, {4, 9900}, {5, 10200}};
    for (const auto &[typeFee, value] : cases) {
        SCOPED_TRACE(typeFee);
        EXPECT_EQ(given(typeFee, first), value);
        EXPECT_EQ(given(typeFee, second), 2000);
    }
}

// Over the whole period, and from a date with the balance brought forward,
// the kardex's running values are the stored ones, through negative stock,
// a purchase return, a transfer and a sales return.
TEST_P(KardexProceduresTest, RunningValuesAgreeWithTheStoredAverages)
{
    const DataSet whole = kardex(kTea, u"1403/01/01"_s, KardexCall::kWithoutBalance);
    EXPECT_EQ(whole.RecordCount(), 8);
    expectRunningValuesAsStored(whole, kTea, u"1403/01/01"_s);

    DataSet later = kardex(kTea, u"1403/01/09"_s, KardexCall::kWithBalance);
    ASSERT_EQ(later.RecordCount(), 5);
    later.First();
    EXPECT_EQ(later.value(u"ID_Input"_s).toInt(), KardexCall::kBalanceKind);
    EXPECT_EQ(later.value(u"WorkName"_s).toString(), u"مانده از قبل"_s);
    EXPECT_DOUBLE_EQ(later.value(u"InpUnit01"_s).toDouble(), 0);
    expectRunningValuesAsStored(later, kTea, u"1403/01/09"_s);

    // Without the balance the rows begin from zero stock.
    EXPECT_EQ(kardex(kTea, u"1403/01/09"_s, KardexCall::kWithoutBalance).RecordCount(), 4);
    // The destination goods item's kardex enters the transfer at the source's value.
    DataSet coffee = kardex(kCoffee, u"1403/01/01"_s, KardexCall::kWithoutBalance);
    ASSERT_EQ(coffee.RecordCount(), 1);
    coffee.First();
    EXPECT_EQ(coffee.value(u"StoreName"_s).toString(), u"انبار چهار"_s);
    EXPECT_DOUBLE_EQ(coffee.value(u"InpFee"_s).toDouble(), 1900);   // the average restarted from the value left
    expectRunningValuesAsStored(coffee, kCoffee, u"1403/01/01"_s);
}

// A sales return comes back at the running average, the value its
// cost-of-goods pair posts, not at the price it was sold at: its row shows
// that average as its unit cost, and quantity × that cost as its value.
TEST_P(KardexProceduresTest, ASalesReturnComesBackAtTheAverageNotItsPrice)
{
    ledger->document(7, u"1403/01/13"_s, {{kTea, 4, 500}});
    ledger->document(15, u"1403/01/14"_s, {{kTea, 2, 7777}});
    ledger->repostAll();
    const DataSet shown = KardexRunningValues::withFigures(kardex(kTea, u"1403/01/14"_s, KardexCall::kWithBalance));
    ASSERT_EQ(shown.RecordCount(), 2);
    const QVariantList returned = shown.allRows().at(1);
    const auto cell = [&shown, &returned](const QString &column) {
        return returned.at(shown.fieldNames().indexOf(column)).toDouble();
    };
    EXPECT_EQ(int(cell(u"ID_Input"_s)), 15);
    // 5 at 2,000 before it (the return of the 12th came back at zero stock).
    EXPECT_DOUBLE_EQ(cell(u"InpFee"_s), 400);
    EXPECT_DOUBLE_EQ(cell(u"InpRowFee"_s), 800);
    EXPECT_DOUBLE_EQ(cell(u"RemainRowFee"_s), 2800);
    EXPECT_DOUBLE_EQ(cell(u"AvgFee"_s), 400);
    expectRunningValuesAsStored(kardex(kTea, u"1403/01/01"_s, KardexCall::kWithoutBalance), kTea, u"1403/01/01"_s);
}

// Rows carry their document, kind name, store and goods; a call without the
// program's fixed number answers nothing.
TEST_P(KardexProceduresTest, RowsNameTheirDocumentsAndOnlyTheProgramGetsThem)
{
    DataSet rows = kardex(kTea, u"1403/01/07"_s, KardexCall::kWithoutBalance);
    rows.First();
    EXPECT_EQ(rows.value(u"WorkName"_s).toString(), u"برگشت خرید"_s);
    EXPECT_EQ(rows.value(u"DocDate"_s).toString(), u"1403/01/07"_s);
    EXPECT_DOUBLE_EQ(rows.value(u"OutedFee"_s).toDouble(), 1300);
    EXPECT_EQ(rows.value(u"StoreName"_s).toString(), u"انبار سه"_s);
    EXPECT_EQ(rows.value(u"NameStuff"_s).toString(), u"چای"_s);
    EXPECT_EQ(rows.value(u"Rowid"_s).toInt(), 1);
    EXPECT_TRUE(kardex(kTea, u"1403/01/01"_s, KardexCall::kWithoutBalance, 1).IsEmpty());
}

// The store kardex lists the movements of one store's rows, with the
// quantity each goods item held there before the range when asked.
TEST_P(KardexProceduresTest, TheStoreKardexListsOneStore)
{
    const auto store = [this](int key, int showFromFirst) {
        return connection->call(u"AV_KardexStore"_s, {{u"@Id_Store"_s, key},
                                                      {u"@DocDate01"_s, u"1403/01/10"_s},
                                                      {u"@DocDate02"_s, u""_s},
                                                      {u"@WorkNum"_s, 1},
                                                      {u"@ShowFromFirst"_s, showFromFirst},
                                                      {u"@YearsID_In"_s, StockLedger::kYears},
                                                      {u"@IDWorkUn_In"_s, KardexCall::kIDWorkUn}});
    };
    EXPECT_EQ(store(3, KardexCall::kWithoutBalance).RecordCount(), 3);
    DataSet withBalance = store(3, KardexCall::kWithBalance);
    ASSERT_EQ(withBalance.RecordCount(), 4);
    withBalance.First();
    EXPECT_DOUBLE_EQ(withBalance.value(u"OutUnit01"_s).toDouble(), 3);   // the tea stood at -3 before the 10th
    DataSet four = store(4, KardexCall::kWithBalance);
    ASSERT_EQ(four.RecordCount(), 1);
    four.First();
    EXPECT_EQ(four.value(u"NameStuff"_s).toString(), u"قهوه"_s);
    EXPECT_EQ(four.value(u"StoreName"_s).toString(), u"انبار چهار"_s);
    EXPECT_DOUBLE_EQ(four.value(u"InpUnit01"_s).toDouble(), 1);

    // A row that names its store belongs there, whatever its goods' store,
    // and takes its place in date order among the store's own goods.
    db().exec(u"UPDATE StuffKardex SET IDStore = 3 WHERE Id_Stuff = :g"_s, {{u"g"_s, kCoffee}});
    DataSet three = store(3, KardexCall::kWithoutBalance);
    QStringList walk;
    for (three.First(); !three.Eof(); three.Next())
        walk << three.value(u"DocDate"_s).toString() + u" "_s + three.value(u"NameStuff"_s).toString();
    EXPECT_EQ(walk, (QStringList{u"1403/01/10 چای"_s, u"1403/01/11 چای"_s, u"1403/01/11 قهوه"_s,
                                 u"1403/01/12 چای"_s}));
    EXPECT_TRUE(store(4, KardexCall::kWithoutBalance).IsEmpty());
}

VARDA_ON_BOTH_ENGINES(KardexProceduresTest);

} // namespace
