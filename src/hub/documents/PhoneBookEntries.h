#pragma once

#include "hub/documents/PhoneBookRecords.h"

struct DocumentEngineContext;

// Writing a phone-book entry through the database and reading one into the
// hub's record, with the texts an entry form shows of it.
class PhoneBookEntries
{
public:
    explicit PhoneBookEntries(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // The entry id the database answered; 0 after a failure, which is logged
    // without a box.
    qint32 PRO_SaveUpDateInPhoneBook(const TPhoneBookWrite &entry);

    // Fill PhoneDetAcc; a failure is shown and logged and leaves it cleared.
    void PRO_GetDetailsOfPhoneBook(qint32 Id_In, qint32 IDAcc_In, qint32 IdGroup_In);
    qint32 PRO_GetPhoneBookWithPhoneNum(const QString &PhoneNumberInp);

    // The description edit's text for the entry (the contact's name and a
    // number); current when the entry has no usable name.
    static QString descriptionOf(const TPhoneDetailsAcc &entry, const QString &current);
    // The telephone label: first telephone, then the mobile.
    static QString telephoneCaptionOf(const TPhoneDetailsAcc &entry);

    TPhoneDetailsAcc PhoneDetAcc;

private:
    void readEntry(const class DataSet &ds);

    DocumentEngineContext &m_ctx;
};
