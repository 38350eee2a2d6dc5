#pragma once

#include "accounts/WorkCentralEditorFlow.h"

#include <QDialog>
#include <memory>

class AccountHub;
class DetailAccountRecords;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor of one project or cost centre. The opener writes the group's
// form code, the parent (new) or item (edit) id and "11"/"12" into the
// transfer edits, shows it modally and reads the saved id back from
// Ed_ExpID4_NewOrEdit.
class TForm_CreateEditMainWorkCentral4ProjectCost : public QDialog
{
    Q_OBJECT
public:
    struct TDetailsInsEditProjectCost
    {
        bool New4Row = true;
        quint32 IdGroup4_In = 7;
        quint32 ImpID4_NewOrEdit = 0;
        quint32 ExpID4_NewOrEdit = 0;
    };

    TForm_CreateEditMainWorkCentral4ProjectCost(AccountHub &hub, DetailAccountRecords &records,
                                                QWidget *parent = nullptr);
    ~TForm_CreateEditMainWorkCentral4ProjectCost() override;

    TDetailsInsEditProjectCost DetailsInsEditProjectCost;
    qint32 MaxCodeNew = 0;
    qint32 MaxShakhesNew = 0;

    // Resets the form from the transfer edits (the show step).
    void prepare();
    void save();

    QLineEdit *Ed_FormNUpMenu = nullptr;
    QLineEdit *Ed_ImpID4_NewOrEdit = nullptr;
    QLineEdit *Ed_New4Row = nullptr;
    QLineEdit *Ed_ExpID4_NewOrEdit = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QLineEdit *addEdit(const char *name, int maxLength);
    void writeExported();

    WorkCentralEditorFlow m_flow;
    QLineEdit *Ed_Detail_Up = nullptr;
    QLineEdit *Ed_CreateCode = nullptr;
    QLineEdit *Ed_CreateShakhes = nullptr;
    QLineEdit *Ed_CreateName = nullptr;
    QLineEdit *Mask_ExpiryDate = nullptr;
    QLabel *m_expiryLabel = nullptr;
    QLineEdit *Mask_CreateDate = nullptr;
    QLineEdit *Mask_EditDate = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
