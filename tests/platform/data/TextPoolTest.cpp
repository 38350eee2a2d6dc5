#include "platform/data/TextPool.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A column read row after row: every text is the one in UTF-8, and a text
// met before, just above or further up, is the first one shared.
TEST(TextPoolTest, EachDistinctTextIsMadeOnceAndShared)
{
    const QList<QString> column{u"1403/01/02"_s, u"1403/01/02"_s, u"1403/01/03"_s, u""_s, u""_s,
                                u"مشتری ۷"_s,   u"1403/01/02"_s, u"مشتری ۷"_s, u""_s,
                                u"1403/01/0"_s,  u"1403/01/02"_s};
    TextPool pool;
    QHash<QString, QString> first;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QByteArray utf8 = column.at(i).toUtf8();
        const QString text = pool.text(utf8);
        EXPECT_EQ(text, column.at(i)) << i;
        const auto seen = first.constFind(column.at(i));
        if (seen == first.cend())
            first.insert(column.at(i), text);
        else if (!text.isEmpty())
            EXPECT_TRUE(text.isSharedWith(*seen)) << i;
    }
}

} // namespace
