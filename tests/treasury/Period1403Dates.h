#pragma once

#include "shared/SolarDateProcedures.h"

// The shared date procedures on 1403/05/10 in the fiscal year 1403, every
// box answered and every error swallowed.
class Period1403Dates : public SolarDateProcedures
{
protected:
    QString todaySolar() const override { return QStringLiteral("1403/05/10"); }
    QString periodStartDate() const override { return QStringLiteral("1403/01/01"); }
    QString periodEndDate() const override { return QStringLiteral("1403/12/30"); }
    int showMessage(const QString &, const QString &, const QString &, int) override { return 1; }
    void reportError(const QString &, const QString &) override {}
};
