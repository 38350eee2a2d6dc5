#pragma once

#include "reports/financial/TForm_ReportTotalAccKol.h"

// "دفتر روزنامه تجمیعی": the twin of the general-ledger book grouped by
// journal group (the day, or the month in the monthly mode): one net line
// per ledger account and group, the balance starting again with each group,
// the journal's print and one PDF file for every group of the result.
// Every opening is a new window (code 4010100).
class TForm_Doc4DaySum : public TForm_ReportTotalAccKol
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Doc4DaySum"); }
    static constexpr int kJournal = 4010100;

    explicit TForm_Doc4DaySum(LedgerBookServices services, QWidget *parent = nullptr);

private:
    static Variant variant();
};
