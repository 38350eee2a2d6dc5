#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridItemDelegate.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One group of accounts and its members, numbered from 1; the group comes first.
DataSet chart(int members)
{
    DataSet ds({u"Id"_s, u"ID_Up"_s, u"Name"_s, u"Mande"_s});
    ds.appendRow({qint64(1), QVariant(), u"دارایی ها"_s, qint64(0)});
    for (int i = 2; i <= members + 1; ++i)
        ds.appendRow({qint64(i), qint64(1), u"حساب %1"_s.arg(i), qint64(i) * 1000});
    return ds;
}

GridColumn column(const QString &field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

// Counts what keeps a grid's layout busy: resizes, layout requests and the
// queued calls (a scroll bar's range change lays the scroll area out again
// later). A layout that feeds itself would spin inside one round of the event
// loop for ever; past a thousand such events in a round, the grid's posted
// events are dropped so that the round ends and the test fails instead.
class LayoutTraffic : public QObject
{
public:
    explicit LayoutTraffic(QWidget *grid) : m_grid(grid) { qApp->installEventFilter(this); }
    ~LayoutTraffic() override { qApp->removeEventFilter(this); }

    // Rounds of the event loop until one passes without layout work, at
    // most `rounds`; answers the rounds taken, or -1 when it never settled.
    int roundsToSettle(int rounds)
    {
        for (int round = 1; round <= rounds; ++round) {
            m_count = 0;
            QCoreApplication::processEvents();
            if (m_count > kRunaway)
                return -1;
            if (m_count == 0)
                return round;
        }
        return -1;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Resize && type != QEvent::LayoutRequest && type != QEvent::MetaCall)
            || !watched->isWidgetType() || (watched != m_grid && !m_grid->isAncestorOf(static_cast<QWidget *>(watched))))
            return QObject::eventFilter(watched, event);
        if (++m_count <= kRunaway)
            return false;
        QCoreApplication::removePostedEvents(m_grid);
        return type != QEvent::Resize;
    }

private:
    static constexpr int kRunaway = 1000;
    QWidget *m_grid;
    int m_count = 0;
};

class DBGridEhTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setObjectName(u"DBGrid_Main"_s);
        grid.setTable(&table);
    }

    void build(bool footer, bool quickFilter, int nameWidth = 250)
    {
        GridColumn mande = column(u"Mande"_s, u"مانده"_s, 120);
        mande.DisplayFormat = u"###,"_s;
        if (footer)
            mande.FooterKind = GridColumn::Footer::Sum;
        GridColumn id = column(u"Id"_s, u"شناسه"_s, 40);
        id.Visible = false;
        GridColumn up = column(u"ID_Up"_s, QString(), 40);
        up.Visible = false;
        grid.setGridColumns({id, up, column(u"Name"_s, u"نام حساب"_s, nameWidth), mande});
        grid.setSearchPanelVisible(quickFilter);
        grid.setTreeFields(u"Id"_s, u"ID_Up"_s, u"Name"_s);
        grid.resize(500, 400);
    }

    // The members that make the open tree one row longer than the cells show.
    int membersJustPastTheHeight() const
    {
        const int rowHeight = grid.verticalHeader()->defaultSectionSize();
        return grid.viewport()->height() / rowHeight;   // with the group row: one row too many
    }

    void showCollapsed(int members)
    {
        table.load(chart(members));
        grid.dataModel()->setExpanded(0, false);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        QApplication::processEvents();
    }

    QPoint markerOf(int row) const
    {
        const QModelIndex index = grid.dataModel()->index(row, grid.columnOf(u"Name"_s));
        const QRect cell = grid.visualRect(index);
        return GridItemDelegate::treeMarkerRect(cell, index.data(DataGridModel::TreeLevelRole).toInt(),
                                                grid.layoutDirection())
            .center();
    }

    MemoryTable table;
    DBGridEh grid;
};

struct LayoutCase
{
    const char *name;
    bool footer;
    bool quickFilter;
    int nameWidth;   // past the grid's width: the bottom bar shows too
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class DBGridEhTreeLayoutTest : public DBGridEhTreeTest, public ::testing::WithParamInterface<LayoutCase>
{
};

// A tree opened to one row more than its cells show brings the vertical
// scroll bar in; the footer and quick filter laid around the cells must not
// take it out again, or the layout never ends and the window never paints.
TEST_P(DBGridEhTreeLayoutTest, OpeningATreePastTheVisibleHeightLetsTheLayoutSettle)
{
    build(GetParam().footer, GetParam().quickFilter, GetParam().nameWidth);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    const int members = membersJustPastTheHeight();
    showCollapsed(members);
    LayoutTraffic traffic(&grid);
    ASSERT_GE(traffic.roundsToSettle(50), 1) << "collapsed";

    grid.dataModel()->expandAll();
    ASSERT_EQ(grid.dataModel()->rowCount(), members + 1);
    EXPECT_GE(traffic.roundsToSettle(50), 1) << "the layout keeps going after the tree opened";
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.verticalScrollBar()->maximum(),
              grid.verticalHeader()->length() - grid.viewport()->height());

    // The last row can be scrolled into sight, and the scroll position keeps.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    const int bottom = grid.verticalScrollBar()->value();
    grid.setFooterVisible(grid.footerVisible());   // lays the grid out again
    EXPECT_GE(traffic.roundsToSettle(50), 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), bottom);
    EXPECT_GT(bottom, 0);
}

INSTANTIATE_TEST_SUITE_P(Extras, DBGridEhTreeLayoutTest,
                         ::testing::Values(LayoutCase{"Footer", true, false, 250},
                                           LayoutCase{"QuickFilter", false, true, 250},
                                           LayoutCase{"FooterAndQuickFilter", true, true, 250},
                                           LayoutCase{"FooterAndWideColumns", true, false, 600}),
                         [](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

TEST_F(DBGridEhTreeTest, OneClickOnTheMarkerOpensANodeAndAnotherClosesIt)
{
    build(true, false);
    showCollapsed(3);
    ASSERT_EQ(grid.dataModel()->rowCount(), 1);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, markerOf(0));
    EXPECT_TRUE(grid.dataModel()->isExpanded(0));
    EXPECT_EQ(grid.dataModel()->rowCount(), 4);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, markerOf(0));
    EXPECT_FALSE(grid.dataModel()->isExpanded(0));
    EXPECT_EQ(grid.dataModel()->rowCount(), 1);

    // A click on the name beside the marker only makes the row current; a
    // double click there opens the node as before.
    const QModelIndex name = grid.dataModel()->index(0, grid.columnOf(u"Name"_s));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(name).center());
    EXPECT_FALSE(grid.dataModel()->isExpanded(0));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(name).center());
    EXPECT_TRUE(grid.dataModel()->isExpanded(0));
}

} // namespace
