#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class Database;

// What the lists tell of a document's print log: the names of the users by
// id, read once for a list, and the date and time of the last print.
namespace PrintLog {

QHash<qint64, QString> userNames(Database &db);
QString printedAt(const QString &date, const QString &time);

} // namespace PrintLog
