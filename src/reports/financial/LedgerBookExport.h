#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class MemoryTable;

// The PDF export of the general-ledger book: its folder and the ledger
// codes it writes a file for, every one of the result, in the order the
// rows show them.
namespace LedgerBookExport {

struct Place
{
    QString exportFolder;    // Folder4Export
    QString company;         // IDUnit_Co
    int period = 0;          // YearsShowingID
    bool monthly = false;
};

QString folderOf(const Place &place);
QList<qint64> codesOf(const MemoryTable &rows);

} // namespace LedgerBookExport
