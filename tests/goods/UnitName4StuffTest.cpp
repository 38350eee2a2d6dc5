/*
 * Drives the window that edits units of measure against a real database and compares what it shows
 * with what the StuffUnit table holds. Each window test starts from two stored units, the first
 * used by a goods item and the second by none. Edits are made in the window's in-memory rows and
 * reach the table only through its save, so the tests read both sides separately. The rule for
 * where Enter goes is checked on its own, with no window or database.
 */
#include "goods/StoreFixture.h"

#include "goods/StuffUnitRows.h"
#include "goods/TForm_UnitName4Stuff.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class UnitName4StuffTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // A skip or fatal failure in the base only leaves the base's SetUp, so it has to be asked
        // for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        kilo = db().insert(u"INSERT INTO StuffUnit (name, WorkType) VALUES (:n, 1)"_s, {{u"n"_s, u"کیلو"_s}}, u"id"_s);
        box = db().insert(u"INSERT INTO StuffUnit (name, WorkType) VALUES (:n, 2)"_s, {{u"n"_s, u"جعبه"_s}}, u"id"_s);
        const qint64 item = db().insert(u"INSERT INTO MainStuff (code, name) VALUES (1, :n)"_s, {{u"n"_s, u"شکر"_s}},
                                        u"id"_s);
        // This row is what makes the first unit a used one; the second stays free to be deleted.
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01) VALUES (:i, :u)"_s,
                  {{u"i"_s, item}, {u"u"_s, kilo}});
        // Built after the inserts, because the window lists the units that are stored when it
        // opens.
        form = std::make_unique<TForm_UnitName4Stuff>(env(), prompts);
        form->show();
    }

    QStringList stored()
    {
        QStringList names;
        const DataSet rows = db().query(u"SELECT name FROM StuffUnit ORDER BY id"_s);
        for (const QVariantList &row : rows.allRows())
            names << row.at(0).toString();
        return names;
    }

    // Walks the rows' own cursor and leaves it past the last row, so move to a row again before
    // reading or editing a current one.
    QStringList shown()
    {
        QStringList names;
        MemoryTable &rows = form->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.value(u"name"_s).toString();
        return names;
    }

    // Leaves the new row posted and current but not saved; a test can read its defaults straight
    // afterwards.
    void append(const QString &name, qint64 taxCode = 0)
    {
        form->Bit_AddNullRowClick();
        form->rows().setValue(u"name"_s, name);
        form->rows().setValue(u"TaxCode"_s, taxCode);
        form->rows().Post();
    }

    qint64 kilo = 0;
    qint64 box = 0;
    std::unique_ptr<TForm_UnitName4Stuff> form;
};

// The list shows each unit's kind and use; a unit in use stays on F8, an
// unused one goes with the save, and a new row takes kind "مقداری".
TEST_P(UnitName4StuffTest, SaveWritesEveryChangeAndKeepsUsedUnits)
{
    ASSERT_EQ(shown(), (QStringList{u"کیلو"_s, u"جعبه"_s}));
    form->rows().First();
    EXPECT_EQ(form->rows().value(u"TSUsed_Int"_s).toInt(), 1);
    EXPECT_EQ(form->rows().value(u"WorkType_Str"_s).toString(), u"مقداری"_s);
    form->Bit_DelClick();
    EXPECT_EQ(form->status(), u"استفاده شده- پاک نمیشود"_s);
    form->rows().Last();
    EXPECT_EQ(form->rows().value(u"WorkType_Str"_s).toString(), u"تعدادی"_s);
    form->Bit_DelClick();
    append(u"لیتر"_s, 12345);
    // A name of spaces only makes a row on screen, yet the save leaves it out: two names are
    // stored below, not three.
    append(u"  "_s);
    EXPECT_EQ(form->rows().value(u"WorkType"_s).toInt(), 1);

    form->Bit_SaveClick();
    EXPECT_EQ(form->status(), u"ذخیره شد"_s);
    EXPECT_EQ(stored(), (QStringList{u"کیلو"_s, u"لیتر"_s}));
    EXPECT_EQ(scalar(u"SELECT TaxCode FROM StuffUnit WHERE name = :n"_s, {{u"n"_s, u"لیتر"_s}}), 12345);
    EXPECT_EQ(shown(), stored());
}

// A failure inside the save reports it and keeps every pending edit on
// screen, nothing half written.
TEST_P(UnitName4StuffTest, AFailedSaveKeepsTheEditsOnScreen)
{
    form->rows().First();
    form->rows().Edit();
    form->rows().setValue(u"name"_s, u"کیلوگرم"_s);
    form->rows().Post();
    append(u"لیتر"_s);
    // Comes after the edits, which live in memory, and blocks writes only: the table is still read
    // at the end.
    refuseWritesTo(db(), u"StuffUnit"_s);
    const qsizetype reportsBefore = reports.size();
    form->Bit_SaveClick();
    EXPECT_EQ(reports.size(), reportsBefore + 1);
    EXPECT_EQ(form->status(), u"--"_s);
    EXPECT_EQ(shown(), (QStringList{u"کیلوگرم"_s, u"جعبه"_s, u"لیتر"_s}));
    EXPECT_TRUE(form->rows().UpdatesPending());
    EXPECT_EQ(stored(), (QStringList{u"کیلو"_s, u"جعبه"_s}));
}

// Where Enter goes from a cell.
// The outside ids keep the digits typed into an open cell; the name takes
// anything.
TEST_P(UnitName4StuffTest, IdCellsTakeDigitsOnly)
{
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    const struct
    {
        const char *field;
        QString expected;
    } cases[] = {{"TaxCode", u"125"_s}, {"NtswCode", u"125"_s}, {"IranCode", u"125"_s}, {"name", u"1a2.5/-"_s}};
    for (const auto &c : cases) {
        const QModelIndex cell = grid->dataModel()->index(0, grid->columnOf(QString::fromLatin1(c.field)));
        // The editor is asked for directly from the delegate, so the test needs no focus; it is
        // destroyed at the end of each round, before the window.
        std::unique_ptr<QWidget> editor(
            grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(line) << c.field;
        line->clear();
        // Keys go in one by one, so a refused character does not stop the later ones: 1a2.5/-
        // leaves 125.
        QTest::keyClicks(line, u"1a2.5/-"_s);
        EXPECT_EQ(line->text(), c.expected) << c.field;
    }
}

TEST(StuffUnitRowsEnter, FollowsTheColumnAndTheCell)
{
    using Move = StuffUnitRows::EnterMove;
    // Columns 0 and 1 hold Enter while empty and column 3 while it is 0, whereas column 2 lets
    // both pass; column 5, the last, goes on to the next row.
    const struct
    {
        int column;
        QString text;
        Move move;
    } cases[] = {{0, u""_s, Move::Stay},       {0, u"متر"_s, Move::NextColumn}, {1, u""_s, Move::Stay},
                 {2, u""_s, Move::NextColumn}, {2, u"0"_s, Move::NextColumn},   {3, u"0"_s, Move::Stay},
                 {3, u"12"_s, Move::NextColumn}, {4, u" "_s, Move::NextColumn}, {5, u""_s, Move::NextRow}};
    for (const auto &c : cases)
        EXPECT_EQ(StuffUnitRows::onEnter(c.column, c.text), c.move) << c.column << " " << c.text.toStdString();
}

VARDA_ON_BOTH_ENGINES(UnitName4StuffTest);

} // namespace
