/*
 * Hands a grid's rows and columns to the exporter as a formatted xlsx sheet and turns an export
 * error into a report, so that error does not reach the calling form.
 */
#include "goods/production/ProductionGridExport.h"

#include "hub/HubEnvironment.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

using namespace Qt::Literals::StringLiterals;

namespace ProductionGridExport {

void toXlsx(HubEnvironment &env, QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details)
{
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, form);
    try {
        // value() answers an empty string past the list's end, so fewer than two details are
        // allowed.
        exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), sheet, details.value(0),
                                     details.value(1), true);
    } catch (const GridExportError &e) {
        // The form may be null; the report then carries an empty name.
        env.reportError(&e, true, u"Exporting the grid failed"_s, form ? form->objectName() : QString());
    }
}

} // namespace ProductionGridExport
