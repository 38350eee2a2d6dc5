/*
 * Walks the rows of a table and calls back to print each one. One flag turns away a second run,
 * the other is read before each row and ends the loop; both loops close with reset(), so a stop
 * holds for one run.
 */
#include "platform/data/GroupPrintRun.h"

#include "platform/data/MemoryTable.h"

void GroupPrintRun::reset()
{
    TS4_WorkOnPrint = false;
    TS4_ContinuePrint = true;
}

int GroupPrintRun::runList(MemoryTable &rows, bool fromFirst, const PrintRow &print, const Between &between)
{
    if (TS4_WorkOnPrint)
        return 0;
    TS4_WorkOnPrint = true;
    if (fromFirst)
        rows.First();
    int printed = 0;
    while (!rows.Eof() && TS4_ContinuePrint) {
        print();
        ++printed;
        rows.Next();
        if (between)
            between();
    }
    reset();
    return printed;
}

int GroupPrintRun::runRecords(MemoryTable &rows, const QList<int> &recNos, const PrintRow &print,
                              const Between &between)
{
    if (TS4_WorkOnPrint)
        return 0;
    TS4_WorkOnPrint = true;
    const int before = rows.RecNo();
    int printed = 0;
    for (int recNo : recNos) {
        if (!TS4_ContinuePrint)
            break;
        rows.setRecNo(recNo);
        print();
        ++printed;
        if (between)
            between();
    }
    // RecNo() was 0 if no row was current, and then there is no row to return to.
    if (before > 0)
        rows.setRecNo(before);
    reset();
    return printed;
}
