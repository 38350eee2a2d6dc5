#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;
class QComboBox;

// What the daily turnover of an account reaches outside itself, besides
// the report base's services. A hook left empty does nothing.
struct DailyTurnoverServices
{
    ReportFormServices report;

    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(bool create, quint32 account)> editAccount;
    // PRO_TableK_2RzCombo: the users, with the item for all of them first.
    std::function<void(QComboBox *list)> fillUsers;
    std::function<bool(const QString &text, const QString &caption)> ask;
    std::function<void(const QString &text, const QString &caption, const QString &button)> tell;
    // The grid printer with its title; false when the printer failed.
    std::function<bool(DBGridEh *grid, const QString &title)> printGrid;
};
