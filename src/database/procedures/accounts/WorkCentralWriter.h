#pragma once

#include <QStringList>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The body of AA_CreateEdit_MainWorkCentral: every change of a project
// (group 6) or cost centre (group 7), chosen by the operation code, each in
// one transaction (the registry's).
//
// Create and edit answer the item's id, 0 when refused: an empty name, a
// code another item of the same group already has (0 means no code and may
// repeat), a group that is neither 6 nor 7, or (create) a parent that is
// missing, of another group or of level 5. An edit changes the index, code,
// name and end date only. Delete answers 1 or the refusal of AnalysisUsage;
// activity answers the id, 0 when the item is missing.
class WorkCentralWriter
{
public:
    explicit WorkCentralWriter(Database &db) : m_db(db) {}

    qint64 run(const ProcedureContext &c);

    static QStringList parameterNames();

private:
    qint64 create(const ProcedureContext &c);
    qint64 edit(const ProcedureContext &c);
    qint64 remove(qint64 id);
    qint64 setActivity(qint64 id, int visible);

    Database &m_db;
};
