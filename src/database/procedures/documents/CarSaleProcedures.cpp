#include "database/procedures/documents/CarSaleProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReadOne = 601;

const char *const kColumns =
    "Id, ID4_UnYr, ID_Doc, DocDate, PaperNum, Id_Acc, AccDesc, FName, LName, IDCarWorkType, IDCarType, IDCarBrand, "
    "CarTonnage, CarYears_S, CarYears_M, CarColor, Crankshaft, Cylinder, TireFront, TireBack, RoomFront, RoomBack, "
    "InsuranceMonth, InsuranceDiscount, CarFee, Tel01, Mob01, Address01, IDWork, StatusSale, Explanation, ID_Input, "
    "Id_CreateUser, Id_EditUser, Ts4Print, YearsID";

// Operation 601 answers the one record of @ID_In. Other operations answer
// the columns without rows.
DataSet avAcCar4Sale(ProcedureContext &c)
{
    const bool readOne = c.integer(u"@IDWhatWork"_s) == kReadOne;
    return c.db().query(u"SELECT %1 FROM Car4Sale WHERE Id = :id AND :readOne = 1"_s.arg(QString::fromUtf8(kColumns)),
                        {{u"id"_s, c.int64(u"@ID_In"_s)}, {u"readOne"_s, readOne ? 1 : 0}});
}

} // namespace

void registerCarSaleProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AvAc_Car4Sale"_s,
                 {u"@ID_In"_s, u"@IDCarWorkType_In"_s, u"@IDWork_In"_s, u"@DocDate_01"_s, u"@DocDate_02"_s,
                  u"@IDCarType_In"_s, u"@IDWhatWork"_s},
                 avAcCar4Sale);
}
