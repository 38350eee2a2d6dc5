#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/EntryUtilities.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class EntryUtilitiesTest : public DocumentEngineTest
{
protected:
    qint64 header(int kind, const QString &paper, int years = kYears)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, PaperNum, YearsID) VALUES (:k, :p, :y)"),
                           {{QStringLiteral("k"), kind}, {QStringLiteral("p"), paper}, {QStringLiteral("y"), years}},
                           QStringLiteral("id"));
    }

    bool mayKeep(const QString &paper, int kind, bool isNew, qint64 editing = 0)
    {
        idMain.setText(QString::number(editing));
        paperNum.setText(paper);
        return EntryUtilities(*ctx).PRO_TsNoRepeat_PaperNum(nullptr, &idMain, &paperNum,
                                                            QStringLiteral("MainWorkOnStuff"), kind, isNew);
    }

    QLineEdit idMain;
    QLineEdit paperNum;
};

TEST_P(EntryUtilitiesTest, RepeatedPaperNumberIsRefusedOnlyForAnotherDocument)
{
    const qint64 doc = header(601702, QStringLiteral("120"));
    header(601702, QStringLiteral("130"), kYears + 1);
    EXPECT_TRUE(mayKeep(QString(), 601702, true));
    EXPECT_TRUE(mayKeep(QStringLiteral("121"), 601702, true));
    EXPECT_TRUE(mayKeep(QStringLiteral("120"), 602701, true));    // another kind
    EXPECT_TRUE(mayKeep(QStringLiteral("130"), 601702, true));    // another fiscal period
    EXPECT_TRUE(mayKeep(QStringLiteral("120"), 601702, false, doc));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(mayKeep(QStringLiteral("120"), 601702, true));
    EXPECT_FALSE(mayKeep(QStringLiteral("120"), 601702, false, doc + 1));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("شناسه  :  %1").arg(doc)));
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("پیام|شماره حواله تکراری است")));
}

TEST_P(EntryUtilitiesTest, PaperNumberHoldingAQuoteIsFoundNotRun)
{
    const QString hostile = QStringLiteral("7' OR '1'='1");
    EXPECT_TRUE(mayKeep(hostile, 6, true));
    header(6, QStringLiteral("8"));
    EXPECT_TRUE(mayKeep(hostile, 6, true));
    const qint64 doc = header(6, hostile);
    EXPECT_FALSE(mayKeep(hostile, 6, true));
    EXPECT_TRUE(mayKeep(hostile, 6, false, doc));
    const QString dropping = QStringLiteral("1'; DELETE FROM MainWorkOnStuff; --");
    EXPECT_TRUE(mayKeep(dropping, 6, true));
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(EntryUtilitiesTest, HeaderResetAfterSave)
{
    QLineEdit paper, date, acc, name, explan;
    QLabel balance, docId, tel;
    for (QLineEdit *e : {&paper, &acc, &name, &explan})
        e->setText(QStringLiteral("x"));
    balance.setText(QStringLiteral("120,000"));
    EntryUtilities(*ctx).PRO_Clean_MainObject_SaveDoc(&paper, &date, &acc, nullptr, &name, &balance, nullptr, &explan,
                                                      &docId, &tel, nullptr);
    for (QLineEdit *e : {&paper, &acc, &name, &explan})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(date.text(), QStringLiteral("1403/05/10"));
    EXPECT_EQ(balance.text(), QStringLiteral("0"));
    EXPECT_EQ(docId.text(), QStringLiteral("0"));
    EXPECT_EQ(tel.text(), QStringLiteral("---"));
}

VARDA_ON_BOTH_ENGINES(EntryUtilitiesTest);

} // namespace
