/*
 * Registers the upkeep forms with the hub's router, each under its class name with a factory that
 * builds the form and its services when it is asked for. The factories keep a pointer to the hub
 * bundle, which must outlive the router's use of them, and copies of the doors where they need
 * them. The period and company-copy forms are registered by their own helpers.
 */
#include "upkeep/UpkeepModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/router/Router.h"
#include "shared/InstallationSettings.h"
#include "shared/TAppDetail.h"
#include "upkeep/BackupFormServices.h"
#include "upkeep/CompanyCopyForms.h"
#include "upkeep/TForm_Excel2CreateAcc.h"
#include "upkeep/TForm_Excel2CreateStuff.h"
#include "upkeep/TForm_Excel2WorkStuff.h"
#include "upkeep/TForm_ProgUpDate.h"
#include "upkeep/TForm_Work.h"
#include "upkeep/UpkeepPeriodForms.h"
#include "upkeep/UpgradeFormServices.h"

#include <QPointer>

namespace {

// The installation's company whose invoice sheets bring known column
// titles; none when the file cannot be read.
QString presetNationalId(HubEnvironment &env)
{
    try {
        // Settings that cannot be read cost the form its known column titles, but do not keep it
        // from opening.
        return InstallationSettings::loadFor(env.details().ExtractFileAddress).SheetInvoicePresetNationalId;
    } catch (const std::exception &) {
        return QString();
    }
}

} // namespace

UpkeepModule::UpkeepModule(HubBundle &hub, UpkeepDoors doors)
{
    // A QPointer becomes null when the main window is destroyed, so a factory run after that
    // passes null and not a dangling pointer.
    QPointer<QWidget> main(hub.mainForm);
    HubBundle *bundle = &hub;
    hub.router.registerForm(TForm_Work::className(), [bundle, main] {
        return new TForm_Work(bundle->pro, BackupFormServices::of(*bundle), main, main);
    });
    // The doors are captured by value because the constructor's parameter is gone by the time the
    // factory runs.
    hub.router.registerForm(TForm_ProgUpDate::className(), [bundle, main, doors] {
        return new TForm_ProgUpDate(bundle->pro, UpgradeFormServices::of(*bundle, doors), main, main);
    });
    UpkeepPeriodForms::registerWith(hub, doors);
    // Each spreadsheet form gets its own Services object with just the environment set; the other
    // members keep their defaults.
    const auto sheetServices = [bundle] {
        SheetImportForm::Services s;
        s.env = &bundle->env;
        return s;
    };
    hub.router.registerForm(TForm_Excel2WorkStuff::className(), [bundle, sheetServices, main, doors] {
        // The preset is looked up inside the factory, hence at each opening and not once at
        // program start.
        return new TForm_Excel2WorkStuff(sheetServices(), doors.saveSaleInvoice, presetNationalId(bundle->env), main);
    });
    hub.router.registerForm(TForm_Excel2CreateAcc::className(),
                            [sheetServices, main] { return new TForm_Excel2CreateAcc(sheetServices(), main); });
    hub.router.registerForm(TForm_Excel2CreateStuff::className(),
                            [sheetServices, main] { return new TForm_Excel2CreateStuff(sheetServices(), main); });
    CompanyCopyForms::registerWith(hub);
}
