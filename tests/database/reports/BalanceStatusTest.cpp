/*
 * Runs the account status procedure on the books inherited from StatementsCompany and checks the
 * turnover, balance and group columns it returns. status() makes the call, lines() flattens the
 * result into one text per row for whole-list comparison, and number() reads single figures for
 * arithmetic. The tests compare rows with hand-worked amounts, balances with those of a second
 * procedure, and a group node with the sum of its children, then narrow the call by group or
 * marketer. The marketer and twin tests first change the inherited data, so their expectations
 * hold only after those statements.
 */
#include "StatementsCompany.h"

#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Passed as @TS4Acc_WithSub. With 1 the result is a flat list in which even an account that has a
// group reports 0 as its parent; with 0 the group nodes come too and IDUp_New holds the parent's
// id.
constexpr int kRows = 1;
constexpr int kTree = 0;

class BalanceStatusTest : public StatementsCompany
{
protected:
    // The default dates end before the closing voucher of 1403/12/29, so temporary accounts such
    // as sales still show a balance. A marketer of 0 sets no filter. The procedure name is a
    // parameter so that the twin can be run with exactly the same arguments.
    DataSet status(const QString &tops, int view, const QString &from = u"1403/02/01"_s,
                   const QString &to = u"1403/04/01"_s, qint64 marketer = 0,
                   const QString &procedure = u"AV_StatusBedBes_Acc"_s)
    {
        return call(procedure, {{u"@Id_AccUp"_s, tops},
                                {u"@LvAcc"_s, 0},
                                {u"@StartDate"_s, from},
                                {u"@EndDate"_s, to},
                                {u"@IDAcc_WorkWithAcc"_s, marketer},
                                {u"@TS4Acc_WithSub"_s, view},
                                {u"@VisableRow_In"_s, 0},
                                {u"@YearsID_In"_s, years}});
    }

    // name|up|group amount|group side|turnover bed|bes|balance bed|bes
    static QStringList lines(const DataSet &rows, const QString &name = u"NameAcc"_s)
    {
        QStringList out;
        for (int r = 0; r < rows.RecordCount(); ++r) {
            // Cells are fetched by field name, so the expected texts depend on the order written
            // here and not on the column order of the result.
            const auto v = [&](const QString &f) { return rows.allRows().at(r).value(rows.fieldIndex(f)).toString(); };
            out << v(name) + u"|"_s + v(u"IDUp_New"_s) + u"|"_s + v(u"RemainAccUp"_s) + u"|"_s
                       + v(u"Str_StatusAccUp"_s) + u"|"_s + v(u"SumBed"_s) + u"|"_s + v(u"SumBes"_s) + u"|"_s
                       + v(u"Bed_Status"_s) + u"|"_s + v(u"Bes_Status"_s);
        }
        return out;
    }

    // A cell that does not convert to a number reads as 0, so a comparison with 0 cannot tell an
    // empty value from a real zero. The row must exist, as at() does not check it.
    static qint64 number(const DataSet &rows, int row, const QString &field)
    {
        return rows.allRows().at(row).value(rows.fieldIndex(field)).toLongLong();
    }
};

// Turnover inside the dates, the balance of everything up to the end, the
// group's net beside it; an account without rows up to the end is left out.
TEST_P(BalanceStatusTest, RowsGiveEachAccountsTurnoverBalanceAndGroup)
{
    // The list comparison fixes the row order too. Cash shows 600000 against 100000 of turnover
    // but a balance of 1500000, because 1000000 was carried in from before the start. Capital has
    // no turnover in the dates and is still listed for its balance. Both balance columns add up to
    // 1850000, and both turnover columns to 950000.
    EXPECT_EQ(lines(status(QString(), kRows)),
              (QStringList{u"صندوق|0|1500000|بد|600000|100000|1500000|0"_s,
                           u"بستانکاران|0|250000|بس|0|250000|0|250000"_s,
                           u"سرمایه|0|1000000|بس|0|0|0|1000000"_s,
                           u"فروش|0|600000|بس|0|600000|0|600000"_s,
                           u"بهای کالا|0|250000|بد|250000|0|250000|0"_s,
                           u"اجاره|0|100000|بد|100000|0|100000|0"_s}));
}

// The closing columns of the trial balance for the same dates, also over
// the whole period with its closing voucher and without a start date.
TEST_P(BalanceStatusTest, BalancesAgreeWithTheTrialBalance)
{
    const QList<QPair<QString, QString>> ranges{{u"1403/02/01"_s, u"1403/04/01"_s},
                                                {u"1403/01/01"_s, u"1403/12/29"_s},
                                                {QString(), u"1403/03/15"_s}};
    for (const auto &[from, to] : ranges) {
        // The tree view is used so that group nodes are compared with the trial balance as well as
        // the accounts below them.
        const DataSet rows = status(QString(), kTree, from, to);
        // Without this check an empty result would skip the inner loop and the test would pass
        // having compared nothing.
        ASSERT_GT(rows.RecordCount(), 0) << from.toStdString() << to.toStdString();
        for (int r = 0; r < rows.RecordCount(); ++r) {
            const qint64 id = number(rows, r, u"IdAcc"_s);
            // The trial balance is asked for one account at a time, as an id list with a single
            // entry, so its answer can be matched to the current row without relying on order.
            const DataSet trial = call(u"AV_BalanceAccLvNew"_s, {{u"@LvAcc_In"_s, 0},
                                                                 {u"@IDAcc_In"_s, QString::number(id) + u", "_s},
                                                                 {u"@IDUp_In"_s, QString()},
                                                                 {u"@StartDate"_s, from},
                                                                 {u"@EndDate"_s, to},
                                                                 {u"@YearsID_In"_s, years}});
            // This has to stop the test, because the next two lines read row 0 of the trial
            // balance.
            ASSERT_EQ(trial.RecordCount(), 1);
            EXPECT_EQ(number(rows, r, u"Bed_Status"_s), number(trial, 0, u"RemainAllBed"_s)) << id << to.toStdString();
            EXPECT_EQ(number(rows, r, u"Bes_Status"_s), number(trial, 0, u"RemainAllBes"_s)) << id << to.toStdString();
        }
    }
}

// A group node carries its children; its net is the sum of theirs.
TEST_P(BalanceStatusTest, TheTreeHangsEachAccountUnderItsGroup)
{
    const DataSet tree = status(QString(), kTree);
    const QStringList got = lines(tree);
    // Membership is checked rather than the whole list because the tree holds other nodes as well.
    // These two checks also keep the sum below from passing as 0 against 0 when the nodes are
    // missing.
    EXPECT_TRUE(got.contains(u"هزینه های اداری|0|100000|بد|100000|0|100000|0"_s)) << got.join(u"\n"_s).toStdString();
    EXPECT_TRUE(got.contains(u"اجاره|%1|100000|بد|100000|0|100000|0"_s.arg(expenses))) << got.join(u"\n"_s).toStdString();
    qint64 children = 0, group = 0;
    for (int r = 0; r < tree.RecordCount(); ++r) {
        // Net is debit less credit, so a credit balance counts as negative and children on
        // opposite sides offset each other. Here the one child gives 100000 - 0, and the group
        // must show the same.
        const qint64 net = number(tree, r, u"Bed_Status"_s) - number(tree, r, u"Bes_Status"_s);
        if (number(tree, r, u"IDUp_New"_s) == expenses)
            children += net;
        if (number(tree, r, u"IdNew"_s) == expenses)
            group = net;
    }
    EXPECT_EQ(group, children);
}

// "سرگروه": the rows are the accounts below the chosen group; the tree
// starts at the group itself.
TEST_P(BalanceStatusTest, AChosenGroupListsWhatLiesBelowIt)
{
    const QString chosen = QString::number(expenses) + u", "_s;
    // The flat view leaves the chosen group out, while the tree view puts it first with parent 0
    // and hangs the child under its id.
    EXPECT_EQ(lines(status(chosen, kRows)), QStringList{u"اجاره|0|100000|بد|100000|0|100000|0"_s});
    EXPECT_EQ(lines(status(chosen, kTree)), (QStringList{u"هزینه های اداری|0|100000|بد|100000|0|100000|0"_s,
                                                       u"اجاره|%1|100000|بد|100000|0|100000|0"_s.arg(expenses)}));
    // Text that is not an id list has to surface as a DbError, not as an empty result.
    EXPECT_THROW(status(u"12; DROP TABLE MainAcc"_s, kRows), DbError);
}

// Only the accounts whose marketer is the one chosen.
TEST_P(BalanceStatusTest, AMarketerKeepsHisAccountsOnly)
{
    // The capital account's id serves as the marketer here, and only payables is linked to it.
    // Payables has parent 0 in either view, so both calls expect the same single line.
    db().exec(u"INSERT INTO DetailAcc (Id_Acc, ID4Seller) VALUES (:a, :s)"_s,
              {{u"a"_s, payables}, {u"s"_s, capital}});
    EXPECT_EQ(lines(status(QString(), kRows, u"1403/02/01"_s, u"1403/04/01"_s, capital)),
              QStringList{u"بستانکاران|0|250000|بس|0|250000|0|250000"_s});
    EXPECT_EQ(lines(status(QString(), kTree, u"1403/02/01"_s, u"1403/04/01"_s, capital)),
              QStringList{u"بستانکاران|0|250000|بس|0|250000|0|250000"_s});
}

// The twin lists the floating detail accounts of the voucher rows.
TEST_P(BalanceStatusTest, TheTwinListsTheDetailAccounts)
{
    const qint64 till = db().insert(u"INSERT INTO MainTafsili (CodeAcc, nameacc) VALUES (9, 'صندوق فروشگاه')"_s, {},
                                    u"ID"_s);
    // Tags all cash rows, whatever their voucher, so the detail account must show the figures cash
    // has in the first test: 600000 against 100000 in the dates and 1500000 at the end.
    db().exec(u"UPDATE RowDoc SET IDTafsili = :t WHERE Id_Acc = :a"_s, {{u"t"_s, till}, {u"a"_s, cash}});
    const DataSet rows =
        status(QString(), kRows, u"1403/02/01"_s, u"1403/04/01"_s, 0, u"AV_StatusBedBes_AccNew"_s);
    EXPECT_EQ(lines(rows, u"NameTafsili"_s), QStringList{u"صندوق فروشگاه|0|1500000|بد|600000|100000|1500000|0"_s});
    // Guards the read of row 0 that follows.
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(number(rows, 0, u"IDTafsili"_s), till);
}

VARDA_ON_BOTH_ENGINES(BalanceStatusTest);

} // namespace
