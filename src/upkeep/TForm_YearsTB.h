#pragma once

#include "upkeep/PeriodGridForm.h"

// Switching the program to another fiscal period (router code 999991): the
// other open windows close first, so that none keeps the old period's data,
// then the run-time state and the main window take the chosen period.
class TForm_YearsTB : public PeriodGridForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_YearsTB"); }
    static constexpr int kPeriodsWork = 241;
    static constexpr int kAccessWork = 44;

    TForm_YearsTB(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void change() override;

private:
    void closeOtherWindows();
    void takePeriod(const FiscalPeriod &period);
};
