#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class DBGridEh;
class QComboBox;
class QWidget;

// What the invoice work lists reach beyond the report base: the hub's
// invoice print and its settings, the document and account edits, the
// account pickers, the grid print and the users' combo. A hook left empty
// does nothing.
struct InvoiceWorkServices
{
    ReportFormServices report;

    // The user's report range of invoices (start and end offsets in days).
    std::function<std::pair<qint16, qint16>()> invoiceDays;
    // PRO_GetSettingWorkStuff of the kind for the user.
    std::function<void(int kind)> loadInvoiceSettings;
    // PRO_PrintOneWorkStuff with no remaining balance, no preview, one copy,
    // no design, the default template; reload: the routine loads the kind's
    // settings itself.
    std::function<void(int idMain, int kind, bool reload)> printInvoice;
    // PRO_Ed_4AllDoc with the row's kind and document id.
    std::function<void(int kind, qint64 id)> editDocument;
    // PRO_CreateEditAcc_From_WorkAcc (edit).
    std::function<void(qint64 account)> editAccount;

    struct Picked
    {
        qint64 id = 0;
        QString name;
    };
    // The hub's account picker with the document kind and sub-account
    // level; keyText starts its search.
    std::function<std::optional<Picked>(QWidget *form, int kind, int subLevel, const QString &keyText)> pickAccount;
    // The custom account picker of an automatic-account role (618 drivers,
    // 619 distributors) for a grid cell.
    std::function<std::optional<Picked>(QWidget *form, int role)> pickOfRole;
    // The grid printed under its title; false when the printer failed.
    std::function<bool(DBGridEh *grid, const QString &title, bool toPrinter, QWidget *parent)> printGrid;
    // "همه" (0) and every user.
    std::function<void(QComboBox *combo)> fillUsers;
    // The window's pending events, run between two invoices of a batch.
    std::function<void()> letEventsIn;
};
