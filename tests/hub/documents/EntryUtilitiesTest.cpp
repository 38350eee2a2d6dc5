/*
 * Checks the helpers that entry forms share: refusing a paper number already in use, emptying a
 * header after a save, reading one value from a table of the period, and wording the count and
 * total of a grid. The database helpers are judged by their answer, by the messages and errors the
 * base fixture collects, and by the rows left in the tables. Texts holding quotes or extra
 * statements are passed in to show that user values travel as data and that SQL fragments are
 * screened.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/EntryUtilities.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TextNumberProcedures.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class EntryUtilitiesTest : public DocumentEngineTest
{
protected:
    // Stores a bare header and answers its id. DocDate is not written, so a test that needs a date
    // sets it afterwards.
    qint64 header(int kind, const QString &paper, int years = kYears)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, PaperNum, YearsID) VALUES (:k, :p, :y)"),
                           {{QStringLiteral("k"), kind}, {QStringLiteral("p"), paper}, {QStringLiteral("y"), years}},
                           QStringLiteral("id"));
    }

    // Answers true when the number may be used. The editing id is that of the open document, 0 for
    // a new one, and an empty sameDate asks across all dates.
    bool mayKeep(const QString &paper, int kind, bool isNew, qint64 editing = 0, const QString &sameDate = {})
    {
        // The check reads its values from the edits, so both are filled before each call.
        idMain.setText(QString::number(editing));
        paperNum.setText(paper);
        return EntryUtilities(*ctx).PRO_TsNoRepeat_PaperNum(nullptr, &idMain, &paperNum,
                                                            QStringLiteral("MainWorkOnStuff"), kind, isNew, sameDate);
    }

    QLineEdit idMain;
    QLineEdit paperNum;
};

TEST_P(EntryUtilitiesTest, RepeatedPaperNumberIsRefusedOnlyForAnotherDocument)
{
    const qint64 doc = header(601702, QStringLiteral("120"));
    // The same kind in the following period. Number 130 must therefore stay free in the current
    // one.
    header(601702, QStringLiteral("130"), kYears + 1);
    EXPECT_TRUE(mayKeep(QString(), 601702, true));
    EXPECT_TRUE(mayKeep(QStringLiteral("121"), 601702, true));
    EXPECT_TRUE(mayKeep(QStringLiteral("120"), 602701, true));    // another kind
    EXPECT_TRUE(mayKeep(QStringLiteral("130"), 601702, true));    // another fiscal period
    // The number belongs to the very document being edited, so it is no repeat.
    EXPECT_TRUE(mayKeep(QStringLiteral("120"), 601702, false, doc));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(mayKeep(QStringLiteral("120"), 601702, true));
    // An id other than the owner's makes the same number a repeat again.
    EXPECT_FALSE(mayKeep(QStringLiteral("120"), 601702, false, doc + 1));
    // An assert, since first() on an empty list is invalid. Two refusals must give exactly two
    // messages.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("شناسه  :  %1").arg(doc)));
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("پیام|شماره حواله تکراری است")));
}

// The invoice save asks only among the headers of its own date; the date
// is a bound value like the number.
TEST_P(EntryUtilitiesTest, ADateNarrowsTheRepeatToThatDay)
{
    const qint64 doc = header(6, QStringLiteral("55"));
    db().exec(QStringLiteral("UPDATE MainWorkOnStuff SET DocDate = '1403/05/10' WHERE id = :id"),
              {{QStringLiteral("id"), doc}});
    EXPECT_TRUE(mayKeep(QStringLiteral("55"), 6, true, 0, QStringLiteral("1403/05/11")));
    // The whole text is compared as one date, which no header has. If its quote ended the literal,
    // the OR would match header 55 and the number would be refused.
    EXPECT_TRUE(mayKeep(QStringLiteral("55"), 6, true, 0, QStringLiteral("1403/05/10' OR '1'='1")));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(mayKeep(QStringLiteral("55"), 6, true, 0, QStringLiteral("1403/05/10")));
    // Without a date the same number is a repeat whatever day the header has.
    EXPECT_FALSE(mayKeep(QStringLiteral("55"), 6, true));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(EntryUtilitiesTest, PaperNumberHoldingAQuoteIsFoundNotRun)
{
    const QString hostile = QStringLiteral("7' OR '1'='1");
    EXPECT_TRUE(mayKeep(hostile, 6, true));
    header(6, QStringLiteral("8"));
    // Header 8 now exists, so a condition widened by OR '1'='1' would find it and refuse. Being
    // accepted shows that the quote did not change the query.
    EXPECT_TRUE(mayKeep(hostile, 6, true));
    const qint64 doc = header(6, hostile);
    // Stored literally, the odd number is found like any other and refused for a second document,
    // while its own document may keep it.
    EXPECT_FALSE(mayKeep(hostile, 6, true));
    EXPECT_TRUE(mayKeep(hostile, 6, false, doc));
    const QString dropping = QStringLiteral("1'; DELETE FROM MainWorkOnStuff; --");
    EXPECT_TRUE(mayKeep(dropping, 6, true));
    // Both headers, 8 and the quoted one, are still there, so the DELETE inside the number did not
    // run.
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 2);
    EXPECT_TRUE(errors.isEmpty());
}

// Each control has its own rest value: edits become empty, the date gets 1403/05/10, the balance
// and document id become 0 and the telephone shows dashes.
TEST_P(EntryUtilitiesTest, HeaderResetAfterSave)
{
    QLineEdit paper, date, acc, name, explan;
    QLabel balance, docId, tel;
    for (QLineEdit *e : {&paper, &acc, &name, &explan})
        e->setText(QStringLiteral("x"));
    balance.setText(QStringLiteral("120,000"));
    // The null arguments stand for controls a form does not have, and the reset has to pass over
    // them.
    EntryUtilities(*ctx).PRO_Clean_MainObject_SaveDoc(&paper, &date, &acc, nullptr, &name, &balance, nullptr, &explan,
                                                      &docId, &tel, nullptr);
    for (QLineEdit *e : {&paper, &acc, &name, &explan})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(date.text(), QStringLiteral("1403/05/10"));
    EXPECT_EQ(balance.text(), QStringLiteral("0"));
    EXPECT_EQ(docId.text(), QStringLiteral("0"));
    EXPECT_EQ(tel.text(), QStringLiteral("---"));
}

// Single values read from the live vouchers or a header table of the
// period; a user's value travels bound, and a fragment holding a quoted
// text or a second statement is refused and answers the failure value.
TEST_P(EntryUtilitiesTest, SingleValuesOfThePeriod)
{
    const auto voucher = [this](int number, const char *date, int status, int years) {
        db().exec(QStringLiteral("INSERT INTO MainDoc (DecisiveNum, DocDate, Ts4StatusDoc, YearsID) "
                                 "VALUES (:n, :d, :s, :y)"),
                  {{QStringLiteral("n"), number}, {QStringLiteral("d"), QString::fromLatin1(date)},
                   {QStringLiteral("s"), status}, {QStringLiteral("y"), years}});
    };
    // Only 5 and 9 may count. Number 50 has status 12 and 70 lies in the next period, so a missing
    // filter would show as a highest number of 50 or 70 instead of 9.
    voucher(5, "1403/02/01", 11, kYears);
    voucher(9, "1403/03/01", 11, kYears);
    voucher(50, "1403/04/01", 12, kYears);
    voucher(70, "1403/05/01", 11, kYears + 1);
    EntryUtilities u(*ctx);
    const QString highest = QStringLiteral("MAX(DecisiveNum)");

    EXPECT_EQ(u.PRO_Find_1Col_FromMainDoc(highest, QString(), 77), 9u);
    EXPECT_EQ(u.PRO_Find_1Col_FromMainDoc(highest, QStringLiteral("id"), 77), 9u);   // two characters: ignored
    // The value is compared as text: 1403/02/01 sorts below it, while 1403/03/01 is expected not
    // to, since its slash comes after the quote sign. That leaves voucher 5.
    EXPECT_EQ(u.PRO_Find_1Col_FromMainDoc(highest, QStringLiteral("DocDate < :value1"), 77,
                                          QStringLiteral("1403/03' OR '1'='1")),
              5u);
    // MAX over no rows gives no value, which answers 0. The 77 is kept for statements that fail or
    // are refused.
    EXPECT_EQ(u.PRO_Find_1Col_FromMainDoc(highest, QStringLiteral("DecisiveNum > 100"), 77), 0u);
    EXPECT_EQ(u.PRO_Find_1StrCol_FromMainDoc(QStringLiteral("MAX(DocDate)")), QStringLiteral("1403/03/01"));
    EXPECT_TRUE(errors.isEmpty());

    // The bracketed table name is accepted. The descending order puts 9 first, so the status and
    // period limits hold here as well.
    EXPECT_EQ(u.PRO_Find_1Col_FromMainTable(QStringLiteral("DecisiveNum"), QStringLiteral("[MainDoc]"),
                                            QStringLiteral(" DecisiveNum > 1 "), QStringLiteral(" DecisiveNum DESC "),
                                            77),
              9u);
    // The last argument is bound as :value1, so voucher 5 is found and its date answered.
    EXPECT_EQ(u.PRO_Find_1StrCol_FromMainTable(QStringLiteral("DocDate"), QStringLiteral("MainDoc"),
                                               QStringLiteral("DecisiveNum = :value1"), QString(), 5),
              QStringLiteral("1403/02/01"));
    // No matching row answers "0", which differs from the "A" of a refused statement.
    EXPECT_EQ(u.PRO_Find_1StrCol_FromMainTable(QStringLiteral("DocDate"), QStringLiteral("MainDoc"),
                                               QStringLiteral("DecisiveNum > 100"), QString()),
              QStringLiteral("0"));
    EXPECT_TRUE(errors.isEmpty());

    // Each numeric call passes its own failure value, 77, 78 or 79, so the answer proves that it
    // came from that very refusal.
    EXPECT_EQ(u.PRO_Find_1Col_FromMainDoc(highest, QStringLiteral("DocDate > '1403'"), 77), 77u);
    EXPECT_EQ(u.PRO_Find_1Col_FromMainTable(QStringLiteral("id"), QStringLiteral("MainDoc; DELETE FROM MainDoc"),
                                            QString(), QString(), 78),
              78u);
    EXPECT_EQ(u.PRO_Find_1Col_FromMainTable(QStringLiteral("id"), QStringLiteral("MainDoc"),
                                            QStringLiteral("1 = 1; DELETE FROM MainDoc"), QString(), 79),
              79u);
    EXPECT_EQ(u.PRO_Find_1StrCol_FromMainTable(QStringLiteral("DocDate"), QStringLiteral("MainDoc"),
                                               QStringLiteral("id > 0 -- "), QString()),
              QStringLiteral("A"));
    // No fragment is refused here: the statement itself fails on the unknown column, and this date
    // is the failure answer.
    EXPECT_EQ(u.PRO_Find_1StrCol_FromMainDoc(QStringLiteral("no_such_column")), QStringLiteral("1300/01/01"));
    EXPECT_EQ(errors.size(), 5);
    for (const QString &e : errors)
        EXPECT_TRUE(e.startsWith(QStringLiteral("box|PRO_Find_1"))) << e.toStdString();
    // All four vouchers survived the fragments that carried a DELETE.
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 4);
}

TEST_P(EntryUtilitiesTest, CountAndAmountLabelOfChequeAndCashGrids)
{
    EntryUtilities u(*ctx);
    QLabel label;
    MemoryTable rows;
    const QString fee = QStringLiteral("Fee");
    // A closed table leaves the empty state.
    u.PRO_AlphaFee_4Work(nullptr, &rows, fee, &label, 3, fee);
    EXPECT_EQ(label.text(), QStringLiteral("تعداد:  0  برگ چک به مبلغ : صفر"));
    // Five cheques, one without an amount: four counted, the total in words.
    rows.load(DataSet({fee}, {{qint64(1000)}, {qint64(0)}, {qint64(2000)}, {qint64(3000)}, {qint64(4000)}}));
    // Puts the cursor in the middle, because the helper has to visit each row for the sum and must
    // then return to where the user was.
    rows.setRecNo(3);
    u.PRO_AlphaFee_4Work(nullptr, &rows, fee, &label, 3, fee);
    // The sum is 1000 + 0 + 2000 + 3000 + 4000 = 10000. The zero row adds nothing and is left out
    // of the count, hence 4.
    EXPECT_EQ(label.text(), QStringLiteral("تعداد:  4  برگ چک به مبلغ : ") + TextNumberProcedures::Pro_ConvertToAlpha(10000));
    EXPECT_EQ(rows.RecNo(), 3);
    // Kind 1151 counts rows in its wording, where kind 3 counts cheque leaves.
    u.PRO_AlphaFee_4Work(nullptr, &rows, fee, &label, 1151, fee);
    EXPECT_TRUE(label.text().startsWith(QStringLiteral("تعداد:  4 ردیف به مبلغ : ")));
    // Other kinds say only the amount.
    u.PRO_AlphaFee_4Work(nullptr, &rows, fee, &label, 6, fee);
    EXPECT_EQ(label.text(), QStringLiteral("به مبلغ : ") + TextNumberProcedures::Pro_ConvertToAlpha(10000));
}

// Without an instantiation the TEST_P bodies of this suite would not run.
VARDA_ON_BOTH_ENGINES(EntryUtilitiesTest);

} // namespace

