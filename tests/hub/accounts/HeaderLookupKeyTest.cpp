#include "hub/HubDatabaseTest.h"

#include "shared/TAppDetail.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/users/RightsSource.h"
#include "platform/data/ProcedureCaller.h"
#include "support/QtPrinters.h"

namespace {

struct AllRights : RightsSource
{
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &, quint16) override { return 1; }
};

// The entry forms' account lookup hands the pressed key on to the picker,
// which starts its search with it.
class HeaderLookupKeyTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = 1;
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names);
        const auto record = [this](const AccountHub::PickRequest &r) { requests << r; };
        hub->setPickers(record, record, [] {});
        ctx = std::make_unique<DocumentEngineContext>(db(), env().connection(), env().details());
        ctx->accounts = hub.get();
    }

    AllRights rights;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<DocumentEngineContext> ctx;
    QList<AccountHub::PickRequest> requests;
};

TEST_P(HeaderLookupKeyTest, ThePickerSearchStartsWithThePressedKey)
{
    const struct
    {
        int key;   // Windows key code
        const char *search;
    } keys[] = {
        {'A', "A"}, {'Z', "Z"}, {'0', "0"}, {'9', "9"}, {96, "0"}, {105, "9"}, {106, "*"}, {107, "+"},
        {109, "-"}, {110, "."}, {111, "/"}, {8, ""}, {13, ""}, {46, ""}, {114, ""}, {40, ""},
    };
    HeaderLookupTarget target;
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        requests.clear();
        HeaderAccountLookup(*ctx).PRO_ShowAcc(nullptr, target, 0, k.key, {});
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.last().keyText, QString::fromLatin1(k.search));
    }
    // A caller that has the typed character passes it as it is.
    requests.clear();
    HeaderAccountLookup(*ctx).PRO_ShowAcc(nullptr, target, 0, 'K', {}, QStringLiteral("ن"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.last().keyText, QStringLiteral("ن"));
}

// A form's sub-account switch decides what the picker lists: by default
// only accounts without sub-accounts, the ones a document may post to.
TEST_P(HeaderLookupKeyTest, TheSubAccountSwitchChoosesWhatThePickerLists)
{
    const struct
    {
        quint16 formValue;
        quint16 pickerValue;   // 1 without sub-accounts, 2 with, 0 all
    } cases[] = {{0, 1}, {1, 2}, {2, 0}};
    HeaderLookupTarget target;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formValue);
        requests.clear();
        HeaderAccountLookup(*ctx).PRO_ShowAcc(nullptr, target, c.formValue, 8, {});
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.last().subAcc, c.pickerValue);
    }
}

VARDA_ON_BOTH_ENGINES(HeaderLookupKeyTest);

} // namespace
