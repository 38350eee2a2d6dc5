#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;
class HubEnvironment;
class QComboBox;

// One-value questions many forms ask the hub: the default date range of a
// report, a date's day number in its year, a voucher's final number, the
// next free barcode, the goods serial range, a city's details and the
// card-terminal providers.
class HubLookups
{
public:
    explicit HubLookups(const HubEnvironment &env) : m_env(env) {}

    // First (ID_Work 1) or last (2) document date of a kind in a fiscal
    // period (below 1: the current one); without documents the start of the
    // period or today. Kind 606060 takes the procedure's answer as it is.
    QString PRO_GetMinMax_DocDate(int InpUnitCode, quint16 ID_Work, int YearsID4Work);
    // Day of the date within its solar year (1 for the first of Farvardin).
    qint16 PRO_GetDay_4DayNumDoc(const QString &DocDate_4Work, const QString &StartDaty);
    // The final number of a document's voucher; 0 when the query fails.
    quint32 PRO_GetDecisiveNum_4MainDoc(int IdMain_4Work, int InpUnitCode_In);
    // The next free goods barcode of that length; empty on failure.
    QString PRO_GetMaxBarCode_4Stuff(quint8 Length_BasicBarCode);
    // 1 the smallest, 2 the largest goods serial number of the fiscal period.
    QString PRO_GetMinMax_SerialStuff(int ID4_Work);
    // A city's 1 id, 2 code, 3 name, 4 province id or 5 telephone prefix;
    // empty when nothing matches or for another IDOutput.
    QString PRO_GetIDState_FromCity(int Id_In, const QString &CityCode_In, const QString &CityName_In,
                                    int StateID_In, int IDOutput);
    // The provinces (IDWork 1) or the cities of a province (IDWork 2, IDSate
    // its id) into the combo: value ID, text the name, "همه" first when
    // asked. A failed read is shown and leaves the combo empty.
    void PRO_Add2_CityStat_2Combo(QComboBox *RzCombo_4Work, quint16 IDWork, int IDSate, int StateCode,
                                  const QString &StateName, int IDCity, const QString &CidetyCode,
                                  const QString &CityName, bool Add_AllItem_InFirst);
    // The card-terminal providers: text PosName, value ID, no "all" item.
    void PRO_PcPosType2RzCombo(QComboBox *RzCombo_4Work);

    static constexpr int kSerialRangeWork = 827351;
    static constexpr int kPeriodEditorKind = 606060;

private:
    // Opens a procedure on the company connection; reports a failure with
    // the error box and answers false.
    bool open(DataSet &ds, const QString &procedure, const char *location);
    int currentPeriod(int asked) const;

    const HubEnvironment &m_env;
};
