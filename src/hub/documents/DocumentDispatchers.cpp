/*
 * Decides whether the user may edit or delete a document of a given kind, and carries it out. Each
 * entry point turns the kind into a rights column, checks the user's right and then puts the
 * document to the final-voucher rule. An edit ends in one of the opener doors. A goods or
 * production delete removes the document's part of its voucher, then the document, and recomputes
 * stock, all inside one savepoint. The kind number steers every branch, so a new kind has to be
 * fitted into the predicates, the form choice, the confirmation and the delete routing together.
 */
#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/SettlementMadeInvoice.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentRecords.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/FinalVoucherRule.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/SavepointScope.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with Employer2_Ts4UseTafsili in entryFormClass, where it selects the New variant of a
// form class.
constexpr int kDetailAccountMode = 11;

// Both ends belong to the range: in(601729, 601720, 601729) is true, while 601730 falls outside.
bool in(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

bool isReceiptKind(int kind)
{
    return kind == 601702 || in(kind, 601720, 601729);
}

bool isIssueKind(int kind)
{
    return kind == 602701 || in(kind, 602720, 602729);
}

// Kind 1153 is left out on purpose of the callers: PRO_Ed_4AllDoc names it beside this test where
// the two share the line lookup, and it gets neither the cash form nor a delete.
bool isCashBankKind(int kind)
{
    return kind == 1101 || kind == 1102 || kind == 1151 || kind == 1152;
}

// Kinds whose header lives in MainWorkOnStuff and that the combined delete removes.
bool isGoodsKind(int kind)
{
    return kind == 6 || kind == 7 || kind == 15 || kind == 16 || in(kind, 60, 65) || in(kind, 70, 75)
           || kind == 601701 || isReceiptKind(kind) || isIssueKind(kind);
}

// Wider than isGoodsKind in one direction: kind 76 or 650 opens the invoice form, yet the combined
// delete does not take it. Kind 601701 is the other way round, deletable as goods but with an
// entry form of its own.
bool opensInvoiceForm(int kind)
{
    return kind == 6 || kind == 7 || kind == 15 || kind == 16 || in(kind, 60, 79) || in(kind, 600, 799)
           || isReceiptKind(kind) || isIssueKind(kind);
}

// 0 recomputes without average cost, 1 with it, -1 not at all.
constexpr int kTransferKind = 607706;

// Kind 602725 is an issue and gives 0, 601725 is a receipt and gives 1. Kind 60 gives -1, so its
// delete leaves stock alone although isGoodsKind accepts it.
int stockRecomputation(int kind)
{
    if (kind == 6 || kind == 16 || isIssueKind(kind))
        return 0;
    if (kind == 7 || kind == 15 || kind == 601701 || isReceiptKind(kind) || kind == 607706)
        return 1;
    return -1;
}

QString amount(qint64 fee)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(fee));
}

} // namespace

void DocumentDispatchers::report(const std::exception &error, bool box, const QString &location) const
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&error, box, QString(), location);
}

// Without a rights source, or with any answer but 1, the right counts as missing. The entry points
// ask for right 2 to edit and right 3 to delete.
bool DocumentDispatchers::hasRight(const QString &column, quint16 right) const
{
    return m_ctx.rights && m_ctx.rights->PRO_GetStatusOneCol_OfTableK(m_ctx.app.UserID, column, right) == 1;
}

bool DocumentDispatchers::isAdministrator() const
{
    return hasRight(u"StrAdminStatus"_s, 6);
}

qint64 DocumentDispatchers::decisiveNumber(qint64 id, int kind)
{
    return DocumentServices(m_ctx).PRO_GetDecisiveNum_4MainDoc(id, kind);
}

// Fetches the decisive number and lets FinalVoucherRule judge it. Kinds that post no voucher pass
// without a query. The administrator right is looked up only for a number above 0; at 0 or below
// the rule is told that the user is no administrator, whoever it is.
bool DocumentDispatchers::mayPassFinalRule(qint64 id, int kind, bool deleting)
{
    if (FinalVoucherRule::postsNoVoucher(kind))
        return true;
    // Kind 250 names the voucher itself.
    const qint64 decisive = decisiveNumber(id, kind == kVoucherKind ? 0 : kind);
    return deleting ? FinalVoucherRule::mayDelete(decisive, decisive > 0 && isAdministrator(), m_ctx.prompts)
                    : FinalVoucherRule::mayEdit(decisive, decisive > 0 && isAdministrator(), m_ctx.prompts);
}

// Only mrOk counts as consent. Any other answer, or no question door at all, means no, so a delete
// that has to ask does not go ahead unasked.
bool DocumentDispatchers::ask(const QString &text, const QString &caption) const
{
    return m_ctx.prompts.question
           && m_ctx.prompts.question(text, caption, u"خیر"_s, u"بله"_s, mtConfirmation, 2) == mrOk;
}

void DocumentDispatchers::refuse(const QString &text, const QString &caption, const QString &button) const
{
    if (m_ctx.prompts.message)
        m_ctx.prompts.message(text, caption, button, mtError);
}

// Takes the class of the first matching test, then adds New when the form has a twin and
// detail-account mode is on. With Employer2_Ts4UseTafsili at 11, kind 6 gives TForm_SaleStuffNew
// while kind 67002 stays TForm_MadeStuff.
QString DocumentDispatchers::entryFormClass(int kind) const
{
    QString cls;
    bool twin = true;
    if (kind == 2 || kind == 3)
        cls = u"TFrm_InpChek"_s;
    else if (opensInvoiceForm(kind))
        cls = u"TForm_SaleStuff"_s;
    else if (isCashBankKind(kind))
        cls = u"TForm_InpOut4CashOrBank"_s;
    else if (kind == 67001)
        cls = u"TForm_DefinitionMaterial"_s;
    else {
        // The forms in this branch have no New variant, except the voucher form at its end.
        twin = false;
        if (kind == 67002 || kind == 67006)
            cls = u"TForm_MadeStuff"_s;
        else if (kind == 67021)
            cls = u"TForm_DefinitionParts"_s;
        else if (kind == 67022 || kind == 67023)
            cls = u"TForm_SeparationStuff"_s;
        else if (kind == 601701)
            cls = u"TForm_Store_MinussPluss"_s;
        else if (kind == 607706)
            cls = u"TForm_StuffBetweenStore"_s;
        else {
            // The fallback is the voucher form, which has a twin again, hence the switch back to
            // true. Kind 0, the voucher kind and any kind not named above end here.
            cls = u"TForm_CreateDoc"_s;
            twin = true;
        }
    }
    if (twin && m_ctx.app.Employer2_Ts4UseTafsili == kDetailAccountMode)
        cls += u"New"_s;
    return cls;
}

// ---- Edit ---------------------------------------------------------------------

void DocumentDispatchers::PRO_Ed_4AllDoc(int InpUnitCode_4Edit, quint32 IdMnInpUnit_4Edit, quint32 IdMnDoc_4Edit,
                                         quint32 IDRowDoc_4Edit)
{
    quint32 lookup = quint32(InpUnitCode_4Edit);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(lookup);
    // Read only after the column lookup, so whatever value that call leaves in lookup drives every
    // test below.
    const int kind = int(lookup);
    if (!hasRight(column, 2))
        return;
    // The form is requested before the final rule and the status tests, so an edit refused further
    // down may still have created the form without opening a document in it.
    if (m_openers.ensureForm)
        m_openers.ensureForm(entryFormClass(kind));

    // For cheque, cash and bank kinds the caller passes a line id; the lookup swaps it for the
    // header id in Id_Main. status stays 0 unless exactly one line is found, and as cheques need
    // status 1 below, a cheque whose line is missing or unreadable is refused.
    quint32 source = IdMnInpUnit_4Edit;
    int status = 0;
    if ((kind == 2 || kind == 3 || isCashBankKind(kind) || kind == 1153) && source != 0) {
        try {
            DataSet line = m_ctx.caller.call(u"AV_ChequeLineSource"_s, {{u"@ID_In"_s, qint64(source)}});
            if (line.RecordCount() == 1) {
                line.First();
                const int code = line.value(u"InpUnit_Code"_s).toInt();
                // A cash or bank line that belongs to an invoice opens the invoice instead. The
                // nested call starts over with the invoice's kind, so that kind's edit right and
                // final rule apply, and the invoice id also serves as the row to edit. A line with
                // code 6 and Id_InpUnit 120 restarts as kind 6, document 120.
                if ((isCashBankKind(kind) || kind == 1153) && (code == 6 || code == 7 || code == 15 || code == 16)) {
                    const quint32 invoice = quint32(line.value(u"Id_InpUnit"_s).toLongLong());
                    PRO_Ed_4AllDoc(code, invoice, IdMnDoc_4Edit, invoice);
                    return;
                }
                source = quint32(line.value(u"Id_Main"_s).toLongLong());
                status = line.value(u"Id_Status"_s).toInt();
            }
        } catch (const std::exception &e) {
            report(e, true, u"PRO_Ed_4AllDoc"_s);
        }
    }

    // Kind 0 with a voucher id is an edit of the voucher itself, so the rule gets the voucher id.
    // Otherwise it gets the document, which for a line found above is already the header.
    const bool byVoucher = IdMnDoc_4Edit > 0 && kind == 0;
    if (!mayPassFinalRule(byVoucher ? IdMnDoc_4Edit : source, byVoucher ? 0 : kind, false))
        return;

    // Status 1 is the only one open to editing. The messages call it not yet cashed for an issued
    // cheque (2) and in hand for a received one (3); from any other state the user must first
    // change the cheque back.
    if (kind == 2 && status != 1) {
        refuse(u"چک از حالت "_s + u'"' + u" پاس نشده"_s + u'"' + u" خارج شده است"_s + u"\r"_s
                   + u"ابتدا به حالت پاس نشده تغییر وضعیت داده شود"_s + u"\r"_s + u"سپس میتوانید ویرایش نمایید"_s,
               u"خطا"_s, u"بستن"_s);
        return;
    }
    if (kind == 3 && status != 1) {
        refuse(u"چک از حالت "_s + u'"' + u"موجود"_s + u'"' + u" خارج شده است"_s + u"\r"_s
                   + u"ابتدا به حالت موجود تغییر وضعیت داده شود"_s + u"\r"_s + u"سپس میتوانید ویرایش نمایید"_s,
               u"خطا"_s, u"بستن"_s);
        return;
    }
    // These kinds are operations on a cheque rather than documents with an entry form, so the user
    // is sent to the treasury's cheque operations instead.
    if (in(kind, 20, 39)) {
        refuse(u"عملیات رو چک را از بخش "_s + u"\r"_s + u"خزانه داری / عملیات روز چک"_s + u"\r"_s + u"انجام دهید"_s,
               u"خطا"_s, u"بستن"_s);
        return;
    }
    if (source == 0)
        return;
    openForEdit(kind, source, IdMnDoc_4Edit, IDRowDoc_4Edit);
}

void DocumentDispatchers::openForEdit(int kind, quint32 source, quint32 voucher, quint32 row)
{
    // Every routed form gets source as its object id. Caption and pairs are empty unless given,
    // and with no route door set the call does nothing.
    const auto route = [this, source](const char *item, int code, const QString &caption = QString(),
                                      const NamedValues &pairs = NamedValues()) {
        if (m_openers.route)
            m_openers.route(QString::fromLatin1(item), code, caption, int(source), pairs);
    };
    // Passed only to the two analysis forms, 67001 and 67021; the other routed forms get the
    // document through the object id alone.
    const NamedValues analysis{{u"Ed_TS4NewOrEdit"_s, u"2"_s}, {u"Ed_IDMainWork"_s, QString::number(source)}};
    if (kind == 2)
        route("N_Up_1030100", 2, u"ویرایش چک پرداختی"_s);
    else if (kind == 3)
        route("N_Up_1030500", 3, u"ویرایش چک دریافتی"_s);
    else if (kind != 0 && opensInvoiceForm(kind)) {
        // Invoice forms have a door of their own, which also takes the voucher row to edit; both
        // copy flags go as 0.
        if (m_openers.editCopyWorkStuff)
            m_openers.editCopyWorkStuff(int(source), kind, row, 0, 0);
    } else if (isCashBankKind(kind))
        route("N_Up_1030500", kind);
    else if (kind == 67001)
        route("N_Up_3030100", 67001, QString(), analysis);
    else if (kind == 67021)
        route("N_Up_3050100", 67021, QString(), analysis);
    else if (kind == 67002)
        route("N_Up_1070100", 67002);
    else if (kind == 67006)
        route("N_Up_1070300", 1070300);
    else if (kind == 67022 || kind == 67023)
        route("N_Up_1130100", kind);
    else if (kind == 601701)
        route("N_Up_1060400", 601701);
    else if (kind == 607706)
        route("N_Up_1060600", 607706);
    else {
        // The voucher of the document opens for editing.
        const qint64 id = voucher > 0 ? voucher : source;
        // The shared voucher form's record is set to the voucher before the form is told to open
        // it. The voucher id wins over the source: voucher 90 with source 40 opens 90, voucher 0
        // with source 40 opens 40.
        if (m_openers.currentVoucher)
            m_openers.currentVoucher(id, false, kind);
        if (m_openers.editWorkDoc)
            m_openers.editWorkDoc(int(id), kind, row);
    }
}

// ---- Combined delete ----------------------------------------------------------

DocumentDispatchers::Confirmation DocumentDispatchers::confirmationOf(int kind, quint32 id)
{
    Confirmation c;
    const QString tail = u"\r\r"_s + u"پاک شود"_s;
    DocumentServices services(m_ctx);
    if (kind == 2 || kind == 3 || isCashBankKind(kind)) {
        TMainAndRow_ChekLv01 line;
        if (!services.PRO_Get_1MainRowChek(id, 0, line))
            return c;
        // The voucher id is picked up while the document can still be read; the delete needs it
        // later to find the postings.
        c.voucherId = line.ID_Doc;
        if (kind == 2 || kind == 3) {
            c.first = u"چک"_s + (kind == 3 ? u"  دریافتی  "_s : u"  پرداختی  "_s) + u"با مشخصات"_s + u"\r\r"_s
                      + u"شماره  :  "_s + line.ChekNumber + u"\r"_s + u"تاریخ  :  "_s + line.WorkDate + u"\r"_s
                      + (kind == 3 ? u"پرداخت کننده  :  "_s + line.Lv01_Name : u"بانک  :  "_s + line.Mn_Name)
                      + u"\r\r"_s + u"مبلغ  :  "_s + amount(line.Fee) + tail;
        } else {
            const QString name = kind == 1101   ? u"دریافت نقدی  "_s
                                 : kind == 1102 ? u"پرداخت نقدی  "_s
                                 : kind == 1151 ? u"دریافتی بانک  "_s
                                                : u"پرداختی بانک  "_s;
            c.first = name + u"با مشخصات"_s + u"\r\r"_s + u"شماره  :  "_s + QString::number(line.Id_Main) + u"\r"_s
                      + u"تاریخ  :  "_s + line.DocDate + u"\r"_s + u"طرف حساب  :  "_s + line.Lv01_Name + u"\r\r"_s
                      + u"مبلغ  :  "_s + amount(line.Fee) + tail;
        }
        c.further = {u"چک پاک شود"_s};
    } else if (isGoodsKind(kind) || kind == 607706) {
        TMain1WorkStuff head;
        if (!services.PRO_Get_1MainWorkStuff(id, head))
            return c;
        c.voucherId = head.ID_Doc;
        const bool transfer = kind == 607706;
        // A transfer between stores gets its own wording but shares the header read and the delete
        // path with the goods kinds.
        c.first = (transfer ? u"برگه جابجایی بین انبار"_s : u"عملیات کالا با مشخصات "_s) + u"\r\r"_s + u"شناسه  :  "_s
                  + QString::number(head.Id_WokInput) + u"\r"_s + u"تاریخ  :  "_s + head.DocDate + tail;
        c.further = {transfer ? u"برگه جابجایی بین انبار"_s + u"\r"_s + u"با ردیف های زیر"_s + tail
                              : u"عملیات کالا با ردیف های زیر پاک شود"_s};
    } else if (kind == kVoucherKind) {
        DataSet voucher = m_ctx.caller.call(
            u"AV_ViewMainDoc"_s, {{u"@IDDoc01"_s, qint64(id)}, {u"@IDDoc02"_s, qint64(id)},
                                  {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
        // A voucher that the current fiscal period does not return stays unknown, and so is not
        // deleted.
        if (voucher.IsEmpty())
            return c;
        voucher.First();
        c.voucherId = id;
        c.first = u"همه ردیف های سند حسابداری با مشخصات"_s + u"\r\r"_s + u"شناسه  :  "_s + QString::number(id)
                  + u"\r"_s + u"تاریخ  :  "_s + voucher.value(u"DocDate"_s).toString() + tail;
        // Two further questions make three consents for a voucher, against two for the other
        // kinds, because its rows touch the accounts of every party in it.
        c.further = {u"همه ردیف های سند حسابداری پاک میشود "_s + u"\r"_s
                         + u"این کار در همه طرف حساب های این سند تاثیرگذار است"_s + u"\r"_s + u"سند حسابداری پاک شود"_s,
                     u"همه ردیف سند حسابداری با ردیف های زیر پاک شود"_s};
    } else if (kind == 67001 || kind == 67021) {
        ProductionHeaders headers(m_ctx);
        if (!headers.PRO_Get_1MainMaterial4Stuff(id, 0, QString(), QString(), kind, false))
            return c;
        const QString name = kind == 67001 ? u"آنالیز ساخت کالا"_s : u"آنالیز قطعه سازی کالا"_s;
        c.first = name + u"\r\r"_s + u"نام  :  "_s + headers.Main1Material4Stuff.NameStuff + u"\r"_s + u"تاریخ  :  "_s
                  + headers.Main1Material4Stuff.DocDate + tail;
        c.further = {name + u"\r"_s + u"با ردیف های زیر"_s + tail};
    } else if (kind == 67002 || kind == 67006 || kind == 67022) {
        ProductionHeaders headers(m_ctx);
        if (!headers.PRO_Get_1MainMadeStuff(id, quint32(kind), QString(), QString()))
            return c;
        c.voucherId = headers.Main1MadeStuff.ID_Doc;
        const QString name = kind == 67022 ? u"برگه کالاهای قطعه شده"_s : u"برگه کالاهای تولید شده"_s;
        c.first = name + u"\r\r"_s + u"شناسه  :  "_s + QString::number(headers.Main1MadeStuff.IdMain) + u"\r"_s
                  + u"تاریخ  :  "_s + headers.Main1MadeStuff.DocDate + tail;
        c.further = {name + u"\r\r"_s + u"با ردیف های زیر "_s + tail};
    } else {
        return c;
    }
    // Set only once the texts are complete. Each early return, for a document that cannot be read
    // or a kind without a text, skips it, and the caller then deletes nothing.
    c.known = true;
    return c;
}

// The checks run in a fixed order: right, final rule, foreign rows in a voucher, the user's
// consents, then the delete. Nothing is removed before the last step, so every earlier false
// leaves the data as it was.
bool DocumentDispatchers::PRO_Del_ComboAllDoc_WithCase(int ID_CaseDoc, quint32 ID_In4Del, bool Force4Del,
                                                       quint16 Del_WhatPart, bool Question_4Del,
                                                       const QString &IDStuff_Exp4Del)
{
    quint32 lookup = quint32(ID_CaseDoc);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(lookup);
    const int kind = int(lookup);
    if (!hasRight(column, 3))
        return false;
    if (!mayPassFinalRule(ID_In4Del, kind, true))
        return false;
    // A document deleting its own voucher asks nothing; the user's delete
    // of a voucher asks.
    if (kind == kVoucherKind && Question_4Del && refusesVoucherHoldingDocuments(ID_In4Del))
        return false;
    // Stays 0 when no question is asked, and deleteVoucherPart then has nothing to do.
    qint64 voucherId = 0;
    if (Question_4Del) {
        Confirmation c;
        try {
            c = confirmationOf(kind, ID_In4Del);
        } catch (const std::exception &e) {
            report(e, true, u"PRO_Del_ComboAllDoc_WithCase"_s);
            return false;
        }
        // An unknown document and a user's no end alike, without a further message.
        if (!c.known || !ask(c.first, u"پاک"_s))
            return false;
        // The questions come one after the other, and the first no stops the delete.
        for (const QString &again : c.further)
            if (!ask(again, u"پاک"_s))
                return false;
        voucherId = c.voucherId;
    }
    // Worked out before the try because the handler for Changed needs the table name as well.
    const QString table = versionedTableOf(kind);
    try {
        const bool deleted = deleteOfKind(kind, ID_In4Del, voucherId, Force4Del, Del_WhatPart, IDStuff_Exp4Del);
        // Dropped only after a real delete: after a refused or failed one the document still
        // exists, and a form that has it open still needs its edit number.
        if (deleted && m_ctx.versions && !table.isEmpty())
            m_ctx.versions->forget(m_ctx, table, ID_In4Del);
        return deleted;
    } catch (const DocumentVersions::Changed &) {
        // Changed comes from a claim, and claimForDelete claims only when versions is set, so the
        // pointer needs no test here. This handler stands before the general one so that the user
        // reads that the document has moved on rather than an error report.
        m_ctx.versions->refuse(m_ctx, table, ID_In4Del, DocumentVersions::changedBeforeDeleteText());
        return false;
    } catch (const std::exception &e) {
        report(e, true, u"PRO_Del_ComboAllDoc_WithCase"_s);
        return false;
    }
}

bool DocumentDispatchers::deleteOfKind(int kind, quint32 id, qint64 voucherId, bool force, quint16 part,
                                       const QString &goods)
{
    if (isGoodsKind(kind) || kind == 607706)
        return deleteGoodsDocument(kind, id, voucherId, force, part, goods);
    if (kind == kVoucherKind)
        return deleteVoucher(id, force, part);
    if (kind == 67001 || kind == 67021)
        return deleteBillOfMaterial(kind, id);
    if (kind == 67002 || kind == 67006 || kind == 67022)
        return deleteProduction(kind, id, voucherId, force, part, goods);
    return false;
}

// Vouchers are answered here, every other kind by DocumentVersions. The claim, the forgetting and
// the refusal must all use this one name, or they would speak of different documents.
QString DocumentDispatchers::versionedTableOf(int kind)
{
    return kind == kVoucherKind ? u"MainDoc"_s : DocumentVersions::headerTableOf(kind);
}

// A delete from a form showing an old copy of the document would take away
// the edit another workstation saved since, unseen: while a form of this
// workstation has the document open, its edit number is claimed inside the
// delete's transaction as a save claims it (DocumentVersions::Changed when
// it moved on). A delete from a list goes as the document stands.
void DocumentDispatchers::claimForDelete(int kind, quint32 id)
{
    const QString table = versionedTableOf(kind);
    if (m_ctx.versions && m_ctx.versions->isEditing(m_ctx, table, id))
        m_ctx.versions->claim(m_ctx, table, id);
}

// True only when a voucher was deleted; a failure is logged without a box.
bool DocumentDispatchers::deleteVoucher(qint64 voucherId, bool force, quint16 part)
{
    // When reached through deleteVoucherPart this savepoint lies inside the one of the goods or
    // production delete, so the outer one can still take the voucher's delete back after this one
    // is kept.
    SavepointScope step(m_ctx.db);
    // Claimed outside the try, so Changed goes past the general catch below and up to
    // PRO_Del_ComboAllDoc_WithCase, which has a refusal for it.
    claimForDelete(kVoucherKind, quint32(voucherId));
    try {
        const bool deleted = m_ctx.caller
                                 .call(u"AA_Del1Doc"_s, {{u"@ID_MainDoc"_s, voucherId},
                                                         {u"@Force2Del"_s, force ? kForced : 0},
                                                         {u"@Del_WhatPart"_s, int(part)},
                                                         {u"@IDWork"_s, kVoucherDeleteWork}})
                                 .Expr1()
                             > 0;
        // keep() is reached only for an answer above 0; otherwise the step ends unkept.
        return deleted && step.keep();
    } catch (const std::exception &e) {
        report(e, false, u"AA_Del1Doc"_s);
        return false;
    }
}

// True when the voucher holds rows of another document as well, as a merged
// voucher does.
DataSet DocumentDispatchers::rowsOfVoucher(qint64 voucherId)
{
    // Only the voucher id and the fiscal period carry values; the other arguments go as zero or
    // empty. Both callers depend on seeing the whole voucher, because a single row can decide
    // their answer.
    return m_ctx.caller.call(u"AV_ViewRowMainDoc"_s, {{u"@IdMain"_s, voucherId},
                                                      {u"@Decisive_Num"_s, 0},
                                                      {u"@DocDate01"_s, QString()},
                                                      {u"@RowDesc"_s, QString()},
                                                      {u"@FeeBed"_s, 0},
                                                      {u"@FeeBes"_s, 0},
                                                      {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
}

// A merge may have joined documents' postings into a voucher the user
// deletes: they go with their documents, never from under them.
bool DocumentDispatchers::refusesVoucherHoldingDocuments(quint32 voucherId)
{
    try {
        if (!holdsDocumentRows(voucherId))
            return false;
    } catch (const std::exception &e) {
        // A voucher whose rows cannot be read is treated as one that holds documents, so the
        // delete stops rather than going ahead blind.
        report(e, true, u"AV_ViewRowMainDoc"_s);
        return true;
    }
    refuse(u"سند حسابداری شماره "_s + QString::number(voucherId)
               + u" ردیف های اسناد دیگر (فاکتور، چک، دریافت و پرداخت، عملیات کالا ...) را دارد و پاک نمی شود"_s
               + u"\r"_s + u"آن ردیف ها با ویرایش یا پاک کردن همان اسناد تغییر می کنند"_s,
           u"خطا"_s, u"بستن"_s);
    return true;
}

bool DocumentDispatchers::holdsDocumentRows(qint64 voucherId)
{
    DataSet rows = rowsOfVoucher(voucherId);
    // A positive Id_InpUnit marks a row posted by a document, and the first such row settles the
    // answer.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.value(u"Id_InpUnit"_s).toLongLong() > 0)
            return true;
    return false;
}

bool DocumentDispatchers::sharesVoucher(qint64 voucherId, int kind, quint32 id)
{
    DataSet rows = rowsOfVoucher(voucherId);
    // A row is the document's own only when kind and id both match. For kind 6 and id 120, a
    // second row of kind 6 with id 121 makes the voucher shared, and so does a row with id 0. A
    // voucher without rows counts as not shared.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.value(u"InpUnit_Code"_s).toInt() != kind || rows.value(u"Id_InpUnit"_s).toLongLong() != qint64(id))
            return true;
    return false;
}

// The document's part of its voucher: the whole voucher, through the same
// delete as kind 250, or only the document's own rows when the voucher is
// shared with other documents. Nothing without a voucher id.
bool DocumentDispatchers::deleteVoucherPart(int kind, quint32 id, qint64 voucherId)
{
    if (voucherId <= 0)
        return true;
    try {
        if (sharesVoucher(voucherId, kind, id)) {
            // Success here means that the call did not throw; how many rows went is not looked at.
            m_ctx.caller.call(u"AA_DelSome_RowDoc"_s,
                              {{u"@Id_Main"_s, voucherId}, {u"@InpUnit_Code"_s, kind}, {u"@Id_InpUnit"_s, qint64(id)}});
            return true;
        }
    } catch (const std::exception &e) {
        report(e, false, u"AA_DelSome_RowDoc"_s);
        return false;
    }
    // Goes back through the public delete, so the voucher's own delete right, final rule and edit
    // number are checked as well. Passing false for the question also skips the test for document
    // rows, which would otherwise refuse this voucher for holding the very postings being removed.
    // Force and part are fixed at true and 1, whatever the caller chose for the document.
    return PRO_Del_ComboAllDoc_WithCase(kVoucherKind, quint32(voucherId), true, 1, false, QString());
}

void DocumentDispatchers::recomputeStock(const QString &goods, qint64 document, int averageCost)
{
    // A negative mode or a blank goods list leaves stock untouched, so a caller that gives no list
    // gets no recomputation from here.
    if (averageCost < 0 || goods.trimmed().isEmpty())
        return;
    DocumentServices(m_ctx).PRO_UpDateRemainStuff_4Custom(goods, document, 0, averageCost);
}

// The voucher first (or the document's rows of a shared voucher); the
// document only when that went. Voucher, document and stock land together or not at
// all. Without a voucher id (no question asked, or a kind posting none) the
// caller has dealt with the voucher.
bool DocumentDispatchers::deleteGoodsDocument(int kind, quint32 id, qint64 voucherId, bool force, quint16 part,
                                              const QString &goods)
{
    // Tested before the savepoint opens and before anything is claimed, so a refusal has nothing
    // to undo.
    if (madeBySettlement(id))
        return false;
    // Every return that does not pass through keep() at the end gives up the whole step, the
    // voucher part included.
    SavepointScope step(m_ctx.db);
    // Stands before the try for the same reason as in deleteVoucher: Changed must reach the
    // caller, not the general catch.
    claimForDelete(kind, id);
    if (!deleteVoucherPart(kind, id, voucherId))
        return false;
    try {
        const qint64 deleted = m_ctx.caller
                                   .call(u"AA_Del1WorkOnStuff"_s, {{u"@ID_MainSale"_s, qint64(id)},
                                                                   {u"@Force2Del"_s, force ? kForced : 0},
                                                                   {u"@Del_WhatPart"_s, int(part)}})
                                   .Expr1();
        // The voucher part has already gone by now; leaving without keep() brings it back along
        // with the document that stayed.
        if (deleted <= 0)
            return false;
        // Runs after the delete, so the goods are worked out without this document. A kind whose
        // mode is -1 passes through without effect.
        recomputeStock(goods, id, stockRecomputation(kind));
        // A transfer's list names its source goods only; the goods every row
        // moved, destination ones too, are walked again from the kardex.
        if (kind == kTransferKind)
            DocumentServices(m_ctx).PRO_UpDateRemainStuff(0, u"1300/01/01"_s, u"1500/01/01"_s, id, 0, 1);
        return step.keep();
    } catch (const std::exception &e) {
        report(e, true, u"AA_Del1WorkOnStuff"_s);
        return false;
    }
}

// An invoice that a settlement of pre-invoices made is posted by that
// settlement (its sale, the cash and card taken, in one voucher): deleting
// the invoice alone would leave the settlement half undone, so it is refused.
bool DocumentDispatchers::madeBySettlement(quint32 id)
{
    qint64 settlement = 0;
    try {
        settlement = SettlementMadeInvoice::settlementOf(m_ctx.caller, id);
    } catch (const std::exception &e) {
        report(e, true, u"AV_SettlementOfMadeInvoice"_s);
        // If the settlement cannot be looked up the document counts as made by one: the error has
        // been shown, and the delete stops.
        return true;
    }
    if (settlement <= 0)
        return false;
    refuse(SettlementMadeInvoice::refusal(settlement, SettlementMadeInvoice::Action::Delete), u"خطا"_s,
           u"بازگشت"_s);
    return true;
}

bool DocumentDispatchers::deleteBillOfMaterial(int kind, quint32 id)
{
    qint64 answer = 0;
    try {
        DocumentServices(m_ctx).requireProcedure(u"AA_CreateEdit_MainMaterial4Stuff"_s);
        // The create-and-edit procedure is used for the removal too: with @Id_Work at 3 only the
        // id, kind, user and fiscal period carry values, the rest being empty or zero.
        answer = m_ctx.caller
                     .call(u"AA_CreateEdit_MainMaterial4Stuff"_s,
                           {{u"@ID_In"_s, qint64(id)}, {u"@Id_Stuff_In"_s, 0}, {u"@StuffDesc_In"_s, QString()},
                            {u"@DocDate_In"_s, QString()}, {u"@Fee_In"_s, 0}, {u"@CostTime_In"_s, 0},
                            {u"@ID_Input_In"_s, kind}, {u"@Id_CreateUser_In"_s, m_ctx.app.UserID},
                            {u"@Id_EditUser_In"_s, m_ctx.app.UserID}, {u"@Explanation_In"_s, QString()},
                            {u"@IDStore_In"_s, 0}, {u"@YearsID_In"_s, m_ctx.app.YearsID}, {u"@Id_Work"_s, 3}})
                     .Expr1();
    } catch (const std::exception &e) {
        report(e, true, u"PRO_CreateEdit_MainMaterial4Stuff"_s);
        return false;
    }
    // Zero is the answer for an analysis already used to make or cut goods. The wording follows
    // the kind, 67001 for making and anything else here for parts.
    if (answer == 0) {
        refuse(kind == 67001 ? u"این آنالیز ساخت کالا"_s + u"\r\r"_s + u"برای ساخت کالا بکارگرفته شده"_s + u"\r\r"_s
                                   + u"امکان پاک شدن ندارد"_s
                             : u"این آنالیز قطعه سازی کالا"_s + u"\r\r"_s + u"برای قطعه سازی  کالا بکارگرفته شده"_s
                                   + u"\r\r"_s + u"امکان پاک شدن ندارد"_s,
               u"خطا"_s, u"بازگشت"_s);
    }
    return false;
}

bool DocumentDispatchers::deleteProduction(int kind, quint32 id, qint64 voucherId, bool force, quint16 part,
                                           const QString &goods)
{
    // Accepted only to match the other deletes; the procedure below has no parameter for either.
    Q_UNUSED(force)
    Q_UNUSED(part)
    SavepointScope step(m_ctx.db);
    claimForDelete(kind, id);
    if (!deleteVoucherPart(kind, id, voucherId))
        return false;
    try {
        DocumentServices(m_ctx).requireProcedure(u"AA_CreateEdit_MainMadeStuff"_s);
        const qint64 deleted =
            m_ctx.caller
                .call(u"AA_CreateEdit_MainMadeStuff"_s,
                      {{u"@ID_In"_s, qint64(id)}, {u"@IDInput_In"_s, kind}, {u"@Id_Acc_In"_s, 0},
                       {u"@AccDesc_In"_s, QString()}, {u"@IDTafsili_In"_s, 0}, {u"@IDDoc_In"_s, 0},
                       {u"@DocDate_In"_s, QString()}, {u"@PaperNum_In"_s, 0},
                       {u"@Id_CreateUser_In"_s, m_ctx.app.UserID}, {u"@Id_EditUser_In"_s, m_ctx.app.UserID},
                       {u"@Explanation_In"_s, QString()}, {u"@YearsID_In"_s, m_ctx.app.YearsID}, {u"@Id_Work"_s, 3}})
                .Expr1();
        // As with goods, leaving unkept restores the voucher part that was removed first.
        if (deleted <= 0)
            return false;
        // The mode is fixed at 1, with average cost. stockRecomputation knows no production kinds
        // and would give -1 for 67002, which would skip the recomputation.
        recomputeStock(goods, id, 1);
        return step.keep();
    } catch (const std::exception &e) {
        report(e, true, u"PRO_CreateEdit_MainMadeStuff"_s);
        return false;
    }
}

// ---- Cheque, cash and bank lines ----------------------------------------------

bool DocumentDispatchers::readLine(qint64 lineId, TMainAndRow_ChekLv01 &line)
{
    return DocumentServices(m_ctx).PRO_Get_1MainRowChek(lineId, 0, line);
}

// Returns the database's reason against deleting the cheque, and an empty text when there is none.
// When the question itself fails, a general refusal comes back instead, so an unanswered check
// blocks the delete.
QString DocumentDispatchers::deleteRefusal(qint64 lineId)
{
    try {
        return m_ctx.caller
            .call(u"AV_DelRefusal_ChekLv01"_s, {{u"@ID_RowChekLv01"_s, lineId}, {u"@ID_MainChek"_s, 0}})
            .value(u"Refusal"_s)
            .toString();
    } catch (const std::exception &e) {
        report(e, true, u"AV_DelRefusal_ChekLv01"_s);
        return u"چک را نمیشود پاک کرد"_s;
    }
}

// Deletes a single cheque, cash or bank line after the same right and final-rule checks as the
// combined delete. The line is read first, for its status and for the text of the question. The
// result is the procedure's own answer, or 0 when a check, the user or an error stopped it; kinds
// outside these two groups also give 0.
int DocumentDispatchers::PRO_Del4AllCheckCashBank(int ID_InputDoc, int ID_4Del, int ID_MainChek, qint16 Force2Del)
{
    quint32 lookup = quint32(ID_InputDoc);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(lookup);
    const int kind = int(lookup);
    if (!hasRight(column, 3))
        return 0;
    if (!mayPassFinalRule(ID_4Del, kind, true))
        return 0;
    // Captured by reference in remove, which takes the header id from it for the version claim.
    // readLine must therefore have filled it before remove is called, as both branches below do.
    TMainAndRow_ChekLv01 line;
    // The line goes with its document's edit number claimed, as a document's
    // delete claims it (claimForDelete).
    const auto remove = [this, ID_4Del, kind, &line](int header, int force) {
        const QString table = versionedTableOf(kind);
        try {
            SavepointScope step(m_ctx.db);
            // The edit number belongs to the header, so Id_Main is claimed, not the line id being
            // deleted. Claim and delete share one savepoint.
            claimForDelete(kind, quint32(line.Id_Main));
            const int answer = int(m_ctx.caller
                                       .call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, ID_4Del},
                                                                    {u"@ID_MainChek"_s, header},
                                                                    {u"@Force2Del"_s, force},
                                                                    {u"@Del_WhatPart"_s, 0}})
                                       .Expr1());
            step.keep();
            return answer;
        } catch (const DocumentVersions::Changed &) {
            // The refusal names the header as well, since that is the document whose edit number
            // moved on.
            m_ctx.versions->refuse(m_ctx, table, line.Id_Main, DocumentVersions::changedBeforeDeleteText());
            return 0;
        } catch (const std::exception &e) {
            report(e, true, u"AD_Del1ChekLv01"_s);
            return 0;
        }
    };
    if (kind == 2 || kind == 3) {
        if (!readLine(ID_4Del, line))
            return 0;
        // Status 1 alone is not enough: this test stops a cheque that is in another state now, and
        // deleteRefusal below one that has come back to 1 with operations behind it.
        if (line.Id_Status != 1) {
            refuse(u"چک از وضعیت موجود خارج شده"_s + u"\r"_s + u"و به وضعیت "_s + line.Str_Status + u"  تغییر کرده"_s
                       + u"\r\r"_s + u"چک را نمیشود پاک کرد"_s,
                   u"خطا"_s, u"بازگشت"_s);
            return 0;
        }
        // A cheque back at status 1 after operations moved it keeps them.
        if (const QString moved = deleteRefusal(ID_4Del); !moved.isEmpty()) {
            refuse(moved, u"خطا"_s, u"بازگشت"_s);
            return 0;
        }
        const QString text = u"چک به"_s + u"\r\r"_s + u"شماره : "_s + line.ChekNumber + u"\r"_s + u"سررسید : "_s
                             + line.WorkDate + u"\r"_s + u"مبلغ : "_s + amount(line.Fee) + u"\r\r"_s + u"پاک شود"_s;
        // A cheque goes without a header id and without force, so the caller's ID_MainChek and
        // Force2Del have no effect for kinds 2 and 3.
        return ask(text, u"پاک کردن"_s) ? remove(0, 0) : 0;
    }
    if (isCashBankKind(kind)) {
        if (!readLine(ID_4Del, line))
            return 0;
        const QString text = u"برگه عملیات "_s + u"\r\r"_s + u"طرف حساب : "_s + line.Lv01_Name + u"\r"_s
                             + u"تاریخ : "_s + line.DocDate + u"\r"_s + u"مبلغ : "_s + amount(line.Fee) + u"\r\r"_s
                             + u"پاک شود"_s;
        // Cash and bank lines have no status test, and here the caller's header id and force value
        // do go on to the procedure.
        return ask(text, u"پاک کردن"_s) ? remove(ID_MainChek, Force2Del) : 0;
    }
    return 0;
}
