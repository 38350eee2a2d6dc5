#pragma once

#include "hub/lookups/TaxListRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tax invoice text of an invoice of the list: the header from the
// list's row and the four choices, one row object per goods row, an empty
// payments array and a null extension, with the placeholders the client
// fills (_taxid_, fdate_, now_, inno_). Missing identifiers become lines
// of the two message areas; they never stop the send.
class TaxInvoiceText
{
public:
    static TaxInvoiceText build(const TaxListRow &row, const QList<TaxGoodsRow> &goods,
                                const TaxInvoiceChoices &choices);
    // The cancellation of an invoice: its tax id as the reference, subject 3.
    static QString cancellation(const QString &cancelledTaxId, const QString &sellerId);

    // A number as the tax text writes it: up to 15 significant digits, no
    // separators; whole values below 10^15 without a decimal point.
    static QString number(double value);
    static QString number(qint64 value);

    QString text;
    QStringList headerMessages;
    QStringList rowMessages;
    QStringList trace;

private:
    void buildHeader(const TaxListRow &row, const TaxInvoiceChoices &choices);
    void addRow(const TaxListRow &row, const TaxGoodsRow &goods, bool first);
    void headerMessage(const TaxListRow &row, const QString &message);
};
