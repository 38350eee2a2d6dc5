/*
 * Tests the goods details form, from the rows it loads to the ways they are narrowed, printed,
 * opened and exported. The fixture gives each item its own mix of store, group, barcode, discount,
 * second unit and stock, so each filter leaves a recognisable set. A store or group pick loads a
 * narrower set of goods, while the filter radios work on the rows already loaded. Helpers read
 * either the form's table or its grid, and printing is captured by a stub that notes the state of
 * the grid at that moment.
 */
#include "reports/goods/TForm_ReportStuffDetails.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store 3 holds tea under the group "نوشیدنی" (a barcode and 5 % discount;
// bought 10, sold 12: -2) and rice (bought 4); store 4 holds salt, which
// has a second unit.
class StuffDetailsFormTest : public StockReportFormFixture
{
protected:
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (4, 'انبار دوم')"_s);
        // Items are created in the order tea, rice, salt, but their codes sort as rice 101, salt
        // 102, tea 103. The expected lists therefore show sorting on code and not the order of
        // insertion.
        drinks = goods(u"نوشیدنی"_s, 100, 0, 2);
        tea = goods(u"چای"_s, 103, drinks);
        rice = goods(u"برنج"_s, 101);
        salt = goods(u"نمک"_s, 102);
        db().exec(u"UPDATE MainStuff SET CodeAnbar4Stuff01 = 4 WHERE id = :s"_s, {{u"s"_s, salt}});
        // Tea gets a barcode and a discount, salt a second unit, and rice none of them here, so
        // rice falls on the lacking side of all three filters.
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, Barcode, DiscountCent) VALUES (:t, '111', 5)"_s,
                  {{u"t"_s, tea}});
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_02) VALUES (:s, 1)"_s, {{u"s"_s, salt}});
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}, {rice, 4, 250}});
        ledger->document(6, u"1403/02/01"_s, {{tea, 12, 2000}});
        ledger->repostAll();
    }

    std::unique_ptr<TForm_ReportStuffDetails> open()
    {
        StockReportServices s = baseServices(u"details.xlsx"_s);
        // Stands in for the group picker: it notes the activity it was asked for and always picks
        // the drinks group.
        s.pickGroup = [this](int activity, const QString &) {
            activities << activity;
            return StockReportServices::Picked{drinks, u"نوشیدنی"_s, 1};
        };
        s.printGrid = [this](DBGridEh *grid, const QString &title, bool preview) {
            // Rows and column visibility are read inside the call, since the form puts its filter
            // and columns back once printing is over.
            prints << Print{names(*grid), title, preview, columnShown(*grid, u"Check4Print"_s)};
            return true;
        };
        auto form = std::make_unique<TForm_ReportStuffDetails>(s);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // A field without a column also gives false, so a test that needs the column to exist has to
    // see true at some point, as the printing test does afterwards.
    static bool columnShown(const DBGridEh &grid, const QString &field)
    {
        for (const GridColumn &c : grid.gridColumns())
            if (c.FieldName == field)
                return c.Visible;
        return false;
    }

    // The names the grid shows, in its order.
    static QStringList names(DBGridEh &grid)
    {
        DataGridModel *m = grid.dataModel();
        QStringList out;
        for (int row = 0; row < m->rowCount(); ++row)
            out << m->value(row, m->columnOf(u"FullName"_s)).toString();
        return out;
    }

    static QList<qint64> ids(TForm_ReportStuffDetails &form)
    {
        QList<qint64> out;
        MemoryTable &rows = form.reportTable();
        // Rows are read by position, which leaves the current record of the form alone. The count
        // follows the filter, so only rows that pass it are listed.
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"Id"_s)));
        return out;
    }

    // Ticks the print column of the rows shown with that name, in the grid.
    static void tickForPrint(TForm_ReportStuffDetails &form, const QString &name)
    {
        auto *grid = namedChild<DBGridEh>(form, "DBGridEh_Tree");
        DataGridModel *m = grid->dataModel();
        const int print = m->columnOf(u"Check4Print"_s);
        // A failed ASSERT here ends the helper, not the calling test. The check looks at row 0, so
        // the grid must hold at least one row.
        ASSERT_TRUE(m->flags(m->index(0, print)) & Qt::ItemIsEditable);
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->value(row, m->columnOf(u"FullName"_s)).toString() == name) {
                // The tick goes through the model with the edit role, the path a cell editor uses,
                // so the form receives it like a user's change.
                ASSERT_TRUE(m->setData(m->index(row, print), u"1"_s, Qt::EditRole));
            }
    }

    struct Print
    {
        QStringList rows;
        QString title;
        bool preview;
        bool printColumnShown;
    };

    QList<int> activities;
    QList<Print> prints;
    qint64 drinks = 0, tea = 0, rice = 0, salt = 0;
};

// Showing lists every goods item of every store, sorted on code, and no
// group or store rows.
TEST_P(StuffDetailsFormTest, ShownItListsEveryItemAsATree)
{
    auto form = open();
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(ids(*form), (QList<qint64>{rice, salt, tea}));
    EXPECT_TRUE(namedChild<QRadioButton>(*form, "RzRadio_ViewTree")->isChecked());
    EXPECT_FALSE(namedChild<QCheckBox>(*form, "RzCheck_StoreStuff")->isChecked());
    EXPECT_TRUE(namedChild<DBGridEh>(*form, "DBGridEh_Tree")->dataModel()->isTree());
    // click() emits clicked as a user's press does, whereas setChecked() would emit only toggled.
    namedChild<QRadioButton>(*form, "RzRadio_ViewRow")->click();
    EXPECT_FALSE(namedChild<DBGridEh>(*form, "DBGridEh_Tree")->dataModel()->isTree());
    EXPECT_EQ(ids(*form), (QList<qint64>{rice, salt, tea}));
}

// A store asks for its goods (level 100 with its key), a group for the
// goods under it; unticking "انبار یا سرگروه خاص" brings every item back.
TEST_P(StuffDetailsFormTest, AStoreOrAGroupNarrowsTheGoods)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    // Salt belongs to store 4 and drops out. The pick ticks the "RzCheck_StoreStuff" box by
    // itself.
    EXPECT_EQ(ids(*form), (QList<qint64>{rice, tea}));
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheck_StoreStuff")->isChecked());
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_UpStuff"), Qt::LeftButton);
    // The group replaces the store as the condition; tea is the one item under drinks.
    EXPECT_EQ(ids(*form), QList<qint64>{tea});
    EXPECT_EQ(activities, QList<int>{1});
    namedChild<QCheckBox>(*form, "RzCheck_StoreStuff")->click();
    EXPECT_EQ(ids(*form), (QList<qint64>{rice, salt, tea}));
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_UpStuff")->text().isEmpty());
    EXPECT_TRUE(namedChild<QLineEdit>(*form, "Ed_StuffID")->text().isEmpty());
    EXPECT_FALSE(namedChild<QRadioButton>(*form, "Radio_Stuff")->isChecked());
}

TEST_P(StuffDetailsFormTest, TheFilterGroupsWorkOnTheLoadedRows)
{
    auto form = open();
    // The order of the cases matters, because all clicks fall on one form and each radio group
    // keeps its last choice. "RzRadio_DisCountAll" still leaves tea alone, as the negative stock
    // filter from the step before is in force; "Radio_RemainAll" then releases it and all three
    // return.
    const struct
    {
        const char *radio;
        QList<qint64> kept;
    } cases[] = {{"RzRadio_DisCountFalse", {rice, salt}},
                 {"RzRadio_DisCountTrue", {tea}},
                 {"Radio_RemainDownZero", {tea}},
                 {"RzRadio_DisCountAll", {tea}},
                 {"Radio_RemainAll", {rice, salt, tea}},
                 {"RzRadio_Unit02True", {salt}},
                 {"RzRadio_Unit02All", {rice, salt, tea}},
                 {"RzRadio_BarCodeFalse", {rice, salt}}};
    for (const auto &c : cases) {
        namedChild<QRadioButton>(*form, c.radio)->click();
        EXPECT_EQ(ids(*form), c.kept) << c.radio;
    }
}

// Printing filters to the ticked rows the filter shows, without the print
// column, and leaves the filter and the columns as they were; nothing
// ticked prints nothing.
TEST_P(StuffDetailsFormTest, PrintingTickedRowsRestoresFilterAndColumns)
{
    auto form = open();
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    // Rows are loaded but none is ticked, so the key must not reach the print stub.
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(prints.isEmpty());
    tickForPrint(*form, u"برنج"_s);
    tickForPrint(*form, u"چای"_s);
    // Both rows are ticked, but this filter hides tea. The print must hold rice alone, which shows
    // that ticks are combined with the filter and do not replace it.
    namedChild<QRadioButton>(*form, "RzRadio_BarCodeFalse")->click();   // tea has a barcode
    EXPECT_EQ(ids(*form), QList<qint64>{rice});
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints.at(0).rows, QStringList{u"برنج"_s});
    EXPECT_FALSE(prints.at(0).printColumnShown);
    EXPECT_FALSE(prints.at(0).preview);
    EXPECT_EQ(prints.at(0).title, u"گزارش کالاها\rتاریخ : 1403/06/01\rاز انبار :  انبار مرکزی"_s);
    EXPECT_EQ(ids(*form), QList<qint64>{rice});
    EXPECT_TRUE(columnShown(*namedChild<DBGridEh>(*form, "DBGridEh_Tree"), u"Check4Print"_s));
    namedChild<QRadioButton>(*form, "RzRadio_BarCodeAll")->click();
    EXPECT_EQ(ids(*form), (QList<qint64>{rice, tea}));
    // Nothing of the ticks reached the database: a new show reads them unticked.
    QTest::keyClick(form.get(), Qt::Key_F5);
    // After the reload no tick is left, so the key prints nothing and the count stays at the one
    // earlier print.
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(prints.size(), 1);
}

// White on fuchsia only for tea's negative unit-1 stock; a row opens its
// kardex without dates and its editor; the export names the store.
TEST_P(StuffDetailsFormTest, RowsStandOutAndOpenTheirKardexAndEditor)
{
    auto form = open();
    auto *grid = namedChild<DBGridEh>(*form, "DBGridEh_Tree");
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    DataGridModel *m = grid->dataModel();
    // Row 2 is tea, after rice and salt, with a stock of 10 - 12 = -2. Its price cell and rice's
    // stock cell must give an invalid QColor, meaning no background of their own.
    EXPECT_EQ(delegate->lookOf(m->index(2, m->columnOf(u"NowStoreUnit01"_s))).background, QColor(Qt::magenta));
    EXPECT_EQ(delegate->lookOf(m->index(2, m->columnOf(u"FeeLv01"_s))).background, QColor());
    EXPECT_EQ(delegate->lookOf(m->index(0, m->columnOf(u"NowStoreUnit01"_s))).background, QColor());

    grid->setFocus();
    grid->setCurrentIndex(m->index(2, m->columnOf(u"FullName"_s)));
    // Ctrl+F5 on the grid opens the kardex of the current row, while plain F5 on the form loads
    // the report again.
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.at(0).ID_Form4Show, 6070);
    EXPECT_EQ(routed.at(0).IDObject_4Work, int(tea));
    EXPECT_TRUE(routed.at(0).StartDate_4Work.isEmpty());
    QTest::keyClick(grid, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(edited, QList<qint64>{tea});

    // The store is picked only now, because the export is expected to name it in its heading.
    QTest::mouseClick(namedChild<QLineEdit>(*form, "Ed_Store"), Qt::LeftButton);
    ModalDriver box([](QDialog *d) { d->reject(); });
    const QString file = form->exportGrid();
    ASSERT_FALSE(file.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"StuffDetails"_s);
    // Joining the cells lets the store be found inside a longer heading; the next check, on the
    // list itself, needs a cell that holds exactly the name.
    EXPECT_TRUE(book.texts.join(u'|').contains(u"انبار: انبار مرکزی"_s));
    EXPECT_TRUE(book.texts.contains(u"چای"_s));
}

VARDA_ON_BOTH_ENGINES(StuffDetailsFormTest);

} // namespace
