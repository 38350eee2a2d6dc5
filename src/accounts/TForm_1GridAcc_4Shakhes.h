#pragma once

#include "hub/pickers/IndexEditorDialog.h"
#include "hub/pickers/PickerShowRecords.h"

class AccountHub;

// The index editor ("شاخص حساب"): gives one account a new index number,
// with the list of the active accounts to look up the numbers in use. Shown
// modally through the hub (PRO_EditShakhes4Acc) with DetailsFormShow: the
// account, its present number and the point to centre on. It raises the
// hub's SelectNewRow_From_ViewForms only when a new number was written.
class TForm_1GridAcc_4Shakhes : public IndexEditorDialog
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_1GridAcc_4Shakhes"); }

    explicit TForm_1GridAcc_4Shakhes(AccountHub &hub, QWidget *parent = nullptr);

    IndexEditorShow DetailsFormShow;

    // Before every show: placement, the list, empty edits.
    void prepare();
    // Enter: the number typed goes to the account.
    void confirm() override;

protected:
    void narrowByIndex(const QString &typed) override;
    void narrowByName(const QString &typed) override;
    bool controlKey(int key) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildMenu();
    void place();
    bool write(qint64 index);
    void editAccount();
    void createAccount();

    AccountHub &m_hub;
};
