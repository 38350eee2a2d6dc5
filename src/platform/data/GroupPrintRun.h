#pragma once

#include <QList>
#include <functional>

class MemoryTable;

// The state of a group print of a list (TS4_WorkOnPrint, TS4_ContinuePrint)
// and its loop: one row after the other, the stop request honoured between
// two rows only. While a run is on, a second run, a reload and a PDF export
// are refused; after it both flags are back at rest.
class GroupPrintRun
{
public:
    // Prints the row the table stands on; the table is not moved meanwhile.
    using PrintRow = std::function<void()>;
    // Called between two rows (the event loop, so that stop can be pressed).
    using Between = std::function<void()>;

    bool TS4_WorkOnPrint = false;
    bool TS4_ContinuePrint = true;

    bool running() const { return TS4_WorkOnPrint; }
    // The stop button.
    void stop() { TS4_ContinuePrint = false; }
    void reset();

    // From the current row (or the first) to the last; answers the rows
    // printed.
    int runList(MemoryTable &rows, bool fromFirst, const PrintRow &print, const Between &between = {});
    // The rows of these record numbers in this order; the table is left on
    // the row it stood on before.
    int runRecords(MemoryTable &rows, const QList<int> &recNos, const PrintRow &print, const Between &between = {});
};
