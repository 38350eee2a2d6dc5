#pragma once

#include <QString>
#include <QStringList>

class DBGridEh;
class HubEnvironment;
class QWidget;

// The spreadsheet export of a bill or production grid (the company's export
// folder, its name and today in the sheet's head, then the two detail
// lines); a failed export is reported.
namespace ProductionGridExport {

void toXlsx(HubEnvironment &env, QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details);

} // namespace ProductionGridExport
