/*
 * Clicks and types into a shown TForm_MadeStuff, then checks its rows, its current column and the
 * tables a save has written. SetUp hands the form lambdas in place of the pickers and the edit
 * rule, so a test steers them through picks and editAllowed before it sends a key or click. The
 * second test opens three forms of its own in turn, which pass their size and column widths on
 * through one options folder.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/TForm_MadeStuff.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The production form driven by its controls: a new production with two
// picked bills (the second picked again goes to its row), a cost centre,
// saved with its voucher and shown again; the form's Edit asks the edit
// rule.
class MadeStuffFormTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // checked before db() and ctx are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both accounts are set because a store without them saves with no voucher, and the first
        // test counts voucher rows.
        db().exec(u"INSERT INTO Store (KeyNum, name, IdAcc4InpLv01_Buy, IdAcc4InpLv03_TrueCreated) "
                  "VALUES (1, 'تولید', 5101, 5103)"_s);
        MadeStuffFormServices s;
        s.ctx = ctx.get();
        // Hands out the queued bills from the front; an empty queue answers like a picker closed
        // without a choice.
        s.pickBill = [this](QWidget *, const QString &, const QString &) {
            return picks.isEmpty() ? std::optional<MadeStuffRows::PickedBill>() : std::optional(picks.takeFirst());
        };
        // The answer shows which group was asked for: 7 gives id 40, any other group gives 41.
        s.pickCentre = [](QWidget *, int group) {
            return std::optional(MadeStuffRows::Centre{group == 7 ? 40 : 41, 700 + group, u"مرکز"_s, 0});
        };
        s.mayEdit = [this](qint64) { return editAllowed; };
        form = std::make_unique<TForm_MadeStuff>(s);
        form->show();
        grid = namedChild<DBGridEh>(*form, "DBGrid_Work");
    }

    void key(int k) { QTest::keyClick(grid, Qt::Key(k)); }

    void quantity(double q)
    {
        form->rows().setValue(u"ValueUnit01"_s, q);
        form->rows().Post();
    }

    QList<MadeStuffRows::PickedBill> picks;
    bool editAllowed = true;
    // Declared after picks and editAllowed, which its lambdas reach through the fixture, so it is
    // destroyed before them.
    std::unique_ptr<TForm_MadeStuff> form;
    DBGridEh *grid = nullptr;
};

TEST_P(MadeStuffFormTest, ANewProductionIsEnteredAndSaved)
{
    EXPECT_FALSE(namedChild<QPushButton>(*form, "Bit_Save")->isEnabled());
    namedChild<QPushButton>(*form, "Bit_New")->click();
    ASSERT_TRUE(form->entering());
    ASSERT_EQ(form->rows().RecordCount(), 1);

    picks = {{11, 800, 1800, u"میز"_s, u"عدد"_s, 2.5, 1}};
    grid->setCurrentField(u"Shakhes"_s);
    key(Qt::Key_Return);                                   // no bill: the picker
    EXPECT_EQ(grid->currentFieldName(), u"ValueUnit01"_s);
    quantity(1);
    grid->setCurrentField(u"CodeCostCentral"_s);
    key(Qt::Key_Delete);                                   // none chosen: the picker
    EXPECT_EQ(form->rows().value(u"IdCostCentral"_s).toLongLong(), 40);
    grid->setCurrentField(u"NameProjectCentral"_s);
    key(Qt::Key_Return);                                   // the row is done: a new row
    ASSERT_EQ(form->rows().RecordCount(), 2);

    // Taken in order: the chair by the Return key, the table by pickBill().
    picks = {{12, 810, 1810, u"صندلی"_s, u"عدد"_s, 3.5, 1}, {11, 800, 1800, u"میز"_s, u"عدد"_s, 2.5, 1}};
    key(Qt::Key_Return);
    quantity(1);
    form->pickBill();                                      // the first bill again: its own row
    EXPECT_EQ(form->rows().RecNo(), 1);
    EXPECT_EQ(form->rows().RecordCount(), 2);

    namedChild<QLineEdit>(*form, "Ed_Explan")->setText(u"نوبت"_s);
    namedChild<QPushButton>(*form, "Bit_Save")->click();
    ASSERT_FALSE(form->entering()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"RowMadeStuff"_s), 2);
    // Halves round to the even rial, so 1 × 2.5 posts 2 and 1 × 3.5 posts 4. Credit rows hold 0 in
    // RialBed and are not counted; the second row chose no cost centre, hence the 0 beside 40.
    EXPECT_EQ(count(u"RowDoc"_s, u"InpUnit_Code = 67002 AND RialBed IN (2, 4) AND IdCostCentral IN (0, 40)"_s), 2);
    EXPECT_EQ(form->rows().RecordCount(), 2);              // shown again from the database
    const QString id = namedChild<QLineEdit>(*form, "Ed_IDMainWork")->text();
    EXPECT_GT(id.toLongLong(), 0);

    editAllowed = false;
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    EXPECT_FALSE(form->entering());
    editAllowed = true;
    namedChild<QPushButton>(*form, "Bit_Edit")->click();
    EXPECT_TRUE(form->entering());
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Explan")->text(), u"نوبت"_s);
}

// The form keeps its size at every close and its grid's column widths when
// it closes as the production form (kept under 1070100); opened for editing
// one production ("2") it keeps the size only.
TEST_P(MadeStuffFormTest, TheFormKeepsItsSizeAndItsGridLayoutUnlessOpenedForOneEdit)
{
    // Declared before the forms so the folder outlasts them; it is deleted with its contents when
    // the test ends.
    QTemporaryDir options;
    env().details().AppOptionFolder = options.path() + u"/"_s;
    MadeStuffFormServices s;
    s.ctx = ctx.get();
    s.env = &env();
    const auto nameWidth = [](TForm_MadeStuff &f) {
        for (const GridColumn &c : namedChild<DBGridEh>(f, "DBGrid_Work")->gridColumns())
            if (c.FieldName == u"StuffDesc"_s)
                return c.Width;
        return -1;
    };
    // The height encodes the width by whole-number division, 333 giving 703 and 444 giving 704, so
    // a restored size tells which form saved it last.
    const auto reshape = [](TForm_MadeStuff &f, int width) {
        DBGridEh *g = namedChild<DBGridEh>(f, "DBGrid_Work");
        QList<GridColumn> columns = g->gridColumns();
        for (GridColumn &c : columns)
            if (c.FieldName == u"StuffDesc"_s)
                c.Width = width;
        g->setGridColumns(columns);
        f.resize(1100, 700 + width / 100);
    };
    {
        TForm_MadeStuff first(s);
        first.show();
        ASSERT_GT(nameWidth(first), 0);
        reshape(first, 333);
        first.close();
    }
    {
        TForm_MadeStuff edit(s);
        namedChild<QLineEdit>(edit, "Ed_TS4NewOrEdit")->setText(u"2"_s);
        edit.show();
        EXPECT_EQ(nameWidth(edit), 333);
        EXPECT_EQ(edit.size(), QSize(1100, 703));
        reshape(edit, 444);
        edit.close();
    }
    TForm_MadeStuff again(s);
    again.show();
    // 333 and not 444 shows the edit form stored no widths, while the height of 704 shows it did
    // store its size.
    EXPECT_EQ(nameWidth(again), 333);
    EXPECT_EQ(again.size(), QSize(1100, 704));
}

VARDA_ON_BOTH_ENGINES(MadeStuffFormTest);

} // namespace
