#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;
class MemoryTable;

// The cheque rows of a paid-cheque document as its grid holds them (the
// columns of AC_ConfigChekLv01): one row per usable leaf of the bank's
// cheque books, the receiver a row is written to, the finished-row rule and
// what the rows say about the document (a cheque already cleared).
class PaidEntryRows
{
public:
    explicit PaidEntryRows(MemoryTable &table) : m_table(table) {}

    // Appends one row per usable leaf (CheckBookStatus 11) of
    // the leaf list, in its order: due "0000/00/00", no receiver, the leaf's
    // serial as number and its Sayad number, held by the notes account.
    // Answers the number of rows made.
    int fillFromSheets(const DataSet &sheets, qint64 notesAccount, int commercialType);

    struct Receiver
    {
        qint64 id = 0;
        qint64 index = 0;
        QString name;
        int costSwitch = 0;
        int projectSwitch = 0;
        int tafsiliSwitch = 0;   // 11: the receiver takes a detail account
    };
    // The current row's receiver; another receiver than before drops the
    // row's detail account, cost centre and project.
    void useReceiver(const Receiver &receiver);
    bool currentHasReceiver() const;

    struct Tafsili
    {
        qint64 id = 0;
        qint64 code = 0;
        QString name;
    };
    // The current row receiver's detail account.
    void useReceiverTafsili(const Tafsili &tafsili);
    bool currentTakesTafsili() const;
    bool currentHasTafsili() const;

    bool currentIsComplete() const;
    // A cleared cheque (status 4) is read-only.
    bool currentIsCleared() const;
    bool anyCleared() const;
    // The type of the first row; 0 without rows.
    int commercialType() const;
    // "+" on the amount: times 1000 up to 999,999,999.
    void thousandsOnCurrent();

private:
    qint64 whole(const QString &field) const;

    MemoryTable &m_table;
};
