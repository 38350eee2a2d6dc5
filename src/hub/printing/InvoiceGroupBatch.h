#pragma once

#include <QList>
#include <QString>
#include <functional>

class GroupPrintRun;
class MemoryTable;

// The group print of a list of invoices, one after the other through the
// invoice print: the ticked rows in the order the grid keeps them, or, with
// none ticked, the whole list from its first or its current row. Each run
// is confirmed first, the user's invoice settings of the kind are loaded
// once, every invoice is printed with the kind chosen on the form (not the
// kind stored in its row), and the window's events run between two
// invoices so that the stop button can end the batch before the next one.
class InvoiceGroupBatch
{
public:
    struct Hooks
    {
        // A confirmation question; true for the first button.
        std::function<bool(const QString &text, const QString &caption, const QString &yes, const QString &no)> ask;
        // The user's invoice settings of the kind (PRO_GetSettingWorkStuff).
        std::function<void(int kind)> loadSettings;
        // PRO_PrintOneWorkStuff of one invoice; reload: the routine loads
        // the kind's settings itself.
        std::function<void(int idMain, int kind, bool reload)> printInvoice;
        // Runs the window's pending events.
        std::function<void()> letEventsIn;
    };

    InvoiceGroupBatch(GroupPrintRun &run, Hooks hooks);

    // The batch over the list's rows; the range dates go into the question
    // of a whole-list print. Answers the invoices printed; nothing happens
    // while a batch runs already.
    int print(MemoryTable &rows, const QList<int> &tickedRecNos, int kind, const QString &firstDate,
              const QString &lastDate);

private:
    int printTicked(MemoryTable &rows, const QList<int> &tickedRecNos, int kind);
    int printList(MemoryTable &rows, int kind, const QString &firstDate, const QString &lastDate);
    bool ask(const QString &text, const QString &caption, const QString &yes, const QString &no) const;
    void printRow(const MemoryTable &rows, int kind) const;
    void letEventsIn() const;

    GroupPrintRun &m_run;
    Hooks m_hooks;
};
