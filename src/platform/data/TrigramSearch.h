#pragma once

#include <QString>

class SqlDialect;

// A substring search over a text column served by a trigram index. On
// SQLite the index is an FTS5 table with the trigram tokenizer whose rowid is
// the searched table's id; on PostgreSQL a pg_trgm GIN index that LIKE uses
// by itself. The caller keeps its own LIKE test, which alone decides what
// matches: the index only narrows the rows read.
class TrigramSearch
{
public:
    // The condition naming the candidate ids, with :param bound to
    // phrase(text); empty when the engine needs none or the text is too short
    // to have a trigram.
    static QString candidates(const SqlDialect &dialect, const QString &idExpression, const QString &indexTable,
                              const QString &text, const QString &param);
    // The text as one FTS5 phrase: in double quotes, inner quotes doubled.
    static QString phrase(const QString &text);
    // The LIKE pattern (with ESCAPE '\') matching any text that holds the
    // given one; the user's wildcard characters are taken literally.
    static QString containsPattern(const QString &text);
};
