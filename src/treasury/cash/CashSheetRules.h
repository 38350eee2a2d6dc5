#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the cash and bank sheet that need no screen: which lines a
// save keeps, the cost centre and project a forced setting asks of a line,
// and the messages of the header checks.
class CashSheetRules
{
public:
    static constexpr int kYes = 11;

    // The plain form drops a line without an account name or amount; the
    // detail-account form drops only a line without an amount.
    static bool isKept(bool detailMode, const QString &accDesc, qint64 fee);

    struct LineDimensions
    {
        int costSwitch = 0;       // CostCentral of the line's account (11: takes a cost centre)
        qint64 cost = 0;
        int projectSwitch = 0;    // ProjectCentral
        qint64 project = 0;
    };
    // The refusal of a line under the forced-use settings of vouchers
    // (cost centres: IdGroup7, projects: IdGroup6, 11 = forced); empty when
    // the line may be saved.
    static QString missingDimension(int forceCostCentres, int forceProjects, const LineDimensions &line);
};
