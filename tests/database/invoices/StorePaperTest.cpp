/*
 * Checks the AV_StorePaper4WorkStuff procedure on a company database filled with one sale invoice
 * of two goods rows. SetUp opens the company, writes the names the rows refer to and keeps the
 * invoice id in sale, which both tests hand to paper. One test walks the rows and reads their
 * values; the other counts the rows found under different periods and dates.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kYears = 1;

// The store paper of an invoice: its goods rows with store, goods and unit
// names in the order they were entered, narrowed by period and dates only
// when they are given.
class StorePaperTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار مرکزی')"_s);
        db().exec(u"INSERT INTO StuffUnit (id, name) VALUES (1, 'عدد'), (2, 'کارتن')"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes) VALUES (901, 'چای', 41), (902, 'قند', 42)"_s);
        sale = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, PaperNum, YearsID) "
                           "VALUES (6, '1403/03/10', '77', :y)"_s,
                           {{u"y"_s, kYears}}, u"id"_s);
        // Goods 902 go in before 901, so an answer sorted by goods number would fail the order
        // check. This row has no description and store 0, so it must show the goods name and an
        // empty store name.
        row(902, u""_s, 0, 4);
        row(901, u"چای سبز"_s, 3, 2.5);
    }

    void row(qint64 goods, const QString &desc, int store, double count)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, StuffDesc, IDStore, ValueUnit01, ValueUnit02, "
                  "Id_Unit01, Id_Unit02, Fee) VALUES (:m, :g, :d, :s, :c, 1, 1, 2, 5000)"_s,
                  {{u"m"_s, sale}, {u"g"_s, goods}, {u"d"_s, desc}, {u"s"_s, store}, {u"c"_s, count}});
    }

    // An empty date or a period of 0 leaves that side open. The invoice id has no such open value:
    // 0 finds no rows.
    DataSet paper(qint64 id, const QString &from, const QString &to, int years)
    {
        return connection->call(u"AV_StorePaper4WorkStuff"_s, {{u"@IdMain"_s, id},
                                                               {u"@DocDate01"_s, from},
                                                               {u"@DocDate02"_s, to},
                                                               {u"@YearsID_In"_s, years}});
    }

    qint64 sale = 0;
};

TEST_P(StorePaperTest, ListsTheRowsWithTheirNames)
{
    DataSet rows = paper(sale, QString(), QString(), 0);
    ASSERT_EQ(rows.RecordCount(), 2);
    rows.First();
    EXPECT_EQ(rows.value(u"NameStuff"_s).toString(), u"قند"_s);
    EXPECT_EQ(rows.value(u"shakhes"_s).toLongLong(), 42);
    EXPECT_EQ(rows.value(u"StoreName"_s).toString(), QString());
    EXPECT_DOUBLE_EQ(rows.value(u"ValueUnit01"_s).toDouble(), 4);
    rows.Next();
    EXPECT_EQ(rows.value(u"NameStuff"_s).toString(), u"چای سبز"_s);
    EXPECT_EQ(rows.value(u"StoreName"_s).toString(), u"انبار مرکزی"_s);
    EXPECT_EQ(rows.value(u"NameUnit01"_s).toString(), u"عدد"_s);
    EXPECT_EQ(rows.value(u"NameUnit02"_s).toString(), u"کارتن"_s);
    EXPECT_EQ(rows.value(u"PaperNum"_s).toString().trimmed(), u"77"_s);
    // Both rows store a fee of 5000, yet the paper must not carry the column.
    EXPECT_FALSE(rows.hasField(u"Fee"_s));
}

TEST_P(StorePaperTest, PeriodAndDatesNarrowOnlyWhenGiven)
{
    struct Case
    {
        qint64 id;
        QString from, to;
        int years;
        int rows;
    };
    // The invoice is dated 1403/03/10, so both bounds on that day still find its 2 rows, while a
    // start one day later or an end one day earlier finds none.
    const QList<Case> cases{{0, {}, {}, 0, 0},
                            {sale, {}, {}, kYears, 2},
                            {sale, {}, {}, kYears + 1, 0},
                            {sale, u"1403/03/10"_s, u"1403/03/10"_s, kYears, 2},
                            {sale, u"1403/03/11"_s, {}, 0, 0},
                            {sale, {}, u"1403/03/09"_s, 0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(paper(c.id, c.from, c.to, c.years).RecordCount(), c.rows) << c.id << " " << c.from.toStdString() << " " << c.to.toStdString() << " " << c.years;
}

VARDA_ON_BOTH_ENGINES(StorePaperTest);

} // namespace
