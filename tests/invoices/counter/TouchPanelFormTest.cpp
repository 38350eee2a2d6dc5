/*
 * Runs the touch panel inside the whole invoice form, from the group tables to pages, buttons and
 * grid rows. SetUp switches the services to the counter layout and links two touch groups to two
 * goods groups before a test opens the form. The tests then find a button by page and caption and
 * check where a resize puts it or which rows a press adds. The form reaches the record hub through
 * a raw pointer in the services, so the hubs are made before the form and destroyed after it.
 */
#include "invoices/InvoiceFormFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/records/HubRecords.h"
#include "invoices/counter/TouchLayout.h"
#include "invoices/counter/TouchPanel.h"
#include "platform/data/MemoryTable.h"
#include "support/TextRights.h"

#include <QScrollArea>

using namespace Qt::Literals::StringLiterals;

namespace {

// A sale invoice in the counter layout over two touch groups: "غذا" (main)
// offering two goods, "افزودنی" (additions) offering two more.
class TouchPanelFormTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The record hub is built from hub->record(), so the account hub has to exist first.
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        services->records = records.get();
        services->counterSales = true;
        services->ctx.selectFlag = &flag;
        const qint64 food = group(u"غذاها"_s);
        const qint64 extras = group(u"مخلفات"_s);
        for (const QString &name : {u"پیتزا"_s, u"برگر"_s})
            goods(food, name);
        for (const QString &name : {u"سس"_s, u"پنیر"_s})
            goods(extras, name);
        // IDStuffGroup needs the ids of the goods groups inserted above. Ts4SubGroup is 11 for the
        // main group and 12 for the additions, and comes back as the page's Tag.
        db().exec(u"INSERT INTO MainGroupStuffTouch (GroupCode, GroupName, Ts4SubGroup, IDStuffGroup) "
                  "VALUES (1, 'غذا', 11, :f), (2, 'افزودنی', 12, :e)"_s,
                  {{u"f"_s, food}, {u"e"_s, extras}});
    }

    void TearDown() override
    {
        // Destroyed in reverse order of use: the form goes before the records it points at, the
        // records before the hub they were built from, and the fixture's environment last.
        form.reset();
        records.reset();
        hub.reset();
        InvoiceFormFixture::TearDown();
    }

    // Groups and goods share one table: a group is SubStuff 2 at level 1, a goods item SubStuff 1
    // at level 2 with ID_Up naming its group.
    qint64 group(const QString &name)
    {
        return db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff) VALUES (:n, 2, 1)"_s, {{u"n"_s, name}},
                           u"id"_s);
    }
    qint64 goods(qint64 up, const QString &name)
    {
        return db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff, ID_Up, code) VALUES (:n, 1, 2, :u, :c)"_s,
                           {{u"n"_s, name}, {u"u"_s, up}, {u"c"_s, ++lastCode}}, u"id"_s);
    }

    // Brings the page to the front and searches that page alone, so an equal caption elsewhere
    // cannot match. A missing button records a failure and returns null.
    QAbstractButton *touch(int page, const QString &caption)
    {
        auto *pages = named<QTabWidget>("RzPage_521");
        pages->setCurrentIndex(page);
        for (QAbstractButton *b : pages->widget(page)->findChildren<QAbstractButton *>())
            if (b->text() == caption)
                return b;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }

    TextRights textRights;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    int lastCode = 100;
};

// The show builds a page per group with a button per goods item; a resize
// that changes the column count places the buttons and grows the grid.
TEST_P(TouchPanelFormTest, TheShowBuildsThePagesAndAResizePlacesTheButtons)
{
    openForm(6);
    auto *pages = named<QTabWidget>("RzPage_521");
    ASSERT_TRUE(pages->isVisibleTo(form.get()));
    EXPECT_EQ(pages->tabText(0), u"غذا"_s);
    // Two groups take pages 0 and 1, so page 2 is the first one hidden.
    EXPECT_TRUE(pages->isTabVisible(1));
    EXPECT_FALSE(pages->isTabVisible(2));
    EXPECT_EQ(pages->widget(1)->property("Tag").toInt(), 12);
    form->resize(1300, 760);
    // Lets pending events run, so the new layout is in place before positions are read.
    QApplication::processEvents();
    const int columns = form->BitbtnCountLast;
    // The form's own count must agree with the formula for the panel's maximum width, capped at
    // kMostColumns.
    EXPECT_EQ(std::min(TouchLayout::columnsFor(pages->maximumWidth()), TouchLayout::kMostColumns), columns);
    // Positions count from 1, and برگر was inserted second.
    EXPECT_EQ(touch(0, u"برگر"_s)->pos(), TouchLayout::buttonPosition(2, columns));
    EXPECT_EQ(named<DBGridEh>("DBGrid_Work")->rowHeightValue(),
              TouchLayout::rowHeight(TouchLayout::growth(named<QWidget>("DBGrid_Work")->maximumWidth())));
}

// A press on the main page adds its goods; two presses on the additions
// page add two rows under it, each pointing at the main row and naming it.
TEST_P(TouchPanelFormTest, AdditionsPressedAfterAMainItemHangUnderIt)
{
    openForm(6);
    named<QPushButton>("Bit_New")->click();
    touch(0, u"پیتزا"_s)->click();
    touch(1, u"سس"_s)->click();
    touch(1, u"پنیر"_s)->click();
    MemoryTable &rows = form->rows();
    QStringList names;
    QList<qint64> parents;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A goods id of 0 marks an empty entry row, which is no pressed item.
        if (rows.value(u"Id_Stuff"_s).toLongLong() == 0)
            continue;
        names << rows.value(u"StuffDesc"_s).toString();
        parents << rows.value(u"IdRowUp4_SubRow"_s).toLongLong();
    }
    // An addition's description carries the main item's name in brackets, with a space after it.
    ASSERT_EQ(names, (QStringList{u"پیتزا"_s, u"سس (پیتزا) "_s, u"پنیر (پیتزا) "_s}));
    // Both additions must share one parent, and it must not be 0, the value that would mean no
    // link.
    EXPECT_NE(parents.at(1), 0);
    EXPECT_EQ(parents.at(1), parents.at(2));
}

VARDA_ON_BOTH_ENGINES(TouchPanelFormTest);

} // namespace
