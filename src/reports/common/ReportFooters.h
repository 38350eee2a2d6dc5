#pragma once

#include <QString>

// The footer rows of a turnover grid the report form fills itself: the
// captions under the label column, and under the side and amount columns
// the closing balance (row 1) and the difference of the selected rows
// (row 2). The count and sum columns fill their own footers.
struct ReportFooters
{
    QString labelField = QStringLiteral("RowDesc");
    QString totalCaption = QStringLiteral("جمع");
    QString selectionCaption = QStringLiteral("جمع انتخاب ها");
    QString debitField = QStringLiteral("RialBed");
    QString creditField = QStringLiteral("RialBes");
    QString sideField = QStringLiteral("RemainStr");
    QString amountField = QStringLiteral("RemainFee");

    // For a report that totals its rows and its selection itself.
    static ReportFooters none()
    {
        ReportFooters f;
        f.labelField.clear();
        f.selectionCaption.clear();
        f.sideField.clear();
        f.amountField.clear();
        return f;
    }
};
