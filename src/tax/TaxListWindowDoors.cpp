/*
 * Builds the callbacks through which the invoice list's tax actions reach the database, the
 * document writer, the dialogs and the error reporter. The over function fills a TaxListDoors with
 * lambdas and returns it by value; no service is called until an action uses a door. The lambdas
 * hold a plain pointer to the environment, so it must outlive them. Doors that write or read
 * documents make a new context for each call and answer 0 when none can be made. Nothing is caught
 * here, so an exception from a service reaches the action that used the door.
 */
#include "tax/TaxListWindowDoors.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/GoodsDocumentWriter.h"
#include "hub/documents/HubDocumentContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DateInputDialog.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cancelling invoice's one row: store 666, the goods the tax system
// takes for a cancellation, one unit.
constexpr qint64 kCancelStore = 666;
constexpr qint64 kCancelGoods = 1000000000;

// Columns are found by name, so their order in the procedure's result does not matter. An index
// outside the row gives an invalid QVariant, which turns into an empty text or 0 instead of
// failing.
QList<TaxGoodsRow> goodsRowsOf(const DataSet &rows)
{
    QList<TaxGoodsRow> out;
    const auto at = [&rows](const QVariantList &row, const char *field) {
        return row.value(rows.fieldIndex(QString::fromLatin1(field)));
    };
    // The braces fill TaxGoodsRow by position, so this order must stay that of its fields; two
    // neighbours of the same type could be swapped without a compile error.
    for (const QVariantList &r : rows.allRows())
        out.append({at(r, "StuffDesc").toString(), at(r, "TaxStuffID").toString(), at(r, "ValueUnit01").toDouble(),
                    at(r, "TaxCode4StuffUnit").toString(), at(r, "Fee").toDouble(), at(r, "FeeRow").toLongLong(),
                    at(r, "FeeDisCount").toLongLong(), at(r, "Row_Tax02").toDouble(), at(r, "FeeTax").toLongLong(),
                    at(r, "FinalFeeRow").toLongLong()});
    return out;
}

} // namespace

TaxListDoors TaxListWindowDoors::over(HubEnvironment &env, QPointer<QWidget> list,
                                      std::function<void(const QString &line)> trace)
{
    HubEnvironment *e = &env;
    TaxListDoors doors;
    doors.goodsRows = [e](qint64 idMain) {
        return goodsRowsOf(e->connection().call(u"AV_ReportTaxRowWorkStuff"_s, {{u"@IdMain"_s, idMain}}));
    };
    // The door returns nothing, so an exception from the call is the caller's only sign that the
    // store failed.
    doors.store = [e](qint64 idMain, const QString &taxId, const QString &reference, const QString &result,
                      const QString &shortResult) {
        e->connection().call(u"AU_TaxMovadin2MainWorkStuff"_s, {{u"@IdMain"_s, idMain},
                                                                {u"@TaxId_IN"_s, taxId},
                                                                {u"@ReferenceNumber_In"_s, reference},
                                                                {u"@TaxResult_In"_s, result},
                                                                {u"@TaxShortResult_In"_s, shortResult}});
    };
    // The return type is spelled out because the two branches, the writer's id and the literal 0,
    // must both come out as qint64 for the door's failure rule.
    doors.createCancelEdit = [e](qint64 idMain, const QString &date, int work) -> qint64 {
        std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*e);
        return ctx ? GoodsDocumentWriter(*ctx).PRO_CreateCancelEdit_MainWork_OnStuff(idMain, date, work) : 0;
    };
    doors.createCancelRow = [e](qint64 idMain, const QString &description) -> qint64 {
        std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*e);
        if (!ctx)
            return 0;
        // Only the header id and the description vary; store, goods and the quantity of 1 are
        // fixed for a cancellation.
        WorkStuffRowArgs row;
        row.IdMain_In = idMain;
        row.IDStore_In = kCancelStore;
        row.IdStuff_In = kCancelGoods;
        row.StuffDesc_In = description;
        row.ValueUnit01_In = 1;
        return GoodsDocumentWriter(*ctx).Pro_CreateEdit_RowWork_OnStuff(row, GoodsDocumentWriter::kTaxCancellation);
    };
    doors.invoiceNumber = [e](qint64 idMain) -> qint64 {
        std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*e);
        TMain1WorkStuff header;
        // A missing context is tested first, since the services are built on it; a failed read
        // gives the same 0.
        if (!ctx || !DocumentServices(*ctx).PRO_Get_1MainWorkStuff(idMain, header))
            return 0;
        return header.Id_WokInput;
    };
    doors.message = [](const QString &text, const QString &caption, bool warning, const QString &button) {
        TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, warning ? mtWarning : mtError);
    };
    doors.ask = [](const QString &text, const QString &caption, const QString &yes, const QString &no) {
        // The dialog takes the no text before the yes text, the reverse of the door's order; any
        // answer other than mrOk counts as no.
        return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, no, yes, mtInformation, 1) == mrOk;
    };
    // The list is held as a QPointer, which turns null if the window is destroyed before the
    // question is asked; a raw pointer would dangle.
    doors.askDate = [e, list](const QString &caption, const QString &question, const QString &button,
                              const QString &proposed) {
        const auto check = [e](const QString &date) {
            return e->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
        };
        return DateInputDialog::ask(caption, question, proposed, button, check, list);
    };
    doors.trace = std::move(trace);
    doors.reportError = [e](const QString &error, const QString &location) {
        e->reportError(nullptr, false, error, location);
    };
    return doors;
}
