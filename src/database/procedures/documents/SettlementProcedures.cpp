#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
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

// The pre-invoices the settlement @IDMain_In paid become invoices dated
// @DocDate_In: each takes the next number of its invoice kind and its
// voucher goes live (status 21 to 11). @IDInput_Work asks for the invoice
// (the callers pass 6); a purchase pre-invoice becomes a purchase invoice.
// Answers how many became invoices.
DataSet aaPreSellOrBuy2SellOrBuy(ProcedureContext &c)
{
    Database &db = c.db();
    const DataSet settled = db.query(
        u"SELECT h.id, h.ID_Input, h.YearsID, h.ID_Doc FROM Payment4Sale p JOIN MainWorkOnStuff h "
        "ON h.id = p.IDMainWorkStuff WHERE p.ID_Main = :settlement ORDER BY h.id"_s,
        {{u"settlement"_s, c.int64(u"@IDMain_In"_s)}});
    const QString date = nonNullText(c.text(u"@DocDate_In"_s).trimmed());
    qint64 converted = 0;
    for (const QVariantList &row : settled.allRows()) {
        const qint64 id = row.at(0).toLongLong();
        const int kind = invoiceKindOf(row.at(1).toInt());
        if (kind == 0)
            continue;
        db.exec(u"UPDATE MainWorkOnStuff SET ID_Input = :kind, DocDate = CASE WHEN :date = '' THEN DocDate "
                "ELSE :date END, Id_EditUser = :user WHERE id = :id"_s,
                {{u"kind"_s, kind}, {u"date"_s, date}, {u"user"_s, c.int64(u"@IDCreateUser_In"_s)}, {u"id"_s, id}});
        db.exec(u"UPDATE MainDoc SET Ts4StatusDoc = 11 WHERE id = :doc AND Ts4StatusDoc = 21"_s,
                {{u"doc"_s, row.at(3).toLongLong()}});
        DocumentNumbers::nextAtCommit(
            db, u"MainWorkOnStuff:%1"_s.arg(kind), row.at(2).toInt(),
            u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = :kind"_s,
            {{u"kind"_s, kind}}, [&db, id](int number) {
                db.exec(u"UPDATE MainWorkOnStuff SET Id_WokInput = :number WHERE id = :id"_s,
                        {{u"number"_s, number}, {u"id"_s, id}});
            });
        ++converted;
    }
    return DataSet::expr1(converted);
}

} // namespace

void registerSettlementProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_Payment4Sale"_s,
                 {u"@ID_In"_s, u"@IDMain_In"_s, u"@IDMainWorkStuff_In"_s, u"@WorkDate_In"_s, u"@Id_CreateUser_In"_s,
                  u"@Id_EditUser_In"_s, u"@IdWork"_s},
                 aaCreateEditPayment4Sale);
    registry.add(u"AA_PreSellOrBuy_2_SellOrBuy"_s,
                 {u"@IDMain_In"_s, u"@DocDate_In"_s, u"@IDInput_Work"_s, u"@IDCreateUser_In"_s},
                 aaPreSellOrBuy2SellOrBuy);
}
