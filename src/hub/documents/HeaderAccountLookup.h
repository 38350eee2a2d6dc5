#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <QString>

struct DocumentEngineContext;

// The account lookup behind the header edits of an entry form: opens the
// hub's account picker (the restricted one when the user has a default
// account for the kind's role, or a custom list is given), writes the chosen
// account into the form's edits and moves on to the next control.
class HeaderAccountLookup
{
public:
    struct CustomList
    {
        QString IDAcc_StrIn_4Custome;
        quint16 ID4SP_4InCustome = 0;
        int IDInputIn_4Custome = 0;
        int YearsIDIn_4Custome = 0;
        // 11: the picker allows a multiple choice, written into the id and
        // name edits.
        quint16 TS4MultiSelected_In = 0;
    };

    static constexpr quint16 kMultipleChoice = 11;

    explicit HeaderAccountLookup(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // keyText: the character typed, when the caller has it; otherwise the
    // picker's search starts with the character of the key code Key_Inp.
    void PRO_ShowAcc(QWidget *FormObj, const HeaderLookupTarget &t, quint16 SubAcc_Value, int Key_Inp,
                     const CustomList &custom, const QString &keyText = QString());

    // The character a typing key code (digits, letters, numeric pad) stands
    // for; empty for keys that type nothing (Backspace, Enter, Delete, F3).
    static QString textOfKey(int Key_Inp);

    // What the picker lists for a form's sub-account switch: 0 only accounts
    // without sub-accounts (the ones documents post to), 1 only accounts with
    // sub-accounts, 2 every account.
    static quint16 subAccViewOf(quint16 SubAcc_Value);

    // In detail-account mode (ts4UseTafsili 11) the lookups of the cash,
    // cheque, invoice and store kinds write the chosen detail account instead
    // of the ledger account.
    static bool writesDetailAccount(int kind, int ts4UseTafsili);

    // The automatic-account role whose accounts a kind's lookup offers first.
    static int roleCodeOf(int kind, const QString &customList);

private:
    void open(QWidget *FormObj, const HeaderLookupTarget &t, quint16 subAcc, const CustomList &custom,
              const QString &keyText);
    void write(const HeaderLookupTarget &t);
    void writePhoneBook(const HeaderLookupTarget &t, quint32 idAcc);

    DocumentEngineContext &m_ctx;
};
