/*
 * Runs DefaultStoreChange::apply on a small row table with a scripted yes or no in place of a
 * dialog. addRow builds the grid and Answers supplies the reply and counts how often it was asked
 * for. The tests then compare the outcome with the rows left behind.
 */
#include "invoices/lines/InvoiceRowTable.h"

#include "invoices/lines/DefaultStoreChange.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void addRow(MemoryTable &rows, qint64 goods)
{
    rows.Append();
    rows.setValue(u"Id_Stuff"_s, goods);
    rows.Post();
}

struct Answers
{
    bool yes = false;
    int asked = 0;
    std::function<bool()> ask()
    {
        // The callback keeps a pointer to this object, so the Answers must stay alive and in place
        // until apply returns; yes is read when the question is asked, not when ask() is called.
        return [this] {
            ++asked;
            return yes;
        };
    }
};

TEST(DefaultStoreChangeRule, EmptyFirstRowTakesTheChangeSilently)
{
    MemoryTable rows;
    openInvoiceRows(rows);
    addRow(rows, 0);
    Answers answers;
    EXPECT_EQ(DefaultStoreChange::apply(rows, answers.ask(), {}), DefaultStoreChange::Outcome::Taken);
    EXPECT_EQ(answers.asked, 0);
    EXPECT_EQ(rows.RecordCount(), 1);
}

TEST(DefaultStoreChangeRule, GoodsInTheGridAskFirst)
{
    for (const bool yes : {true, false}) {
        MemoryTable rows;
        openInvoiceRows(rows);
        addRow(rows, 5);
        addRow(rows, 6);
        addRow(rows, 0);
        Answers answers;
        answers.yes = yes;
        // The last argument supplies the fresh empty row after clearing: goods 5, 6 and 0 become a
        // single row with goods 0. On a refusal the three rows stay.
        const auto outcome = DefaultStoreChange::apply(rows, answers.ask(), [&rows] { addRow(rows, 0); });
        EXPECT_EQ(answers.asked, 1);
        if (yes) {
            EXPECT_EQ(outcome, DefaultStoreChange::Outcome::Cleared);
            ASSERT_EQ(rows.RecordCount(), 1) << "one empty row remains";
            EXPECT_EQ(rows.value(u"Id_Stuff"_s).toLongLong(), 0);
        } else {
            EXPECT_EQ(outcome, DefaultStoreChange::Outcome::Refused);
            EXPECT_EQ(rows.RecordCount(), 3);
        }
    }
}

TEST(DefaultStoreChangeRule, StoreBoxValueThatIsNoNumberCountsAsStoreOne)
{
    EXPECT_EQ(DefaultStoreChange::storeKeyOf(QVariant(4)), 4);
    EXPECT_EQ(DefaultStoreChange::storeKeyOf(QVariant(u"x"_s)), 1);
    // An unset value falls back to 1 just like text that is no number.
    EXPECT_EQ(DefaultStoreChange::storeKeyOf(QVariant()), 1);
    EXPECT_TRUE(DefaultStoreChange::question().contains(u"\r\rهمه ردیف کالاهای جدول پاک میشود\r\r"_s));
}

} // namespace
