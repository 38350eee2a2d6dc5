/*
 * Holds the made rows of one production in a memory table and builds the request that saves them.
 * The request carries two callbacks: the row writer turns a table change into a statement on
 * RowMadeStuff, and the voucher writer posts the total to RowDoc. The total is summed from the
 * stored rows, so the row writer has to run first. Both callbacks point back to this object, which
 * must therefore stay in place and outlive the save.
 */
#pragma once

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"

// The made rows of a production document kept as its form keeps them,
// stored into RowMadeStuff; the form's voucher-row writer posts their total
// into the document's voucher, replacing what the document had posted there.
class ProductionRows
{
public:
    // The stock account is debited and the work account credited with the same total, so the two
    // rows balance.
    static constexpr qint64 kStockAccount = 5101;
    static constexpr qint64 kWorkAccount = 5102;

    // Loading header 0 gives the table its columns, which addLine needs in order to set values by
    // name.
    explicit ProductionRows(Database &db) : m_db(db) { load(0); }

    MemoryTable table;

    void load(qint64 headerId)
    {
        const DataSet rows = m_db.query(QStringLiteral("SELECT id, Id_Main, Id_Stuff, ValueUnit01, Fee4Row FROM "
                                                       "RowMadeStuff WHERE Id_Main = :id ORDER BY id"),
                                        {{QStringLiteral("id"), headerId}});
        table.load(DataSet(rows.fieldNames(), rows.allRows()));
    }

    // Id_Main is not set here. The writer takes it from the row, so it must be filled in before
    // the rows are written.
    void addLine(qint64 stuff, double quantity, qint64 amount)
    {
        table.Append();
        table.setValue(QStringLiteral("Id_Stuff"), stuff);
        table.setValue(QStringLiteral("ValueUnit01"), quantity);
        table.setValue(QStringLiteral("Fee4Row"), amount);
        table.Post();
    }

    MemoryTable::Writer writer()
    {
        return [this](const MemoryTable::Change &c) {
            using S = MemoryTable::RowState;
            // The id comes from the old values because it has to address the row as stored. Goods,
            // quantity and amount are converted, so a null becomes 0; the header id is passed as
            // it is.
            const QVariantMap values{{QStringLiteral("main"), c.newValue(QStringLiteral("Id_Main"))},
                                     {QStringLiteral("stuff"), c.newValue(QStringLiteral("Id_Stuff")).toLongLong()},
                                     {QStringLiteral("q"), c.newValue(QStringLiteral("ValueUnit01")).toDouble()},
                                     {QStringLiteral("fee"), c.newValue(QStringLiteral("Fee4Row")).toLongLong()},
                                     {QStringLiteral("id"), c.oldValue(QStringLiteral("id"))}};
            if (c.state == S::Deleted)
                m_db.exec(QStringLiteral("DELETE FROM RowMadeStuff WHERE id = :id"), {{QStringLiteral("id"), values["id"]}});
            else if (c.state == S::Inserted)
                m_db.exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, ValueUnit01, Fee4Row) "
                                         "VALUES (:main, :stuff, :q, :fee)"),
                          values);
            else
                m_db.exec(QStringLiteral("UPDATE RowMadeStuff SET Id_Main = :main, Id_Stuff = :stuff, ValueUnit01 = :q, "
                                         "Fee4Row = :fee WHERE id = :id"),
                          values);
        };
    }

    // Returns a reference to the one request kept here, so a second call resets what the first
    // caller holds. Header id 0 means a new document and sets both new-document flags.
    FinalSaveRequest &request(int kind, qint64 headerId, const QString &date = QStringLiteral("1403/05/10"))
    {
        m_request = FinalSaveRequest();
        FinalSaveRequest &r = m_request;
        r.ID_Input = kind;
        r.Ts_NewDoc = headerId == 0;
        r.Details4ThisWork_Ts4NewWork = headerId == 0;
        r.IdMain_4Work = headerId;
        r.MaskDate = date;
        r.Edt_IDAcc = QString::number(kWorkAccount);
        r.Edt_Explan = QStringLiteral("تولید");
        r.MemTableEh_Work = &table;
        r.RowWriter = writer();
        r.PRO_SaveRowDoc = [this]() {
            // Reads the request when called, not when built, so voucher and document ids assigned
            // during the save are the ones used.
            const FinalSaveRequest &q = m_request;
            const QVariantMap key{{QStringLiteral("v"), q.IDMnDoc_UseInSave},
                                  {QStringLiteral("k"), q.ID_Input},
                                  {QStringLiteral("d"), q.IdMain_4Work}};
            // The key combines voucher, kind and document, so rows posted there by other documents
            // stay. Deleting first keeps a repeated save from posting twice.
            m_db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_Main = :v AND InpUnit_Code = :k AND Id_InpUnit = :d"),
                      key);
            // Without made rows the sum is null, which COALESCE turns into 0. Amounts of 300 and
            // 200 give 500: 5101 is debited 500 and 5102 credited 500.
            const qint64 total = m_db.scalar(QStringLiteral("SELECT COALESCE(SUM(Fee4Row), 0) FROM RowMadeStuff "
                                                            "WHERE Id_Main = :d"),
                                             {{QStringLiteral("d"), q.IdMain_4Work}})
                                     .toLongLong();
            for (const auto &[account, debit] : {std::pair{kStockAccount, true}, std::pair{kWorkAccount, false}}) {
                QVariantMap row = key;
                row.insert(QStringLiteral("a"), account);
                row.insert(QStringLiteral("bed"), debit ? total : 0);
                row.insert(QStringLiteral("bes"), debit ? 0 : total);
                m_db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes, InpUnit_Code, "
                                         "Id_InpUnit) VALUES (:v, :a, 'تولید', :bed, :bes, :k, :d)"),
                          row);
            }
            return true;
        };
        return r;
    }

private:
    Database &m_db;
    FinalSaveRequest m_request;
};
