/*
 * Registers the forms for fiscal periods and for repairs with the router. Each factory asks
 * UpkeepFormLinks for a new bundle of links when its form is opened, so no two forms share one.
 * The period forms take the period links, the others the repair links.
 */
#include "upkeep/UpkeepPeriodForms.h"

#include "hub/HubBundle.h"
#include "hub/router/Router.h"
#include "upkeep/TForm_CreateYearsTb.h"
#include "upkeep/TForm_DelOrTruncateDocComp.h"
#include "upkeep/TForm_EditYearsTb.h"
#include "upkeep/TForm_ReBuildWorkStuffAndDoc_AVGFee.h"
#include "upkeep/TForm_UpRebuildIndexTB.h"
#include "upkeep/TForm_YearsTB.h"
#include "upkeep/UpkeepFormLinks.h"

#include <QPointer>

namespace UpkeepPeriodForms {

void registerWith(HubBundle &hub, const UpkeepDoors &doors)
{
    // Held weakly, so a factory that runs after the main window is gone hands over null.
    QPointer<QWidget> main(hub.mainForm);
    HubBundle *bundle = &hub;
    Router &router = hub.router;
    // The doors arrive by reference and are copied into each factory, since the factories stay in
    // the router after this call returns. The bundle is kept as a pointer and must still exist
    // then.
    router.registerForm(TForm_YearsTB::className(), [bundle, main, doors] {
        return new TForm_YearsTB(bundle->pro, UpkeepFormLinks::periods(*bundle, doors), main, main);
    });
    router.registerForm(TForm_CreateYearsTb::className(), [bundle, main, doors] {
        return new TForm_CreateYearsTb(bundle->pro, UpkeepFormLinks::periods(*bundle, doors), main, main);
    });
    router.registerForm(TForm_EditYearsTb::className(), [bundle, main, doors] {
        return new TForm_EditYearsTb(bundle->pro, UpkeepFormLinks::periods(*bundle, doors), main, main);
    });
    router.registerForm(TForm_UpRebuildIndexTB::className(), [bundle, main, doors] {
        return new TForm_UpRebuildIndexTB(UpkeepFormLinks::repairs(*bundle, doors), main);
    });
    router.registerForm(TForm_ReBuildWorkStuffAndDoc_AVGFee::className(), [bundle, main, doors] {
        return new TForm_ReBuildWorkStuffAndDoc_AVGFee(UpkeepFormLinks::repairs(*bundle, doors), main);
    });
    // Alone among the three repair forms, this one also takes the shared procedures object.
    router.registerForm(TForm_DelOrTruncateDocComp::className(), [bundle, main, doors] {
        return new TForm_DelOrTruncateDocComp(bundle->pro, UpkeepFormLinks::repairs(*bundle, doors), main);
    });
}

} // namespace UpkeepPeriodForms
