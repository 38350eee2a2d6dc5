/*
 * Reads one car for sale by its id and turns the row into a typed record. The public method resets
 * the record, calls the procedure and hands the first row to carOf, so the record holds either a
 * complete row or its defaults. The return value tells the two apart.
 */
#include "hub/documents/CarSaleDetails.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReadOne = 601;

// Copies the row by column name into a fresh record. The three helpers convert to text, 64-bit
// integer or double, and a value that does not convert becomes empty or 0 instead of raising an
// error.
TDetails1_Car4Sale carOf(const DataSet &ds)
{
    auto text = [&ds](const char *name) { return ds.value(QString::fromUtf8(name)).toString(); };
    auto whole = [&ds](const char *name) { return ds.value(QString::fromUtf8(name)).toLongLong(); };
    auto real = [&ds](const char *name) { return ds.value(QString::fromUtf8(name)).toDouble(); };
    TDetails1_Car4Sale r;
    // Integers are read as 64-bit and then narrowed to the width of the record's field.
    r.Id = qint32(whole("Id"));
    r.ID4_UnYr = qint32(whole("ID4_UnYr"));
    r.ID_Doc = qint32(whole("ID_Doc"));
    r.DocDate = text("DocDate");
    r.PaperNum = text("PaperNum");
    r.Id_Acc = qint32(whole("Id_Acc"));
    r.AccDesc = text("AccDesc");
    r.FName = text("FName");
    r.LName = text("LName");
    r.IDCarWorkType = qint32(whole("IDCarWorkType"));
    r.IDCarType = qint32(whole("IDCarType"));
    r.IDCarBrand = qint32(whole("IDCarBrand"));
    r.CarTonnage = real("CarTonnage");
    r.CarYears_S = qint32(whole("CarYears_S"));
    r.CarYears_M = qint32(whole("CarYears_M"));
    r.CarColor = text("CarColor");
    r.Crankshaft = text("Crankshaft");
    r.Cylinder = qint32(whole("Cylinder"));
    r.TireFront = real("TireFront");
    r.TireBack = real("TireBack");
    r.RoomFront = real("RoomFront");
    r.RoomBack = real("RoomBack");
    r.InsuranceMonth = quint16(whole("InsuranceMonth"));
    r.InsuranceDiscount = quint16(whole("InsuranceDiscount"));
    // The price keeps the full 64 bits, as it can exceed the 2,147,483,647 that a 32-bit field
    // holds.
    r.CarFee = whole("CarFee");
    r.Tel01 = text("Tel01");
    r.Mob01 = text("Mob01");
    r.Address01 = text("Address01");
    r.IDWork = quint16(whole("IDWork"));
    r.StatusSale = quint16(whole("StatusSale"));
    r.Explanation = text("Explanation");
    r.ID_Input = qint32(whole("ID_Input"));
    r.Id_CreateUser = qint32(whole("Id_CreateUser"));
    r.Id_EditUser = qint32(whole("Id_EditUser"));
    r.Ts4Print = quint16(whole("Ts4Print"));
    r.YearsID = quint16(whole("YearsID"));
    return r;
}

} // namespace

bool CarSaleDetails::PRO_GetDetails1_Car4Sale(quint32 IdMain_In)
{
    // Reset ahead of the id check, so a call with id 0 also clears the car read before.
    Details1_Car4Sale = {};
    if (IdMain_In == 0)
        return false;
    try {
        // Only the id and the read mode carry a value here; the other parameters are passed as 0
        // or empty text. The id is widened to a signed 64-bit number, so one above 2,147,483,647
        // stays positive.
        DataSet ds = m_ctx.caller.call(u"AvAc_Car4Sale"_s, {{u"@ID_In"_s, qint64(IdMain_In)},
                                                            {u"@IDCarWorkType_In"_s, 0},
                                                            {u"@IDWork_In"_s, 0},
                                                            {u"@DocDate_01"_s, QString()},
                                                            {u"@DocDate_02"_s, QString()},
                                                            {u"@IDCarType_In"_s, 0},
                                                            {u"@IDWhatWork"_s, kReadOne}});
        ds.First();
        if (ds.IsEmpty())
            return false;
        // Assigned only once carOf has built the whole record, so an exception while reading a
        // column leaves the reset record and not a partly filled one.
        Details1_Car4Sale = carOf(ds);
        return true;
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"PRO_GetDetails1_Car4Sale"_s);
        return false;
    }
}
