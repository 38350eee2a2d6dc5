/*
 * Wires the goods subsystem into the hub: it builds the form groups, fills their service structs
 * with lambdas over the hub's pickers, dispatch and prints, and registers them with the router.
 * The lambdas run later, when a form calls them, and read the hub's state at that moment. Picks
 * share one protocol: clear the view's SelectNewRow_From_ViewForms, open the picker, test the
 * flag, then read the chosen row from the hub's records or the bill forms. Construction order
 * matters, because later groups use the stock services, bill forms and production forms made by
 * earlier ones.
 */
#include "goods/GoodsModule.h"

#include "goods/GoodsForms.h"
#include "goods/StoreForms.h"
#include "goods/count/StockCountForms.h"
#include "goods/count/TForm_EdStore_MinussPluss.h"
#include "goods/kardex/KardexForms.h"
#include "goods/production/BillOfMaterialForms.h"
#include "goods/production/MadeStuffEditRule.h"
#include "goods/production/MadeStuffForms.h"
#include "goods/production/ProductionGridExport.h"
#include "goods/production/reports/TForm_ReportMadeStuffGroupFullWork.h"
#include "goods/production/reports/TForm_ReportMaterialStuff.h"
#include "goods/transfers/TForm_EdStore_InpOutStuff.h"
#include "goods/transfers/TransferForms.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/money/Rounding.h"
#include "platform/report/ReportTable.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The router hook of forms that open a form of another subsystem by its
// code, when this installation has it.
std::function<void(int, const QString &, quint32)> routeWhenAvailable(Router &router)
{
    // When the code is not available the call does nothing and gives no message, so a form can
    // offer the jump without testing for it first.
    return [&router](int code, const QString &caption, quint32 id) {
        if (router.isAvailable(code))
            router.show(FormRequest::fromList(code, caption, id));
    };
}

} // namespace

GoodsModule::GoodsModule(HubBundle &hub)
    : m_accounts(&hub.accounts), m_records(&hub.records), m_pickers(&hub.pickers), m_dispatch(&hub.dispatch)
{
    // These are references to the hub's own objects, not copies. Lambdas that capture them stay
    // valid after the constructor returns, but only as long as the hub's objects live.
    Router &router = hub.router;
    FormRegistry &forms = hub.forms;
    TForm_1View &view = hub.view;
    RightsSource &rights = hub.rights;
    TForm_Pro &pro = hub.pro;
    QWidget *mainForm = hub.mainForm;
    // The store forms come first because they own the stock services, whose address is passed to
    // the goods forms below.
    m_storeForms = std::make_unique<StoreForms>(*m_accounts, *m_records, rights, m_pickers, mainForm);
    m_storeForms->registerForms(router);
    // The digits are read from the view at each call, so a later load of the settings is followed
    // without setting the hook again.
    m_storeForms->setDecimalDigits([&view] { return int(view.SettingWorkStuff.RealNumber); });
    m_goodsForms = std::make_unique<GoodsForms>(*m_accounts, *m_records, rights, view.SelectTozinWorkFrom_ViewForms,
                                                m_pickers, &m_storeForms->stock(), mainForm);
    m_goodsForms->setDecimalDigits([&view] { return int(view.SettingWorkStuff.RealNumber); });
    // Reloads the saved kind for the logged-in user, whichever user's row was edited in the form,
    // and then the report days of the same kind.
    m_goodsForms->setWorkSettingsSaved([&view](int kind) {
        view.PRO_GetSettingWorkStuff(kind, view.environment().details().UserID);
        view.PRO_GetDayDate4Report(kind);
    });
    // A transfer's templates open through the transfer print, every other
    // store document's through the invoice and store-document print.
    m_goodsForms->setTemplateDesigner([&view](int kind, const QString &, const QString &templateName) {
        // The designer needs a template but no document, so -1 stands in the place of the document
        // id and the design argument is true in both branches.
        constexpr int kNoDocument = -1;
        if (kind == StoreTransferPrint::kTransferKind)
            view.printing().storeTransfer().PRO_PrintStoreInpOut(kNoDocument, kind, true, true, templateName);
        else
            view.PRO_PrintOneWorkStuff(kNoDocument, kind, 10, 11, 1, true, true, templateName);
    });
    m_goodsForms->registerForms(router);
    registerKardex(router, view, rights);
    registerTransfers(router, forms, view);
    // Bills must be registered before separation and production before it too: registerSeparation
    // calls straight into m_billForms and m_madeForms, which would still be null.
    registerBills(router, view, rights, mainForm);
    registerStockCount(router, forms, view);
    registerProduction(router, view, rights);
    registerSeparation(router, view, pro, rights);
    registerProductionReports(router, view);
}

GoodsModule::~GoodsModule() = default;

StockServices &GoodsModule::stock()
{
    // The services belong to the store forms, so the reference is good only while this module
    // lives.
    return m_storeForms->stock();
}

// The goods and store kardex, printed through the hub's stock reports; a
// row's document and store paper print through the hub's print of its kind.
void GoodsModule::registerKardex(Router &router, TForm_1View &view, RightsSource &rights)
{
    KardexFormServices kardex;
    kardex.env = &view.environment();
    kardex.rights = &rights;
    kardex.records = m_records;
    kardex.pickers = m_pickers;
    kardex.selectFlag = &view.SelectNewRow_From_ViewForms;
    kardex.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        // The hub's dispatch takes one more argument between document and row; the kardex has
        // nothing for it and passes 0. Swapping the last two would lose the row to be shown.
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    kardex.editGoods = [this](quint32 id) { m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(false, id); };
    kardex.realNumber = [&view] { return int(view.SettingWorkStuff.RealNumber); };
    kardex.reportDays = [&view] {
        // The record is taken by reference but make_pair copies both days, so the kardex keeps its
        // values when the view's settings change later.
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    kardex.printKardex = [&view](const MemoryTable &rows, const QString &name, const QString &dates,
                                 const QString &costType, int printKind, bool design) {
        view.printing().stockReports().printKardexForm(ReportTable::fromMemoryTable(rows), name, dates, costType, printKind, design);
    };
    kardex.printDocument = [this, &view](KardexRowActions::Print what, quint32 idMain, int kind, bool storePaper) {
        printKardexRow(view, what, idMain, kind, storePaper);
    };
    // The struct is moved into the forms, so every hook has to be set above this line.
    m_kardexForms = std::make_unique<KardexForms>(std::move(kardex));
    m_kardexForms->registerForms(router);
}

// The hub's prints of goods and production documents, with the user's
// price type for the production rows.
GoodsDocumentPrints GoodsModule::goodsDocumentPrints(TForm_1View &view) const
{
    // Built anew for each print from the current goods settings, so a changed price type is used
    // by the next print without any wiring.
    return view.printing().goodsDocuments(m_records->goods.Setting4_Stuff);
}

// The document (or its store paper) of a kardex row, by what the row is.
void GoodsModule::printKardexRow(TForm_1View &view, KardexRowActions::Print what, quint32 idMain, int kind,
                                 bool storePaper) const
{
    switch (what) {
    case KardexRowActions::Print::WorkStuff:
        // The store paper choice matters for this kind of row alone; the other cases ignore
        // storePaper, and the materials of a production have a print value of their own.
        if (storePaper)
            goodsDocumentPrints(view).PRO_PrintStorePaper4WorkStuff(int(idMain), QString(), QString(), 0, false);
        else
            view.PRO_PrintOneWorkStuff(int(idMain), kind, 10, 11, 1, false, true, QString());
        break;
    case KardexRowActions::Print::MadeStuff:
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kProduction, int(idMain), false);
        break;
    case KardexRowActions::Print::MadeMaterials:
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(idMain), 0, 0, false);
        break;
    case KardexRowActions::Print::StoreInpOut:
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), kind, false, true, QString());
        break;
    // A row without a printable document ends here silently.
    case KardexRowActions::Print::None:
        break;
    }
}

// The transfer lists and entry windows, printing through the hub's transfer
// print with the user's transfer settings.
void GoodsModule::registerTransfers(Router &router, FormRegistry &forms, TForm_1View &view)
{
    TransferListServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    s.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(kind, id, false, 1, true, goods);
    };
    // The list decides between printing and designing, while the entry window further down passes
    // false for design and can only print.
    s.printTransfer = [&view](quint32 idMain, bool design) {
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), StoreTransferPrint::kTransferKind, design,
                                                             true, QString());
    };
    TransferEntryServices entry;
    entry.env = &view.environment();
    entry.printTransfer = [&view](quint32 idMain) {
        view.printing().storeTransfer().PRO_PrintStoreInpOut(int(idMain), StoreTransferPrint::kTransferKind, false,
                                                             true, QString());
    };
    entry.records = m_records;
    // The settings pass through the view's own record: it is loaded for the asked kind and user
    // first and then returned, so the two lines cannot be swapped.
    entry.settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkStuff(kind, user);
        return view.SettingWorkStuff;
    };
    entry.selectFlag = &view.SelectNewRow_From_ViewForms;
    entry.chosenIds = &m_accounts->IDArray_4SelecedRow;
    // The request is built by the entry window; sharedGoods only selects which of the two goods
    // trees answers it.
    entry.goodsPicker = [this](const StuffPickerShow &request, bool sharedGoods) {
        if (sharedGoods)
            m_pickers->PRO_Views_StuffNew(request);
        else
            m_pickers->PRO_Views_Stuff(request);
    };
    entry.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    entry.refreshList = [&forms] {
        // The cast gives null when no such form exists or it is of another type. A hidden list is
        // skipped too, so saving a transfer costs no query for a list nobody sees.
        auto *list = dynamic_cast<TForm_EdStore_InpOutStuff *>(forms.existingShared(u"TForm_EdStore_InpOutStuff"_s));
        if (list && list->isVisible())
            list->Bit_ViewClick();
    };
    m_transferForms = std::make_unique<TransferForms>(std::move(s), std::move(entry));
    m_transferForms->registerForms(router);
}

// The bills of material, with the hub's goods picker, the bill picker and
// the hub's bill print (the parts definitions share it).
void GoodsModule::registerBills(Router &router, TForm_1View &view, RightsSource &rights,
                                QWidget *mainForm)
{
    BillFormServices s;
    // A pointer is taken so that the lambdas can copy it; they all then clear and test the view's
    // one flag.
    bool *flag = &view.SelectNewRow_From_ViewForms;
    s.pickGoods = [this, flag](QWidget *form, const QString &date, qint64 store, const QString &keyText,
                               bool twin) -> std::optional<BillOfMaterialRows::PickedGoods> {
        StuffPickerShow r;
        // The picker opens 100 pixels below the form's top: a form at 200, 150 puts it at 200,
        // 250. Without a form it opens at 0, 0.
        r.Left_In = form ? form->x() : 0;
        r.Top_In = form ? form->y() + 100 : 0;
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        r.Ts4AVGFloat_4View = 1;
        // Only the multi-store pick gets a start date, equal to the end date; the other pick
        // leaves the start empty and sends the end date alone.
        r.DateUse01_4View = twin ? date : QString();
        r.DateUse02_4View = date;
        r.keyText = keyText;
        *flag = false;
        if (twin) {
            // The store travels as a list with a comma on both sides, so store 5 becomes ",5,".
            // The picker takes a list of stores here even though one is given.
            r.IDStore_In = u","_s + QString::number(store) + u","_s;
            m_pickers->PRO_Views_StuffNew(r);
        } else {
            m_pickers->PRO_Views_Stuff(r);
        }
        // The flag was cleared before the picker opened, so a true left by an earlier pick cannot
        // pass for a choice. Without this test the records below would still hold the previously
        // chosen goods.
        if (!*flag)
            return std::nullopt;
        const GoodsRecords &g = m_records->goods;
        BillOfMaterialRows::PickedGoods picked;
        picked.id = g.Main1Stuff.IDStuff;
        picked.storeKey = g.Main1Stuff.StoreKeyNum;
        picked.shakhes = g.Main1Stuff.ShakhesStuff;
        picked.name = g.Main1Stuff.Nm4Stuff;
        picked.unitName = g.Details1Stuff.NameUnit01;
        // The average cost is rounded to whole rials with halves going away from zero, so 1250.5
        // becomes 1251.
        picked.averageCost = Rounding::toRials(g.Details1Stuff.AvgFee, Rounding::Rule::HalfAwayFromZero);
        // A row without an id counts as no choice, even when the flag says that one was made.
        return picked.id > 0 ? std::optional(picked) : std::nullopt;
    };
    s.feeType = [this] { return int(m_records->goods.Setting4_Stuff.ID_TypeFee); };
    // The right is looked up at each call in the column belonging to bills. Only the answer 1
    // allows the edit; any other value refuses it.
    s.mayEdit = [&rights, &view] {
        quint32 kind = 67001;
        return rights.PRO_GetStatusOneCol_OfTableK(int(view.environment().details().UserID),
                                                   RightsColumn::PRO_ColName_4TsAccessUser(kind), 2)
               == 1;
    };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.route = routeWhenAvailable(router);
    s.printBill = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), false);
    };
    BillListServices list;
    list.printBill = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), design);
    };
    list.editBill = [this](quint32 id) { m_dispatch->editDocument(67001, id, 0, 0); };
    list.deleteBill = [this](quint32 id) { return m_dispatch->deleteDocument(67001, id, false, 1, true, QString()); };
    // These two hooks are copied from the entry's services, which has to happen before s is moved
    // away in the next statement.
    list.feeType = s.feeType;
    list.route = s.route;
    // The view's flag is passed as well, so that the bill picker can signal its choice through the
    // same flag that the other pickers use.
    m_billForms = std::make_unique<BillOfMaterialForms>(view.environment(), std::move(s), std::move(list),
                                                        m_pickers, *flag, mainForm);
    m_billForms->registerForms(router);
}

// The store adjustments and their list: the store picker and the goods
// picker asked for goods groups, the hub's edit and delete dispatch, and the
// print of goods documents (PRO_PrintOneWorkStuff) through the hub's view.
void GoodsModule::registerStockCount(Router &router, FormRegistry &forms, TForm_1View &view)
{
    StockCountServices s;
    s.env = &view.environment();
    // As with transfers, the record is loaded into the view first and a copy of it is returned.
    s.settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkStuff(kind, user);
        return view.SettingWorkStuff;
    };
    s.pickStore = [this, &view](const QString &keyText) -> std::optional<StockCountServices::Picked> {
        // Cleared before the picker opens, so that a cancelled dialog leaves false and the store
        // record, which may still hold an earlier choice, is not read.
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_View_Store(10, 50, 0, keyText);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Store &store = m_records->stores.Main1Store;
        // The third value is 0 for a store; the group pick below puts the node's level in the same
        // place.
        return StockCountServices::Picked{store.KeyNum, store.Name, 0};
    };
    s.pickGroup = [this, &view](const QString &keyText) -> std::optional<StockCountServices::Picked> {
        StuffPickerShow request;
        // Asks for groups with the value 2, where the goods picks of bills and production ask with
        // 1; these also set a start level, which is left at its default here.
        request.SubStuff_4View = 2;
        request.VisableRow_4View = 1;
        request.Left_In = 10;
        request.Top_In = 50;
        request.keyText = keyText;
        view.SelectNewRow_From_ViewForms = false;
        m_pickers->PRO_Views_Stuff(request);
        if (!view.SelectNewRow_From_ViewForms)
            return std::nullopt;
        const TMain1Stuff &group = m_records->goods.Main1Stuff;
        // The level goes along with the id, because the id by itself does not tell how deep in the
        // tree the chosen node lies.
        return StockCountServices::Picked{qint64(group.IDStuff), group.Nm4Stuff, int(group.Lv4Stuff)};
    };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.print = [&view](quint32 idMain) {
        view.PRO_PrintOneWorkStuff(int(idMain), 601701, 0, 11, 1, false, true, QString());
    };
    StockCountListServices list;
    list.env = &view.environment();
    list.prompts = &m_accounts->prompts();
    list.editDocument = [this](int kind, quint32 idMain, quint32 rowId) {
        m_dispatch->editDocument(kind, idMain, 0, rowId);
    };
    list.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(kind, id, false, 1, true, goods);
    };
    list.print = [&view](quint32 idMain) {
        view.PRO_PrintOneWorkStuff(int(idMain), 601701, 10, 10, 1, false, true, QString());
    };
    s.refreshList = [&forms] {
        // Same rule as for the transfer list: refresh only a list that exists, is of the expected
        // type and is visible.
        auto *shown = dynamic_cast<TForm_EdStore_MinussPluss *>(forms.existingShared(u"TForm_EdStore_MinussPluss"_s));
        if (shown && shown->isVisible())
            shown->Bit_ViewClick();
    };
    // Both structs are moved, so this has to stay after the last hook, including refreshList,
    // which is set after the list's own services.
    m_stockCountForms = std::make_unique<StockCountForms>(std::move(list), std::move(s));
    m_stockCountForms->registerForms(router);
}

// Production by bills of material and without one, and the made-goods list:
// the bill picker at average cost as of the production's date, the goods,
// cost-centre and project pickers, the goods editor and kardex, the edit of
// a stored production under the edit right and the final-voucher rule, the
// hub's edit and delete of a listed production, and the hub's production
// and material-issue prints.
void GoodsModule::registerProduction(Router &router, TForm_1View &view, RightsSource &rights)
{
    MadeStuffFormServices s;
    bool *flag = &view.SelectNewRow_From_ViewForms;
    // Passes the production's date and true for average cost, so the bill comes back priced as of
    // that day.
    s.pickBill = [this, flag](QWidget *form, const QString &date, const QString &keyText) {
        return pickAnalysis(*flag, form, 67002, date, true, keyText);
    };
    s.pickGoods = [this, flag](QWidget *form, const QString &date,
                               const QString &keyText) -> std::optional<ConsumedRows::PickedGoods> {
        StuffPickerShow r;
        r.Left_In = form ? form->x() : 0;
        r.Top_In = form ? form->y() + 100 : 0;
        r.SubStuff_4View = 1;
        r.StartLv_4View = 2;
        r.VisableRow_4View = 1;
        r.RemainStuff_4View = 2;
        r.Ts4AVGFloat_4View = 1;
        // Only the end date is set, so the average cost is the one up to the production's date.
        r.DateUse02_4View = date;
        r.keyText = keyText;
        *flag = false;
        m_pickers->PRO_Views_Stuff(r);
        // Both a cancelled picker and a row with id 0 give nothing, so consumed rows never receive
        // goods without an id.
        if (!*flag || m_records->goods.Main1Stuff.IDStuff == 0)
            return std::nullopt;
        // The average cost is handed over as a double without rounding, unlike the bill's pick,
        // which rounds it to whole rials.
        const GoodsRecords &g = m_records->goods;
        return ConsumedRows::PickedGoods{qint64(g.Main1Stuff.IDStuff), qint64(g.Main1Stuff.ShakhesStuff),
                                         g.Main1Stuff.Nm4Stuff,        g.Details1Stuff.NameUnit01,
                                         double(g.Details1Stuff.AvgFee), qint64(g.Main1Stuff.StoreKeyNum)};
    };
    s.pickCentre = [this, flag](QWidget *form, int group) -> std::optional<MadeStuffRows::Centre> {
        *flag = false;
        // The picker is placed relative to the form: one at 100, 100 opens it at 950, 170. The
        // group comes from the caller and limits which centres are offered.
        m_pickers->PRO_Views_MainWorkCentral(form ? form->x() + 850 : 0, form ? form->y() + 70 : 0, group, 1, 0, 0, 1,
                                             0, 11);
        if (!*flag)
            return std::nullopt;
        const TMain1WorkCentral &c = m_records->detailAccounts.Main1WorkCentral;
        return MadeStuffRows::Centre{qint64(c.Id), qint64(c.CodeAcc), c.NameAcc, qint64(c.shakhes)};
    };
    // m_madeForms is still null while this lambda is written. It is assigned further down, before
    // registerForms, and the lambda reads the member only when a form asks.
    s.mayEdit = [this](qint64 id) { return MadeStuffEditRule::mayEdit(m_madeForms->context(), id); };
    s.editGoods = [this](bool create, quint32 id) {
        m_storeForms->stock().PRO_CreateEditStuff_From_WorkStuff(create, id);
    };
    s.route = routeWhenAvailable(router);
    // The pointer is captured by value; a reference to this local variable would dangle as soon as
    // the function returned.
    HubEnvironment *env = &view.environment();
    s.exportGrid = [env](QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details) {
        ProductionGridExport::toXlsx(*env, form, grid, sheet, details);
    };
    s.print = [this, &view](int kind, quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    MadeListServices list;
    list.print = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kProduction, int(id), design);
    };
    list.printStorePaper = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(id), 0, 0, false);
    };
    list.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
    list.deleteDocument = [this](quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(67002, id, false, 1, true, goods);
    };
    // Filters the list by the product of a bill: the user picks a bill, and the goods id, index
    // code and name of that bill are returned, not the bill's own id. After a cancelled pick the
    // caller's value stays untouched.
    list.pickStuff = [this, flag](QWidget *form, MadeListServices::ChosenStuff &chosen) {
        *flag = false;
        m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, 67001, QString(), false);
        // m_billForms holds the chosen bill, so it is tested together with the flag before
        // chosenBill() is called.
        if (!*flag || !m_billForms)
            return false;
        const TMain1Material4Stuff &bill = m_billForms->chosenBill();
        chosen = {qint64(bill.Id_Stuff), qint64(bill.shakhes), bill.NameStuff};
        return chosen.id > 0;
    };
    // Copied while s is still whole; the next statement moves it away.
    list.route = s.route;
    m_madeForms = std::make_unique<MadeStuffForms>(view.environment(), std::move(s), std::move(list), &rights,
                                                   m_accounts);
    m_madeForms->registerForms(router);
}

// The analysis picker (PRO_View_MadeStuff) for the kind; the chosen bill or
// parts definition, empty when none was chosen.
std::optional<MadeStuffRows::PickedBill> GoodsModule::pickAnalysis(bool &flag, QWidget *form, int kind,
                                                                   const QString &date, bool atAverage,
                                                                   const QString &keyText)
{
    // The caller's flag must be the view's own, since the picker reports its choice there.
    // Clearing it first keeps an old choice from being returned as a new one.
    flag = false;
    m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, kind, date, atAverage, keyText);
    // The picker signals through the flag, but the chosen row is kept by the bill forms, so both
    // are needed. The id is not tested here; callers that need one test it themselves.
    if (!flag || !m_billForms)
        return std::nullopt;
    const TMain1Material4Stuff &bill = m_billForms->chosenBill();
    // The values are copied out of the bill forms' record, so the result survives the next pick,
    // which replaces that record.
    return MadeStuffRows::PickedBill{qint64(bill.IdMain), qint64(bill.Id_Stuff), qint64(bill.shakhes),
                                     bill.NameStuff,      bill.NameUnit01,        double(bill.Fee),
                                     qint64(bill.StoreKeyNum)};
}

// The parts definitions share the bill forms and their picker; the
// separations of goods into parts use the hub's edit and delete and print
// through the hub's production print.
void GoodsModule::registerSeparation(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights)
{
    Q_UNUSED(pro)
    const auto mayEdit = [&rights, &view](quint32 kind) {
        // One check serves both kinds, with the kind choosing the rights column: 67021 for parts
        // definitions and 67022 for separations. As with bills, only 1 allows the edit.
        return rights.PRO_GetStatusOneCol_OfTableK(int(view.environment().details().UserID),
                                                   RightsColumn::PRO_ColName_4TsAccessUser(kind), 2)
               == 1;
    };
    BillFormServices parts;
    // The shared check is captured by value, since the local lambda is gone by the time a form
    // calls this hook.
    parts.mayEdit = [mayEdit] { return mayEdit(67021); };
    BillListServices partsList;
    partsList.editBill = [this](quint32 id) { m_dispatch->editDocument(67021, id, 0, 0); };
    partsList.deleteBill = [this](quint32 id) {
        return m_dispatch->deleteDocument(67021, id, false, 1, true, QString());
    };
    // Adds to the bill forms made by registerBills instead of making new ones, so a parts
    // definition chosen in the picker is found through the same chosenBill().
    m_billForms->registerPartsForms(router, std::move(parts), std::move(partsList));

    bool *flag = &view.SelectNewRow_From_ViewForms;
    MadeStuffFormServices separation;
    // The form's date is ignored: the pick passes an empty date and false for average cost, where
    // production passes its date and true.
    separation.pickBill = [this, flag](QWidget *form, const QString &, const QString &keyText) {
        return pickAnalysis(*flag, form, 67022, QString(), false, keyText);
    };
    // The document id plays no part here; the user's right alone decides. A stored production goes
    // through MadeStuffEditRule instead, which looks at the document as well.
    separation.mayEdit = [mayEdit](qint64) { return mayEdit(67022); };
    separation.print = [this, &view](int kind, quint32 id) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    MadeListServices separationList;
    separationList.print = [this, &view](quint32 id, bool design) {
        goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(GoodsDocumentPrints::kSeparation, int(id), design);
    };
    separationList.deleteDocument = [this](quint32 id, const QString &goods) {
        return m_dispatch->deleteDocument(67022, id, false, 1, true, goods);
    };
    // The list is narrowed by the goods being separated, so the pick is made among parts
    // definitions, kind 67021, and not among the separations, kind 67022, that the list shows.
    separationList.pickStuff = [this, flag](QWidget *form, MadeListServices::ChosenStuff &chosen) {
        const auto picked = pickAnalysis(*flag, form, 67021, QString(), false);
        if (!picked)
            return false;
        // Takes the goods id of the definition, not the id of the definition itself. With an id of
        // 0 the value is overwritten but the answer is still false, so callers must go by the
        // result.
        chosen = {picked->stuff, picked->shakhes, picked->name};
        return chosen.id > 0;
    };
    // Relies on registerProduction having made m_madeForms; the separation forms are added to that
    // same object.
    m_madeForms->registerSeparationForms(router, std::move(separation), std::move(separationList));
}

// The bill-of-material report and the cost of produced goods sold, with the
// hub's bill and store pickers, the document edit, the kardex and the hub's
// bill, production and material-issue prints.
void GoodsModule::registerProductionReports(Router &router, TForm_1View &view)
{
    ProductionReportServices s;
    s.env = &view.environment();
    s.prompts = &m_accounts->prompts();
    // The days are fetched when a report asks for them and copied into the pair, so each report
    // starts from the settings as they are then.
    s.reportDays = [&view] {
        const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
        return std::make_pair(days.StartDay4Report_WorkStuff, days.EndDay4Report_WorkStuff);
    };
    s.feeType = [this] { return int(m_records->goods.Setting4_Stuff.ID_TypeFee); };
    s.route = routeWhenAvailable(router);
    s.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
    // Bills have a print of their own; any other kind goes to the production print, which receives
    // the kind and tells the documents apart by it.
    s.printDocument = [this, &view](int kind, quint32 id) {
        if (kind == GoodsDocumentPrints::kBill)
            goodsDocumentPrints(view).PRO_PrintMainRow_Material4Stuff(int(id), false);
        else
            goodsDocumentPrints(view).PRO_PrintMainRow_MadeStuff(kind, int(id), false);
    };
    s.printStorePaper = [this, &view](quint32 id) {
        goodsDocumentPrints(view).PRO_PrintRowSubRowMadeStuff4_PaperStore(0, int(id), 0, 0, false);
    };
    bool *flag = &view.SelectNewRow_From_ViewForms;
    // Offers bills of kind 67001 with the typed text as a starting point and no costing. What
    // comes back is the bill's product, since the reports select by goods.
    s.pickBill = [this, flag](QWidget *form, const QString &keyText, ProductionReportServices::Chosen &chosen) {
        *flag = false;
        m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, 67001, QString(), false, keyText);
        if (!*flag || !m_billForms)
            return false;
        const TMain1Material4Stuff &bill = m_billForms->chosenBill();
        chosen = {qint64(bill.Id_Stuff), qint64(bill.shakhes), bill.NameStuff};
        return chosen.id > 0;
    };
    s.pickStore = [this, flag](QWidget *form, const QString &keyText, ProductionReportServices::Chosen &chosen) {
        *flag = false;
        m_pickers->PRO_View_Store(form ? form->x() + 10 : 0, form ? form->y() + 60 : 0, 0, keyText);
        if (!*flag)
            return false;
        const TMain1Store &store = m_records->stores.Main1Store;
        // A store has one number, so its key fills both the id and the index code of the shared
        // result type. The flag alone decides success here, without a test of the key.
        chosen = {qint64(store.KeyNum), qint64(store.KeyNum), store.Name};
        return true;
    };
    // Both factories copy s, and every form made gets a copy in turn. Moving it into the first
    // would leave the second report with empty hooks.
    router.registerForm(u"TForm_ReportMaterialStuff"_s, [s] { return new TForm_ReportMaterialStuff(s); });
    router.registerForm(u"TForm_ReportMadeStuffGroupFullWork"_s,
                        [s] { return new TForm_ReportMadeStuffGroupFullWork(s); });
}
