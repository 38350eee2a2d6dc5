#pragma once

#include "personnel/SalaryItemsForm.h"

class QComboBox;

// One employee's own copy of this year's salary items of one kind; only
// the rows the database gave him are edited here.
class PersonSalaryItemsForm : public SalaryItemsForm
{
    Q_OBJECT
public:
    QComboBox *employeeList() const { return m_people; }
    qint64 shownEmployee() const { return m_shown; }

protected:
    PersonSalaryItemsForm(PersonnelServices services, SalaryTwin twin, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    bool mayShow() const override;
    void setParameters(ProcParams &params) override;
    bool listErrorShown() const override { return false; }
    bool editsWithoutRow() const override { return false; }
    void writeItem(qint64 row, const SalaryItemPanel::Item &item) override;
    QString reportTitle() const override;

private:
    void employeeChosen();
    qint64 chosenEmployee() const;

    QComboBox *m_people = nullptr;
    qint64 m_shown = 0;
};
