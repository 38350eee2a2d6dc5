#pragma once

#include <QString>
#include <QStringList>

// The layers of the source tree and what each may include, checked over the
// #include lines and string literals of every source file:
//
//   platform   includes nothing of ours above it
//   database   platform only
//   shared     platform and database
//   hub        platform, database, shared; no form folder
//   frame and every subsystem
//              platform, database (never its procedures), shared, hub and
//              their own folder; never another subsystem or the frame
//   reports/common
//              the report base: a subsystem's floor, which the report
//              subsystems (reports/financial, reports/goods) may include
//              and which includes neither of them
//   a module   (the <Name>Module class at the top of a subsystem folder)
//              the hub, shared, platform and its own folder only
//   app        anything
//
// Inside the hub, no two folders include each other. SQL statements are
// written only in the database tier and in the data layer of platform.
class LayerRules
{
public:
    // Answers one line per broken rule, "file:line: what" (empty when the
    // tree holds). `sourceRoot` is the folder that holds platform/, hub/ ...
    static QStringList check(const QString &sourceRoot);

    // The layer of a top folder: 0 platform ... 5 app; -1 when unknown.
    static int layerOf(const QString &topFolder);
};
