/*
 * Loads a detail account or a cost object by id into the matching public record, for other code to
 * read after the call. Both fetches have the same shape: clear the flag and the record, call the
 * procedure, check for a row, copy its columns. They share one selection flag, held by reference,
 * so it tells about the latest fetch of either kind and should be read before the next one. The
 * detail account also needs AccountRecord, which works out its balance status.
 */
#include "hub/records/DetailAccountRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

// The flag and the record are cleared ahead of the zero test, so every early return (id 0, failed
// call, no row) leaves an empty account and a false flag instead of the previous account.
void DetailAccountRecords::PRO_Get_1Tafsili_Of_MainTafsili(int Id_In)
{
    m_selectFlag = false;
    Main1Tafsili = TMain1Tafsili();
    if (Id_In == 0)
        return;
    DataSet row;
    try {
        // Just the id and the working year carry values; the other filters go as 0 or empty text.
        row = m_env.connection().call(u"Av_MainTafsili"_s,
                                      {{u"@id_In"_s, Id_In},
                                       {u"@IdGroup_In"_s, QString()},
                                       {u"@SubAcc_In"_s, 0},
                                       {u"@LvAcc_In"_s, 0},
                                       {u"@IdUpAcc_In"_s, 0},
                                       {u"@VisableRow_In"_s, 0},
                                       {u"@IDYears_In"_s, m_env.details().YearsID}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the detail account failed"_s, u"PRO_Get_1Tafsili_Of_MainTafsili"_s);
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    // Raised before the copy, so the flag is already true while fillTafsili asks m_balances for
    // the balance.
    m_selectFlag = true;
    fillTafsili(row);
}

// Expects a row set that is not empty and stands on the wanted row; the caller checks both.
// Columns are found by name, so a renamed procedure column has to be renamed here too. Most whole
// numbers are narrowed to the width of their field, while CodeAcc and the limits are taken without
// a cast.
void DetailAccountRecords::fillTafsili(const DataSet &row)
{
    const RowReader r(row);
    TMain1Tafsili &t = Main1Tafsili;
    t.IdAcc = quint32(r.whole("Id"));
    t.Id_Up = quint32(r.whole("Id_Up"));
    t.IdGroup = r.text("IdGroup");
    t.ShakhesAcc = qint32(r.whole("shakhes"));
    t.CodeAcc = r.whole("CodeAcc");
    t.IDYears = r.text("IDYears");
    t.VisableRow = qint16(r.whole("VisableRow"));
    t.Lv4Acc = quint16(r.whole("Lv_Acc"));
    t.SubAcc = quint16(r.whole("SubAcc"));
    t.CostCentral = qint32(r.whole("CostCentral"));
    t.ProjectCentral = qint32(r.whole("ProjectCentral"));
    t.ID4RowDoc = qint32(r.whole("ID4RowDoc"));
    t.NameFull = r.text("NameFull");
    t.Nm4Acc = r.text("nameacc");
    t.NameUpOnly = r.text("NameUpOnly");
    // Not a column of the row: the status is worked out by m_balances for the fixed span
    // 1300/01/01 to 1500/01/01, not for the working year. It uses t.IdAcc, so the id has to be
    // copied before this line.
    t.StatusBedBes = m_balances.PRO_GetStr_StatusBedBesTafsili(t.IdAcc, u"1300/01/01"_s, u"1500/01/01"_s, 1, 0);
    // The text came back as the return value, but the number is picked up from a member of the
    // same object. Keep this directly after the call, before anything else uses m_balances.
    t.StatusBedBesInt = m_balances.RemainTafsili4Out;
    t.MaxBed = r.whole("MaxBed");
    t.MaxBes = r.whole("MaxBes");
    t.MaxBedWithDoc = r.whole("MaxBedWithDoc");
    t.MaxBesWithdoc = r.whole("MaxBesWithdoc");
    t.MaxChekD = r.whole("MaxChekD");
    t.MaxChekP = r.whole("MaxChekP");
    t.AccStatusType = quint16(r.whole("AccStatusType"));
    t.MelliCode = r.text("MelliCode");
    t.EconomyID = r.text("EconomyID");
    t.PostCode = r.text("PostCode");
    t.CountryID = qint32(r.whole("CountryID"));
    t.CityID = qint32(r.whole("CityID"));
    t.CardBank01 = r.text("CardBank01");
    t.CardBank02 = r.text("CardBank02");
    t.CardBank03 = r.text("CardBank03");
    t.CardBank04 = r.text("CardBank04");
    t.DescAcc = r.text("DescAcc");
    t.Seller_Name = r.text("Seller_Name");
    t.Distribution_Name = r.text("Distribution_Name");
    t.DriverCar_Name = r.text("DriverCar_Name");
    t.DateCreate = r.text("CreateDate");
    t.DateEdit = r.text("EditDate");
    t.ID4Seller = qint32(r.whole("ID4Seller"));
    t.ID4Distribution = qint32(r.whole("ID4Distribution"));
    t.ID4DriverCar = qint32(r.whole("ID4DriverCar"));
}

// Follows the same steps as the detail account fetch but fills its record in place, with no
// helper. Main1Tafsili is left alone, so after this call the flag no longer says anything about
// that record.
void DetailAccountRecords::PRO_Get_1MainWorkCentral(int Id_In)
{
    m_selectFlag = false;
    Main1WorkCentral = TMain1WorkCentral();
    if (Id_In == 0)
        return;
    DataSet row;
    try {
        // The id is the one filter with a value, and no working year is sent, unlike in the detail
        // account call.
        row = m_env.connection().call(u"AV_MainWorkCentral"_s,
                                      {{u"@Id4_In"_s, Id_In},
                                       {u"@IdGroup4_In"_s, 0},
                                       {u"@Sub4_In"_s, 0},
                                       {u"@Lv4_In"_s, 0},
                                       {u"@IdUp4_In"_s, 0},
                                       {u"@VisableRow4_In"_s, 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the cost centre failed"_s, u"PRO_Get_1MainWorkCentral"_s);
        return;
    }
    // An unknown id is not an error: nothing is reported, and the caller sees a false flag and an
    // empty record.
    if (row.IsEmpty())
        return;
    row.First();
    m_selectFlag = true;
    const RowReader r(row);
    TMain1WorkCentral &w = Main1WorkCentral;
    w.Id = quint32(r.whole("id"));
    w.IdGroup = quint32(r.whole("IdGroup"));
    w.shakhes = quint32(r.whole("shakhes"));
    w.CodeAcc = quint32(r.whole("CodeAcc"));
    w.NameAcc = r.text("NameAcc");
    w.Lv_Acc = qint16(r.whole("Lv_Acc"));
    w.SubAcc = qint16(r.whole("SubAcc"));
    w.Id_Up = quint32(r.whole("ID_Up"));
    w.ExpiryDate = r.text("ExpiryDate");
    w.CreateDate = r.text("CreateDate");
    w.EditDate = r.text("EditDate");
    w.VisableRow = qint16(r.whole("VisableRow"));
    w.NameUpOnly = r.text("NameUpOnly");
}
