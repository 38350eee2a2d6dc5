#pragma once

#include "database/procedures/invoices/StoredInvoiceFigures.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>

class Database;


// The payable amount of stored invoice headers, worked out from their rows,
// lines and foot with the invoice arithmetic (StoredInvoiceFigures), so that
// the lists, the settlement of a pre-invoice and the header's stored amount
// show what the invoice form showed and the voucher posts.
namespace InvoicePayable {

// The figures of the headers that the query headerIds lists (its values
// bound by params; empty: every header), by header id.
QHash<qint64, StoredInvoiceFigures> figuresOf(Database &db, const QString &headerIds, const QVariantMap &params = {});
// The same for headers by id, however many.
QHash<qint64, StoredInvoiceFigures> figuresOf(Database &db, const QList<qint64> &ids);
// The figures of the headers that headerIds lists, from withRows, which
// holds the figures of their goods rows already added in order (addRow),
// by header id: their lines and foot added as figuresOf() adds them, for a
// caller that has read the rows for its own ends.
QHash<qint64, StoredInvoiceFigures> finishedFigures(Database &db, const QString &headerIds, const QVariantMap &params,
                                                    QHash<qint64, StoredInvoiceFigures> withRows);
// The figures of one header; all 0 for a header that does not exist.
StoredInvoiceFigures figuresOfHeader(Database &db, qint64 id);

// The amounts of the headers that the query headerIds lists (its values
// bound by params; empty: every header), by header id.
QHash<qint64, qint64> of(Database &db, const QString &headerIds, const QVariantMap &params = {});
// The same for headers by id, however many.
QHash<qint64, qint64> of(Database &db, const QList<qint64> &ids);
// The amount of one header; 0 for a header that does not exist.
qint64 ofHeader(Database &db, qint64 id);

// The amounts of headers as the invoice lists show them: the amount stored
// on each header (MainWorkOnStuff.FeePayable, given by header id), worked
// out as of() does where none is stored (a null value).
QHash<qint64, qint64> asListed(Database &db, const QHash<qint64, QVariant> &stored);

// Keeps the amount on the headers (MainWorkOnStuff.FeePayable) that the
// query headerIds lists, as of() works it out. A writer of rows, lines or a
// header's discount and tax clears the stored amount (the schema's
// triggers); the row writers store it again once they are done.
void store(Database &db, const QString &headerIds, const QVariantMap &params = {});

} // namespace InvoicePayable
