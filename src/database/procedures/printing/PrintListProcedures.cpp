#include "PrintListProcedures.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/LongListPlan.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/PrintLog.h"
#include "database/procedures/ReadAhead.h"
#include "database/procedures/invoices/InvoiceHeaderList.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TransactionScope.h"

#include <QHash>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLevels = 5;
constexpr int kPrintDescLength = 500;

// The code and name of an account's ancestors, one pair per level of the
// chart (1 the group account, 5 the deepest detail level), the account
// itself in its own level. The chart is read once; each account's pairs are
// worked out the first time a row names it.
class ChartLevels
{
public:
    explicit ChartLevels(Database &db)
    {
        const DataSet chart = db.query(u"SELECT id, ID_Up, Lv_Acc, CodeAcc, nameacc FROM MainAcc"_s);
        for (const QVariantList &row : chart.allRows())
            m_nodes.insert(row.at(0).toLongLong(), {row.at(1).toLongLong(), row.at(2).toInt(),
                                                    row.at(3).toLongLong(), row.at(4).toString()});
    }

    // Codes first (CodeAccLv01 to 05), then names (NomeAccLv01 to 05).
    const QVariantList &of(qint64 account)
    {
        auto found = m_levels.constFind(account);
        if (found != m_levels.constEnd())
            return *found;
        QVariantList out(2 * kLevels);
        for (int i = 0; i < kLevels; ++i) {
            out[i] = qint64(0);
            out[kLevels + i] = QString();
        }
        qint64 id = account;
        for (int hops = 0; id > 0 && hops < 16; ++hops) {
            const auto node = m_nodes.constFind(id);
            if (node == m_nodes.constEnd())
                break;
            if (node->level >= 1 && node->level <= kLevels) {
                out[node->level - 1] = node->code;
                out[kLevels + node->level - 1] = node->name;
            }
            id = node->up;
        }
        return *m_levels.insert(account, out);
    }

    QString nameOf(qint64 account) const { return m_nodes.value(account).name; }

private:
    struct Node
    {
        qint64 up = 0;
        int level = 0;
        qint64 code = 0;
        QString name;
    };
    QHash<qint64, Node> m_nodes;
    QHash<qint64, QVariantList> m_levels;
};

QStringList voucherRowColumns()
{
    QStringList columns{u"DecisiveNum"_s, u"Id_MnDoc"_s, u"RowNum"_s, u"DocDate"_s, u"NameAcc"_s,
                        u"RowDesc"_s,     u"RialBed"_s,  u"RialBes"_s};
    for (int i = 1; i <= kLevels; ++i)
        columns << u"CodeAccLv%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= kLevels; ++i)
        columns << u"NomeAccLv%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    columns << u"CodeTafsili"_s << u"nameTafsili"_s << u"UNameCreateUser"_s << u"SolareCreateDate"_s
            << u"UNameEditUser"_s << u"Ts4Print"_s << u"UName4Print"_s << u"DateTime4Print"_s << u"RowID"_s
            << u"Id_InpUnit"_s << u"InpUnit_Code"_s << u"Id_Acc"_s;
    return columns;
}

QVariantMap rangeOf(ProcedureContext &c)
{
    return {{u"years"_s, c.int64(u"@YearsID_In"_s)},
            {u"d1"_s, nonNullText(c.text(u"@DocDate01"_s)).trimmed()},
            {u"d2"_s, nonNullText(c.text(u"@DocDate02"_s)).trimmed()}};
}

// One line per row of the live vouchers dated inside the range, in date,
// voucher and row order, with each voucher's print log. RowNum counts the
// rows of a voucher from 1. A month holds tens of thousands of rows: the
// engine steps through them on a worker while the lines of the rows before
// are made here.
DataSet avViewMainRowDocAll(ProcedureContext &c)
{
    Database &db = c.db();
    LongListPlan::forTheseValues(db);
    ChartLevels chart(db);
    const QHash<qint64, QString> users = PrintLog::userNames(db);
    QVector<QVariantList> lines;
    qint64 voucher = -1;
    qint64 rowNum = 0;
    using ReadAhead::Read;
    ReadAhead::each(
        db,
        u"SELECT m.DecisiveNum, m.id, m.DocDate, r.Id_Acc, r.RowDesc, r.RialBed, r.RialBes, "
          "COALESCE(t.CodeAcc, 0), COALESCE(t.nameacc, ''), m.Id_CreateUser, m.SolarDateCreate, m.Id_EditUser, "
          "m.Ts4Print, m.IDUser4Print, m.Date4Print, m.Time4Print, r.id, r.Id_InpUnit, r.InpUnit_Code "
          "FROM MainDoc m JOIN RowDoc r ON r.Id_Main = m.id "
          "LEFT JOIN MainTafsili t ON t.ID = r.IDTafsili AND r.IDTafsili > 0 "
          "WHERE m.YearsID = :years AND m.Ts4StatusDoc = 11 AND m.DocDate >= :d1 AND m.DocDate <= :d2 "
          "ORDER BY m.DocDate, m.id, r.id"_s,
        rangeOf(c),
        {Read::Whole, Read::Whole, Read::Text,  Read::Whole, Read::Text,  Read::Whole, Read::Whole,
         Read::Whole, Read::Text,  Read::Whole, Read::Text,  Read::Whole, Read::Whole, Read::Whole,
         Read::Text,  Read::Text,  Read::Whole, Read::Whole, Read::Whole},
        [&](const DirectQuery::Row &r) {
            const qint64 id = r.integer(1);
            rowNum = id == voucher ? rowNum + 1 : 1;
            voucher = id;
            const qint64 account = r.integer(3);
            QVariantList line;
            line.reserve(32);
            line << r.integer(0) << id << rowNum << r.value(2) << chart.nameOf(account) << r.value(4)
                 << r.integer(5) << r.integer(6);
            line += chart.of(account);
            line << r.integer(7) << r.value(8) << users.value(r.integer(9)) << r.value(10)
                 << users.value(r.integer(11)) << r.integer(12) << users.value(r.integer(13))
                 << PrintLog::printedAt(r.value(14).toString(), r.value(15).toString()) << r.integer(16) << r.integer(17)
                 << r.integer(18) << account;
            lines.append(std::move(line));
        });
    return DataSet(voucherRowColumns(), std::move(lines));
}

// One line per live voucher of the range with a final number, in number
// order: its row count, totals and whether it balances ("بله" or "خیر").
DataSet avViewMainRowDocDecisive(ProcedureContext &c)
{
    const DataSet read = c.db().query(
        u"SELECT m.id, m.DecisiveNum, m.DocDate, COUNT(r.id), m.Explanation, "
          "CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT), CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) "
          "FROM MainDoc m LEFT JOIN RowDoc r ON r.Id_Main = m.id "
          "WHERE m.YearsID = :years AND m.Ts4StatusDoc = 11 AND m.DecisiveNum > 0 "
          "AND m.DocDate >= :d1 AND m.DocDate <= :d2 "
          "GROUP BY m.id, m.DecisiveNum, m.DocDate, m.Explanation ORDER BY m.DecisiveNum, m.id"_s,
        rangeOf(c));
    DataSet out({u"IdMain"_s, u"DecisiveNum"_s, u"DocDate"_s, u"Count4Row"_s, u"Explan4Row"_s, u"SumBed"_s,
                 u"SumBes"_s, u"BalanceStr"_s});
    for (QVariantList row : read.allRows()) {
        const bool balanced = row.at(5).toLongLong() == row.at(6).toLongLong();
        row << (balanced ? u"بله"_s : u"خیر"_s);
        out.appendRow(row);
    }
    return out;
}

// The invoices of the listed kinds, by number or date, narrowed by
// counterparty, seller, print counter and settlement state when those are
// not 0 (InvoiceHeaderList).
DataSet avReportMainWorkStuff4Print(ProcedureContext &c)
{
    InvoiceHeaderList::Filter f;
    f.years = c.int64(u"@YearsID_In"_s);
    f.idMain = c.int64(u"@IdMain"_s);
    f.firstNumber = c.int64(u"@IdWorkInput_01"_s);
    f.lastNumber = c.int64(u"@IdWorkInput_02"_s);
    f.from = nonNullText(c.text(u"@DocDate01"_s));
    f.to = nonNullText(c.text(u"@DocDate02"_s));
    f.workFrom = nonNullText(c.text(u"@WorkDate01"_s));
    f.workTo = nonNullText(c.text(u"@WorkDate02"_s));
    f.kinds = IdListBinding::of(c.text(u"@IDInput_Str"_s));
    f.counterparties = IdListBinding::of(QString::number(c.int64(u"@IdAcc_In"_s)));
    f.marketers = IdListBinding::of(QString::number(c.int64(u"@IDSaller"_s)));
    f.printed = c.int64(u"@Ts4Print_In"_s);
    f.status = c.int64(u"@IdStatus_In"_s);
    return InvoiceHeaderList::read(c.db(), f);
}

// The kind's closing text; an id above 0 reads that row only.
DataSet avPrintDesc(ProcedureContext &c)
{
    return c.db().query(u"SELECT id, ID_Input, Desc4Print, UserID, CanPrint, IdWork FROM PrintDesc "
                          "WHERE ID_Input = :kind AND UserID = :user AND (:id1 = 0 OR id = :id2)"_s,
                        {{u"kind"_s, c.int64(u"@ID_Input_In"_s)},
                         {u"user"_s, c.int64(u"@UserID_In"_s)},
                         {u"id1"_s, c.int64(u"@id_In"_s)},
                         {u"id2"_s, c.int64(u"@id_In"_s)}});
}

// Keeps one text per kind and user: a save replaces the text before it, in
// one transaction. A text past its 500 characters is refused whole.
DataSet aaCreateEditPrintDesc(ProcedureContext &c)
{
    const QString text = nonNullText(c.text(u"@Desc4Print_In"_s));
    if (text.size() > kPrintDescLength)
        throw DbError(u"A print text holds at most %1 characters, not %2"_s.arg(kPrintDescLength).arg(text.size()));
    const QVariantMap values{{u"kind"_s, c.int64(u"@ID_Input_In"_s)},
                             {u"user"_s, c.int64(u"@UserID_In"_s)},
                             {u"text"_s, text},
                             {u"can"_s, c.int64(u"@CanPrint_In"_s)},
                             {u"work"_s, c.int64(u"@IdWork_In"_s)}};
    Database &db = c.db();
    TransactionScope tx(db);
    if (db.exec(u"UPDATE PrintDesc SET Desc4Print = :text, CanPrint = :can, IdWork = :work "
                  "WHERE ID_Input = :kind AND UserID = :user"_s,
                values)
        == 0)
        db.exec(u"INSERT INTO PrintDesc (ID_Input, Desc4Print, UserID, CanPrint, IdWork) "
                  "VALUES (:kind, :text, :user, :can, :work)"_s,
                values);
    tx.commit();
    return DataSet::expr1(1);
}

// One line per entry of the id list, in its order: a goods listed three
// times gives three lines, one label each. Entries that name no goods give
// no line. The list is bound id by id, so it has no length limit.
DataSet avBarCodeDetailsStuff(ProcedureContext &c)
{
    DataSet out({u"Id_Stuff"_s, u"shakhes"_s, u"code"_s, u"Name"_s, u"Barcode"_s, u"Col2RowRepeat"_s});
    const IdListBinding ids = IdListBinding::of(c.text(u"@IdStuff_In"_s));
    if (ids.isEmpty())
        return out;
    const DataSet goods = c.db().query(u"SELECT s.id, s.shakhes, s.code, s.name, COALESCE(d.Barcode, '') "
                                         "FROM MainStuff s LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
                                         "WHERE s.id IN ("_s
                                           + ids.placeholders + u")"_s,
                                       ids.values);
    QHash<qint64, QVariantList> byId;
    for (const QVariantList &row : goods.allRows())
        byId.insert(row.at(0).toLongLong(), row);
    for (int i = 0; i < ids.values.size(); ++i) {
        const auto found = byId.constFind(ids.values.value(u"id%1"_s.arg(i)).toLongLong());
        if (found != byId.constEnd())
            out.appendRow(QVariantList(*found) << 1);
    }
    return out;
}

} // namespace

void registerPrintListProcedures(ProcedureRegistry &registry)
{
    const QStringList range{u"@DocDate01"_s, u"@DocDate02"_s, u"@YearsID_In"_s};
    registry.add(u"AV_ViewMainRowDoc_All"_s, range, avViewMainRowDocAll);
    registry.add(u"AV_ViewMainRowDoc_Decisive"_s, range, avViewMainRowDocDecisive);
    registry.add(u"AV_ReportMainWorkStuff4Print"_s,
                 {u"@IdMain"_s, u"@IdAcc_In"_s, u"@IdWorkInput_01"_s, u"@IdWorkInput_02"_s, u"@DocDate01"_s,
                  u"@DocDate02"_s, u"@WorkDate01"_s, u"@WorkDate02"_s, u"@IDSaller"_s, u"@Ts4Print_In"_s,
                  u"@IdStatus_In"_s, u"@IDInput_Str"_s, u"@YearsID_In"_s},
                 avReportMainWorkStuff4Print);
    registry.add(u"AV_PrintDesc"_s, {u"@id_In"_s, u"@ID_Input_In"_s, u"@UserID_In"_s}, avPrintDesc);
    registry.add(u"AA_CreateEdit_PrintDesc"_s,
                 {u"@id_In"_s, u"@ID_Input_In"_s, u"@Desc4Print_In"_s, u"@UserID_In"_s, u"@CanPrint_In"_s,
                  u"@IdWork_In"_s},
                 aaCreateEditPrintDesc);
    registry.add(u"AV_BarCodeDetailsStuff"_s, {u"@IdStuff_In"_s}, avBarCodeDetailsStuff);
}
