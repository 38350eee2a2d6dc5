/*
 * Picks one of two Persian refusal texts and fills in document and role.
 */
#include "database/vocabulary/MissingAutoAccount.h"

using namespace Qt::Literals::StringLiterals;

QString MissingAutoAccount::message(const QString &document, const QString &role, bool storeMayNameIt)
{
    // %1 stands twice here; arg fills both places with the document.
    if (storeMayNameIt)
        return u"سند حسابداری %1 ثبت نشد: حساب «%2» نه در انبار %1 و نه در حساب های خودکار کاربر "
               "تعیین شده است."_s.arg(document, role);
    return u"سند حسابداری %1 ثبت نشد: حساب «%2» در حساب های خودکار کاربر تعیین نشده است."_s.arg(document, role);
}
