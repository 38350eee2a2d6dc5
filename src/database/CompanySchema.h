#pragma once

#include "platform/data/SchemaRunner.h"

class Database;

// The company database's schema scripts, carried inside the program, and
// the release stamp a database records once it holds all of them.
namespace CompanySchema {

QList<SchemaRunner::Script> scripts();
// Brings a company database up to the newest schema; answers how many scripts ran.
int upgrade(Database &db);

// The same in steps, for an upgrade that shows its way: the scripts the
// database has not seen, lowest number first; one of them applied in its
// own transaction with its version row (throws DbError, leaving the
// database at the last good script); and the work that follows scripts.
QList<SchemaRunner::Script> pendingScripts(Database &db);
void applyScript(Database &db, const SchemaRunner::Script &script);
void finishUpgrade(Database &db, int scriptsRun);

// A delivered script of re-creatable objects (views, triggers, indexes),
// run whole in one transaction; throws DbError, leaving nothing of it.
void runObjectScript(Database &db, const QString &text);

// This build's release, "yyyymmdd": the stamp its scripts bring a database to.
QString releaseStamp();
// Whether every script of this build is recorded in the database.
bool holdsEveryScript(Database &db);
// The release the database records (DBDetails.LastUpDate) when it holds
// every script of this build; empty when it lacks one, so that it sorts
// before any release.
QString databaseStamp(Database &db);
// Records this build's release in the database, once its upgrade is done.
void recordRelease(Database &db);

} // namespace CompanySchema
