#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class MemoryTable;

// The cheque rows of a received-cheque document as its grid holds them (the
// columns of AC_ConfigChekLv01): the blank row the user types into, the
// complete-row rule, and what the rows say about the document (a cheque that
// left the cash box, cheques made by another document).
class ReceivedEntryRows
{
public:
    explicit ReceivedEntryRows(MemoryTable &table) : m_table(table) {}

    // A blank row at the cash box: bank code 1, amount 0, due "0000/00/00".
    void appendBlank(int commercialType, const QString &date);
    // The current row is a cheque: bank code, bank name, number and amount.
    bool currentIsComplete() const;
    // The current row is of a cheque an operation has moved (status 2 or more).
    bool currentIsReadOnly() const;
    bool currentIsLast() const;
    // Some cheque of the document is no longer at the cash box.
    bool anyMoved() const;
    // Some cheque was made by another document.
    bool anyMadeElsewhere() const;
    // The type of the first row; 0 without rows.
    int commercialType() const;
    // The first row's cost centre or project; 0 without rows.
    qint64 firstDimension(const QString &field) const;
    // Rows that carry an amount, and their total (none past the 64-bit range).
    int count() const;
    std::optional<qint64> total() const;
    // "+" on the amount: times 1000 up to 999,999,999.
    void thousandsOnCurrent();

private:
    qint64 numberAt(int pos, const QString &field) const;

    MemoryTable &m_table;
};
