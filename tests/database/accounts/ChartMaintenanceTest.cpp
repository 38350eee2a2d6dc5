/*
 * Tests renumbering a chart, copying an account under other parents, and reading the account
 * settings. A fixture opens the company, adds one employer row and offers short calls for the
 * procedures. The renumbering and copy tests build a small chart, run the operation, then compare
 * the answer with the stored accounts. Refusals answer 0 and must leave the data untouched, so
 * these tests take a snapshot or a count beforehand.
 */
#include "database/accounts/ChartBuilder.h"

#include "database/CompanyEngineTest.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "support/QtPrinters.h"

using namespace AccountCodes;

namespace {

// Snapshots come from codes() and count(), both of which read the account table directly.
class ChartMaintenance : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // chart stays null when the company does not open.
        if (!openCompany(registerAccountsProcedures))
            return;
        chart = std::make_unique<ChartBuilder>(*connection, db());
        // The conversion records its result in Ts4NewCodeAcc of this table, and flag() reads it
        // back, so a row has to exist.
        db().exec(QStringLiteral("INSERT INTO Employer (Name) VALUES ('نمونه')"));
    }

    // Answers 11 when the chart is converted and 0 when it is refused.
    qint64 renumber() { return connection->call(QStringLiteral("AU_UpDateNewCodeAcc"), {{QStringLiteral("@IDWork"), 1}}).Expr1(); }
    qint64 copy(qint64 id, const QString &parents)
    {
        // Parents go as text, because one call may name several, separated by commas. Code and
        // name are left empty, so the copy takes the name of the source and a code that fits its
        // new place. The answer is the number of copies, or 0.
        return connection
            ->call(QStringLiteral("AA_CopyAcc2OtherGroupAcc"),
                   {{QStringLiteral("@Id_In"), id}, {QStringLiteral("@Shakhes_In"), 0}, {QStringLiteral("@CodeAcc_In"), 0},
                    {QStringLiteral("@NameAcc_In"), QString()}, {QStringLiteral("@ID_Up_In"), parents},
                    {QStringLiteral("@Work_ID"), 1}})
            .Expr1();
    }
    qint64 flag() { return db().scalar(QStringLiteral("SELECT Ts4NewCodeAcc FROM Employer")).toLongLong(); }
    qint64 count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc")).toLongLong(); }
    // id -> code of every account.
    QMap<qint64, qint64> codes()
    {
        // Keyed by id, so two snapshots compare equal whatever order the rows were read in.
        QMap<qint64, qint64> out;
        const DataSet accounts = db().query(QStringLiteral("SELECT id, CodeAcc FROM MainAcc"));
        for (const QVariantList &row : accounts.allRows())
            out.insert(row.at(0).toLongLong(), row.at(1).toLongLong());
        return out;
    }

    std::unique_ptr<ChartBuilder> chart;
};

TEST_P(ChartMaintenance, ConversionNumbersTheChartByTheRulesKeepingOrderAndLevels)
{
    // One account with its code before and after the conversion.
    struct Row
    {
        const char *name;
        qint64 before;
        qint64 after;
        int level;
        // Filled in once the account is created; the list below leaves it out.
        qint64 id = 0;
    };
    // New codes meet old ones on the way (102, 10201): the conversion must
    // not trip over codes it has not moved yet.
    QList<Row> rows{{"بانک", 102, 101, 1},          {"صندوق", 105, 102, 1},
                    {"بانک ملی", 10201, 10101, 2},   {"صندوق شعبه", 10507, 10202, 2},
                    {"صندوق مرکزی", 10503, 10201, 2}, {"تنخواه", 10503005, 10201001, 3},
                    {"تنخواه الف", 105030059, 102010011, 4}, {"تنخواه ب", 1050300599, 1020100111, 5},
                    {"وام", 399, 301, 1}};
    // Finds an id by the old code. It works only for rows already created, so a parent must stand
    // above its children in the list.
    const auto idOf = [&](qint64 code) {
        for (const Row &r : rows)
            if (r.before == code)
                return r.id;
        return qint64(0);
    };
    // Runs parallel to rows: the old code of each row's parent, 0 for a general ledger account.
    const QList<qint64> parents{0, 0, 102, 105, 105, 10503, 10503005, 105030059, 0};
    for (int i = 0; i < rows.size(); ++i) {
        Row &r = rows[i];
        const QString name = QString::fromUtf8(r.name);
        // A ledger's group is the old code divided by 100: 102 gives 1, 399 gives 3.
        r.id = parents.at(i) == 0 ? chart->ledger(int(r.before / 100), r.before, name) : chart->sub(idOf(parents.at(i)), r.before, name);
        ASSERT_GT(r.id, 0) << r.name;
    }

    // Siblings are numbered by their old codes, not by creation: 10503 becomes 10201 and 10507
    // becomes 10202, though 10507 was made first. Level 3 adds three digits to the parent's new
    // code, 10201 to 10201001; levels 4 and 5 add one each, 102010011 and 1020100111.
    EXPECT_EQ(renumber(), 11);
    for (const Row &r : rows) {
        // Looked up by id, which the conversion must not change.
        EXPECT_EQ(chart->value(r.id, "CodeAcc"), r.after) << r.name;
        EXPECT_EQ(chart->value(r.id, "Lv_Acc"), r.level) << r.name;
    }
    EXPECT_EQ(flag(), 11);

    // A second run on a converted chart must succeed and change no code.
    const QMap<qint64, qint64> converted = codes();
    EXPECT_EQ(renumber(), 11);
    EXPECT_EQ(codes(), converted);
}

TEST_P(ChartMaintenance, ConversionThatWouldRepeatACodeChangesNothing)
{
    // Eleven children of a level-3 account: the eleventh would take the code
    // of its parent's sibling's first child.
    const qint64 gl = chart->ledger(1, 101, QStringLiteral("کل"));
    const qint64 sub = chart->sub(gl, 10101, QStringLiteral("معین"));
    const qint64 first = chart->sub(sub, 10101001, QStringLiteral("الف"));
    const qint64 second = chart->sub(sub, 10101002, QStringLiteral("ب"));
    // This child keeps code 101010021 under the rules. The eleventh child of the first account
    // would get 10101001 * 10 + 11, the same number.
    ASSERT_GT(chart->sub(second, 101010021, QStringLiteral("ب۱")), 0);
    // The old codes run from 1010100101 to 1010100111. They have ten digits, so the chart has no
    // repeated code before the conversion.
    for (int i = 1; i <= 11; ++i)
        ASSERT_GT(chart->sub(first, 1010100100 + i, QStringLiteral("الف%1").arg(i)), 0);
    const QMap<qint64, qint64> before = codes();

    EXPECT_EQ(renumber(), 0);
    EXPECT_EQ(codes(), before);
    // The flag too must stay as it was, or the chart would pass for converted.
    EXPECT_EQ(flag(), 0);
}

TEST_P(ChartMaintenance, CopyGoesUnderEachParentWithTheParticulars)
{
    const qint64 debtors = chart->ledger(1, 103, QStringLiteral("بدهکاران"));
    const qint64 creditors = chart->ledger(3, 301, QStringLiteral("بستانکاران"));
    // Takes 30101 in advance, so the copy under this parent has to become 30102.
    ASSERT_GT(chart->sub(creditors, 30101, QStringLiteral("فروشنده قدیمی")), 0);
    const qint64 person = chart->sub(debtors, 10301, QStringLiteral("علی رضایی"));
    // The particulars live in a table of their own, and the copy must carry them along.
    db().exec(QStringLiteral("INSERT INTO DetailAcc (Id_Acc, MelliCode, CardBank01) VALUES (:id, '0012345678', '6037')"),
              {{QStringLiteral("id"), person}});

    // The second entry is a group, not an account: kGroupRowBase + 5 asks for a top-level copy in
    // group 5. The blank after the comma is accepted.
    EXPECT_EQ(copy(person, QStringLiteral("%1, %2").arg(creditors).arg(kGroupRowBase + 5)), 2);

    // The inner join drops a copy that has no particulars, so one left without them shows up as a
    // missing row. The source is excluded by id, and the order by code puts 501 before 30102.
    const DataSet copies = db().query(QStringLiteral("SELECT m.ID_Up, m.Lv_Acc, m.CodeAcc, m.KeyNumGroup, d.MelliCode, d.CardBank01 "
                                                     "FROM MainAcc m JOIN DetailAcc d ON d.Id_Acc = m.id "
                                                     "WHERE m.nameacc = :name AND m.id <> :id ORDER BY m.CodeAcc"),
                                      {{QStringLiteral("name"), QStringLiteral("علی رضایی")}, {QStringLiteral("id"), person}});
    const QVector<QVariantList> expected{{0, 1, 501, 5, QStringLiteral("0012345678"), QStringLiteral("6037")},
                                         {creditors, 2, 30102, 3, QStringLiteral("0012345678"), QStringLiteral("6037")}};
    // Stops the test before the loops index rows that are not there.
    ASSERT_EQ(copies.allRows().size(), 2);
    // Values are compared as text, so numbers and strings go through one check; a failure prints
    // row and column.
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(copies.allRows().at(i).at(c).toString(), expected.at(i).at(c).toString()) << i << "/" << c;
    EXPECT_EQ(chart->value(creditors, "SubAcc"), kHasChildren);
}

TEST_P(ChartMaintenance, CopyRefusedByOneParentWritesNothing)
{
    const qint64 cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 bank = chart->ledger(1, 102, QStringLiteral("بانک"));
    const qint64 used = chart->ledger(1, 104, QStringLiteral("اسناد"));
    chart->voucherRow(used, 100, 0);
    // Goes down four levels from the level-1 account, so deepest ends at level 5 and has no room
    // for a child.
    qint64 deepest = cash;
    for (qint64 code : {10101LL, 10101001LL, 101010011LL, 1010100111LL})
        deepest = chart->sub(deepest, code, QStringLiteral("سطح %1").arg(code));
    // Taken after the whole chart is built, so any later difference comes from a copy.
    const qint64 before = count();

    // Three of the lists start with bank, a parent that could take the copy. They show that a bad
    // later part refuses the call as a whole and no copy stays under bank.
    const struct
    {
        QString list;
        const char *why;
    } refused[] = {
        {QStringLiteral("%1,%2").arg(bank).arg(used), "a parent with voucher rows"},
        {QString::number(deepest), "a parent of level 5"},
        {QStringLiteral("%1,abc").arg(bank), "a part that is no id"},
        {QStringLiteral("%1;1 OR 1=1").arg(bank), "text around the ids"},
        {QStringLiteral("999999"), "a missing parent"},
        {QString::number(kGroupRowBase + 77), "a missing group"},
    };
    for (const auto &c : refused) {
        EXPECT_EQ(copy(cash, c.list), 0) << c.why;
        // Checked after each case, so a leftover row is reported for the list that caused it.
        EXPECT_EQ(count(), before) << c.why;
    }
}

TEST_P(ChartMaintenance, AccountSettingsStartWithTheCompanyDefaults)
{
    // Turns each settings row into "group:value,value,value", so a whole answer compares as one
    // string list.
    const auto rows = [this](int user, int group) {
        QStringList out;
        DataSet ds = connection->call(QStringLiteral("AC_ConfigSetting4_Acc"),
                                      {{QStringLiteral("@IDUser_In"), user}, {QStringLiteral("@IdGroup_In"), group}});
        for (ds.First(); !ds.Eof(); ds.Next())
            out << QStringLiteral("%1:%2,%3,%4")
                       .arg(ds.value(QStringLiteral("IdGroup")).toInt())
                       .arg(ds.value(QStringLiteral("Ts4OnlyDoc2SubZeroAcc")).toInt())
                       .arg(ds.value(QStringLiteral("Ts4ExpiryDate")).toInt())
                       .arg(ds.value(QStringLiteral("Ts4ForceUseInAccDoc")).toInt());
        return out;
    };
    // Group 0 lists all the user's groups, and 7 narrows the answer to that one. This test inserts
    // no settings itself, and user 2 has none.
    EXPECT_EQ(rows(1, 0), (QStringList{QStringLiteral("6:11,12,11"), QStringLiteral("7:11,12,11")}));
    EXPECT_EQ(rows(1, 7), QStringList{QStringLiteral("7:11,12,11")});
    EXPECT_TRUE(rows(2, 0).isEmpty());
}

// Instantiates the TEST_P cases above; without it they would not run.
VARDA_ON_BOTH_ENGINES(ChartMaintenance);

} // namespace
