#include "EngineTest.h"

#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/SchemaRunner.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

using RowState = MemoryTable::RowState;

const QList<SchemaRunner::Script> kScripts = {
    {1, QStringLiteral("0001_acc.sql"),
     QStringLiteral("CREATE TABLE Acc (\n  ID {{IDENTITY}},\n  NameAcc VARCHAR(100) NOT NULL,\n"
                    "  Mande BIGINT NOT NULL DEFAULT 0\n);\n")},
};

// The per-form writer of these tests: each change becomes one statement.
MemoryTable::Writer accWriter(Database &db)
{
    return [&db](const MemoryTable::Change &c) {
        switch (c.state) {
        case RowState::Deleted:
            db.exec(QStringLiteral("DELETE FROM Acc WHERE ID = :id"),
                    {{QStringLiteral("id"), c.oldField(QStringLiteral("id")).AsLargeInt()}});
            break;
        case RowState::Modified:
            db.exec(QStringLiteral("UPDATE Acc SET NameAcc = :n, Mande = :m WHERE ID = :id"),
                    {{QStringLiteral("n"), c.newValue(QStringLiteral("NameAcc"))},
                     {QStringLiteral("m"), c.field(QStringLiteral("Mande")).AsLargeInt()},
                     {QStringLiteral("id"), c.oldField(QStringLiteral("id")).AsLargeInt()}});
            break;
        case RowState::Inserted:
            db.exec(QStringLiteral("INSERT INTO Acc (NameAcc, Mande) VALUES (:n, :m)"),
                    {{QStringLiteral("n"), c.newValue(QStringLiteral("NameAcc"))},
                     {QStringLiteral("m"), c.field(QStringLiteral("Mande")).AsLargeInt()}});
            break;
        case RowState::Unchanged:
            break;
        }
    };
}

QStringList names(MemoryTable &t, const QString &field = QStringLiteral("NameAcc"))
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(field).AsString();
    return out;
}

class MemoryTableTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        SchemaRunner(db()).apply(kScripts);
        const std::pair<const char *, int> rows[] = {{"صندوق", 1000}, {"بانک", 2000}, {"انبار", 3000}};
        for (const auto &[name, amount] : rows)
            db().exec(QStringLiteral("INSERT INTO Acc (NameAcc, Mande) VALUES (:n, :m)"),
                      {{QStringLiteral("n"), QString::fromUtf8(name)}, {QStringLiteral("m"), amount}});
        table.load(readAcc());
    }

    DataSet readAcc()
    {
        return db().query(QStringLiteral("SELECT ID AS id, NameAcc, Mande FROM Acc ORDER BY ID"));
    }

    QStringList storedNames()
    {
        QStringList out;
        const DataSet ds = readAcc();
        for (const QVariantList &row : ds.allRows())
            out << QStringLiteral("%1=%2").arg(row.at(1).toString()).arg(row.at(2).toLongLong());
        return out;
    }

    // Edit the first row, append one, delete the second.
    void makeEdits()
    {
        table.First();
        table.Edit();
        table.setValue(QStringLiteral("Mande"), QStringLiteral("1,250,000"));
        table.Post();
        table.Append();
        table.setValue(QStringLiteral("NameAcc"), QStringLiteral("تنخواه"));
        table.setValue(QStringLiteral("Mande"), 7);
        table.Post();
        table.setRecNo(2);
        table.Delete();
    }

    MemoryTable table;
};

TEST_P(MemoryTableTest, AppliesEditsInsertsAndDeletesInOneTransactionAndMerges)
{
    makeEdits();
    EXPECT_EQ(names(table), (QStringList{QStringLiteral("صندوق"), QStringLiteral("انبار"), QStringLiteral("تنخواه")}));
    ASSERT_TRUE(table.UpdatesPending());
    const QList<MemoryTable::Change> changes = table.changes();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0).state, RowState::Deleted);
    EXPECT_EQ(changes.at(0).oldValue(QStringLiteral("NameAcc")), QVariant(QStringLiteral("بانک")));
    EXPECT_EQ(changes.at(1).state, RowState::Modified);
    EXPECT_EQ(changes.at(1).oldField(QStringLiteral("Mande")).AsLargeInt(), 1000);
    EXPECT_EQ(changes.at(1).field(QStringLiteral("Mande")).AsLargeInt(), 1250000);
    EXPECT_EQ(changes.at(2).state, RowState::Inserted);
    EXPECT_TRUE(changes.at(2).oldValues.isEmpty());

    table.ApplyUpdates(db(), accWriter(db()));

    EXPECT_EQ(storedNames(), (QStringList{QStringLiteral("صندوق=1250000"), QStringLiteral("انبار=3000"),
                                          QStringLiteral("تنخواه=7")}));
    EXPECT_FALSE(table.UpdatesPending());
    EXPECT_EQ(db().transactionDepth(), 0);
    table.CancelUpdates();   // the merged rows are the new read state
    EXPECT_EQ(names(table), (QStringList{QStringLiteral("صندوق"), QStringLiteral("انبار"), QStringLiteral("تنخواه")}));
}

TEST_P(MemoryTableTest, CancelUpdatesBringsBackTheRowsAsRead)
{
    makeEdits();
    table.CancelUpdates();
    EXPECT_FALSE(table.UpdatesPending());
    EXPECT_EQ(names(table), (QStringList{QStringLiteral("صندوق"), QStringLiteral("بانک"), QStringLiteral("انبار")}));
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("Mande")).AsLargeInt(), 1000);
    EXPECT_EQ(table.UpdateStatus(), RowState::Unchanged);
    table.ApplyUpdates(db(), [](const MemoryTable::Change &) { FAIL() << "nothing to write"; });
}

TEST_P(MemoryTableTest, AFailingWriterLeavesTheDatabaseAndTheEditsAsTheyWere)
{
    makeEdits();
    table.Append();   // a row the database refuses: NameAcc is NOT NULL
    table.setValue(QStringLiteral("Mande"), 5);
    table.Post();
    const QStringList before = storedNames();
    const QList<MemoryTable::Change> pending = table.changes();

    EXPECT_THROW(table.ApplyUpdates(db(), accWriter(db())), DbError);

    EXPECT_EQ(storedNames(), before);   // the first three changes were rolled back
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(table.changes().size(), pending.size());
    EXPECT_EQ(table.RecordCount(), 4);
    table.Last();
    EXPECT_EQ(table.UpdateStatus(), RowState::Inserted);

    // The kept edits can be mended and saved.
    table.setValue(QStringLiteral("NameAcc"), QStringLiteral("بانک ملت"));
    table.Post();
    table.ApplyUpdates(db(), accWriter(db()));
    EXPECT_EQ(storedNames().size(), 4);
    EXPECT_FALSE(table.UpdatesPending());
}

VARDA_ON_BOTH_ENGINES(MemoryTableTest);

// ---------------------------------------------------------------- in memory only

DataSet sample()
{
    return DataSet({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Mande")},
                   {{1, QStringLiteral("ب"), qint64(200)}, {2, QStringLiteral("الف"), qint64(-5)},
                    {3, QStringLiteral("پ"), qint64(7)}});
}

TEST(MemoryTableRows, RowLevelCancelPostAndStates)
{
    MemoryTable t;
    t.load(sample());
    t.First();
    t.setValue(QStringLiteral("Name"), QStringLiteral("x"));   // starts the edit itself
    EXPECT_EQ(t.state(), MemoryTable::State::Edit);
    EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("x"));
    t.Cancel();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("ب"));
    EXPECT_FALSE(t.UpdatesPending());

    t.setValue(QStringLiteral("Mande"), 1);
    t.Next();   // moving on posts
    EXPECT_EQ(t.state(), MemoryTable::State::Browse);
    t.First();
    EXPECT_EQ(t.UpdateStatus(), RowState::Modified);
    t.setValue(QStringLiteral("Mande"), 200);   // back to the value as read
    t.Post();
    EXPECT_EQ(t.UpdateStatus(), RowState::Unchanged);

    t.Append();
    EXPECT_EQ(t.RecordCount(), 4);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 3);
    t.Append();
    t.Post();
    t.Delete();   // an appended row deleted again leaves nothing to write
    EXPECT_FALSE(t.UpdatesPending());
}

TEST(MemoryTableRows, RefusesValuesTheFieldCannotHold)
{
    MemoryTable t;
    t.load(sample());
    t.First();
    EXPECT_THROW(t.setValue(QStringLiteral("Mande"), QStringLiteral("abc")), DbError);
    EXPECT_THROW(t.setValue(QStringLiteral("Mande"), 1.5), DbError);
    EXPECT_THROW(t.setValue(QStringLiteral("Nope"), 1), DbError);
    t.setValue(QStringLiteral("Mande"), QStringLiteral(""));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("Mande")).IsNull());
    t.setValue(QStringLiteral("Mande"), QStringLiteral("9007199254740993"));   // 2^53 + 1 stays exact
    EXPECT_EQ(t.FieldByName(QStringLiteral("Mande")).AsLargeInt(), 9007199254740993LL);
}

// A field takes the type of its first value that is not empty, however
// far down the rows it comes; a field empty in every row takes any value.
TEST(MemoryTableRows, FieldsTakeTheTypeOfTheirFirstValue)
{
    MemoryTable t;
    t.load(DataSet({u"A"_s, u"B"_s, u"C"_s, u"D"_s},
                   {{QVariant(), QVariant(), QVariant(), 2.5},
                    {QVariant(), u"x"_s, QVariant(), QVariant()},
                    {qint64(5), 7, QVariant(), u"y"_s}}));
    EXPECT_TRUE(t.isIntegerField(0));
    EXPECT_FALSE(t.isNumericField(1));   // text, although a number follows
    EXPECT_FALSE(t.isNumericField(2));
    EXPECT_TRUE(t.isNumericField(3) && !t.isIntegerField(3));
    t.First();
    EXPECT_THROW(t.setValue(u"A"_s, u"abc"_s), DbError);
    t.setValue(u"B"_s, 12);
    EXPECT_EQ(t.value(u"B"_s).typeId(), QMetaType::QString);
    t.setValue(u"C"_s, u"abc"_s);   // no type: held as given
    EXPECT_EQ(t.value(u"C"_s), QVariant(u"abc"_s));
    EXPECT_THROW(t.setValue(u"D"_s, u"abc"_s), DbError);
}

TEST(MemoryTableRows, SortAndFilterKeepTheCurrentRowAndNavigationFollowsThem)
{
    MemoryTable t;
    t.load(sample());
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), 3));
    t.sortBy({{t.fieldIndex(QStringLiteral("Name")), Qt::AscendingOrder}});
    EXPECT_EQ(names(t, QStringLiteral("Name")), (QStringList{QStringLiteral("الف"), QStringLiteral("ب"), QStringLiteral("پ")}));   // Persian order
    t.Locate(QStringLiteral("ID"), 3);
    t.setFilter([](const MemoryTable &table, int record) { return table.recordWhole(record, 2) > 0; });
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    t.sortBy({{t.fieldIndex(QStringLiteral("Mande")), Qt::DescendingOrder}});
    EXPECT_EQ(names(t, QStringLiteral("Name")), (QStringList{QStringLiteral("ب"), QStringLiteral("پ")}));
    t.clearFilter();
    t.sortBy({});
    EXPECT_EQ(names(t, QStringLiteral("Name")), (QStringList{QStringLiteral("ب"), QStringLiteral("الف"), QStringLiteral("پ")}));
}

// Texts sort by the Persian collation (numbers inside in numeric order,
// letters without case); texts the collation holds equal keep their read
// order, and a second key orders within a repeated first one.
TEST(MemoryTableRows, TextsSortByTheCollationWithTiesInReadOrder)
{
    const struct
    {
        const char *what;
        QStringList texts;
        Qt::SortOrder order;
        QList<int> ids;   // the rows' ids in the sorted order; row i holds texts[i - 1]
    } cases[] = {
        {"numbers inside texts", {u"P10"_s, u"P9"_s, u"P100"_s, u"P9"_s}, Qt::AscendingOrder, {2, 4, 1, 3}},
        {"descending", {u"P10"_s, u"P9"_s, u"P100"_s, u"P9"_s}, Qt::DescendingOrder, {3, 1, 2, 4}},
        {"case is no difference", {u"b"_s, u"A"_s, u"a"_s, u"B"_s}, Qt::AscendingOrder, {2, 3, 1, 4}},
        {"dates repeated", {u"1403/02/01"_s, u"1403/01/30"_s, u"1403/02/01"_s, u"1403/01/30"_s, u"1403/10/01"_s},
         Qt::AscendingOrder, {2, 4, 1, 3, 5}},
        {"Persian letters", {u"پ"_s, u"ب"_s, u"الف"_s, u"ب"_s}, Qt::AscendingOrder, {3, 2, 4, 1}},
        {"empty first", {u"ب"_s, QString(), u""_s, u"الف"_s}, Qt::AscendingOrder, {2, 3, 4, 1}},
    };
    for (const auto &c : cases) {
        DataSet rows({u"ID"_s, u"Name"_s});
        for (int i = 0; i < c.texts.size(); ++i)
            rows.appendRow({i + 1, c.texts.at(i)});
        MemoryTable t;
        t.load(rows);
        t.sortBy({{t.fieldIndex(u"Name"_s), c.order}});
        QList<int> ids;
        for (t.First(); !t.Eof(); t.Next())
            ids << t.FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(ids, c.ids) << c.what;
    }
    DataSet rows({u"ID"_s, u"Date"_s, u"Number"_s});
    for (const QVariantList &row : QList<QVariantList>{{1, u"1403/02/01"_s, 7}, {2, u"1403/01/01"_s, 3},
                                                       {3, u"1403/02/01"_s, 5}, {4, u"1403/01/01"_s, 9}})
        rows.appendRow(row);
    MemoryTable t;
    t.load(rows);
    t.sortBy({{t.fieldIndex(u"Date"_s), Qt::DescendingOrder}, {t.fieldIndex(u"Number"_s), Qt::AscendingOrder}});
    QList<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.FieldByName(u"ID"_s).AsInteger();
    EXPECT_EQ(ids, (QList<int>{3, 1, 2, 4})) << "the second key within a repeated date";
}

// A sort on one key orders the rows as the same key followed by a key that
// never differs does (the general way of several keys): empty values first
// going up and last going down, ties in read order, whole numbers at the
// ends of their range, texts by their ranks, rows read in order as well.
TEST(MemoryTableRows, OneKeySortsAsTheSameKeyAmongSeveral)
{
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const struct
    {
        const char *what;
        QVariantList values;
    } cases[] = {
        {"whole numbers with empty ones", {5, QVariant(), -3, 5, qint64(0), QVariant(), most, -3}},
        {"the least whole number", {qint64(4), least, QVariant(), least, qint64(-1), most}},
        {"texts with empty ones", {u"P10"_s, QVariant(QMetaType::fromType<QString>()), u"P9"_s, u""_s, u"p10"_s,
                                   u"ب"_s, u"P9"_s}},
        {"whole numbers read in order, with ties", {9, 7, 7, 3, QVariant()}},
        {"texts read in order, in runs", {u"1403/02/01"_s, u"1403/02/01"_s, u"1403/01/15"_s, u"1403/01/15"_s,
                                          u""_s}},
    };
    for (const auto &c : cases)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            DataSet rows({u"ID"_s, u"Key"_s, u"Same"_s});
            for (int i = 0; i < c.values.size(); ++i)
                rows.appendRow({i + 1, c.values.at(i), 1});
            const auto idsSortedBy = [&rows](const QList<MemoryTable::SortKey> &keys) {
                MemoryTable t;
                t.load(rows);
                t.sortBy(keys);
                QList<int> ids;
                for (t.First(); !t.Eof(); t.Next())
                    ids << t.FieldByName(u"ID"_s).AsInteger();
                return ids;
            };
            EXPECT_EQ(idsSortedBy({{1, order}}), idsSortedBy({{1, order}, {2, Qt::AscendingOrder}}))
                << c.what << (order == Qt::AscendingOrder ? " going up" : " going down");
        }
}

// Values written in place into a row hold what an edit of that row made
// current and posted holds: the same values, of the same types, the same
// row states and change list, and the current row stays where it was.
TEST(MemoryTableRows, ValuesWrittenInPlaceMatchAnEditAndPost)
{
    using Values = QList<std::pair<int, QVariant>>;
    const struct
    {
        const char *what;
        int pos;
        Values values;
    } cases[] = {
        {"a changed number and text", 1, {{2, qint64(9)}, {1, u"ج"_s}}},
        {"a number typed as text", 0, {{2, u"1,250"_s}}},
        {"the values as read", 2, {{1, u"پ"_s}, {2, qint64(7)}}},
        {"an emptied number", 0, {{2, u""_s}}},
        {"nothing", 1, {}},
        {"the row just appended", 3, {{0, 4}, {1, u"ت"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTable edited;
        MemoryTable inPlace;
        for (MemoryTable *t : {&edited, &inPlace}) {
            t->load(sample());
            t->appendRow({});
            t->setRecNo(2);
            t->setValue(u"Mande"_s, 11);   // a pending edit elsewhere is posted first
        }
        edited.setRecNo(c.pos + 1);
        for (const auto &[field, value] : c.values)
            edited.setValue(edited.fieldNames().at(field), value);
        edited.Post();
        edited.setRecNo(2);
        inPlace.setValuesAt(c.pos, c.values);
        EXPECT_EQ(inPlace.state(), MemoryTable::State::Browse);
        EXPECT_EQ(inPlace.RecNo(), 2);
        for (int p = 0; p < edited.RecordCount(); ++p) {
            EXPECT_EQ(inPlace.rowStateAt(p), edited.rowStateAt(p)) << p;
            const QVariantList want = edited.rowAt(p);
            const QVariantList got = inPlace.rowAt(p);
            EXPECT_EQ(got, want) << p;
            for (int f = 0; f < want.size(); ++f)
                EXPECT_EQ(got.at(f).metaType(), want.at(f).metaType()) << p << " " << f;
        }
        EXPECT_EQ(inPlace.changes().size(), edited.changes().size());
    }
    MemoryTable t;
    t.load(sample());
    EXPECT_THROW(t.setValuesAt(0, {{2, u"abc"_s}}), DbError);
    EXPECT_EQ(t.rowAt(0).at(2), QVariant(qint64(200)));
    EXPECT_FALSE(t.UpdatesPending());
}

// The state of a row read from the database follows the values written
// into it in place, step after step: modified while any value differs from
// the one read, unchanged again once every one is back. Sums over the
// field written follow too.
TEST(MemoryTableRows, RowStatesFollowValuesWrittenInPlace)
{
    using Values = QList<std::pair<int, QVariant>>;
    const struct
    {
        const char *what;
        Values values;
        RowState state;
        qint64 sum;   // of Mande over every row
    } steps[] = {
        {"the value as read", {{2, qint64(200)}}, RowState::Unchanged, 202},
        {"the value as read, typed as text", {{2, u"200"_s}}, RowState::Unchanged, 202},
        {"a changed number", {{2, qint64(10)}}, RowState::Modified, 12},
        {"a changed text beside it", {{1, u"ج"_s}}, RowState::Modified, 12},
        {"the number back alone", {{2, qint64(200)}}, RowState::Modified, 202},
        {"the text back too", {{1, u"ب"_s}}, RowState::Unchanged, 202},
        {"one value changed among values as read", {{0, 1}, {1, u"ب"_s}, {2, qint64(-1)}}, RowState::Modified, 1},
        {"all of them back at once", {{2, qint64(200)}, {0, 1}}, RowState::Unchanged, 202},
        {"a number emptied", {{2, u""_s}}, RowState::Modified, 2},
        {"the same field written twice, the last one as read", {{2, qint64(3)}, {2, qint64(200)}},
         RowState::Unchanged, 202},
    };
    MemoryTable t;
    t.load(sample());
    EXPECT_EQ(t.sumWhole(2), 202);   // packs the field before the writes
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        t.setValuesAt(0, s.values);
        EXPECT_EQ(t.rowStateAt(0), s.state);
        EXPECT_EQ(t.UpdatesPending(), s.state != RowState::Unchanged);
        EXPECT_EQ(t.sumWhole(2), s.sum);
    }
    // A row modified through an edit comes back through values written in place.
    t.First();
    t.setValue(u"Name"_s, u"د"_s);
    t.Post();
    EXPECT_EQ(t.rowStateAt(0), RowState::Modified);
    t.setValuesAt(0, {{1, u"ب"_s}});
    EXPECT_EQ(t.rowStateAt(0), RowState::Unchanged);
    EXPECT_EQ(t.rowStateAt(1), RowState::Unchanged);
}

// Rows appended together hold what the same rows appended one by one hold:
// the same values of the same types, row states, change list and current
// row; the grid hears one reset. A value a field refuses appends nothing.
TEST(MemoryTableRows, RowsAppendedTogetherMatchRowsAppendedOneByOne)
{
    const struct
    {
        const char *what;
        QVector<QVariantList> rows;
    } cases[] = {
        {"rows as the fields hold them", {{4, u"ت"_s, qint64(9)}, {5, u"ث"_s, qint64(-1)}}},
        {"numbers typed as text and emptied", {{6, u"ج"_s, u"1,250"_s}, {7, u"چ"_s, u""_s}}},
        {"values of other types", {{qint64(8), 12, 3}, {u"9"_s, QVariant(QMetaType::fromType<QString>()), 2.0}}},
        {"short and long rows", {{10}, {}, {11, u"ح"_s, qint64(1), u"extra"_s}}},
        {"one row repeated", {{12, u"خ"_s, qint64(5)}, {12, u"خ"_s, qint64(5)}}},
        {"no rows", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTable oneByOne;
        MemoryTable together;
        for (MemoryTable *t : {&oneByOne, &together}) {
            t->load(sample());
            t->setRecNo(2);
            t->setValue(u"Mande"_s, 11);   // a pending edit is posted first
        }
        for (const QVariantList &row : c.rows)
            oneByOne.appendRow(row);
        QSignalSpy resets(&together, &MemoryTable::rowsReset);
        QSignalSpy inserted(&together, &MemoryTable::rowInserted);
        together.appendRows(c.rows);
        EXPECT_EQ(resets.count(), c.rows.isEmpty() ? 0 : 1);
        EXPECT_EQ(inserted.count(), 0);
        EXPECT_EQ(together.state(), oneByOne.state());
        EXPECT_EQ(together.RecNo(), oneByOne.RecNo());
        ASSERT_EQ(together.RecordCount(), oneByOne.RecordCount());
        for (int p = 0; p < oneByOne.RecordCount(); ++p) {
            EXPECT_EQ(together.rowStateAt(p), oneByOne.rowStateAt(p)) << p;
            const QVariantList want = oneByOne.rowAt(p);
            const QVariantList got = together.rowAt(p);
            EXPECT_EQ(got, want) << p;
            for (int f = 0; f < want.size(); ++f)
                EXPECT_EQ(got.at(f).metaType(), want.at(f).metaType()) << p << " " << f;
        }
        EXPECT_EQ(together.changes().size(), oneByOne.changes().size());
    }
    MemoryTable t;
    t.load(sample());
    EXPECT_THROW(t.appendRows({{4, u"ت"_s, qint64(9)}, {5, u"ث"_s, u"abc"_s}}), DbError);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_FALSE(t.UpdatesPending());
}

// Copies of one line with a few fields set hold what the same rows written
// out whole and appended together hold, of the same types; a value a field
// refuses appends nothing.
TEST(MemoryTableRows, CopiesOfALineMatchTheRowsWrittenOut)
{
    const struct
    {
        const char *what;
        QVariantList line;
        QList<int> fields;
        QVariantList values;
    } cases[] = {
        {"values as the fields hold them", {0, u"ت"_s, qint64(9)}, {0, 2}, {4, qint64(1), 5, qint64(-2)}},
        {"a line and values typed as text", {u"7"_s, u"ج"_s, u"1,250"_s}, {2, 1}, {u"3"_s, u"ح"_s, u""_s, u"خ"_s}},
        {"values of other types", {qint64(8), u"د"_s, 2.0}, {0}, {u"9"_s, 12}},
        {"a short line", {}, {1}, {u"ذ"_s}},
        {"no values", {1, u"ر"_s, qint64(1)}, {0}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QVector<QVariantList> written;
        for (qsizetype from = 0; from < c.values.size(); from += c.fields.size()) {
            QVariantList row = c.line;
            row.resize(3);
            for (qsizetype i = 0; i < c.fields.size(); ++i)
                row[c.fields.at(i)] = c.values.at(from + i);
            written << row;
        }
        MemoryTable together;
        MemoryTable copies;
        for (MemoryTable *t : {&together, &copies})
            t->load(sample());
        together.appendRows(written);
        QSignalSpy resets(&copies, &MemoryTable::rowsReset);
        copies.appendCopies(c.line, c.fields, c.values);
        EXPECT_EQ(resets.count(), written.isEmpty() ? 0 : 1);
        EXPECT_EQ(copies.RecNo(), together.RecNo());
        ASSERT_EQ(copies.RecordCount(), together.RecordCount());
        for (int p = 0; p < together.RecordCount(); ++p) {
            const QVariantList want = together.rowAt(p);
            const QVariantList got = copies.rowAt(p);
            EXPECT_EQ(got, want) << p;
            for (int f = 0; f < want.size(); ++f)
                EXPECT_EQ(got.at(f).metaType(), want.at(f).metaType()) << p << " " << f;
            EXPECT_EQ(copies.rowStateAt(p), together.rowStateAt(p)) << p;
        }
        EXPECT_EQ(copies.changes().size(), together.changes().size());
    }
    MemoryTable t;
    t.load(sample());
    EXPECT_THROW(t.appendCopies({4, u"ت"_s, qint64(9)}, {2}, {qint64(1), u"abc"_s}), DbError);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_FALSE(t.UpdatesPending());
}

TEST(MemoryTableRows, DisabledControlsReportOneResetAtTheEnd)
{
    MemoryTable t;
    t.load(sample());
    QSignalSpy resets(&t, &MemoryTable::rowsReset);
    QSignalSpy changes(&t, &MemoryTable::rowChanged);
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next())
        t.setValue(QStringLiteral("Mande"), 0);
    EXPECT_EQ(resets.count(), 0);
    t.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(t.changes().size(), 3);
}

// Search texts packed several fields at once (on threads for many rows)
// read as those packed one by one as a search first reaches them, and stay
// in step with rows written and appended after.
TEST(MemoryTableRows, FieldsPackedTogetherSearchAsFieldsPackedOneByOne)
{
    for (const int count : {3, 12000}) {
        SCOPED_TRACE(count);
        QVector<QVariantList> rows;
        for (int i = 0; i < count; ++i)
            rows.append({i, u"Cheque ABC-%1 چک"_s.arg(i), i % 7 ? QVariant(u"1403/%1/01"_s.arg(i % 12 + 1)) : QVariant(),
                         u"ÉTÉ %1"_s.arg(i % 5)});
        const DataSet read({u"ID"_s, u"Name"_s, u"WorkDate"_s, u"Other"_s}, rows);
        MemoryTable oneByOne;
        MemoryTable together;
        oneByOne.load(read);
        together.load(read);
        // The number field and one out of range are passed over.
        together.prepareTextSearch(QList<int>{3, 1, 2, 1, 0, -1, 9});
        for (MemoryTable *t : {&oneByOne, &together}) {
            t->setRecNo(count);
            t->setValue(u"Name"_s, u"Zed"_s);
            t->Post();
            t->appendRow({count, u"New Row"_s, QVariant(), u"ß"_s});
        }
        for (int r = 0; r <= count; ++r)
            for (int f = 1; f <= 3; ++f)
                ASSERT_EQ(together.recordText(r, f).toString(), oneByOne.recordText(r, f).toString()) << r << " " << f;
        EXPECT_EQ(together.recordText(count - 1, 1), u"zed"_s);
        EXPECT_EQ(together.recordText(count, 3), QString(u"ß"_s).toCaseFolded());
    }
}

} // namespace
