#include "app/MainFormPanels.h"

#include "frame/main/TForm1.h"
#include "frame/panels/CalculatorPanel.h"
#include "frame/panels/CalendarSwitch.h"
#include "frame/panels/DueChequePanel.h"
#include "frame/panels/DueChequeQuery.h"
#include "frame/panels/QuickGoodsPanel.h"
#include "frame/panels/SolarMonthCalendar.h"
#include "frame/services/ApplicationDetails.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>

MainFormPanels::MainFormPanels(TForm1 &main, TForm_Pro &pro, HubEnvironment &env, RightsSource &rights,
                               Router &router)
    : m_main(main), m_pro(pro),
      m_details(std::make_unique<ApplicationDetails>(pro.DetailsApp, pro.Detail4Sql))
{
    m_details->setErrorReporter(
        [this](const QString &error, const QString &where) { m_pro.reportError(error, where); });
    buildPanels(env, rights, router);
    buildCalendar();
    linkSteps();
}

MainFormPanels::~MainFormPanels()
{
    // The main form may outlive this object: its steps must not call into it.
    m_main.applyApplicationDetails = nullptr;
    m_main.layOutSidePanels = nullptr;
    m_main.setDueChequeRange = nullptr;
    m_main.chequesFallDue = nullptr;
}

void MainFormPanels::buildPanels(HubEnvironment &env, RightsSource &rights, Router &router)
{
    QWidget *host = m_main.sidePanelHost();
    m_cheques = new DueChequePanel(env, rights, host);
    m_cheques->setReportBar(m_main.RzGroupBar_ReportAll);
    m_goods = new QuickGoodsPanel(env, rights, &router, host);
    m_calculator = new CalculatorPanel(host);
    QObject::connect(m_calculator, &CalculatorPanel::evaluationFailed, m_calculator, [this](const QString &reason) {
        m_pro.reportError(reason, QStringLiteral("Calculator"));
    });
    // Where they sit is the main form's panel layout's business.
}

// The calendar floats above the date panel, so both share its parent.
void MainFormPanels::buildCalendar()
{
    QWidget *anchor = m_main.Panel_DateTime_00;
    QWidget *parent = anchor->parentWidget();
    m_calendar = new SolarMonthCalendar(m_pro, parent);
    m_calendar->hide();
    QCheckBox *box = CalendarSwitch::createCheckBox(anchor);
    if (anchor->layout())
        anchor->layout()->addWidget(box);
    new CalendarSwitch(box, m_calendar, anchor, parent);
}

void MainFormPanels::linkSteps()
{
    // After a login and after a switch of period: the caption and title,
    // then the background picture of this company, period and user.
    m_main.applyApplicationDetails = [this] {
        m_details->PRO_Moshakhsat4Application(&m_main, QString());
        m_details->PRO_BackImg_Application(m_main.Image_MainForm);
    };
    m_main.layOutSidePanels = [this] {
        m_cheques->PRO_Setting4ReportChek();
        m_goods->N_DelStuffClick();
    };
    m_main.setDueChequeRange = [this](const QString &from, const QString &to) {
        m_cheques->startEdit()->setText(from);
        m_cheques->endEdit()->setText(to);
    };
    // The panel's two cheque sets over its range: received cheques still
    // with the cash box, paid ones not passed.
    m_main.chequesFallDue = [this] {
        m_cheques->configureDataSets();
        const int received = m_cheques->fillCheques(true, DueChequeQuery::ReceivedCheques);
        const int paid = m_cheques->fillCheques(false, DueChequeQuery::PaidCheques);
        return received > 0 || paid > 0;
    };
}
