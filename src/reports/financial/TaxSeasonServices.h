#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;

// What the seasonal transactions statement reaches outside itself, besides
// the report base's services. A hook left empty does nothing.
struct TaxSeasonServices
{
    ReportFormServices report;

    struct Pick
    {
        qint64 id = 0;
        QString name;
    };
    // PRO_GetAcc4User_InUnit: the user's account of the unit, id 0 for none.
    std::function<Pick(int unit)> userAccountOf;
    // PRO_Views_Stuff with the typed key: the goods chosen, id 0 for none.
    std::function<Pick(const QString &keyText)> pickGoods;
    // PRO_Get_1AccAndDetails_Of_MainAcc: the account's name.
    std::function<QString(qint64 account)> accountName;
    // PRO_CreateEditAcc_From_WorkAcc (edit).
    std::function<void(quint32 account)> editAccount;
    // The question before the print: true for yes.
    std::function<bool(const QString &text, const QString &caption)> ask;
    // A message box: text, caption, button.
    std::function<void(const QString &text, const QString &caption, const QString &button)> tell;
    // The grid on the printer the set-up dialog chooses.
    std::function<bool(DBGridEh *grid, const QString &title)> printGrid;
};
