/*
 * Checks the cheque rules as plain functions over tables of cases, with no database or form.
 * posting() is given a cheque, the chosen account and the role accounts, and answers either a
 * refusal or the two accounts, the next status and the next holder. Other functions give the
 * texts, counter names and cost dimensions for the same operation codes. The accounts all have
 * different numbers, so a posting to the wrong one shows up.
 */
#include "database/vocabulary/ChequeRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using R = ChequeRules;
using Refusal = ChequeRules::Refusal;

namespace {

// Accounts the roles give: the notes account of the cheque's type, the
// collection account and the bounced-cheques account.
constexpr qint64 kNotes = 3000;
constexpr qint64 kCollection = 4000;
constexpr qint64 kBounced = 5000;
// The account chosen in the form, the cheque's holder, payer and payee.
constexpr qint64 kForm = 700;
constexpr qint64 kHolder = 800;
constexpr qint64 kPayer = 900;
constexpr qint64 kPayee = 950;

// accLast is the present holder, 0 when the cheque hasn't moved yet. In refused cases the last
// four fields are fillers that the test doesn't read.
struct TransitionCase
{
    const char *what;
    int operation;
    int status;
    qint64 accLast;
    Refusal refusal;
    qint64 debit;
    qint64 credit;
    int newStatus;
    qint64 newHolder;
};

TEST(ChequeRulesTest, TransitionsByOperationAndPriorStatus)
{
    // For a received cheque the credit is where it lies now and the debit where it goes. In status
    // 1 with no holder it lies in the notes account 3000, with a holder at that holder; in status
    // 2 it lies in the collection account 4000, whoever the holder is. So sending one held by 800
    // to collection debits 4000, credits 800 and gives status 2 with holder 700.
    const TransitionCase cases[] = {
        // received
        {"to collection, never held", 32, 1, 0, Refusal::None, kCollection, kNotes, 2, kForm},
        {"to collection, held elsewhere", 32, 1, kHolder, Refusal::None, kCollection, kHolder, 2, kForm},
        {"to collection from collection", 32, 2, kForm, Refusal::Status, 0, 0, 0, 0},
        {"collected from collection", 234, 2, kHolder, Refusal::None, kHolder, kCollection, 4, kHolder},
        {"collected from collection, not in it", 234, 1, 0, Refusal::Status, 0, 0, 0, 0},
        {"collected directly", 134, 1, 0, Refusal::None, kForm, kNotes, 4, kForm},
        {"collected directly, already collected", 134, 4, kForm, Refusal::Status, 0, 0, 0, 0},
        {"endorsed", 33, 1, 0, Refusal::None, kForm, kNotes, 3, kForm},
        {"endorsed twice", 33, 3, kHolder, Refusal::Status, 0, 0, 0, 0},
        {"bounced from the cash box", 35, 1, 0, Refusal::None, kBounced, kNotes, 5, kBounced},
        {"bounced from collection", 35, 2, kHolder, Refusal::None, kBounced, kCollection, 5, kBounced},
        {"bounced after endorsing", 35, 3, kHolder, Refusal::None, kBounced, kHolder, 5, kBounced},
        {"returned to the payer", 36, 1, 0, Refusal::None, kPayer, kNotes, 6, kPayer},
        {"returned to the payer after bouncing", 36, 5, kBounced, Refusal::Status, 0, 0, 0, 0},
        {"back from collection", 30, 2, kHolder, Refusal::None, kNotes, kCollection, 1, kNotes},
        {"back from the third party", 30, 3, kHolder, Refusal::None, kNotes, kHolder, 1, kNotes},
        {"back from the payer", 30, 6, kPayer, Refusal::None, kNotes, kPayer, 1, kNotes},
        {"back while at the cash box", 30, 1, 0, Refusal::Status, 0, 0, 0, 0},
        // paid
        {"passed", 24, 1, 0, Refusal::None, kNotes, kPayer, 4, kPayer},
        {"passed, held elsewhere", 24, 1, kHolder, Refusal::None, kHolder, kPayer, 4, kPayer},
        {"returned by the payee", 25, 1, 0, Refusal::None, kNotes, kPayee, 5, kPayee},
        {"back from passed", 20, 4, kPayer, Refusal::None, kPayer, kNotes, 1, kNotes},
        {"back from passed while not passed", 20, 1, 0, Refusal::Status, 0, 0, 0, 0},
    };
    const R::RoleAccounts roles{kNotes, kCollection, kBounced};
    for (const TransitionCase &c : cases) {
        SCOPED_TRACE(c.what);
        R::Cheque cheque;
        cheque.status = c.status;
        cheque.accLast = c.accLast;
        // Operation 36 debits the header account and 25 credits the row account, so the two must
        // differ for a swap to show.
        cheque.headerAcc = kPayer;
        cheque.rowAcc = kPayee;
        const R::Posting p = R::posting(c.operation, cheque, kForm, roles);
        EXPECT_EQ(p.refusal, c.refusal);
        if (c.refusal != Refusal::None)
            continue;
        EXPECT_EQ(p.debit, c.debit);
        EXPECT_EQ(p.credit, c.credit);
        EXPECT_EQ(p.newStatus, c.newStatus);
        EXPECT_EQ(p.newHolder, c.newHolder);
    }
}

// The notes role follows the side and the commercial type; a posting that
// would need a role the user has no account for is refused, not posted to
// account 0.
TEST(ChequeRulesTest, NotesRolesByTypeAndMissingAccounts)
{
    EXPECT_EQ(ChequeCodes::notesRole(3, 1), 3);
    EXPECT_EQ(ChequeCodes::notesRole(3, 2), 33302);
    EXPECT_EQ(ChequeCodes::notesRole(3, 3), 33303);
    EXPECT_EQ(ChequeCodes::notesRole(2, 1), 2);
    EXPECT_EQ(ChequeCodes::notesRole(2, 2), 22202);
    EXPECT_EQ(ChequeCodes::notesRole(2, 3), 22203);

    R::Cheque cheque;
    // Each call lacks an account its operation posts to: collection for 32, bounced for 35, the
    // chosen account for 33, and for 134 the notes account, which is the credit of a cheque never
    // held. The default cheque isn't refused for its status, so the missing account decides.
    EXPECT_EQ(R::posting(32, cheque, kForm, {kNotes, 0, kBounced}).refusal, Refusal::NoAccount);
    EXPECT_EQ(R::posting(35, cheque, 0, {kNotes, kCollection, 0}).refusal, Refusal::NoAccount);
    EXPECT_EQ(R::posting(33, cheque, 0, {kNotes, kCollection, kBounced}).refusal, Refusal::NoAccount);
    EXPECT_EQ(R::posting(134, cheque, kForm, {0, kCollection, kBounced}).refusal, Refusal::NoAccount);
}

TEST(ChequeRulesTest, SavedKindsAndPickerFilters)
{
    // Both ways of collecting are saved as 34, so the saved kind alone doesn't tell 134 from 234.
    EXPECT_EQ(R::savedKind(134), 34);
    EXPECT_EQ(R::savedKind(234), 34);
    EXPECT_EQ(R::savedKind(32), 32);
    // Operation 30 starts from statuses 2, 3 and 6, and 35 from 1, 2 and 3, so their filter values
    // aren't a single cheque status. The others ask for the status the transition table accepts
    // them from.
    EXPECT_EQ(R::pickerStatus(30), 111);
    EXPECT_EQ(R::pickerStatus(234), 2);
    EXPECT_EQ(R::pickerStatus(35), 0);
    for (int op : {32, 33, 36, 134})
        EXPECT_EQ(R::pickerStatus(op), 1) << op;
}

struct TextCase
{
    const char *what;
    int operation;
    const char *headerDesc;
    const char *explanation;
    const char *debit;
    const char *credit;
};

TEST(ChequeRulesTest, RowTexts)
{
    // The texts are compared to the letter, spacing included. A header description of blanks
    // counts as none, so the payer's name stands in after one more space. An explanation is
    // trimmed and joined with a dash and a space, and an empty one leaves no dash behind.
    const TextCase cases[] = {
        {"back, payer described", 30, "حساب جاری", "",
         "چک ش: 123 ت:1403/06/01-ملت- حساب جاری", "چک ش: 123ت:1403/06/01-ملت- حساب جاری به:طرف"},
        {"back, payer without description", 30, "  ", "",
         "چک ش: 123 ت:1403/06/01-ملت-  علی", "چک ش: 123ت:1403/06/01-ملت-  علی به:طرف"},
        {"to collection with explanation", 32, "", " شعبه ۲ ",
         "چک ش: 123 ت:1403/06/01-ملت-  علی به:طرف- شعبه ۲",
         "جریان وصول چک ش: 123ت:1403/06/01-ملت-  علی به:طرف- شعبه ۲"},
        {"endorsed", 33, "", "", "چک ش: 123 ت:1403/06/01-ملت-  علی", "خرج چک ش: 123ت:1403/06/01-ملت-  علی به:طرف"},
        {"bounced", 35, "", "", "چک ش: 123 ت:1403/06/01-ملت-  علی", "برگشت چک ش: 123ت:1403/06/01-ملت-  علی به:طرف"},
        {"returned", 36, "", "", "برگشت چک ش: 123 ت:1403/06/01-ملت-  علی",
         "برگشت چک ش: 123ت:1403/06/01-ملت-  علی به:طرف"},
        {"collected", 134, "", "", "وصول چک ش: 123 ت:1403/06/01-ملت-  علی",
         "وصول چک ش: 123ت:1403/06/01-ملت-  علی به:طرف"},
        {"collected from collection", 234, "", "x", "وصول چک ش: 123 ت:1403/06/01-ملت-  علی- x",
         "وصول چک ش: 123ت:1403/06/01-ملت-  علی به:طرف- x"},
        {"passed", 24, "", "", "وصول چک ش:123 ت:1403/06/01 از علی به ملت", "برداشت چک ش:123 ت:1403/06/01 به ملت"},
        {"returned by the payee", 25, "", "", "برگشت چک ش:123 ت:1403/06/01 از علی به ملت",
         "برگشت چک ش:123 ت:1403/06/01 از علی از ملت"},
        {"back from passed", 20, "", "y", "برگشت چک ش:123 ت:1403/06/01 به ملت- y",
         "برگشت چک ش:123 ت:1403/06/01 از علی-ملت- y"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Filled by position, and every field is a string, so a field added in the middle of
        // TextParts would shift the later ones without a compile error.
        const R::TextParts parts{u"123"_s,
                                 u"1403/06/01"_s,
                                 u"ملت"_s,
                                 QString::fromUtf8(c.headerDesc),
                                 u"علی"_s,
                                 u"طرف"_s,
                                 QString::fromUtf8(c.explanation)};
        EXPECT_EQ(R::debitText(c.operation, parts), QString::fromUtf8(c.debit));
        EXPECT_EQ(R::creditText(c.operation, parts), QString::fromUtf8(c.credit));
    }
}

TEST(ChequeRulesTest, CounterNames)
{
    // One-letter arguments that the operation doesn't use must not show up. Operations 32 and 33
    // name the chosen account, with its description in brackets unless it is empty; 234 names the
    // holder, 36 the payer with his description, and 35 the bounced account without one.
    EXPECT_EQ(R::counterName(32, 1, u"بانک"_s, u"شعبه"_s, u"x"_s, u"p"_s, u"d"_s), u"بانک(شعبه)"_s);
    EXPECT_EQ(R::counterName(33, 1, u"بانک"_s, QString(), u"x"_s, u"p"_s, u"d"_s), u"بانک"_s);
    EXPECT_EQ(R::counterName(234, 2, u"بانک"_s, u"شعبه"_s, u"بانک ملی"_s, u"p"_s, u"d"_s), u"بانک ملی"_s);
    EXPECT_EQ(R::counterName(36, 1, QString(), QString(), u"x"_s, u"علی"_s, u"فروشگاه"_s), u"علی(فروشگاه)"_s);
    EXPECT_EQ(R::counterName(35, 1, u"اسناد برگشتی"_s, u"z"_s, u"x"_s, u"p"_s, u"d"_s), u"اسناد برگشتی"_s);
}

// The form's cost centre goes to the debit row only where the form's account
// carries it; a returned cheque takes its own where the payer carries it;
// the credit row of a cheque brought back takes the cheque's where its
// holder carries it.
TEST(ChequeRulesTest, CostCentresAndProjects)
{
    // The form's account carries a cost centre but no project, so 71 may reach a row and 72 may
    // not.
    const R::FormDimensions form{71, 72, true, false};
    // The payer's flag pair lets only the cost centre through and the holder's only the project:
    // operation 36 takes 81 without 82, operation 30 takes 82 without 81.
    const R::ChequeDimensions cheque{81, 82, 11, 12, 12, 11};
    struct Case
    {
        int operation;
        R::Dimensions debit;
        R::Dimensions credit;
    };
    // Operation 25 credits both of the cheque's own values, while 24 and 20 carry none on either
    // side.
    const Case cases[] = {
        {32, {71, 0}, {0, 0}}, {33, {71, 0}, {0, 0}}, {134, {71, 0}, {0, 0}}, {35, {71, 0}, {0, 0}},
        {36, {81, 0}, {0, 0}}, {30, {71, 0}, {0, 82}}, {24, {0, 0}, {0, 0}},   {25, {0, 0}, {81, 82}},
        {20, {0, 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        const R::Dimensions d = R::debitDimensions(c.operation, form, cheque);
        const R::Dimensions k = R::creditDimensions(c.operation, form, cheque);
        EXPECT_EQ(d.cost, c.debit.cost);
        EXPECT_EQ(d.project, c.debit.project);
        EXPECT_EQ(k.cost, c.credit.cost);
        EXPECT_EQ(k.project, c.credit.project);
    }
    // A project the account doesn't carry comes back here as -1, not as the 0 the rows get, so the
    // two results aren't interchangeable.
    const R::Dimensions after = R::chequeDimensionsAfter(32, form);
    EXPECT_EQ(after.cost, 71);
    EXPECT_EQ(after.project, -1);
}

TEST(ChequeRulesTest, StatusAndTypeNames)
{
    // Status 1 reads differently per side: at the cash box for a received cheque, not passed for a
    // paid one. Status 2, in collection, has no name on the paid side.
    EXPECT_EQ(ChequeCodes::statusName(3, 1), u"نزد صندوق"_s);
    EXPECT_EQ(ChequeCodes::statusName(2, 1), u"پاس نشده"_s);
    EXPECT_EQ(ChequeCodes::statusName(2, 4), u"پاس شده"_s);
    EXPECT_TRUE(ChequeCodes::statusName(2, 2).isEmpty());
    EXPECT_EQ(ChequeCodes::statusName(3, 6), u"برگشت به شخص"_s);
    EXPECT_EQ(ChequeCodes::commercialTypeName(3), u"ضمانتی"_s);
}

} // namespace
