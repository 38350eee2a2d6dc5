#pragma once

#include <QString>

class Database;

// The whole check of an SQLite file that "PRAGMA integrity_check" makes,
// shared between connections on their own threads: one "PRAGMA quick_check"
// of the whole file (every page used once, every tree in order, every
// record well formed, the NOT NULL and CHECK rules), and the comparison of
// each index with its table, which the quick check leaves out. The pragma
// compares every index of a table in one pass on one thread, so a file of a
// million voucher rows and their seven indexes took most of a minute; here
// each plain index (columns of its table, binary order, neither unique nor
// partial) is its own share: every row of the table has its entry, found
// by the entry's whole key, and the index holds as many entries as the
// table holds rows. A table with any other index, without rowid, or with a
// column named rowid is left to the pragma for that table. The names come
// from the file and enter the statements quoted.
class SqliteIntegrityCheck
{
public:
    // The faults found, in the pragma's words, one a line; "ok" when none.
    // Throws DbError when the file cannot be read at all.
    static QString verdictOf(Database &db);
};
