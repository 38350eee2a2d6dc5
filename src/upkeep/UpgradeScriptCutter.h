#pragma once

#include <QString>
#include <QStringList>

// The rules that cut the developers' master scripts into the numbered
// upgrade scripts, without files: each function answers the pieces in the
// order they are numbered.
namespace UpgradeScriptCutter {

// The table master ("CREATE" and "ALTER" statements separated by "GO"):
// first a piece for each "CREATE", up to the next one, then a piece for
// each "ALTER", up to the next "ALTER"; each piece starts at its statement,
// ends before the line of its first "GO" and keeps no other "GO".
QStringList tablePieces(const QString &master);
// The master of further objects: a piece for each "/****" header, up to
// the next one, without any "GO".
QStringList objectPieces(const QString &master);
// The procedure master: a piece for each "/******" header, without "--",
// starting at the object's "create" and without any "GO".
QStringList procedurePieces(const QString &master);
// The text with every "--" taken out (the pre-update script).
QString withoutDashes(QString text);
// The first line of a procedure script: "/*@" + date + "@*/".
QString markerLine(const QString &date);

} // namespace UpgradeScriptCutter
