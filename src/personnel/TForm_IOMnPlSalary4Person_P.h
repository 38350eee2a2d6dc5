/*
 * Ties the per-employee salary item form to its additions twin; the constructor passes that choice
 * to the base and sets the object name.
 */
#pragma once

#include "personnel/PersonSalaryItemsForm.h"

// One employee's salary additions of this year.
class TForm_IOMnPlSalary4Person_P : public PersonSalaryItemsForm
{
    Q_OBJECT
public:
    explicit TForm_IOMnPlSalary4Person_P(PersonnelServices services, QWidget *parent = nullptr)
        : PersonSalaryItemsForm(std::move(services), SalaryTwin::personAdditions(), parent)
    {
        setObjectName(QStringLiteral("Form_IOMnPlSalary4Person_P"));
    }
};
