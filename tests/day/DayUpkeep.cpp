#include "BusinessDay.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

// At the end of the day the owner backs the company up into a file of
// their own from the backup form: the save dialog comes up for the empty
// file edit, the name is typed without an extension, and the form says the
// backup was made; the zipped backup is all that lies in the folder.
void BusinessDay::backUpTheCompany()
{
    m_user.beginStep(u"a backup of the company"_s);
    m_user.menu(mainForm(), u"N_Up_1190000"_s);
    QWidget *form = m_user.window(u"TForm_Work"_s);
    const QString folder = m_folder + u"/OwnBackUps/"_s;
    QDir().mkpath(folder);
    m_user.clickButton(form, u"BitBtn2"_s);
    QWidget *dialog = nullptr;
    m_user.waitUntil(
        [&dialog] {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        },
        u"the save dialog"_s);
    auto *name = m_user.child<QLineEdit>(dialog, u"fileNameEdit"_s);
    m_user.typeInto(name, folder + u"EndOfDay"_s);
    m_user.press(Qt::Key_Return);
    auto *status = m_user.child<QLabel>(form, u"Label11"_s);
    m_user.waitUntil([status] { return status->text() != u"-"_s; }, u"the backup's result"_s);
    const QString shown = m_user.look([status] { return status->text(); });
    if (shown != u"پشتیبان گیری انجام شد"_s)
        m_user.fail(u"the backup form says «%1»"_s.arg(shown));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (files != QStringList{u"EndOfDay.zip"_s})
        m_user.fail(u"the backup folder holds %1"_s.arg(files.join(u", "_s)));
    closeWindow(form, u"BitBtn1"_s);
    m_user.endStep();
}

// The owner looks at the upgrade window from the menu: the company is at
// the program's release, so nothing waits to be upgraded; the developers'
// script tools stay out of sight without the maintenance marker.
void BusinessDay::lookAtTheUpgradeWindow()
{
    m_user.beginStep(u"the upgrade window"_s);
    m_user.menu(mainForm(), u"N_Up_5100000"_s);
    QWidget *form = m_user.window(u"TForm_ProgUpDate"_s);
    auto *release = m_user.child<QLabel>(form, u"Label02_03"_s);
    auto *status = m_user.child<QLabel>(form, u"Label05_08"_s);
    const QString shown = m_user.look([release, status] { return release->text() + u"|"_s + status->text(); });
    if (!shown.startsWith(u"(آخرین بروز رسانی : 20"_s) || !shown.endsWith(u"|*"_s))
        m_user.fail(u"the upgrade window shows «%1»"_s.arg(shown));
    const bool toolsHidden = m_user.look([form] {
        const auto *tools = form->findChild<QFrame *>(u"Panel_Tools"_s);
        return tools && !tools->isVisible();
    });
    if (!toolsHidden)
        m_user.fail(u"the upgrade window shows the developers' tools, or has none"_s);
    closeWindow(form, u"BitBtn_Close"_s);
    m_user.endStep();
}
