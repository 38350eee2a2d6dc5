/*
 * Pins down how a comma-separated id list becomes numbered bound values and their placeholders.
 * Strict reading throws on text that is no id, while the default, lenient reading drops it; the
 * tests compare the surviving ids in their order.
 */
#include "database/procedures/IdListBinding.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<qint64> idsOf(const IdListBinding &b)
{
    QList<qint64> ids;
    // Values are looked up as id0, id1 and so on; a gap in the numbering would show up as 0.
    for (int i = 0; i < b.values.size(); ++i)
        ids << b.values.value(u"id%1"_s.arg(i)).toLongLong();
    return ids;
}

struct Case
{
    QString list;
    QList<qint64> ids;
};

TEST(IdListBinding, StrictReadingTakesEveryFormTheReportsSend)
{
    // Zero and negative numbers are dropped without an error even here, so 0, 7, -3 leaves 7.
    const QList<Case> cases{{u"6"_s, {6}},
                            {u"6,"_s, {6}},
                            {u"12, 15, "_s, {12, 15}},
                            {u", 12, 15"_s, {12, 15}},
                            {u" 12 ,, 15 ,"_s, {12, 15}},
                            {u"0, 7, -3"_s, {7}},
                            {QString(), {}},
                            {u" , "_s, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        const IdListBinding b = IdListBinding::of(c.list, IdListBinding::Reading::Strict);
        EXPECT_EQ(idsOf(b), c.ids);
        // One colon per id: 12 and 15 need two placeholders, an empty list none.
        EXPECT_EQ(b.placeholders.count(u':'), c.ids.size());
    }
}

TEST(IdListBinding, StrictReadingRefusesTextThatIsNoIdWhileLenientLeavesItOut)
{
    for (const QString &list : {u"12;15"_s, u"12, x"_s, u"1.5"_s, u"1 OR 1=1"_s, u"'), (1"_s}) {
        SCOPED_TRACE(list.toStdString());
        EXPECT_THROW(IdListBinding::of(list, IdListBinding::Reading::Strict), DbError);
        EXPECT_NO_THROW(IdListBinding::of(list));
    }
    EXPECT_EQ(idsOf(IdListBinding::of(u"12, x, 15"_s)), (QList<qint64>{12, 15}));
}

} // namespace
