/*
 * Checks how a report's first and last dates follow from two day offsets, the latest document's
 * date, today and the period's first date. The date arithmetic is passed in as a function, so move
 * below replaces a real calendar.
 */
#include "reports/common/ReportDateRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Days moved within one month are enough for the cases below.
QString move(const QString &date, int days)
{
    // Keeps "1403/05/" and rewrites the day in two digits: 20 moved by -7 gives 13.
    return date.left(8) + u"%1"_s.arg(date.mid(8).toInt() + days, 2, 10, QLatin1Char('0'));
}

TEST(ReportDateRange, OffsetsCountBackFromTheLatestDocumentOrToday)
{
    struct Case
    {
        int start, end;
        QString latest;
        QString from, to;
    };
    // An empty latest date falls back to today, 1403/06/25, so offsets 4 and 1 give 06/21 and
    // 06/24. A start of -1 means the period's first day, while a negative end acts like 0.
    const QList<Case> cases{
        {-1, 0, u"1403/05/20"_s, u"1403/01/01"_s, u"1403/05/20"_s},
        {0, 0, u"1403/05/20"_s, u"1403/05/20"_s, u"1403/05/20"_s},
        {7, 0, u"1403/05/20"_s, u"1403/05/13"_s, u"1403/05/20"_s},
        {7, 2, u"1403/05/20"_s, u"1403/05/13"_s, u"1403/05/18"_s},
        {3, -5, u"1403/05/20"_s, u"1403/05/17"_s, u"1403/05/20"_s},
        {-1, 0, QString(), u"1403/01/01"_s, u"1403/06/25"_s},
        {4, 1, QString(), u"1403/06/21"_s, u"1403/06/24"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.latest.toStdString());
        const ReportDateRange::Inputs in{c.start, c.end, c.latest, u"1403/06/25"_s, u"1403/01/01"_s};
        EXPECT_EQ(ReportDateRange::startOf(in, move), c.from);
        EXPECT_EQ(ReportDateRange::endOf(in, move), c.to);
    }
}

} // namespace
