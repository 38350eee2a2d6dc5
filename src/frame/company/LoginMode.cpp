/*
 * Picks the texts the company form shows according to the login mode, without keeping any state.
 */
#include "LoginMode.h"

// The order matters: each item pairs with the entry of providerValues() at the same index, so the
// second item goes with "2".
QStringList LoginMode::providerItems(Mode mode)
{
    if (mode == Cloud)
        return {QStringLiteral("HTTP Method- Post"), QStringLiteral("HTTP Method- Get"), QStringLiteral("WSDL")};
    return {QStringLiteral("SQLite (پایگاه داده همین رایانه)"), QStringLiteral("PostgreSQL (سرور شبکه)"),
            QStringLiteral("SQLite یا PostgreSQL به انتخاب نام سرور")};
}

QString LoginMode::providerLabel(Mode mode)
{
    return mode == Cloud ? QStringLiteral("متد مورد نظر API Method:") : QStringLiteral("موتور پایگاه داده :");
}

QString LoginMode::serverColumnTitle(Mode mode)
{
    const QString upper = QStringLiteral("ردیف شرکت را انتخاب سپس ورود بزنید|");
    return upper + (mode == Cloud ? QStringLiteral("نشانی میزبان وب URL") : QStringLiteral("نام سرور پایگاه داده"));
}
