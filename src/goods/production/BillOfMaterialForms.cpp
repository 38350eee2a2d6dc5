#include "goods/production/BillOfMaterialForms.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/ProductionGridExport.h"
#include "goods/production/TForm_1Grid_4MainMaterial4Stuff.h"
#include "goods/production/TForm_DefinitionMaterial.h"
#include "goods/production/TForm_DefinitionMaterialNew.h"
#include "goods/production/TForm_Ed_DefinitionMaterial.h"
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
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

BillOfMaterialForms::BillOfMaterialForms(HubEnvironment &env, TForm_Pro &pro, BillFormServices hooks,
                                         BillListServices listHooks, HubPickers *pickers, bool &selectFlag,
                                         QWidget *mainForm)
    : m_env(env), m_pro(pro), m_hooks(std::move(hooks)), m_listHooks(std::move(listHooks)), m_pickers(pickers),
      m_selectFlag(selectFlag), m_mainForm(mainForm)
{
}

BillOfMaterialForms::~BillOfMaterialForms()
{
    delete m_picker;
}

DocumentEngineContext &BillOfMaterialForms::context()
{
    if (!m_ctx) {
        m_ctx = HubDocumentContext::make(m_env);
        if (!m_ctx)
            throw DbError(u"The company connection is not open"_s);
        TForm_Pro *pro = &m_pro;
        m_ctx->dateCheck = [pro](const QString &date) {
            return pro->PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
        };
    }
    return *m_ctx;
}

BillFormServices BillOfMaterialForms::services()
{
    BillFormServices s = m_hooks;
    s.ctx = &context();
    DocumentEngineContext *ctx = s.ctx;
    if (!s.pickBill && m_pickers)
        s.pickBill = [this](QWidget *form) { return pickBill(form); };
    HubEnvironment *env = &m_env;
    if (!s.stores)
        s.stores = [ctx, env] {
            QList<QPair<qint64, QString>> stores;
            try {
                const DataSet rows = ctx->caller.call(u"AV_ReportStore"_s,
                                                      {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
                const int key = rows.fieldIndex(u"KeyNum"_s);
                const int name = rows.fieldIndex(u"name"_s);
                for (const QVariantList &row : rows.allRows())
                    stores.append({row.at(key).toLongLong(), row.at(name).toString()});
            } catch (const std::exception &e) {
                env->reportError(&e, true, u"Reading the stores failed"_s, u"گزارش انبار"_s);
            }
            return stores;
        };
    if (!s.madeGoodsStore)
        s.madeGoodsStore = [ctx] {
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

qint64 BillOfMaterialForms::pickBill(QWidget *form)
{
    if (!m_pickers)
        return 0;
    m_selectFlag = false;
    m_pickers->PRO_View_MadeStuff(form ? form->x() : 0, form ? form->y() : 0, ProductionCodes::kBillOfMaterial,
                                  QString(), false);
    return m_selectFlag ? qint64(m_chosen.IdMain) : 0;
}

BillListServices BillOfMaterialForms::listServices()
{
    BillListServices s = m_listHooks;
    s.env = &m_env;
    s.pickProduct = [this](QWidget *form, BillListServices::ChosenProduct &chosen) {
        if (pickBill(form) <= 0)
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
    router.registerForm(u"TForm_Ed_DefinitionMaterial"_s,
                        [this] { return new TForm_Ed_DefinitionMaterial(listServices()); });
}
