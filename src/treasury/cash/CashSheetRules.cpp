/*
 * Decides from plain values, without a table or database, whether a line is kept and which forced
 * choice it lacks.
 */
#include "treasury/cash/CashSheetRules.h"

using namespace Qt::Literals::StringLiterals;

bool CashSheetRules::isKept(bool detailMode, const QString &accDesc, qint64 fee)
{
    if (fee == 0)
        return false;
    return detailMode || !accDesc.trimmed().isEmpty();
}

QString CashSheetRules::missingDimension(int forceCostCentres, int forceProjects, const LineDimensions &line)
{
    // Both the setting and the account's switch must read 11 before a missing id is refused; the
    // cost centre is reported before the project.
    if (forceCostCentres == kYes && line.costSwitch == kYes && line.cost <= 0)
        return u"مرکز هزینه را مشخص نمایید"_s;
    if (forceProjects == kYes && line.projectSwitch == kYes && line.project <= 0)
        return u"پروژه را مشخص نمایید"_s;
    return QString();
}
