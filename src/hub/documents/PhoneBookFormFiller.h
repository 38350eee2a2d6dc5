#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <QString>

class QWidget;
struct DocumentEngineContext;

// PRO_Var2ObjectFromPhoneBook: puts the account and the contact of a
// phone-book entry, found by id, by account or by telephone number, into the
// counterparty controls of an entry form, then moves the focus on.
class PhoneBookFormFiller
{
public:
    // The lookup's edits and the controls around them, on the given form.
    struct Controls : HeaderLookupTarget
    {
        QWidget *FormObj = nullptr;
    };

    explicit PhoneBookFormFiller(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // False when no entry was found and nothing changed.
    bool PRO_Var2ObjectFromPhoneBook(int Id_In, int IDAcc_In, const QString &PhoneNumberInp, const Controls &c);

private:
    DocumentEngineContext &m_ctx;
};
