#pragma once

#include "personnel/PersonnelServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>

class CompanyConnection;
class QBoxLayout;
class QPushButton;

// A settings list edited one record at a time: the list, and a work set of
// the record being edited whose cached change is written back by the save.
// Both come from one code of the catalogue. Esc cancels the editing (or
// closes the form), F2 edits, F4 makes a new record and F5 saves, each only
// while its button is on.
class WorkSetForm : public QWidget
{
    Q_OBJECT
public:
    ~WorkSetForm() override;

    virtual void Bit_NewClick() = 0;
    virtual void Bit_EditClick() = 0;
    virtual bool Bit_SaveClick() = 0;
    virtual void Bit_CancelClick() = 0;

    MemoryTable &list() { return m_list; }
    MemoryTable &work() { return m_work; }

protected:
    using Writer = std::function<void(CompanyConnection &company, const MemoryTable::Change &change)>;

    WorkSetForm(PersonnelServices services, QWidget *parent);

    // Both data sets configured for the code.
    void configure(int code);
    QPushButton *addButton(QBoxLayout *row, const QString &name, const QString &caption, std::function<void()> run);
    QPushButton *button(const QString &name) const;
    // Writes the work set's changes in one transaction; throws to refuse.
    void applyWork(const Writer &writer);
    void keyPressEvent(QKeyEvent *event) override;

    PersonnelServices m_services;
    DataSet m_listSource;
    DataSet m_workSource;
    MemoryTable m_list;
    MemoryTable m_work;
};
