#include "goods/GoodsFixture.h"

#include "goods/OpeningStockRules.h"
#include "goods/OpeningStockSave.h"
#include "goods/TForm_FirstRemainValueStuff.h"
#include "platform/data/DbError.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/money/Decimal.h"
#include "platform/money/ProductSum.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>

#include <limits>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(OpeningStockRules, QuantitiesPricesAndValues)
{
    EXPECT_EQ(OpeningStockRules::smallFromLarge(10, 12), 120.0);
    EXPECT_EQ(OpeningStockRules::largeFromSmall(30, 12), 2.5);
    EXPECT_FALSE(OpeningStockRules::smallFromLarge(10, 0));
    EXPECT_FALSE(OpeningStockRules::largeFromSmall(30, 0));

    EXPECT_EQ(OpeningStockRules::thousandfold(250), 250'000);
    EXPECT_EQ(OpeningStockRules::thousandfold(999'999'999), 999'999'999'000);
    EXPECT_FALSE(OpeningStockRules::thousandfold(1'000'000'000));

    // Values show in rials, with decimals only where the settings allow them.
    EXPECT_EQ(OpeningStockRules::valueFormat(0), u"###,"_s);
    EXPECT_EQ(OpeningStockRules::valueFormat(2), u"###,.##"_s);

    struct Case
    {
        double quantity;
        qint64 price;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {2.5, 3, 8},           // 7.5: halves go to the even neighbour
        {0.5, 5, 2},           // 2.5
        {0.3, 10, 3},          // read as typed, not 2.9999...
        {-2, 100, -200},
        {4, std::numeric_limits<qint64>::max() / 2, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OpeningStockRules::rowValue(c.quantity, c.price), c.value) << c.quantity << " x " << c.price;
}

// The total is rounded once, not row by row, and its sign picks the side.
TEST(OpeningStockRules, TotalsRoundOnceAndPickTheirSide)
{
    ProductSum total;
    total.add(*Decimal::fromDouble(0.5), 5);   // 2.5
    total.add(*Decimal::fromDouble(0.5), 1);   // 0.5
    ASSERT_TRUE(OpeningStockRules::sidesOf(total));
    EXPECT_EQ(OpeningStockRules::sidesOf(total)->RialBed, 3);

    ProductSum negative;
    negative.add(*Decimal::fromDouble(-2.5), 1);
    EXPECT_EQ(OpeningStockRules::sidesOf(negative)->RialBed, 0);
    EXPECT_EQ(OpeningStockRules::sidesOf(negative)->RialBes, 2);

    ProductSum huge;
    huge.add(Decimal::ofInteger(std::numeric_limits<qint64>::max()), 2);
    EXPECT_FALSE(OpeningStockRules::sidesOf(huge));
}

// The opening stock account of each kind of store and of a goods group.
TEST(OpeningStockRules, StoresAndGroupsPostToTheirRole)
{
    StoreAccountRoles::AccountSet set{};
    set[StoreAccountRoles::InpLv01_Buy - 1] = 101;
    set[StoreAccountRoles::InpLv03_TrueCreated - 1] = 103;
    EXPECT_EQ(OpeningStockRules::storeAccount(set, 1), 101);
    EXPECT_EQ(OpeningStockRules::storeAccount(set, 2), 103);
    EXPECT_EQ(OpeningStockRules::groupAccount(set), 101);
}

// Refuses one procedure and runs the rest.
struct FailingCaller : ProcedureCaller
{
    FailingCaller(ProcedureCaller &inner, const QString &refused) : inner(inner), refused(refused) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        if (name == refused)
            throw DbError(u"refused"_s);
        return inner.call(name, params);
    }
    ProcedureCaller &inner;
    QString refused;
};

class OpeningStockTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Date4_StartThisYears = u"1403/01/01"_s;
        goodsAccount = account(u"موجودی کالا"_s);
        madeAccount = account(u"موجودی کالای ساخته شده"_s);
        groupAccount = account(u"موجودی لبنیات"_s);
        store(1, u"مرکزی"_s);
        store(2, u"ساخته شده"_s, 1, 2);
        store(3, u"شعبه"_s);
        store(4, u"بی حساب"_s);
        setStoreAccount(1, "IdAcc4InpLv01_Buy", goodsAccount);
        setStoreAccount(2, "IdAcc4InpLv03_TrueCreated", madeAccount);
        setStoreAccount(3, "IdAcc4InpLv01_Buy", goodsAccount);
        group = goods({u"لبنیات"_s, 10, 1, 0, u",1,"_s, 1});
        db().exec(u"UPDATE MainStuff SET IdAcc4InpLv01_Buy = :a WHERE id = :g"_s,
                  {{u"a"_s, groupAccount}, {u"g"_s, group}});
        cheese = goods({u"پنیر"_s, 1001, 11, group, u",1,"_s, 1, QString(), QString(), 12});
        milk = goods({u"شیر"_s, 1002, 12, group, u",1,"_s, 1, QString(), QString(), 12});
        loose = goods({u"برنج"_s, 1003, 13, 0, u",1,"_s, 1});
        made = goods({u"رب"_s, 2001, 21, 0, u",2,"_s, 2});
        branch = goods({u"روغن"_s, 3001, 31, 0, u",3,"_s, 3});
        unposted = goods({u"نمک"_s, 4001, 41, 0, u",4,"_s, 4});
        form = std::make_unique<TForm_FirstRemainValueStuff>(*hub, *records, nullptr);
        form->findChild<QLineEdit *>(u"Ed_IDWhatShow"_s)->setText(u"1"_s);
        form->setAnswerForTests(true);
        form->prepare();
    }

    void setStoreAccount(int key, const char *column, qint64 account)
    {
        db().exec(u"UPDATE Store SET %1 = :a WHERE KeyNum = :k"_s.arg(QString::fromLatin1(column)),
                  {{u"a"_s, account}, {u"k"_s, key}});
    }

    // Writes the small-unit quantity and price of one goods row of the grid.
    void enter(qint64 goodsId, double smallQuantity, qint64 price)
    {
        MemoryTable &rows = form->rows();
        ASSERT_TRUE(rows.Locate(u"ID_Stuff"_s, goodsId));
        rows.setValue(u"FirstStoreUnit01"_s, smallQuantity);
        rows.setValue(u"FirstFeeUnit01"_s, price);
        rows.Post();
    }

    struct VoucherRow
    {
        qint64 account;
        qint64 bed;
        qint64 bes;
        qint64 store;
        bool operator==(const VoucherRow &) const = default;
    };
    QList<VoucherRow> openingRows()
    {
        QList<VoucherRow> out;
        const DataSet rows = db().query(
            u"SELECT r.Id_Acc, r.RialBed, r.RialBes, r.Id_InpUnit, r.RowDesc FROM RowDoc r "
              "JOIN MainDoc m ON m.id = r.Id_Main WHERE m.DocType = 11 AND r.InpUnit_Code = 67111 ORDER BY r.id"_s);
        for (const QVariantList &r : rows.allRows()) {
            EXPECT_EQ(r.at(4).toString(), u"افتتاحیه- موجودی ابتدای دوره کالا و مواد"_s);
            out << VoucherRow{r.at(0).toLongLong(), r.at(1).toLongLong(), r.at(2).toLongLong(), r.at(3).toLongLong()};
        }
        return out;
    }

    qint64 goodsAccount = 0, madeAccount = 0, groupAccount = 0;
    qint64 group = 0, cheese = 0, milk = 0, loose = 0, made = 0, branch = 0, unposted = 0;
    std::unique_ptr<TForm_FirstRemainValueStuff> form;
};

// The first save creates the opening voucher with one row for the store's
// total, rounded once half to even; the second replaces that row; the
// figures and the recomputed stock stay with the goods.
TEST_P(OpeningStockTest, SavingAStorePostsItsTotalOnceAndReplacesIt)
{
    form->useStore(1);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Ed_IDACC"_s)->text().toLongLong(), goodsAccount);
    ASSERT_EQ(form->rows().RecordCount(), 4);
    enter(cheese, 0.5, 5);                         // 2.5
    ASSERT_TRUE(form->save());
    EXPECT_EQ(openingRows(), (QList<VoucherRow>{{goodsAccount, 2, 0, 1}}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainDoc WHERE DocType = 11"_s), 1);

    enter(milk, 0.5, 1);                           // 0.5: 3.0 in all, not 2 + 0
    ASSERT_TRUE(form->save());
    EXPECT_EQ(openingRows(), (QList<VoucherRow>{{goodsAccount, 3, 0, 1}}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainDoc WHERE DocType = 11"_s), 1);
    EXPECT_EQ(scalar(u"SELECT FirstFeeUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :g AND YearsID = 1"_s,
                     {{u"g"_s, cheese}}),
              5);
    EXPECT_EQ(db().scalar(u"SELECT NowStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :g"_s,
                          {{u"g"_s, milk}}).toDouble(),
              0.5);
    ASSERT_TRUE(form->rows().Locate(u"ID_Stuff"_s, cheese));
    EXPECT_EQ(form->rows().value(u"SumFeeRow"_s).toLongLong(), 2);
}

// A negative total goes to the credit side; stores sharing an account keep
// a row each; a store of made goods posts to its role 3, a goods group to
// its own role 1 with the total of its whole store.
TEST_P(OpeningStockTest, EachStoreAndGroupPostsToItsOwnAccountAndRow)
{
    form->useStore(1);
    enter(loose, -2, 100);
    ASSERT_TRUE(form->save());
    form->useStore(3);
    enter(branch, 4, 25);
    ASSERT_TRUE(form->save());
    form->useStore(2);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Ed_IDACC"_s)->text().toLongLong(), madeAccount);
    enter(made, 1, 7);
    ASSERT_TRUE(form->save());
    EXPECT_EQ(openingRows(), (QList<VoucherRow>{{goodsAccount, 0, 200, 1}, {goodsAccount, 100, 0, 3},
                                                 {madeAccount, 7, 0, 2}}));

    form->useGroup(quint32(group));
    EXPECT_EQ(form->findChild<QLineEdit *>(u"Ed_IDACC"_s)->text().toLongLong(), groupAccount);
    ASSERT_EQ(form->rows().RecordCount(), 2);
    enter(cheese, 3, 100);
    ASSERT_TRUE(form->save());
    // rice -200 and cheese 300 of store 1
    EXPECT_TRUE(openingRows().contains(VoucherRow{groupAccount, 100, 0, 1}));
}

// No account to post to: the figures are kept, stock and average cost
// follow them, and the user is told. A failure after the figures were
// written leaves nothing and keeps the edits.
TEST_P(OpeningStockTest, NoAccountIsToldAndAFailureLeavesNothing)
{
    form->useStore(4);
    enter(unposted, 2, 10);
    ASSERT_TRUE(form->save());
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_TRUE(prompts.told.first().contains(u"حساب"_s));
    EXPECT_TRUE(openingRows().isEmpty());
    const QVariantList figures =
        db().query(u"SELECT FirstFeeUnit01, NowStoreUnit01, AvgFee FROM DetailStuff4Variable WHERE Id_Stuff = :g"_s,
                   {{u"g"_s, unposted}})
            .allRows()
            .value(0);
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures.at(0).toLongLong(), 10);
    EXPECT_EQ(figures.at(1).toDouble(), 2.0);
    EXPECT_EQ(figures.at(2).toDouble(), 10.0);

    // The voucher row is refused after the figures and the voucher header
    // were written.
    FailingCaller failing(env().connection(), u"AC_ConfigRowDoc_Insert"_s);
    DocumentEngineContext ctx(db(), failing, env().details());
    ctx.registry = &registry();
    form->useStore(1);
    enter(cheese, 2, 50);
    OpeningStockSave::Request request;
    request.rows = &form->rows();
    request.storeKey = 1;
    request.totalStoreKey = 1;
    request.accountId = goodsAccount;
    request.voucherDate = u"1403/01/01"_s;
    EXPECT_THROW(OpeningStockSave(ctx).save(request), DbError);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetailStuff4Variable WHERE Id_Stuff = :g"_s, {{u"g"_s, cheese}}), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MainDoc WHERE DocType = 11"_s), 0);
    EXPECT_TRUE(form->rows().UpdatesPending());
    ASSERT_TRUE(form->rows().Locate(u"ID_Stuff"_s, cheese));
    EXPECT_EQ(form->rows().value(u"FirstFeeUnit01"_s).toLongLong(), 50);
}

// The quantity and price cells take only digits, "/" and ".", the price
// grouped in thousands as typed; Ctrl+F5 reaches the kardex through the
// router with the row's item.
TEST_P(OpeningStockTest, FigureCellsTakeNumberKeysAndCtrlF5OpensTheKardex)
{
    form->useStore(1);
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    ASSERT_TRUE(form->rows().Locate(u"ID_Stuff"_s, cheese));
    const struct
    {
        const char *field;
        const char *typed;
        QString expected;
    } cases[] = {
        {"FirstStoreUnit01", "1a2.5-", u"12.5"_s},
        {"FirstFeeUnit01", "7,0a0+", u"700"_s},
        {"FirstFeeUnit01", "1250000", u"1,250,000"_s},
    };
    for (const auto &c : cases) {
        const QModelIndex cell = grid->dataModel()->index(grid->currentIndex().row(), grid->columnOf(QString::fromLatin1(c.field)));
        std::unique_ptr<QWidget> editor(grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(line) << c.field;
        QTest::keyClicks(line, QString::fromLatin1(c.typed));
        EXPECT_EQ(line->text(), c.expected) << c.field;
    }

    QList<FormRequest> routed;
    hub->setFormRouter([&routed](const FormRequest &r) { routed << r; });
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 6070);
    EXPECT_EQ(routed.first().IDObject_4Work, cheese);
    EXPECT_EQ(routed.first().FormCaption, u"کاردکس کالا"_s);
}

// A store without an inventory account lets the user pick one by hand, the
// picker starting from the key typed; a store with its account does not.
TEST_P(OpeningStockTest, AStoreWithoutAnAccountTakesOneByHand)
{
    QStringList keys;
    QList<quint16> listed;
    hub->setPickers(
        [&](const AccountHub::PickRequest &r) {
            keys << r.keyText;
            listed << r.subAcc;
            hub->PRO_MainAcc_2_Variant(int(goodsAccount));
        },
        [](const AccountHub::PickRequest &) {}, [] {});
    auto *name = form->findChild<QLineEdit *>(u"Ed_AccName"_s);
    auto *id = form->findChild<QLineEdit *>(u"Ed_IDACC"_s);

    form->useStore(1);
    typePersian(name, u"م"_s);
    EXPECT_TRUE(keys.isEmpty());

    form->useStore(4);
    EXPECT_EQ(id->text(), u"0"_s);
    typePersian(name, u"م"_s);
    EXPECT_EQ(keys, QStringList{u"م"_s});
    // The picker lists every account: a store's inventory is often a
    // subsidiary account.
    EXPECT_EQ(listed, QList<quint16>{0});
    EXPECT_EQ(id->text(), QString::number(goodsAccount));
    EXPECT_EQ(name->text(), u"موجودی کالا"_s);
}

VARDA_ON_BOTH_ENGINES(OpeningStockTest);

} // namespace
