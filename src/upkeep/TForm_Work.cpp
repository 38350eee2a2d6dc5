/*
 * Lets the user pick a backup file and a restore file, then hands the paths to the injected
 * services and shows their answers in two status labels. The choose buttons, and a mouse click in
 * either read-only path field, open the same dialogs, and the action buttons open them too when
 * the path is still too short. Errors thrown by a dialog go to the label of its group and to
 * TForm_Pro. A successful restore locks the windows and ends the program.
 */
#include "upkeep/TForm_Work.h"

#include "database/engine/BackupFileName.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kDash = QStringLiteral("-");
const QString kDialogFailed = QStringLiteral("مشکل در بازکردن پنجره");

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit *fileEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(360);
    return edit;
}

QLabel *statusLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(kDash, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The form keeps a reference to pro, so pro must outlive it; the main form is held by a QPointer
// and may go earlier.
TForm_Work::TForm_Work(TForm_Pro &pro, Services services, QWidget *mainForm, QWidget *parent)
    : QDialog(parent), m_pro(pro), m_services(std::move(services)), m_mainForm(mainForm)
{
    setObjectName(className());
    setWindowTitle(caption());
    buildUi();
}

void TForm_Work::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(backupGroup());
    layout->addWidget(restoreGroup());
    auto *row = new QHBoxLayout;
    QPushButton *close = button(this, QStringLiteral("BitBtn1"), QStringLiteral("بستن Esc"));
    // QDialog also calls reject for the Esc key, so key and button close the form the same way.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
}

QGroupBox *TForm_Work::backupGroup()
{
    auto *group = new QGroupBox(QStringLiteral("  گرفتن پشتيبان    "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *grid = new QGridLayout(group);
    m_backupFile = fileEdit(group, QStringLiteral("Edit1"));
    // QLineEdit has no clicked signal, so its mouse events are watched in eventFilter.
    m_backupFile->installEventFilter(this);
    QPushButton *choose = button(group, QStringLiteral("SpeedButton1"), QStringLiteral("نشانی فایل"));
    connect(choose, &QPushButton::clicked, this, &TForm_Work::SpeedButton1Click);
    m_compress = new QCheckBox(QStringLiteral("فایل پشتیبان فشرده سازی شود"), group);
    m_compress->setObjectName(QStringLiteral("RzCheck_CompressBak"));
    // Set only here and not in showEvent, so the user's choice lasts as long as the form object.
    m_compress->setChecked(true);
    QPushButton *take = button(group, QStringLiteral("BitBtn2"), QStringLiteral("گرفتن"));
    connect(take, &QPushButton::clicked, this, &TForm_Work::BitBtn2Click);
    m_backupStatus = statusLabel(group, QStringLiteral("Label11"));
    grid->addWidget(m_backupFile, 0, 0);
    grid->addWidget(choose, 0, 1);
    grid->addWidget(m_compress, 1, 0);
    grid->addWidget(take, 1, 1);
    grid->addWidget(m_backupStatus, 2, 0, 1, 2);
    return group;
}

QGroupBox *TForm_Work::restoreGroup()
{
    auto *group = new QGroupBox(QStringLiteral("  بازگرداندن پشتيبان    "), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto *grid = new QGridLayout(group);
    m_restoreFile = fileEdit(group, QStringLiteral("Edit02"));
    m_restoreFile->installEventFilter(this);
    QPushButton *choose = button(group, QStringLiteral("SpeedButton2"), QStringLiteral("نشانی فایل"));
    connect(choose, &QPushButton::clicked, this, &TForm_Work::SpeedButton2Click);
    QPushButton *restore = button(group, QStringLiteral("BitBtn3"), QStringLiteral("بازگردان"));
    connect(restore, &QPushButton::clicked, this, &TForm_Work::BitBtn3Click);
    m_restoreStatus = statusLabel(group, QStringLiteral("Label22"));
    grid->addWidget(m_restoreFile, 0, 0);
    grid->addWidget(choose, 0, 1);
    grid->addWidget(restore, 1, 1);
    grid->addWidget(m_restoreStatus, 2, 0, 1, 2);
    return group;
}

// Each showing starts without paths, so a file chosen at an earlier opening cannot be used again
// by accident.
void TForm_Work::showEvent(QShowEvent *event)
{
    m_backupStatus->setText(kDash);
    m_restoreStatus->setText(kDash);
    m_backupFile->clear();
    m_restoreFile->clear();
    adjustSize();
    QDialog::showEvent(event);
}

bool TForm_Work::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_backupFile)
            SpeedButton1Click();
        else if (watched == m_restoreFile)
            SpeedButton2Click();
    }
    // The release is passed on after the dialog closes, so the field still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

// Falls back to BackUp2Folder when the automatic backup folder has fewer than shortest characters.
// With 4, "D:\" (3) is passed over and "D:\B" (4) is taken.
QString TForm_Work::startFolder(int shortest) const
{
    const TAppDetail &app = m_pro.DetailsApp;
    return app.AddressAutoCreateBackUp.size() >= shortest ? app.AddressAutoCreateBackUp : app.BackUp2Folder;
}

void TForm_Work::SpeedButton1Click()
{
    // Folder and file name are joined as they stand; no separator is put between them.
    const QString proposed = startFolder(4)
                             + BackupFileName::manual(m_pro.Detail4Sql.Initial_Catalog, m_pro.DetailsApp.Tarikh_Main,
                                                      QTime::currentTime());
    try {
        const QString chosen = m_services.chooseBackupFile(this, proposed);
        // An empty answer means the user cancelled, and the path chosen before stays.
        if (!chosen.isEmpty())
            m_backupFile->setText(BackupFileName::withBakExtension(chosen));
    } catch (const std::exception &e) {
        m_backupStatus->setText(kDialogFailed);
        m_pro.reportError(&e, false, QStringLiteral("Can Not Open Dialog"), QStringLiteral("SpeedButton1Click"));
    }
}

void TForm_Work::SpeedButton2Click()
{
    try {
        const QString chosen = m_services.chooseRestoreFile(this, m_pro.DetailsApp.AddressAutoCreateBackUp);
        if (!chosen.isEmpty())
            m_restoreFile->setText(chosen);
    } catch (const std::exception &e) {
        m_restoreStatus->setText(kDialogFailed);
        m_pro.reportError(&e, false, QStringLiteral("Can Not Open Dialog"), QStringLiteral("SpeedButton2Click"));
    }
}

void TForm_Work::BitBtn2Click()
{
    m_backupStatus->setText(kDash);
    // A path of at most 5 characters counts as not chosen: "a.bak" (5) opens the dialog, "ab.bak"
    // (6) does not.
    if (m_backupFile->text().size() <= 5)
        SpeedButton1Click();
    // The length is tested again because the dialog may have been cancelled or failed. The right
    // is asked for only once there is a path.
    if (m_backupFile->text().size() <= 5 || !m_services.mayBackUp())
        return;
    m_backupStatus->setText(m_services.backUp(m_backupFile->text(), m_compress->isChecked()));
}

void TForm_Work::BitBtn3Click()
{
    if (m_restoreFile->text().size() <= 5)
        SpeedButton2Click();
    m_restoreStatus->setText(kDash);
    // The trimmed path is written back, so the field shows exactly what the restore receives.
    m_restoreFile->setText(m_restoreFile->text().trimmed());
    // The length is not tested again here: after a cancelled dialog the run gets the text as it
    // is, and its status tells the user the outcome.
    const CompanyRestoreRun::Outcome outcome = CompanyRestoreRun(m_services.restore).run(m_restoreFile->text());
    m_restoreStatus->setText(outcome.status);
    if (!outcome.restored)
        return;
    // Both windows are disabled before endProgram, so the user can start nothing more in them
    // while the program is ending.
    if (m_mainForm)
        m_mainForm->setEnabled(false);
    setEnabled(false);
    m_services.endProgram();
}
