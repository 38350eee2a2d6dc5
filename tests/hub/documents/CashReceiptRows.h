#pragma once

#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"

#include <functional>

// The rows of a cash receipt (kind 1101) the way its form keeps them: lines
// of RowChekLv01 in a memory table with cached updates, stored by a writer,
// with the voucher built by the database from the stored lines.
class CashReceiptRows
{
public:
    static constexpr int kKind = 1101;

    CashReceiptRows(Database &db, DocumentEngineContext &ctx) : m_db(db), m_ctx(ctx) { load(0); }

    MemoryTable table;
    // Makes the writer refuse every row (a database that refuses them).
    bool refuseRows = false;

    void load(qint64 headerId)
    {
        const DataSet rows = m_db.query(QStringLiteral("SELECT ID, Id_Main, Id_Acc, IDTafsili, Fee, Explanation FROM "
                                                       "RowChekLv01 WHERE Id_Main = :id ORDER BY ID"),
                                        {{QStringLiteral("id"), headerId}});
        table.load(DataSet(rows.fieldNames(), rows.allRows()));
    }

    void addLine(qint64 account, qint64 fee, const QString &explanation = QString())
    {
        table.Append();
        table.setValue(QStringLiteral("Id_Acc"), account);
        table.setValue(QStringLiteral("Fee"), fee);
        table.setValue(QStringLiteral("Explanation"), explanation);
        table.Post();
    }

    MemoryTable::Writer writer()
    {
        return [this](const MemoryTable::Change &c) {
            if (refuseRows)
                throw DbError(QStringLiteral("row refused"));
            using S = MemoryTable::RowState;
            if (c.state == S::Deleted) {
                m_db.exec(QStringLiteral("DELETE FROM RowChekLv01 WHERE ID = :id"),
                          {{QStringLiteral("id"), c.oldValue(QStringLiteral("ID"))}});
                return;
            }
            const QVariantMap values{{QStringLiteral("main"), c.newValue(QStringLiteral("Id_Main"))},
                                     {QStringLiteral("acc"), c.newValue(QStringLiteral("Id_Acc")).toLongLong()},
                                     {QStringLiteral("fee"), c.newValue(QStringLiteral("Fee")).toLongLong()},
                                     {QStringLiteral("ex"), c.newValue(QStringLiteral("Explanation")).toString()},
                                     {QStringLiteral("id"), c.oldValue(QStringLiteral("ID"))}};
            if (c.state == S::Inserted)
                m_db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Id_Acc, Fee, Explanation, InpUnit_Code) "
                                         "VALUES (:main, :acc, :fee, COALESCE(:ex, ''), 1101)"),
                          values);
            else
                m_db.exec(QStringLiteral("UPDATE RowChekLv01 SET Id_Main = :main, Id_Acc = :acc, Fee = :fee, "
                                         "Explanation = COALESCE(:ex, '') WHERE ID = :id"),
                          values);
        };
    }

    // A save request as the cash form makes it; the voucher rows come from
    // the database builder.
    FinalSaveRequest &request(qint64 headerId, qint64 voucherId, const QString &date = QStringLiteral("1403/05/10"))
    {
        m_request = FinalSaveRequest();
        FinalSaveRequest &r = m_request;
        r.ID_Input = kKind;
        r.Ts_NewDoc = headerId == 0;
        r.IdMain_4Work = headerId;
        r.IDMnDoc_UseInSave = voucherId;
        r.MaskDate = date;
        r.Edt_PaperNum = QStringLiteral("12");
        r.Edt_Explan = QStringLiteral("دریافت از مشتری");
        r.MemTableEh_Work = &table;
        r.RowWriter = writer();
        r.PRO_SaveRowDoc = [this]() {
            DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromMainCheck(int(m_request.IdMain_4Work), 11, 10, 10);
            return true;
        };
        return r;
    }

private:
    Database &m_db;
    DocumentEngineContext &m_ctx;
    FinalSaveRequest m_request;
};
