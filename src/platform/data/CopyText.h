#pragma once

#include <QByteArrayView>
#include <QVariant>
#include <string>
#include <string_view>

// Rows in the text form of PostgreSQL's COPY, gathered value by value
// before a copy is opened (PostgresCopy sends them): values are separated
// by tabs and rows ended by line ends; backslash, tab and line ends are
// escaped, a null is \N, bytes are in hex. Whole numbers, reals and texts,
// nearly every value a bulk write sends, are written straight into the
// stream, which a standard string gathers: it takes the many small pieces
// of a million rows with less work a piece than QByteArray does.
class CopyText
{
public:
    explicit CopyText(qsizetype columns) : m_columns(columns) {}

    void integer(qint64 value);
    void real(double value);
    void text(QByteArrayView utf8);
    void value(const QVariant &value);
    // Ends the row; a row of too few or too many values is dropped and
    // answers false.
    bool endRow();

    std::string_view rows() const { return m_text; }
    qsizetype size() const { return qsizetype(m_text.size()); }
    void clear();

private:
    void separate();

    qsizetype m_columns;
    std::string m_text;
    // Where the row being built starts and how many values it has.
    size_t m_rowStart = 0;
    qsizetype m_given = 0;
};
