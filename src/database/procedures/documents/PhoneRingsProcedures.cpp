/*
 * Logs telephone calls and lists them back through one registered procedure, where @IDWork picks
 * the branch. Appending stores the call with its number normalised; listing joins each call to the
 * phone book, the account and the blocked list, then adds two text columns put together in code.
 * The branches meet only in the PhoneRings table.
 */
#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/vocabulary/PhoneNumBlockWork.h"
#include "database/vocabulary/PhoneRingsWork.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The one display text of a call, three lines: the number with the
// contact's name, when it rang, and the account.
QString ringDetails(const QVariantList &row)
{
    // The positions follow the SELECT list in calls(): 1 is the number, 4 and 5 the date and time,
    // 6 the contact's name, 7 the account. A change of order there must be made here too.
    const QString number = row.at(1).toString();
    const QString contact = row.at(6).toString().trimmed();
    const QString account = row.at(7).toString().trimmed();
    return (contact.isEmpty() ? number : number + u" "_s + contact) + u"\n"_s + row.at(4).toString() + u"  "_s
           + row.at(5).toString() + u"\n"_s + account;
}

DataSet calls(ProcedureContext &c)
{
    // A filter is switched off by an empty text, not by NULL: with NULL both sides of its OR would
    // be unknown and no row would come back. Both dates are inclusive. The left joins keep calls
    // whose contact or account is not found.
    const DataSet read = c.db().query(
        u"SELECT r.ID, r.PhoneNumber, r.IDPhoneBook, r.IDAcc, r.DateRing, r.TimeRing, "
          "TRIM(COALESCE(b.FName, '') || ' ' || COALESCE(b.LName, '')) AS NamePhone, "
          "COALESCE(m.nameacc, '') AS NameAcc, COALESCE(b.Address01, '') AS Address01, "
          "CASE WHEN EXISTS (SELECT 1 FROM PhoneNumBlock k WHERE k.PhoneNumber = r.PhoneNumber) THEN 2 ELSE 0 END "
          "AS PhoneBlock FROM PhoneRings r LEFT JOIN PhoneBook b ON b.Id = r.IDPhoneBook "
          "LEFT JOIN MainAcc m ON m.id = r.IDAcc "
          "WHERE (:number = '' OR r.PhoneNumber = :number) AND (:first = '' OR r.DateRing >= :first) "
          "AND (:last = '' OR r.DateRing <= :last) ORDER BY r.ID DESC"_s,
        {{u"number"_s, nonNullText(c.text(u"@PhoneNumber_In"_s).trimmed())},
         {u"first"_s, nonNullText(c.text(u"@DateRing01"_s).trimmed())},
         {u"last"_s, nonNullText(c.text(u"@DateRing02"_s).trimmed())}});
    QStringList columns = read.fieldNames();
    columns << u"RingDetails"_s << u"RingDateTime"_s;
    DataSet answer(columns);
    for (QVariantList row : read.allRows()) {
        const QString when = row.at(4).toString() + u" "_s + row.at(5).toString();
        // The values go on in the order in which their two names were added to the columns.
        row << ringDetails(row) << when;
        answer.appendRow(row);
    }
    return answer;
}

// The number is kept as the blocked list keeps it, so that the red mark
// of a blocked caller finds it.
DataSet append(ProcedureContext &c)
{
    const QString number = PhoneNumBlockWork::normalised(c.text(u"@PhoneNumber_In"_s));
    // @DateRing01 starts the period when listing, but here it is the date of the call itself.
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO PhoneRings (PhoneNumber, IDPhoneBook, IDAcc, DateRing, TimeRing) "
          "VALUES (:number, :phone, :acc, :date, :time)"_s,
        {{u"number"_s, number},
         {u"phone"_s, c.int64(u"@IDPhoneBook_In"_s)},
         {u"acc"_s, c.int64(u"@IDAcc_In"_s)},
         {u"date"_s, nonNullText(c.text(u"@DateRing01"_s).trimmed())},
         {u"time"_s, nonNullText(c.text(u"@TimeRing_In"_s).trimmed())}},
        u"ID"_s));
}

DataSet acAvPhoneRings(ProcedureContext &c)
{
    switch (c.integer(u"@IDWork"_s)) {
    case PhoneRingsWork::Calls:
        return calls(c);
    case PhoneRingsWork::Append:
        return append(c);
    default:
        return DataSet();
    }
}

} // namespace

void registerPhoneRingsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"ACAv_PhoneRings"_s,
                 {u"@ID_In"_s, u"@IDPhoneBook_In"_s, u"@IDAcc_In"_s, u"@PhoneNumber_In"_s, u"@DateRing01"_s,
                  u"@DateRing02"_s, u"@IDWork"_s, u"@TimeRing_In"_s},
                 acAvPhoneRings);
}
