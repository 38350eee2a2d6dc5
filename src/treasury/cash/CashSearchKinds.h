#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// The four sheet kinds the cash and bank search lists: its radio button,
// the rights column whose report right lets the user list it, the export
// sheet's name part, the group titles of the account and counter-account
// columns and the side the due-date averaging takes its rows to.
struct CashSearchKind
{
    int code = 0;
    const char *radioName = "";
    QString caption;
    QString rightsColumn;
    QString sheetKey;          // "CashInp": the export sheet is "CashOrBank_CashInp"
    QString accountTitle;      // upper title of columns 3 and 4
    QString counterTitle;      // upper title of columns 6 and 7
    int averagingSide = 0;     // 3 received, 2 paid

    // The kinds in the order of their buttons.
    static std::span<const CashSearchKind> all();
    // Null for a code that is none of the four (0: no kind chosen).
    static const CashSearchKind *find(int code);
};
