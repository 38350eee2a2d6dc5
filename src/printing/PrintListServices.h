#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class AccountPrompts;
class DBGridEh;
class HubEnvironment;
class QWidget;
class RightsSource;

// What the print lists and label forms reach outside themselves. The
// environment and the prompts are required; the hub's prints, edits, pickers
// and the router are called through hooks, and one left empty does nothing.
struct PrintListServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    RightsSource *rights = nullptr;

    // The user's report ranges (start and end offsets in days) of vouchers
    // and of invoices.
    std::function<std::pair<qint16, qint16>()> voucherDays;
    std::function<std::pair<qint16, qint16>()> invoiceDays;

    // PRO_PrintOneDoc (simple template) and PRO_PrintOneDocMulti (compound
    // template), one copy, no design, no final-number question.
    std::function<void(int decisiveNum, int idMain, qint16 showPreview)> printVoucher;
    std::function<void(int decisiveNum, int idMain, qint16 showPreview, bool toPdf, const QString &folder)>
        printVoucherMulti;
    // The user's invoice settings of a kind loaded once for a group.
    std::function<void(int kind)> loadInvoiceSettings;
    // PRO_PrintOneWorkStuff with remaining balance 10, print without preview,
    // one copy, no design, the default template; reload: the routine loads
    // the kind's settings itself.
    std::function<void(int idMain, int kind, bool reload)> printInvoice;

    // PRO_Ed_4AllDoc with the row's kind, document id, voucher id and row id.
    std::function<void(int kind, qint64 id, qint64 voucherId, qint64 rowId)> editDocument;
    // PRO_CreateEditAcc_From_WorkAcc (edit).
    std::function<void(qint64 accountId)> editAccount;
    // The router: code, caption, object id.
    std::function<void(int code, const QString &caption, qint64 objectId)> route;

    struct PickedAccount
    {
        qint64 id = 0;
        QString name;
    };
    // PRO_ShowAcc with the document kind and sub-account level; keyText
    // starts its search.
    std::function<std::optional<PickedAccount>(QWidget *form, int kind, int subLevel, const QString &keyText)>
        pickAccount;

    // The report print of a grid under its title: to the printer with its
    // set-up dialog, or a preview. False when the printer failed.
    std::function<bool(DBGridEh *grid, const QString &title, bool toPrinter, QWidget *parent)> printGrid;
    // The folder shown in the desktop's file manager.
    std::function<void(const QString &folder)> openFolder;
    // Runs the event loop between two prints of a group, so that a stop
    // button can be pressed.
    std::function<void()> letEventsIn;
};
