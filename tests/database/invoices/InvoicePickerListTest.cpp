#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/DirectQuery.h"
#include "database/procedures/EngineTextOrder.h"
#include "database/procedures/invoices/InvoicePayable.h"

#include <QHash>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kYears = 1;

// Headers of the period for the invoice picker: a sale whose amount is
// stored, a purchase to an account that does not exist whose amount is
// not (rows and additions summed), a sale with neither rows nor amount, and
// a sale of another period.
class InvoicePickerListTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        for (const auto &[id, name] : {std::pair{7001, u"خریدار"_s}, std::pair{7002, u"فروشنده"_s}})
            db().exec(u"INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:i, :i, :i, :n)"_s,
                      {{u"i"_s, id}, {u"n"_s, name}});
        stored = header(6, u"1403/02/01"_s, kYears, 7001);
        row(stored, 1200, 2);
        connection->call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, stored}});
        summed = header(7, u"1403/01/15"_s, kYears, 7999);
        row(summed, 333, 1.5);
        row(summed, 1000, 3);
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, PlusFee, MinusFee) VALUES (:m, 900, 300, 45)"_s,
                  {{u"m"_s, summed}});
        empty = header(6, u"1403/01/15"_s, kYears, 7002);
        row(header(6, u"1402/12/01"_s, kYears + 1, 7001), 900, 1);
    }

    qint64 header(int kind, const QString &date, int years, qint64 acc)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID, Id_Acc, Discount02, Tax02) "
                           "VALUES (:k, :d, :y, :a, 5, 9)"_s,
                           {{u"k"_s, kind}, {u"d"_s, date}, {u"y"_s, years}, {u"a"_s, acc}}, u"id"_s);
    }

    void row(qint64 main, qint64 fee, double count)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01) VALUES (:m, 1, :f, :c)"_s,
                  {{u"m"_s, main}, {u"f"_s, fee}, {u"c"_s, count}});
    }

    // The list of the kinds, of the documents dated from .. to when given.
    DataSet picked(const QString &kinds, const QString &from = {}, const QString &to = {})
    {
        return connection->call(u"AV_ReportOnlyMainWorkStuff"_s,
                                {{u"@IdMain"_s, 0}, {u"@IdAcc_In"_s, 0}, {u"@DocDate01"_s, from},
                                 {u"@DocDate02"_s, to}, {u"@WorkDate01"_s, QString()},
                                 {u"@WorkDate02"_s, QString()}, {u"@IDSaller"_s, 0}, {u"@Ts4Print_In"_s, 0},
                                 {u"@IdStatus_In"_s, 0}, {u"@IDInput_Str"_s, kinds}, {u"@YearsID_In"_s, kYears}});
    }

    qint64 stored = 0;
    qint64 summed = 0;
    qint64 empty = 0;
};

// The period's headers newest first (the later id first on one date), each
// with its account's name as a join on the header gives it, of the same
// type (empty for an account that does not exist), and its amount as the
// header's own read gives it, stored or summed.
TEST_P(InvoicePickerListTest, NamesAndAmountsAreThoseOfEachHeader)
{
    ASSERT_FALSE(db().scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, stored}})
                     .isNull());
    const DataSet joined = DirectQuery::read(db(),
                                             u"SELECT m.id, COALESCE(a.nameacc, '') FROM MainWorkOnStuff m "
                                               "LEFT JOIN MainAcc a ON a.id = m.Id_Acc WHERE m.YearsID = :years "
                                               "ORDER BY m.DocDate DESC, m.id DESC"_s,
                                             {{u"years"_s, kYears}});
    const DataSet list = picked(QString());
    ASSERT_EQ(list.allRows().size(), 3);
    ASSERT_EQ(joined.allRows().size(), 3);
    const int id = list.fieldIndex(u"IdMain"_s);
    const int name = list.fieldIndex(u"NameAcc"_s);
    const int amount = list.fieldIndex(u"FeePure"_s);
    for (qsizetype r = 0; r < 3; ++r) {
        const QVariantList &line = list.allRows().at(r);
        const QVariantList &want = joined.allRows().at(r);
        EXPECT_EQ(line.at(id).toLongLong(), want.at(0).toLongLong());
        EXPECT_EQ(line.at(name), want.at(1)) << r;
        EXPECT_EQ(line.at(name).metaType(), want.at(1).metaType()) << r;
        EXPECT_EQ(line.at(amount).toLongLong(), InvoicePayable::ofHeader(db(), line.at(id).toLongLong())) << r;
        EXPECT_EQ(line.at(amount).metaType(), QMetaType::fromType<qlonglong>()) << r;
    }
    const QList<qint64> order{stored, empty, summed};
    for (qsizetype r = 0; r < 3; ++r)
        EXPECT_EQ(list.allRows().at(r).at(id).toLongLong(), order.at(r));
    EXPECT_EQ(list.allRows().at(0).at(name).toString(), u"خریدار"_s);
    EXPECT_EQ(list.allRows().at(2).at(name).toString(), QString());
    EXPECT_GT(list.allRows().at(2).at(amount).toLongLong(), 0);
    EXPECT_EQ(list.allRows().at(1).at(amount).toLongLong(), 0);
}

// A kind with no headers lists nothing.
TEST_P(InvoicePickerListTest, AKindWithoutHeadersListsNothing)
{
    EXPECT_TRUE(picked(u"16"_s).allRows().isEmpty());
    EXPECT_EQ(picked(u"7"_s).allRows().size(), 1);
}

// The headers stand in the order the engine gives "date descending, later
// id first" whatever form their dates are written in, repeated or not, for
// every kind, one kind (read in the engine's order) or several (ordered by
// the program).
TEST_P(InvoicePickerListTest, TheOrderIsTheEnginesOrderOfDatesForEveryDateForm)
{
    const QStringList dates{u"1403/5/2"_s,   u"1403/05/02"_s, u"1403/05/02"_s, u""_s,          u"۱۴۰۳/۰۱/۰۱"_s,
                            u"1403-01-01"_s, u"1403/12/30"_s, u"abc"_s,        u"ABC"_s,       u"1403/1/10"_s,
                            u"Z"_s,          u"a b"_s,        u"'x"_s,         u"\"y\\z"_s, u"1403/05/02 "_s,
                            u"1403/5/2"_s,   u"ب"_s,          u"1402/12/01"_s};
    for (qsizetype i = 0; i < dates.size(); ++i)
        header(i % 3 == 0 ? 15 : 6, dates.at(i), kYears, 7001);
    const struct
    {
        QString kinds;
        QString where;
    } cases[] = {{QString(), QString()}, {u"6"_s, u" AND ID_Input = 6"_s}, {u"6,15"_s, u" AND ID_Input IN (6, 15)"_s}};
    for (const auto &c : cases) {
        const DataSet engine = db().query(u"SELECT id FROM MainWorkOnStuff WHERE YearsID = :years"_s + c.where
                                              + u" ORDER BY DocDate DESC, id DESC"_s,
                                          {{u"years"_s, kYears}});
        const DataSet list = picked(c.kinds);
        ASSERT_EQ(list.allRows().size(), engine.allRows().size()) << c.kinds.toStdString();
        ASSERT_GT(list.allRows().size(), 6) << c.kinds.toStdString();
        const int id = list.fieldIndex(u"IdMain"_s);
        for (qsizetype r = 0; r < engine.allRows().size(); ++r)
            EXPECT_EQ(list.allRows().at(r).at(id).toLongLong(), engine.allRows().at(r).at(0).toLongLong())
                << c.kinds.toStdString() << ' ' << r;
    }
    // The places of the distinct dates are those of the column's own order.
    const DataSet distinct = db().query(u"SELECT DISTINCT DocDate FROM MainWorkOnStuff ORDER BY DocDate"_s);
    const EngineTextOrder order(db(), QSet<QString>(dates.cbegin(), dates.cend()) | QSet<QString>{u"1403/02/01"_s,
                                                                                                u"1403/01/15"_s});
    ASSERT_EQ(distinct.allRows().size(), 18);
    for (qsizetype r = 0; r < distinct.allRows().size(); ++r)
        EXPECT_EQ(order.placeOf(distinct.allRows().at(r).at(0).toString()), r) << r;
    EXPECT_EQ(order.placeOf(u"1403/03/03"_s), -1);
}

// Every column of every line is the header's own, typed as the list types
// it, whatever the kind and however many kinds are listed (one kind is not
// read but known): the lines match a plain read of the headers joined to
// their accounts, in the engine's order.
TEST_P(InvoicePickerListTest, EveryColumnIsTheHeadersOwnAndTyped)
{
    header(15, u"1403/02/01"_s, kYears, 7002);
    header(601723, u"1403/01/20"_s, kYears, 7001);
    header(7, u"1403/02/01"_s, kYears, 7001);
    db().exec(u"UPDATE MainWorkOnStuff SET Id_WokInput = id * 7, PaperNum = 'P' || id, WorkDate = '1403/03/1' || (id % 9), "
              "IDSaller = id % 3"_s);
    const auto whole = QMetaType::fromType<qlonglong>();
    const auto text = QMetaType::fromType<QString>();
    // The list's column, the reference's column (-1: none) and its type.
    const struct
    {
        int column;
        int read;
        QMetaType type;
    } columns[] = {{0, 0, whole}, {1, 1, QMetaType::fromType<int>()}, {2, -1, text}, {3, 2, whole},
                   {4, 3, text},  {5, 4, text},                       {6, 5, whole}, {7, 6, text},
                   {8, -1, whole}, {9, 7, text},                      {10, 8, whole}};
    const QHash<int, QString> captions{
        {6, u"فروش"_s}, {7, u"خريد"_s}, {15, u"برگشت فروش"_s}, {601723, u"رسید ورود به انبار"_s}};
    const struct
    {
        QString kinds;
        QString where;
        qsizetype lines;
    } cases[] = {{QString(), QString(), 6},
                 {u"6"_s, u" AND m.ID_Input = 6"_s, 2},
                 {u"601723"_s, u" AND m.ID_Input = 601723"_s, 1},
                 {u"6,15"_s, u" AND m.ID_Input IN (6, 15)"_s, 3}};
    for (const auto &k : cases) {
        const DataSet reference =
            db().query(u"SELECT m.id, m.ID_Input, m.Id_WokInput, m.PaperNum, m.DocDate, m.Id_Acc, COALESCE(a.nameacc, ''), "
                       "m.WorkDate, m.IDSaller FROM MainWorkOnStuff m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
                       "WHERE m.YearsID = :years"_s
                           + k.where + u" ORDER BY m.DocDate DESC, m.id DESC"_s,
                       {{u"years"_s, kYears}});
        const DataSet list = picked(k.kinds);
        ASSERT_EQ(list.fieldNames(), (QStringList{u"IdMain"_s, u"ID_Input"_s, u"WorkName"_s, u"Id_WokInput"_s,
                                                  u"PaperNum"_s, u"DocDate"_s, u"Id_Acc"_s, u"NameAcc"_s, u"FeePure"_s,
                                                  u"WorkDate"_s, u"IDSaller"_s}));
        ASSERT_EQ(list.allRows().size(), k.lines) << k.kinds.toStdString();
        ASSERT_EQ(reference.allRows().size(), k.lines) << k.kinds.toStdString();
        for (qsizetype r = 0; r < list.allRows().size(); ++r) {
            const QVariantList &line = list.allRows().at(r);
            const QVariantList &want = reference.allRows().at(r);
            for (const auto &c : columns) {
                EXPECT_EQ(line.at(c.column).metaType(), c.type) << k.kinds.toStdString() << ' ' << r << ' ' << c.column;
                if (c.read >= 0) {
                    EXPECT_EQ(line.at(c.column).toString(), want.at(c.read).toString())
                        << k.kinds.toStdString() << ' ' << r << ' ' << c.column;
                }
            }
            EXPECT_EQ(line.at(2).toString(), captions.value(want.at(1).toInt())) << k.kinds.toStdString() << ' ' << r;
            EXPECT_EQ(line.at(8).toLongLong(), InvoicePayable::ofHeader(db(), want.at(0).toLongLong()))
                << k.kinds.toStdString() << ' ' << r;
        }
    }
}

// A period bounded by both its dates lists the lines the unbounded list
// holds within it, in the same order and of the same values and types,
// whether it is long (read in two halves at once on SQLite, the day in its
// middle in the earlier half), two days long, one day, or given backwards.
TEST_P(InvoicePickerListTest, ABoundedPeriodListsTheWholeListsLinesWithinIt)
{
    for (int i = 0; i < 60; ++i) {
        const qint64 id = header(i % 4 == 0 ? 15 : 6, u"1403/03/%1"_s.arg(1 + i % 20, 2, 10, QLatin1Char('0')),
                                 kYears, i % 3 == 0 ? 7999 : 7001 + i % 2);
        if (i % 5 == 0)
            row(id, 100 + i, 2);
    }
    db().exec(u"UPDATE MainWorkOnStuff SET PaperNum = 'P' || id, WorkDate = '1403/04/0' || (id % 7), "
              "IDSaller = id % 3"_s);
    const struct
    {
        QString kinds;
        QString from;
        QString to;
    } cases[] = {{u"6"_s, u"1403/01/01"_s, u"1403/12/29"_s}, {u"6"_s, u"1403/03/02"_s, u"1403/03/18"_s},
                 {u"6,15"_s, u"1403/03/05"_s, u"1403/03/15"_s}, {u"6"_s, u"1403/03/07"_s, u"1403/03/08"_s},
                 {u"6"_s, u"1403/03/07"_s, u"1403/03/07"_s},  {u"6"_s, u"1403/03/15"_s, u"1403/03/05"_s},
                 {QString(), u"1403/02/01"_s, u"1403/03/10"_s}};
    for (const auto &c : cases) {
        const QString name = c.kinds + u' ' + c.from + u' ' + c.to;
        const DataSet whole = picked(c.kinds);
        const int date = whole.fieldIndex(u"DocDate"_s);
        QVector<QVariantList> within;
        for (const QVariantList &line : whole.allRows())
            if (line.at(date).toString() >= c.from && line.at(date).toString() <= c.to)
                within.append(line);
        const DataSet bounded = picked(c.kinds, c.from, c.to);
        ASSERT_EQ(bounded.allRows().size(), within.size()) << name.toStdString();
        for (qsizetype r = 0; r < within.size(); ++r)
            for (int f = 0; f < bounded.FieldCount(); ++f) {
                EXPECT_EQ(bounded.allRows().at(r).at(f), within.at(r).at(f)) << name.toStdString() << ' ' << r << ' ' << f;
                EXPECT_EQ(bounded.allRows().at(r).at(f).metaType(), within.at(r).at(f).metaType())
                    << name.toStdString() << ' ' << r << ' ' << f;
            }
    }
}

// A header written by the caller's transaction and not yet committed is
// listed in a bounded period too, in either half of it.
TEST_P(InvoicePickerListTest, AHeaderNotYetCommittedIsListed)
{
    db().beginTransaction();
    const qint64 early = header(6, u"1403/01/02"_s, kYears, 7001);
    const qint64 late = header(6, u"1403/11/02"_s, kYears, 7001);
    const DataSet list = picked(u"6"_s, u"1403/01/01"_s, u"1403/12/29"_s);
    db().rollback();
    const int id = list.fieldIndex(u"IdMain"_s);
    QList<qint64> ids;
    for (const QVariantList &line : list.allRows())
        ids.append(line.at(id).toLongLong());
    EXPECT_EQ(ids, (QList<qint64>{late, stored, empty, early}));
}

// The planner's settings the list changes for its read of the headers are
// as they were once it is read, for what the caller's transaction runs
// next.
TEST_P(InvoicePickerListTest, TheCallersTransactionKeepsItsPlannerSettings)
{
    if (!db().dialect().isPostgres())
        GTEST_SKIP() << "SQLite has no such settings";
    const QStringList settings{u"max_parallel_workers_per_gather"_s, u"parallel_tuple_cost"_s};
    db().beginTransaction();
    for (const QString &setting : settings)
        db().scalar(u"SELECT set_config(:s, '7', true)"_s, {{u"s"_s, setting}});
    EXPECT_EQ(picked(u"6"_s, u"1403/01/01"_s, u"1403/12/29"_s).allRows().size(), 2);
    for (const QString &setting : settings)
        EXPECT_EQ(db().scalar(u"SELECT current_setting(:s)"_s, {{u"s"_s, setting}}).toString(), u"7"_s)
            << setting.toStdString();
    db().rollback();
}

VARDA_ON_BOTH_ENGINES(InvoicePickerListTest);

} // namespace
