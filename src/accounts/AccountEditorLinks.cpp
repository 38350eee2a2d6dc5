/*
 * Lends the account editor the entry forms' lookups and phone book, all run over one context built
 * in the constructor. Each public method first asks ready(), which reports a missing company
 * connection; the call then does nothing or answers an empty or zero result. The context is not
 * rebuilt later, so an object constructed without an open company stays unusable.
 */
#include "accounts/AccountEditorLinks.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"

AccountEditorLinks::AccountEditorLinks(AccountHub &hub) : m_hub(hub)
{
    // The entry forms' context wants the database itself, which only an
    // open company has.
    m_ctx = HubDocumentContext::make(hub.environment());
    if (!m_ctx)
        return;
    m_ctx->accounts = &hub;
    m_ctx->selectFlag = &hub.SelectNewRow_From_ViewForms;
}

// Defined here because the header only forward-declares DocumentEngineContext, and unique_ptr
// needs the complete type to delete it.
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
    // ready() is asked first, so a missing connection is reported even for account 0, which is
    // otherwise answered quietly with an empty record.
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
    // All results start at zero, so a lookup that binds nothing yields 0. Only the ledger account
    // is returned; the detail values and names are dropped.
    qint32 account = 0;
    qint32 detail = 0;
    qint32 tafsili = 0;
    QString accountName;
    QString detailName;
    AccAutoLookup(*m_ctx).PRO_GetAccAutoNew(unit, 0, account, detail, accountName, detailName, tafsili, true);
    return account;
}
