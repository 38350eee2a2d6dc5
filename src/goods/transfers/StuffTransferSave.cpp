#include "goods/transfers/StuffTransferSave.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFirstDate = u"1300/01/01"_s;

// Where a row's value comes from on the line, by side.
struct RowSource
{
    QString stuff, desc, unit01, unit02, store;
};
const RowSource kSource{u"Id_Stuff"_s, u"StuffDesc"_s, u"Id_Unit01"_s, u"Id_Unit02"_s, u"IDStore"_s};
const RowSource kDestination{u"Id_Stuff_02"_s, u"StuffDesc_02"_s, u"Id_Unit01_02"_s, u"Id_Unit02_02"_s,
                             u"IDStore_02"_s};

qint64 whole(const MemoryTable &t, const QString &field)
{
    return t.hasField(field) ? MemoryTable::wholeNumberOf(t.value(field)) : 0;
}

// The stored columns of a transfer row, named as the row chain's fields.
const QStringList &storedColumns()
{
    static const QStringList columns{u"Id_Main"_s,   u"IDStore"_s,     u"Id_Stuff"_s,    u"StuffDesc"_s,
                                     u"Id_Unit01"_s, u"ValueUnit01"_s, u"Id_Unit02"_s,   u"ValueUnit02"_s,
                                     u"Fee"_s,       u"SellerCent"_s};
    return columns;
}

} // namespace

// The new rows go in one bulk write, in the chain's order, so that each
// destination row follows its source row; removed rows go one by one.
FinalSaveRequest::ChangesWriter StuffTransferSave::rowsWriter(DocumentEngineContext &ctx)
{
    return [&ctx](const QList<MemoryTable::Change> &changes) {
        DataSet added(storedColumns());
        for (const MemoryTable::Change &change : changes) {
            if (change.state == MemoryTable::RowState::Deleted) {
                ctx.caller.call(u"AC_ConfigRowWorkStuff_Delete"_s,
                                {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s))}});
                continue;
            }
            if (change.state != MemoryTable::RowState::Inserted)
                continue;   // a transfer rewrites all its rows; none is changed in place
            QVariantList row;
            row.reserve(storedColumns().size());
            for (const QString &column : storedColumns())
                row << change.newValue(column);
            added.appendRow(row);
        }
        if (added.allRows().isEmpty())
            return;
        const qint64 written =
            ctx.caller.call(u"AC_ConfigRowWorkStuff_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(added)}})
                .Expr1();
        if (written != added.allRows().size())
            throw std::runtime_error("the transfer rows were not stored");
    };
}

bool StuffTransferSave::save(TransferHeader &header, MemoryTable &lines)
{
    m_shownNumber.clear();
    m_shownPaperNum.clear();
    if (!lines.Active() || lines.IsEmpty())
        return false;
    buildRows(header, lines);

    FinalSaveRequest r;
    r.Details4ThisWork_Ts4NewWork = header.newWork;
    r.Ts_NewDoc = header.newWork;
    r.IdMain_4Work = header.newWork ? 0 : header.idMain;
    r.ID_Input = kKind;
    r.Edt_PaperNum = header.paperNum;
    r.MaskDate = header.date;
    r.Edt_IDAcc = u"0"_s;
    r.Edt_Explan = header.explanation.trimmed();
    r.Edt_Trans = header.transferee;
    r.Edt_CarNum = header.carNumber;
    r.Ts4Print_4In = header.ts4Print;
    r.IdStatus_4In = header.idStatus;
    r.DatePayment_4WorkStuff = kFirstDate;
    r.WorkDate02_4In = kFirstDate;
    r.OrderUse4_In = 11;
    r.CommericalTypeCheck = 1;
    r.MemTableEh_Work = &m_rows;
    r.RowsWriter = rowsWriter(m_ctx);
    r.TS4_WorkOn_MemTable = true;
    r.Ts4_SaveDoc = true;      // the kind posts no voucher: the save turns both off
    r.Ts4_FullRowDoc = true;
    r.TS4_GoTo_ManageObject = true;
    r.TS4_MultiSave = false;
    r.PrintAfterSave_In = 10;
    r.PrintCount_In = 1;
    r.ShowPrint_In = 0;
    // An edit also walks the goods the transfer held when it was loaded.
    r.IDStuff_4UpDateRemain = header.newWork ? QString() : header.goodsAsLoaded;
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;

    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return false;
    header.idMain = r.IdMain_4Work;
    header.newWork = false;
    m_shownNumber = r.shown.Edt_IDWokInput.value_or(QString());
    m_shownPaperNum = r.shown.Edt_PaperNum.value_or(QString());
    if (!m_shownPaperNum.isEmpty())
        header.paperNum = m_shownPaperNum;
    return true;
}

// The row chain of the transfer: its stored rows, all removed, then two
// rows for every line in grid order. The chain holds the columns a transfer
// row stores, the price in whole rials.
void StuffTransferSave::buildRows(const TransferHeader &header, MemoryTable &lines)
{
    const DataSet stored = m_ctx.caller.call(u"AC_ConfigRowWorkStuff"_s,
                                             {{u"@Id_Main"_s, header.newWork ? 0 : header.idMain},
                                              {u"@Id_WokInput"_s, 0},
                                              {u"@DecisiveNum"_s, 0},
                                              {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    QVector<QVariantList> kept;
    const int id = stored.fieldIndex(u"id"_s);
    for (const QVariantList &row : stored.allRows())
        kept.append({MemoryTable::wholeNumberOf(row.at(id)), qint64(header.idMain), qint64(0), qint64(0), QString(),
                     qint64(0), 0.0, qint64(0), 0.0, qint64(0), 0.0});
    m_rows.Close();
    m_rows.load(DataSet({u"id"_s, u"Id_Main"_s, u"IDStore"_s, u"Id_Stuff"_s, u"StuffDesc"_s, u"Id_Unit01"_s,
                         u"ValueUnit01"_s, u"Id_Unit02"_s, u"ValueUnit02"_s, u"Fee"_s, u"SellerCent"_s},
                        kept));
    while (!m_rows.IsEmpty()) {
        m_rows.First();
        m_rows.Delete();
    }
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    // The user stays on the line he was on, whatever the save's outcome.
    const int current = lines.RecNo();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        appendRow(lines, false, header.sharedGoods);
        appendRow(lines, true, header.sharedGoods);
    }
    if (current > 0)
        lines.setRecNo(current);
}

void StuffTransferSave::appendRow(const MemoryTable &lines, bool destination, bool sharedGoods)
{
    const RowSource &from = destination ? kDestination : kSource;
    // A destination the goods choice gave no units of (the shared-goods
    // variant moves the source goods itself) carries the source's units.
    qint64 unit01 = whole(lines, from.unit01);
    qint64 unit02 = whole(lines, from.unit02);
    if (destination && unit01 <= 0 && whole(lines, kDestination.stuff) == whole(lines, kSource.stuff)) {
        unit01 = whole(lines, kSource.unit01);
        unit02 = whole(lines, kSource.unit02);
    }
    m_rows.Append();
    m_rows.setValue(u"Id_Main"_s, qint64(0));
    m_rows.setValue(u"IDStore"_s, sharedGoods ? whole(lines, from.store) : 0);
    m_rows.setValue(u"Id_Stuff"_s, whole(lines, from.stuff));
    m_rows.setValue(u"StuffDesc"_s, lines.value(from.desc).toString());
    m_rows.setValue(u"Id_Unit01"_s, unit01);
    m_rows.setValue(u"ValueUnit01"_s, MemoryTable::realNumberOf(lines.value(u"ValueUnit01"_s)));
    m_rows.setValue(u"Id_Unit02"_s, unit02);
    m_rows.setValue(u"ValueUnit02"_s, MemoryTable::realNumberOf(lines.value(u"ValueUnit02"_s)));
    m_rows.setValue(u"Fee"_s, whole(lines, u"Fee"_s));
    m_rows.setValue(u"SellerCent"_s, destination ? double(kDestinationMark) : 0.0);
    m_rows.Post();
}
