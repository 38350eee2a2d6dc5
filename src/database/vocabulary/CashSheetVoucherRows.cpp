/*
 * Turns the lines of a cash or bank sheet into balanced pairs of voucher rows. rowsOf calls pairOf
 * for each line, which lets debitsHeader choose the sides and joins an opening text for each side
 * with a tail common to both. An unknown kind is not refused: it is posted like a payment with
 * empty openings, so isCashSheet has to be asked beforehand.
 */
#include "database/vocabulary/CashSheetVoucherRows.h"

using namespace Qt::Literals::StringLiterals;

bool CashSheetVoucherRows::isCashSheet(int kind)
{
    return kind == kCashReceipt || kind == kCashPayment || kind == kBankReceipt || kind == kBankPayment;
}

bool CashSheetVoucherRows::debitsHeader(int kind)
{
    return kind == kCashReceipt || kind == kBankReceipt;
}

// The bank texts name the header account after two blanks: the opening
// keeps its own trailing blank and one more goes before the name.
QString CashSheetVoucherRows::debitOpening(const Sheet &sheet, const Line &line)
{
    switch (sheet.kind) {
    case kCashReceipt:
        return u"دریافت نقدی از "_s + line.name;
    case kCashPayment:
        return u"دریافت نقدی "_s;
    case kBankReceipt:
        return u"واریزی حواله بانکی توسط "_s + line.name;
    case kBankPayment:
        return u"دریافتی حواله بانکی از "_s + u" "_s + sheet.headerName;
    default:
        return QString();
    }
}

// The row on the sheet's own account names the line's party; the line's row names the bank on bank
// sheets and nobody on cash sheets.
QString CashSheetVoucherRows::creditOpening(const Sheet &sheet, const Line &line)
{
    switch (sheet.kind) {
    case kCashReceipt:
        return u"پرداخت نقدی "_s;
    case kCashPayment:
        return u"پرداخت نقدی به "_s + line.name;
    case kBankReceipt:
        return u"پرداختی حواله بانکی به "_s + u" "_s + sheet.headerName;
    case kBankPayment:
        return u"پرداختی حواله بانکی به "_s + line.name;
    default:
        return QString();
    }
}

// Blank parts vanish together with their "- " mark, so the tail can be empty.
QString CashSheetVoucherRows::tail(const Sheet &sheet, const Line &line)
{
    QString text;
    if (const QString explanation = line.explanation.trimmed(); !explanation.isEmpty())
        text += u"- "_s + explanation;
    if (const QString paper = sheet.paperNum.trimmed(); !paper.isEmpty())
        text += u"- ش.ب:"_s + paper;
    if (const QString description = sheet.description.trimmed(); !description.isEmpty())
        text += u"- "_s + description;
    return text;
}

QList<CashSheetVoucherRows::Row> CashSheetVoucherRows::pairOf(const Sheet &sheet, const Line &line)
{
    const QString tailText = tail(sheet, line);
    Row lineRow;
    lineRow.account = line.account;
    lineRow.cost = line.cost;
    lineRow.project = line.project;
    Row headerRow;
    headerRow.account = sheet.header;
    // Cost and project were set on lineRow alone, so they follow the line's account to whichever
    // side it takes. For a receipt of 500 the header is debited 500 and the line's account
    // credited 500; for a payment the sides swap.
    Row debit = debitsHeader(sheet.kind) ? headerRow : lineRow;
    Row credit = debitsHeader(sheet.kind) ? lineRow : headerRow;
    debit.text = debitOpening(sheet, line) + tailText;
    debit.debit = line.fee;
    credit.text = creditOpening(sheet, line) + tailText;
    credit.credit = line.fee;
    // Both rows carry the same source, which ties the pair to its line.
    for (Row *row : {&debit, &credit}) {
        row->sourceKind = sheet.kind;
        row->sourceId = line.id;
    }
    return {debit, credit};
}

QList<CashSheetVoucherRows::Row> CashSheetVoucherRows::rowsOf(const Sheet &sheet, const QList<Line> &lines)
{
    QList<Row> rows;
    for (const Line &line : lines)
        rows << pairOf(sheet, line);
    return rows;
}
