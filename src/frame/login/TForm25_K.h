#pragma once

#include "frame/login/LoginCheck.h"
#include "frame/login/LoginStatus.h"
#include "platform/data/DataSet.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QColor;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class Router;
class TForm_1Con;
class TForm_1View;
class TForm_Pro;
class TableKUsers;

// The login form: connects to the company the company form prepared, checks
// the program and database releases, the user and the fiscal period, has the
// hub make its shared forms on the first login and hands the outcome to the
// main form through Can2Main. The same form is the change-of-user and idle
// lock screen of the main form (display mode ChangeUser).
class TForm25_K : public QDialog
{
    Q_OBJECT

public:
    TForm25_K(TForm_Pro &pro, TForm_1Con &con, TForm_1View &view, TableKUsers &users, QWidget *parent = nullptr);
    ~TForm25_K() override;

    void setRouter(Router *router) { m_router = router; }
    void setMainForm(QWidget *mainForm) { m_mainForm = mainForm; }
    void setCompanyForm(QWidget *companyForm) { m_companyForm = companyForm; }

    // Fills the release stamps of the run-time state (the upgrade service);
    // without it the stamps stay as they are.
    std::function<void()> fillReleaseStamps;
    // Ends the program (the change-of-user screen closed without a login).
    std::function<void()> terminateProgram;

    int Locate2Show = LoginStatus::FirstLogin;
    int Can2Main = LoginStatus::Before;
    int Go2MyApp = LoginStatus::Shown;
    int Ts4_MyPc = LoginStatus::Shown;
    int UserID2ShowThisForm = 0;

    bool PRO_Conn2DB(int Time4Use);
    void BitBtn2Click();
    void BitBtn1Click();

    QWidget *Panel1;
    QLineEdit *Edit3;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label4;
    QProgressBar *RzProgressWork;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2Command4SqlConnection;
    QLabel *Image10;
    DataSet DataSet4_ViewYears;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void FormShow();
    void FormClose();
    void coverMainForm();
    void refuse(const QString &text);
    bool runMaintenanceMemo();
    bool runCompanyMemo();
    bool memoMayRun(const QString &name, const QString &password);
    void runMemo(QPlainTextEdit *memo, bool onServer);
    bool releasesMatch();
    void openProgramUpdate();
    void showPeriodOnMainForm();
    void takeSuccess();
    void closeOtherForms();
    void alignMainForm();
    void setStatusColour(const QColor &colour);

    TForm_Pro &m_pro;
    TForm_1Con &m_con;
    TForm_1View &m_view;
    TableKUsers &m_users;
    LoginCheck m_check;
    Router *m_router = nullptr;
    QPointer<QWidget> m_mainForm;
    QPointer<QWidget> m_companyForm;
};

