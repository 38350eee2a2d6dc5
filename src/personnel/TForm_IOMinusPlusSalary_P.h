/*
 * Ties the yearly salary item form to the additions twin; adding, editing and removal come from
 * the base, and the constructor sets the object name.
 */
#pragma once

#include "personnel/YearSalaryItemsForm.h"

// The additions of this year's salary.
class TForm_IOMinusPlusSalary_P : public YearSalaryItemsForm
{
    Q_OBJECT
public:
    explicit TForm_IOMinusPlusSalary_P(PersonnelServices services, QWidget *parent = nullptr)
        : YearSalaryItemsForm(std::move(services), SalaryTwin::yearAdditions(), parent)
    {
        setObjectName(QStringLiteral("Form_IOMinusPlusSalary_P"));
    }
};
