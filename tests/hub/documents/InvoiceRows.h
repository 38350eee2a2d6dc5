/*
 * Supplies the goods lines and the save request for tests of invoices and store documents. Lines
 * collect in table through addLine(); request() then joins the table, the row writer and the
 * voucher step in one FinalSaveRequest. The request's callbacks point back to this object, so it
 * must outlive the save.
 */
#pragma once

#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"

// Goods rows of an invoice or store document kept as its form keeps them,
// stored into RowWorkOnStuff; the voucher comes from the database builder.
class InvoiceRows
{
public:
    InvoiceRows(Database &db, DocumentEngineContext &ctx) : m_db(db), m_ctx(ctx)
    {
        // An empty set that only defines the columns; the names must match those used in addLine()
        // and writer().
        table.load(DataSet({QStringLiteral("id"), QStringLiteral("Id_Main"), QStringLiteral("Id_Stuff"),
                            QStringLiteral("ValueUnit01"), QStringLiteral("Fee")}));
    }

    MemoryTable table;

    void addLine(qint64 stuff, double quantity, qint64 fee)
    {
        table.Append();
        table.setValue(QStringLiteral("Id_Stuff"), stuff);
        table.setValue(QStringLiteral("ValueUnit01"), quantity);
        table.setValue(QStringLiteral("Fee"), fee);
        table.Post();
    }

    MemoryTable::Writer writer()
    {
        return [this](const MemoryTable::Change &c) {
            // Changed and deleted rows are passed over, so only new lines reach the database.
            if (c.state != MemoryTable::RowState::Inserted)
                return;
            m_db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                     "VALUES (:m, :s, :q, :f)"),
                      {{QStringLiteral("m"), c.newValue(QStringLiteral("Id_Main"))},
                       {QStringLiteral("s"), c.newValue(QStringLiteral("Id_Stuff")).toLongLong()},
                       {QStringLiteral("q"), c.newValue(QStringLiteral("ValueUnit01")).toDouble()},
                       {QStringLiteral("f"), c.newValue(QStringLiteral("Fee")).toLongLong()}});
        };
    }

    FinalSaveRequest &request(int kind, qint64 customer)
    {
        // Starts from a fresh request each time. The returned reference is to the same member, so
        // a second call overwrites what the first one returned.
        m_request = FinalSaveRequest();
        m_request.ID_Input = kind;
        m_request.MaskDate = QStringLiteral("1403/05/10");
        m_request.Edt_IDAcc = QString::number(customer);
        m_request.Edt_Explan = QStringLiteral("نقد");
        m_request.MemTableEh_Work = &table;
        m_request.RowWriter = writer();
        // Reads IdMain_4Work when it runs, so the builder gets the id held at that moment, not the
        // one from when the request was made. It answers true whatever the builder does.
        m_request.PRO_SaveRowDoc = [this]() {
            DatabaseVoucherBuilders(m_ctx).Pro_CreateDocFromWorkStuff(int(m_request.IdMain_4Work));
            return true;
        };
        return m_request;
    }

private:
    Database &m_db;
    DocumentEngineContext &m_ctx;
    FinalSaveRequest m_request;
};
