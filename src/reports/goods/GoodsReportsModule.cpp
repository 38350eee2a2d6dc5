#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/PrintHub.h"
#include "hub/printing/StockReportPrints.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "reports/goods/StockPrintRows.h"
#include "reports/goods/TForm_BasicReportRemainStorStuff.h"
#include "reports/goods/TForm_RepFinalFeeStuff4Sale.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGroupRows = 2;
constexpr int kAnyStock = 2;
constexpr int kPickerLeft = 10;
constexpr int kPickerTop = 50;

} // namespace

GoodsReportsModule::GoodsReportsModule(HubBundle &hub, StockServices &stock)
    : m_report(ReportFormServices::fromHub(hub)), m_stock(stockReportServices(hub, stock))
{
    hub.router.registerForm(TForm_ReportRemainStorStuff::className(),
                            [this] { return new TForm_ReportRemainStorStuff(m_stock); });
    hub.router.registerForm(TForm_BasicReportRemainStorStuff::className(),
                            [this] { return new TForm_BasicReportRemainStorStuff(m_stock); });
    hub.router.registerForm(TForm_RepFinalFeeStuff4Sale::className(),
                            [this] { return new TForm_RepFinalFeeStuff4Sale(m_stock); });
}

GoodsReportsModule::~GoodsReportsModule() = default;

StockReportServices GoodsReportsModule::stockReportServices(HubBundle &hub, StockServices &stock) const
{
    StockReportServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    HubPickers *pickers = &hub.pickers;
    HubRecords *records = &hub.records;
    s.pickStore = [view, pickers, records](const QPoint &at, const QString &keyText)
        -> std::optional<StockReportServices::Picked> {
        view->SelectNewRow_From_ViewForms = false;
        pickers->PRO_View_Store(at.x(), at.y(), 0, keyText);
        if (!view->SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Store &store = records->stores.Main1Store;
        return StockReportServices::Picked{store.KeyNum, store.Name, 0};
    };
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
    s.recomputeStock = [goods] { goods->PRO_UpDateRemainStuff(0, u"1300/01/01"_s, u"1500/01/01"_s, 0, 0, 1); };
    s.priceBasis = [records] { return int(records->goods.Setting4_Stuff.ID_TypeFee); };
    s.quantityDecimals = [view] { return int(view->SettingWorkStuff.RealNumber); };
    AccountPrompts *prompts = &hub.accounts.prompts();
    s.ask = [prompts](QWidget *, const QString &text, const QString &first, const QString &second) {
        return prompts->ask(text, u"چاپ"_s, first, second, mtConfirmation, true);
    };
    s.tell = [prompts](QWidget *, const QString &text, const QString &caption) {
        prompts->tell(text, caption, u"بازگشت"_s, mtError);
    };
    s.printGrid = [](DBGridEh *grid, const QString &title, bool preview) {
        return GridPrinter::printOrPreview(grid, title, preview);
    };
    s.print = [view](const MemoryTable &rows, const StockReportServices::PrintTexts &t, bool design) {
        view->printing().stockReports().PRO_PrintRemainStoreStuff(StockPrintRows::of(rows), t.start, t.end,
                                                                   t.place, t.basis, t.sign, true, design);
    };
    return s;
}
