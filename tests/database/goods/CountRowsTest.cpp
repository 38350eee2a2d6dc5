#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "support/QtPrinters.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A count's rows go in through one call: each column keeps exactly the
// value given for it, in the order given, however many rows there are.
class CountRowsTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        header = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) VALUES (601701, '1403/05/01', 1)"_s,
                             {}, u"id"_s);
    }

    // A row in the procedure's column order: header, store, goods, text,
    // unit 1, quantity 1, unit 2, quantity 2, fee, discount, discount %,
    // tax, tax %, seller's share.
    QVariantList row(qint64 goods, const QString &text, double quantity01, double quantity02, qint64 fee) const
    {
        return {header, 3, goods, text, 1, quantity01, 2, quantity02, fee, 0, 0.0, 0, 0.0, 0.0};
    }

    qint64 insert(const QVariantList &rows)
    {
        return connection->call(u"AC_ConfigRowWorkStuff_InsertCountRows"_s, {{u"@Rows"_s, rows}}).Expr1();
    }

    DataSet stored()
    {
        return db().query(u"SELECT Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, ValueUnit02, Fee, "
                          "SellerCent, Discount01 FROM RowWorkOnStuff WHERE Id_Main = :m ORDER BY id"_s,
                          {{u"m"_s, header}});
    }

    qint64 header = 0;
};

TEST_P(CountRowsTest, EveryValueIsStoredAsGiven)
{
    struct Case
    {
        qint64 goods;
        QString text;
        double quantity01;
        double quantity02;
        qint64 fee;
    };
    // A unit price keeps its fraction in a real column, so a whole fee is
    // exact on every engine up to fifteen digits.
    const QList<Case> cases{
        {11, u"برنج ایرانی"_s, 2.5, 0, 1200},
        {12, u"tab\there\\slash\nline"_s, -1.0 / 3, 0.1, 0},
        {13, QString(), -0.0001, -2.75, 999999999999999LL},
        {14, u"'; DROP TABLE RowWorkOnStuff; --"_s, 123456.789012, 1e-7, -45},
    };
    QVariantList rows;
    for (const Case &c : cases)
        rows << QVariant(row(c.goods, c.text, c.quantity01, c.quantity02, c.fee));
    ASSERT_EQ(insert(rows), cases.size());

    DataSet back = stored();
    ASSERT_EQ(back.RecordCount(), cases.size());
    back.First();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.goods);
        EXPECT_EQ(back.value(u"Id_Main"_s).toLongLong(), header);
        EXPECT_EQ(back.value(u"IDStore"_s).toLongLong(), 3);
        EXPECT_EQ(back.value(u"Id_Stuff"_s).toLongLong(), c.goods);
        EXPECT_EQ(back.value(u"StuffDesc"_s).toString(), c.text);
        EXPECT_EQ(back.value(u"ValueUnit01"_s).toDouble(), c.quantity01);
        EXPECT_EQ(back.value(u"ValueUnit02"_s).toDouble(), c.quantity02);
        EXPECT_EQ(back.value(u"Fee"_s).toLongLong(), c.fee);
        EXPECT_EQ(back.value(u"SellerCent"_s).toDouble(), 0.0);
        back.Next();
    }
}

// Thousands of rows, past what one statement or one held batch carries,
// keep their order; a row of the wrong width stores nothing.
TEST_P(CountRowsTest, ManyRowsKeepTheirOrderAndAShortRowStoresNone)
{
    constexpr int kRows = 2345;
    QVariantList rows;
    for (int i = 0; i < kRows; ++i)
        rows << QVariant(row(1000 + i, u"کالا %1"_s.arg(i), i / 4.0, 0, i * 7));
    ASSERT_EQ(insert(rows), kRows);
    DataSet back = stored();
    ASSERT_EQ(back.RecordCount(), kRows);
    back.First();
    for (int i = 0; i < kRows; ++i, back.Next())
        ASSERT_EQ(back.value(u"Id_Stuff"_s).toLongLong(), 1000 + i);

    QVariantList shortRow = row(5, u"x"_s, 1, 0, 1);
    shortRow.removeLast();
    EXPECT_ANY_THROW(insert({QVariant(row(4, u"y"_s, 1, 0, 1)), QVariant(shortRow)}));
    EXPECT_EQ(stored().RecordCount(), kRows);
}

VARDA_ON_BOTH_ENGINES(CountRowsTest);

} // namespace
