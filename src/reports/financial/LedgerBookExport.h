#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class MemoryTable;

// The PDF export of the general-ledger book and of the aggregated journal:
// its folder and the groups it writes a file for (ledger codes or journal
// groups), every one of the result, in the order the rows show them.
namespace LedgerBookExport {

struct Place
{
    QString exportFolder;    // Folder4Export
    QString company;         // IDUnit_Co
    int period = 0;          // YearsShowingID
    QString book;            // "TotalAcc", "Doc4DaySum"
    QString mode;            // "Daily" or "Monthly", "RowDay" or "SumMonth"
};

QString folderOf(const Place &place);
QList<qint64> codesOf(const MemoryTable &rows, const QString &field);

} // namespace LedgerBookExport
