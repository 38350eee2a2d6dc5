#pragma once

#include "personnel/PersonnelServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QLineEdit;
class QPushButton;

// "گروه های کاری": the employees' work groups, each a name, made and renamed
// in the work panel over a work set of its own row, and deleted at once.
class TFormIO_GroupWork : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCode = 8010100;
    static constexpr int kListWork = 85214;
    static constexpr int kGroupWork = 46351;
    static constexpr int kDeleteWork = 785654;

    explicit TFormIO_GroupWork(PersonnelServices services, QWidget *parent = nullptr);
    ~TFormIO_GroupWork() override;

    void Bit_NewClick();
    void Bit_EditClick();
    bool Bit_SaveClick();
    void Bit_CancelClick();
    void Bit_DelClick();

    MemoryTable &list() { return m_list; }
    MemoryTable &work() { return m_work; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void showList();
    bool openWorkSet();
    void setEditing(bool editing);
    QPushButton *button(const QString &name) const;

    PersonnelServices m_services;
    DataSet m_listSource;
    DataSet m_workSource;
    MemoryTable m_list;
    MemoryTable m_work;
    bool m_newGroup = false;
    qint64 m_group = 0;
    DBGridEh *m_grid = nullptr;
    QWidget *m_workPanel = nullptr;
    QLineEdit *Ed_ID = nullptr;
    QLineEdit *Ed_Name = nullptr;
};
