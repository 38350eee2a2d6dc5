#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class DataSet;

// One fiscal period as the period list answers it.
struct FiscalPeriod
{
    qint64 id = 0;
    int number = 0;
    QString start;
    QString end;
    bool enabled = true;
};

// The company's fiscal periods, first to last, as the period forms read
// them (AV_YearsTb): the first and the final period and the dates the
// creating form proposes for a period number.
class FiscalPeriodList
{
public:
    using YearShift = std::function<QString(const QString &date, int years)>;

    FiscalPeriodList() = default;
    explicit FiscalPeriodList(const DataSet &rows);

    const QList<FiscalPeriod> &all() const { return m_periods; }
    bool isEmpty() const { return m_periods.isEmpty(); }
    const FiscalPeriod *first() const { return isEmpty() ? nullptr : &m_periods.first(); }
    const FiscalPeriod *last() const { return isEmpty() ? nullptr : &m_periods.last(); }
    const FiscalPeriod *withNumber(int number) const;

    // The dates of the period with that number; otherwise, below the final
    // period's number, the first period's dates moved by the difference in
    // years, else the final period's dates moved so. Empty without periods.
    std::pair<QString, QString> proposedDates(int number, const YearShift &shift) const;

private:
    QList<FiscalPeriod> m_periods;
};
