#include "BusinessDay.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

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
    m_user.chooseFile(folder + u"EndOfDay"_s);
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

// The owner looks after the fiscal periods and the database: the switching
// form lists the period and switching to it changes nothing; the creating
// form proposes the next period; the current period cannot be disabled;
// the indexes are rebuilt and the goods vouchers posted again at moving
// average, each saying it is done; the delete form deletes nothing once
// the owner says no.
void BusinessDay::lookAfterThePeriodsAndTheDatabase()
{
    m_user.beginStep(u"the fiscal periods and the database upkeep"_s);
    m_user.menu(mainForm(), u"N_Up_1110100"_s);
    QWidget *switching = m_user.window(u"TForm_YearsTB"_s);
    m_user.clickButton(switching, u"BitBtn_Change"_s);
    if (!m_user.look([switching] { return switching->isVisible(); }))
        m_user.fail(u"switching to the current period closed the period form"_s);
    closeWindow(switching, u"BitBtn_Close"_s);

    m_user.menu(mainForm(), u"N_Up_1110200"_s);
    QWidget *creating = m_user.window(u"TForm_CreateYearsTb"_s);
    // The new number waits, disabled, until the owner chooses a new period.
    const int proposed = m_user.look([creating] {
        const auto *number = creating->findChild<QSpinBox *>(u"Ed_YearsNewIDCr"_s);
        return number ? number->value() : -1;
    });
    if (proposed != 2)
        m_user.fail(u"the creating form proposes period %1"_s.arg(proposed));
    closeWindow(creating, u"BitBtn_Close"_s);

    m_user.menu(mainForm(), u"N_Up_1110500"_s);
    QWidget *enabling = m_user.window(u"TForm_EditYearsTb"_s);
    m_user.clickButton(enabling, u"BitBtn_Change"_s);
    const QString refusal = m_user.answerMessage(u"بازگشت"_s);
    if (!refusal.contains(u"دوره مالی درحال کار غیر فعال نمی شود"_s))
        m_user.fail(u"disabling the current period says «%1»"_s.arg(refusal));
    closeWindow(enabling, u"BitBtn_Close"_s);

    const struct
    {
        QString item, form, done;
    } repairs[] = {{u"N_Up_5110100"_s, u"TForm_UpRebuildIndexTB"_s, u"بازسازی به درستی انجام شد - 603"_s},
                   {u"N_Up_1110800"_s, u"TForm_ReBuildWorkStuffAndDoc_AVGFee"_s, u"بروزرسانی به درستی انجام شد - 603"_s}};
    for (const auto &r : repairs) {
        m_user.menu(mainForm(), r.item);
        QWidget *form = m_user.window(r.form);
        const QList<QCheckBox *> boxes = m_user.look([form] { return form->findChildren<QCheckBox *>(); });
        for (QCheckBox *box : boxes)
            m_user.click(box);
        m_user.clickButton(form, u"BitBtn_Run"_s);
        auto *result = m_user.child<QLabel>(form, u"Label_Result"_s);
        m_user.waitUntil([result] { return result->text() != u"--"_s; }, u"the repair's result"_s);
        const QString shown = m_user.look([result] { return result->text(); });
        if (shown != r.done)
            m_user.fail(u"%1 says «%2»"_s.arg(r.form, shown));
        closeWindow(form, u"BitBtn_Close"_s);
    }

    m_user.menu(mainForm(), u"N_Up_1140600"_s);
    QWidget *deleting = m_user.window(u"TForm_DelOrTruncateDocComp"_s);
    m_user.clickButton(deleting, u"BitBtn_Delete"_s);
    m_user.answerMessage(u"خیر"_s);
    closeWindow(deleting, u"BitBtn_Close"_s);
    m_user.endStep();
}
