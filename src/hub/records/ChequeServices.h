#pragma once

#include <QString>

class DataSet;
class HubEnvironment;

// The cheque report's query and the removal of a cheque, cash or bank
// document, as the cheque forms and the document dispatchers call them.
class ChequeServices
{
public:
    explicit ChequeServices(HubEnvironment &env) : m_env(env) {}

    // Sets the fourteen parameters of the caller's report data set (its
    // procedure is the cheque list of the catalogue) and opens it.
    void PRO_ConfigViewDataSP_4RepCheck(DataSet &DataSP_4Rep, int Mn_IdAcc, int Row_IdAcc, const QString &DocDate01,
                                        const QString &DocDate02, const QString &WorkDate01,
                                        const QString &WorkDate02, int IdStatus, int IDInput,
                                        quint32 InpUnit_Code_In, quint32 Id_InpUnit_In, int Mn_IdTafsili,
                                        int Row_IdTafsili);
    // Nothing happens unless the header, the source code or the source id
    // is given.
    void PRO_Del1MainRowCheck(int IDMainCheck_In, int InpUnitCode_In, int IdInpUnit_In, int IDMainDoc_In);

private:
    HubEnvironment &m_env;
};
