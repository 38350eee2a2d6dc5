#pragma once

#include "hub/settings/FormSettings.h"
#include "accounts/AnalysisTreeFormBase.h"

// The floating detail accounts as a tree: where they are created, edited,
// moved, activated or deactivated in the fiscal period, removed from the
// period and deleted. Ed_ShowGroupAcc_In limits it to the detail accounts of
// one ledger account.
class TForm_CreateTafsiliCentral_Tree : public AnalysisTreeFormBase
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2010300;
    static constexpr int kReportCode = 4021100;
    static constexpr int kMaxLevel = 5;

    // Only IDTafsili_4Create is read, and it stays 0; the rest says what a
    // caller may one day ask of the tree.
    struct TDetailsWorkTafsili
    {
        quint32 IDTafsili_4Create = 0;
        quint32 IdUpTafsili_In = 0;
        qint32 Shakhes_In = 0;
        quint16 ShowAllCol = 0;
        quint16 SubTafsili_In = 0;
        quint16 LvTafsili_In = 0;
        QString ShowGroupTafsili_In;
        quint16 VisableRowIn = 0;
    };

    explicit TForm_CreateTafsiliCentral_Tree(AccountHub &hub, QWidget *parent = nullptr);

    TDetailsWorkTafsili DetailsWorkTafsili;
    QLineEdit *Ed_ShowGroupAcc_In = nullptr;

    // The ticked rows under the current row, or to the top of the tree.
    void moveTickedUnderCurrent();
    void moveTickedToTop();

protected:
    int group() const override { return 0; }
    DataSet fetchRows() override;
    QString nameField() const override;
    QString nameTitle() const override;
    int reportCode() const override { return kReportCode; }
    quint32 openEditor(bool create, quint32 id) override;
    bool mayCreateBelow(qint64 id, int level) override;
    bool mayCreateOrEdit(bool) override { return true; }
    QString deleteQuestion(int work) const override;
    int callDelete(qint64 id, int work) override;
    void settingsRestore() override;
    void settingsSave() override;

private:
    void buildMenu();
    bool tellWithoutRight(const AnalysisTreeCommands &commands);
    void afterMove(qint64 locateId);

    FormSettings m_settings;
};
