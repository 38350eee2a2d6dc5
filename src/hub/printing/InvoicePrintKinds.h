#pragma once

#include <QList>
#include <QString>

// The invoice kinds the group print of invoices offers, with the rights
// column that gates each, the word of its export sheet and the part of the
// report title that names it (none for orders).
class InvoicePrintKinds
{
public:
    struct Option
    {
        QString name;          // objectName of the option
        QString caption;
        int kind = 0;
        QString rightsColumn;
        QString sheetWord;
        QString titlePart;
    };
    static const QList<Option> &options();
    static const Option *optionOf(int kind);

    // The kind an option sets: its own with the report right, else 0.
    static int kindFor(const Option &option, bool hasReportRight) { return hasReportRight ? option.kind : 0; }
    // The document kind of the seller picker: 66 on the sale side (6, 15,
    // 60-65), 76 on the purchase side (7, 16, 70-75), 0 otherwise.
    static int sellerKindOf(int kind);
};
