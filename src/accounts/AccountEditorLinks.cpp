#include "accounts/AccountEditorLinks.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/CompanyDatabase.h"

AccountEditorLinks::AccountEditorLinks(AccountHub &hub) : m_hub(hub)
{
    HubEnvironment &env = hub.environment();
    // The entry forms' context wants the database itself, which only an
    // open company has.
    Database *db = companyDatabase(env.connection());
    if (!db)
        return;
    m_ctx = std::make_unique<DocumentEngineContext>(*db, env.connection(), env.details());
    m_ctx->registry = &env.registry();
    m_ctx->accounts = &hub;
    m_ctx->selectFlag = &hub.SelectNewRow_From_ViewForms;
    m_ctx->trace = &env.documentTrace();
    m_ctx->prompts.reportError = [&env](const std::exception *error, bool showBox, const QString &english,
                                        const QString &where) { env.reportError(error, showBox, english, where); };
    env.prepareDocumentContext(*m_ctx);
}

AccountEditorLinks::~AccountEditorLinks() = default;

bool AccountEditorLinks::ready() const
{
    if (!m_ctx)
        m_hub.environment().reportError(nullptr, false, QStringLiteral("The account editor has no company connection"),
                                        QStringLiteral("AccountEditorLinks"));
    return m_ctx != nullptr;
}

void AccountEditorLinks::showAccount(QWidget *form, const HeaderLookupTarget &target, const QString &keyText)
{
    if (ready())
        HeaderAccountLookup(*m_ctx).PRO_ShowAcc(form, target, 0, 0, {}, keyText);
}

TPhoneDetailsAcc AccountEditorLinks::readPhoneBook(quint32 accountId)
{
    if (!ready() || accountId == 0)
        return {};
    PhoneBookEntries entries(*m_ctx);
    entries.PRO_GetDetailsOfPhoneBook(0, qint32(accountId), 0);
    return entries.PhoneDetAcc;
}

qint32 AccountEditorLinks::writePhoneBook(const TPhoneBookWrite &entry)
{
    return ready() ? PhoneBookEntries(*m_ctx).PRO_SaveUpDateInPhoneBook(entry) : 0;
}

qint32 AccountEditorLinks::autoAccount(qint32 unit)
{
    if (!ready())
        return 0;
    qint32 account = 0;
    qint32 detail = 0;
    qint32 tafsili = 0;
    QString accountName;
    QString detailName;
    AccAutoLookup(*m_ctx).PRO_GetAccAutoNew(unit, 0, account, detail, accountName, detailName, tafsili, true);
    return account;
}
