/*
 * Runs typed SQL on either engine. For PostgreSQL the text goes through whole; otherwise a single
 * pass over the characters cuts it at semicolons, leaving out comments and empty statements.
 */
#include "SqlBatch.h"

#include "platform/data/Database.h"

QStringList SqlBatch::statements(const QString &text)
{
    QStringList out;
    QString current;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        // Inside quotes everything is copied, semicolons and "--" too. A doubled quote closes and
        // reopens at once, so 'it''s' stays whole.
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < text.size() && text.at(i) != QLatin1Char('\n'))
                ++i;
            // The line feed replaces the comment and keeps the words around it apart.
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? int(text.size()) : end + 1;
            current += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void SqlBatch::run(Database &db, const QString &text)
{
    if (db.dialect().isPostgres()) {
        db.execDdl(text);
        return;
    }
    for (const QString &statement : statements(text))
        db.execDdl(statement);
}
