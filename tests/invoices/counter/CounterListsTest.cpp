#include "goods/StoreFixture.h"
#include "invoices/counter/ListRowsText.h"

#include "invoices/counter/TForm_Booth2StuffGroup.h"
#include "invoices/counter/TForm_MainBooth.h"
#include "invoices/counter/TForm_MainGroupStuffTouch.h"
#include "invoices/counter/TForm_MainGroupTouch2StuffGroup.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Two booths and two touch groups, the second of each linked to the goods
// group "لبنیات".
class CounterListsTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        dairy = db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff) VALUES ('لبنیات', 2, 1)"_s, {}, u"id"_s);
        fruit = db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff) VALUES ('میوه', 2, 1)"_s, {}, u"id"_s);
        db().exec(u"INSERT INTO MainBooth (BoothCode, BoothName, WorkName, ManagerName, IDStuffGroup) VALUES "
                  "(1, 'قصابی', 'گوشت', 'علی', 0), (2, 'لبنیات', 'لبنی', 'رضا', :g)"_s,
                  {{u"g"_s, dairy}});
        db().exec(u"INSERT INTO MainGroupStuffTouch (GroupCode, GroupName, WorkName, Ts4SubGroup, IDStuffGroup) "
                  "VALUES (1, 'نوشیدنی', '', 11, 0), (2, 'سس', '', 12, :g)"_s,
                  {{u"g"_s, dairy}});
        services.env = &env();
        services.prompts = &prompts;
        services.pickGoodsGroup = [this](const QString &key) -> std::optional<CounterFormServices::Picked> {
            pickerKeys << key;
            if (!pickAnswer)
                return std::nullopt;
            return pickAnswer;
        };
    }

    template <typename Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services);
        form->show();
        return form;
    }

    QStringList stored(const QString &sql) { return ListRowsText::stored(db(), sql); }
    QStringList booths() { return stored(u"SELECT BoothCode, BoothName, WorkName, IDStuffGroup FROM MainBooth ORDER BY id"_s); }
    QStringList groups() { return stored(u"SELECT GroupCode, GroupName, Ts4SubGroup, IDStuffGroup FROM MainGroupStuffTouch ORDER BY id"_s); }

    static QStringList shown(MemoryTable &rows, const QString &field) { return ListRowsText::shown(rows, field); }

    static void press(QWidget *w, int key, const QString &text = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &down);
    }

    qint64 dairy = 0;
    qint64 fruit = 0;
    CounterFormServices services;
    std::optional<CounterFormServices::Picked> pickAnswer;
    QStringList pickerKeys;
};

// The booth save: blank rows go, an incomplete row blocks the save with the
// one message and writes nothing, a complete list is written and reloaded.
TEST_P(CounterListsTest, BoothSaveCases)
{
    struct Case
    {
        const char *what;
        QList<QStringList> added;   // code, name, line of work
        qsizetype storedAfter;      // -1: refused
    } cases[] = {
        {"two blank rows are dropped", {{u"0"_s, u" "_s, QString()}, {u"0"_s, QString(), QString()}}, 2},
        {"a booth without a line of work", {{u"3"_s, u"نانوایی"_s, QString()}}, -1},
        {"a booth with code 0", {{u"0"_s, u"نانوایی"_s, u"نان"_s}}, -1},
        {"a complete booth beside a blank one", {{u"3"_s, u"نانوایی"_s, u"نان"_s}, {u"0"_s, u"  "_s, QString()}}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = booths();
        prompts.told.clear();
        auto form = open<TForm_MainBooth>();
        for (const QStringList &row : c.added) {
            form->Bit_NewClick();
            form->rows().setValue(u"BoothCode"_s, row.at(0).toInt());
            form->rows().setValue(u"BoothName"_s, row.at(1));
            form->rows().setValue(u"WorkName"_s, row.at(2));
            form->rows().Post();
        }
        form->Bit_SaveClick();
        if (c.storedAfter < 0) {
            EXPECT_EQ(prompts.told, QStringList{u"ردیف ها را کامل نمایید"_s});
            EXPECT_EQ(booths(), before);
        } else {
            EXPECT_TRUE(prompts.told.isEmpty());
            EXPECT_EQ(booths().size(), c.storedAfter);
            EXPECT_EQ(shown(form->rows(), u"BoothName"_s).size(), c.storedAfter);
            EXPECT_FALSE(form->rows().UpdatesPending());
        }
    }
    EXPECT_EQ(booths().last(), u"3/نانوایی/نان/0"_s);
}

// The touch-group save: a new group keeps code 0 until typed, which blocks
// the save; with a code it saves as a main group.
TEST_P(CounterListsTest, TouchGroupWithCodeZeroBlocksTheSave)
{
    auto form = open<TForm_MainGroupStuffTouch>();
    form->Bit_NewClick();
    EXPECT_EQ(form->rows().value(u"StrTs4SubGroup"_s).toString(), u"اصلی"_s);
    form->rows().setValue(u"GroupName"_s, u"کیک"_s);
    form->Bit_SaveClick();
    EXPECT_EQ(prompts.told, QStringList{u"ردیف ها را کامل نمایید"_s});
    EXPECT_EQ(groups().size(), 2);
    form->rows().setValue(u"GroupCode"_s, 3);
    form->Bit_SaveClick();
    EXPECT_EQ(groups().last(), u"3/کیک/11/0"_s);
}

// A saved row linked to a goods group is refused after the question, in
// both list editors; an unlinked one goes at the save.
TEST_P(CounterListsTest, DeletingALinkedRowIsRefused)
{
    const QString refusal = u"این ردیف به گروه کالا\rلبنیات\rارتباط دارد\rنمیتوانید پاک نمایید"_s;
    auto boothForm = open<TForm_MainBooth>();
    boothForm->rows().Last();
    boothForm->Bit_DelClick();
    EXPECT_EQ(prompts.asked.last(), u"ردیف جدول به نام \rلبنیاتپاک شود"_s);
    EXPECT_EQ(prompts.told, QStringList{refusal});
    boothForm->rows().First();
    boothForm->Bit_DelClick();
    boothForm->Bit_SaveClick();
    EXPECT_EQ(booths(), QStringList{u"2/لبنیات/لبنی/%1"_s.arg(dairy)});

    prompts.told.clear();
    auto groupForm = open<TForm_MainGroupStuffTouch>();
    groupForm->rows().Last();
    groupForm->Bit_DelClick();
    EXPECT_EQ(prompts.told, QStringList{refusal});
    EXPECT_EQ(groupForm->rows().RecordCount(), 2);
}

// The writer refuses the same, and a booth that invoice rows carry.
TEST_P(CounterListsTest, TheWriterKeepsLinkedAndUsedRows)
{
    const qint64 linked = db().scalar(u"SELECT id FROM MainBooth WHERE BoothCode = 2"_s).toLongLong();
    const qint64 used = db().scalar(u"SELECT id FROM MainBooth WHERE BoothCode = 1"_s).toLongLong();
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, IDBooth) VALUES (1, :b)"_s, {{u"b"_s, used}});
    for (const qint64 id : {linked, used}) {
        EXPECT_THROW(env().connection().call(u"AA_CreateEdit_MainBooth"_s, {{u"@ID_In"_s, id}, {u"@IDWork"_s, 30}}),
                     std::exception);
    }
    EXPECT_EQ(booths().size(), 2);
}

// Space on the state column switches main and additions both ways.
TEST_P(CounterListsTest, SpaceSwitchesTheKind)
{
    auto form = open<TForm_MainGroupStuffTouch>();
    form->rows().First();
    form->grid().setCurrentField(u"StrTs4SubGroup"_s);
    for (const auto &[kind, text] : {std::pair{12, u"اضافات"_s}, std::pair{11, u"اصلی"_s}}) {
        press(&form->grid(), Qt::Key_Space, u" "_s);
        EXPECT_EQ(form->rows().value(u"Ts4SubGroup"_s).toInt(), kind);
        EXPECT_EQ(form->rows().value(u"StrTs4SubGroup"_s).toString(), text);
    }
    press(&form->grid(), Qt::Key_Space, u" "_s);
    form->Bit_SaveClick();
    EXPECT_EQ(groups().first(), u"1/نوشیدنی/12/0"_s);
}

// A typed letter opens the picker with the letter as its search; the choice
// becomes the row's link and the cursor moves on. F8 clears a link; both
// are stored only at the save, and the goods group names come back.
TEST_P(CounterListsTest, PickingAndClearingALink)
{
    auto form = open<TForm_MainGroupTouch2StuffGroup>();
    EXPECT_EQ(form->findChild<QWidget *>(u"Bit_New"_s), nullptr);
    form->rows().First();
    pickAnswer = CounterFormServices::Picked{fruit, u"میوه"_s};
    press(&form->grid(), Qt::Key_unknown, u"م"_s);
    EXPECT_EQ(pickerKeys, QStringList{u"م"_s});
    EXPECT_EQ(form->rows().RecNo(), 2);
    press(&form->grid(), Qt::Key_F8);
    form->rows().First();
    form->Bit_SaveClick();
    EXPECT_EQ(groups(), (QStringList{u"1/نوشیدنی/11/%1"_s.arg(fruit), u"2/سس/12/0"_s}));
    EXPECT_EQ(shown(form->rows(), u"StuffName"_s), (QStringList{u"میوه"_s, QString()}));

    // Enter on a linked row moves on; on an unlinked one it opens the picker,
    // and a picker closed without a choice leaves the row as it was.
    pickAnswer.reset();
    auto booths = open<TForm_Booth2StuffGroup>();
    booths->rows().First();
    press(&booths->grid(), Qt::Key_Return);
    EXPECT_EQ(pickerKeys.size(), 2);
    EXPECT_EQ(booths->rows().RecNo(), 1);
}

// Closing without a save and showing again brings back the stored rows.
TEST_P(CounterListsTest, ReopeningWithoutASaveShowsTheStoredRows)
{
    auto form = open<TForm_MainBooth>();
    form->rows().First();
    form->rows().setValue(u"BoothName"_s, u"تغییر"_s);
    form->rows().Post();
    form->Bit_NewClick();
    form->close();
    form->show();
    EXPECT_EQ(shown(form->rows(), u"BoothName"_s), (QStringList{u"قصابی"_s, u"لبنیات"_s}));
    EXPECT_EQ(shown(form->rows(), u"StuffName"_s), (QStringList{QString(), u"لبنیات"_s}));
}

VARDA_ON_BOTH_ENGINES(CounterListsTest);

} // namespace
