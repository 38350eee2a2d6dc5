#pragma once

#include "upkeep/CompanyRestoreRun.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QGroupBox;
class TForm_Pro;

// The backup form: backs the current company up into a file the user
// chooses (zipped when asked) and puts it back from a ".bak" or ".zip"
// backup. The router opens it for form code 65450, once per run; the form
// tests the user's rights itself for each action and shows every result in
// its two status lines. A restore that succeeds ends the program.
class TForm_Work : public QDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_Work"); }
    static QString caption() { return QStringLiteral("پشتيبان"); }

    struct Services
    {
        // The save dialog: the proposed file in the start folder; empty
        // when the user cancels.
        std::function<QString(QWidget *parent, const QString &proposed)> chooseBackupFile;
        std::function<QString(QWidget *parent, const QString &folder)> chooseRestoreFile;
        // The show right of StrCreateBackUp.
        std::function<bool()> mayBackUp;
        // PRO_BackUpDB with the address and the compress choice: its text.
        std::function<QString(const QString &address, bool compress)> backUp;
        CompanyRestoreRun::Steps restore;
        // After a restore: waits the five seconds and ends the program.
        std::function<void()> endProgram;
    };

    TForm_Work(TForm_Pro &pro, Services services, QWidget *mainForm, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QGroupBox *backupGroup();
    QGroupBox *restoreGroup();
    QString startFolder(int shortest) const;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn2Click();
    void BitBtn3Click();

    TForm_Pro &m_pro;
    Services m_services;
    QPointer<QWidget> m_mainForm;
    QLineEdit *m_backupFile = nullptr;
    QLineEdit *m_restoreFile = nullptr;
    QCheckBox *m_compress = nullptr;
    QLabel *m_backupStatus = nullptr;
    QLabel *m_restoreStatus = nullptr;
};
