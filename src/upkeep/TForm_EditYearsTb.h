#pragma once

#include "upkeep/PeriodGridForm.h"

// Enabling or disabling a fiscal period (router code 999994); the periods
// that are disabled show white on fuchsia. The current period cannot be
// disabled. The program keeps running.
class TForm_EditYearsTb : public PeriodGridForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_EditYearsTb"); }
    static constexpr int kPeriodsWork = 24;

    TForm_EditYearsTb(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void change() override;

private:
    bool confirmed(const FiscalPeriod &period);
    void setStatus(const FiscalPeriod &period);
};
