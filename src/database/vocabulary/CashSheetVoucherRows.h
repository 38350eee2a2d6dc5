#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The automatic voucher rows of a cash or bank sheet (kinds 1101, 1102,
// 1151, 1152): for every line one debit and one credit row of the line
// amount, one on the line's counter-account and one on the sheet's cash box
// or bank. The plain form writes these rows itself and the detail mode's
// database builder writes them with the detail accounts, so both company
// modes post the same pairs from this one place.
class CashSheetVoucherRows
{
public:
    static constexpr int kCashReceipt = 1101;
    static constexpr int kCashPayment = 1102;
    static constexpr int kBankReceipt = 1151;
    static constexpr int kBankPayment = 1152;

    struct Account
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
    };

    struct Sheet
    {
        int kind = 0;
        Account header;              // the cash box or bank
        QString headerName;          // its name as the header shows it
        QString paperNum;
        QString description;         // the header's account description
    };

    struct Line
    {
        qint64 id = 0;               // the voucher rows carry it as their source
        Account account;
        QString name;                // AccDesc
        qint64 fee = 0;
        QString explanation;
        qint64 cost = 0;
        qint64 project = 0;
    };

    struct Row
    {
        Account account;
        QString text;
        qint64 debit = 0;
        qint64 credit = 0;
        qint64 cost = 0;             // only on the line account's row
        qint64 project = 0;
        int sourceKind = 0;          // InpUnit_Code
        qint64 sourceId = 0;         // Id_InpUnit
    };

    static bool isCashSheet(int kind);
    // True for the receipts, whose cash box or bank is debited.
    static bool debitsHeader(int kind);

    // The debit row, then the credit row of one line.
    static QList<Row> pairOf(const Sheet &sheet, const Line &line);
    static QList<Row> rowsOf(const Sheet &sheet, const QList<Line> &lines);

private:
    static QString debitOpening(const Sheet &sheet, const Line &line);
    static QString creditOpening(const Sheet &sheet, const Line &line);
    static QString tail(const Sheet &sheet, const Line &line);
};
