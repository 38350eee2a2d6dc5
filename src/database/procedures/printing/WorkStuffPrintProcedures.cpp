#include "WorkStuffPrintProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TransactionScope.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The header, its counterparty and each goods row with its names; the
// row's amount columns come after these, worked out by the invoice
// arithmetic (StoredInvoiceFigures), so the print shows what the form saved.
QString documentRowsSql()
{
    return u"SELECT m.id AS IdMain, m.ID_Input, m.Id_WokInput, m.ID4_UnYr, m.DecisiveNum, m.DocDate, m.PaperNum, "
           "m.Id_Acc, COALESCE(a.CodeAcc, 0) AS CodeAcc, COALESCE(a.nameacc, '') AS NameAcc, m.AccDesc, "
           "m.Phone4Acc, m.WorkDate, m.ID_Doc, m.Explanation AS Mn_Explanation, m.CarNumber, m.Transferee, "
           "m.Discount01 AS Mn_Discount01, m.Discount02 AS Mn_Discount02, m.Tax02 AS Mn_Tax02, "
           "r.id AS IdRow, r.IDStore, COALESCE(st.name, '') AS StoreName, COALESCE(g.shakhes, 0) AS shakhes, "
           "CASE WHEN r.StuffDesc <> '' THEN r.StuffDesc ELSE COALESCE(g.name, '') END AS NameStuff, "
           "COALESCE(u1.name, '') AS NameUnit01, r.ValueUnit02, COALESCE(u2.name, '') AS NameUnit02, "
           "r.IdRowUp4_SubRow, r.IDTag4SubGroup, r.Serial, r.RowDesc, r.IDBooth, "_s
        + StoredInvoiceFigures::rowColumns()
        + u" FROM MainWorkOnStuff m JOIN RowWorkOnStuff r ON r.Id_Main = m.id "
           "LEFT JOIN MainAcc a ON a.id = m.Id_Acc LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
           "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
           "LEFT JOIN Store st ON st.KeyNum = r.IDStore AND r.IDStore > 0 "_s;
}

// The rows with their gross amount, discount, net amount, tax and total.
DataSet withRowAmounts(const DataSet &rows)
{
    const QStringList columns = rows.fieldNames();
    const int first = rows.fieldIndex(u"Id_Stuff"_s);
    DataSet answer(columns + QStringList{u"FeeRow"_s, u"DiscountRow"_s, u"FeeNetRow"_s, u"TaxRow"_s,
                                         u"FeeTotalRow"_s});
    for (const QVariantList &row : rows.allRows()) {
        const InvoiceAmounts::RowFigures f = StoredInvoiceFigures::rowOf(row, first);
        answer.appendRow(row + QVariantList{f.gross, f.discount, f.net, f.tax, f.total});
    }
    return answer;
}

// One document: -1 (a design request) and 0 find nothing. The sub-group tag
// is taken for the callers' sake: every row prints, a sub-row after the row
// it belongs to.
DataSet printOneWorkStuff(ProcedureContext &c)
{
    QVariantMap params{{u"main"_s, c.int64(u"@IdMain"_s)}};
    QString sql = documentRowsSql() + u"WHERE m.id = :main"_s;
    if (c.integer(u"@YearsID_In"_s) > 0) {
        sql += u" AND m.YearsID = :years"_s;
        params.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    }
    sql += u" ORDER BY CASE WHEN r.IdRowUp4_SubRow > 0 THEN r.IdRowUp4_SubRow ELSE r.id END, r.id"_s;
    return withRowAmounts(c.db().query(sql, params));
}

// The rows of one invoice with the booth each belongs to, for the booth
// slips, which filter them booth by booth.
DataSet printOneWorkStuff4Booth(ProcedureContext &c)
{
    return withRowAmounts(c.db().query(documentRowsSql() + u"WHERE m.id = :main ORDER BY r.IDBooth, r.id"_s,
                                       {{u"main"_s, c.int64(u"@IdMain"_s)}}));
}

// The document's sums in one row (none for a document that is not there):
// rows' totals, every discount, tax, additions, deductions and the amount to
// pay (FeePure).
DataSet subDetail41WorkStuff(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@IDMainWork"_s);
    DataSet answer({u"IdMain"_s, u"SumFeeRow"_s, u"SumDiscount"_s, u"SumTax"_s, u"SumPluss"_s, u"SumMinus"_s,
                    u"FeePure"_s});
    if (c.db().scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}}).toLongLong() == 0)
        return answer;
    const StoredInvoiceFigures f = InvoicePayable::figuresOfHeader(c.db(), id);
    answer.appendRow({id, f.grid, f.discount, f.tax, f.pluss, f.minus, f.payable});
    return answer;
}

// The additions and deductions lines with their accounts' names.
DataSet reportDetail01WorkStuff(ProcedureContext &c)
{
    return c.db().query(u"SELECT d.ID, d.Id_Main, d.Id_Acc, COALESCE(a.CodeAcc, 0) AS CodeAcc, "
                          "COALESCE(a.nameacc, '') AS NameAcc, d.IdTafsili, d.RowDesc, d.PlusCent, d.MinusCent, "
                          "d.PlusFee, d.MinusFee FROM Detail01WorkStuff d LEFT JOIN MainAcc a ON a.id = d.Id_Acc "
                          "WHERE d.Id_Main = :main ORDER BY d.ID"_s,
                        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

// The means that settled the document: the rows of its voucher that other
// documents (cash, bank, cheques, card payments) posted there, with their
// accounts and the amount of each.
DataSet detailsPayment4WorkStuff(ProcedureContext &c)
{
    return c.db().query(u"SELECT r.id AS IdRow, r.Id_Acc, COALESCE(a.CodeAcc, 0) AS CodeAcc, "
                          "COALESCE(a.nameacc, '') AS NameAcc, r.RowDesc, r.RialBed, r.RialBes, "
                          "r.RialBed + r.RialBes AS Fee FROM MainWorkOnStuff m JOIN RowDoc r ON r.Id_Main = m.ID_Doc "
                          "LEFT JOIN MainAcc a ON a.id = r.Id_Acc WHERE m.id = :main AND m.ID_Doc > 0 "
                          "AND NOT (r.InpUnit_Code = m.ID_Input AND r.Id_InpUnitMain = m.id) ORDER BY r.id"_s,
                        {{u"main"_s, c.int64(u"@IdMain_Work"_s)}});
}

// The invoices a settlement of pre-invoices paid, with each one's number
// (Id_WokInput4Sale) and amount to pay (FeePure); a given invoice narrows it
// to that one.
DataSet payment4Sale(ProcedureContext &c)
{
    QVariantMap params{{u"main"_s, c.int64(u"@IDMain_In"_s)}};
    QString sql = u"SELECT p.ID, p.ID_Main, p.IDMainWorkStuff, p.WorkDate, m.ID_Input, m.Id_WokInput AS "
                  "Id_WokInput4Sale, m.DocDate, m.Id_Acc, COALESCE(a.nameacc, '') AS NameAcc, m.AccDesc "
                  "FROM Payment4Sale p JOIN MainWorkOnStuff m ON m.id = p.IDMainWorkStuff "
                  "LEFT JOIN MainAcc a ON a.id = m.Id_Acc WHERE p.ID_Main = :main"_s;
    if (c.int64(u"@IDMainWorkStuff_In"_s) > 0) {
        sql += u" AND p.IDMainWorkStuff = :invoice"_s;
        params.insert(u"invoice"_s, c.int64(u"@IDMainWorkStuff_In"_s));
    }
    const DataSet rows = c.db().query(sql + u" ORDER BY p.ID"_s, params);
    QList<qint64> invoices;
    const int invoiceColumn = rows.fieldIndex(u"IDMainWorkStuff"_s);
    for (const QVariantList &row : rows.allRows())
        invoices << row.at(invoiceColumn).toLongLong();
    const QHash<qint64, qint64> payables = InvoicePayable::of(c.db(), invoices);
    DataSet answer(rows.fieldNames() + QStringList{u"FeePure"_s});
    for (const QVariantList &row : rows.allRows())
        answer.appendRow(row + QVariantList{payables.value(row.at(invoiceColumn).toLongLong())});
    return answer;
}

// Records one preview or printed copy of a document: a log row and the
// header's last print and counter, together. A document that is not there
// records nothing and answers 0.
DataSet updatePrint4WorkStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@IDMain_In"_s);
    if (id <= 0 || db.scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}}).toLongLong() == 0)
        return DataSet::expr1(0);
    const QString date = nonNullText(c.text(u"@Date4Print_In"_s)).left(10);
    const QString time = QTime::currentTime().toString(u"hh:mm:ss"_s);
    const int user = c.integer(u"@IDUser4Print_In"_s);
    TransactionScope transaction(db);
    db.exec(u"INSERT INTO PrintLog4WorkStuff (IDMain, Date4Print, Time4Print, IDUser4Print, IDWork) "
              "VALUES (:main, :date, :time, :user, :work)"_s,
            {{u"main"_s, id}, {u"date"_s, date}, {u"time"_s, time}, {u"user"_s, user},
             {u"work"_s, c.integer(u"@IDWork"_s)}});
    db.exec(u"UPDATE MainWorkOnStuff SET Ts4Print = Ts4Print + 1, Date4Print = :date, Time4Print = :time, "
              "IDUser4Print = :user WHERE id = :id"_s,
            {{u"date"_s, date}, {u"time"_s, time}, {u"user"_s, user}, {u"id"_s, id}});
    transaction.commit();
    return DataSet::expr1(id);
}

} // namespace

void registerWorkStuffPrintProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_PrintOneWorkStuff"_s, {u"@IdMain"_s, u"@IDTag4SubGroup_In"_s, u"@YearsID_In"_s, u"@IDWork"_s},
                 printOneWorkStuff);
    registry.add(u"AV_PrintOneWorkStuff4Booth"_s, {u"@IdMain"_s}, printOneWorkStuff4Booth);
    registry.add(u"AG_GetSubDetail_41WorkStuff"_s, {u"@IDMainWork"_s}, subDetail41WorkStuff);
    registry.add(u"AV_ReportDetail01WorkStuff"_s, {u"@IdMain_In"_s}, reportDetail01WorkStuff);
    registry.add(u"AV_DetailsPayment4_WorkStuff"_s, {u"@IdMain_Work"_s}, detailsPayment4WorkStuff);
    registry.add(u"AV_Payment4Sale"_s, {u"@IDMain_In"_s, u"@IDMainWorkStuff_In"_s}, payment4Sale);
    registry.add(u"AU_UpDatePrint4WorkStuff"_s,
                 {u"@Date4Print_In"_s, u"@IDUser4Print_In"_s, u"@IDMain_In"_s, u"@IDWork"_s}, updatePrint4WorkStuff);
}
