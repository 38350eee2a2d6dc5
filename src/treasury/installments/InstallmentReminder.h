#pragma once

#include <QString>

class FormRegistry;
class HubEnvironment;

// The start-up reminder of installments: whether received or paid
// installments still unpaid fall due in the reminder's range, and, once the
// router has opened the installment list, those installments shown in it.
class InstallmentReminder
{
public:
    // A failing read is logged without a box and counts as none due.
    static bool anyDue(HubEnvironment &env, const QString &from, const QString &to);
    static void showDue(FormRegistry &forms, const QString &from, const QString &to);
};
