/*
 * Lists the delivery details held on invoice headers and writes one invoice's details back. Each
 * listed row carries its EditVersion, which the caller returns in Details::editVersion. write
 * claims that version before it updates the header and throws when the claim is refused. It opens
 * no transaction of its own, so the claim and the update stand or fall together only inside the
 * caller's.
 */
#include "database/procedures/reports/InvoiceDetails.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/documents/EditVersionClaim.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHeaders = u"MainWorkOnStuff"_s;
// The greatest lengths, in QString characters, at which write stores the texts; longer ones are
// cut, not refused.
constexpr int kDriverName = 50;
constexpr int kCarNumber = 20;
constexpr int kTransferee = 50;
constexpr int kExplanation = 500;

} // namespace

// The driver's name is the one written on the invoice, else its account's;
// the distributor's is its account's.
DataSet InvoiceDetails::list(const Range &range) const
{
    // The account joins are LEFT joins, so an invoice without a marketer, driver or distributor is
    // still listed, with an empty name. Both date bounds are inclusive.
    return DirectQuery::read(
        m_db,
        u"SELECT w.id AS Id, w.ID_Input, w.Id_Acc, w.DecisiveNum, w.Id_WokInput, w.PaperNum, w.DocDate, w.WorkDate, "
          "COALESCE(a.shakhes, 0) AS shakhesAcc, COALESCE(a.nameacc, '') AS NameAcc, "
          "COALESCE(a.CodeAcc, 0) AS CodeAcc, COALESCE(s.nameacc, '') AS NameSaller, w.CarNumber, "
          "w.Transferee AS transferee, w.ID4DriverCar, "
          "CASE WHEN w.DriverCarName <> '' THEN w.DriverCarName ELSE COALESCE(v.nameacc, '') END AS NameDriverCar, "
          "w.ID4Distribution, COALESCE(d.nameacc, '') AS NameDistribution, w.Explanation, w.EditVersion "
          "FROM MainWorkOnStuff w "
          "LEFT JOIN MainAcc a ON a.id = w.Id_Acc "
          "LEFT JOIN MainAcc s ON s.id = w.IDSaller AND w.IDSaller > 0 "
          "LEFT JOIN MainAcc v ON v.id = w.ID4DriverCar AND w.ID4DriverCar > 0 "
          "LEFT JOIN MainAcc d ON d.id = w.ID4Distribution AND w.ID4Distribution > 0 "
          "WHERE w.YearsID = :period AND w.ID_Input = :kind AND w.DocDate >= :from AND w.DocDate <= :to "
          "ORDER BY w.DocDate, w.Id_WokInput, w.id"_s,
        {{u"period"_s, range.period}, {u"kind"_s, range.kind}, {u"from"_s, range.from}, {u"to"_s, range.to}});
}

void InvoiceDetails::write(const Details &details) const
{
    // The claim has to precede the update: a negative result leaves by the exception before any
    // detail is written.
    if (EditVersionClaim::claim(m_db, kHeaders, details.id, details.editVersion) < 0)
        throw DbError(changedText());
    m_db.exec(u"UPDATE MainWorkOnStuff SET WorkDate = :due, CarNumber = :car, Transferee = :receiver, "
                "ID4DriverCar = :driver, DriverCarName = :driverName, ID4Distribution = :distribution, "
                "Explanation = :explanation WHERE id = :id"_s,
              {{u"due"_s, details.workDate.trimmed()},
               {u"car"_s, details.carNumber.left(kCarNumber)},
               {u"receiver"_s, details.transferee.left(kTransferee)},
               {u"driver"_s, details.driver},
               {u"driverName"_s, details.driverName.left(kDriverName)},
               {u"distribution"_s, details.distribution},
               {u"explanation"_s, details.explanation.left(kExplanation)},
               {u"id"_s, details.id}});
}

// Tells the user that another workstation changed and saved the invoice meanwhile and that the
// changes were not saved.
QString InvoiceDetails::changedText()
{
    return u"این فاکتور در همین حال در ایستگاه کاری دیگری تغییر کرده و ذخیره شده است"_s + u"\r\r"_s
           + u"تغییرات ذخیره نشد"_s;
}
