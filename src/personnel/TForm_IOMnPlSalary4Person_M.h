/*
 * Ties the per-employee salary item form to its deductions twin; the constructor passes that
 * choice to the base and sets the object name.
 */
#pragma once

#include "personnel/PersonSalaryItemsForm.h"

// One employee's salary deductions of this year.
class TForm_IOMnPlSalary4Person_M : public PersonSalaryItemsForm
{
    Q_OBJECT
public:
    explicit TForm_IOMnPlSalary4Person_M(PersonnelServices services, QWidget *parent = nullptr)
        : PersonSalaryItemsForm(std::move(services), SalaryTwin::personDeductions(), parent)
    {
        setObjectName(QStringLiteral("Form_IOMnPlSalary4Person_M"));
    }
};
