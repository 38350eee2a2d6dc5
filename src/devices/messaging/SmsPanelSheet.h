#pragma once

#include <QString>
#include <QTime>

class DataSet;
class MemoryTable;

// The sheet an SMS panel imports contacts from: 26 columns in the panel's
// order, filled from the phone-book list's rows, and its proposed name.
namespace SmsPanelSheet {

// "PhoneBook" + company id + "-" + the solar date without "/" + "-" +
// hhmmss + ".xlsx"; an unreadable clock gives the time "01:01:01".
QString fileName(int companyId, const QString &solarDate, const QTime &time);
// The rows of the list as the sheet's 26 columns (fields "C01" to "C26").
DataSet rowsOf(const MemoryTable &list);
// The sheet's column titles, in order.
QStringList titles();

} // namespace SmsPanelSheet
