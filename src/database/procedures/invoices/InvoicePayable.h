#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

class Database;

// The payable amount of an invoice header from its stored figures, as the
// lists of headers show it: the rows net of their discounts with their tax
// and toll, less the invoice's percentage and amount discount, plus its tax
// percentage, plus the additions less the deductions.
namespace InvoicePayable {

// The joins that bring a header "m" its rows' total ("r") and its
// additions' balance ("l"). A query that lists few headers names them by
// a fixed subquery of their ids (its values bound by the caller), so that
// only their rows are summed rather than every invoice's.
QString joins(const QString &headerIds = QString());
// The five figures the amount is made of, in the order payableOf reads
// them.
QString figures();
// The amount from the five figures starting at first in a selected row.
qint64 of(const QVariantList &row, int first);
// The amount of one header; 0 for a header that does not exist.
qint64 ofHeader(Database &db, qint64 id);

// Keeps the amount on the headers (MainWorkOnStuff.FeePayable) that the
// query headerIds lists (its values bound by params; empty: every header),
// worked out in the database exactly as of() does. A writer of rows, lines
// or a header's discount and tax clears the stored amount (the schema's
// triggers); the row writers store it again once they are done.
void store(Database &db, const QString &headerIds, const QVariantMap &params = {});

} // namespace InvoicePayable
