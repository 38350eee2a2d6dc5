/*
 * Sends a goods grid to paper or to a workbook and turns the outcome into a plain result: a flag
 * for printing, a path or an empty string for the export. Both methods work on the grid given at
 * construction, and messages go through the prompts when there are any.
 */
#include "goods/GoodsGridOutput.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QWidget>

using namespace Qt::Literals::StringLiterals;

bool GoodsGridOutput::print(const QString &title) const
{
    GridPrinter printer(m_grid);
    printer.setTitle(title);
    if (printer.preview(m_form))
        return true;
    if (m_prompts)
        m_prompts->tell(u"خطا در فراخوانی چاپگر"_s + u"\r"_s + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                        u"بازگشت"_s, mtError);
    return false;
}

QString GoodsGridOutput::toXlsx(const QString &sheetName, const QString &line1, const QString &line2) const
{
    const GridExportContext context{m_env.sqlDetails().IDUnit_Co, m_env.details().NameComany,
                                    m_env.details().Tarikh_Main, m_env.details().Folder4Export};
    // This is a copy of the column list, so hiding the tick column below changes the sheet and
    // leaves the grid on screen as it was.
    QList<GridColumn> columns = m_grid->dataModel()->columns();
    for (GridColumn &column : columns)
        column.Visible = column.Visible && !column.Checkbox;
    GridExporter exporter(context, m_form);
    if (m_chooser)
        exporter.setFileChooser(m_chooser);
    // The pointer is captured by value, so the notice does not depend on this object. Without
    // prompts the exporter keeps its own notice.
    if (m_prompts)
        exporter.setWrittenNotice([prompts = m_prompts](const QString &path) {
            prompts->tell(GridExporter::writtenText(path), GridExporter::writtenCaption(), u"بستن"_s, mtInformation);
        });
    try {
        return exporter.exportFormattedXlsx(*m_grid->dataModel(), columns, sheetName, line1, line2, true);
    } catch (const GridExportError &e) {
        // The exception ends here: callers see a failed write as an empty path, the same answer as
        // a cancelled dialog.
        m_env.reportError(&e, true, u"Exporting the grid failed"_s, m_form->objectName());
        return {};
    }
}
