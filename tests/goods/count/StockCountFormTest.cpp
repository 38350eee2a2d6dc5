#include "hub/documents/DocumentEngineTest.h"

#include "goods/TransferReadBack.h"
#include "goods/count/TForm_Store_MinussPluss.h"
#include "platform/widgets/DBGridEh.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kRice = 801, kTea = 802, kOil = 803;
constexpr int kStore = 6;
constexpr qint64 kChosen = 990;

// The adjustment window over a store of three goods bought before the
// count; the store picker is the user and answers store 6.
class StockCountFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.UserID = kUser;
        details.YearsID = kYears;
        details.Tarikh_Main = app.Tarikh_Main;
        for (const qint64 goods : {kRice, kTea, kOil}) {
            db().exec(u"INSERT INTO MainStuff (id, shakhes, SubStuff, name, CodeAnbar4Stuff01) "
                      "VALUES (:id, :s, 1, :n, :store)"_s,
                      {{u"id"_s, goods}, {u"s"_s, goods}, {u"n"_s, u"کالا"_s}, {u"store"_s, kStore}});
            db().exec(u"INSERT INTO DetailStuff (Id_Stuff, RespectUnit) VALUES (:id, 12)"_s, {{u"id"_s, goods}});
        }
        const qint64 bought = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                          "VALUES (7, '1403/01/05', :y)"_s,
                                          {{u"y"_s, kYears}}, u"id"_s);
        for (const qint64 goods : {kRice, kTea, kOil})
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, 24, 100)"_s,
                      {{u"m"_s, bought}, {u"s"_s, goods}});
        procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                                      {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, bought},
                                                      {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                      {u"@YearsID_In"_s, kYears}});
        for (int unit : {6, 7, 9, 10, 12, 13})
            bindAccount(unit, 100 + unit);
        settings.ChangeDate = 11;
        settings.ShowUnit02 = 11;
        settings.SaveFromGrid = 11;
    }

    // A window on a new count, or on the stored count of the id.
    std::unique_ptr<TForm_Store_MinussPluss> open(qint64 idMain = 0)
    {
        StockCountServices s;
        s.env = &env();
        s.contextMaker = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->stepHook = ctx->stepHook;
            c->dateCheck = [](const QString &date) { return date.size() == 10; };
            return c;
        };
        s.settings = [this](int, int) { return settings; };
        s.pickStore = [this](const QString &keyText) -> std::optional<StockCountServices::Picked> {
            typedKeys << keyText;
            return StockCountServices::Picked{kStore, u"انبار مرکزی"_s, 0};
        };
        auto form = std::make_unique<TForm_Store_MinussPluss>(s);
        if (idMain > 0) {
            on<QLineEdit>(form.get(), "Ed_IdMain")->setText(QString::number(idMain));
            on<QLineEdit>(form.get(), "Ed_TsEdit")->setText(u"1"_s);
        }
        form->show();
        return form;
    }

    template <typename T>
    static T *on(QWidget *form, const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    // Types a counted quantity into a column of the goods item's row and
    // presses Enter there.
    static void typeCount(TForm_Store_MinussPluss &form, qint64 goods, const char *field, double counted)
    {
        MemoryTable &rows = form.rows();
        ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, goods));
        rows.Edit();
        rows.setValue(QString::fromLatin1(field), counted);
        rows.Post();
        auto *grid = on<DBGridEh>(&form, "DBGrid_Work");
        grid->setCurrentField(QString::fromLatin1(field));
        QTest::keyClick(grid, Qt::Key_Return);
    }

    // A new count of store 6 with the account chosen.
    std::unique_ptr<TForm_Store_MinussPluss> newCount()
    {
        auto form = open();
        on<QPushButton>(form.get(), "Bit_New")->click();
        QTest::keyClick(on<QLineEdit>(form.get(), "Ed_Store"), Qt::Key_F3);
        on<QLineEdit>(form.get(), "Ed_IDACC")->setText(QString::number(kChosen));
        on<QLineEdit>(form.get(), "Ed_Name")->setText(u"کسری انبار"_s);
        return form;
    }

    double stock(qint64 goods) { return TransferReadBack::stock(db(), goods, kYears); }

    QStringList typedKeys;
    TSettingWorkStuff settings;
};

// A click in the store box opens the store picker with no search text, as
// Backspace there does.
TEST_P(StockCountFormTest, AClickInTheStoreOpensItsPicker)
{
    auto form = open();
    on<QPushButton>(form.get(), "Bit_New")->click();
    auto *store = on<QLineEdit>(form.get(), "Ed_Store");
    QTest::mouseClick(store, Qt::LeftButton);
    EXPECT_EQ(typedKeys, QStringList{QString()});
    EXPECT_EQ(store->text(), u"انبار مرکزی"_s);
    EXPECT_EQ(form->rows().RecordCount(), 3);
}

// The store's rows come with their stock in both units; a count typed in
// the larger unit and one in the base unit give the other unit and the
// differences; the save drops the row without a difference and stores the
// rest with its voucher and stock.
TEST_P(StockCountFormTest, ACountTypedInBothUnitsIsSaved)
{
    auto form = newCount();
    ASSERT_EQ(typedKeys, QStringList{QString()});
    EXPECT_EQ(on<QLineEdit>(form.get(), "Ed_StoreID")->text(), u"6"_s);
    EXPECT_EQ(on<QLineEdit>(form.get(), "Ed_Store")->text(), u"انبار مرکزی"_s);
    ASSERT_EQ(form->rows().RecordCount(), 3);
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"NowStoreUnit01"_s)), 24);

    typeCount(*form, kRice, "ValueUnit02IsReal", 1.5);   // 18 of 24: 6 short
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"ValueUnit01IsReal"_s)), 18);
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"ValueUnit01"_s)), -6);
    EXPECT_EQ(on<DBGridEh>(form.get(), "DBGrid_Work")->currentFieldName(), u"Fee"_s);
    typeCount(*form, kTea, "ValueUnit01IsReal", 30);     // 6 over
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"ValueUnit02IsReal"_s)), 2.5);
    typeCount(*form, kOil, "ValueUnit01IsReal", 20);     // 4 short
    QTest::keyClick(on<DBGridEh>(form.get(), "DBGrid_Work"), Qt::Key_Return);   // on the price: the totals
    EXPECT_EQ(on<QLineEdit>(form.get(), "Ed_Fee_Final")->text(), u"400"_s);

    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"RowWorkOnStuff"_s, u"Id_Main = %1"_s.arg(form->headerId())), 3);
    EXPECT_EQ(stock(kRice), 18);
    EXPECT_EQ(stock(kTea), 30);
    EXPECT_EQ(stock(kOil), 20);
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) FROM RowDoc WHERE Id_InpUnit = :d AND InpUnit_Code = 601701"_s,
                          {{u"d"_s, form->headerId()}})
                  .toLongLong(),
              400);
    EXPECT_EQ(on<QLineEdit>(form.get(), "Ed_IdMain")->text(), QString::number(form->headerId()));
}

// A count typed into the cell stays there: the cell editor taking the focus
// is no leaving of the grid that would value the rows under it.
TEST_P(StockCountFormTest, ACountTypedIntoItsCellIsKept)
{
    auto form = newCount();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *grid = on<DBGridEh>(form.get(), "DBGrid_Work");
    ASSERT_TRUE(form->rows().Locate(u"Id_Stuff"_s, kTea));
    grid->setFocus();
    grid->setCurrentField(u"ValueUnit01IsReal"_s);
    // The first key opens the cell's editor, which takes the next ones.
    QTest::keyClick(grid, Qt::Key_3);
    QWidget *editor = grid->indexWidget(grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_0);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"ValueUnit01IsReal"_s)), 30);
    EXPECT_EQ(MemoryTable::realNumberOf(form->rows().value(u"ValueUnit01"_s)), 6);
    EXPECT_EQ(grid->currentFieldName(), u"Fee"_s);
}

// No account and no difference are told and store nothing; a failure
// injected after the voucher rows leaves nothing either.
TEST_P(StockCountFormTest, RefusedAndFailedSavesStoreNothing)
{
    const QStringList before = snapshot();
    auto form = newCount();
    on<QLineEdit>(form.get(), "Ed_IDACC")->setText(u"0"_s);
    typeCount(*form, kRice, "ValueUnit01IsReal", 20);
    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    EXPECT_FALSE(form->save());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().endsWith(u"حساب را مشخص نمایید"_s));

    form = newCount();
    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.last().endsWith(u"هیچ ردیفی وارد نشده است"_s));

    form = newCount();
    typeCount(*form, kRice, "ValueUnit01IsReal", 20);
    failingStep = 404;
    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    EXPECT_FALSE(form->save());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(form->rows().RecordCount(), 3);
}

// A count's additions are stored with it; its window opens with them,
// counts them in the payable amount and posts them again on a second save,
// one set of lines and pairs.
TEST_P(StockCountFormTest, AStoredCountKeepsItsAdditions)
{
    auto form = newCount();
    typeCount(*form, kRice, "ValueUnit01IsReal", 20);   // 4 short at 100
    MemoryTable &lines = form->additions();
    lines.Append();
    lines.setValue(u"Id_Acc"_s, 301);
    lines.setValue(u"RowDesc"_s, u"حمل"_s);
    lines.setValue(u"PlusFee"_s, 50);
    lines.Post();
    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    const qint64 id = form->headerId();
    form.reset();

    form = open(id);
    ASSERT_EQ(form->additions().RecordCount(), 1);
    EXPECT_EQ(on<QLineEdit>(form.get(), "Ed_Fee_Final")->text(), u"450"_s);
    on<QPushButton>(form.get(), "Bit_Save")->setFocus();
    ASSERT_TRUE(form->save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"Detail01WorkStuff"_s, u"Id_Main = %1"_s.arg(id)), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_InpUnit = :d AND InpUnit_Code = 64 "
                          "AND (RialBed = 50 OR RialBes = 50)"_s,
                          {{u"d"_s, id}})
                  .toLongLong(),
              2);
}

// Enter on an empty price opens the price list with the goods item's sale
// prices and average purchase price; Enter on a line puts its price into
// the row and closes the list.
TEST_P(StockCountFormTest, ThePriceListPutsAPriceIntoTheRow)
{
    db().exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:s, 2, 2500)"_s, {{u"s"_s, kRice}});
    auto form = newCount();
    MemoryTable &rows = form->rows();
    ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, kRice));
    rows.Edit();
    rows.setValue(u"Fee"_s, 0);
    rows.Post();
    auto *grid = on<DBGridEh>(form.get(), "DBGrid_Work");
    grid->setFocus();
    grid->setCurrentField(u"Fee"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    auto *list = on<QListWidget>(form.get(), "ListBox_FeeView");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(1)->text(), u"فروش 2  :  2,500"_s);
    EXPECT_EQ(list->item(4)->text(), u"میانگین خرید  :  100"_s);
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 2500);
}

VARDA_ON_BOTH_ENGINES(StockCountFormTest);

} // namespace
