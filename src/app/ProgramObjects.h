#pragma once

#include <QString>
#include <memory>

class HubForms;
class MainFormPanels;
class NumberedDocumentOpeners;
class SubsystemModules;
class ProcedureRegistry;
class ReportOpener;
class Router;
class TForm1;
class TForm25_K;
class TForm_111Con;
class TForm_11Con;
class TForm_1Con;
class TForm_1IOCon;
class TForm_1LabBasCon;
class TForm_1View;
class TForm_Pro;
class TForm_SelCo_Fr_Grid;
class TableKUsers;

// Every global object of the run, created in the program's fixed order and
// linked: the main form first (it installs fonts and style before anything
// else exists), then the shared procedure object, the data modules and the
// hub with its router, then the company form and the login form.
class ProgramObjects
{
public:
    explicit ProgramObjects(const QString &programFolder);
    ~ProgramObjects();

    TForm1 &mainForm() { return *m_main; }
    TForm_Pro &pro() { return *m_pro; }
    TForm_1Con &con() { return *m_con; }
    TForm_1View &view() { return *m_view; }
    Router &router() { return *m_router; }
    HubForms &forms() { return *m_forms; }
    TForm_SelCo_Fr_Grid &company() { return *m_company; }
    TForm25_K &login() { return *m_login; }
    SubsystemModules &subsystems() { return *m_subsystems; }

private:
    void wireDocumentDispatch();
    void wireAccountLookups();

    std::unique_ptr<ProcedureRegistry> m_registry;
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm_Pro> m_pro;
    std::unique_ptr<TForm_1Con> m_con;
    std::unique_ptr<TForm_11Con> m_con11;
    std::unique_ptr<TForm_111Con> m_con111;
    std::unique_ptr<TForm_1LabBasCon> m_conLab;
    std::unique_ptr<TForm_1IOCon> m_conIO;
    std::unique_ptr<TForm_1View> m_view;
    std::unique_ptr<TableKUsers> m_users;
    std::unique_ptr<HubForms> m_forms;
    std::unique_ptr<ReportOpener> m_reports;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<NumberedDocumentOpeners> m_openers;
    std::unique_ptr<SubsystemModules> m_subsystems;
    std::unique_ptr<TForm_SelCo_Fr_Grid> m_company;
    std::unique_ptr<TForm25_K> m_login;
    std::unique_ptr<MainFormPanels> m_panels;
};
