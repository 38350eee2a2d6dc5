#include "database/procedures/invoices/PreInvoicePaymentProcedures.h"

#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The barcode printed on a pre-invoice: its header id in ten digits.
constexpr int kBarcodeDigits = 10;

// The counterparty's name: the account's, or the name typed on the header
// when the account has none.
const QString kAccName = u"CASE WHEN COALESCE(a.nameacc, '') <> '' THEN a.nameacc ELSE m.AccDesc END"_s;

// The payable amounts of the headers whose ids a column of the rows holds.
QHash<qint64, qint64> payablesOf(Database &db, const DataSet &rows, int column)
{
    QList<qint64> ids;
    for (const QVariantList &r : rows.allRows())
        ids << r.at(column).toLongLong();
    return InvoicePayable::of(db, ids);
}

// The pre-invoices settled by one payment (@IDMain_In; 0 gives none), in the
// order they were settled, with the number and header id of the sale
// invoice each became.
DataSet acConfigPayment4Sale(ProcedureContext &c)
{
    enum { CId, CMain, CWork, CNumber, CDate, CAcc, CName, CSettled, CUser, CCreator, CCreatorName, CSale, CSaleId };
    const DataSet found = c.db().query(
        u"SELECT p.ID, p.ID_Main, p.IDMainWorkStuff, m.Id_WokInput, m.DocDate, m.Id_Acc, "_s + kAccName
            + u", p.WorkDate, p.Id_CreateUser, m.Id_CreateUser, COALESCE(k.UserName, ''), p.IDWork_4Sale, "
              "COALESCE(s.id, 0) FROM Payment4Sale p JOIN MainWorkOnStuff m ON m.id = p.IDMainWorkStuff "
              "LEFT JOIN MainAcc a ON a.id = m.Id_Acc LEFT JOIN TableK k ON k.ID = m.Id_CreateUser "
              "LEFT JOIN MainWorkOnStuff s ON s.IdReference = m.id AND s.Id_WokInput = p.IDWork_4Sale "
              "AND s.ID_Input IN (6, 7) AND p.IDWork_4Sale > 0 "
              "WHERE p.ID_Main = :main AND p.ID_Main > 0 ORDER BY p.ID"_s,
        {{u"main"_s, c.int64(u"@IDMain_In"_s)}});
    const QHash<qint64, qint64> payables = payablesOf(c.db(), found, CWork);
    DataSet out({u"ID"_s, u"ID_Main"_s, u"IDMainWorkStuff"_s, u"Id_WokInput"_s, u"DocDate"_s, u"AccID"_s,
                 u"AccName"_s, u"FeePure"_s, u"WorkDate"_s, u"Id_CreateUser"_s, u"CreateDate"_s,
                 u"UserWorkStuffID"_s, u"UserWorkStuffName"_s, u"IDWork_4Sale"_s, u"IDMainWork_4Sale"_s});
    for (const QVariantList &r : found.allRows())
        out.appendRow({r.at(CId).toLongLong(), r.at(CMain).toLongLong(), r.at(CWork).toLongLong(),
                       r.at(CNumber).toLongLong(), r.at(CDate).toString(), r.at(CAcc).toLongLong(),
                       r.at(CName).toString(), payables.value(r.at(CWork).toLongLong()), r.at(CSettled).toString(),
                       r.at(CUser).toLongLong(), QString(), r.at(CCreator).toLongLong(),
                       r.at(CCreatorName).toString(), r.at(CSale).toLongLong(), r.at(CSaleId).toLongLong()});
    return out;
}

// The headers of kind @IDInput_In in the fiscal period, dated from
// @StartDate to @EndDate (an empty bound is no bound), that no payment has
// settled yet. @IDWork 1 is the counter's list; no other list exists.
DataSet avWorkStuffInPayment(ProcedureContext &c)
{
    enum { CId, CNumber, CDate, CAcc, CName, CCreator, CCreatorName };
    QString sql = u"SELECT m.id, m.Id_WokInput, m.DocDate, m.Id_Acc, "_s + kAccName
                  + u", m.Id_CreateUser, COALESCE(k.UserName, '') "
                    "FROM MainWorkOnStuff m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
                    "LEFT JOIN TableK k ON k.ID = m.Id_CreateUser "
                    "WHERE m.ID_Input = :kind AND m.YearsID = :years "
                    "AND NOT EXISTS (SELECT 1 FROM Payment4Sale p WHERE p.IDMainWorkStuff = m.id)"_s;
    QVariantMap params{{u"kind"_s, c.int64(u"@IDInput_In"_s)}, {u"years"_s, c.int64(u"@YearsID_In"_s)}};
    const QString start = c.text(u"@StartDate"_s).trimmed().left(16);
    const QString end = c.text(u"@EndDate"_s).trimmed().left(16);
    if (!start.isEmpty()) {
        sql += u" AND m.DocDate >= :start"_s;
        params.insert(u"start"_s, start);
    }
    if (!end.isEmpty()) {
        sql += u" AND m.DocDate <= :end"_s;
        params.insert(u"end"_s, end);
    }
    sql += u" ORDER BY m.Id_WokInput"_s;
    const DataSet found = c.db().query(sql, params);
    const QHash<qint64, qint64> payables = payablesOf(c.db(), found, CId);
    DataSet out({u"id"_s, u"Id_WokInput"_s, u"DocDate"_s, u"AccID"_s, u"AccName"_s, u"FeePure"_s,
                 u"UserCreateID"_s, u"UserCreateName"_s, u"BarCodeWorkID"_s});
    for (const QVariantList &r : found.allRows()) {
        const qint64 id = r.at(CId).toLongLong();
        out.appendRow({id, r.at(CNumber).toLongLong(), r.at(CDate).toString(), r.at(CAcc).toLongLong(),
                       r.at(CName).toString(), payables.value(id), r.at(CCreator).toLongLong(),
                       r.at(CCreatorName).toString(), QString::number(id).rightJustified(kBarcodeDigits, u'0')});
    }
    return out;
}

} // namespace

void registerPreInvoicePaymentProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigPayment4Sale"_s, {u"@IDMain_In"_s}, acConfigPayment4Sale);
    registry.add(u"AV_WorkStuffInPayment"_s,
                 {u"@IDInput_In"_s, u"@StartDate"_s, u"@EndDate"_s, u"@IDWork"_s, u"@YearsID_In"_s},
                 avWorkStuffInPayment);
}
