/*
 * Holds the checks, the stored procedure call and the type filter behind the car-for-sale form as
 * static functions without state of their own. A caller runs check first, shows the message for
 * any result but Nothing, and then calls save, which does not repeat the checks. filterTypes
 * stands apart and works on types already loaded, without a query.
 */
#include "invoices/counter/Car4SaleEntry.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kCarForSaleInput = 3333001;

} // namespace

// The requester is tested first, so when both parts are incomplete only Requester is reported. One
// model year is enough: CarYears_S 1398 with CarYears_M 0 passes, both 0 fails.
Car4SaleEntry::Missing Car4SaleEntry::check(const TDetails1_Car4Sale &car)
{
    if (car.LName.trimmed().isEmpty() || car.Mob01.trimmed().isEmpty())
        return Missing::Requester;
    if (car.IDCarType <= 0 || (car.CarYears_S == 0 && car.CarYears_M == 0) || car.CarFee <= 0)
        return Missing::Car;
    return Missing::Nothing;
}

QString Car4SaleEntry::message(Missing missing)
{
    switch (missing) {
    case Missing::Requester:
        return u"مشخصات درخواست کننده را بنویسید"_s;
    case Missing::Car:
        return u"مشخصات خودرو را بنویسید"_s;
    case Missing::Nothing:
        break;
    }
    return QString();
}

qint64 Car4SaleEntry::save(CompanyConnection &company, const TDetails1_Car4Sale &car, int yearsId, int userId)
{
    // The id alone chooses the work code: 0 sends 10 for an insert, 57 sends 20 for an update. The
    // requester's texts are trimmed here, as check trims the two it tests, while PaperNum and
    // Explanation go as typed.
    const DataSet answer = company.call(
        u"AA_CreateEdit_Car4Sale"_s,
        {{u"@ID_In"_s, car.Id},
         {u"@IDWork"_s, car.Id > 0 ? kUpdate : kInsert},
         {u"@DocDate_In"_s, car.DocDate},
         {u"@PaperNum_In"_s, car.PaperNum},
         {u"@FName_In"_s, car.FName.trimmed()},
         {u"@LName_In"_s, car.LName.trimmed()},
         {u"@Mob01_In"_s, car.Mob01.trimmed()},
         {u"@Tel01_In"_s, car.Tel01.trimmed()},
         {u"@Address01_In"_s, car.Address01.trimmed()},
         {u"@IDCarWorkType_In"_s, car.IDCarWorkType},
         {u"@IDCarType_In"_s, car.IDCarType},
         {u"@IDCarBrand_In"_s, car.IDCarBrand},
         {u"@CarTonnage_In"_s, car.CarTonnage},
         {u"@CarYears_S_In"_s, car.CarYears_S},
         {u"@CarYears_M_In"_s, car.CarYears_M},
         {u"@CarColor_In"_s, car.CarColor},
         {u"@Crankshaft_In"_s, car.Crankshaft},
         {u"@Cylinder_In"_s, car.Cylinder},
         {u"@TireFront_In"_s, car.TireFront},
         {u"@TireBack_In"_s, car.TireBack},
         {u"@RoomFront_In"_s, car.RoomFront},
         {u"@RoomBack_In"_s, car.RoomBack},
         {u"@InsuranceMonth_In"_s, car.InsuranceMonth},
         {u"@InsuranceDiscount_In"_s, car.InsuranceDiscount},
         {u"@CarFee_In"_s, car.CarFee},
         {u"@Explanation_In"_s, car.Explanation},
         {u"@YearsID_In"_s, yearsId},
         {u"@ID_Input_In"_s, kCarForSaleInput},
         {u"@IdUser_In"_s, userId}});
    return answer.Expr1();
}

void Car4SaleEntry::filterTypes(MemoryTable &types, int use, const QString &text)
{
    const int useField = types.fieldIndex(u"Type4Work"_s);
    const int nameField = types.fieldIndex(u"CarName"_s);
    const QString wanted = text.trimmed().toCaseFolded();
    // Everything is captured by value because the table keeps the filter after this function has
    // returned. The field indexes and the search text are worked out once, not for each record.
    types.setFilter([useField, nameField, wanted, use](const MemoryTable &t, int record) {
        return t.recordWhole(record, useField) == use
            && (wanted.isEmpty() || t.recordText(record, nameField).contains(wanted));
    });
    // The row that was current may now be hidden, so the cursor goes to the first one shown.
    types.First();
}
