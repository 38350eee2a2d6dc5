/*
 * Ties the yearly salary item form to the deductions twin; adding, editing and removal come from
 * the base, and the constructor sets the object name.
 */
#pragma once

#include "personnel/YearSalaryItemsForm.h"

// The deductions of this year's salary.
class TForm_IOMinusPlusSalary_M : public YearSalaryItemsForm
{
    Q_OBJECT
public:
    explicit TForm_IOMinusPlusSalary_M(PersonnelServices services, QWidget *parent = nullptr)
        : YearSalaryItemsForm(std::move(services), SalaryTwin::yearDeductions(), parent)
    {
        setObjectName(QStringLiteral("Form_IOMinusPlusSalary_M"));
    }
};
