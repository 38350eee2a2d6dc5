#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>

// What tells the four cheque lists apart: the side (received or paid), the
// company mode (plain accounts or detail accounts), their status buttons
// with the texts of each status, their date kinds, their account filters
// with the parameter each one fills, their columns and the accounts their
// grid items act on. One list body reads these tables; nothing else
// differs between the forms.
struct ChequeListStatus
{
    const char *radio;
    QString caption;
    int status;
    QString printTitle;
    QString exportKey;    // after the sheet prefix
    QString exportText;   // the export's first line
    bool hidden = false;
};

// One account filter: its "all" and "chosen" buttons, the read-only name
// edit and the hidden id edit the picker fills, and the parameter the id
// goes to.
struct ChequeListFilter
{
    enum class Pick { Account, Detail };
    QString groupTitle{};   // filters of one title share a group box
    const char *allRadio = nullptr;
    QString allCaption{};
    const char *chosenRadio = nullptr;
    QString chosenCaption{};
    const char *nameEdit = nullptr;
    const char *idEdit = nullptr;
    QString parameter{};
    // Shown (and nothing listed) when the filter is chosen without an
    // account; empty: such a filter lists every account.
    QString emptyMessage{};
    Pick pick = Pick::Account;
    // The hub's custom list the picker offers (0: the plain picker).
    int customList = 0;
    // A change of the id loads the list.
    bool loadsOnChange = false;
    // The detail-account picker is limited to the ledger account of this
    // filter's id edit (empty: every ledger account).
    const char *ledgerEdit = nullptr;
    // The account picker offers only the user's automatic accounts of this
    // unit (0: every account).
    int role = 0;
    // The account picker's sub-account view (2: ledger accounts).
    int subAcc = 0;
    // The hidden edit of the chosen account's index (unset: the id edit's
    // name followed by "_Shakh").
    const char *indexEdit = nullptr;
    // The object name of the filter's group box, when it has one.
    const char *groupName = nullptr;
};

// The account the grid's items act on: the id column of the row, at a cell
// of the named column (empty: any column).
struct ChequeListAccountColumn
{
    QString cellField;
    QString idField;
};

struct ChequeListVariant
{
    // The unit of the banks' automatic accounts.
    static constexpr int kBanksUnit = 1150;

    int side = 3;              // 3 received, 2 paid
    bool detail = false;       // the company keeps detail accounts
    int formNUpMenu = 0;
    int dataSetCode = 0;
    QString className;
    QString title;
    QString rightsColumn;

    QList<ChequeListStatus> statuses;

    // The document-date kind and the due-date kind, each with its two edits.
    const char *docRadio;
    QString docCaption;
    const char *docFrom;
    const char *docTo;
    const char *dueRadio;
    QString dueCaption;
    const char *dueFrom;
    const char *dueTo;
    QString docPrintRange;   // "تاریخ دریافت از  :  "
    QString docExportRange;  // "تاریخ دریافت: "

    QList<ChequeListFilter> filters;
    // The list is limited to the banks' ledger account (@Mn_IdAcc), the
    // automatic account of unit 1150 for the user.
    bool banksLedger = false;

    QList<GridColumn> columns;
    // The procedure the list is read through: the cheque report's lines
    // with only the columns the list, its prints, its averaging and its
    // operation panel read.
    QString listProcedure = QStringLiteral("AV_ViewAllDetailOfChek_Lists");
    QString periodStatusField = QStringLiteral("StrStatus4YearsID_In");
    QList<ChequeListAccountColumn> accountColumns;

    QString sheetPrefix;          // "ReportCheck_Inp_"
    QString lastOperationCaption; // "چاپ آخرین عملیات" or "چاپ عملیات"
    bool deletes = false;         // F8 deletes the current cheque
    bool printsLeaf = false;      // "چاپ چک": the cheque's leaf

    // The four lists.
    static const ChequeListVariant &received(bool detail);
    static const ChequeListVariant &paid(bool detail);

    const ChequeListStatus &statusOf(int status) const;
};
