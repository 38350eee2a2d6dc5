#include "hub/HubDatabaseTest.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

class HubDocumentContextTest : public HubDatabaseTest
{
};

// Every entry form built over the hub tests its paper numbers: a number
// another document of the kind carries is named, a fresh one passes quietly.
TEST_P(HubDocumentContextTest, EveryContextTestsPaperNumbersForRepetition)
{
    env().details().YearsID = 1;
    const qint64 other = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, PaperNum, YearsID) VALUES (6, '77', 1)"_s,
                                     {}, u"id"_s);
    std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env());
    ASSERT_TRUE(ctx);
    ASSERT_TRUE(ctx->paperNumCheck);
    QStringList messages;
    ctx->prompts.message = [&messages](const QString &text, const QString &, const QString &, int) {
        messages << text;
        return 0;
    };
    QLineEdit idMain(u"0"_s);
    QLineEdit paperNum(u"78"_s);
    ctx->paperNumCheck(nullptr, &idMain, &paperNum, u"MainWorkOnStuff"_s, 6, true, QString());
    EXPECT_TRUE(messages.isEmpty());
    paperNum.setText(u"77"_s);
    ctx->paperNumCheck(nullptr, &idMain, &paperNum, u"MainWorkOnStuff"_s, 6, true, QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QString::number(other)));
}

} // namespace

VARDA_ON_BOTH_ENGINES(HubDocumentContextTest);
