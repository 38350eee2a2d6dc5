#pragma once

#include "frame/settings/EmployerServices.h"
#include "hub/company/CompanySecrets.h"

#include <QHash>
#include <QWidget>

class HubEnvironment;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class WorkstationAccessPanel;

// The company profile ("مشخصات شرکت"): the one company record with its
// identity, addresses and codes, its identity in the tax system and its SMS
// account, and the eight message templates of the central server. The tax
// private key and the SMS password are stored sealed under the company key
// (see CompanySecrets); the private key is never shown once loaded. A last
// page shows whether the secrets open on this workstation and lets an
// administrator approve the workstations waiting for them. Enter
// moves from control to control (past the registration date only when it is
// a valid solar date); the web, e-mail, tax and SMS edits ask for the Latin
// keyboard while they have the focus.
class TForm_Employer : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Employer"); }

    TForm_Employer(HubEnvironment &env, EmployerServices services, QWidget *parent = nullptr);

    void save();
    void loadTemplates();
    void uploadTemplates();
    void lookUpNationalId();
    void checkFiscalMemory();
    // Takes a private or public key file's text (as its button does after
    // the file dialog).
    void takePrivateKey(const QString &text);
    void takePublicKey(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildCompanyTab();
    QWidget *buildTaxTab();
    QWidget *buildSmsTab();
    QLineEdit *edit(const QString &name, int maxLength);
    void load();
    void fillCity(int cityId);
    void showPortal();
    void showPrivateKeyState();
    CompanySecrets::Opened privateKey();
    CompanySecrets::Opened opened(const QString &stored);
    QString storedSecret(const QString &stored, bool changed, const QString &value);
    void readKeyFile(bool privateKey);
    void countTemplate(int index);
    bool dateAccepted();
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &value);

    HubEnvironment &m_env;
    EmployerServices m_services;
    QHash<QString, QLineEdit *> m_edits;
    QTabWidget *m_pages = nullptr;
    QComboBox *m_statusType = nullptr;
    QComboBox *m_state = nullptr;
    QComboBox *m_city = nullptr;
    QComboBox *m_portal = nullptr;
    QComboBox *m_structure = nullptr;
    QPlainTextEdit *m_privateKey = nullptr;
    QPlainTextEdit *m_publicKey = nullptr;
    QPlainTextEdit *m_nationalIdResult = nullptr;
    QPlainTextEdit *m_fiscalResult = nullptr;
    QList<QPlainTextEdit *> m_templates;
    QList<QLabel *> m_counts;
    QLabel *m_status = nullptr;
    QLabel *m_smsStatus = nullptr;
    QWidget *m_uploadPanel = nullptr;
    QLineEdit *m_uploadResult = nullptr;
    WorkstationAccessPanel *m_access = nullptr;
    // The private key as stored (protected) and one loaded from a file in
    // this session, which replaces it on save.
    QString m_storedPrivateKey;
    QString m_newPrivateKey;
    // The SMS password as stored and as shown: an edit left as shown keeps
    // the stored value, also one this workstation could not open.
    QString m_storedSmsPass;
    QString m_shownSmsPass;
    bool m_filling = false;
};
