#pragma once

#include "frame/main/MainFormLinks.h"
#include "frame/main/MenuEntry.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

// The program's main window: menu, group bars, short keys, clock, idle lock
// and change of day. Its first show runs the start-up (folders, date, the
// company form and the login, then the user's layout and the reminders);
// closing it backs the company up and ends the program.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // Installs the fonts and the visual style; the other global objects do
    // not exist yet.
    explicit TForm1(const QString &programFolder, QWidget *parent = nullptr);
    ~TForm1() override;

    void setLinks(const MainFormLinks &links);

    // Replaceable for tests and headless runs.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    std::function<void(QDialog *)> runModal;
    std::function<void()> terminateProgram;
    // The exit question; answers true for "خروج".
    std::function<bool(const QString &text)> confirmExit;
    // Services of later subsystems (the hub's account lookups): the account of a unit for the account-group items, and the
    // automatic account of a unit for the floating-detail-account handler.
    // Unset, the items open nothing.
    std::function<int(int unit)> accountOfUserInUnit;
    std::function<int(int unit)> automaticAccountOf;
    // The reminders after login: each answers whether something falls due.
    // Unset, or with its form code not registered, a reminder is skipped.
    std::function<bool()> chequesFallDue;
    std::function<bool()> installmentsFallDue;
    // After the reminder opened the installment list: shows the installments due.
    std::function<void()> installmentsShown;
    std::function<bool()> goodsBelowLimit;
    // ---- Hooks of the side panels, the about form and the application
    // details (background picture, caption and title). The integrator wires
    // them; the main form calls them at the points named.
    std::function<void()> applyApplicationDetails;   // post-login step 3
    std::function<void()> layOutSidePanels;          // post-login step 4, after the user's items
    std::function<void(const QString &from, const QString &to)> setDueChequeRange; // post-login step 5
    QWidget *sidePanelHost() const { return m_sidePanelHost; }

    // State fields
    int TimeNow2Int4UseInApp = 0;
    int TimeLastKeyPressInApp = 0;
    QString NameAcc4_Inp;
    int ShakhesAcc4_Inp = 0;
    int IDAcc_4Result = 0;
    int IDTafsili_4Result = 0;
    QString NameAcc_4Result;
    QString NameTafsili_4Result;
    int Ts4Tafsili_4Result = 0;

    // The start-up; runs once, queued by the first show.
    void FormShow();
    void Timer_MnTimer();
    void Timer4ChangeDayTimer();
    void N_Up_1170100Click();
    void N_Up_1170200Click();
    // The diagnostic sender: the trace list's text as an SMS to the
    // installation's recipient; the trace edit shows the answer.
    void BitBtn_Gr04Click();
    void PRO_BackUp4Exit();
    // Runs a menu item's action with the given sender (a menu item or a
    // group-bar item).
    void runMenuItem(const QString &name, QObject *sender);
    void RzGroup_RepAccItems0Click(QObject *sender);
    // Items whose form is not registered, and items without an action, are
    // disabled; the twins follow the company's detail-account mode.
    void refreshAvailability();
    QAction *menuItem(const QString &name) const { return m_items.value(name); }
    void traceLine(const QString &line);
    static QString DecodeISO88591AsUTF8(const QString &S);

    QPlainTextEdit *Memo4_TS02;
    QPushButton *BitBtn_Gr04;
    QPushButton *BitBtn_Error;
    QLineEdit *Edit4TS;
    QWidget *Panel_Years;
    QLineEdit *Ed_Years;
    QToolButton *SpeedBut_Years;
    QLabel *Image_MainForm;
    QGroupBox *Group_4AllWorkStuffType;
    QWidget *Panel_DateTime_00;
    QLabel *Label_DateDay;
    QLabel *Label_DateAll;
    QLabel *Label_Time;
    QWidget *RzGroupBar_Work;
    QWidget *RzGroupBar_ReportAll;
    QTimer *Timer_Mn;
    QTimer *Timer4ChangeDay;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeOpenQuestions();
    void FormCreate();
    void buildUi();
    void buildMenu();
    QWidget *buildGroupBar(bool reportBar);
    void buildSidePanels(QWidget *area);
    void buildHiddenControls();
    void showProgramDate(const QDate &day);
    void postLogin();
    void loadUserLayout();
    void openReminders();
    void openTermsOfUse();
    void openCallerIdentification();
    void showDiagnostics(bool shown);
    bool detailAccountMode() const;
    bool frameFormShowing() const;
    int nowSeconds() const;
    void route(QObject *sender, int code, const QString &caption, int objectId, bool execute, int workType,
               const QList<QPair<QString, QString>> &pairs);
    void routeEntry(const MenuEntry &entry, QObject *sender);
    bool floatingDetailOpens(const MenuEntry &entry, const QObject *sender) const;
    void floatingDetail(QObject *sender);
    void accountGroup(const MenuEntry &entry, QObject *sender);
    bool itemAvailable(const MenuEntry &entry) const;
    void handleShortKey(const QKeyEvent *key);
    QStringList openFormCaptions() const;

    QString m_programFolder;
    MainFormLinks m_links;
    QHash<QString, QAction *> m_items;
    QList<QPair<QAction *, QString>> m_groupItems;   // group-bar item, its menu item
    QWidget *m_sidePanelHost = nullptr;
    bool m_shown = false;
    bool m_started = false;
    bool m_spaceDown = false;
    const QEvent *m_lastKey = nullptr;   // the key press being handled, until its release
    QPair<int, int> m_lastKeyCode;
};

