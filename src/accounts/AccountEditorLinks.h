#pragma once

#include "hub/documents/PhoneBookRecords.h"

#include <QString>
#include <memory>

class AccountHub;
class QWidget;
struct DocumentEngineContext;
struct HeaderLookupTarget;

// The hub services the account editor shares with the entry forms: the
// account lookup behind its sales-agent, distributor and driver edits and
// the phone book. They run over the entry forms' context, built here over
// the hub's company connection.
class AccountEditorLinks
{
public:
    explicit AccountEditorLinks(AccountHub &hub);
    ~AccountEditorLinks();

    // Opens the account lookup for the unit code with the typed character as
    // the start of its search; a choice lands in the target's edits.
    void showAccount(QWidget *form, const HeaderLookupTarget &target, const QString &keyText);

    // The account's phone-book entry; an empty record (Id 0) when it has none.
    TPhoneDetailsAcc readPhoneBook(quint32 accountId);
    // The entry id the database answered, 0 after a failure.
    qint32 writePhoneBook(const TPhoneBookWrite &entry);
    // The ledger account bound to an automatic-voucher role for the user;
    // 0 when none is bound or the lookup failed.
    qint32 autoAccount(qint32 unit);

private:
    bool ready() const;

    AccountHub &m_hub;
    std::unique_ptr<DocumentEngineContext> m_ctx;
};
