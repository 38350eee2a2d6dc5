#include "treasury/settlement/SettlementBalance.h"
#include "treasury/settlement/SettlementKinds.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SettlementBalanceTest, BalanceWithTheInvoiceByKind)
{
    struct Case
    {
        int kind;
        QString shown;
        qint64 stored;
        qint64 invoice;
        QString expected;
    };
    const QList<Case> cases{
        // No balance shown: the invoice alone.
        {6, u"-"_s, 0, 1000, u"1,000 بد"_s},
        {16, u"-"_s, 0, 1000, u"1,000 بد"_s},
        {7, u"-"_s, 0, 1000, u"1,000 بس"_s},
        {15, u"-"_s, 0, 1000, u"1,000 بس"_s},
        // A customer in debit buys more; a supplier in credit sells more.
        {6, u"2,500 بد"_s, 0, 1000, u"3,500 بد"_s},
        {7, u"2,500 بس"_s, 0, 1000, u"3,500 بس"_s},
        // A customer in credit buys for less than the credit.
        {6, u"5,000 بس"_s, 0, 1000, u"4,000 بس"_s},
        {15, u"5,000 بد"_s, 0, 5000, u"0"_s},
        // An edited sale of 300 to a customer shown at 200 debit: 100 in
        // credit before it, 200 in debit with it.
        {6, u"200 بد"_s, 300, 300, u"200 بد"_s},
        // The same for a customer shown in credit, and a purchase edited.
        {6, u"200 بس"_s, 300, 300, u"200 بس"_s},
        {7, u"200 بس"_s, 300, 500, u"400 بس"_s},
        {7, u"200 بد"_s, 300, 300, u"200 بد"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + " kind " + std::to_string(c.kind));
        EXPECT_EQ(SettlementBalance::text(SettlementBalance::withInvoice(c.shown, c.stored, c.invoice, c.kind)),
                  c.expected);
    }
}

TEST(SettlementBalanceTest, WhatSettlesTheAccountAndTheInvoice)
{
    struct Case
    {
        int kind;
        QString shown;
        qint64 invoice;
        qint64 paid;
        qint64 settling;   // Ctrl+Space
        qint64 unsettled;  // Space
    };
    const QList<Case> cases{
        {6, u"-"_s, 100000, 40000, 60000, 60000},
        {16, u"300 بد"_s, 1000, 0, 1300, 1000},
        {6, u"5,000 بس"_s, 1000, 0, 0, 1000},
        {7, u"-"_s, 1000, 1000, 0, 0},
        {15, u"700 بس"_s, 1000, 200, 1500, 800},
        {7, u"700 بد"_s, 1000, 0, 300, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const qint64 balance = SettlementBalance::withInvoice(c.shown, 0, c.invoice, c.kind);
        EXPECT_EQ(SettlementBalance::settlingAmount(SettlementBalance::withSettlement(balance, c.paid, c.kind), c.kind),
                  c.settling);
        EXPECT_EQ(SettlementBalance::unsettled(c.invoice, c.paid), c.unsettled);
    }
    // Space on the cash after 40,000 of 100,000 went on the card; a second
    // Space replaces the cash line and finds the same part.
    const qint64 cash = SettlementBalance::unsettled(100000, 40000);
    EXPECT_EQ(cash, 60000);
    EXPECT_EQ(SettlementBalance::unsettled(100000, 40000 + cash), 0);
    EXPECT_EQ(SettlementBalance::unsettled(100000, 40000), cash);
}

TEST(SettlementBalanceTest, DocumentKindsByInvoiceKind)
{
    const SettlementKinds sale = SettlementKinds::of(6);
    EXPECT_EQ(QList<int>({sale.ID_InputDoc_41Cash, sale.ID_InputDoc_4Check, sale.ID_InputDoc_4Bank,
                          sale.ID_InputDoc_4Other, sale.ID_InputDoc_4Installment}),
              QList<int>({1101, 3, 1153, 1111, 320001}));
    const SettlementKinds purchase = SettlementKinds::of(15);
    EXPECT_EQ(QList<int>({purchase.ID_InputDoc_41Cash, purchase.ID_InputDoc_4Check, purchase.ID_InputDoc_4Bank,
                          purchase.ID_InputDoc_4Other, purchase.ID_InputDoc_4Installment}),
              QList<int>({1102, 2, 1152, 1112, 230001}));
    for (int kind : {62, 63, 72, 73})
        EXPECT_FALSE(SettlementKinds::of(kind).any());
    EXPECT_EQ(SettlementKinds::cardCaption(6), u"کارت"_s);
    EXPECT_EQ(SettlementKinds::cardCaption(16), u"بانک"_s);
    EXPECT_EQ(SettlementKinds::invoiceCaption(16), u"برگشت از خرید"_s);
}

} // namespace
