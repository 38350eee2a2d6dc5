/*
 * Fills one PersonnelServices from the hub's bundle and registers a factory for each personnel
 * form with the router. The forms then reach the database, prompts, printer, export, other forms
 * and device secrets through that structure, not through the hub. The services must be complete
 * before registerForms runs, because the factories keep a copy. Its pointers and captured
 * references lead into the hub's objects, which must outlive the forms and factories using them.
 */
#include "personnel/PersonnelModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/company/CompanySecrets.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "personnel/TFormIO_GroupWork.h"
#include "personnel/TForm_AV_IOMonthStausWork.h"
#include "personnel/TForm_BasCoolDeviceSetting.h"
#include "personnel/TForm_CreateEditIOPersonal.h"
#include "personnel/TForm_Ed_IOPersonal.h"
#include "personnel/TForm_IODeviceSetting.h"
#include "personnel/TForm_IOMinusPlusHours.h"
#include "personnel/TForm_IOMinusPlusSalary_M.h"
#include "personnel/TForm_IOMinusPlusSalary_P.h"
#include "personnel/TForm_IOMnPlSalary4Person_M.h"
#include "personnel/TForm_IOMnPlSalary4Person_P.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "shared/InstallationSettings.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Columns and rows both come from the grid's data model. The unit, company name, date and export
// folder are read at each call, so a change in them reaches the next export.
void exportSheet(HubEnvironment &env, QWidget *form, DBGridEh *grid, const QString &sheet, const QString &line1)
{
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, form);
    try {
        exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), sheet, line1, QString(), true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the personnel list failed"_s, form->objectName());
    }
}

// The order is fixed: first name, last name, birth date. Without a document context the list is
// empty, so a caller has to check its size before taking an item by index.
QStringList phoneBookOf(HubEnvironment &env, quint32 idAcc)
{
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
    if (!ctx)
        return {};
    PhoneBookEntries book(*ctx);
    book.PRO_GetDetailsOfPhoneBook(0, qint32(idAcc), 0);
    return {book.PhoneDetAcc.FName, book.PhoneDetAcc.LName, book.PhoneDetAcc.BirthDate};
}

// The password and address a new device starts with, from the
// installation's settings; their delivered values when the file cannot be read.
QStringList newDeviceDefaults(HubEnvironment &env)
{
    InstallationSettings settings;
    try {
        // When loadFor throws, the assignment does not happen and settings keeps the values it was
        // constructed with. The false passed to reportError asks for no message box, so a new
        // device can still be started.
        settings = InstallationSettings::loadFor(env.details().ExtractFileAddress);
    } catch (const std::exception &e) {
        env.reportError(&e, false, u"Reading the installation settings failed"_s, u"PersonnelModule"_s);
    }
    // Callers tell the two apart by position: the password first, then the address.
    return {settings.NewDevicePassword, settings.NewDeviceAddress};
}

} // namespace

PersonnelModule::PersonnelModule(HubBundle &hub, std::function<void(QComboBox *)> serialPorts)
{
    HubEnvironment &env = hub.env;
    Router &router = hub.router;
    m_services.env = &env;
    m_services.prompts = &hub.accounts.prompts();
    m_services.employees = &hub.records.employees;
    m_services.accounts = &hub.accounts;
    m_services.printGrid = GridPrinter::printOrPreview;
    m_services.exportGrid = [&env](QWidget *form, DBGridEh *grid, const QString &sheet, const QString &line1) {
        exportSheet(env, form, grid, sheet, line1);
    };
    // A form the router does not have available is passed over silently, without a message or a
    // return value to tell the caller.
    m_services.route = [&router](int code, const QString &caption, quint32 id) {
        if (router.isAvailable(code))
            router.show(FormRequest::fromList(code, caption, id));
    };
    m_services.fillSerialPorts = std::move(serialPorts);
    // Device passwords are kept sealed under the company's key.
    m_services.sealSecret = [&env](const QString &plain) {
        // The company's secrets are looked up at each call and not kept in the closure. What this
        // returns is what revealSecret below has to be given to get the plain text back.
        return CompanySecrets::forThisInstallation(env)->seal(plain);
    };
    m_services.revealSecret = [&env](const QString &stored) {
        // Only the plain text of the result is handed on; anything else reveal reports does not
        // reach the form.
        return CompanySecrets::forThisInstallation(env)->reveal(stored).plain;
    };
    m_services.newDeviceDefaults = [&env] { return newDeviceDefaults(env); };
    m_services.phoneBookOf = [&env](quint32 idAcc) { return phoneBookOf(env, idAcc); };
    // This stays last: a service set after it would be missing from the copies the factories hold.
    registerForms(router);
}

void PersonnelModule::registerForms(Router &router) const
{
    // The factories capture this copy by value, so they work without the module object. Each call
    // makes a new form with its own copy of the services. The names are the keys the forms are
    // registered under, so a renamed class needs its string looked at too.
    const PersonnelServices s = m_services;
    router.registerForm(u"TForm_Ed_IOPersonal"_s, [s] { return new TForm_Ed_IOPersonal(s); });
    router.registerForm(u"TForm_CreateEditIOPersonal"_s, [s] { return new TForm_CreateEditIOPersonal(s); });
    router.registerForm(u"TForm_IOMinusPlusSalary_P"_s, [s] { return new TForm_IOMinusPlusSalary_P(s); });
    router.registerForm(u"TForm_IOMinusPlusSalary_M"_s, [s] { return new TForm_IOMinusPlusSalary_M(s); });
    router.registerForm(u"TForm_IOMnPlSalary4Person_P"_s, [s] { return new TForm_IOMnPlSalary4Person_P(s); });
    router.registerForm(u"TForm_IOMnPlSalary4Person_M"_s, [s] { return new TForm_IOMnPlSalary4Person_M(s); });
    router.registerForm(u"TForm_IOMinusPlusHours"_s, [s] { return new TForm_IOMinusPlusHours(s); });
    router.registerForm(u"TForm_AV_IOMonthStausWork"_s, [s] { return new TForm_AV_IOMonthStausWork(s); });
    router.registerForm(u"TForm_IODeviceSetting"_s, [s] { return new TForm_IODeviceSetting(s); });
    router.registerForm(u"TForm_BasCoolDeviceSetting"_s, [s] { return new TForm_BasCoolDeviceSetting(s); });
    router.registerForm(u"TFormIO_GroupWork"_s, [s] { return new TFormIO_GroupWork(s); });
}
