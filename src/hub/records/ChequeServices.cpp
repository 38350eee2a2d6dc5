/*
 * Runs the cheque list query for a report and removes a single cheque document, both through
 * database procedures. The report query works on a data set the caller owns: it is closed, given
 * its parameters and opened again, and the rows stay in it for the caller. The removal goes
 * through the connection in HubEnvironment. Neither method returns a result; a failure is reported
 * through the hub and goes no further.
 */
#include "hub/records/ChequeServices.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

void ChequeServices::PRO_ConfigViewDataSP_4RepCheck(DataSet &DataSP_4Rep, int Mn_IdAcc, int Row_IdAcc,
                                                    const QString &DocDate01, const QString &DocDate02,
                                                    const QString &WorkDate01, const QString &WorkDate02,
                                                    int IdStatus, int IDInput, quint32 InpUnit_Code_In,
                                                    quint32 Id_InpUnit_In, int Mn_IdTafsili, int Row_IdTafsili)
{
    DataSP_4Rep.clearFilter();
    DataSP_4Rep.Close();
    // This is a reference to the data set's own parameters, so the values must all be set before
    // Open() below.
    ProcParams &params = DataSP_4Rep.Parameters();
    params.set(u"@Mn_IdAcc"_s, Mn_IdAcc);
    params.set(u"@Row_IdAcc"_s, Row_IdAcc);
    params.set(u"@Mn_IdTafsili"_s, Mn_IdTafsili);
    params.set(u"@Row_IdTafsili"_s, Row_IdTafsili);
    params.set(u"@DocDate01"_s, DocDate01);
    params.set(u"@DocDate02"_s, DocDate02);
    params.set(u"@WorkDate01"_s, WorkDate01);
    params.set(u"@WorkDate02"_s, WorkDate02);
    params.set(u"@IdStatus"_s, IdStatus);
    params.set(u"@IDInput"_s, IDInput);
    // Widened to 64 bits because the value is unsigned: 3000000000 stays positive here, while a
    // 32-bit signed value would turn it into -1294967296.
    params.set(u"@InpUnit_Code_In"_s, qint64(InpUnit_Code_In));
    params.set(u"@Id_InpUnit_In"_s, qint64(Id_InpUnit_In));
    params.set(u"@YearsID_In"_s, 0);
    params.set(u"@CommericalType_In"_s, 0);
    try {
        DataSP_4Rep.Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Opening the cheque report failed"_s, u"PRO_ConfigViewDataSP_4RepCheck"_s);
    }
}

void ChequeServices::PRO_Del1MainRowCheck(int IDMainCheck_In, int InpUnitCode_In, int IdInpUnit_In, int IDMainDoc_In)
{
    // IDMainDoc_In does not count as a key: (0, 0, 0, 55) returns without a call, while (0, 3, 0,
    // 0) goes on to the procedure.
    if (IDMainCheck_In <= 0 && InpUnitCode_In <= 0 && IdInpUnit_In <= 0)
        return;
    try {
        m_env.connection().call(u"AD_Del1MainRowCheck"_s, {{u"@IDMainCheck_In"_s, IDMainCheck_In},
                                                           {u"@InpUnitCode_In"_s, InpUnitCode_In},
                                                           {u"@IdInpUnit_In"_s, IdInpUnit_In},
                                                           {u"@IDMainDoc_In"_s, IDMainDoc_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Deleting the cheque document failed"_s, u"PRO_Del1MainRowCheck"_s);
    }
}
