#pragma once

#include "personnel/PersonnelListFrame.h"

// "وضعیت روزهای کاری ماه ها": the days, Fridays, holidays, working days and
// hours of work of each month of this year, as the database counts them.
class TForm_AV_IOMonthStausWork : public PersonnelListFrame
{
    Q_OBJECT
public:
    static constexpr int kCode = 8050400;

    explicit TForm_AV_IOMonthStausWork(PersonnelServices services, QWidget *parent = nullptr);

protected:
    void setParameters(ProcParams &params) override;
    bool listErrorShown() const override { return false; }
};
