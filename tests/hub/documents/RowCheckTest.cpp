/*
 * Runs in-memory document rows through PRO_RowUpdate_SaveDoc and checks the result, the rows left
 * and the messages raised; two smaller suites cover the right to edit a final voucher and the
 * caption picked for a document kind. The fixture holds one MemoryTable, and the checker reports
 * into the shared messages list through a prompt callback that answers at once. The check drops
 * and stamps rows in that same table, so a looping test reloads it and clears the list before each
 * case. Most cases are table rows of kind and setting codes with the outcome expected for them.
 */
#include "hub/documents/EntryFormStates.h"
#include "hub/documents/FinalVoucherRule.h"
#include "hub/documents/RowCheck.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "support/QtPrinters.h"

#include <QQueue>
#include <gtest/gtest.h>

namespace {

class RowCheckTest : public ::testing::Test
{
protected:
    // Builds a new checker per call, so no setting carries over from one case to the next. The
    // callback captures the fixture and answers mrOk at once, which records a warning instead of
    // waiting for a user. UserID 9 is the value the stamping test later looks for in ID_EditUser.
    RowCheck check(int useTafsili = 0)
    {
        ServicePrompts prompts;
        prompts.message = [this](const QString &text, const QString &, const QString &, int) {
            messages << text;
            return int(mrOk);
        };
        RowCheck::Settings s;
        s.UserID = 9;
        s.Employer2_Ts4UseTafsili = useTafsili;
        return RowCheck(s, prompts);
    }

    void voucherRows(const QList<QVariantList> &rows)
    {
        QVector<QVariantList> data;
        for (const QVariantList &r : rows)
            data << r;
        // Values are matched to columns by position, so this list and the one row() returns must
        // be changed together.
        table.load(DataSet({QStringLiteral("Shakhes"), QStringLiteral("RowDesc"), QStringLiteral("RialBed"),
                            QStringLiteral("RialBes"), QStringLiteral("Ts4Tafsili"), QStringLiteral("IdTafsili"),
                            QStringLiteral("ID_EditUser"), QStringLiteral("Id_Main"), QStringLiteral("Fee"),
                            QStringLiteral("FinalFeeRow"), QStringLiteral("ValueUnit01")},
                           data));
    }

    QVariantList row(const QString &shakhes, const QString &desc, qint64 bed, int ts4Tafsili = 0, qint64 fee = 0,
                     qint64 finalFee = 0, double quantity = 0)
    {
        // RialBes, IdTafsili, ID_EditUser and Id_Main start at zero. A nonzero user or header id
        // found later was therefore written by the check, and ts4Tafsili = 11 describes a row that
        // asks for a detail account and has none.
        return {shakhes, desc, bed, qint64(0), ts4Tafsili, qint64(0), 0, qint64(0), fee, finalFee, quantity};
    }

    MemoryTable table;
    QStringList messages;
};

TEST_F(RowCheckTest, VoucherRowWithoutDescriptionFailsAfterTheFirstIsStamped)
{
    voucherRows({row(QStringLiteral("1"), QStringLiteral("a"), 10), row(QStringLiteral("2"), QString(), 10)});
    bool focused = false;
    EXPECT_FALSE(check().PRO_RowUpdate_SaveDoc(&table, 44, {}, 0, true, true, [&focused]() { focused = true; }));
    EXPECT_EQ(messages, QStringList{QStringLiteral("جزئیات ردیف سند را وارد نمایید")});
    EXPECT_TRUE(focused);
    // Row 1 keeps user 9 and header 44 although the whole call failed on row 2: rows are stamped
    // as they pass, and a later failure does not undo it. Stamped rows are thus no proof that the
    // check succeeded.
    table.First();
    EXPECT_EQ(table.value(QStringLiteral("ID_EditUser")).toInt(), 9);
    EXPECT_EQ(table.value(QStringLiteral("Id_Main")).toLongLong(), 44);
}

TEST_F(RowCheckTest, ResultsByKindAndCompany)
{
    // rowsLeft is counted after the call because the check may drop rows itself. boxes tells a
    // silent refusal (false, 0) from a reported one (false, 1).
    struct Case
    {
        const char *name;
        int kind;
        int useTafsili;
        QList<QVariantList> rows;
        bool result;
        int rowsLeft;
        int boxes;
    };
    // Settings 11 and 12 both drop a blank last row, and a Shakhes of "0" counts as blank like an
    // empty one, but only 11 insists on the detail account. Dropping can empty the table: a lone
    // blank row under 11 ends with 0 rows, false and one box. Zero quantity depends on the kind:
    // 601701 removes such rows, so quantities 0 and 3 leave one row, while 67002 keeps the row and
    // refuses it with a box.
    const QList<Case> cases{
        {"voucher passes", 0, 0, {row("1", "a", 5), row("2", "b", 7)}, true, 2, 0},
        {"no rows", 0, 0, {}, false, 0, 0},
        {"blank last row dropped in detail mode", 0, 11, {row("1", "a", 5), row("", "", 0)}, true, 1, 0},
        {"switch 12 drops blank rows too", 0, 12, {row("1", "a", 5), row("0", "", 0)}, true, 1, 0},
        {"detail account missing", 0, 11, {row("1", "a", 5, 11)}, false, 1, 1},
        {"detail account ignored at 12", 0, 12, {row("1", "a", 5, 11)}, true, 1, 0},
        {"single blank row", 0, 11, {row("", "", 0)}, false, 0, 1},
        {"cheque amount 0 is silent without Show_Er", 2, 0, {row("1", "", 0, 0, 0)}, false, 1, 0},
        {"cheque with amount", 3, 0, {row("1", "", 0, 0, 50)}, true, 1, 0},
        {"sale with negative amount", 6, 0, {row("1", "", 0, 0, 0, -1, 2)}, false, 1, 1},
        {"adjustment drops zero quantity", 601701, 0, {row("1", "", 0, 0, 0, 0, 0), row("2", "", 0, 0, 0, 0, 3)}, true, 1, 0},
        {"adjustment of only zero quantity", 601701, 0, {row("1", "", 0, 0, 0, 0, 0)}, false, 0, 0},
        {"production needs quantity", 67002, 0, {row("1", "", 0, 0, 0, 0, 0)}, false, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        voucherRows(c.rows);
        // Errors are switched off by kind instead of by a column of the case table. Kind 2 occurs
        // once, in the case about silence; another case of kind 2 would run silently too.
        const bool showErrors = c.kind != 2;
        EXPECT_EQ(check(c.useTafsili).PRO_RowUpdate_SaveDoc(&table, 0, {}, c.kind, true, showErrors), c.result);
        EXPECT_EQ(table.RecordCount(), c.rowsLeft);
        EXPECT_EQ(messages.size(), c.boxes);
    }
}

// The cost-centre, project and detail-account tests belong to voucher rows
// and follow the account settings; other kinds that test description and
// amount (a store consumption, an unlisted kind) never ask for them.
TEST_F(RowCheckTest, CostCentreProjectAndDetailAccountOfVoucherRows)
{
    // A refusal needs three things at once: the setting is 11, the row's own marker is 11 and the
    // recorded id is 0. So 11, 11, 0 fails, while id 4, a setting of 12 or a marker of 12 passes.
    // The cost centre and the project follow the same pattern with separate settings.
    struct Case
    {
        const char *name;
        int kind;
        int forceCost, forceProject;
        int costCentral, idCost, projectCentral, idProject;
        bool result;
        const char *box;
    };
    const Case cases[] = {
        {"cost centre missing", 0, 11, 11, 11, 0, 0, 0, false, "مرکز هزینه را مشخص نمایید"},
        {"cost centre given", 0, 11, 11, 11, 4, 0, 0, true, ""},
        {"cost centre not mandatory", 0, 12, 11, 11, 0, 0, 0, true, ""},
        {"project missing", 0, 11, 11, 0, 0, 11, 0, false, "پروژه را مشخص نمایید"},
        {"project not mandatory", 0, 11, 12, 0, 0, 11, 0, true, ""},
        {"account without cost centre", 0, 11, 11, 12, 0, 12, 0, true, ""},
        {"store consumption skips them", 607706, 11, 11, 11, 0, 11, 0, true, ""},
        {"unlisted kind skips them", 67111, 11, 11, 11, 0, 11, 0, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // This table has fewer columns than voucherRows() loads, so the check also runs here on
        // rows without Shakhes, Ts4Tafsili or a quantity. The description and the debit of 5 are
        // filled in so that a refusal can come from the cost centre or the project alone.
        table.load(DataSet({QStringLiteral("RowDesc"), QStringLiteral("RialBed"), QStringLiteral("RialBes"),
                            QStringLiteral("CostCentral"), QStringLiteral("IdCostCentral"),
                            QStringLiteral("ProjectCentral"), QStringLiteral("IdProjectCentral")},
                           {{QStringLiteral("a"), qint64(5), qint64(0), c.costCentral, c.idCost, c.projectCentral,
                             c.idProject}}));
        ServicePrompts prompts;
        prompts.message = [this](const QString &text, const QString &, const QString &, int) {
            messages << text;
            return int(mrOk);
        };
        RowCheck::Settings settings;
        settings.IdGroup7_Ts4ForceUseInAccDoc = c.forceCost;
        settings.IdGroup6_Ts4ForceUseInAccDoc = c.forceProject;
        EXPECT_EQ(RowCheck(settings, prompts).PRO_RowUpdate_SaveDoc(&table, 0, {}, c.kind, true, true), c.result);
        // Joining turns an empty list into an empty string, so one comparison covers the passing
        // cases, the exact text and a surplus second box, which would lengthen the string.
        EXPECT_EQ(messages.join(QString()), QString::fromUtf8(c.box));
    }
}

TEST_F(RowCheckTest, StampingModeGivesEveryRowTheHeader)
{
    voucherRows({row("1", "", 0), row("2", "", 0), row("3", "", 0)});
    // The return value is left untested, as this case is about the stamps: the rows have neither
    // description nor amount and still receive header 81, down to the last one.
    check().PRO_RowUpdate_SaveDoc(&table, 81, {}, 6, false, false);
    for (table.First(); !table.Eof(); table.Next())
        EXPECT_EQ(table.value(QStringLiteral("Id_Main")).toLongLong(), 81);
}

TEST(FinalVoucherRuleTest, UsersAreRefusedSilentlyAdministratorsPassThreeBoxes)
{
    QStringList shown;
    QQueue<int> answers;
    ServicePrompts prompts;
    prompts.message = [&shown](const QString &text, const QString &, const QString &, int) {
        shown << text;
        return int(mrOk);
    };
    // Each question takes one queued answer, and dequeue() needs a non-empty queue, so the answers
    // must be queued before mayEdit() is called. Plain messages take none: three boxes on two
    // queued answers include at least one message.
    prompts.question = [&shown, &answers](const QString &text, const QString &, const QString &, const QString &, int,
                                          quint16) {
        shown << text;
        return answers.dequeue();
    };
    EXPECT_TRUE(FinalVoucherRule::mayEdit(0, false, prompts));
    EXPECT_FALSE(FinalVoucherRule::mayEdit(5, false, prompts));
    EXPECT_TRUE(shown.isEmpty());
    answers.enqueue(int(mrOk));
    answers.enqueue(int(mrOk));
    EXPECT_TRUE(FinalVoucherRule::mayEdit(5, true, prompts));
    EXPECT_EQ(shown.size(), 3);
    shown.clear();
    answers.enqueue(int(mrNo));
    EXPECT_FALSE(FinalVoucherRule::mayEdit(5, true, prompts));
    EXPECT_EQ(shown.size(), 2);
}

TEST(EntryFormStatesTest, WorkerCaptionByKindAndCompany)
{
    struct Case
    {
        int kind, customer, tafsili;
        std::optional<QString> caption;
    };
    // std::nullopt means that the kind gets no caption here, which differs from an empty one. The
    // third value can change the result for the same kind: at 11, kind 2 goes from "بانک" to
    // "تفصیل" and 607706 from no caption to "تفصیل", whereas 1101 and 67022 have captions of their
    // own even at 11.
    const Case cases[] = {
        {0, 0, 0, std::nullopt},
        {2, 0, 0, QStringLiteral("بانک")},
        {2, 0, 11, QStringLiteral("تفصیل")},
        {1101, 0, 11, QStringLiteral("واریز به")},
        {6, 1, 0, QStringLiteral("خریدار")},
        {61, 2, 0, QStringLiteral("بیمار")},
        {15, 3, 0, QStringLiteral("ح/ بدهکار")},
        {74, 0, 0, QStringLiteral("فروشنده")},
        {601725, 0, 0, QStringLiteral("ح/ بستانکار")},
        {602701, 0, 0, QStringLiteral("ح/ بدهکار")},
        {607706, 0, 0, std::nullopt},
        {607706, 0, 11, QStringLiteral("تفصیل")},
        {67022, 0, 11, QStringLiteral("کالای قطعه شده")},
        {305101, 0, 0, QStringLiteral("واریزی به")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(EntryFormStates::workerCaptionOf(c.kind, c.customer, c.tafsili), c.caption);
    }
}

} // namespace
