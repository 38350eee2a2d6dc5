#include "database/procedures/documents/CarSaleProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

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
    const bool readOne = c.integer(p("@IDWhatWork")) == kReadOne;
    return c.db().query(p("SELECT %1 FROM Car4Sale WHERE Id = :id AND :readOne = 1").arg(p(kColumns)),
                        {{p("id"), c.int64(p("@ID_In"))}, {p("readOne"), readOne ? 1 : 0}});
}

} // namespace

void registerCarSaleProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AvAc_Car4Sale"),
                 {p("@ID_In"), p("@IDCarWorkType_In"), p("@IDWork_In"), p("@DocDate_01"), p("@DocDate_02"),
                  p("@IDCarType_In"), p("@IDWhatWork")},
                 avAcCar4Sale);
}
