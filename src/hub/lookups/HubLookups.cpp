/*
 * Answers small questions, most of them by running one stored procedure through a DataSet that
 * lives only for the call. A method either sets the parameters and lets open() name the procedure,
 * or has the catalogue configure the data set before it fills in the parameters. open() reports
 * its own failures, so callers just return a neutral value such as an empty text, 0 or a preset
 * date. The day number alone comes from date helpers and opens no data set here.
 */
#include "hub/lookups/HubLookups.h"

#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "shared/TForm_Pro.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <exception>

namespace {

constexpr int kCodeBarcode = 2026;
constexpr int kCodeState = 65501;
constexpr int kCodeCity = 65502;
// PRO_GetMinMax_DocDate takes an answer equal to this date or the next one as an open limit, not
// as the date of a document.
const QString kOpenStart = QStringLiteral("1300/01/01");
const QString kOpenEnd = QStringLiteral("1500/01/01");

// The check for rows comes first, so no field is read from an empty answer.
QString expr(const DataSet &ds, const QString &column)
{
    return ds.IsEmpty() ? QString() : ds.FieldByName(column).AsString();
}

} // namespace

// A data set that already names a procedure, as after the catalogue's configure, keeps it and its
// caller; the procedure argument then serves only as the title of the error report.
bool HubLookups::open(DataSet &ds, const QString &procedure, const char *location)
{
    if (ds.procedure().isEmpty()) {
        ds.setProcedure(procedure);
        ds.setCaller(&m_env.connection());
    }
    try {
        ds.Open();
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, procedure, QString::fromLatin1(location));
        return false;
    }
}

int HubLookups::currentPeriod(int asked) const
{
    return asked < 1 ? m_env.details().YearsID : asked;
}

// The fallback is settled before the query, so a failed call still answers with a date: the start
// of the current fiscal year for 1, Tarikh_Main for 2. Any other ID_Work has an empty fallback.
QString HubLookups::PRO_GetMinMax_DocDate(int InpUnitCode, quint16 ID_Work, int YearsID4Work)
{
    QString answer;
    if (ID_Work == 1)
        answer = m_env.details().Date4_StartThisYears;
    else if (ID_Work == 2)
        answer = m_env.details().Tarikh_Main;
    DataSet ds;
    ds.Parameters() = ProcParams{{QStringLiteral("@InpUnit_Doc"), InpUnitCode},
                                 {QStringLiteral("@YearsID_In"), currentPeriod(YearsID4Work)},
                                 {QStringLiteral("@ID_Work"), ID_Work}};
    if (!open(ds, QStringLiteral("AG_GetMinMax_DocDate"), "PRO_GetMinMax_DocDate"))
        return answer;
    QString found;
    // Reading the column has its own guard: a failure is reported, found stays empty, and the
    // checks below carry on with it.
    try {
        found = expr(ds, QStringLiteral("Expr1"));
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, QStringLiteral("AG_GetMinMax_DocDate"), QStringLiteral("PRO_GetMinMax_DocDate"));
    }
    const QString trimmed = found.trimmed();
    // Ten characters are the length of a full date: 1403/05/12 passes, while an empty text or
    // 1300/01/01 does not. Trimming serves only this test; the text is returned as it was read.
    const bool realDate = trimmed.size() >= 10 && trimmed != kOpenStart && trimmed != kOpenEnd;
    if (realDate && (ID_Work == 1 || ID_Work == 2))
        return found;
    // Reached when the date was not accepted or ID_Work is neither 1 nor 2. The period editor's
    // kind then gets even an open limit such as 1300/01/01, and other kinds get the fallback.
    return InpUnitCode == kPeriodEditorKind ? found : answer;
}

qint16 HubLookups::PRO_GetDay_4DayNumDoc(const QString &DocDate_4Work, const QString &StartDaty)
{
    Q_UNUSED(StartDaty);
    TForm_Pro &dates = m_env.pro();
    // The year comes from the date itself, not from the fiscal period, so the count starts again
    // at 1 in each solar year. For 1403/02/01 the start is 1403/01/01, 31 days earlier, and the
    // answer is 32.
    const QString yearStart = QString::number(dates.PRO_GetDetails_OneDate(DocDate_4Work, 1)) + QStringLiteral("/01/01");
    return qint16(dates.PRO_DaysBetween2Date(yearStart, DocDate_4Work) + 1);
}

quint32 HubLookups::PRO_GetDecisiveNum_4MainDoc(int IdMain_4Work, int InpUnitCode_In)
{
    DataSet ds;
    ds.Parameters() = ProcParams{{QStringLiteral("@IdMain_4Work"), IdMain_4Work},
                                 {QStringLiteral("@InpUnitCode_In"), InpUnitCode_In}};
    if (!open(ds, QStringLiteral("AG_GetDecisiveNum_4MainDoc"), "PRO_GetDecisiveNum_4MainDoc"))
        return 0;
    return quint32(ds.Expr1());
}

QString HubLookups::PRO_GetMaxBarCode_4Stuff(quint8 Length_BasicBarCode)
{
    DataSet ds;
    if (!DataSetCatalogue(m_env).configure(kCodeBarcode, ds))
        return QString();
    ds.Parameters().set(QStringLiteral("@Length_BasicBarCode"), Length_BasicBarCode);
    ds.Parameters().set(QStringLiteral("@IDUnit_CoDB"), m_env.sqlDetails().IDUnit_Co);
    if (!open(ds, ds.procedure(), "PRO_GetMaxBarCode_4Stuff"))
        return QString();
    return expr(ds, QStringLiteral("Expr1"));
}

// One call brings both ends of the range, and ID4_Work only picks the column afterwards. The
// @ID_Work sent is the fixed kSerialRangeWork, so passing ID4_Work there would change the question
// asked.
QString HubLookups::PRO_GetMinMax_SerialStuff(int ID4_Work)
{
    DataSet ds;
    ds.Parameters() = ProcParams{{QStringLiteral("@YearsID_In"), int(m_env.details().YearsID)},
                                 {QStringLiteral("@ID_Work"), kSerialRangeWork}};
    if (!open(ds, QStringLiteral("AG_GetMinMax_SerialStuff"), "PRO_GetMinMax_SerialStuff"))
        return QString();
    if (ID4_Work == 1)
        return expr(ds, QStringLiteral("Expr1"));
    if (ID4_Work == 2)
        return expr(ds, QStringLiteral("Expr2"));
    return QString();
}

QString HubLookups::PRO_GetIDState_FromCity(int Id_In, const QString &CityCode_In, const QString &CityName_In,
                                            int StateID_In, int IDOutput)
{
    DataSet ds;
    if (!DataSetCatalogue(m_env).configure(kCodeCity, ds))
        return QString();
    ds.Parameters().set(QStringLiteral("@ID_In"), Id_In);
    ds.Parameters().set(QStringLiteral("@CityCode_In"), CityCode_In);
    ds.Parameters().set(QStringLiteral("@CityName_In"), CityName_In);
    ds.Parameters().set(QStringLiteral("@StateID_In"), StateID_In);
    // A failed read has already been reported by open(), while an answer without rows returns
    // empty with no message.
    if (!open(ds, ds.procedure(), "PRO_GetIDState_FromCity") || ds.IsEmpty())
        return QString();
    static const char *const columns[] = {"ID", "CityCode", "CityName", "StateID", "PrefixTel"};
    // Guards the array index below: IDOutput 3 reads columns[2], CityName, while 0 or 6 would fall
    // outside the five names.
    if (IDOutput < 1 || IDOutput > 5)
        return QString();
    return ds.FieldByName(QString::fromLatin1(columns[IDOutput - 1])).AsString();
}

void HubLookups::PRO_Add2_CityStat_2Combo(QComboBox *RzCombo_4Work, quint16 IDWork, int IDSate, int StateCode,
                                          const QString &StateName, int IDCity, const QString &CidetyCode,
                                          const QString &CityName, bool Add_AllItem_InFirst)
{
    RzCombo_4Work->clear();
    // Any IDWork other than 2 means provinces. This flag picks the catalogue code, the parameter
    // set and the name column, and the three must stay in step.
    const bool cities = IDWork == 2;
    DataSet ds;
    if (!DataSetCatalogue(m_env).configure(cities ? kCodeCity : kCodeState, ds))
        return;
    // IDSate changes its role here: for cities it limits the list to one province, for provinces
    // it is the id of the row itself.
    if (cities) {
        ds.Parameters().set(QStringLiteral("@ID_In"), IDCity);
        ds.Parameters().set(QStringLiteral("@CityCode_In"), CidetyCode);
        ds.Parameters().set(QStringLiteral("@CityName_In"), CityName);
        ds.Parameters().set(QStringLiteral("@StateID_In"), IDSate);
    } else {
        ds.Parameters().set(QStringLiteral("@Id_In"), IDSate);
        ds.Parameters().set(QStringLiteral("@StateCode_In"), StateCode);
        ds.Parameters().set(QStringLiteral("@StateName_In"), StateName);
    }
    if (!open(ds, ds.procedure(), "PRO_Add2_CityStat_2Combo"))
        return;
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, ds, cities ? QStringLiteral("CityName") : QStringLiteral("StateName"),
                                QStringLiteral("ID"), Add_AllItem_InFirst, QString(), QString());
}

void HubLookups::PRO_PcPosType2RzCombo(QComboBox *RzCombo_4Work)
{
    DataSet ds;
    ds.Parameters() = ProcParams{{QStringLiteral("@Id_In"), 0}, {QStringLiteral("@PosName_In"), QString()}};
    // A failed read returns before the combo is touched, so it keeps the items it had, unlike the
    // city and province combo, which is cleared first.
    if (!open(ds, QStringLiteral("ACAv_PcPosType"), "PRO_PcPosType2RzCombo"))
        return;
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, ds, QStringLiteral("PosName"), QStringLiteral("ID"), false,
                                       QString(), QString());
}
