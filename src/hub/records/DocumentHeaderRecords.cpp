#include "hub/records/DocumentHeaderRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/ChequeRowReader.h"
#include "hub/helpers/RowReader.h"
#include "hub/documents/WorkStuffHeaderReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <QWidget>

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void DocumentHeaderRecords::PRO_Get_1Doc_Of_MainDoc(int IDDoc01, int IDDoc02, int DecesiveNum_Doc01,
                                                    int DecesiveNum_Doc02, qint16 DayNum01, qint16 DayNum02,
                                                    const QString &DocDate01, const QString &DocDate02,
                                                    qint16 DocType_In, int IdCreate_User, int IdEdit_User,
                                                    qint16 Ts4Print_In)
{
    Main1Doc = TMain1Doc();
    DataSet row;
    try {
        row = m_env.connection().call(p("AV_ViewMainDoc"), {{p("@IDDoc01"), IDDoc01},
                                                            {p("@IDDoc02"), IDDoc02},
                                                            {p("@DecesiveNum_Doc01"), DecesiveNum_Doc01},
                                                            {p("@DecesiveNum_Doc02"), DecesiveNum_Doc02},
                                                            {p("@DayNum01"), DayNum01},
                                                            {p("@DayNum02"), DayNum02},
                                                            {p("@DocDate01"), DocDate01},
                                                            {p("@DocDate02"), DocDate02},
                                                            {p("@DocType_In"), DocType_In},
                                                            {p("@IdCreate_User"), IdCreate_User},
                                                            {p("@IdEdit_User"), IdEdit_User},
                                                            {p("@Ts4Print_In"), Ts4Print_In},
                                                            {p("@YearsID_In"), m_env.details().YearsID}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Reading the voucher header failed"), p("PRO_Get_1Doc_Of_MainDoc"));
        return;
    }
    row.First();
    const RowReader r(row);
    TMain1Doc &d = Main1Doc;
    // The two numbers arrive as 64-bit values and are kept in 32 bits.
    d.Id = quint32(r.whole("id"));
    d.DecisiveNum = quint32(r.whole("DecisiveNum"));
    d.DayNum = qint16(r.whole("DayNum"));
    d.DocDayNum = qint32(r.whole("DocDayNum"));
    d.DocDate = r.text("DocDate");
    d.Explanation = r.text("Explanation");
    d.Decisive = qint16(r.whole("Decisive"));
    d.DocType = qint16(r.whole("DocType"));
    d.GroupNum = qint32(r.whole("GroupNum"));
    d.Id_CreateUser = qint32(r.whole("Id_CreateUser"));
    d.Id_EditUser = qint32(r.whole("Id_EditUser"));
    d.Ts4Print = qint16(r.whole("Ts4Print"));
    m_selectFlag = true;
}

void DocumentHeaderRecords::PRO_Get_1MainRowChek(int IDRow_In, int IdMain_In)
{
    MainAndRow_ChekLv01 = TMainAndRow_ChekLv01();
    DataSet row;
    try {
        row = m_env.connection().call(p("AV_ViewChek_4Lv01"), {{p("@IDRow_In"), IDRow_In}, {p("@IDMain_In"), IdMain_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Reading the cheque line failed"), p("PRO_Get_1MainRowChek"));
        return;
    }
    row.First();
    MainAndRow_ChekLv01 = ChequeRowReader::read(row);
}

void DocumentHeaderRecords::PRO_Get_1MainWorkStuff(quint32 IdMain_In)
{
    Main1WorkStuff = TMain1WorkStuff();
    DataSet row;
    try {
        row = m_env.connection().call(p("AV_MainWorkOnStuff"), {{p("@IdMain_In"), qint64(IdMain_In)}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Reading the document header failed"), p("PRO_Get_1MainWorkStuff"));
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    WorkStuffHeaderReader::readAll(row, Main1WorkStuff);
}

void DocumentHeaderRecords::PRO_WorkStuffInPayment_2Variant(QWidget *FormSender, quint32 IdMain_In)
{
    DataSet row;
    try {
        row = m_env.connection().call(p("AV_MainWorkOnStuff"), {{p("@IdMain_In"), qint64(IdMain_In)}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Reading the invoice failed"), p("PRO_WorkStuffInPayment_2Variant"));
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    m_selectFlag = true;
    WorkStuffHeaderReader::readForPayment(row, Main1WorkStuff);
    if (FormSender)
        FormSender->close();
}
