/*
 * Shows the fiscal periods and switches the running program to the one the user selects. change
 * closes the other windows, checks the user's access and lets takePeriod overwrite the shared
 * DetailsApp state. The progress bar also carries the outcome: change closes the form only when
 * the bar stands at 100, which takePeriod asks for as its last step before telling the main
 * window.
 */
#include "upkeep/TForm_YearsTB.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClosePause = 80;

} // namespace

TForm_YearsTB::TForm_YearsTB(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent)
    : PeriodGridForm(pro, std::move(links), mainForm, parent)
{
    setObjectName(className());
    setWindowTitle(u"دوره های مالی"_s);
    buildUi({{u"YearsID"_s, u"شماره"_s, 60}, {u"StartD"_s, u"از تاریخ"_s, 100}, {u"FinishD"_s, u"تا تاریخ"_s, 100}},
            u"برای تغییر دوره مالی ، همه پنجره های درحال کار، بسته میشود"_s);
}

void TForm_YearsTB::showEvent(QShowEvent *event)
{
    setWorking(false);
    const TAppDetail &app = m_pro.DetailsApp;
    m_company->setText(app.NameComany);
    m_years->setText(u"دوره مالی "_s + QString::number(app.YearsShowingID) + u" : "_s + app.Date4_StartThisYears
                     + u" تا "_s + app.Date4_EndThisYears);
    loadPeriods(kPeriodsWork);
    m_bar->setValue(0);
    PeriodGridForm::showEvent(event);
}

void TForm_YearsTB::change()
{
    const std::optional<FiscalPeriod> period = selected();
    if (!period)
        return;
    // Selecting the period already in use closes no windows and changes nothing.
    if (period->id != m_pro.DetailsApp.YearsID) {
        m_bar->setValue(0);
        closeOtherWindows();
        setWorking(true);
        advance(50);
        if (m_links.userMayOpen(period->id))
            takePeriod(*period);
        else
            m_links.tell(u"کاربر به دوره مالی دسترسی ندارد"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    }
    setWorking(false);
    if (m_bar->value() >= 100)
        close();
}

// Every other window of the program that shows, but the main window.
void TForm_YearsTB::closeOtherWindows()
{
    // The windows are gathered before the first one closes, so that closing cannot disturb the
    // search.
    QList<QWidget *> others;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w != m_mainForm && w->isVisible())
            others << w;
    // Closing fills the first half of the bar in whole steps: 3 windows move it by 16 each, to 48,
    // and more than 50 give a step of 0. change then advances it to 50.
    const int step = others.isEmpty() ? 0 : 50 / qMax(1, int(others.size()));
    for (QWidget *w : others) {
        w->close();
        m_bar->setValue(qMin(50, m_bar->value() + step));
        TForm_Pro::PRO_Delay(m_links.stepPause > 0 ? kClosePause : 0);
    }
}

void TForm_YearsTB::takePeriod(const FiscalPeriod &period)
{
    advance(80);
    TAppDetail &app = m_pro.DetailsApp;
    // YearsID is the key that change compares; YearsShowingID is the number shown to the user.
    app.YearsID = quint16(period.id);
    app.YearsShowingID = quint16(period.number);
    app.Date4_StartThisYears = period.start;
    app.Date4_EndThisYears = period.end;
    advance(90);
    m_years->setText(currentPeriodLine());
    advance(100);
    if (m_links.periodSwitched)
        m_links.periodSwitched(currentPeriodLine());
}
