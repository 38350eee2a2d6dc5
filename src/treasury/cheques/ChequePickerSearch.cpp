/*
 * Turns the ticked search boxes of the cheque picker into a row filter, and packs their state into
 * one whole number that can be kept and unpacked again. digits() and restored() share a fixed
 * order of boxes: number, acc01, workDate, fee, dateLastWork, acc02. predicate() looks up the
 * field indexes once, and the filter it returns then tests one record at a time.
 */
#include "treasury/cheques/ChequePickerSearch.h"

#include "database/vocabulary/ChequeCodes.h"

#include <QList>

namespace {

constexpr int kSwitchCount = 6;
constexpr int kNotANumber = 10000;

} // namespace

ChequePickerSearch::Fields ChequePickerSearch::fieldsFor(int kind)
{
    Fields f;
    f.acc01 = kind == ChequeCodes::kPaidKind ? QStringLiteral("Lv01_Name") : QStringLiteral("Lv01_AccDesc");
    return f;
}

QString ChequePickerSearch::digits(const Switches &s)
{
    QString out;
    for (bool on : {s.number, s.acc01, s.workDate, s.fee, s.dateLastWork, s.acc02})
        out += on ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

int ChequePickerSearch::stored(const Switches &s)
{
    bool ok = false;
    // Leading zeros are lost here: acc01 and fee ticked give "010100", kept as 10100.
    const int n = digits(s).toInt(&ok);
    return ok ? n : kNotANumber;
}

ChequePickerSearch::Switches ChequePickerSearch::restored(int number)
{
    // Padding brings the lost zeros back, 10100 becoming "010100". rightJustified does not cut
    // longer text, so the size check refuses a number of seven digits. Zero is a valid pattern
    // with every box off, not the default.
    const QString text = QString::number(number).rightJustified(kSwitchCount, QLatin1Char('0'));
    if (number < 0 || text.size() != kSwitchCount)
        return {};
    for (QChar c : text) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return {};
    }
    const auto on = [&text](int i) { return text.at(i) == QLatin1Char('1'); };
    return {on(0), on(1), on(2), on(3), on(4), on(5)};
}

MemoryTable::RowPredicate ChequePickerSearch::predicate(const MemoryTable &rows, const QString &text,
                                                        const Switches &s, const Fields &fields)
{
    if (text.isEmpty())
        return {};
    QList<int> textFields;
    // The order of the conditions as the boxes are read.
    const std::pair<bool, QString> texts[] = {{s.number, fields.number},
                                              {s.acc01, fields.acc01},
                                              {s.workDate, fields.workDate},
                                              {s.dateLastWork, fields.dateLastWork},
                                              {s.acc02, fields.acc02}};
    for (const auto &[on, name] : texts) {
        const int field = rows.fieldIndex(name);
        if (on && field >= 0)
            textFields << field;
    }
    bool isNumber = false;
    const qint64 amount = text.toLongLong(&isNumber);
    // The text is read as a number, so "0012" finds an amount of 12.
    const int feeField = s.fee && isNumber && amount > 0 ? rows.fieldIndex(fields.fee) : -1;
    if (textFields.isEmpty() && feeField < 0)
        return {};
    // The first key may reach every field: they are packed together.
    rows.prepareTextSearch(textFields);
    // contains() minds case, so a match without case relies on recordText giving folded text too.
    const QString sought = text.toCaseFolded();
    // Everything is captured by value, so the filter outlives this call. The indexes come from
    // `rows`, so the table passed in must have the same field layout.
    return [textFields, feeField, amount, sought](const MemoryTable &table, int record) {
        for (int field : textFields) {
            if (table.recordText(record, field).contains(sought))
                return true;
        }
        return feeField >= 0 && table.recordWhole(record, feeField) == amount;
    };
}
