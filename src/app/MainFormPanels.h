#pragma once

#include <memory>

class ApplicationDetails;
class CalculatorPanel;
class DueChequePanel;
class HubEnvironment;
class QuickGoodsPanel;
class RightsSource;
class Router;
class SolarMonthCalendar;
class TForm1;
class TForm_Pro;

// Puts the side panels (due cheques, quick goods, calculator, calendar) and
// the application details into the main form and hands the main form the
// steps it runs after a login: caption and tray, panel layout, the due-cheque
// date range.
class MainFormPanels
{
public:
    MainFormPanels(TForm1 &main, TForm_Pro &pro, HubEnvironment &env, RightsSource &rights, Router &router);
    ~MainFormPanels();

    DueChequePanel &dueCheques() { return *m_cheques; }
    QuickGoodsPanel &quickGoods() { return *m_goods; }
    CalculatorPanel &calculator() { return *m_calculator; }
    SolarMonthCalendar &calendar() { return *m_calendar; }

private:
    void buildPanels(HubEnvironment &env, RightsSource &rights, Router &router);
    void buildCalendar();
    void linkSteps();

    TForm1 &m_main;
    TForm_Pro &m_pro;
    std::unique_ptr<ApplicationDetails> m_details;
    DueChequePanel *m_cheques = nullptr;
    QuickGoodsPanel *m_goods = nullptr;
    CalculatorPanel *m_calculator = nullptr;
    SolarMonthCalendar *m_calendar = nullptr;
};
