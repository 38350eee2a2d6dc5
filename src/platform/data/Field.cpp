#include "Field.h"

namespace {

// Text from the database may carry blanks or separators typed by hand; a
// value that is not a number reads as 0, as the forms expect of an empty field.
qint64 toInt64(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return static_cast<qint64>(v.toDouble());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return n;
        const double d = s.toDouble(&ok);
        return ok ? static_cast<qint64>(d) : 0;
    }
    default: {
        const qint64 n = v.toLongLong(&ok);
        return ok ? n : 0;
    }
    }
}

} // namespace

QString Field::AsString() const
{
    if (m_value.isNull())
        return QString();
    if (m_value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(m_value.toByteArray());
    return m_value.toString();
}

int Field::AsInteger() const
{
    return static_cast<int>(toInt64(m_value));
}

qint64 Field::AsLargeInt() const
{
    return toInt64(m_value);
}

double Field::AsFloat() const
{
    if (m_value.isNull())
        return 0.0;
    bool ok = false;
    const double d = m_value.toDouble(&ok);
    return ok ? d : 0.0;
}

bool Field::AsBoolean() const
{
    if (m_value.isNull())
        return false;
    if (m_value.typeId() == QMetaType::Bool)
        return m_value.toBool();
    if (m_value.typeId() == QMetaType::QString) {
        const QString s = m_value.toString().trimmed().toLower();
        return s == QLatin1String("true") || (s.toLongLong() != 0);
    }
    return toInt64(m_value) != 0;
}
