/*
 * Exports a form's grid to a formatted sheet. toXlsx() takes the company name, date and folder
 * from the hub's environment, drops tick columns, builds the first title line and leaves the
 * writing to GridExporter. An empty path means that no file was written.
 */
#include "accounts/AccountGridExport.h"

#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TextNumberProcedures.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QWidget>

GridExportContext AccountGridExport::context() const
{
    return GridExportContext{m_env.sqlDetails().IDUnit_Co, m_env.details().NameComany, m_env.details().Tarikh_Main,
                             m_env.details().Folder4Export};
}

QString AccountGridExport::firstLine(const QString &caption, const QString &line1)
{
    const QString plain = TextNumberProcedures::PRO_MinussSymbolValueFromStrInp(
        TextNumberProcedures::PRO_MinussIntValueFromStrInp(
            TextNumberProcedures::PRO_MinussEnglishValueFromStrInp(caption)));
    // The dash has a space before it but none after, so a stripped caption "A" with line1 "B"
    // gives "A -B". A caller wanting a gap must put it in line1.
    return plain + QStringLiteral(" -") + line1;
}

QString AccountGridExport::toXlsx(QWidget *form, DBGridEh *grid, const QString &sheetName, const QString &line1,
                                  const QString &line2) const
{
    // This is a copy of the column list, so hiding the tick columns affects the export alone and
    // the grid on screen keeps them.
    QList<GridColumn> columns = grid->dataModel()->columns();
    for (GridColumn &column : columns) {
        if (column.Checkbox)
            column.Visible = false;
    }
    GridExporter exporter(context(), form);
    // The exporter's own file chooser stays in place unless another was set.
    if (m_chooser)
        exporter.setFileChooser(m_chooser);
    exporter.setWrittenNotice([this](const QString &path) {
        m_prompts.tell(GridExporter::writtenText(path), GridExporter::writtenCaption(), QStringLiteral("بستن"),
                       mtInformation);
    });
    try {
        return exporter.exportFormattedXlsx(*grid->dataModel(), columns, sheetName,
                                            firstLine(form->windowTitle(), line1), line2, false);
    } catch (const GridExportError &e) {
        // Only export errors are turned into a report and an empty path; other exceptions pass on
        // to the caller.
        m_env.reportError(&e, true, QStringLiteral("Exporting the grid failed"), form->objectName());
        return {};
    }
}
