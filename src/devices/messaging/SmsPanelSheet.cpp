/*
 * Reshapes the phone-book list into the fixed column layout of an SMS panel's import sheet. Titles
 * and rows are both produced from kColumns followed by the occasion columns, so their positions
 * agree.
 */
#include "devices/messaging/SmsPanelSheet.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

struct SheetColumn
{
    const char *title;
    const char *field;   // empty: the column stays empty
};

// The order here is the sheet's order. A change moves the title and the data together, while two
// columns may read the same field, as LName does.
const SheetColumn kColumns[] = {
    {"شماره همراه", "Mobile014Call"}, {"ایمیل", "Email01"},   {"آدرس", "Address01"},   {"نام", "FName"},
    {"نام خانوادگی", "LName"},       {"شرکت/سازمان", "WorkName"}, {"نام مستعار", "LName"}, {"جنسیت", ""},
    {"تلفن", "Tel01"},               {"فکس", "Fax01"},          {"شرح", ""},            {"تاریخ تولد", "BirthDate"},
    {"کد پستی", "PostCode"},         {"وب سایت", "Web01"},      {"شناسه پیام رسان", ""}, {"گروه ها", ""},
};

constexpr int kOccasions = 10;

} // namespace

QString SmsPanelSheet::fileName(int companyId, const QString &solarDate, const QTime &time)
{
    const QString clock = time.isValid() ? time.toString(u"HHmmss"_s) : u"010101"_s;
    return u"PhoneBook"_s + QString::number(companyId) + u"-"_s + QString(solarDate).remove(u'/') + u"-"_s + clock
           + u".xlsx"_s;
}

QStringList SmsPanelSheet::titles()
{
    QStringList out;
    for (const SheetColumn &c : kColumns)
        out << QString::fromUtf8(c.title);
    for (int i = 1; i <= kOccasions; ++i)
        out << u"مناسبت "_s + QString::number(i);
    return out;
}

DataSet SmsPanelSheet::rowsOf(const MemoryTable &list)
{
    QStringList fields;
    // The 16 table columns and 10 occasions give C01 to C26; the two-digit padding must match the
    // names the phone-book window gives its export grid.
    for (int i = 1; i <= int(std::size(kColumns)) + kOccasions; ++i)
        fields << u"C%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    DataSet sheet(fields);
    QString spare;
    for (int pos = 0; pos < list.RecordCount(); ++pos) {
        QVariantList row;
        for (const SheetColumn &c : kColumns) {
            // A column without a field, or whose field the list does not have, gets -1 and stays
            // an empty cell, so later cells keep their places.
            const int field = *c.field ? list.fieldIndex(QString::fromLatin1(c.field)) : -1;
            row << (field >= 0 ? MemoryTable::textOf(list.valueAt(pos, field), spare).toString() : QString());
        }
        for (int i = 0; i < kOccasions; ++i)
            row << QString();
        sheet.appendRow(row);
    }
    return sheet;
}
