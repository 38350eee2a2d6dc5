#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <initializer_list>
#include <variant>

// A settings record read column by column from the current row of a data
// set, each column into the field of the same name. Reading stops at the
// first column the row lacks (DbError): the fields before it hold the new
// values.
template <class Record>
struct RecordColumn
{
    const char *name;
    std::variant<qint32 Record::*, qint16 Record::*, QString Record::*> field;
};

template <class Record>
void readRecordColumns(const DataSet &row, Record &record, std::initializer_list<RecordColumn<Record>> columns)
{
    for (const RecordColumn<Record> &column : columns) {
        const Field value = row.FieldByName(QString::fromLatin1(column.name));
        if (const auto *whole = std::get_if<qint32 Record::*>(&column.field))
            record.*(*whole) = qint32(value.AsInteger());
        else if (const auto *small = std::get_if<qint16 Record::*>(&column.field))
            record.*(*small) = qint16(value.AsInteger());
        else
            record.*std::get<QString Record::*>(column.field) = value.AsString();
    }
}
