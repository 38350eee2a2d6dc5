/*
 * Wires the goods reports into the hub: it registers a factory for each report form with the
 * router and builds the bundles of callbacks those forms work through. The constructor fills the
 * service members first, and the factories then create forms on them. The callbacks hold pointers
 * to parts of the hub and do their work when called, so they see the hub's state of that moment
 * and need the hub to outlive them. The pickers answer through shared hub state, a flag plus a
 * record or a buffer, which is read back straight after the picker returns.
 */
#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/InvoiceSettlementSwitch.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/printing/PrintHub.h"
#include "hub/printing/StockReportPrints.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "hub/users/TableKUsers.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/GridReportOutput.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/goods/ClubReportRules.h"
#include "reports/goods/StockPrintRows.h"
#include "reports/goods/TForm_AcMainWorkStuff_4Details.h"
#include "reports/goods/TForm_BasicReportRemainStorStuff.h"
#include "reports/goods/TForm_ExportStuff_FromStore_IDMn.h"
#include "reports/goods/TForm_RepFinalFeeStuff4Sale.h"
#include "reports/goods/TForm_RepSumAnyValuedFeeInWorkStorePure.h"
#include "reports/goods/TForm_RepSumAnyWorkStuffStorePure.h"
#include "reports/goods/TForm_ReportAggregation_WorkStuff.h"
#include "reports/goods/TForm_ReportBashgah_PhoneWork.h"
#include "reports/goods/TForm_ReportBashgah_SumFee.h"
#include "reports/goods/TForm_ReportMadeStuff.h"
#include "reports/goods/TForm_ReportMadeStuffGroup.h"
#include "reports/goods/TForm_ReportMainWorkStuff.h"
#include "reports/goods/TForm_ReportPayment4WorkStuff.h"
#include "reports/goods/TForm_ReportPaymentUser4WorkStuff.h"
#include "reports/goods/TForm_ReportProfitLossesMainWorkStuff.h"
#include "reports/goods/TForm_ReportStuff_ProfitLoss.h"
#include "reports/goods/TForm_ReportWorkStuffOnDay.h"
#include "reports/goods/TForm_ReportPrintGroupUserWorkStuff.h"
#include "reports/goods/TForm_ReportRemainOnlyStorStuff.h"
#include "reports/goods/TForm_ReportStor_4Store.h"
#include "reports/goods/TForm_ReportWorkStuff.h"
#include "reports/goods/TForm_ReportSallerSumWorkStuff.h"
#include "reports/goods/TForm_ReportStuff4Acc.h"
#include "reports/goods/TForm_ReportUserWork_4WorkStuff.h"
#include "reports/goods/TForm_ReportWorkStuff_AccMinMax.h"
#include "reports/goods/TForm_ReportWorkStuff_MinMax.h"
#include "reports/goods/TForm_ReportStuffDetails.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPreview = 11;
// kNoRemain and kNoPreview are both 10 but fill different parameters of PRO_PrintOneWorkStuff, the
// third and the fourth. Keep them apart, since changing one must not change the other.
constexpr int kNoRemain = 10;
constexpr int kNoPreview = 10;
constexpr int kSale = 6;
// This and kAnyStock share the value 2 but go to different fields of the picker request,
// SubStuff_4View and RemainStuff_4View.
constexpr int kGroupRows = 2;
constexpr int kAnyStock = 2;
constexpr int kPickerLeft = 10;
constexpr int kPickerTop = 50;
constexpr quint16 kMultipleChoice = 11;

constexpr qint16 kActive = 1;
// The custom picker's procedure of the automatic-account roles.
constexpr qint32 kCustomRoleList = 12;

// The account the hub's picker was closed on, if one was chosen.
std::optional<InvoiceWorkServices::Picked> picked(AccountHub &accounts, const AccountHub::PickRequest &request)
{
    // The flag keeps its value between pickers, so it is cleared first. Otherwise closing this
    // picker without a choice would look like a pick and return the account left in the record by
    // an earlier one.
    accounts.SelectNewRow_From_ViewForms = false;
    accounts.PRO_Views_Acc(request);
    if (!accounts.SelectNewRow_From_ViewForms)
        return std::nullopt;
    const TMain1Acc &acc = accounts.record().Main1Acc;
    return InvoiceWorkServices::Picked{qint64(acc.IdAcc), acc.Nm4Acc};
}

// The hub's goods picker over any stock, one row or several; a single
// pick is the goods record's, a group pick the picker's buffer.
std::function<GoodsPick(const QString &)> goodsPicker(HubBundle &hub, bool multiple)
{
    // The returned function outlives this call, so it captures pointers to the hub's parts and a
    // copy of multiple, never the local names by reference. The hub has to live as long as the
    // function does.
    HubPickers *pickers = &hub.pickers;
    HubRecords *records = &hub.records;
    AccountHub *accounts = &hub.accounts;
    return [pickers, records, accounts, multiple](const QString &keyText) {
        StuffPickerShow request;
        request.Left_In = kPickerLeft;
        request.Top_In = kPickerTop;
        request.VisableRow_4View = 1;
        request.RemainStuff_4View = kAnyStock;
        // The same request serves both uses: 11 lets the user mark several rows, 0 leaves it at
        // one.
        request.TS4MultiSelected_4View = multiple ? kMultipleChoice : 0;
        request.keyText = keyText;
        pickers->PRO_Views_Stuff(request);
        GoodsPick pick;
        if (accounts->SelectNewRow_From_ViewForms) {
            pick.single = true;
            pick.ids << qint64(records->goods.Main1Stuff.IDStuff);
            pick.names << records->goods.Main1Stuff.Nm4Stuff;
            return pick;
        }
        // The buffer counts from 1 and ends at the first id that is not positive, or at
        // kBufferSize when it is full. Ids 12, 40, 0 in places 1 to 3 give two picks; a 0 in place
        // 1 gives an empty pick, which callers have to expect. Ids and names are appended
        // together, so both lists keep the same length and order.
        for (int i = 1; i <= AccountHub::kBufferSize && accounts->IDArray_4SelecedRow[i] > 0; ++i) {
            pick.ids << accounts->IDArray_4SelecedRow[i];
            pick.names << accounts->NameArray_4SelectedRow[i];
        }
        return pick;
    };
}

} // namespace

// The factories capture this and read the service members when a form is created, so the module
// must stay alive for as long as the router may create one of these forms. Registration comes
// after the initialiser list, so no factory can run on a bundle that is still unbuilt. The router
// finds a form by its className(), which ties a registered name to the class its factory creates.
GoodsReportsModule::GoodsReportsModule(HubBundle &hub, StockServices &stock)
    : m_report(ReportFormServices::fromHub(hub)), m_club(clubServices(hub)), m_payments(paymentServices(hub)),
      m_invoiceList(invoiceListServices(hub)), m_stock(stockReportServices(hub, stock)),
      m_invoiceWork(invoiceWorkServices(hub)), m_limits(&hub.env), m_invoiceRows(invoiceRowsServices(hub, stock)),
      m_invoiceHeaders(invoiceHeaderServices(hub)), m_goodsProfit(goodsProfitServices(hub)), m_trade(tradeServices(hub)),
      m_made(madeGoodsServices(hub))
{
    hub.router.registerForm(TForm_ReportBashgah_SumFee::className(),
                            [this] { return new TForm_ReportBashgah_SumFee(m_club); });
    hub.router.registerForm(TForm_ReportBashgah_PhoneWork::className(),
                            [this] { return new TForm_ReportBashgah_PhoneWork(m_club); });
    hub.router.registerForm(TForm_ReportPayment4WorkStuff::className(),
                            [this] { return new TForm_ReportPayment4WorkStuff(m_payments); });
    hub.router.registerForm(TForm_ReportPaymentUser4WorkStuff::className(),
                            [this] { return new TForm_ReportPaymentUser4WorkStuff(m_payments); });
    hub.router.registerForm(TForm_ReportMainWorkStuff::className(),
                            [this] { return new TForm_ReportMainWorkStuff(m_invoiceList); });
    hub.router.registerForm(TForm_ReportRemainStorStuff::className(),
                            [this] { return new TForm_ReportRemainStorStuff(m_stock); });
    hub.router.registerForm(TForm_BasicReportRemainStorStuff::className(),
                            [this] { return new TForm_BasicReportRemainStorStuff(m_stock); });
    hub.router.registerForm(TForm_RepFinalFeeStuff4Sale::className(),
                            [this] { return new TForm_RepFinalFeeStuff4Sale(m_stock); });
    registerStoreSummaries(hub.router);
    // This form also gets m_limits, the module's own GoodsLimitWarning, so the rows it shows are
    // those the last fetch() on that object left there.
    hub.router.registerForm(TForm_ReportRemainOnlyStorStuff::className(),
                            [this] { return new TForm_ReportRemainOnlyStorStuff(m_stock, m_limits); });
    hub.router.registerForm(TForm_ReportStor_4Store::className(),
                            [this] { return new TForm_ReportStor_4Store(m_stock); });
    hub.router.registerForm(TForm_ReportStuffDetails::className(),
                            [this] { return new TForm_ReportStuffDetails(m_stock); });
    hub.router.registerForm(TForm_ReportMadeStuff::className(), [this] { return new TForm_ReportMadeStuff(m_made); });
    hub.router.registerForm(TForm_ReportMadeStuffGroup::className(),
                            [this] { return new TForm_ReportMadeStuffGroup(m_made); });
    hub.router.registerForm(TForm_ReportPrintGroupUserWorkStuff::className(),
                            [this] { return new TForm_ReportPrintGroupUserWorkStuff(m_invoiceWork); });
    hub.router.registerForm(TForm_AcMainWorkStuff_4Details::className(),
                            [this] { return new TForm_AcMainWorkStuff_4Details(m_invoiceWork); });
    hub.router.registerForm(TForm_ExportStuff_FromStore_IDMn::className(),
                            [this] { return new TForm_ExportStuff_FromStore_IDMn(m_invoiceWork); });
    hub.router.registerForm(TForm_ReportWorkStuff::className(),
                            [this] { return new TForm_ReportWorkStuff(m_invoiceRows); });
    hub.router.registerForm(TForm_ReportProfitLossesMainWorkStuff::className(),
                            [this] { return new TForm_ReportProfitLossesMainWorkStuff(m_invoiceHeaders); });
    hub.router.registerForm(TForm_ReportStuff_ProfitLoss::className(),
                            [this] { return new TForm_ReportStuff_ProfitLoss(m_goodsProfit); });
    hub.router.registerForm(TForm_ReportWorkStuffOnDay::className(),
                            [this] { return new TForm_ReportWorkStuffOnDay(m_invoiceHeaders); });
    registerTradeReports(hub);
}

// Split from the constructor but called at its end, when the service members are filled. The last
// two forms here run on m_invoiceWork, the others on m_trade.
void GoodsReportsModule::registerTradeReports(HubBundle &hub)
{
    hub.router.registerForm(TForm_ReportAggregation_WorkStuff::className(),
                            [this] { return new TForm_ReportAggregation_WorkStuff(m_trade); });
    hub.router.registerForm(TForm_ReportWorkStuff_AccMinMax::className(),
                            [this] { return new TForm_ReportWorkStuff_AccMinMax(m_trade); });
    hub.router.registerForm(TForm_ReportWorkStuff_MinMax::className(),
                            [this] { return new TForm_ReportWorkStuff_MinMax(m_trade); });
    hub.router.registerForm(TForm_ReportStuff4Acc::className(), [this] { return new TForm_ReportStuff4Acc(m_trade); });
    hub.router.registerForm(TForm_ReportUserWork_4WorkStuff::className(),
                            [this] { return new TForm_ReportUserWork_4WorkStuff(m_invoiceWork); });
    hub.router.registerForm(TForm_ReportSallerSumWorkStuff::className(),
                            [this] { return new TForm_ReportSallerSumWorkStuff(m_invoiceWork); });
}

TradeReportServices GoodsReportsModule::tradeServices(HubBundle &hub)
{
    TradeReportServices s;
    // Builds a bundle of its own instead of copying m_invoiceWork, so it does not depend on the
    // order in which the members are initialised.
    s.work = invoiceWorkServices(hub);
    TForm_1View *view = &hub.view;
    HubPickers *pickers = &hub.pickers;
    HubRecords *records = &hub.records;
    s.pickGoods = [view, pickers, records](const QString &keyText) -> std::optional<TradeReportServices::Picked> {
        StuffPickerShow request;
        request.Left_In = kPickerLeft;
        request.Top_In = kPickerTop;
        request.VisableRow_4View = 1;
        request.RemainStuff_4View = kAnyStock;
        request.keyText = keyText;
        // Cleared before the picker opens, because a true left by an earlier pick would turn a
        // cancelled picker into a choice of whatever goods the record still holds.
        view->SelectNewRow_From_ViewForms = false;
        pickers->PRO_Views_Stuff(request);
        if (!view->SelectNewRow_From_ViewForms)
            return std::nullopt;
        // The picker leaves its choice in the hub's shared goods record, which the next goods pick
        // overwrites, so id and name are taken out right away.
        const TMain1Stuff &goods = records->goods.Main1Stuff;
        return TradeReportServices::Picked{qint64(goods.IDStuff), goods.Nm4Stuff};
    };
    HubEnvironment *env = &hub.env;
    s.sideAccount = [env](int unit) {
        TradeReportServices::Picked pick;
        // The lookup returns the account's id, while pick.name is handed in for it to fill. That
        // is why pick is created before the call and not built from its result.
        pick.id = AccAutoLookup::userAccountOf(*env, quint32(unit), pick.name);
        return pick;
    };
    return s;
}

GoodsReportsModule::~GoodsReportsModule() = default;

// Called from the constructor with the router alone, since the four forms need nothing but
// m_stock, which is filled by then.
void GoodsReportsModule::registerStoreSummaries(Router &router)
{
    router.registerForm(TForm_RepSumAnyWorkStuffStore::className(),
                        [this] { return new TForm_RepSumAnyWorkStuffStore(m_stock); });
    router.registerForm(TForm_RepSumAnyWorkStuffStorePure::className(),
                        [this] { return new TForm_RepSumAnyWorkStuffStorePure(m_stock); });
    router.registerForm(TForm_RepSumAnyValuedFeeInWorkStore::className(),
                        [this] { return new TForm_RepSumAnyValuedFeeInWorkStore(m_stock); });
    router.registerForm(TForm_RepSumAnyValuedFeeInWorkStorePure::className(),
                        [this] { return new TForm_RepSumAnyValuedFeeInWorkStorePure(m_stock); });
}

ClubReportServices GoodsReportsModule::clubServices(HubBundle &hub)
{
    ClubReportServices s;
    s.report = ReportFormServices::fromHub(hub);
    DocumentDispatch *dispatch = &hub.dispatch;
    // The hook takes the kind first and the id second, while printInvoice below takes them the
    // other way round. Both are integers that convert silently, so swapped arguments would still
    // compile.
    s.editInvoice = [dispatch](int kind, quint32 idMain) { dispatch->editDocument(kind, idMain, 0, 0); };
    TForm_1View *view = &hub.view;
    HubEnvironment *env = &hub.env;
    s.printInvoice = [view, env](quint32 idMain, int kind) {
        // Must run before the next line: it loads the settings of this kind and user into
        // view->SettingWorkStuff, where ShowRemainAcc is read. Without it the remaining-balance
        // choice would come from the kind loaded last.
        view->PRO_GetSettingWorkStuff(kind, int(env->details().UserID));
        const int remain = ClubReportRules::remainChoiceOf(view->SettingWorkStuff.ShowRemainAcc);
        view->PRO_PrintOneWorkStuff(int(idMain), kind, remain, kPreview, 1, false, true, QString());
    };
    s.confirm = [](const QString &question) {
        // Only mrOk counts as consent; any other way out of the box answers false, and the grid is
        // not printed.
        return TForm_Pro::PRO_FarsiMsg_OkNo(question, u"چاپ"_s, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
    };
    s.printGrid = [](DBGridEh *grid, const QString &title) { GridPrinter::printOrPreview(grid, title, false); };
    return s;
}

InvoicePaymentsServices GoodsReportsModule::paymentServices(HubBundle &hub) const
{
    InvoicePaymentsServices s;
    s.report = ReportFormServices::fromHub(hub);
    // The prompts stay the account hub's; the bundle holds just a pointer to them.
    s.prompts = &hub.accounts.prompts();
    HubEnvironment *env = &hub.env;
    s.fillUsers = [env](QComboBox *list) { TableKUsers(*env).PRO_TableK_2RzCombo(list, true); };
    TForm_1View *view = &hub.view;
    // Answering this question has a side effect: the settings of the asked kind replace those in
    // view->SettingWorkStuff. Hooks that read that object without loading it, such as
    // quantityDecimals and realNumber, see this kind's values afterwards.
    s.showDatePayment = [view, env](int kind) {
        view->PRO_GetSettingWorkStuff(kind, int(env->details().UserID));
        return int(view->SettingWorkStuff.ShowDatePayment);
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editInvoice = [dispatch](int kind, quint32 id) { dispatch->editDocument(kind, id, 0, 0); };
    // Unlike the club's hook, this one passes the fixed kNoRemain and kNoPreview, so it needs no
    // settings loaded beforehand to choose its arguments. Note the order again: id first, then
    // kind.
    s.printInvoice = [view](quint32 id, int kind) {
        view->PRO_PrintOneWorkStuff(int(id), kind, kNoRemain, kNoPreview, 1, false, true, QString());
    };
    AccountHub *accounts = &hub.accounts;
    s.editAccount = [accounts](quint32 id) { accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, id); };
    return s;
}

InvoiceListServices GoodsReportsModule::invoiceListServices(HubBundle &hub)
{
    InvoiceListServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    HubEnvironment *env = &hub.env;
    // PRO_GetDayDate4Report loads the day range of the sale kind into the view, and the next line
    // reads it from there, so the two calls must stay in this order. The values are returned as an
    // InvoiceListSettings of start and end day.
    s.settings = [view] {
        view->PRO_GetDayDate4Report(kSale);
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        return InvoiceListSettings{days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff};
    };
    s.showDatePayment = [view, env](int kind) {
        view->PRO_GetSettingWorkStuff(kind, int(env->details().UserID));
        return int(view->SettingWorkStuff.ShowDatePayment);
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editDocument = [dispatch](int kind, quint32 idMain) { dispatch->editDocument(kind, idMain, 0, 0); };
    // Passes kPreview, where the hook of the same name in paymentServices passes kNoPreview.
    s.printInvoice = [view](quint32 idMain, int kind) {
        view->PRO_PrintOneWorkStuff(int(idMain), kind, kNoRemain, kPreview, 1, false, true, QString());
    };
    HubRecords *records = &hub.records;
    // The goods settings are looked up in the records when the paper is printed, not when the hook
    // is built, so a change made to them in between takes effect.
    s.printStorePaper = [view, records](quint32 idMain) {
        view->printing()
            .goodsDocuments(records->goods.Setting4_Stuff)
            .PRO_PrintStorePaper4WorkStuff(int(idMain), QString(), QString(), 0, false);
    };
    AccountHub *accounts = &hub.accounts;
    s.editDetailAccount = [accounts](quint32 id) {
        return accounts->analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(false, id, QString());
    };
    s.editAccount = [accounts](quint32 id) { accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, id); };
    HubPickers *pickers = &hub.pickers;
    s.averageSelected = [pickers](DBGridEh *grid) {
        // The column names are matched by position, not by name, so an entry may not be dropped or
        // moved. They have to be fields of the grid's own data.
        pickers->dueDates.PRO_RaisSelected(
            1, grid, {u"FeePure"_s, QString(), u"DocDate"_s, u"ID_Input"_s, u"IdMain"_s, QString(), QString()});
    };
    s.ask = [](const QString &text, const QString &caption) {
        return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
    };
    s.tell = [](const QString &text, const QString &caption, const QString &button) {
        TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, mtError);
    };
    s.printGrid = [](DBGridEh *grid, const QString &title) { return GridPrinter::printOrPreview(grid, title, false); };
    // A pointer into the view, not a copy: changes to the view's list show up in the reports, and
    // the pointer is good only while the view lives.
    s.tax = &view->taxList;
    return s;
}

StockReportServices GoodsReportsModule::stockReportServices(HubBundle &hub, StockServices &stock) const
{
    StockReportServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    HubPickers *pickers = &hub.pickers;
    HubRecords *records = &hub.records;
    s.pickStore = [view, pickers, records](const QPoint &at, const QString &keyText)
        -> std::optional<StockReportServices::Picked> {
        // Reset for the same reason as in the other pickers: the flag is shared, and a stale true
        // would return the store of an earlier pick.
        view->SelectNewRow_From_ViewForms = false;
        pickers->PRO_View_Store(at.x(), at.y(), 0, keyText);
        if (!view->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Store &store = records->stores.Main1Store;
        // The third value is the level, which pickGroup fills from Lv4Stuff; a store has none, so
        // it is 0.
        return StockReportServices::Picked{store.KeyNum, store.Name, 0};
    };
    // Goes through the same goods picker as single items, limited to group rows by kGroupRows. The
    // chosen group therefore arrives in the goods record, Main1Stuff, and its level is returned
    // along with id and name. The activity is narrowed to 16 bits for the request, so it must be a
    // small code.
    s.pickGroup = [view, pickers, records](int activity, const QString &keyText)
        -> std::optional<StockReportServices::Picked> {
        StuffPickerShow request;
        request.SubStuff_4View = kGroupRows;
        request.VisableRow_4View = qint16(activity);
        request.RemainStuff_4View = kAnyStock;
        request.Left_In = kPickerLeft;
        request.Top_In = kPickerTop;
        request.keyText = keyText;
        view->SelectNewRow_From_ViewForms = false;
        pickers->PRO_Views_Stuff(request);
        if (!view->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Stuff &group = records->goods.Main1Stuff;
        return StockReportServices::Picked{qint64(group.IDStuff), group.Nm4Stuff, int(group.Lv4Stuff)};
    };
    StockServices *goods = &stock;
    s.editGoods = [goods](quint32 id) { goods->PRO_CreateEditStuff_From_WorkStuff(false, id); };
    // The two dates serve as bounds wide enough to take in any working date: 1403/05/17, for
    // instance, lies between 1300/01/01 and 1500/01/01. They are compared in year/month/day form,
    // so keep the zero padding if they are ever changed.
    s.recomputeStock = [goods] { goods->PRO_UpDateRemainStuff(0, u"1300/01/01"_s, u"1500/01/01"_s, 0, 0, 1); };
    // Read from the goods settings at the time of the call, so a report always gets the basis now
    // in force and not the one from when the module was built.
    s.priceBasis = [records] { return int(records->goods.Setting4_Stuff.ID_TypeFee); };
    // Loads nothing itself: it returns RealNumber from whichever settings were last put into
    // view->SettingWorkStuff.
    s.quantityDecimals = [view] { return int(view->SettingWorkStuff.RealNumber); };
    AccountPrompts *prompts = &hub.accounts.prompts();
    // The widget parameter is unused, since the question goes through the account hub's prompts,
    // which are given no parent here. It stays in the signature because the hook's type asks for
    // it.
    s.ask = [prompts](QWidget *, const QString &text, const QString &first, const QString &second) {
        return prompts->ask(text, u"چاپ"_s, first, second, mtConfirmation, true);
    };
    s.tell = [prompts](QWidget *, const QString &text, const QString &caption) {
        prompts->tell(text, caption, u"بازگشت"_s, mtError);
    };
    // Here the caller decides about the preview; the grid hooks of the club and the invoice list
    // always pass false.
    s.printGrid = [](DBGridEh *grid, const QString &title, bool preview) {
        return GridPrinter::printOrPreview(grid, title, preview);
    };
    // The report's rows are first turned into print rows by StockPrintRows::of. The texts go by
    // position, and start, end, place, basis and sign are easy to swap unnoticed if they share a
    // type.
    s.print = [view](const MemoryTable &rows, const StockReportServices::PrintTexts &t, bool design) {
        view->printing().stockReports().PRO_PrintRemainStoreStuff(StockPrintRows::of(rows), t.start, t.end,
                                                                   t.place, t.basis, t.sign, true, design);
    };
    // Differs from print in leading with the unit count and in leaving t.basis out. The count is
    // narrowed to 16 bits, so a negative one would wrap: -1 becomes 65535.
    s.printSheet = [view](int units, const MemoryTable &rows, const StockReportServices::PrintTexts &t, bool design) {
        view->printing().stockReports().PRO_PrintRemainStor_4Store(quint16(units), StockPrintRows::of(rows),
                                                                    t.start, t.end, t.place, t.sign, true, design);
    };
    return s;
}

// The made-goods reports over the stock reports' services (built first).
MadeGoodsReportServices GoodsReportsModule::madeGoodsServices(HubBundle &hub) const
{
    MadeGoodsReportServices s;
    // Copies m_stock, so the class must declare that member before m_made: members are initialised
    // in the order of their declaration, whatever the constructor's list says. Declared the other
    // way round, this line would read an object not yet constructed.
    s.stock = m_stock;
    TForm_1View *view = &hub.view;
    // Takes the days as the view holds them now, without the PRO_GetDayDate4Report call that
    // invoiceListServices makes first. make_pair stores values, so the result does not refer back
    // to the view's settings.
    s.reportDays = [view] {
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    // The voucher goes on as the third argument, where the other edit hooks in this module pass 0.
    s.editDocument = [dispatch](int kind, quint32 idMain, quint32 voucher) {
        dispatch->editDocument(kind, idMain, voucher, 0);
    };
    HubRecords *records = &hub.records;
    s.printReceipt = [view, records](int kind, quint32 idMain) {
        view->printing().goodsDocuments(records->goods.Setting4_Stuff).PRO_PrintMainRow_MadeStuff(kind, int(idMain), false);
    };
    // The id is the second argument of this print, behind a 0, while the receipt above puts the
    // kind there first.
    s.printStorePaper = [view, records](quint32 idMain) {
        view->printing()
            .goodsDocuments(records->goods.Setting4_Stuff)
            .PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(idMain), 0, 0, false);
    };
    return s;
}

InvoiceWorkServices GoodsReportsModule::invoiceWorkServices(HubBundle &hub)
{
    InvoiceWorkServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    HubEnvironment *env = &hub.env;
    s.invoiceDays = [view] {
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    // A separate hook, so that a form can load a kind's settings itself and then read or print
    // with them. Like showDatePayment, it replaces the settings shared through the view.
    s.loadInvoiceSettings = [view, env](int kind) { view->PRO_GetSettingWorkStuff(kind, env->details().UserID); };
    // reload takes the place where the other invoice print hooks pass a fixed true, which leaves
    // that choice to the form.
    s.printInvoice = [view](int idMain, int kind, bool reload) {
        view->PRO_PrintOneWorkStuff(idMain, kind, kNoRemain, kNoPreview, 1, false, reload, QString());
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    // The forms carry 64-bit ids but the dispatch takes 32 bits, so an id above 4294967295 would
    // wrap to another document's number.
    s.editDocument = [dispatch](int kind, qint64 id) { dispatch->editDocument(kind, quint32(id), 0, 0); };
    AccountHub *accounts = &hub.accounts;
    s.editAccount = [accounts](qint64 account) {
        accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(account));
    };
    s.pickAccount = [accounts](QWidget *form, int kind, int subLevel,
                               const QString &keyText) -> std::optional<InvoiceWorkServices::Picked> {
        AccountHub::PickRequest request;
        // The picker opens a little inside the calling form: with the form at 200, 100 it lands at
        // 210, 150, and without a form at 10, 50.
        request.left = form ? form->x() + 10 : 10;
        request.top = form ? form->y() + 50 : 50;
        request.subAcc = quint16(subLevel);
        request.documentKind = kind;
        request.keyText = keyText;
        return picked(*accounts, request);
    };
    s.pickOfRole = [accounts, env](QWidget *form, int role) -> std::optional<InvoiceWorkServices::Picked> {
        // Unlike pickAccount, this request sets no key text, kind or sub-level; the role, the
        // custom list and the current user narrow the choice instead. The user id is read at the
        // call, so it follows a change of login.
        AccountHub::PickRequest request;
        request.left = form ? form->x() + 100 : 100;
        request.top = form ? form->y() + 50 : 50;
        request.visible = kActive;
        request.role = role;
        request.source = kCustomRoleList;
        request.user = int(env->details().UserID);
        return picked(*accounts, request);
    };
    s.printGrid = &GridReportOutput::print;
    s.fillUsers = [env](QComboBox *combo) { TableKUsers(*env).PRO_TableK_2RzCombo(combo, true); };
    // Runs the events waiting in the queue before returning. A caller in a loop must expect its
    // form to receive clicks, or even a close, during this call, and should check its state again
    // afterwards.
    s.letEventsIn = [] { QCoreApplication::processEvents(); };
    return s;
}

InvoiceRowsServices GoodsReportsModule::invoiceRowsServices(HubBundle &hub, StockServices &stock)
{
    InvoiceRowsServices s;
    s.list = invoiceListServices(hub);
    // true asks for the picker that allows several rows, so the form has to handle a list of ids
    // as well as a single one.
    s.pickGoods = goodsPicker(hub, true);
    StockServices *goods = &stock;
    s.editGoods = [goods](quint32 id) { goods->PRO_CreateEditStuff_From_WorkStuff(false, id); };
    TForm_1View *view = &hub.view;
    // Returns the value of the settings loaded last, as quantityDecimals does; call a hook that
    // loads a kind first if that kind's value is wanted.
    s.realNumber = [view] { return int(view->SettingWorkStuff.RealNumber); };
    return s;
}

InvoiceHeaderReportServices GoodsReportsModule::invoiceHeaderServices(HubBundle &hub) const
{
    InvoiceHeaderReportServices s;
    // Reuses the whole payments bundle, so invoices opened or printed from the header reports
    // behave as they do in the payment reports.
    s.invoices = paymentServices(hub);
    TForm_1View *view = &hub.view;
    s.days = [view] {
        view->PRO_GetDayDate4Report(kSale);
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        return InvoiceListSettings{days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff};
    };
    HubEnvironment *env = &hub.env;
    s.saveSettlement = [env](qint64 idMain, int status) {
        // A context is made afresh for each save and released when the hook returns. If none can
        // be made, the && stops before the switch is touched, nothing is saved and the answer is
        // false, so a caller must not show the new status until it gets true.
        const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(*env);
        return ctx && InvoiceSettlementSwitch(*ctx).save(idMain, status);
    };
    return s;
}

GoodsProfitServices GoodsReportsModule::goodsProfitServices(HubBundle &hub)
{
    GoodsProfitServices s;
    s.list = invoiceListServices(hub);
    // false keeps the picker to one row, unlike in invoiceRowsServices, because this report works
    // on one goods item at a time.
    s.pickGoods = goodsPicker(hub, false);
    HubRecords *records = &hub.records;
    s.priceBasis = [records] { return int(records->goods.Setting4_Stuff.ID_TypeFee); };
    return s;
}
