/*
 * Checks how many message parts a text needs and in which coding, with lengths at and just past
 * each limit. One character outside the GSM alphabet turns the whole text into UCS-2, which lowers
 * the limit from 160 to 70.
 */
#include "platform/text/SmsPartCounter.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString times(const QString &piece, int n)
{
    return piece.repeated(n);
}

} // namespace

TEST(SmsPartCounterTest, CountsPartsOfLatinPersianAndMixedTextsAtTheBoundaries)
{
    const QString persian = QStringLiteral("س");
    const QString emoji = QString::fromUtf16(u"\U0001F600");   // a surrogate pair
    struct Case
    {
        const char *what;
        QString text;
        // Units used, units that fit a part, coding and number of parts. Left empty, only the
        // coding is checked.
        QString expected;
    };
    // Split messages lose room to a header, so a part holds 153 septets and not 160, or 67 UCS-2
    // units and not 70. The euro sign takes two septets that stay together: after 152 letters it
    // moves whole to part two. So 152 + 2 + 152 = 306 needs three parts of 152, 153 and 1, though
    // 306 plain letters fit two. The surrogate pair does the same: 66 + 2 + 66 = 134 splits into
    // 66, 67 and 1.
    const Case cases[] = {
        {"empty", QString(), QStringLiteral("0,160,GSM,0")},
        {"one full GSM message", times(QStringLiteral("a"), 160), QStringLiteral("160,160,GSM,1")},
        {"one septet over", times(QStringLiteral("a"), 161), QStringLiteral("161,153,GSM,2")},
        {"two full parts", times(QStringLiteral("a"), 306), QStringLiteral("306,153,GSM,2")},
        {"third part", times(QStringLiteral("a"), 307), QStringLiteral("307,153,GSM,3")},
        {"GSM accents stay 7-bit", QStringLiteral("Ça coute 5€? àéü"), QString()},
        {"extension characters take two septets", times(QStringLiteral("{"), 80), QStringLiteral("160,160,GSM,1")},
        {"an escape is never split", times(QStringLiteral("a"), 152) + QStringLiteral("€") + times(QStringLiteral("a"), 8),
         QStringLiteral("162,153,GSM,2")},
        {"escape split pushes a third part", times(QStringLiteral("a"), 152) + QStringLiteral("€")
                                                 + times(QStringLiteral("a"), 152),
         QStringLiteral("306,153,GSM,3")},
        {"one Persian UCS-2 message", times(persian, 70), QStringLiteral("70,70,UCS2,1")},
        {"Persian over one message", times(persian, 71), QStringLiteral("71,67,UCS2,2")},
        {"Persian three parts", times(persian, 135), QStringLiteral("135,67,UCS2,3")},
        {"one Persian letter turns Latin into UCS-2", times(QStringLiteral("a"), 69) + persian,
         QStringLiteral("70,70,UCS2,1")},
        {"Persian digits are UCS-2", QStringLiteral("۱۲۳"), QStringLiteral("3,70,UCS2,1")},
        {"a pair is never split", times(persian, 66) + emoji + times(persian, 66), QStringLiteral("134,67,UCS2,3")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(SmsPartCounter::count(c.text).coding, SmsPartCounter::Coding::Gsm7);
            continue;
        }
        EXPECT_EQ(SmsPartCounter::shortText(c.text), c.expected);
    }
}
