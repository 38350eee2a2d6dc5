#pragma once

#include "platform/files/GridExporter.h"

class AccountPrompts;
class DBGridEh;
class HubEnvironment;
class QWidget;

// The print and the spreadsheet export of a goods form's grid: the grid
// printer under the form's title, and the formatted sheet in the company's
// export folder. The tick column of multi-selection is a grid tool, not
// data, and stays out of the sheet.
class GoodsGridOutput
{
public:
    // prompts may be null: a failing printer is then not told, and the file
    // written is named by the exporter's own notice.
    GoodsGridOutput(HubEnvironment &env, AccountPrompts *prompts, QWidget *form, DBGridEh *grid)
        : m_env(env), m_prompts(prompts), m_form(form), m_grid(grid)
    {
    }

    // Tests answer the save dialog themselves.
    void setFileChooser(GridExporter::FileChooser chooser) { m_chooser = std::move(chooser); }

    // The printer setup and preview; false when printing could not start.
    bool print(const QString &title) const;
    // Answers the file written, or empty when nothing was (no rows, dialog
    // cancelled, or a write failure, which is reported with a box).
    QString toXlsx(const QString &sheetName, const QString &line1, const QString &line2) const;

private:
    HubEnvironment &m_env;
    AccountPrompts *m_prompts;
    QWidget *m_form;
    DBGridEh *m_grid;
    GridExporter::FileChooser m_chooser;
};
