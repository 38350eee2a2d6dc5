#pragma once

#include "invoices/pricing/PriceOperation.h"

#include <QList>
#include <QString>

class CompanyConnection;
class MemoryTable;

// The price grid's rows without a screen: a bulk operation over the
// selected rows, and the save of every listed item's four prices.
class PriceGridRows
{
public:
    static const QStringList &priceFields();   // Fee01 … Fee04
    static bool isPriceField(const QString &field);

    // Writes the operation's result into field on the rows (record
    // numbers), reading the basis from basisField for the basis kinds.
    // A row whose value stays is not touched. Answers the rows changed. An
    // error ends the walk and is thrown on; the rows changed before it stay
    // changed.
    static int apply(MemoryTable &rows, const QList<int> &recNos, const QString &field, PriceOperation::Kind kind,
                     double number, const QString &basisField = QString());

    // Writes the four prices of every row (filter removed) through
    // AA_CreateEdit_FeeStuff in one transaction; a row whose four prices are
    // all 0 or less is passed over and keeps its stored prices. A failure
    // throws, and then no price is written; the rows keep the user's edits.
    // Answers the items written.
    static int save(MemoryTable &rows, CompanyConnection &company);
};
