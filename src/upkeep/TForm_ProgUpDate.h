#pragma once

#include "upkeep/DatabaseUpgradeRun.h"
#include "upkeep/OnlineUpdateRun.h"
#include "upkeep/UpgradeScriptTools.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class TForm_Pro;

// The upgrade window: which release the program expects and which the
// company database has, the local upgrade of the database, and the panel
// of the online update. The router opens it for form code 5100000, once,
// and writes the work value into Ed_IDInput4Work: 22 brings the database
// up to this build (the download panel hidden), any other value (11) shows
// the download panel. It stays on top and cannot close while an upgrade
// runs. With the maintenance marker in the program folder it also shows
// the developers' script tools.
class TForm_ProgUpDate : public QDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_ProgUpDate"); }
    static QString caption() { return QStringLiteral("بروز رسانی نرم افزار"); }

    struct Services
    {
        DatabaseUpgradeRun::Services upgrade;
        OnlineUpdateRun::Doors online;
        // The bar the download moves; placed in the download panel.
        std::function<QProgressBar *()> downloadBar;
        // The updater's address and the support line, as the installation says.
        QString updaterAddress;
        QString supportPhone;
        // The developers' tools: the update scripts' key (-1 when the
        // installation has none) and the central server's latest date.
        int scriptKey = -1;
        std::function<QString(const QString &date)> publishDate;
        // The tax system's work form with its developer panel, for the
        // administrator only; null for anyone else or without the tax
        // subsystem.
        std::function<QWidget *()> taxWorkForm;
    };

    TForm_ProgUpDate(TForm_Pro &pro, Services services, QWidget *mainForm, QWidget *parent = nullptr);
    ~TForm_ProgUpDate() override;

    quint16 Ts4CanCloseUpDate() const;
    // Brings the download panel forward when the local upgrade finds no
    // usable scripts.
    void PRO_ShowDownload4RunTime();
    bool downloadForward() const { return m_downloadForward; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildUi();
    QFrame *workPanel();
    QFrame *downloadPanel();
    QFrame *manualPanel();
    QFrame *toolsPanel();
    UpgradeScriptTools tools() const;
    void showToolResult(const QStringList &errors);
    void Bit_DBVarda_TBClick();
    void Bit_DBVarda_SPClick();
    void Bit_MenuCaptionClick();
    void Bit_UpDate2DBDetailsInternetServerClick();
    void BitBtn4Click();
    void Bit_TaxMovadinClick();
    QLabel *label(QWidget *parent, const QString &name, const QString &text = QString());
    DatabaseUpgradeRun::View upgradeView();
    OnlineUpdateRun::View onlineView();
    QProgressBar *downloadBar();
    void FormShow();
    void showBanner();
    void applyMode();
    void BitBtn09_02Click();

    TForm_Pro &m_pro;
    Services m_services;
    QPointer<QWidget> m_mainForm;
    std::unique_ptr<DatabaseUpgradeRun> m_upgrade;
    std::unique_ptr<OnlineUpdateRun> m_online;
    QLineEdit *m_work = nullptr;
    QFrame *m_download = nullptr;
    QFrame *m_manual = nullptr;
    QFrame *m_tools = nullptr;
    QLineEdit *m_schemaDate = nullptr;
    QLineEdit *m_tablePrefix = nullptr;
    QLineEdit *m_procedurePrefix = nullptr;
    QPlainTextEdit *m_captionTemplate = nullptr;
    QLabel *m_picture = nullptr;
    QPlainTextEdit *m_script = nullptr;
    QPlainTextEdit *m_results = nullptr;
    QPlainTextEdit *m_errors = nullptr;
    QProgressBar *m_bars[4] = {};
    QProgressBar *m_downloadBar = nullptr;
    bool m_downloadForward = false;
};
