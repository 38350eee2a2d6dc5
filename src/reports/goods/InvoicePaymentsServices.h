#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class DBGridEh;
class QComboBox;

// What the invoice payment lists reach outside themselves, besides the
// report base's services. The prompts are required; a hook left empty does
// nothing.
struct InvoicePaymentsServices
{
    ReportFormServices report;
    AccountPrompts *prompts = nullptr;

    // The user list: "همه" (0) first, then every user by name with its id.
    std::function<void(QComboBox *list)> fillUsers;
    // The logged-in user's ShowDatePayment of an invoice kind.
    std::function<int(int kind)> showDatePayment;
    // PRO_Ed_4AllDoc with the invoice's kind and id.
    std::function<void(int kind, quint32 idMain)> editInvoice;
    // PRO_PrintOneWorkStuff of the invoice: no remaining balance, no
    // preview, one copy.
    std::function<void(quint32 idMain, int kind)> printInvoice;
    // PRO_CreateEditAcc_From_WorkAcc, editing the account.
    std::function<void(quint32 account)> editAccount;
    // The grid under the title on the printer the set-up dialog chooses;
    // false when the printer failed. Unset, the grid printer.
    std::function<bool(DBGridEh *grid, const QString &title)> printGrid;
};
