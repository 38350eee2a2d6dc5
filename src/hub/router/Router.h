#pragma once

#include "hub/router/DocumentOpenRequest.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/FormRequest.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class HubEnvironment;
class HubForms;
class ReportOpener;
class RightsSource;
struct RouteRow;

// Every request to open a form passes here (show(FormRequest)):
// it counts as activity for the idle lock, resets the main caption, runs the
// rights tests of the code, chooses the form class (by detail-account mode,
// by the sender or by the installation's caption set) and opens it as a
// single form, a new instance or through an opener. A refused right or an
// unknown code ends the request without a message; a code whose form is not
// registered yet is refused with a log line.
//
// Subsystems register their form classes at start with registerForm() (from
// their modules, through their registerForms(Router &) functions), the hub's
// document openers with setDocumentOpener().
class Router
{
public:
    using DocumentOpener = std::function<void(const DocumentOpenRequest &)>;
    // Answers the id of the fiscal period's opening voucher, 0 when there is none.
    using OpeningVoucherLookup = std::function<int()>;

    Router(HubEnvironment &env, RightsSource &rights, HubForms &forms, ReportOpener &reports);

    void registerForm(const QString &className, FormRegistry::Factory factory);
    // forms: the classes the opener makes its windows of.
    void setDocumentOpener(const QString &name, DocumentOpener opener, const QStringList &forms = {});
    void setOpeningVoucherLookup(OpeningVoucherLookup lookup) { m_openingVoucher = std::move(lookup); }
    void setMainForm(QWidget *mainForm) { m_mainForm = mainForm; }
    // Receives the time of each request as seconds of the day (the idle lock counts from it).
    void setActivityRecorder(std::function<void(int)> recorder) { m_activity = std::move(recorder); }

    bool isKnown(int code) const;
    // True when the code's forms (or opener) are registered; menus and group
    // bars show the items of other codes disabled.
    bool isAvailable(int code) const;
    // The registered form classes that serve the code as the company's mode
    // stands: the row's class (or classes), the report host, the forms of
    // the document opener.
    QStringList servingClasses(int code) const;

    void show(FormRequest request);

private:
    // What a branch leaves for the common exit.
    struct Choice
    {
        QWidget *form = nullptr;
        bool show = false;
    };
    using Branch = Choice (Router::*)(const RouteRow &, FormRequest &);

    void recordActivity();
    bool passesRights(const RouteRow &row);
    bool isAvailable(const RouteRow &row, int code) const;
    QStringList requiredClasses(const RouteRow &row) const;
    bool detailAccountMode() const;
    QString chosenClass(const RouteRow &row) const;
    QString labelClass(const RouteRow &row) const;
    void refuseUnregistered(int code, const RouteRow &row);

    Choice openSingle(const RouteRow &row, FormRequest &request);
    Choice openNew(const RouteRow &row, FormRequest &request);
    Choice openReport(const RouteRow &row, FormRequest &request);
    Choice openDocument(const RouteRow &row, FormRequest &request);
    Choice openSpecial(const RouteRow &row, FormRequest &request);

    Choice openingVoucher(const RouteRow &row, FormRequest &request);
    Choice createTree(const RouteRow &row, FormRequest &request);
    Choice costTree(const RouteRow &row, FormRequest &request);
    Choice feePricing(const RouteRow &row, FormRequest &request);
    Choice production(const RouteRow &row, FormRequest &request);
    Choice whatShow(const RouteRow &row, FormRequest &request);
    Choice goodsDetails(const RouteRow &row, FormRequest &request);
    Choice singleOrNew(const RouteRow &row, FormRequest &request);
    Choice newCheque(const RouteRow &row, FormRequest &request);
    Choice labelPrint(const RouteRow &row, FormRequest &request);
    Choice settingsAbout(const RouteRow &row, FormRequest &request);
    Choice programUpdate(const RouteRow &row, FormRequest &request);
    Choice accepted(const RouteRow &row, FormRequest &request);

    // The generic opener with the row's style, pairs and work type.
    QWidget *execNew(const QString &className, const RouteRow &row, const FormRequest &request,
                     const NamedValues &pairs, bool showAtOnce);
    NamedValues rowPairs(const RouteRow &row, const FormRequest &request) const;

    static const QHash<QString, Branch> &specialBranches();

    HubEnvironment &m_env;
    RightsSource &m_rights;
    HubForms &m_forms;
    ReportOpener &m_reports;
    QHash<QString, DocumentOpener> m_documentOpeners;
    QHash<QString, QStringList> m_openerForms;
    OpeningVoucherLookup m_openingVoucher;
    QPointer<QWidget> m_mainForm;
    std::function<void(int)> m_activity;
};
