#include "invoices/counter/TouchLayout.h"
#include "invoices/counter/TouchPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Qt::Literals::StringLiterals;

// Groups and goods as the test lays them out; a group id of 99 fails to
// read.
class FakeSource : public TouchPanelSource
{
public:
    FakeSource() : TouchPanelSource(nullptr) {}
    QList<Group> groups() override { return list; }
    QList<Goods> goods(qint64 goodsGroup) override
    {
        if (goodsGroup == 99)
            throw std::runtime_error("no goods");
        QList<Goods> out;
        for (int i = 1; i <= 12; ++i)
            out << Goods{goodsGroup * 100 + i, u"کالا %1"_s.arg(i)};
        return out;
    }
    QList<Group> list;
};

class TouchPanelTest : public ::testing::TestWithParam<TouchPanel::Twin>
{
protected:
    void build(const QList<TouchPanelSource::Group> &groups)
    {
        source.list = groups;
        TouchPanel::build(pages, GetParam(), source, [this](QAbstractButton *b) { pressed << b->property("Tag").toLongLong(); },
                          [this](const std::exception &, bool groupsRead) { failures << groupsRead; });
    }
    QList<QAbstractButton *> buttons(int page) const
    {
        auto *box = pages.widget(page)->findChild<QScrollArea *>(u"ScrollBox"_s);
        if (!box)
            return {};
        QList<QAbstractButton *> out = box->widget()->findChildren<QAbstractButton *>();
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) {
            return a->property("ImageIndex").toInt() < b->property("ImageIndex").toInt();
        });
        return out;
    }
    bool plain() const { return GetParam() == TouchPanel::Twin::Plain; }

    QTabWidget pages;
    FakeSource source;
    QList<qint64> pressed;
    QList<bool> failures;
};

// Captions break at every space; colours go by position and kind; a
// blank-named group keeps the positions after it; tabs past the groups are
// hidden.
TEST_P(TouchPanelTest, PagesTakeTheGroupsCaptionsColoursAndKinds)
{
    build({{u"نان تازه"_s, 11, 1}, {u"  "_s, 11, 2}, {u"سس  تند"_s, 11, 3}, {u"افزودنی"_s, 12, 4}});
    ASSERT_EQ(pages.count(), TouchPanel::kPages);
    EXPECT_EQ(pages.tabText(0), u"نان\r\nتازه"_s);
    EXPECT_EQ(pages.tabText(2), u"سس\r\n\r\nتند"_s);
    const QColor sky(0xA6, 0xCA, 0xF0);
    const QColor green(0xC0, 0xDC, 0xC0);
    EXPECT_EQ(TouchPanel::fromBgr(0xF0CAA6), sky);
    EXPECT_EQ(pages.widget(0)->palette().color(QPalette::Window), sky);
    EXPECT_EQ(pages.widget(2)->palette().color(QPalette::Window), sky) << "position 2 keeps its colour";
    EXPECT_EQ(TouchPanel::pageColour(GetParam(), 1, 11), green);
    const QColor additions = plain() ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(0, 0x80, 0x80);
    EXPECT_EQ(pages.widget(3)->palette().color(QPalette::Window), additions);
    EXPECT_EQ(pages.widget(3)->property("Tag").toInt(), 12);
    EXPECT_EQ(pages.widget(0)->property("Tag").toInt(), 11);
    for (int i = 0; i < TouchPanel::kPages; ++i)
        EXPECT_EQ(pages.isTabVisible(i), i == 0 || i == 2 || i == 3) << i;
    EXPECT_EQ(pages.currentIndex(), 0) << "the second page is hidden: the first shown one leads";
}

// One button a goods item in the list's order; a group without a link or
// whose goods cannot be read gets an empty scroll box, and the build goes
// on. A press hands the button on.
TEST_P(TouchPanelTest, ButtonsForEveryGoodsItemOfTheLinkedGroup)
{
    build({{u"الف"_s, 11, 5}, {u"ب"_s, 11, 0}, {u"ج"_s, 11, 99}, {u"د"_s, 12, 6}});
    const QList<QAbstractButton *> first = buttons(0);
    ASSERT_EQ(first.size(), 12);
    EXPECT_EQ(first.at(0)->text(), u"کالا 1"_s);
    EXPECT_EQ(first.at(0)->property("Tag").toLongLong(), 501);
    EXPECT_EQ(first.at(0)->size(), plain() ? QSize(85, 100) : QSize(70, 70));
    EXPECT_TRUE(buttons(1).isEmpty());
    EXPECT_NE(pages.widget(1)->findChild<QScrollArea *>(u"ScrollBox"_s), nullptr);
    EXPECT_TRUE(buttons(2).isEmpty());
    EXPECT_EQ(failures, QList<bool>{true});
    EXPECT_EQ(buttons(3).size(), 12);
    first.at(4)->click();
    EXPECT_EQ(pressed, QList<qint64>{505});
    if (plain()) {
        TouchPanel::placeButtons(pages, 5);
        EXPECT_EQ(first.at(9)->pos(), QPoint(345, 105));
        EXPECT_EQ(buttons(3).at(11)->pos(), QPoint(90, 205));
    } else {
        EXPECT_EQ(first.at(9)->pos(), QPoint(345, 95));
        EXPECT_EQ(first.at(11)->pos(), QPoint(90, 185));
    }
}

// No groups leave every page hidden; a later build on the same panel
// changes nothing.
TEST_P(TouchPanelTest, NoGroupsHideEveryPage)
{
    build({});
    for (int i = 0; i < TouchPanel::kPages; ++i)
        EXPECT_FALSE(pages.isTabVisible(i));
    build({{u"الف"_s, 11, 5}});
    EXPECT_FALSE(pages.isTabVisible(0));
}

INSTANTIATE_TEST_SUITE_P(Twins, TouchPanelTest, ::testing::Values(TouchPanel::Twin::Plain, TouchPanel::Twin::Detail),
                         [](const auto &info) { return info.param == TouchPanel::Twin::Plain ? "Plain" : "Detail"; });

} // namespace
