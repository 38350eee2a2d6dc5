/*
 * Fetches the header of a voucher, a cheque line or the header of a goods document into the hub's
 * current records. Each method calls one procedure, reports a failure and stops, or moves to the
 * first row and copies it, the last three through shared reader classes. Nothing here lowers the
 * selection flag, so a caller that wants to learn from it must clear it before the call.
 * Main1WorkStuff has two writers, the plain header fetch and the payment pick, and holds the
 * result of the later one.
 */
#include "hub/records/DocumentHeaderRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/ChequeRowReader.h"
#include "hub/helpers/RowReader.h"
#include "hub/documents/WorkStuffHeaderReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

// The bounds and filters go to the procedure as given, with the working year added. loadVoucher(7)
// sends 7 for both ids and 0 or empty text for the rest. When the call fails, Main1Doc stays empty
// and the flag keeps the value it had before.
void DocumentHeaderRecords::PRO_Get_1Doc_Of_MainDoc(int IDDoc01, int IDDoc02, int DecesiveNum_Doc01,
                                                    int DecesiveNum_Doc02, qint16 DayNum01, qint16 DayNum02,
                                                    const QString &DocDate01, const QString &DocDate02,
                                                    qint16 DocType_In, int IdCreate_User, int IdEdit_User,
                                                    qint16 Ts4Print_In)
{
    Main1Doc = TMain1Doc();
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_ViewMainDoc"_s, {{u"@IDDoc01"_s, IDDoc01},
                                                            {u"@IDDoc02"_s, IDDoc02},
                                                            {u"@DecesiveNum_Doc01"_s, DecesiveNum_Doc01},
                                                            {u"@DecesiveNum_Doc02"_s, DecesiveNum_Doc02},
                                                            {u"@DayNum01"_s, DayNum01},
                                                            {u"@DayNum02"_s, DayNum02},
                                                            {u"@DocDate01"_s, DocDate01},
                                                            {u"@DocDate02"_s, DocDate02},
                                                            {u"@DocType_In"_s, DocType_In},
                                                            {u"@IdCreate_User"_s, IdCreate_User},
                                                            {u"@IdEdit_User"_s, IdEdit_User},
                                                            {u"@Ts4Print_In"_s, Ts4Print_In},
                                                            {u"@YearsID_In"_s, m_env.details().YearsID}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the voucher header failed"_s, u"PRO_Get_1Doc_Of_MainDoc"_s);
        return;
    }
    // One voucher is kept: if the bounds match several, the first row of the answer is copied and
    // the others are ignored.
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
    // Set last, so a failed read, which returns earlier, cannot raise it.
    m_selectFlag = true;
}

// Does not touch the selection flag, so the record itself is all the caller gets. It is emptied
// first, and a failed read leaves it that way instead of showing the previous line.
void DocumentHeaderRecords::PRO_Get_1MainRowChek(int IDRow_In, int IdMain_In)
{
    MainAndRow_ChekLv01 = TMainAndRow_ChekLv01();
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_ViewChek_4Lv01"_s, {{u"@IDRow_In"_s, IDRow_In}, {u"@IDMain_In"_s, IdMain_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the cheque line failed"_s, u"PRO_Get_1MainRowChek"_s);
        return;
    }
    row.First();
    MainAndRow_ChekLv01 = ChequeRowReader::read(row);
}

// An unknown id and a failed call both leave an empty header, but only the failure is reported.
// The flag is not raised in any case, so callers have to look at the record.
void DocumentHeaderRecords::PRO_Get_1MainWorkStuff(quint32 IdMain_In)
{
    Main1WorkStuff = TMain1WorkStuff();
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, qint64(IdMain_In)}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the document header failed"_s, u"PRO_Get_1MainWorkStuff"_s);
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    WorkStuffHeaderReader::readAll(row, Main1WorkStuff);
}

// Unlike the plain fetch it does not empty Main1WorkStuff first. If the read fails or finds no
// row, the earlier header, the flag and the open form all stay as they were, and the user can pick
// again.
void DocumentHeaderRecords::PRO_WorkStuffInPayment_2Variant(QWidget *FormSender, quint32 IdMain_In)
{
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, qint64(IdMain_In)}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the invoice failed"_s, u"PRO_WorkStuffInPayment_2Variant"_s);
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    m_selectFlag = true;
    WorkStuffHeaderReader::readForPayment(row, Main1WorkStuff);
    // FormSender may be null, and then nothing is closed. Closing comes last so that code waiting
    // for the form finds the flag and the header already set.
    if (FormSender)
        FormSender->close();
}
