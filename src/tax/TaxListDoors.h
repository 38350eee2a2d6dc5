#pragma once

#include "hub/lookups/TaxListRow.h"

#include <QList>
#include <QString>

#include <functional>

// What the tax actions of the invoice list reach outside the tax client:
// the database's procedures, the hub's document writer, the list's boxes
// and the program's trace and error reporter. The list that hosts the
// actions sets them; tests give their own.
struct TaxListDoors
{
    // AV_ReportTaxRowWorkStuff of one invoice.
    std::function<QList<TaxGoodsRow>(qint64 idMain)> goodsRows;
    // AU_TaxMovadin2MainWorkStuff; throws when the store fails.
    std::function<void(qint64 idMain, const QString &taxId, const QString &reference, const QString &result,
                       const QString &shortResult)>
        store;
    // PRO_CreateCancelEdit_MainWork_OnStuff: the new header's id, 0 on failure.
    std::function<qint64(qint64 idMain, const QString &date, int work)> createCancelEdit;
    // Pro_CreateEdit_RowWork_OnStuff of the cancelling invoice's one row.
    std::function<qint64(qint64 idMain, const QString &description)> createCancelRow;
    // PRO_Get_1MainWorkStuff: the invoice number of a header, 0 when unread.
    std::function<qint64(qint64 idMain)> invoiceNumber;
    // A box of the list: text, caption; an error box unless warning.
    std::function<void(const QString &text, const QString &caption, bool warning, const QString &button)> message;
    // A question of the list: answers true for yes.
    std::function<bool(const QString &text, const QString &caption, const QString &yes, const QString &no)> ask;
    // The date dialog: caption, question, button, proposed date → date.
    std::function<QString(const QString &caption, const QString &question, const QString &button,
                          const QString &proposed)>
        askDate;
    std::function<void(const QString &line)> trace;
    // englishError, location: without a box.
    std::function<void(const QString &, const QString &)> reportError;
};
