#pragma once

#include "platform/files/GridExporter.h"

class AccountPrompts;
class DBGridEh;
class HubEnvironment;
class QWidget;

// The "خروجی به اکسل" of the account forms: the grid as a formatted sheet in
// the export folder, named after the company and today's date. The tick
// column of the multi-selection is a grid tool, not data, and stays out.
class AccountGridExport
{
public:
    // Where no desktop shows the folder, the prompts name the file written.
    AccountGridExport(HubEnvironment &env, AccountPrompts &prompts) : m_env(env), m_prompts(prompts) {}

    // Tests answer the save dialog themselves.
    void setFileChooser(GridExporter::FileChooser chooser) { m_chooser = std::move(chooser); }

    // Answers the file written, or empty when nothing was (no rows, dialog
    // cancelled, or a write failure, which is reported with a box).
    QString toXlsx(QWidget *form, DBGridEh *grid, const QString &sheetName, const QString &line1,
                   const QString &line2) const;

    // The first title line: the form's caption without Latin letters,
    // digits and symbols, " -" and the caller's line.
    static QString firstLine(const QString &caption, const QString &line1);

private:
    GridExportContext context() const;

    HubEnvironment &m_env;
    AccountPrompts &m_prompts;
    GridExporter::FileChooser m_chooser;
};
