#include "hub/records/ChequeServices.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void ChequeServices::PRO_ConfigViewDataSP_4RepCheck(DataSet &DataSP_4Rep, int Mn_IdAcc, int Row_IdAcc,
                                                    const QString &DocDate01, const QString &DocDate02,
                                                    const QString &WorkDate01, const QString &WorkDate02,
                                                    int IdStatus, int IDInput, quint32 InpUnit_Code_In,
                                                    quint32 Id_InpUnit_In, int Mn_IdTafsili, int Row_IdTafsili)
{
    DataSP_4Rep.clearFilter();
    DataSP_4Rep.Close();
    ProcParams &params = DataSP_4Rep.Parameters();
    params.set(p("@Mn_IdAcc"), Mn_IdAcc);
    params.set(p("@Row_IdAcc"), Row_IdAcc);
    params.set(p("@Mn_IdTafsili"), Mn_IdTafsili);
    params.set(p("@Row_IdTafsili"), Row_IdTafsili);
    params.set(p("@DocDate01"), DocDate01);
    params.set(p("@DocDate02"), DocDate02);
    params.set(p("@WorkDate01"), WorkDate01);
    params.set(p("@WorkDate02"), WorkDate02);
    params.set(p("@IdStatus"), IdStatus);
    params.set(p("@IDInput"), IDInput);
    params.set(p("@InpUnit_Code_In"), qint64(InpUnit_Code_In));
    params.set(p("@Id_InpUnit_In"), qint64(Id_InpUnit_In));
    params.set(p("@YearsID_In"), 0);
    params.set(p("@CommericalType_In"), 0);
    try {
        DataSP_4Rep.Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Opening the cheque report failed"), p("PRO_ConfigViewDataSP_4RepCheck"));
    }
}

void ChequeServices::PRO_Del1MainRowCheck(int IDMainCheck_In, int InpUnitCode_In, int IdInpUnit_In, int IDMainDoc_In)
{
    if (IDMainCheck_In <= 0 && InpUnitCode_In <= 0 && IdInpUnit_In <= 0)
        return;
    try {
        m_env.connection().call(p("AD_Del1MainRowCheck"), {{p("@IDMainCheck_In"), IDMainCheck_In},
                                                           {p("@InpUnitCode_In"), InpUnitCode_In},
                                                           {p("@IdInpUnit_In"), IdInpUnit_In},
                                                           {p("@IDMainDoc_In"), IDMainDoc_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Deleting the cheque document failed"), p("PRO_Del1MainRowCheck"));
    }
}
