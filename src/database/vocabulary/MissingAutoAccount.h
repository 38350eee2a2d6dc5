#pragma once

#include <QString>

// The refusal of an automatic voucher whose role has no account, in the
// words the user reads: which document's voucher was not posted, which role
// lacks its account, and where the user sets it (the document's store, when
// the store may name it, and the user's automatic accounts).
namespace MissingAutoAccount {

// document: the document as the text names it («فاکتور», «تعدیلات انبار»);
// role: the role as the automatic-accounts form lists it.
QString message(const QString &document, const QString &role, bool storeMayNameIt);

} // namespace MissingAutoAccount
