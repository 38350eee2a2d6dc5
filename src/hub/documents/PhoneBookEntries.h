#pragma once

#include "hub/documents/PhoneBookRecords.h"

#include <exception>

class DataSet;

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
    // The entry and account of a telephone number: its id, 0 when none. A
    // number shorter than 8 characters, or not a whole number, asks nothing.
    qint32 PRO_GetPhoneBookWithPhoneNum(const QString &PhoneNumberInp);

    // The blocked list keeps numbers in their normalised form; numbers of 6
    // characters or fewer are never listed. ID4Work 11 adds the number (once),
    // any other value removes it.
    static constexpr quint16 kAddToBlockedList = 11;
    void PRO_AddOrDelPhoneNumBlock(const QString &PhoneNumberInp, quint16 ID4Work);
    // The number's row on the blocked list; 0 when it is not blocked.
    qint32 PRO_TS4Av_PhoneNumBlock(const QString &PhoneNumber_In);

    // The description edit's text for the entry (the contact's name and a
    // number); current when the entry has no usable name.
    static QString descriptionOf(const TPhoneDetailsAcc &entry, const QString &current);
    // The telephone label: first telephone, then the mobile.
    static QString telephoneCaptionOf(const TPhoneDetailsAcc &entry);

    TPhoneDetailsAcc PhoneDetAcc;

private:
    void readEntry(const DataSet &ds);
    void readAccountOfNumber(const DataSet &ds);
    void reportError(const std::exception &e, bool showBox, const QString &location) const;
    DataSet blockedListCall(const QString &number, int work);
    void trace(const QString &text) const;

    DocumentEngineContext &m_ctx;
};
