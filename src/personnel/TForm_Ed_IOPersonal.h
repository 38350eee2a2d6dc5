#pragma once

#include "personnel/PersonnelListFrame.h"

// "جستجو، حذف و ویرایش کارمندان": every employee with his personnel and
// insurance data; new and edited employees go through the employee editor.
class TForm_Ed_IOPersonal : public PersonnelListFrame
{
    Q_OBJECT
public:
    static constexpr int kCode = 8020100;
    static constexpr int kAccountTurnover = 255;

    explicit TForm_Ed_IOPersonal(PersonnelServices services, QWidget *parent = nullptr);

    void Bit_NewClick();
    void Bit_EditClick();
    void N_AccReportClick();

protected:
    void setParameters(ProcParams &params) override;
    QString reportTitle() const override { return QStringLiteral("گزارش کارمندان"); }
    QString sheetName() const override { return QStringLiteral("PersonalWork"); }
    bool commandKey(int key) override;
};
