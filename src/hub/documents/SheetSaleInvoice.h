#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// A sale invoice read from the rows of a spreadsheet: the header every row
// of one invoice number carries and its goods rows, each with the sheet row
// it came from so that a refusal can name it. The program saves one as the
// sale-invoice form saves an invoice typed in.
struct SheetSaleInvoice
{
    struct Row
    {
        int sheetRow = 0;            // 1-based, the header row being 1
        qint64 rowNumber = 0;        // IdRowUp4_SubRow
        qint64 goods = 0;            // goods id
        QString text;                // StuffDesc
        double quantity = 0;         // ValueUnit01
        double wholeQuantity = 0;    // ValueUnit02
        double fee = 0;              // Fee
        double wholeFee = 0;         // FeeOut
        qint64 discount = 0;         // DisCount03: the row's discount total
    };

    qint64 number = 0;               // Id_WokInput, also IdReference
    QString paperNumber;
    QString date;
    qint64 account = 0;              // the customer's account id
    QString contract;                // AccDesc
    QList<Row> rows;

    // What became of one: saved, or refused with the reason in Persian
    // (empty when the save told the user itself).
    struct Outcome
    {
        bool saved = false;
        qint64 id = 0;
        QString refusal;
    };
    using Save = std::function<Outcome(const SheetSaleInvoice &invoice)>;
};
