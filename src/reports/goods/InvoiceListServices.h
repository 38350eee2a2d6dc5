#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;
struct TaxListEntry;

// The user's report days of invoices and whether the due date shows for
// a kind (ShowDatePayment of the user's invoice settings: 11 shows).
struct InvoiceListSettings
{
    qint16 startDays = 0;
    qint16 endDays = 0;
};

// What the invoice list reaches outside itself, besides the report base's
// services. A hook left empty does nothing.
struct InvoiceListServices
{
    ReportFormServices report;

    // StartDay4Report_WorkStuff and EndDay4Report_WorkStuff of the user.
    std::function<InvoiceListSettings()> settings;
    // ShowDatePayment of the user's settings of the kind.
    std::function<int(int kind)> showDatePayment;
    // PRO_Ed_4AllDoc: the document editor of the kind.
    std::function<void(int kind, quint32 idMain)> editDocument;
    // PRO_PrintOneWorkStuff with the preview, one copy, the kind's settings.
    std::function<void(quint32 idMain, int kind)> printInvoice;
    // PRO_PrintStorePaper4WorkStuff.
    std::function<void(quint32 idMain)> printStorePaper;
    // PRO_ShowFrm4_InsertEdit1MainTafsili: the id it answers.
    std::function<quint32(quint32 detailAccount)> editDetailAccount;
    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(quint32 account)> editAccount;
    // PRO_RaisSelected over the grid.
    std::function<void(DBGridEh *grid)> averageSelected;
    // The question before the grid print: answers true for yes.
    std::function<bool(const QString &text, const QString &caption)> ask;
    // A message box of the list: text, caption, button.
    std::function<void(const QString &text, const QString &caption, const QString &button)> tell;
    // The grid on the printer the set-up dialog chooses; false when the
    // printer failed.
    std::function<bool(DBGridEh *grid, const QString &title)> printGrid;
    // The tax subsystem's actions; null or unset: the tax buttons stay off.
    TaxListEntry *tax = nullptr;
};
