#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>
#include <QStringList>

// The trial balance's column layouts, the title of its printout and
// export, and the template its print takes.
class TrialBalanceLayout
{
public:
    // Positions of the layout list.
    enum Columns { Two = 0, Four = 1, Six = 2, Eight = 3 };

    // The amount fields shown in a layout; the closing pair always.
    static QStringList shownFields(int layout);
    static QStringList amountFields();

    struct TitleParts
    {
        bool balanceStatus = false;
        bool all = true;
        QString levelText;         // the listed level
        QString chosenLevelText;   // the level the accounts were chosen from
        QString chosenNames;       // the names of the chosen accounts
        QString allSuffix = QStringLiteral(" -همه حساب ها");
        QString chosenLead = QStringLiteral(" از حساب(ها) ");
    };
    static QString titleOf(const TitleParts &parts);

    // The grid: the code (counted) and the name under the head title, then
    // each amount field, two by two under its group's title ("|بدهکار",
    // "|بستانکار"), summed.
    static QList<GridColumn> columnsOf(const QString &head, const QStringList &groups, const QStringList &fields);

    // 1 two, 2 four, 3 six columns; eight columns 5 when the period starts
    // on the first day of the fiscal period, else 4.
    static int printTypeOf(int layout, bool fromPeriodStart);
    // The layout value the procedure takes (1 two … 4 eight columns).
    static int columnViewOf(int layout) { return layout + 1; }
};
