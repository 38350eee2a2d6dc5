#pragma once

#include "personnel/PersonnelListFrame.h"
#include "personnel/SalaryItemPanel.h"
#include "personnel/SalaryTwin.h"

// The salary items of this year of one kind in a list, edited one at a time
// in the item panel: the yearly items and each employee's copy share it.
class SalaryItemsForm : public PersonnelListFrame
{
    Q_OBJECT
public:
    void Bit_EditClick();
    // "ذخیره F5" of the panel; false when nothing was saved.
    bool Bit_SaveItemClick();
    void closePanel();

    const SalaryTwin &twin() const { return m_twin; }
    SalaryItemPanel *panel() const { return m_panel; }
    qint64 editedRow() const { return m_editedRow; }
    int year() const;

protected:
    SalaryItemsForm(PersonnelServices services, SalaryTwin twin, Keys keys, QWidget *parent);

    // Writes the panel's item for the edited row (0: a new one); throws to refuse.
    virtual void writeItem(qint64 row, const SalaryItemPanel::Item &item) = 0;
    void openPanel(qint64 row, const SalaryItemPanel::Item &item);
    // The save's parameters the yearly and the employee's items share.
    ProcParams itemParams(qint64 row, const SalaryItemPanel::Item &item) const;
    bool commandKey(int key) override;
    QString sheetName() const override { return m_twin.sheetName; }
    void addPanelCommands();
    // The employee forms edit existing rows only.
    virtual bool editsWithoutRow() const { return true; }

    SalaryTwin m_twin;

private:
    SalaryItemPanel *m_panel = nullptr;
    qint64 m_editedRow = 0;
};
