#pragma once

#include "personnel/WorkSetForm.h"

class DBGridEh;
class QLineEdit;
class QPushButton;

// "گروه های کاری": the employees' work groups, each a name, made and renamed
// in the work panel over a work set of its own row, and deleted at once.
class TFormIO_GroupWork : public WorkSetForm
{
    Q_OBJECT
public:
    static constexpr int kCode = 8010100;
    static constexpr int kListWork = 85214;
    static constexpr int kGroupWork = 46351;
    static constexpr int kDeleteWork = 785654;

    explicit TFormIO_GroupWork(PersonnelServices services, QWidget *parent = nullptr);
    ~TFormIO_GroupWork() override;

    void Bit_NewClick() override;
    void Bit_EditClick() override;
    bool Bit_SaveClick() override;
    void Bit_CancelClick() override;
    void Bit_DelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void showList();
    bool openWorkSet();
    void setEditing(bool editing);

    bool m_newGroup = false;
    qint64 m_group = 0;
    DBGridEh *m_grid = nullptr;
    QWidget *m_workPanel = nullptr;
    QLineEdit *Ed_ID = nullptr;
    QLineEdit *Ed_Name = nullptr;
};
