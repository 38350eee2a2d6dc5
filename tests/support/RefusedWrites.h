#pragma once

#include "platform/data/Database.h"

#include <QString>

// Makes every insert into and update of a table fail inside the database, as
// a full disk or a broken constraint would: the statements before it run,
// the one that writes the table is refused.
inline void refuseWritesTo(Database &db, const QString &table)
{
    if (db.dialect().isPostgres()) {
        db.execDdl(QStringLiteral("CREATE OR REPLACE FUNCTION refuse_write() RETURNS trigger AS "
                                  "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"));
        db.execDdl(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE ON %1 "
                                  "FOR EACH ROW EXECUTE FUNCTION refuse_write()")
                       .arg(table));
        return;
    }
    for (const char *event : {"INSERT", "UPDATE"})
        db.execDdl(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(table, QLatin1String(event)));
}
