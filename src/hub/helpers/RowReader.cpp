/*
 * Turns a missing column, or a data set without rows, into an invalid variant, whose Qt
 * conversions give 0 or an empty text, so the three readers need no checks of their own.
 */
#include "hub/helpers/RowReader.h"

#include "platform/data/DataSet.h"

namespace {

QVariant valueOf(const DataSet &row, const char *field)
{
    const QString name = QString::fromLatin1(field);
    return row.hasField(name) && !row.IsEmpty() ? row.value(name) : QVariant();
}

} // namespace

qint64 RowReader::whole(const char *field) const
{
    return valueOf(m_row, field).toLongLong();
}

double RowReader::real(const char *field) const
{
    return valueOf(m_row, field).toDouble();
}

QString RowReader::text(const char *field) const
{
    return valueOf(m_row, field).toString();
}
