/*
 * Checks the rules for command states and window sizes as plain functions, without a form or a
 * database. The state checks compare whole button sets, so a change to one command fails the row
 * of its state. The geometry checks feed in sizes below and above the limits and compare the exact
 * pixels.
 */
#include "invoices/InvoiceFormGeometry.h"
#include "invoices/InvoiceFormStates.h"

#include <gtest/gtest.h>

namespace {

using S = InvoiceFormStates::State;
using B = InvoiceFormStates::Buttons;

TEST(InvoiceFormStates, EachStateOpensItsCommandsAndTheVoucherPrintFollowsThePrint)
{
    // panel, new, edit, cancel, save, print, print multi, exit, review label
    EXPECT_EQ(InvoiceFormStates::buttonsOf(S::Browse), (B{false, true, true, false, false, true, true, true, true}));
    EXPECT_EQ(InvoiceFormStates::buttonsOf(S::NewEntry),
              (B{true, false, false, true, true, false, false, false, false}));
    EXPECT_EQ(InvoiceFormStates::buttonsOf(S::EditEntry),
              (B{true, false, false, true, true, true, true, false, false}));
}

TEST(InvoiceFormStates, AFinalVoucherIsEditedOnlyByAnAdministratorAndPagingOnlyInBrowse)
{
    using F = InvoiceFormStates::FinalVoucherEdit;
    // The first argument says the voucher is final, the second that the user is an administrator;
    // the second matters once the first is true.
    EXPECT_EQ(InvoiceFormStates::finalVoucherEdit(false, false), F::Allowed);
    EXPECT_EQ(InvoiceFormStates::finalVoucherEdit(true, true), F::AskAdministrator);
    EXPECT_EQ(InvoiceFormStates::finalVoucherEdit(true, false), F::Refused);
    EXPECT_TRUE(InvoiceFormStates::canPage(true, true));
    EXPECT_FALSE(InvoiceFormStates::canPage(false, true));   // entry state: Edit is disabled
    EXPECT_FALSE(InvoiceFormStates::canPage(true, false));
}

TEST(InvoiceFormGeometry, TheFormKeepsItsLeastSizeAndTheGridItsShareBesideTheTouchPages)
{
    EXPECT_EQ(InvoiceFormGeometry::minimumFormSize(), QSize(995, 660));
    // 600 × 400 is raised to the least size first, so the width is 995 − 10 = 985.
    const auto small = InvoiceFormGeometry::layoutFor(QSize(600, 400), true, false);
    EXPECT_EQ(small.panelWidth, 985);
    EXPECT_EQ(small.buttonPanelTop, 610);
    EXPECT_EQ(small.panelHeight, 600);
    EXPECT_EQ(small.gridWidth, 985);
    EXPECT_EQ(small.touchWidth, 0);

    const auto alone = InvoiceFormGeometry::layoutFor(QSize(1211, 800), false, true);
    EXPECT_EQ(alone.panelWidth, 1201);
    EXPECT_EQ(alone.buttonPanelTop, 705);
    EXPECT_EQ(alone.gridWidth, 570);   // 1201 × 47.5 / 100 = 570.475, truncated
    EXPECT_EQ(alone.touchLeft, 570);
    // The touch pages take what the grid leaves: 1201 − 570 = 631.
    EXPECT_EQ(alone.touchWidth, 631);
}

TEST(InvoiceFormGeometry, AHostOpensAtLeast1010By740AndWithinTheMainWindow)
{
    EXPECT_EQ(InvoiceFormGeometry::hostSize(QSize(827, 477), QSize(1366, 768)), QSize(1010, 740));
    // The main window caps the size at 1366 − 10 = 1356 by 768 − 5 = 763. In the next case that
    // cap, 990 by 695, wins over the least size.
    EXPECT_EQ(InvoiceFormGeometry::hostSize(QSize(1500, 900), QSize(1366, 768)), QSize(1356, 763));
    EXPECT_EQ(InvoiceFormGeometry::hostSize(QSize(827, 477), QSize(1000, 700)), QSize(990, 695));
}

} // namespace
