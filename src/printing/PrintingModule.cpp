/*
 * Connects the print and label forms to the hub. The constructor builds two bundles of hooks and
 * registers a factory for each form, which holds a copy of a bundle or just the environment. When
 * a form calls a hook, the hook converts the arguments to those of a hub routine and hands the
 * result back as plain values. Picked goods and accounts come through the hub's shared current
 * records, so a hook reads them straight after the call that fills them. The hooks point to this
 * module and to parts of the hub, so both must outlive the factories and the forms.
 */
#include "printing/PrintingModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/LabelPrints.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/GridReportOutput.h"
#include "printing/TForm_LabelPrint.h"
#include "printing/TForm_PrintDecisiveDoc.h"
#include "printing/TForm_PrintSetting.h"
#include "printing/TForm_Print_AvBarCodeStuff.h"
#include "printing/TForm_ReportDafaterTaxExcel.h"
#include "printing/TForm_ReportPrintAllDoc.h"
#include "printing/TForm_ReportPrintAllDocNew.h"
#include "printing/TForm_ReportPrintGroupWorkStuff.h"
#include "shared/TAppDetail.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSalesUnit = 157;
// This and kPrintAtOnce go into neighbouring arguments of PRO_PrintOneWorkStuff. They share the
// value 10 but not a meaning, so one can change without the other.
constexpr qint16 kNoBalance = 10;
constexpr qint16 kPrintAtOnce = 10;

} // namespace

// The pointers are set before the body runs, which matters because both service builders use
// m_accounts at once.
PrintingModule::PrintingModule(HubBundle &hub, StockServices &stock)
    : m_stock(&stock), m_accounts(&hub.accounts), m_records(&hub.records), m_pickers(&hub.pickers), m_dispatch(&hub.dispatch)
{
    Router &router = hub.router;
    // Each factory captures the bundle by value, since this local is gone by the time the router
    // makes a form.
    const PrintListServices lists = listServices(hub);
    router.registerForm(u"TForm_ReportPrintAllDoc"_s, [lists] { return new TForm_ReportPrintAllDoc(lists); });
    router.registerForm(u"TForm_ReportPrintAllDocNew"_s, [lists] { return new TForm_ReportPrintAllDocNew(lists); });
    router.registerForm(u"TForm_ReportDafaterTaxExcel"_s, [lists] { return new TForm_ReportDafaterTaxExcel(lists); });
    router.registerForm(u"TForm_PrintDecisiveDoc"_s, [lists] { return new TForm_PrintDecisiveDoc(lists); });
    router.registerForm(u"TForm_ReportPrintGroupWorkStuff"_s,
                        [lists] { return new TForm_ReportPrintGroupWorkStuff(lists); });
    HubEnvironment *env = &hub.env;
    router.registerForm(u"TForm_PrintSetting"_s, [env] { return new TForm_PrintSetting(env); });
    const LabelPrintServices labels = labelServices(hub);
    router.registerForm(u"TForm_Print_AvBarCodeStuff"_s, [labels] { return new TForm_Print_AvBarCodeStuff(labels); });
    router.registerForm(u"TForm_LabelPrint"_s, [labels] { return new TForm_LabelPrint(labels); });
}

// Defined here, where DocumentEngineContext is a complete type, because the header only declares
// it and the unique_ptr must be able to delete it.
PrintingModule::~PrintingModule() = default;

PrintListServices PrintingModule::listServices(HubBundle &hub)
{
    TForm_1View &view = hub.view;
    Router &router = hub.router;
    PrintListServices s;
    s.env = &hub.env;
    s.prompts = &m_accounts->prompts();
    s.rights = &hub.rights;
    s.voucherDays = [&view] {
        // The settings are fetched at each call, so a form opened later gets the ranges as they
        // are then.
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_Doc, days.EndDay4Report_Doc);
    };
    s.invoiceDays = [&view] {
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    s.printVoucher = [&view](int decisive, int idMain, qint16 showPreview) {
        view.PRO_PrintOneDoc(decisive, idMain, showPreview, false, 1, false);
    };
    s.printVoucherMulti = [&view](int decisive, int idMain, qint16 showPreview, bool toPdf, const QString &folder) {
        view.PRO_PrintOneDocMulti(decisive, idMain, showPreview, false, 1, false, toPdf, folder);
    };
    s.loadInvoiceSettings = [&view, env = &hub.env](int kind) {
        // The user is looked up when the hook runs, not when it is made, so the settings follow
        // the user of that moment.
        view.PRO_GetSettingWorkStuff(kind, env->details().UserID);
    };
    s.printInvoice = [&view](int idMain, int kind, bool reload) {
        // With reload false the routine does not load the kind's settings itself, so
        // loadInvoiceSettings has to come first for the same kind. The empty string selects the
        // default template.
        view.PRO_PrintOneWorkStuff(idMain, kind, kNoBalance, kPrintAtOnce, 1, false, reload, QString());
    };
    s.editDocument = [this](int kind, qint64 id, qint64 voucherId, qint64 rowId) {
        // The hub's ids are 32-bit unsigned here, so the 64-bit ids of the forms must lie between
        // 0 and 4294967295.
        m_dispatch->editDocument(kind, quint32(id), quint32(voucherId), quint32(rowId));
    };
    s.editAccount = [this](qint64 account) {
        m_accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
    };
    s.route = [&router](int code, const QString &caption, qint64 objectId) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router.show(request);
    };
    s.pickAccount = [this](QWidget *form, int kind, int subLevel,
                           const QString &keyText) -> std::optional<PrintListServices::PickedAccount> {
        AccountHub::PickRequest request;
        // The picker opens a little inside the form: a form at 200, 100 puts it at 210, 150.
        // Without a form it opens at 10, 50.
        request.left = form ? form->x() + 10 : 10;
        request.top = form ? form->y() + 50 : 50;
        request.subAcc = quint16(subLevel);
        request.documentKind = kind;
        request.keyText = keyText;
        // The flag is shared and keeps its last value, so it must be cleared first. Left true by
        // an earlier pick, it would make a cancelled picker return the previous account. It is
        // read as soon as PRO_Views_Acc returns, so the choice has to be finished by then.
        m_accounts->SelectNewRow_From_ViewForms = false;
        m_accounts->PRO_Views_Acc(request);
        if (!m_accounts->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Acc &acc = m_accounts->record().Main1Acc;
        return PrintListServices::PickedAccount{qint64(acc.IdAcc), acc.Nm4Acc};
    };
    s.printGrid = &GridReportOutput::print;
    s.openFolder = [](const QString &folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    // Button handlers run inside this call, so a form must be ready for a click in the middle of
    // its group print.
    s.letEventsIn = [] { QCoreApplication::processEvents(); };
    return s;
}

LabelPrintServices PrintingModule::labelServices(HubBundle &hub)
{
    TForm_1View &view = hub.view;
    Router &router = hub.router;
    LabelPrintServices s;
    s.env = &hub.env;
    s.prompts = &m_accounts->prompts();
    // Copies the goods out of the shared record, so the caller's values stay as they are when
    // another goods is loaded. An id of 0 there means no goods. Both goods hooks hold their own
    // copy of this lambda.
    const auto currentGoods = [this]() -> std::optional<LabelPrintServices::Goods> {
        const GoodsRecords &g = m_records->goods;
        if (g.Main1Stuff.IDStuff == 0)
            return std::nullopt;
        return LabelPrintServices::Goods{qint64(g.Main1Stuff.IDStuff), qint64(g.Main1Stuff.ShakhesStuff),
                                         g.Main1Stuff.Nm4Stuff, g.Details1Stuff.Barcode};
    };
    s.pickGoods = [this, &view, currentGoods](QWidget *, const QString &keyText) {
        StuffPickerShow r;
        r.Left_In = 10;
        r.Top_In = 50;
        r.SubStuff_4View = 1;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        r.keyText = keyText;
        // The same clearing as for accounts, but the goods picker reports through the view's flag,
        // not the one of the account hub.
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_Views_Stuff(r);
        return view.SelectNewRow_From_ViewForms ? currentGoods() : std::nullopt;
    };
    s.goodsOf = [this, currentGoods](qint64 id) {
        // Loading replaces the hub's current goods, so whatever was current before this call has
        // to be read beforehand.
        m_records->goods.loadGoods(quint32(id), 0, QString(), QString());
        return currentGoods();
    };
    s.route = [&router](int code, const QString &caption, qint64 objectId) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router.show(request);
    };
    s.barcodeTemplate = [this] {
        // Read again before use, so a template saved elsewhere in the meantime is the one
        // returned.
        m_records->goods.PRO_Setting4_Stuff();
        return m_records->goods.Setting4_Stuff.PrintFileNameBarCode;
    };
    s.saveBarcodeTemplate = [this, env = &hub.env](const QString &file) {
        m_records->goods.PRO_CreateEdit_Setting4_Stuff(0, file, 0, env->details().UserID);
        // The settings are read back after saving, so that the copy in memory matches what is
        // stored.
        m_records->goods.PRO_Setting4_Stuff();
    };
    s.chooseTemplate = [](QWidget *parent) -> std::optional<QString> {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(u"Print"_s);
        const QString path = QFileDialog::getOpenFileName(parent, QString(), folder, u"Print(*.fr3)"_s);
        // Only the file name is kept: a choice of Print/small.fr3 gives "small.fr3". A cancelled
        // dialog gives an empty string, and this hook never returns nullopt.
        return path.isEmpty() ? QString() : QFileInfo(path).fileName();
    };
    s.doctors = [this, &hub]() {
        QList<std::pair<qint64, QString>> out;
        // The account is looked up at each call, so the list follows the user's present setting
        // and accounting year.
        const qint64 parent = salesAccount(hub);
        const DataSet rows = hub.env.connection().call(
            u"AV_MainAcc"_s, {{u"@IdAcc_In"_s, 0},         {u"@ShakhesAcc_In"_s, 0},   {u"@SubAcc_In"_s, 0},
                              {u"@LvAcc_In"_s, 0},         {u"@IdUpAcc_In"_s, parent}, {u"@ShowGroupAcc_In"_s, 2},
                              {u"@VisableRow_In"_s, 0},    {u"@ShowAllCol"_s, 223366}, {u"@Ts4Tafsili_In"_s, 0},
                              {u"@IDYears_In"_s, int(hub.env.details().YearsID)}});
        // The columns are found by name, so their order in the result does not matter, but ID and
        // nameacc must keep their names.
        for (const QVariantList &row : rows.allRows())
            out.append({row.value(rows.fieldIndex(u"ID"_s)).toLongLong(),
                        row.value(rows.fieldIndex(u"nameacc"_s)).toString()});
        return out;
    };
    // The hub's print hub is asked at each print: a test or a device change
    // may have put another in its place since the module was made.
    s.printBarcodes = [this, &view](const QString &idList, MemoryTable &rows, bool design) {
        LabelPrints(view.printing().routine(), m_records->goods).PRO_PrintBarCode_GroupStuff(idList, rows, design);
    };
    s.printLabel = [this, &view](const QString &file, const QString &doctor, const QString &color,
                                 const QString &patient, const QString &date, bool design) {
        LabelPrints(view.printing().routine(), m_records->goods)
            .PRO_PrintLabel_Custome(file, doctor, color, patient, date, design);
    };
    s.editGoods = [this](bool create, qint64 id) { m_stock->PRO_CreateEditStuff_From_WorkStuff(create, quint32(id)); };
    return s;
}

// The account the user keeps the sales side's counterparties under.
qint64 PrintingModule::salesAccount(HubBundle &hub)
{
    // The context is made at the first call and then kept. If it cannot be made, the result is 0
    // and the next call tries again.
    if (!m_context) {
        m_context = HubDocumentContext::make(hub.env);
        if (!m_context)
            return 0;
        // Both links are filled in before the context first reaches AccAutoLookup, and they stay
        // set for later calls.
        m_context->accounts = m_accounts;
        m_context->rights = &hub.rights;
    }
    // The lookup also hands back a name and a code through these two; only the account id it
    // returns is used.
    QString name;
    qint32 code = 0;
    return qint64(AccAutoLookup(*m_context).PRO_GetAcc4User_InUnit(kSalesUnit, name, code));
}
