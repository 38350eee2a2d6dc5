/*
 * Shows the fiscal periods in a grid and switches the selected one between enabled and disabled.
 * change() leads the work: it refuses to disable the period in use, gets a yes through
 * confirmed(), and lets setStatus() write the new status and load the list again. The grid colours
 * periods that aren't enabled, so the result shows at once.
 */
#include "upkeep/TForm_EditYearsTb.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace Qt::Literals::StringLiterals;

namespace {

// These values are sent by setStatus(), and kEnabled is also compared with the IntWorkAble field
// of the rows.
constexpr int kEnabled = 1;
constexpr int kDisabled = 2;
const QString kTwoLines = u"\n\n"_s;

GridRowLook disabledPeriod(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    // Whatever differs from 1 is coloured, not just 2. IntWorkAble has no column of its own; it is
    // read from the table behind the grid.
    if (GridRowDelegate::number(table, pos, u"IntWorkAble"_s) != kEnabled) {
        look.text = Qt::white;
        look.background = QColor(Qt::magenta);
    }
    return look;
}

} // namespace

TForm_EditYearsTb::TForm_EditYearsTb(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent)
    : PeriodGridForm(pro, std::move(links), mainForm, parent)
{
    setObjectName(className());
    setWindowTitle(u"ویرایش دوره مالی"_s);
    buildUi({{u"YearsID"_s, u"شماره"_s, 60},
             {u"StartD"_s, u"از تاریخ"_s, 100},
             {u"FinishD"_s, u"تا تاریخ"_s, 100},
             {u"StrWorkAble"_s, u"وضعیت"_s, 90}},
            QString());
    // Qt views don't own their delegate, so the grid is made its parent and deletes it.
    m_grid->setItemDelegate(new GridRowDelegate(&disabledPeriod, m_grid));
}

void TForm_EditYearsTb::showEvent(QShowEvent *event)
{
    setWorking(false);
    m_company->setText(m_pro.DetailsApp.NameComany);
    m_years->setText(currentPeriodLine());
    loadPeriods(kPeriodsWork);
    PeriodGridForm::showEvent(event);
}

void TForm_EditYearsTb::change()
{
    const std::optional<FiscalPeriod> period = selected();
    if (!period)
        return;
    // Only disabling is blocked: if the current period is disabled, it can still be enabled.
    if (period->enabled && period->id == m_pro.DetailsApp.YearsID) {
        m_links.tell(u"دوره مالی درحال کار غیر فعال نمی شود"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    if (!confirmed(*period))
        return;
    setWorking(true);
    m_bar->setValue(0);
    advance(20);
    setStatus(*period);
    // Reached after a failed service call as well, because setStatus() catches the exception
    // itself.
    setWorking(false);
}

// Two messages appear, but only the answer to the second decides; the first one informs and can't
// cancel the change.
bool TForm_EditYearsTb::confirmed(const FiscalPeriod &p)
{
    const QString number = QString::number(p.number);
    const QString range = u"در بازه تاریخ :  "_s + p.start + p.end;
    if (p.enabled) {
        m_links.tell(u"دوره مالی  "_s + number + kTwoLines + range + kTwoLines + u" غیر فعال شود"_s, u"هشدار"_s,
                     u"ادامه"_s, mtWarning);
        return m_links.ask(u"دوره مالی "_s + number + kTwoLines + u"غیر فعال شود"_s, u"غیر فعال سازی"_s, mtWarning);
    }
    m_links.tell(u"دوره مالی  "_s + number + kTwoLines + range + kTwoLines + u"فعال شود"_s, u"فعال سازی"_s,
                 u"ادامه"_s, mtInformation);
    return m_links.ask(u"دوره مالی "_s + number + kTwoLines + u"فعال شود"_s, u"فعال سازی"_s, mtConfirmation);
}

void TForm_EditYearsTb::setStatus(const FiscalPeriod &p)
{
    qint64 answer = 0;
    try {
        // Sends the opposite of the present status: an enabled period gets 2, a disabled one gets
        // 1.
        answer = m_links.setStatus(p.id, p.enabled ? kDisabled : kEnabled);
    } catch (const std::exception &e) {
        m_links.log(u"AA_CreateEdit_YearsTb"_s, QString::fromUtf8(e.what()));
    }
    // An exception leaves answer at 0, so it ends in the same message as a service that returns 0;
    // the exception is also logged.
    if (answer == 0) {
        m_links.tell(u"خطا در انجام کار"_s, u"پیام"_s, u"ادامه"_s, mtError);
        return;
    }
    advance(50);
    advance(70);
    // Until this load the grid still shows the period's old status and colour.
    loadPeriods(kPeriodsWork);
    advance(100);
}
