#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class SolarDateProcedures;

// The due-date averaging ("راس") of one side of the due-date form: the
// amount-weighted average date of its rows from a base date, the final date
// after extra days, the profit of a monthly percentage over the days to the
// final date, and the final amount. A calculator: nothing is stored.
//
// Day arithmetic is the solar calendar of the shared date procedures. Sums
// are whole rials; the average day count and the profit are divided exactly
// and rounded half to even. A sum past 64 bits raises AmountOutOfRange.
class RasCalculation
{
public:
    // An amount with its date, as a grid row holds them.
    struct Row
    {
        qint64 Fee = 0;
        QString WorkDate;
    };

    // A row that stays in the grid. Only a valid row carries figures; the
    // last row of the grid stays even when it is not valid (the entry row).
    struct Line
    {
        int source = 0;               // index into the rows given
        bool valid = false;
        int Free4_IntCol01 = 0;       // days from the base date, signed
        qint64 Free4_BigintCol02 = 0; // sum of the amounts so far
        QString Date_Main;            // average date of the rows so far
    };

    // The side's edits as typed.
    struct Inputs
    {
        QString baseDate;
        QString plusDay;
        QString profitCent;
        QString profitNum;
    };

    struct Result
    {
        bool computed = false;        // false when the base date is not a full date
        QList<Line> lines;
        QString averageDate;          // "تاریخ راس ردیف ها", empty with no valid row
        int averageDays = 0;          // footer of the day column
        int plusDay = 0;
        QString finalDate;            // "=": the average date plus the extra days
        QString profitCentText;       // the percentage in normal form
        qint64 profitNum = 0;         // the extra amount
        qint64 rowsSum = 0;
        qint64 profit = 0;
        qint64 finalFee = 0;          // "مبلغ حاصل راس"
        qint64 difference = 0;        // "اختلاف با ورودی"
    };

    explicit RasCalculation(SolarDateProcedures &dates) : m_dates(dates) {}

    // PRO_CalculateGrid: rows in grid order.
    Result PRO_CalculateGrid(const QList<Row> &rows, const Inputs &inputs);

    // PRO_CaculateCent: sum × (percent / 100) × (days / 30), to the nearest
    // rial, halves to even; 0 unless the percentage is above 0. A percentage
    // that is not a number counts as 0.
    static qint64 PRO_CaculateCent(qint64 sum, const QString &percent, int days);
    // The percentage as the edit shows it again: "02" -> "2", "1/5" -> "1.5",
    // anything not a number -> "0".
    static QString normalPercent(const QString &percent);

    // A row counts when its amount is above 0 and its date is a real date
    // later than 1400/01/01.
    static bool isValidRow(const Row &row);

private:
    SolarDateProcedures &m_dates;
};
