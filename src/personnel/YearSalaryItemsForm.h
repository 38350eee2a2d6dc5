#pragma once

#include "personnel/SalaryItemsForm.h"

// The salary items of this year of one kind: added, edited and removed
// after two questions.
class YearSalaryItemsForm : public SalaryItemsForm
{
    Q_OBJECT
public:
    void Bit_NewClick();
    void Bit_DelClick();

protected:
    YearSalaryItemsForm(PersonnelServices services, SalaryTwin twin, QWidget *parent);

    void setParameters(ProcParams &params) override;
    void writeItem(qint64 row, const SalaryItemPanel::Item &item) override;
    QString reportTitle() const override { return m_twin.printTitle; }
    bool commandKey(int key) override;

private:
    bool confirmRemoval(const QString &caption) const;
};
