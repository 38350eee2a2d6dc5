#pragma once

#include "accounts/AnalysisTreeFormBase.h"

class QCheckBox;

// The projects (form code 2200101) or the cost centres (2200201) as a tree:
// create, edit, delete, activate and deactivate items, and the three
// company-wide settings of the group, written when the form closes.
class TForm_CreateCostCentral_Tree : public AnalysisTreeFormBase
{
    Q_OBJECT
public:
    static constexpr int kReportCode = 4030100;
    static constexpr int kMaxLevel = 5;

    explicit TForm_CreateCostCentral_Tree(AccountHub &hub, QWidget *parent = nullptr);

    qint32 FormNUpMenu = 2200201;
    qint32 Ts4_CanResize = 12;

    QCheckBox *RzCheck_Ts4OnlyDoc2SubZeroAcc = nullptr;
    QCheckBox *RzCheck_Ts4ExpiryDate = nullptr;
    QCheckBox *RzCheck_Ts4ForceUseInAccDoc = nullptr;

    // The group's three switches as the boxes show them; written (with the
    // edit right) only when they differ from the company's.
    void saveGroupSettings();

protected:
    int group() const override;
    DataSet fetchRows() override;
    QString nameField() const override;
    QString nameTitle() const override;
    int reportCode() const override { return kReportCode; }
    quint32 openEditor(bool create, quint32 id) override;
    bool mayCreateBelow(qint64 id, int level) override;
    bool mayCreateOrEdit(bool create) override;
    QString deleteQuestion(int work) const override;
    int callDelete(qint64 id, int work) override;
    void settingsRestore() override;
    void settingsSave() override;

private:
    void buildMenu();
    void buildSettings();
    void showGroupSettings();
    int readFormCode() const;
};
