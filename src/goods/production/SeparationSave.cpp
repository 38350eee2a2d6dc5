/*
 * Checks a separation, writes its header facts into the single made row, and passes that row and
 * the parts to the hub's final save. The checks come first, so a refused separation changes
 * neither table. The header is updated only after the engine succeeds, which turns a new
 * separation into a stored one that the next save edits.
 */
#include "goods/production/SeparationSave.h"

#include "goods/production/MadeStuffNoFormolSave.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "goods/production/ProductionSaveRequest.h"
#include "goods/production/SeparationParts.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSeparation = 67022;

} // namespace

// The one made row: appended on a new separation, rewritten on an edit.
void SeparationSave::fillMadeRow(const SeparationHeader &header, MemoryTable &madeRow) const
{
    // Setting values needs a current row, so an empty table gets one first; an existing row is
    // overwritten, which keeps the separation at one made row.
    if (madeRow.IsEmpty())
        MadeStuffRows(madeRow).appendEmptyRow();
    madeRow.First();
    madeRow.setValue(u"Id_Main"_s, header.idMain);
    madeRow.setValue(u"Id_MainMaterial4Stuff"_s, header.definition);
    madeRow.setValue(u"Id_Stuff"_s, header.goods);
    madeRow.setValue(u"Shakhes"_s, header.shakhes);
    madeRow.setValue(u"StuffDesc"_s, header.name);
    madeRow.setValue(u"NameUnit01"_s, header.unitName);
    madeRow.setValue(u"ValueUnit01"_s, header.quantity);
    madeRow.setValue(u"Fee"_s, 0.0);
    madeRow.setValue(u"FeeAVG"_s, 0.0);
    madeRow.setValue(u"Fee4Row"_s, 0.0);
    madeRow.Post();
}

SeparationSave::Outcome SeparationSave::save(SeparationHeader &header, MemoryTable &madeRow, MemoryTable &parts)
{
    if (header.goods <= 0 || header.quantity <= 0)
        return Outcome::NothingSeparated;
    // firstUnfilled() answers a 1-based row number, so anything above 0 is a part that stops the
    // save.
    if (SeparationParts(parts).firstUnfilled() > 0)
        return Outcome::UnfilledPart;
    fillMadeRow(header, madeRow);

    // No voucher: the voucher id stays 0 and the engine posts none.
    FinalSaveRequest r = ProductionSaveRequest{header.isNew, header.idMain,      0,
                                               kSeparation,  header.date,        header.paperNum,
                                               header.goods, header.description, header.explanation}
                             .start();
    // The request holds pointers to the caller's tables, not copies; both must live until the
    // final save returns.
    r.MemTableEh_Work = &madeRow;
    r.RowWriter = MadeStuffSave::rowWriter(m_ctx);
    r.MemTb_4Detail01WorkStuff = &parts;
    r.DetailWriter = MadeStuffNoFormolSave::consumedWriter(m_ctx);
    // Both steps answer success without doing anything: no fee is worked out here and there are no
    // voucher rows to write.
    r.PRO_CalculateFeeRow_WorkStuff = [](bool) { return true; };
    r.PRO_SaveRowDoc = [] { return true; };
    r.Ts4_SaveDoc = false;
    r.Ts4_FullRowDoc = false;

    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    // The engine leaves the stored id in the request. Without taking it over, a second save would
    // go out as another new separation.
    header.idMain = r.IdMain_4Work;
    header.isNew = false;
    // The paper number changes only when the engine hands one back; otherwise the header keeps
    // what was typed.
    if (r.shown.Edt_PaperNum)
        header.paperNum = *r.shown.Edt_PaperNum;
    return Outcome::Saved;
}
