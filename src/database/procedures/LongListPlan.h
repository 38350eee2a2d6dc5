#pragma once

class Database;

// How a procedure's statements over a great many rows (a year's cheques, an
// account's voucher rows) are planned on PostgreSQL for the rest of the
// procedure's transaction; nothing on SQLite.
namespace LongListPlan {

// PostgreSQL plans a statement it has run five times once for any values,
// as if for a few rows, and keeps that plan: a long list read with it takes
// twice as long. Each run is planned for its own values instead. A plan over
// many rows is costly enough for PostgreSQL to compile it to machine code
// first, which takes longer than running it: the statements are run as
// planned. Their hashes and sorts of a year's rows would spill to disk in
// the server's default working memory; they are given room for them.
void forTheseValues(Database &db);

} // namespace LongListPlan
