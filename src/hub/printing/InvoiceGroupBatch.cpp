/*
 * Runs a confirmed batch of invoice prints over a table, with GroupPrintRun stepping through the
 * rows and the hooks supplying questions, settings and the print itself. print() chooses between
 * the ticked rows and the whole list, and both ways ask first, load the settings once and then
 * start the run. The run calls printRow, which reads the table's current row, so the row position
 * is the state they share.
 */
#include "hub/printing/InvoiceGroupBatch.h"

#include "platform/data/CurrentRow.h"
#include "platform/data/GroupPrintRun.h"

using namespace Qt::Literals::StringLiterals;

InvoiceGroupBatch::InvoiceGroupBatch(GroupPrintRun &run, Hooks hooks) : m_run(run), m_hooks(std::move(hooks)) {}

int InvoiceGroupBatch::print(MemoryTable &rows, const QList<int> &tickedRecNos, int kind, const QString &firstDate,
                             const QString &lastDate)
{
    if (m_run.running() || !rows.Active())
        return 0;
    // Ticks win over the list, so the range dates go unused whenever a row is ticked.
    if (!tickedRecNos.isEmpty())
        return printTicked(rows, tickedRecNos, kind);
    if (rows.IsEmpty())
        return 0;
    return printList(rows, kind, firstDate, lastDate);
}

int InvoiceGroupBatch::printTicked(MemoryTable &rows, const QList<int> &tickedRecNos, int kind)
{
    const QString text = u"تعداد  "_s + QString::number(tickedRecNos.size()) + u"  برگه فاکتور"_s + u"\r\r"_s
                         + u"انتخاب شده "_s + u"\r\r"_s + u"چاپ شود"_s;
    if (!ask(text, u"چاپ"_s, u"بله"_s, u"خیر"_s))
        return 0;
    // Settings are loaded after the consent, so a declined batch leaves them as they were.
    if (m_hooks.loadSettings)
        m_hooks.loadSettings(kind);
    return m_run.runRecords(rows, tickedRecNos, [&] { printRow(rows, kind); }, [this] { letEventsIn(); });
}

int InvoiceGroupBatch::printList(MemoryTable &rows, int kind, const QString &firstDate, const QString &lastDate)
{
    const QString text = u"تعداد  "_s + QString::number(rows.RecordCount()) + u"  برگه فاکتور"_s + u"\r\r"_s
                         + u"از تاریخ  "_s + firstDate + u"  تا  "_s + lastDate + u"\r\r"_s + u"چاپ شود"_s;
    if (!ask(text, u"چاپ"_s, u"بله"_s, u"خیر"_s))
        return 0;
    if (m_hooks.loadSettings)
        m_hooks.loadSettings(kind);
    // The batch counts as running from here: the second question holds a
    // reload and a second batch off as the printing itself does.
    m_run.TS4_WorkOnPrint = true;
    const bool fromFirst =
        ask(u"چاپ از ابتدای گزارش انجام شود\r\rو یا همین ردیف"_s, u"شروع چاپ"_s, u"ابتدا"_s, u"همین ردیف"_s);
    // The flag is lowered again before runList takes over the batch.
    m_run.TS4_WorkOnPrint = false;
    return m_run.runList(rows, fromFirst, [&] { printRow(rows, kind); }, [this] { letEventsIn(); });
}

bool InvoiceGroupBatch::ask(const QString &text, const QString &caption, const QString &yes, const QString &no) const
{
    // Without a question hook the answer counts as no, so nothing prints.
    return m_hooks.ask && m_hooks.ask(text, caption, yes, no);
}

void InvoiceGroupBatch::printRow(const MemoryTable &rows, int kind) const
{
    // The id comes from the current row, so the run must have moved there first. The false means
    // no reload, as the settings were loaded before the run.
    if (m_hooks.printInvoice)
        m_hooks.printInvoice(int(CurrentRow::whole(rows, u"IdMain"_s)), kind, false);
}

void InvoiceGroupBatch::letEventsIn() const
{
    if (m_hooks.letEventsIn)
        m_hooks.letEventsIn();
}
