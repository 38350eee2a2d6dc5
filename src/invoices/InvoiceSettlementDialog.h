#pragma once

#include <QString>

// Which settlement dialog an invoice's save opens when the user's setting
// ShowPayment is 11: the plain twin opens the instalment settlement, or the
// group payment dialog when the file "ANewPayment.ocx" lies in the program
// folder; the detail twin always opens the group payment dialog. Both are
// reached through the router by their class names.
class InvoiceSettlementDialog
{
public:
    static QString markerFileName() { return QStringLiteral("ANewPayment.ocx"); }
    static QString classFor(bool detailTwin, bool markerFilePresent);
    // The same, looking for the marker file in the program folder.
    static QString classFor(bool detailTwin, const QString &programFolder);
};
