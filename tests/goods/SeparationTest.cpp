#include "hub/documents/DocumentEngineTest.h"

#include "database/procedures/goods/SeparationShares.h"
#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/SeparationParts.h"
#include "goods/production/SeparationSave.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kCarcass = 920, kLeg = 921, kWing = 922, kNeck = 923;

// (goods, quantity, unit price) rows as a parts definition lists them.
DataSet definitionRows(qint64 definition, const QList<std::tuple<qint64, double, double>> &parts)
{
    const QStringList columns{u"IDMain"_s,         u"IDStuff4_Row"_s, u"NameStuff4_Row"_s, u"ValueUnit01"_s,
                              u"Fee4_Row"_s,       u"NameUnit01_Row"_s, u"Shakhes4_Row"_s, u"FeeAvg4_Row"_s};
    QVector<QVariantList> all;
    for (const auto &[goods, quantity, fee] : parts)
        all.append({definition, goods, u"قطعه "_s + QString::number(goods), quantity, fee, u"کیلو"_s, goods + 1000, fee});
    return DataSet(columns, all);
}

QList<double> quantities(const MemoryTable &parts)
{
    QList<double> out;
    const int field = parts.fieldIndex(u"ValueUnit01"_s);
    for (int row = 0; row < parts.RecordCount(); ++row)
        out << MemoryTable::realNumberOf(parts.valueAt(row, field));
    return out;
}

// ------------------------------------------------------------ the rules

// The parts follow the separated quantity in double precision; 0 or no
// number leaves them and makes 0 the base, so the next change leaves them
// too; a part edited by hand is scaled from its edited value.
TEST(SeparationParts, PartsFollowTheSeparatedQuantity)
{
    MemoryTable parts;
    parts.load(DataSet(ConsumedRows::fieldNames()));
    SeparationParts rules(parts);
    rules.takeDefinition(definitionRows(5, {{kLeg, 0.3, 100}, {kWing, 1.7, 50}, {kNeck, 2.0 / 3.0, 10}}));
    ASSERT_EQ(parts.RecordCount(), 3);
    EXPECT_EQ(rules.base(), 1);

    struct Step
    {
        QString text;
        QList<double> expected;
    };
    const QList<Step> steps{{u"2.5"_s, {0.75, 4.25, 5.0 / 3.0}},
                            {u"1"_s, {0.3, 1.7, 2.0 / 3.0}},
                            {u"0"_s, {0.3, 1.7, 2.0 / 3.0}},
                            {u"3"_s, {0.3, 1.7, 2.0 / 3.0}},      // the base was 0
                            {u"6"_s, {0.6, 3.4, 4.0 / 3.0}},
                            {u"abc"_s, {0.6, 3.4, 4.0 / 3.0}},
                            {u"1/5"_s, {0.6, 3.4, 4.0 / 3.0}},    // from 0 again
                            {u"3"_s, {1.2, 6.8, 8.0 / 3.0}}};
    for (const Step &s : steps) {
        rules.enterQuantity(u"%1"_s.arg(rules.base()));
        rules.leaveQuantity(s.text);
        const QList<double> got = quantities(parts);
        for (int i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got.at(i), s.expected.at(i), 1e-9) << s.text.toStdString() << " part " << i;
    }
    EXPECT_EQ(SeparationParts::quantityOf(u"1/5"_s), 1.5);

    // A part edited by hand scales from its new value.
    parts.First();
    parts.setValue(u"ValueUnit01"_s, 2.0);
    parts.Post();
    rules.enterQuantity(u"3"_s);
    rules.leaveQuantity(u"1.5"_s);
    EXPECT_NEAR(quantities(parts).first(), 1.0, 1e-9);

    EXPECT_EQ(rules.firstUnfilled(), 0);
    parts.Last();
    parts.setValue(u"ValueUnit01"_s, 0.0);
    parts.Post();
    EXPECT_EQ(rules.firstUnfilled(), 3);
}

// The value out is shared in proportion to quantity × price, to whole rials
// that add up to it; prices all 0 share by quantity.
TEST(SeparationShares, TheValueIsSharedToTheLastRial)
{
    using P = SeparationShares::Part;
    struct Case
    {
        qint64 value;
        QList<P> parts;
        QList<qint64> shares;
    };
    const QList<Case> cases{
        {2468, {{40000, 300}, {20000, 400}}, {1481, 987}},
        {100, {{10000, 1}, {10000, 1}, {10000, 1}}, {34, 33, 33}},
        {100, {{10000, 0}, {30000, 0}}, {25, 75}},
        {0, {{10000, 5}}, {0}},
        {-10, {{10000, 1}, {30000, 1}}, {-3, -7}},
        {7, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeparationShares::split(c.value, c.parts), c.shares) << c.value;
}

// ------------------------------------------------------------ the save

class SeparationTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        madeRow.load(DataSet(MadeStuffRows::fieldNames()));
        parts.load(DataSet(ConsumedRows::fieldNames()));
        // 10 carcasses at 1,234 rials in the opening stock.
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01) "
                  "VALUES (:g, 1, 10, 1234)"_s,
                  {{u"g"_s, kCarcass}});
        definition = db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, YearsID) "
                                 "VALUES (:g, 67021, 1)"_s,
                                 {{u"g"_s, kCarcass}}, u"Id"_s);
    }

    SeparationHeader header(double quantity)
    {
        SeparationHeader h;
        h.date = u"1403/05/10"_s;
        h.goods = kCarcass;
        h.definition = definition;
        h.name = u"لاشه"_s;
        h.quantity = quantity;
        return h;
    }

    double stock(qint64 goods)
    {
        return db().scalar(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable "
                           "WHERE Id_Stuff = :g AND YearsID = 1"_s,
                           {{u"g"_s, goods}})
            .toDouble();
    }

    // The value the kardex moved in and out of a goods item.
    qint64 value(qint64 goods)
    {
        return db().scalar(u"SELECT COALESCE(SUM(InpRowFee) - SUM(OutRowFee), 0) FROM StuffKardex "
                           "WHERE Id_Stuff = :g AND YearsID = 1"_s,
                           {{u"g"_s, goods}})
            .toLongLong();
    }

    MemoryTable madeRow, parts;
    qint64 definition = 0;
};

// Two carcasses (2 × 1,234 out at the average) become 4 legs and 2 wings;
// their value enters as the parts by quantity × the definition's price, with
// no voucher. An edit moves the stock again; the delete brings every goods
// item back.
TEST_P(SeparationTest, SaveEditAndDeleteMoveTheSeparatedGoodsAndEveryPart)
{
    SeparationParts rules(parts);
    rules.takeDefinition(definitionRows(definition, {{kLeg, 2, 300}, {kWing, 1, 400}}));
    rules.enterQuantity(u"1"_s);
    rules.leaveQuantity(u"2"_s);
    SeparationHeader h = header(2);
    ASSERT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    ASSERT_GT(h.idMain, 0);
    EXPECT_EQ(count(u"MainMadeStuff"_s, u"ID_Input = 67022"_s), 1);
    EXPECT_EQ(count(u"RowMadeStuff"_s, u"Id_Main = %1 AND Id_MainMaterial4Stuff = %2"_s.arg(h.idMain).arg(definition)),
              1);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s, u"ID_MainMadeStuff = %1 AND Id_RowMadeStuff > 0"_s.arg(h.idMain)), 2);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(count(u"RowDoc"_s), 0);
    EXPECT_EQ(stock(kCarcass), 8);
    EXPECT_EQ(value(kCarcass), -2468);                 // out at the average of 1,234
    EXPECT_EQ(stock(kLeg), 4);
    EXPECT_EQ(stock(kWing), 2);
    EXPECT_EQ(value(kLeg), 1481);
    EXPECT_EQ(value(kWing), 987);

    // Edited: three carcasses.
    madeRow.load(procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    parts.load(procedures->call(u"AC_ConfigRowSubMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    rules.enterQuantity(u"2"_s);
    rules.leaveQuantity(u"3"_s);
    h.quantity = 3;
    ASSERT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 2);
    EXPECT_EQ(stock(kCarcass), 7);
    EXPECT_EQ(stock(kLeg), 6);
    EXPECT_EQ(stock(kWing), 3);
    EXPECT_EQ(value(kLeg) + value(kWing), 3702);

    // Deleted through the hub with the list's goods: everything comes back.
    DocumentDispatchers dispatch(*ctx, DocumentDispatchOpeners{});
    EXPECT_TRUE(dispatch.PRO_Del_ComboAllDoc_WithCase(67022, quint32(h.idMain), false, 1, false,
                                                      u"%1, %2, %3, "_s.arg(kCarcass).arg(kLeg).arg(kWing)));
    EXPECT_EQ(count(u"MainMadeStuff"_s), 0);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 0);
    EXPECT_EQ(stock(kCarcass), 10);
    EXPECT_EQ(value(kCarcass), 0);
    EXPECT_EQ(stock(kLeg), 0);
    EXPECT_EQ(stock(kWing), 0);
    EXPECT_EQ(value(kLeg), 0);
}

// A later change to the separated goods' average reaches the parts.
TEST_P(SeparationTest, ThePartsFollowAChangedAverageOfTheSeparatedGoods)
{
    SeparationParts(parts).takeDefinition(definitionRows(definition, {{kLeg, 1, 0}, {kWing, 3, 0}}));
    SeparationHeader h = header(1);
    ASSERT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::Saved);
    EXPECT_EQ(value(kLeg), 309);            // 1,234 by quantity: 308.5 and 925.5
    EXPECT_EQ(value(kWing), 925);

    db().exec(u"UPDATE DetailStuff4Variable SET FirstFeeUnit01 = 2000 WHERE Id_Stuff = :g"_s, {{u"g"_s, kCarcass}});
    procedures->call(u"AU_UpDateRemainStuff_4Custom"_s,
                     {{u"@IdStuff"_s, QString::number(kCarcass)}, {u"@IdWorkStuff"_s, 0}, {u"@YearsID_In"_s, kYears}});
    EXPECT_EQ(value(kLeg), 500);
    EXPECT_EQ(value(kWing), 1500);
}

// Nothing separated saves nothing; a part without a quantity refuses the
// save; a failure inside the save leaves nothing behind.
TEST_P(SeparationTest, RefusedAndFailedSavesLeaveNothing)
{
    SeparationParts rules(parts);
    rules.takeDefinition(definitionRows(definition, {{kLeg, 2, 300}, {kWing, 0, 400}}));
    SeparationHeader none = header(0);
    EXPECT_EQ(SeparationSave(*ctx).save(none, madeRow, parts), SeparationSave::Outcome::NothingSeparated);
    SeparationHeader h = header(1);
    EXPECT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::UnfilledPart);

    rules.takeDefinition(definitionRows(definition, {{kLeg, 2, 300}}));
    procedures->breaking = u"AC_ConfigRowSubMadeStuff_Insert"_s;
    EXPECT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::Failed);
    EXPECT_TRUE(h.isNew);
    EXPECT_EQ(count(u"MainMadeStuff"_s), 0);
    EXPECT_EQ(count(u"RowMadeStuff"_s), 0);
    EXPECT_EQ(count(u"StuffKardex"_s), 0);
    EXPECT_EQ(stock(kCarcass), 0);
}

// A definition without rows gives a separation without parts, which saves:
// the goods leave and nothing enters.
TEST_P(SeparationTest, ASeparationWithoutPartsSaves)
{
    SeparationParts(parts).takeDefinition(definitionRows(definition, {}));
    SeparationHeader h = header(1);
    ASSERT_EQ(SeparationSave(*ctx).save(h, madeRow, parts), SeparationSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 0);
    EXPECT_EQ(stock(kCarcass), 9);
}

VARDA_ON_BOTH_ENGINES(SeparationTest);

} // namespace
