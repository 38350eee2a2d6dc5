/*
 * Checks company ids and the database names built from them by pattern, without touching a
 * database.
 */
#include "CompanyId.h"

#include <QRegularExpression>
#include <stdexcept>

bool CompanyId::isValid(const QString &id)
{
    // \z rather than "$", which would also accept a trailing newline.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,10}\\z"));
    return digits.match(id).hasMatch();
}

QString CompanyId::padded(const QString &typed)
{
    // Pads without validating: "ab" becomes "00ab", which isValid still refuses.
    return typed.size() < kFormWidth ? typed.rightJustified(kFormWidth, QLatin1Char('0')) : typed;
}

QString CompanyId::databaseName(const QString &prefix, const QString &id)
{
    if (!isValid(id))
        throw std::invalid_argument("company id is not a number of at most 10 digits");
    return prefix + id;
}

bool CompanyId::isDatabaseName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("\\A[A-Za-z]{1,30}[0-9]{1,10}\\z"));
    return form.match(name).hasMatch();
}
