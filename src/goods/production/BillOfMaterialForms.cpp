/*
 * Connects the bill and parts forms, their lists and the shared picker to the router. Registering
 * stores factories; a form and its services are built when the router runs one, with hooks left
 * empty filled by defaults. Forms share one document context, and picks travel through
 * m_selectFlag and m_chosen, which the picker sets and pickBill reads. The factories and hooks
 * keep this object's address, so it must outlive the router's use of them and the forms they make.
 */
#include "goods/production/BillOfMaterialForms.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/ProductionGridExport.h"
#include "goods/production/TForm_1Grid_4MainMaterial4Stuff.h"
#include "goods/production/TForm_DefinitionMaterial.h"
#include "goods/production/TForm_DefinitionMaterialNew.h"
#include "goods/production/TForm_DefinitionParts.h"
#include "goods/production/TForm_Ed_DefinitionMaterial.h"
#include "goods/production/TForm_Ed_DefinitionPart.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/HubPickers.h"
#include "hub/router/Router.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

BillOfMaterialForms::BillOfMaterialForms(HubEnvironment &env, BillFormServices hooks,
                                         BillListServices listHooks, HubPickers *pickers, bool &selectFlag,
                                         QWidget *mainForm)
    : m_env(env), m_hooks(std::move(hooks)), m_listHooks(std::move(listHooks)), m_pickers(pickers),
      m_selectFlag(selectFlag), m_mainForm(mainForm)
{
}

BillOfMaterialForms::~BillOfMaterialForms()
{
    // The picker's parent is the main form, which may live longer than this object, yet it works
    // on m_chosen here, so it has to go first.
    delete m_picker;
}

DocumentEngineContext &BillOfMaterialForms::context()
{
    // Built on first need, so registration works before a company is open. A failed attempt leaves
    // m_ctx empty and the next call tries again.
    if (!m_ctx) {
        m_ctx = HubDocumentContext::make(m_env);
        if (!m_ctx)
            throw DbError(u"The company connection is not open"_s);
    }
    return *m_ctx;
}

BillFormServices BillOfMaterialForms::services()
{
    // Defaults go into a copy, so m_hooks keeps showing which hooks were really supplied.
    BillFormServices s = m_hooks;
    s.ctx = &context();
    DocumentEngineContext *ctx = s.ctx;
    if (!s.pickBill && m_pickers)
        s.pickBill = [this](QWidget *form) { return pickBill(form, ProductionCodes::kBillOfMaterial); };
    if (!s.refreshList)
        s.refreshList = [this] { return refresh(m_billList); };
    HubEnvironment *env = &m_env;
    if (!s.stores)
        s.stores = [ctx, env] {
            QList<QPair<qint64, QString>> stores;
            try {
                const DataSet rows = ctx->caller.call(u"AV_ReportStore"_s,
                                                      {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
                const int key = rows.fieldIndex(u"KeyNum"_s);
                const int name = rows.fieldIndex(u"name"_s);
                // The list is declared outside the try, so a failure is reported and the form
                // still gets the rows read so far, possibly none.
                for (const QVariantList &row : rows.allRows())
                    stores.append({row.at(key).toLongLong(), row.at(name).toString()});
            } catch (const std::exception &e) {
                env->reportError(&e, true, u"Reading the stores failed"_s, u"گزارش انبار"_s);
            }
            return stores;
        };
    if (!s.madeGoodsStore)
        s.madeGoodsStore = [ctx] {
            // Creator 2 narrows the report that the store list reads with 0. The first row wins,
            // and unlike there an error passes on to the caller.
            const DataSet rows = ctx->caller.call(u"AV_ReportStore"_s,
                                                  {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 2}});
            return rows.allRows().isEmpty() ? qint64(0)
                                            : rows.allRows().first().at(rows.fieldIndex(u"KeyNum"_s)).toLongLong();
        };
    if (!s.exportGrid)
        s.exportGrid = [env](QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details) {
            ProductionGridExport::toXlsx(*env, form, grid, sheet, details);
        };
    return s;
}

qint64 BillOfMaterialForms::pickBill(QWidget *form, int kind)
{
    if (!m_pickers)
        return 0;
    // The flag keeps its value from the previous pick, so without this reset a cancelled picker
    // would return the old m_chosen.IdMain instead of 0.
    m_selectFlag = false;
    m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, kind, QString(), false);
    return m_selectFlag ? qint64(m_chosen.IdMain) : 0;
}

bool BillOfMaterialForms::refresh(TForm_Ed_DefinitionMaterial *list)
{
    if (!list || !list->isVisible())
        return false;
    list->view();
    return true;
}

BillListServices BillOfMaterialForms::listServices(BillListServices hooks, int kind)
{
    BillListServices s = std::move(hooks);
    s.env = &m_env;
    if (!s.feeType)
        s.feeType = m_listHooks.feeType;
    if (!s.route)
        s.route = m_listHooks.route;
    if (!s.printBill)
        s.printBill = m_listHooks.printBill;
    if (!s.editBill)
        s.editBill = m_listHooks.editBill;
    // Set even when a hook was passed in, because the answer must come from m_chosen for this
    // list's kind. The four hooks above fall back to m_listHooks only when empty; deleteBill has
    // no fallback.
    s.pickProduct = [this, kind](QWidget *form, BillListServices::ChosenProduct &chosen) {
        if (pickBill(form, kind) <= 0)
            return false;
        chosen = {qint64(m_chosen.Id_Stuff), qint64(m_chosen.shakhes), m_chosen.NameStuff};
        return true;
    };
    return s;
}

void BillOfMaterialForms::registerPicker()
{
    if (!m_pickers)
        return;
    m_pickers->TForm_1Grid_4MainMaterial4Stuff.showModal = [this](const MadeStuffPickerShow &request) {
        // Made at the first showing and then reused, which puts off the need for an open
        // connection until then. showFor has to block until the user is done, since pickBill reads
        // the result straight after.
        if (!m_picker)
            m_picker = new TForm_1Grid_4MainMaterial4Stuff(m_env, context(), m_selectFlag, m_chosen, m_mainForm);
        m_picker->showFor(request);
    };
    m_pickers->TForm_1Grid_4MainMaterial4Stuff.closeIfShowing = [this] {
        if (m_picker && m_picker->isVisible())
            m_picker->reject();
    };
}

void BillOfMaterialForms::registerForms(Router &router)
{
    registerPicker();
    router.registerForm(u"TForm_DefinitionMaterial"_s, [this] { return new TForm_DefinitionMaterial(services()); });
    router.registerForm(u"TForm_DefinitionMaterialNew"_s,
                        [this] { return new TForm_DefinitionMaterialNew(services()); });
    router.registerForm(u"TForm_Ed_DefinitionMaterial"_s, [this] {
        // Remembered so that refreshList, called from a bill form, reaches the list opened last.
        m_billList = new TForm_Ed_DefinitionMaterial(listServices(m_listHooks, ProductionCodes::kBillOfMaterial));
        return m_billList.data();
    });
}

void BillOfMaterialForms::registerPartsForms(Router &router, BillFormServices partsHooks,
                                             BillListServices partsListHooks)
{
    // The hooks are captured by value because the parameters are gone by the time the router runs
    // this.
    router.registerForm(u"TForm_DefinitionParts"_s, [this, partsHooks] {
        BillFormServices s = services();
        // Replaces what services() filled in, which would pick among bills of material rather than
        // parts analyses.
        if (m_pickers)
            s.pickBill = [this](QWidget *form) { return pickBill(form, ProductionCodes::kPartsAnalysis); };
        s.refreshList = [this] { return refresh(m_partsList); };
        // Copied even when empty: the parts form then allows editing instead of taking over the
        // bill form's right. printBill below, by contrast, keeps the shared hook when none is
        // given.
        s.mayEdit = partsHooks.mayEdit;
        if (partsHooks.printBill)
            s.printBill = partsHooks.printBill;
        return new TForm_DefinitionParts(std::move(s));
    });
    router.registerForm(u"TForm_Ed_DefinitionPart"_s, [this, partsListHooks] {
        m_partsList = new TForm_Ed_DefinitionPart(listServices(partsListHooks, ProductionCodes::kPartsAnalysis));
        return m_partsList.data();
    });
}
