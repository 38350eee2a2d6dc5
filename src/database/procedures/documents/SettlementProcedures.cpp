#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum Work { Create = 1, Edit = 2, Remove = 3 };

// One settled invoice or pre-invoice of a payment document. A new record
// without a payment document (@IDMain_In 0) starts a settlement of its own:
// it is its own payment document, and the settlement's other records name
// it. Answers the record's id (1 for a delete), 0 when nothing was done.
DataSet aaCreateEditPayment4Sale(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@ID_In"_s);
    QVariantMap v{{u"main"_s, c.int64(u"@IDMain_In"_s)},
                  {u"invoice"_s, c.int64(u"@IDMainWorkStuff_In"_s)},
                  {u"date"_s, nonNullText(c.text(u"@WorkDate_In"_s))}};
    switch (c.integer(u"@IdWork"_s)) {
    case Create: {
        v.insert(u"user"_s, c.int64(u"@Id_CreateUser_In"_s));
        const qint64 created = db.insert(u"INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, WorkDate, "
                                         "Id_CreateUser) VALUES (:main, :invoice, :date, :user)"_s,
                                         v, u"ID"_s);
        if (v.value(u"main"_s).toLongLong() <= 0)
            db.exec(u"UPDATE Payment4Sale SET ID_Main = ID WHERE ID = :id"_s, {{u"id"_s, created}});
        return DataSet::expr1(created);
    }
    case Edit:
        v.insert(u"id"_s, id);
        v.insert(u"user"_s, c.int64(u"@Id_EditUser_In"_s));
        return DataSet::expr1(db.exec(u"UPDATE Payment4Sale SET ID_Main = CASE WHEN :main > 0 THEN :main ELSE ID_Main "
                                      "END, IDMainWorkStuff = :invoice, WorkDate = :date, Id_EditUser = :user "
                                      "WHERE ID = :id"_s,
                                      v)
                                      > 0
                                  ? id
                                  : 0);
    case Remove:
        return DataSet::expr1(db.exec(u"DELETE FROM Payment4Sale WHERE ID = :id"_s, {{u"id"_s, id}}) > 0 ? 1 : 0);
    }
    return DataSet::expr1(0);
}

// The invoice kind a pre-invoice or order becomes: sale kinds 60-65 a sale
// (6), purchase kinds 70-75 a purchase (7); 0 for anything else, which is
// left alone (an invoice already).
int invoiceKindOf(int kind)
{
    if (kind >= 60 && kind <= 65)
        return 6;
    if (kind >= 70 && kind <= 75)
        return 7;
    return 0;
}

// The columns a made invoice does not take over from its pre-invoice: its
// own id, and the print and tax-office marks, which start afresh.
bool takenOver(const QString &column, const QString &idColumn)
{
    static const QStringList fresh{u"Ts4Print"_s, u"Date4Print"_s, u"Time4Print"_s, u"IDUser4Print"_s,
                                   u"TaxID"_s, u"TaxReferenceNumber"_s, u"TaxReferenceStatus"_s,
                                   u"TaxReferenceId"_s, u"TaxResult"_s, u"TaxShortResult"_s, u"TaxUId"_s,
                                   u"CreateDate"_s, u"EditDate"_s};
    return column.compare(idColumn, Qt::CaseInsensitive) != 0 && !fresh.contains(column, Qt::CaseInsensitive);
}

// Copies the rows of a table selected by "column = :source" under the new
// value of that column (or, for a header, under the values given), and
// answers the id of the last row written. The column names come from the
// table itself, never from outside.
qint64 copyRows(Database &db, const QString &table, const QString &idColumn, const QString &keyColumn,
                qint64 source, const QVariantMap &overrides)
{
    const DataSet rows = db.query(u"SELECT * FROM %1 WHERE %2 = :source ORDER BY %3"_s.arg(table, keyColumn, idColumn),
                                  {{u"source"_s, source}});
    qint64 last = 0;
    for (const QVariantList &row : rows.allRows()) {
        QStringList columns;
        QStringList values;
        QVariantMap params;
        const QStringList names = rows.fieldNames();
        for (int i = 0; i < names.size(); ++i) {
            if (!takenOver(names.at(i), idColumn))
                continue;
            const QString name = u"v%1"_s.arg(i);
            QVariant value = row.at(i);
            for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
                if (it.key().compare(names.at(i), Qt::CaseInsensitive) == 0)
                    value = it.value();
            columns << names.at(i);
            values << u":"_s + name;
            params.insert(name, value);
        }
        last = db.insert(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "_s), values.join(u", "_s)),
                         params, idColumn);
    }
    return last;
}

// Every pre-invoice the settlement @IDMain_In paid and that has no invoice
// yet gets one of its own: a copy of its header, rows, additions and
// deductions in the invoice kind of its side (a sale invoice, kind 6, for a
// sale pre-invoice), dated @DocDate_In, numbered next in that kind, with
// IdReference naming the pre-invoice and the settlement's voucher @IDDoc_In
// as its voucher: the invoice posts through the settlement, not through a
// voucher of its own. The invoice's number is kept on the settlement's row
// (IDWork_4Sale). The pre-invoice itself stays as it was. A settlement saved
// again makes no second invoice. Answers how many invoices were made.
DataSet aaPreSellOrBuy2SellOrBuy(ProcedureContext &c)
{
    Database &db = c.db();
    const DataSet settled = db.query(
        u"SELECT p.ID, h.id, h.ID_Input, h.YearsID, h.DocDate FROM Payment4Sale p JOIN MainWorkOnStuff h "
        "ON h.id = p.IDMainWorkStuff WHERE p.ID_Main = :settlement AND p.IDWork_4Sale = 0 ORDER BY p.ID"_s,
        {{u"settlement"_s, c.int64(u"@IDMain_In"_s)}});
    const QString date = nonNullText(c.text(u"@DocDate_In"_s).trimmed());
    const qint64 voucher = c.given(u"@IDDoc_In"_s) ? c.int64(u"@IDDoc_In"_s) : 0;
    const qint64 user = c.int64(u"@IDCreateUser_In"_s);
    qint64 made = 0;
    for (const QVariantList &row : settled.allRows()) {
        const qint64 preInvoice = row.at(1).toLongLong();
        const int kind = invoiceKindOf(row.at(2).toInt());
        if (kind == 0)
            continue;
        const int number = DocumentNumbers::next(
            db, u"MainWorkOnStuff:%1"_s.arg(kind), row.at(3).toInt(),
            u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = :kind"_s,
            {{u"kind"_s, kind}});
        const qint64 invoice = copyRows(db, u"MainWorkOnStuff"_s, u"id"_s, u"id"_s, preInvoice,
                                        {{u"ID_Input"_s, kind},
                                         {u"Id_WokInput"_s, number},
                                         {u"IdReference"_s, preInvoice},
                                         {u"DocDate"_s, date.isEmpty() ? row.at(4).toString() : date},
                                         {u"ID_Doc"_s, voucher},
                                         {u"Id_CreateUser"_s, user},
                                         {u"Id_EditUser"_s, 0}});
        copyRows(db, u"RowWorkOnStuff"_s, u"id"_s, u"Id_Main"_s, preInvoice, {{u"Id_Main"_s, invoice}});
        copyRows(db, u"Detail01WorkStuff"_s, u"ID"_s, u"Id_Main"_s, preInvoice, {{u"Id_Main"_s, invoice}});
        // The copied rows clear the payable the header brought along; the
        // invoice keeps it, as a row writer keeps its header's.
        InvoicePayable::store(db, u":invoice"_s, {{u"invoice"_s, invoice}});
        db.exec(u"UPDATE Payment4Sale SET IDWork_4Sale = :number WHERE ID = :id"_s,
                {{u"number"_s, number}, {u"id"_s, row.at(0).toLongLong()}});
        ++made;
    }
    return DataSet::expr1(made);
}

// The settlement of pre-invoices that made the invoice @IDMainWork_In (the
// settlement posts the invoice's sale in its own voucher): its id, 0 for an
// invoice no settlement made.
DataSet avSettlementOfMadeInvoice(ProcedureContext &c)
{
    return DataSet::expr1(
        c.db()
            .scalar(u"SELECT MIN(p.ID_Main) FROM Payment4Sale p JOIN MainWorkOnStuff s "
                      "ON s.IdReference = p.IDMainWorkStuff AND s.Id_WokInput = p.IDWork_4Sale "
                      "JOIN MainWorkOnStuff pre ON pre.id = p.IDMainWorkStuff "
                      "WHERE s.id = :invoice AND p.IDWork_4Sale > 0 AND s.ID_Input = "
                      "CASE WHEN pre.ID_Input BETWEEN 70 AND 75 THEN 7 ELSE 6 END"_s,
                    {{u"invoice"_s, c.int64(u"@IDMainWork_In"_s)}})
            .toLongLong());
}

} // namespace

void registerSettlementProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_SettlementOfMadeInvoice"_s, {u"@IDMainWork_In"_s}, avSettlementOfMadeInvoice);
    registry.add(u"AA_CreateEdit_Payment4Sale"_s,
                 {u"@ID_In"_s, u"@IDMain_In"_s, u"@IDMainWorkStuff_In"_s, u"@WorkDate_In"_s, u"@Id_CreateUser_In"_s,
                  u"@Id_EditUser_In"_s, u"@IdWork"_s},
                 aaCreateEditPayment4Sale);
    registry.add(u"AA_PreSellOrBuy_2_SellOrBuy"_s,
                 {u"@IDMain_In"_s, u"@DocDate_In"_s, u"@IDInput_Work"_s, u"@IDCreateUser_In"_s, u"@IDDoc_In"_s},
                 aaPreSellOrBuy2SellOrBuy);
}
