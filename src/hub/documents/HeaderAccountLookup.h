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
    };

    explicit HeaderAccountLookup(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    void PRO_ShowAcc(QWidget *FormObj, const HeaderLookupTarget &t, quint16 SubAcc_Value, int Key_Inp,
                     const CustomList &custom);

    // The automatic-account role whose accounts a kind's lookup offers first.
    static int roleCodeOf(int kind, const QString &customList);

private:
    void open(QWidget *FormObj, const HeaderLookupTarget &t, quint16 subAcc, const CustomList &custom);
    void write(const HeaderLookupTarget &t);
    void writePhoneBook(const HeaderLookupTarget &t, quint32 idAcc);

    DocumentEngineContext &m_ctx;
};
