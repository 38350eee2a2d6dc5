/*
 * Keeps non-empty cells in a hash keyed by row and column, and widens the used range as each one
 * is stored. Reading a value looks the cell up, turns it into a QVariant by its kind, and sends
 * date-styled numbers through dateFromSerial with the sheet's own calendar.
 */
#include "XlsxSheet.h"

#include <QDateTime>
#include <cmath>

XlsxSheet::XlsxSheet(const QString &name, bool date1904)
    : m_name(name), m_date1904(date1904)
{
}

XlsxCell XlsxSheet::cell(int row, int column) const
{
    return m_cells.value(key(row, column));
}

QVariant XlsxSheet::value(int row, int column, Dates dates) const
{
    const XlsxCell c = cell(row, column);
    switch (c.kind) {
    case XlsxCell::Kind::Empty:
        return {};
    case XlsxCell::Kind::Text:
    case XlsxCell::Kind::Error:
        return c.text;
    case XlsxCell::Kind::Boolean:
        return c.number != 0;
    case XlsxCell::Kind::Number:
        break;
    }
    // A number in a date format whose serial has no valid date falls through and is returned as
    // the plain number.
    if (c.isDate && dates == Dates::AsDateTime) {
        const QVariant date = dateFromSerial(c.number, m_date1904);
        if (date.isValid())
            return date;
    }
    return c.number;
}

void XlsxSheet::setCell(int row, int column, const XlsxCell &cell)
{
    // Leaving here keeps m_range untouched and any cell already stored at this place unchanged.
    if (cell.isEmpty() || row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return;
    m_cells.insert(key(row, column), cell);
    if (m_range.isEmpty()) {
        m_range = {row, column, row, column};
        return;
    }
    m_range.firstRow = std::min(m_range.firstRow, row);
    m_range.firstColumn = std::min(m_range.firstColumn, column);
    m_range.lastRow = std::max(m_range.lastRow, row);
    m_range.lastColumn = std::max(m_range.lastColumn, column);
}

QVariant XlsxSheet::dateFromSerial(double serial, bool date1904)
{
    constexpr double LastSerial = 2958466;   // 10000-01-01 in the 1900 calendar
    if (!std::isfinite(serial) || serial < 0 || serial >= LastSerial)
        return {};
    qint64 days = qint64(std::floor(serial));
    // The fraction of a day in milliseconds: serial 1.5 gives 43200000, which is noon.
    qint64 msecs = std::llround((serial - double(days)) * 86400000.0);
    // Rounding can reach a full day, which QTime cannot hold, so it carries into the next date.
    if (msecs >= 86400000) {
        ++days;
        msecs -= 86400000;
    }
    // The 1900 calendar counts a 29 February 1900 that never was (serial 60),
    // so serials before it stand one day later than a plain count from the
    // last day of 1899 would give.
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 60)
        date = QDate(1899, 12, 30).addDays(days);
    else
        date = QDate(1899, 12, 31).addDays(days);
    // Still needed after the serial limit, since the 1904 calendar reaches the year 10000 at a
    // smaller serial.
    if (!date.isValid() || date.year() > 9999)
        return {};
    if (msecs == 0)
        return date;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}
