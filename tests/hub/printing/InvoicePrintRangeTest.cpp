/*
 * Runs one table of invoice ranges, given as numbers or as dates, through the matching check and
 * compares both the verdict and its message.
 */
#include "hub/printing/InvoicePrintRange.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(InvoicePrintRangeTest, NumbersAndDates)
{
    struct Case
    {
        bool numbers;
        QString first, last;
        // Only ofDates() receives this; the number cases carry true as a filler.
        bool datesPass;
        bool passes;
        QString message;
    };
    // A reversed number range such as 4 to 3 fails silently, while an empty or non-numeric bound
    // fails with a message. The last two rows hold the same reversed dates: the flag alone decides
    // whether the message comes with the refusal.
    const QList<Case> cases{
        {true, u"2"_s, u"3"_s, true, true, {}},
        {true, u" 3 "_s, u"3"_s, true, true, {}},
        {true, u"4"_s, u"3"_s, true, false, {}},
        {true, QString(), u"3"_s, true, false, u"شماره فاکتور را وارد نمایید"_s},
        {true, u"2"_s, u"x"_s, true, false, u"شماره فاکتور را وارد نمایید"_s},
        {false, u"1403/01/01"_s, u"1403/01/01"_s, true, true, {}},
        {false, u"1403/02/01"_s, u"1403/01/31"_s, true, false, u"تاريخ فاکتور را وارد نمایید"_s},
        {false, u"1403/02/01"_s, u"1403/01/31"_s, false, false, {}}};
    for (const Case &c : cases) {
        const InvoicePrintRange::Verdict v = c.numbers ? InvoicePrintRange::ofNumbers(c.first, c.last)
                                                       : InvoicePrintRange::ofDates(c.first, c.last, c.datesPass);
        EXPECT_EQ(v.passes, c.passes) << c.first.toStdString() << " " << c.last.toStdString();
        EXPECT_EQ(v.message, c.message) << c.first.toStdString();
    }
}

} // namespace
