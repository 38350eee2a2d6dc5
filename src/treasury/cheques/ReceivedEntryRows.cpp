/*
 * Answers questions about a document's cheque rows from the grid's memory table, which the caller
 * owns and must keep alive because it is held by reference. The current-row methods read through
 * the table's cursor, while the whole-document checks go through numberAt by zero-based position.
 * The rules for a complete row and for the amount key are left to ReceivedEntryRules; this code
 * fetches the values and stores the result.
 */
#include "treasury/cheques/ReceivedEntryRows.h"

#include "treasury/cheques/ReceivedEntryRules.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

qint64 ReceivedEntryRows::numberAt(int pos, const QString &field) const
{
    const int f = m_table.fieldIndex(field);
    // A column the table lacks reads as 0, so a misspelt field name looks like an empty value and
    // raises no error here.
    return f < 0 ? 0 : MemoryTable::wholeNumberOf(m_table.valueAt(pos, f));
}

void ReceivedEntryRows::appendBlank(int commercialType, const QString &date)
{
    m_table.Append();
    m_table.setValue(u"WorkDate"_s, u"0000/00/00"_s);
    m_table.setValue(u"Id_Main"_s, 0);
    m_table.setValue(u"Id_Acc"_s, 0);
    m_table.setValue(u"Shakhes"_s, 1);
    m_table.setValue(u"Fee"_s, 0);
    m_table.setValue(u"Id_Status"_s, int(ChequeCodes::WithCashBox));
    m_table.setValue(u"InpUnit_Code"_s, 0);
    m_table.setValue(u"Id_InpUnit"_s, 0);
    m_table.setValue(u"CommericalType"_s, commercialType);
    m_table.setValue(u"DateLastWork"_s, date);
    m_table.Post();
}

bool ReceivedEntryRows::currentIsComplete() const
{
    // RecNo counts from 1, so a value below 1 means there is no current row to read.
    if (m_table.RecNo() < 1)
        return false;
    return ReceivedEntryRules::isComplete(MemoryTable::wholeNumberOf(m_table.value(u"Shakhes"_s)),
                                          m_table.value(u"AccDesc"_s).toString(),
                                          m_table.value(u"ChekNumber"_s).toString(),
                                          MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s)));
}

bool ReceivedEntryRows::currentIsReadOnly() const
{
    return m_table.RecNo() >= 1 && MemoryTable::wholeNumberOf(m_table.value(u"Id_Status"_s)) >= 2;
}

bool ReceivedEntryRows::currentIsLast() const
{
    return m_table.RecNo() == m_table.RecordCount();
}

bool ReceivedEntryRows::anyMoved() const
{
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        const qint64 status = numberAt(pos, u"Id_Status"_s);
        // Status 0 counts as not moved, in line with prepareRows, which treats such a row as still
        // at the cash box.
        if (status != ChequeCodes::WithCashBox && status != 0)
            return true;
    }
    return false;
}

bool ReceivedEntryRows::anyMadeElsewhere() const
{
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        if (numberAt(pos, u"Id_InpUnit"_s) > 0)
            return true;
    }
    return false;
}

int ReceivedEntryRows::commercialType() const
{
    return m_table.IsEmpty() ? 0 : int(numberAt(0, u"CommericalType"_s));
}

qint64 ReceivedEntryRows::firstDimension(const QString &field) const
{
    return m_table.IsEmpty() ? 0 : numberAt(0, field);
}

int ReceivedEntryRows::count() const
{
    int n = 0;
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        // Only an amount of exactly 0 is left out.
        if (numberAt(pos, u"Fee"_s) != 0)
            ++n;
    }
    return n;
}

std::optional<qint64> ReceivedEntryRows::total() const
{
    const int f = m_table.fieldIndex(u"Fee"_s);
    // A missing column gives no total at all, which callers can tell apart from a total of 0.
    if (f < 0)
        return std::nullopt;
    return m_table.sumWhole(f);
}

void ReceivedEntryRows::thousandsOnCurrent()
{
    if (m_table.RecNo() < 1 || currentIsReadOnly())
        return;
    const qint64 fee = MemoryTable::wholeNumberOf(m_table.value(u"Fee"_s));
    const qint64 grown = ReceivedEntryRules::thousandsKey(fee);
    // An amount of 0 or one above the limit comes back unchanged, and the row is then not put into
    // edit.
    if (grown == fee)
        return;
    m_table.Edit();
    m_table.setValue(u"Fee"_s, grown);
    m_table.Post();
}
