#pragma once

#include <QWidget>

class AccountHub;
class QLineEdit;
class QPushButton;

// The chart of accounts as five stacked level rows: the user picks an
// account level by level (or searches one directly) and creates, edits or
// deletes at the level last entered. Reading and picking go through the hub,
// writing through the account editor.
class TForm_CreateAcc_Step : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLevels = 5;

    explicit TForm_CreateAcc_Step(AccountHub &hub, QWidget *parent = nullptr);

    int currentLevel() const { return m_level; }
    void PRO_Clean(int level);
    void PRO_InsertAcc2Edit(int level);
    void PRO_GoTO_ViewAcc(int level);
    void PRO_Show_CreateEdit_1Acc(bool create);
    void deleteAccount(int work);

    QLineEdit *Ed_Search = nullptr;
    QLineEdit *Ed_Code[kLevels + 1] = {};
    QLineEdit *Ed_Name[kLevels + 1] = {};
    QLineEdit *Ed_Shakhes[kLevels + 1] = {};
    QLineEdit *Ed_Id[kLevels + 1] = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void fillFromPick(int startLevel);
    QString searchText() const;
    int levelOf(QObject *edit) const;

    AccountHub &m_hub;
    int m_level = 0;
};
