/*
 * Saves a stock count together with its voucher. save values the window's rows, has them checked,
 * fills m_rows and m_additions with the deletions and insertions that replace what was stored, and
 * hands both to FinalSave with a writer for each. FinalSave also gets a callback,
 * writeVoucherRows, which builds the voucher from m_totals. The tables, totals and pending rows
 * are members shared by these steps, so one object can carry only one save at a time.
 */
#include "goods/count/StockCountSave.h"

#include "database/vocabulary/StockCountCodes.h"
#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountRows.h"
#include "goods/count/StockCountVoucherRows.h"
#include "goods/count/StockCountVoucherWriter.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFirstDate = u"1300/01/01"_s;

// The columns a count row stores, as the row writer reads them.
const QStringList kStoredFields{u"id"_s,         u"Id_Main"_s,    u"IDStore"_s,    u"Id_Stuff"_s, u"StuffDesc"_s,
                                u"Id_Unit01"_s,  u"ValueUnit01"_s, u"Id_Unit02"_s, u"ValueUnit02"_s, u"Fee"_s,
                                u"Discount01"_s, u"Discount02"_s, u"Tax01"_s,      u"Tax02"_s,       u"SellerCent"_s};

// These columns are stored as whole numbers. StuffDesc is text, and the remaining ones besides id,
// the quantities and percentages, are stored as real numbers.
const QStringList kWholeFields{u"Id_Main"_s, u"IDStore"_s, u"Id_Stuff"_s, u"Id_Unit01"_s, u"Id_Unit02"_s,
                               u"Fee"_s,     u"Discount01"_s, u"Tax01"_s};

// Surrounding blanks are ignored, so " 12 " gives 12, while an empty text or "12a" gives 0, which
// save treats as no account.
qint64 wholeText(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

// The rows go in one call once the last of them is handed over: a count
// holds thousands of rows, and a call per row would cost more than all the
// rest of its save.
MemoryTable::Writer StockCountSave::rowWriter()
{
    m_pendingRows.clear();
    // The number is taken when the writer is made, so prepareStoredRows must have run before. Rows
    // deleted there no longer count, which leaves just the rows to insert.
    const int expected = m_rows.RecordCount();
    return [this, expected](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        if (change.state == S::Deleted) {
            m_ctx.caller.call(u"AC_ConfigRowWorkStuff_Delete"_s,
                              {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s))}});
            return;
        }
        if (change.state != S::Inserted)
            return;   // a count rewrites all its rows; none is changed in place
        QVariantList row;
        // The values go by position, in the order of kStoredFields without its leading id, so
        // reordering that list changes what the procedure receives.
        for (const QString &field : kStoredFields.mid(1)) {
            const QVariant v = change.newValue(field);
            if (field == u"StuffDesc"_s)
                row << v.toString();
            else if (kWholeFields.contains(field))
                row << MemoryTable::wholeNumberOf(v);
            else
                row << MemoryTable::realNumberOf(v);
        }
        m_pendingRows.append(QVariant(row));
        // With three rows expected, the first two calls only collect and the third sends all
        // three.
        if (m_pendingRows.size() < expected)
            return;
        const qint64 stored =
            m_ctx.caller.call(u"AC_ConfigRowWorkStuff_InsertCountRows"_s, {{u"@Rows"_s, m_pendingRows}}).Expr1();
        m_pendingRows.clear();
        // The procedure answers how many rows it stored; any other number than expected ends the
        // save with an exception, so a partly stored count does not pass as saved.
        if (stored != expected)
            throw std::runtime_error("the count rows were not stored");
    };
}

bool StockCountSave::save(StockCountHeader &header, MemoryTable &rows, MemoryTable &additionLines,
                          const Settings &settings)
{
    // Results of an earlier call are cleared. When save answers false with no refusal text, either
    // the rows table was not active or FinalSave did not complete.
    m_refusal.clear();
    m_shownNumber.clear();
    if (!rows.Active())
        return false;
    try {
        m_totals = StockCountRows::calculateAll(rows, additionLines, header.discount01, header.discount02);
    } catch (const AmountOutOfRange &e) {
        // An amount beyond the range becomes the refusal text, and nothing has been stored at this
        // point.
        m_refusal = e.message();
        return false;
    }
    if (wholeText(header.account) <= 0) {
        m_refusal = noAccount();
        return false;
    }
    // Every row is valued already: the row check values none again, and
    // the totals are those of the rows it keeps as they stand.
    if (!RowCheck(m_ctx).PRO_RowUpdate_SaveDoc(&rows, header.newWork ? 0 : header.idMain, {},
                                               StockCountCodes::kKind, true, true)
        || rows.IsEmpty()) {
        m_refusal = noRows();
        return false;
    }
    m_totals = StockCountRows::totalsOf(rows, additionLines, header.discount01, header.discount02);
    // Read only now, because totalsOf may have deleted lines and so moved the rows of the others.
    const QList<StockCountAddition> additions = StockCountAdditions::read(additionLines);
    prepareStoredRows(header, rows);
    prepareStoredAdditions(header, additions);

    const bool posts = settings.SaveDoc4Work != StockCountCodes::kNoVoucher;
    FinalSaveRequest r;
    r.Details4ThisWork_Ts4NewWork = header.newWork;
    r.Ts_NewDoc = header.newWork;
    r.IdMain_4Work = header.newWork ? 0 : header.idMain;
    r.IDMnDoc_UseInSave = header.newWork ? 0 : header.voucherId;
    r.ID_Input = StockCountCodes::kKind;
    r.Edt_PaperNum = header.paperNum;
    r.MaskDate = header.date;
    r.Edt_IDAcc = header.account;
    r.Edt_DescName = header.description;
    r.Edt_Explan = header.explanation.trimmed();
    r.Fee_DiscountDown01 = m_totals.D1;
    r.Cent_DiscountDown02 = m_totals.D2;
    r.Ts4Print_4In = header.ts4Print;
    r.IdStatus_4In = header.idStatus;
    r.DatePayment_4WorkStuff = header.paymentDate;
    r.WorkDate02_4In = kFirstDate;
    r.OrderUse4_In = 11;
    r.CommericalTypeCheck = 1;
    // FinalSave gets the member table, whose deletions and insertions drive the row writer, and
    // not the window's own table.
    r.MemTableEh_Work = &m_rows;
    r.RowWriter = rowWriter();
    r.MemTb_4Detail01WorkStuff = &m_additions;
    r.DetailWriter = StockCountAdditions::writer(m_ctx);
    r.TS4_WorkOn_MemTable = true;
    // A kind set to post no voucher gets no voucher header either.
    r.Ts4_SaveDoc = posts;
    r.Ts4_FullRowDoc = posts;
    r.TS4_GoTo_ManageObject = true;
    r.TS4_MultiSave = false;
    r.PrintAfterSave_In = settings.PrintAfterSave;
    r.PrintCount_In = settings.PrintCount;
    r.ShowPrint_In = 0;
    // Goods taken off the count must be recomputed too: if 7 and 12 were loaded and 12 has since
    // been removed, 12 is still named here.
    r.IDStuff_4UpDateRemain = header.newWork ? QString() : header.goodsAsLoaded;
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    // The ids are read from the request when the callback runs, not when it is made, so it sees
    // those FinalSave has put there by then. header.newWork still has its old value at that time,
    // since it changes only after the save.
    r.PRO_SaveRowDoc = [this, &r, &header, &additions, &settings] {
        return writeVoucherRows(header, r.IDMnDoc_UseInSave, r.IdMain_4Work, additions, settings);
    };

    // On failure the header keeps its ids and newWork, so a repeated save is again a new count or
    // an edit, as before.
    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return false;
    header.idMain = r.IdMain_4Work;
    header.voucherId = r.IDMnDoc_UseInSave;
    header.newWork = false;
    // The list is renewed so that a further save from the same window starts from the goods just
    // stored.
    header.goodsAsLoaded = StockCountRows::goodsList(rows);
    m_shownNumber = r.shown.Edt_IDWokInput.value_or(QString());
    // A number is taken over only when the save gave one; otherwise the header keeps its own.
    if (!m_shownNumber.isEmpty())
        header.number = m_shownNumber;
    if (r.shown.Edt_PaperNum && !r.shown.Edt_PaperNum->isEmpty())
        header.paperNum = *r.shown.Edt_PaperNum;
    return true;
}

bool StockCountSave::writeVoucherRows(const StockCountHeader &header, qint64 voucher, qint64 document,
                                      const QList<StockCountAddition> &additions, const Settings &settings)
{
    StockCountVoucherRows::Input in;
    in.V = m_totals.V;
    in.discountTotal = m_totals.discountTotal;
    in.taxTotal = m_totals.taxTotal;
    in.additions = additions;
    in.chosenAccount = wholeText(header.account);
    // The lookup is passed as a function, so the voucher code can ask for an automatic account by
    // unit without knowing the context.
    in.autoAccount = [this](int unit) {
        return qint64(AccAutoLookup(m_ctx).PRO_GetAccAuto(0, 0, quint32(unit), quint32(m_ctx.app.UserID), true));
    };
    in.number = header.number;
    in.paperNum = header.paperNum;
    in.explanation = header.explanation;
    in.description = header.description;
    in.accountName = header.accountName;
    const bool posts = settings.SaveDoc4Work != StockCountCodes::kNoVoucher;
    // A kind that posts no voucher skips the account check, and the writer below is then called
    // with an empty row list.
    const QString missing = posts ? StockCountVoucherRows::missingAccount(in) : QString();
    if (!missing.isEmpty()) {
        // The message hook may be unset; the missing account makes the callback answer false
        // either way.
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(missing, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    StockCountVoucherWriter::Target target;
    target.voucher = voucher;
    target.document = document;
    target.editing = !header.newWork;
    target.SaveDoc4Work = settings.SaveDoc4Work;
    target.user = m_ctx.app.UserID;
    return StockCountVoucherWriter(m_ctx.caller)
        .PRO_Save_RowDoc(target, posts ? StockCountVoucherRows::build(in) : QList<StockCountVoucherRows::Row>());
}

// The additions of the count: the lines it held before, all removed, then
// every line left by the totals.
void StockCountSave::prepareStoredAdditions(const StockCountHeader &header, const QList<StockCountAddition> &kept)
{
    // A new count gets an empty set with the same columns, so that the table has its fields when
    // lines are appended.
    DataSet stored(StockCountAdditions::fields());
    if (!header.newWork && header.idMain > 0)
        stored = m_ctx.caller.call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, header.idMain}});
    m_additions.Close();
    m_additions.load(stored);
    // The loaded lines are deleted one by one so that the table records each as a deletion for the
    // writer; simply leaving them out would keep them in the database.
    while (!m_additions.IsEmpty()) {
        m_additions.First();
        m_additions.Delete();
    }
    for (const StockCountAddition &a : kept) {
        m_additions.Append();
        // Id_Main starts at 0, since a new count has no id yet; the writer sends the id the line
        // holds when it is written.
        m_additions.setValue(u"Id_Main"_s, qint64(0));
        m_additions.setValue(u"Id_Acc"_s, a.Id_Acc);
        m_additions.setValue(u"RowDesc"_s, a.RowDesc);
        m_additions.setValue(u"PlusCent"_s, a.PlusCent);
        m_additions.setValue(u"PlusFee"_s, a.PlusFee);
        m_additions.setValue(u"MinusCent"_s, a.MinusCent);
        m_additions.setValue(u"MinusFee"_s, a.MinusFee);
        m_additions.Post();
    }
}

// The row chain of the count: its stored rows, all removed, then one row
// for every goods row left with a difference, in grid order.
void StockCountSave::prepareStoredRows(const StockCountHeader &header, MemoryTable &rows)
{
    QVector<QVariantList> kept;
    if (!header.newWork && header.idMain > 0) {
        const DataSet stored = m_ctx.caller.call(u"AC_ConfigRowWorkStuff"_s,
                                                 {{u"@Id_Main"_s, header.idMain},
                                                  {u"@Id_WokInput"_s, 0},
                                                  {u"@DecisiveNum"_s, 0},
                                                  {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
        const int id = stored.fieldIndex(u"id"_s);
        // Only the id of a stored row is needed, as the row writer reads nothing else of a
        // deletion. The other columns get an empty value of their own type.
        for (const QVariantList &row : stored.allRows()) {
            QVariantList blank;
            for (const QString &field : kStoredFields)
                blank << (field == u"StuffDesc"_s      ? QVariant(QString())
                          : kWholeFields.contains(field) || field == u"id"_s ? QVariant(qint64(0))
                                                                              : QVariant(0.0));
            // This relies on id being the first entry of kStoredFields, as do the loops that skip
            // it with mid(1).
            blank[0] = MemoryTable::wholeNumberOf(row.at(id));
            kept.append(blank);
        }
    }
    m_rows.Close();
    m_rows.load(DataSet(kStoredFields, kept));
    while (!m_rows.IsEmpty()) {
        m_rows.First();
        m_rows.Delete();
    }
    const int current = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        m_rows.Append();
        for (const QString &field : kStoredFields.mid(1)) {
            // A column the window's table lacks is not set in the new row.
            if (!rows.hasField(field))
                continue;
            const QVariant v = rows.value(field);
            if (field == u"StuffDesc"_s)
                m_rows.setValue(field, v.toString());
            else if (kWholeFields.contains(field))
                m_rows.setValue(field, MemoryTable::wholeNumberOf(v));
            else
                m_rows.setValue(field, MemoryTable::realNumberOf(v));
        }
        // Set after the copy, because a row of an edited count may have brought its earlier
        // Id_Main along.
        m_rows.setValue(u"Id_Main"_s, qint64(0));
        m_rows.Post();
    }
    // The walk moved the window's own cursor, so its current row is put back.
    if (current > 0)
        rows.setRecNo(current);
}
