/*
 * Checks that the account tree and the bulk editor each remember their own window size and column
 * width. For each form in turn, the test opens it, resizes it, changes the width of the CodeAcc
 * column and closes it, then builds a second instance and compares. The two forms run one after
 * the other over the same hub, so settings stored by the first would be visible to the second if
 * they were shared.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_ConfigDetailsAcc.h"
#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using AccountFormSettingsTest = AccountFormsTest;

int columnWidth(const DBGridEh *grid, const QString &field)
{
    // A missing field gives -1, which matches neither of the widths the test sets.
    for (const GridColumn &c : grid->gridLayout().Columns)
        if (c.FieldName == field)
            return c.Width;
    return -1;
}

void setColumnWidth(DBGridEh *grid, const QString &field, int width)
{
    // The layout is changed as a copy, so it takes effect when handed back to the grid.
    GridLayout layout = grid->gridLayout();
    for (GridColumn &c : layout.Columns)
        if (c.FieldName == field)
            c.Width = width;
    grid->setGridLayout(layout);
}

// The grid function casts the widget down without a check, so it must belong to the same form type
// as make.
struct FormCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(AccountHub &)> make;
    std::function<DBGridEh *(QWidget *)> grid;
};

} // namespace

// Each form comes back at the size and column width it was closed with, and
// neither form's settings leak into the other's.
TEST_P(AccountFormSettingsTest, FormsReopenAtTheSizeAndColumnWidthTheyWereClosedWith)
{
    if (!hub)
        return;
    const FormCase cases[] = {
        {"tree", [](AccountHub &h) { return std::make_unique<TForm_CreateAcc_Tree>(h); },
         [](QWidget *w) { return static_cast<TForm_CreateAcc_Tree *>(w)->grid(); }},
        {"bulk editor", [](AccountHub &h) { return std::make_unique<TForm_ConfigDetailsAcc>(h); },
         [](QWidget *w) { return static_cast<TForm_ConfigDetailsAcc *>(w)->DBGrid_Main; }},
    };
    const QSize designSize(900, 590);
    const QSize closedSize[] = {QSize(1010, 640), QSize(760, 480)};
    const int closedWidth[] = {233, 177};

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].name);
        {
            // This scope destroys the first instance before the second is built, so the values
            // can't come from a living form.
            auto form = cases[i].make(*hub);
            form->show();
            EXPECT_EQ(form->size(), designSize) << "another form's size leaked in";
            form->resize(closedSize[i]);
            setColumnWidth(cases[i].grid(form.get()), QStringLiteral("CodeAcc"), closedWidth[i]);
            form->close();
        }
        auto again = cases[i].make(*hub);
        again->show();
        EXPECT_EQ(again->size(), closedSize[i]);
        EXPECT_EQ(columnWidth(cases[i].grid(again.get()), QStringLiteral("CodeAcc")), closedWidth[i]);
        again->close();
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

namespace {

VARDA_ON_BOTH_ENGINES(AccountFormSettingsTest);

} // namespace
