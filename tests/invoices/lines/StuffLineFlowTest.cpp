/*
 * Drives StuffLineFlow from its different sources (picker, id list, booth label, scale label,
 * touch page) and checks the resulting rows and where the cursor lands. Catalogue stands in for
 * the goods store, and the fixture holds the table, the goods records and the touch parent that
 * successive runs share. Each fill case runs once with new rows for repeated goods and once with
 * counting up, and its rows are compared as one line of text. The remaining tests cover touch
 * parents, limits on picked ids and the landing cell rule.
 */
#include "invoices/lines/InvoiceRowTable.h"

#include "invoices/lines/StuffLineFlow.h"

#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// These ids appear as plain numbers in the expected lines below, so change both together.
constexpr int kA = 101, kB = 102, kC = 103, kD = 104, kP = 150;

// Four goods and a parent dish of the touch pages; each sells at level 1.
struct Catalogue
{
    QMap<int, std::pair<TMain1Stuff, TDetails1Stuff>> items;

    Catalogue()
    {
        add(kA, u"A"_s, 1000);
        add(kB, u"B"_s, 2000);
        add(kC, u"C"_s, 3000);
        add(kD, u"D"_s, 4000);
        add(kP, u"P"_s, 50000);
    }

    void add(int id, const QString &name, qint64 fee)
    {
        TMain1Stuff m;
        m.IDStuff = quint32(id);
        m.ShakhesStuff = quint32(id);
        m.Nm4Stuff = name;
        m.ID_StuffService = 1;
        TDetails1Stuff d;
        d.IdUnit01 = 1;
        d.NameUnit01 = u"عدد"_s;
        d.Fee01 = fee;
        // The second price is twice the first, so a row priced from the wrong level shows up:
        // goods A would read 2000 instead of 1000.
        d.Fee02 = fee * 2;
        d.AvgFee = double(fee) * 0.8;
        items.insert(id, {m, d});
    }
};

// An invoice whose grid holds goods A at quantity 2 and the empty row
// under it, with the hub's goods records the flow reads from.
class StuffLineFlowFixture
{
public:
    // The order matters: read() loads the records that the fill copies, the empty row must exist
    // before it is filled, and the second empty row comes last so that it is current when the flow
    // starts.
    explicit StuffLineFlowFixture(qint32 autoPluss)
    {
        context.kind = 6;
        context.autoPlussValued = autoPluss;
        context.autoFeeStuff = 11;
        context.whatLvFee4Stuff = 1;
        openInvoiceRows(rows);
        read(kA);
        addNullRow();
        GoodsLineFill::Goods goods;
        goods.main = main;
        goods.details = details;
        GoodsLineFill::fill(rows, goods, context);
        rows.setValue(u"ValueUnit01"_s, 2.0);
        rows.Post();
        addNullRow();
    }

    // For an unknown id the records keep the goods read before, so the caller has to heed the
    // false.
    bool read(int id)
    {
        if (!catalogue.items.contains(id))
            return false;
        std::tie(main, details) = catalogue.items.value(id);
        return true;
    }

    void addNullRow()
    {
        rows.Append();
        rows.setValue(u"Id_Main"_s, 0);
        rows.setValue(u"Id_Stuff"_s, 0);
        rows.Post();
    }

    // A new flow is built for each call, while the rows, the records and the parent stay in the
    // fixture; that lets a child touch follow an earlier parent touch. calculateRow does no
    // arithmetic, so the quantities and prices checked are those the flow itself wrote.
    StuffLineFlow::Landing run(const StuffLineFlow::Choice &choice)
    {
        StuffLineFlow::Hooks hooks;
        hooks.readGoods = [this](quint32 id) { return read(int(id)); };
        hooks.readScaleGoods = hooks.readGoods;
        hooks.calculateRow = [] { return true; };
        hooks.addNullRow = [this] { addNullRow(); };
        StuffLineFlow flow(rows, main, details, context, hooks);
        return flow.run(choice, parent, {});
    }

    StuffLineFlow::Landing pick(int id, TDetailsBarCode_2WorkStuff booth = {})
    {
        // The choice carries no goods id here, so the records must hold the picked goods before
        // the flow runs.
        read(id);
        StuffLineFlow::Choice c;
        c.selectNewRow = true;
        c.booth = booth;
        return run(c);
    }

    StuffLineFlow::Landing touch(int id, int tag)
    {
        read(id);
        StuffLineFlow::Choice c;
        c.fromTouch = true;
        c.touchTag = tag;
        c.selectNewRow = true;
        return run(c);
    }

    // Goods id, quantity, price, booth and description of every row.
    QString lines()
    {
        QStringList out;
        for (int pos = 0; pos < rows.RecordCount(); ++pos) {
            // Reads by position instead of moving the current row, so RecNo can still be checked
            // after lines() was called.
            const auto at = [&](const char *field) { return rows.valueAt(pos, rows.fieldIndex(QLatin1String(field))); };
            QString line = QString::number(at("Id_Stuff").toLongLong()) + u":"_s
                           + QString::number(at("ValueUnit01").toDouble()) + u":"_s
                           + QString::number(at("Fee").toDouble());
            // A booth adds its id and name after "@"; the untouched empty row reads "0:0:0".
            if (at("IDBooth").toLongLong() != 0)
                line += u":@"_s + QString::number(at("IDBooth").toLongLong()) + at("BoothName").toString();
            if (!at("StuffDesc").toString().isEmpty())
                line += u":"_s + at("StuffDesc").toString();
            out << line;
        }
        return out.join(u" | "_s);
    }

    Catalogue catalogue;
    TMain1Stuff main;
    TDetails1Stuff details;
    GoodsLineFill::Context context;
    StuffLineFlow::TouchParent parent;
    MemoryTable rows;
};

struct FillCase
{
    // Becomes part of the generated test name, so it must be unique and hold only letters and
    // digits.
    const char *name;
    std::function<StuffLineFlow::Landing(StuffLineFlowFixture &)> act;
    const char *plainLines;      // AutoPlussValued 10
    int plainRow;
    int plainColumn;
    const char *countUpLines;    // AutoPlussValued 11
    int countUpRow;
    int countUpColumn;
};

StuffLineFlow::Landing threePickedIds(StuffLineFlowFixture &f)
{
    StuffLineFlow::Choice c;
    // The 0 ends the list, so D never comes in. A is already in the grid: it gets a second row in
    // one mode and goes from 2 to 3 in the other.
    c.ids = {kB, kA, kC, 0, kD};
    return f.run(c);
}

StuffLineFlow::Landing scaleLabel(StuffLineFlowFixture &f)
{
    // B has no weight, so its quantity is the QTY of 2; C takes its weight of 0.75 over a QTY of
    // 1. Row prices come from the label at ten times Uprice, 12000 giving 120000, and not from the
    // catalogue.
    DataSet label({u"StuffID"_s, u"Weight"_s, u"QTY"_s, u"Uprice"_s, u"IDBooth"_s, u"BoothName"_s},
                  {{kB, 0.0, 2.0, qint64(12000), 9, u"ترازو"_s}, {kC, 0.75, 1.0, qint64(5000), 9, u"ترازو"_s}});
    StuffLineFlow::Choice c;
    c.selectNewRow = true;
    c.scaleLabel = true;
    c.scaleRows = &label;
    return f.run(c);
}

// The same child is touched twice to show the difference: two rows of 1 when rows are added, one
// row of 2 when counting up.
StuffLineFlow::Landing touchOrder(StuffLineFlowFixture &f)
{
    f.touch(kP, 11);
    f.touch(kB, 12);
    return f.touch(kB, 12);
}

TDetailsBarCode_2WorkStuff booth(qint32 id, const QString &name, double countOrWeight)
{
    TDetailsBarCode_2WorkStuff b;
    b.BoothID = id;
    b.BoothName = name;
    b.CountOrWeight_Inp = countOrWeight;
    return b;
}

// With new rows, picking A fills the empty row at quantity 0 and the cursor waits there in column
// 5. Counting up raises the first row to 3 and the cursor goes to the empty row. A weight label
// adds its weight, 2 + 1.25 = 3.25, whereas goods not yet in the grid give the same rows in both
// modes. The blank after "(P)" is part of the description.
const FillCase kFillCases[] = {
    {"PickerRow", [](StuffLineFlowFixture &f) { return f.pick(kA); },
     "101:2:1000:A | 101:0:1000:A", 2, 5,
     "101:3:1000:A | 0:0:0", 2, 0},
    {"ThreePickedIdsEndingBelowOne", threePickedIds,
     "101:2:1000:A | 102:0:2000:B | 101:0:1000:A | 103:0:3000:C | 0:0:0", 5, 0,
     "101:3:1000:A | 102:1:2000:B | 103:1:3000:C | 0:0:0", 4, 0},
    {"BoothLabelByCount", [](StuffLineFlowFixture &f) { return f.pick(kB, booth(7, u"غرفه"_s, 3)); },
     "101:2:1000:A | 102:3:2000:@7غرفه:B | 0:0:0", 3, 0,
     "101:2:1000:A | 102:3:2000:@7غرفه:B | 0:0:0", 3, 0},
    {"BoothLabelByWeight", [](StuffLineFlowFixture &f) { return f.pick(kA, booth(8, u"میوه"_s, 1.25)); },
     "101:2:1000:A | 101:1.25:1000:@8میوه:A | 0:0:0", 3, 0,
     "101:3.25:1000:A | 0:0:0", 2, 0},
    {"ScaleLabel", scaleLabel,
     "101:2:1000:A | 102:2:120000:@9ترازو:B | 103:0.75:50000:@9ترازو:C | 0:0:0", 4, 0,
     "101:2:1000:A | 102:2:120000:@9ترازو:B | 103:0.75:50000:@9ترازو:C | 0:0:0", 4, 0},
    {"TouchParentThenTwoChildren", touchOrder,
     "101:2:1000:A | 150:1:50000:P | 102:1:2000:B (P)  | 102:1:2000:B (P)  | 0:0:0", 5, 0,
     "101:2:1000:A | 150:1:50000:P | 102:2:2000:B (P)  | 0:0:0", 4, 0},
};

class StuffLineFill : public ::testing::TestWithParam<std::tuple<FillCase, bool>>
{
};

TEST_P(StuffLineFill, LinesQuantitiesPricesBoothsAndCursor)
{
    const auto &[c, countUp] = GetParam();
    // Has to agree with the choice of expected columns below: 11 goes with the count-up values, 10
    // with the plain ones.
    StuffLineFlowFixture f(countUp ? 11 : 10);
    const StuffLineFlow::Landing landing = c.act(f);
    EXPECT_EQ(f.lines(), QString::fromUtf8(countUp ? c.countUpLines : c.plainLines));
    EXPECT_EQ(f.rows.RecNo(), countUp ? c.countUpRow : c.plainRow);
    EXPECT_EQ(LandingCell::column(landing.cell, false), countUp ? c.countUpColumn : c.plainColumn);
}

// Six cases times two modes give twelve tests, named like PickerRow_CountUp.
INSTANTIATE_TEST_SUITE_P(Sources, StuffLineFill, ::testing::Combine(::testing::ValuesIn(kFillCases), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_CountUp" : "_NewRows");
                         });

// The children of a touch order point at their parent row, and name
// themselves apart from the parent's name.
TEST(StuffLineTouchOrder, ChildrenPointAtTheParentRow)
{
    StuffLineFlowFixture f(10);
    f.touch(kP, 11);
    f.touch(kB, 12);
    f.touch(kC, 12);
    // Record numbers start at 1: row 1 is goods A, row 2 the parent, rows 3 and 4 its children.
    f.rows.setRecNo(2);
    const qint64 parent = f.rows.value(u"IdRowUp4_SubRow"_s).toLongLong();
    EXPECT_LT(parent, 0) << "a parent row not saved yet is known by a stand-in id";
    EXPECT_EQ(f.rows.value(u"IDTag4SubGroup"_s).toInt(), 11);
    for (int recNo : {3, 4}) {
        f.rows.setRecNo(recNo);
        EXPECT_EQ(f.rows.value(u"IdRowUp4_SubRow"_s).toLongLong(), parent);
        EXPECT_EQ(f.rows.value(u"IDTag4SubGroup"_s).toInt(), 12);
    }
    // The loop left row 4 current, so this is the second child.
    EXPECT_EQ(f.rows.value(u"NameRowUp4_SubRow"_s).toString(), u"C"_s);
    EXPECT_EQ(f.rows.value(u"StuffDesc"_s).toString(), u"C (P) "_s);
}

TEST(StuffLineTouchOrder, ChildBeforeAnyParentKeepsItsName)
{
    StuffLineFlowFixture f(10);
    f.touch(kB, 12);
    f.rows.setRecNo(2);
    EXPECT_EQ(f.rows.value(u"StuffDesc"_s).toString(), u"B"_s);
    // With no parent touched before it, the child holds -1 here and its description gets no parent
    // name in brackets.
    EXPECT_EQ(f.rows.value(u"IdRowUp4_SubRow"_s).toLongLong(), -1);
}

TEST(StuffLinePicker, ClosedWithoutChoiceLeavesTheGridAndGoesToTheIndex)
{
    StuffLineFlowFixture f(10);
    const QString before = f.lines();
    StuffLineFlow::Choice none;
    // The leading 0 ends the list before B is reached, which amounts to no choice.
    none.ids = {0, kB};
    EXPECT_EQ(LandingCell::column(f.run(none).cell, false), 0);
    EXPECT_EQ(f.lines(), before);
}

TEST(StuffLinePicker, AtMostAThousandPickedIdsComeIn)
{
    StuffLineFlowFixture f(10);
    StuffLineFlow::Choice many;
    // The same id repeated works because mode 10 gives each pick its own row; counting up would
    // merge them. The 2 in the expected count are the first goods row and the empty row at the
    // end.
    many.ids = QVector<qint32>(1200, kB);
    f.run(many);
    EXPECT_EQ(f.rows.RecordCount(), 2 + 1000);
}

TEST(LandingCellRule, FirstCellThatStillNeedsTyping)
{
    using Cell = LandingCell::Cell;
    // The serial comes first, even if a second unit is present. The second unit's cell needs both
    // its flag and a number other than zero, otherwise the first unit's cell is next.
    EXPECT_EQ(LandingCell::afterPick(true, true, 5), Cell::Serial);
    EXPECT_EQ(LandingCell::afterPick(false, true, 5), Cell::Unit2Value);
    EXPECT_EQ(LandingCell::afterPick(false, true, 0), Cell::Unit1Value);
    EXPECT_EQ(LandingCell::afterPick(false, false, 5), Cell::Unit1Value);
    EXPECT_EQ(LandingCell::column(Cell::Serial, false), 2);
    // With true, the columns checked both ways sit one further right: Serial moves from 2 to 3 and
    // Index from 0 to 1.
    EXPECT_EQ(LandingCell::column(Cell::Serial, true), 3);
    EXPECT_EQ(LandingCell::column(Cell::Unit2Value, true), 4);
    EXPECT_EQ(LandingCell::column(Cell::Index, true), 1);
}

} // namespace
