#pragma once

#include "personnel/PersonnelServices.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QLabel;

// "ساخت و ویرایش کارمند": the modal editor of one employee. Ed_IDAcc holds
// the account in ("0": a new employee, whose account is chosen in the
// account picker) and the saved account out. In edit mode the account
// stays as it is; the save makes the account an employee (1070) or changes
// its employee data (1080).
class TForm_CreateEditIOPersonal : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kCreate = 1070;
    static constexpr int kEdit = 1080;

    explicit TForm_CreateEditIOPersonal(PersonnelServices services, QWidget *parent = nullptr);

    void Bit_SaveClick();
    bool editMode() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildAccountGroup();
    QWidget *buildEconomyGroup();
    QWidget *buildPersonnelGroup();
    void clearFields();
    void loadEmployee(quint32 id);
    void showAccount();
    void showPhoneBook(quint32 id);
    void openAccountPicker(const QString &keyText);
    bool pickerKey(QObject *watched, const QKeyEvent *key) const;
    void marriedChanged();

    PersonnelServices m_services;
    QLineEdit *Ed_IDAcc = nullptr;
    QLineEdit *Ed_UpAcc = nullptr;
    QLineEdit *Ed_Shakhes = nullptr;
    QLineEdit *Ed_NameAcc = nullptr;
    QLineEdit *Ed_FName = nullptr;
    QLineEdit *Ed_LName = nullptr;
    QLabel *Lab_Tel = nullptr;
    QLineEdit *Ed_MelliCode = nullptr;
    QLineEdit *Ed_EconomyID = nullptr;
    QList<QLineEdit *> m_cards;
    QLineEdit *Ed_DescAcc = nullptr;
    QLineEdit *Ed_PersonalNum = nullptr;
    QComboBox *Combo_Married = nullptr;
    QLineEdit *Ed_InsuranceNum = nullptr;
    QLineEdit *Ed_InsuranceHistory = nullptr;
    QLineEdit *Ed_CategoryWork = nullptr;
    QLineEdit *Ed_Sponsorship = nullptr;
    QLineEdit *Mask_BirthDate = nullptr;
};
