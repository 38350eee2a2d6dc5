#include "hub/documents/DocumentEngineTest.h"

#include "goods/TransferReadBack.h"
#include "goods/transfers/TForm_StuffBetweenStoreNew.h"
#include "goods/transfers/TransferEntryWalk.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "platform/widgets/DBGridEh.h"
#include "support/TextRights.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kRiceA = 601, kRiceB = 602;
constexpr int kStoreA = 10, kStoreB = 20;

// The transfer entry window over a company with two stores and ten units
// of rice bought into store A. The goods picker is the user: it leaves the
// goods the test names in the hub's records and raises the choice flag.
class TransferEntryFormTest : public DocumentEngineTest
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
        details.AppOptionFolder = optionFolder.path() + u"/"_s;
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        for (const auto &[key, name] : {std::pair{kStoreA, u"انبار الف"_s}, std::pair{kStoreB, u"انبار ب"_s}})
            db().exec(u"INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (:k, :n, 1, 1)"_s,
                      {{u"k"_s, key}, {u"n"_s, name}});
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01, IDStore) VALUES "
                  "(601, 'برنج', 1601, 10, ',10,20,'), (602, 'برنج ب', 1602, 20, ',20,'), (603, 'چای', 1603, 10, ',10,')"_s);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, RespectUnit) VALUES (601, 12), (602, 12), (603, 0)"_s);
        const qint64 bought = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                          "VALUES (7, '1403/01/05', :y)"_s,
                                          {{u"y"_s, kYears}}, u"id"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, 10, 1000)"_s,
                  {{u"m"_s, bought}, {u"s"_s, kRiceA}});
        recompute(bought);
        settings.ShowPaperNum = 11;
        settings.ChangeDate = 11;
        settings.ShowUnit02 = 11;
        settings.ShowDesc = 11;
    }

    void recompute(qint64 document)
    {
        procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                                      {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, document},
                                                      {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                      {u"@YearsID_In"_s, kYears}});
    }

    std::unique_ptr<TForm_StuffBetweenStore> open(bool shared = false, qint64 id = 0)
    {
        TransferEntryServices s;
        s.env = &env();
        s.records = records.get();
        s.contextMaker = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->stepHook = ctx->stepHook;
            return c;
        };
        s.settings = [this](int, int) { return settings; };
        s.dateCheck = [](const QString &date) { return date.size() == 10; };
        s.selectFlag = &flag;
        s.chosenIds = &ids;
        s.goodsPicker = [this](const StuffPickerShow &request, bool) {
            requests << request;
            if (!group.isEmpty()) {
                ids.fill(0);
                for (int i = 0; i < group.size(); ++i)
                    ids[std::size_t(i + 1)] = qint32(group[i]);
                group.clear();
                return;
            }
            if (choice.isEmpty())
                return;
            const Goods g = choice.takeFirst();
            records->goods.Main1Stuff.IDStuff = quint32(g.id);
            records->goods.Main1Stuff.ShakhesStuff = quint32(g.id + 1000);
            records->goods.Main1Stuff.Nm4Stuff = g.name;
            TDetails1Stuff &d = records->goods.Details1Stuff;
            d.IdUnit01 = 21;
            d.IdUnit02 = g.secondUnit ? 22 : 0;
            d.NameUnit01 = u"کیلو"_s;
            d.NameUnit02 = g.secondUnit ? u"کیسه"_s : QString();
            d.AvgFee = 1000.5;
            d.NowStoreUn01 = g.stock;
            d.NowStoreUn02 = 0;
            flag = true;
        };
        s.printTransfer = [this](quint32 idMain) { printed << idMain; };
        s.refreshList = [this] { ++refreshed; };
        auto form = shared ? std::make_unique<TForm_StuffBetweenStoreNew>(s) : std::make_unique<TForm_StuffBetweenStore>(s);
        if (id > 0) {
            form->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(id));
            form->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
        }
        form->show();
        return form;
    }

    template <typename T>
    static T *on(QWidget *form, const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    static void chooseStores(QWidget *form, int source, int destination)
    {
        for (const auto &[name, key] : {std::pair{"RzCombo_StoreOut", source}, std::pair{"RzCombo_StorrInp", destination}}) {
            auto *box = on<QComboBox>(form, name);
            box->setCurrentIndex(box->findData(QString::number(key)));
        }
    }

    // F5 from the save button (from the grid it first visits the
    // explanation).
    static bool save(TForm_StuffBetweenStore &form)
    {
        on<QPushButton>(&form, "Bit_Save")->setFocus();
        return form.save();
    }

    static QString field(TForm_StuffBetweenStore &form)
    {
        return on<DBGridEh>(&form, "DBGrid_Work")->currentFieldName();
    }

    // A whole line typed in a new transfer: source goods, quantity,
    // destination goods.
    void typeLine(TForm_StuffBetweenStore &form, double quantity)
    {
        choice << Goods{kRiceA, u"برنج"_s, true, 10};
        form.PRO_ShowStuff(1);
        form.lines().setValue(u"ValueUnit01"_s, quantity);
        form.lines().Post();
        choice << Goods{kRiceB, u"برنج ب"_s, true, 0};
        form.PRO_ShowStuff(2);
    }

    double stock(qint64 goods) { return TransferReadBack::stock(db(), goods, kYears); }

    QStringList storedRows()
    {
        return TransferReadBack::rows(db(), u"r.IDStore, r.Id_Stuff, r.Id_Unit01, r.ValueUnit01, r.Fee, r.SellerCent"_s);
    }

    struct Goods
    {
        qint64 id;
        QString name;
        bool secondUnit;
        double stock;
    };
    QList<Goods> choice;
    QList<qint64> group;   // a group choice of the picker
    QList<StuffPickerShow> requests;
    QList<quint32> printed;
    int refreshed = 0;
    TSettingWorkStuff settings;
    QTemporaryDir optionFolder;
    TextRights textRights;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
};

// A new transfer typed line by line: the picker opens on the store of its
// side, a line moving more than the stock is kept, the empty line the
// completion appended is dropped, and the save stores two rows per line,
// moves the stock of both stores, prints and returns to browsing.
TEST_P(TransferEntryFormTest, NewTransferIsTypedSavedAndPrinted)
{
    auto form = open();
    on<QPushButton>(form.get(), "Bit_New")->click();
    chooseStores(form.get(), kStoreA, kStoreB);
    ASSERT_EQ(form->lines().RecordCount(), 1);
    ASSERT_EQ(on<QComboBox>(form.get(), "RzCombo_StoreOut")->count(), 2);
    ASSERT_EQ(on<QComboBox>(form.get(), "RzCombo_StorrInp")->currentIndex(), 1);
    ASSERT_EQ(form->lines().RecNo(), 1);

    // A key typed on the code column opens the source store's picker with it.
    auto *grid = on<DBGridEh>(form.get(), "DBGrid_Work");
    grid->setCurrentField(u"Shakhes"_s);
    choice << Goods{kRiceA, u"برنج"_s, true, 10};
    QTest::keyClick(grid, Qt::Key_7);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].keyText, u"7"_s);
    EXPECT_EQ(requests[0].LvStuff_4View, 100);
    EXPECT_EQ(requests[0].IdUpStuff_4View, quint32(kStoreA));
    EXPECT_EQ(requests[0].RemainStuff_4View, 2);
    EXPECT_EQ(form->lines().value(u"Fee"_s).toLongLong(), 1000);   // the average cost, half to even
    EXPECT_EQ(field(*form), u"ValueUnit02"_s);                      // the goods has a second unit

    form->lines().setValue(u"ValueUnit01"_s, 12.0);                 // more than the ten in stock
    form->lines().Post();
    choice << Goods{kRiceB, u"برنج ب"_s, true, 0};
    form->PRO_ShowStuff(2);
    EXPECT_EQ(requests.last().IdUpStuff_4View, quint32(kStoreB));
    EXPECT_EQ(form->lines().RecordCount(), 2);                      // completion appended a line
    EXPECT_EQ(field(*form), u"Shakhes"_s);

    auto *explanation = on<QLineEdit>(form.get(), "Ed_Explan");
    explanation->setText(u"  انتقال  "_s);
    EXPECT_FALSE(form->save());                                     // F5 in the grid visits the explanation
    EXPECT_EQ(form->focusWidget(), explanation);
    EXPECT_EQ(storedRows(), QStringList());
    ASSERT_TRUE(form->save());
    EXPECT_EQ(storedRows(), (QStringList{u"0|601|21|12|1000|0"_s, u"0|602|21|12|1000|99"_s}));
    EXPECT_EQ(stock(kRiceA), -2);
    EXPECT_EQ(stock(kRiceB), 12);
    EXPECT_EQ(db().scalar(u"SELECT Explanation FROM MainWorkOnStuff WHERE ID_Input = 607706"_s).toString(),
              u"انتقال"_s);
    EXPECT_FALSE(form->isNew());
    EXPECT_EQ(printed, QList<quint32>{quint32(form->headerId())});
    EXPECT_FALSE(on<QLineEdit>(form.get(), "Ed_IDWokInput")->text().isEmpty());
    EXPECT_TRUE(on<QPushButton>(form.get(), "Bit_New")->isEnabled());
    EXPECT_TRUE(form->isVisible());                                 // a new transfer stays on screen
    EXPECT_EQ(refreshed, 0);
}

// The keys alone: F8 never takes the only line; Enter on the second unit's
// quantity converts it by RespectUnit and goes on to the destination goods,
// Enter there opens its picker and the completed line moves to a new one;
// F8 then takes a line.
TEST_P(TransferEntryFormTest, KeysWalkALineAndF8KeepsTheLastOne)
{
    auto form = open();
    on<QPushButton>(form.get(), "Bit_New")->click();
    chooseStores(form.get(), kStoreA, kStoreB);
    auto *grid = on<DBGridEh>(form.get(), "DBGrid_Work");
    grid->setCurrentField(u"Shakhes"_s);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(form->lines().RecordCount(), 1);

    choice << Goods{kRiceA, u"برنج"_s, true, 10};
    QTest::keyClick(grid, Qt::Key_Return);                          // no goods yet: the picker
    ASSERT_EQ(field(*form), u"ValueUnit02"_s);
    form->lines().setValue(u"ValueUnit02"_s, 2.0);
    form->lines().Post();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(form->lines().value(u"ValueUnit01"_s).toDouble(), 24);
    ASSERT_EQ(field(*form), u"shakhesStuff_02"_s);

    choice << Goods{kRiceB, u"برنج ب"_s, true, 0};
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(requests.last().IdUpStuff_4View, quint32(kStoreB));
    ASSERT_EQ(form->lines().RecordCount(), 2);
    EXPECT_EQ(form->lines().RecNo(), 2);
    EXPECT_EQ(field(*form), u"Shakhes"_s);

    form->lines().First();
    QTest::keyClick(grid, Qt::Key_F8);
    ASSERT_EQ(form->lines().RecordCount(), 1);
    EXPECT_EQ(form->lines().value(u"Id_Stuff"_s).toLongLong(), 0);  // the complete line went
}

// An edit reloads the stores and lines, saves in place, refreshes the list
// and closes the window; the stock follows the new quantity.
TEST_P(TransferEntryFormTest, EditReloadsSavesAndCloses)
{
    qint64 id = 0;
    {
        auto form = open();
        on<QPushButton>(form.get(), "Bit_New")->click();
        chooseStores(form.get(), kStoreA, kStoreB);
        typeLine(*form, 4);
        ASSERT_TRUE(save(*form));
        id = form->headerId();
    }
    auto form = open(false, id);
    EXPECT_FALSE(form->isNew());
    EXPECT_EQ(on<QComboBox>(form.get(), "RzCombo_StoreOut")->currentData().toString(), QString::number(kStoreA));
    ASSERT_EQ(form->lines().RecordCount(), 1);
    form->lines().First();
    form->lines().setValue(u"ValueUnit01"_s, 3.0);
    form->lines().Post();
    ASSERT_TRUE(save(*form));
    EXPECT_EQ(storedRows(), (QStringList{u"0|601|21|3|1000|0"_s, u"0|602|21|3|1000|99"_s}));
    EXPECT_EQ(stock(kRiceA), 7);
    EXPECT_EQ(stock(kRiceB), 3);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(form->isVisible());
}

// Another store on a side empties that side of every line and keeps the
// lines; the same store chosen again changes nothing. Without its store
// the picker does not open.
// The destination's box is about as wide as the source's whether or not
// the settings show the paper number and the date in the line above it, and
// wide enough for the longest store name.
TEST_P(TransferEntryFormTest, BothStoreBoxesShowTheirStoresWhole)
{
    for (const qint32 shown : {11, 10}) {
        SCOPED_TRACE(shown);
        settings.ShowPaperNum = shown;
        settings.ChangeDate = shown;
        auto form = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        auto *source = on<QComboBox>(form.get(), "RzCombo_StoreOut");
        auto *destination = on<QComboBox>(form.get(), "RzCombo_StorrInp");
        int longest = 0;
        for (int i = 0; i < destination->count(); ++i)
            longest = std::max(longest, destination->fontMetrics().horizontalAdvance(destination->itemText(i)));
        EXPECT_NEAR(destination->width(), source->width(), source->width() / 10);
        EXPECT_GT(destination->width(), longest + 20);
    }
}

TEST_P(TransferEntryFormTest, StoreChangeClearsItsSide)
{
    auto form = open();
    on<QPushButton>(form.get(), "Bit_New")->click();
    form->PRO_ShowStuff(1);
    EXPECT_TRUE(requests.isEmpty());
    chooseStores(form.get(), kStoreA, kStoreB);
    typeLine(*form, 4);
    form->lines().First();
    auto *source = on<QComboBox>(form.get(), "RzCombo_StoreOut");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(source, &in);
    source->setCurrentIndex(source->findData(QString::number(kStoreA)));
    EXPECT_EQ(form->lines().value(u"Id_Stuff"_s).toLongLong(), kRiceA);
    QApplication::sendEvent(source, &in);
    source->setCurrentIndex(source->findData(QString::number(kStoreB)));
    EXPECT_EQ(form->lines().RecordCount(), 2);
    form->lines().First();
    EXPECT_EQ(form->lines().value(u"Id_Stuff"_s).toLongLong(), 0);
    EXPECT_EQ(form->lines().value(u"Fee"_s).toLongLong(), 0);
    EXPECT_EQ(form->lines().value(u"Id_Stuff_02"_s).toLongLong(), kRiceB);
}

// Incomplete lines go at the save, also two side by side; a half unit is a
// whole line; with nothing complete the save writes nothing.
TEST_P(TransferEntryFormTest, IncompleteLinesAreDroppedAtSave)
{
    auto form = open();
    on<QPushButton>(form.get(), "Bit_New")->click();
    chooseStores(form.get(), kStoreA, kStoreB);
    EXPECT_FALSE(save(*form));
    EXPECT_EQ(storedRows(), QStringList());
    ASSERT_EQ(form->lines().RecordCount(), 1);                      // an empty line to type into
    typeLine(*form, 0.5);
    form->lines().Append();
    form->lines().setValue(u"Id_Stuff"_s, kRiceA);
    form->lines().Post();
    ASSERT_EQ(form->lines().RecordCount(), 3);
    ASSERT_TRUE(save(*form));
    EXPECT_EQ(storedRows(), (QStringList{u"0|601|21|0.5|1000|0"_s, u"0|602|21|0.5|1000|99"_s}));
}

// The shared-goods variant picks among the source store's goods only when
// both stores are chosen, fills both sides with the one goods item and
// writes the stores on the rows.
TEST_P(TransferEntryFormTest, SharedGoodsVariantWritesTheStores)
{
    auto form = open(true);
    on<QPushButton>(form.get(), "Bit_New")->click();
    on<QComboBox>(form.get(), "RzCombo_StoreOut")->setCurrentIndex(
        on<QComboBox>(form.get(), "RzCombo_StoreOut")->findData(QString::number(kStoreA)));
    choice << Goods{kRiceA, u"برنج"_s, false, 10};
    form->PRO_ShowStuff(1);
    EXPECT_TRUE(requests.isEmpty());
    chooseStores(form.get(), kStoreA, kStoreB);
    form->PRO_ShowStuff(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].IDStore_In, u",10,"_s);
    EXPECT_EQ(requests[0].TS4MultiSelected_4View, 11);
    EXPECT_EQ(requests[0].RemainStuff_4View, 1);
    EXPECT_EQ(field(*form), u"ValueUnit01"_s);                      // no second unit
    EXPECT_EQ(form->lines().value(u"Id_Stuff_02"_s).toLongLong(), kRiceA);
    form->lines().setValue(u"ValueUnit01"_s, 2.0);
    form->lines().Post();
    // A group choice makes a line of each goods item, the first on the
    // line the picker was opened on.
    form->lines().Append();
    form->lines().Post();
    group = {kRiceA, 603};
    form->PRO_ShowStuff(1);
    ASSERT_EQ(form->lines().RecordCount(), 3);
    form->lines().Last();
    EXPECT_EQ(form->lines().value(u"Id_Stuff"_s).toLongLong(), 603);
    EXPECT_EQ(form->lines().value(u"IDStore_02"_s).toLongLong(), kStoreB);
    ASSERT_TRUE(save(*form));
    EXPECT_EQ(storedRows(), (QStringList{u"10|601|21|2|1000|0"_s, u"20|601|21|2|1000|99"_s}));
}

VARDA_ON_BOTH_ENGINES(TransferEntryFormTest);

// Enter on each column of both variants, filled and empty.
TEST(TransferEntryWalk, EnterMovesAsTheColumnSays)
{
    using S = TransferEntryWalk::Step;
    struct Case
    {
        bool shared;
        bool secondShown;
        int column;
        bool filled;
        bool hasSecond;
        double value01;
        S step;
        int to;
    };
    const Case cases[] = {
        {false, true, 0, true, true, 0, S::MoveTo, 1},
        {false, true, 1, true, true, 0, S::MoveTo, 2},
        {false, false, 1, true, true, 0, S::MoveTo, 4},     // second unit hidden
        {false, true, 1, true, false, 0, S::MoveTo, 4},     // goods without a second unit
        {false, true, 2, true, true, 0, S::MoveTo, 4},
        {false, true, 2, true, true, 5, S::MoveTo, 7},
        {true, true, 2, true, true, 5, S::MoveTo, 6},
        {false, true, 4, true, true, 0, S::Stay, -1},
        {false, true, 4, true, true, 3, S::MoveTo, 7},
        {false, true, 6, true, true, 3, S::MoveTo, 7},
        {true, true, 6, true, true, 3, S::Complete, -1},
        {false, true, 8, true, true, 3, S::Complete, -1},
        {false, true, 2, false, true, 0, S::MoveTo, 4},
        {false, true, 5, false, true, 0, S::MoveTo, 6},
        {false, true, 6, false, true, 0, S::Stay, -1},
        {true, true, 6, false, true, 0, S::Complete, -1},
        {false, true, 7, false, true, 0, S::PickDestination, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        const TransferEntryWalk walk(c.shared, c.secondShown);
        const TransferEntryWalk::Move m =
            c.filled ? walk.enterOnFilled(c.column, c.hasSecond, c.value01) : walk.enterOnEmpty(c.column);
        EXPECT_EQ(m.step, c.step);
        if (c.step == S::MoveTo)
            EXPECT_EQ(m.column, c.to);
    }
    EXPECT_EQ(TransferEntryWalk::toFirstUnit(2, 12, 7), 24);
    EXPECT_EQ(TransferEntryWalk::toFirstUnit(2, 0, 7), 7);          // no RespectUnit: unchanged
    EXPECT_EQ(TransferEntryWalk::toSecondUnit(24, 12, 1), 2);
    EXPECT_EQ(TransferEntryWalk::toSecondUnit(24, -1, 1), 1);
}

} // namespace
