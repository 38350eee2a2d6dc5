/*
 * Makes the store and goods dialogs when they are first needed and ties them to the stock
 * services, the hub's pickers and the router. The constructor hands StockServices the callbacks
 * that open the editors and fills the picker hooks when pickers are given. registerForms then adds
 * the screens that the router makes by class name. Requests for another screen travel back to the
 * router as a FormRequest, so openKardex and routeFromTree do nothing until registerForms has
 * stored it. The callbacks capture this object and must not be called after it is gone.
 */
#include "goods/StoreForms.h"

#include "goods/StoreListCommands.h"
#include "goods/TForm_1GridStuff_4Shakhes.h"
#include "goods/TForm_CreateEditNew_Stuff.h"
#include "goods/TForm_CreateEdit_Stuff.h"
#include "goods/TForm_CreateStuff_Step.h"
#include "goods/TForm_CreateEdit_Store.h"
#include "goods/TForm_CreateStore_TreeNew.h"
#include "goods/TForm_CreateStuff_Tree.h"
#include "goods/TForm_CreateStuff_TreeNew.h"
#include "goods/GoodsTreeRoute.h"
#include "goods/TForm_Shakhes2Stuff.h"
#include "goods/TFrm_1GridStore.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

StoreForms::StoreForms(AccountHub &accounts, HubRecords &records, RightsSource &rights, HubPickers *pickers,
                       QWidget *mainForm, QObject *parent)
    : QObject(parent), m_accounts(accounts), m_records(records), m_rights(rights), m_pickers(pickers),
      m_mainForm(mainForm),
      m_stock(std::make_unique<StockServices>(accounts.environment(), rights, records.goods, records.stores,
                                              accounts.prompts()))
{
    // The flag for a new store is not used here; the key tells, and StoreListCommands sends 0 for
    // a new one. The same field gives the answer after exec. The qMax keeps a negative key from
    // turning into a huge unsigned number: -1 would otherwise become 4294967295.
    m_stock->setStoreEditor([this](bool, quint32 key) {
        TForm_CreateEdit_Store *form = storeEditor();
        form->CreateEditStuff.KeyNum_4Save = qint32(key);
        form->prepare();
        form->exec();
        return quint32(qMax(0, form->CreateEditStuff.KeyNum_4Save));
    });
    m_stock->setGoodsEditor([this](bool newStuff, quint32 id, quint16 stuffOrService, bool multiStore) -> quint32 {
        // The two editors are different classes, so one branch is cast to their common base to
        // give the conditional a single type.
        GoodsEditorDialog *form = multiStore ? static_cast<GoodsEditorDialog *>(goodsEditor()) : oneStoreGoodsEditor();
        // The whole work record is replaced at each opening, because the dialog is kept and would
        // otherwise still hold the last item's values. The answer is read from the same record
        // after exec.
        form->DetailsWork = TInsEditStuff{newStuff, id, 0, qint16(stuffOrService)};
        form->prepare();
        form->exec();
        return form->DetailsWork.Exp_ID_4NewOrEdit;
    });
    if (pickers)
        installPicker(*pickers);
}

// The dialogs go before the members do, since the goods and index editors hold a reference to
// *m_stock. A dialog already destroyed with the main window has left its QPointer null, and
// deleting null does nothing.
StoreForms::~StoreForms()
{
    delete m_editor;
    delete m_goodsEditor;
    delete m_oneStoreEditor;
    delete m_indexEditor;
    delete m_picker;
}

// The pointer is a QPointer, so a dialog destroyed elsewhere reads as null and is made anew here.
// The other getters for kept dialogs work the same way.
TForm_CreateEdit_Store *StoreForms::storeEditor()
{
    if (!m_editor)
        m_editor = new TForm_CreateEdit_Store(m_accounts, m_records.stores, m_mainForm);
    return m_editor;
}

TForm_CreateEditNew_Stuff *StoreForms::goodsEditor()
{
    if (!m_goodsEditor)
        m_goodsEditor = new TForm_CreateEditNew_Stuff(m_accounts, m_records.detailAccounts, m_records.goods,
                                                      m_records.stores, *m_stock, m_mainForm);
    return m_goodsEditor;
}

TForm_CreateEdit_Stuff *StoreForms::oneStoreGoodsEditor()
{
    if (!m_oneStoreEditor) {
        m_oneStoreEditor = new TForm_CreateEdit_Stuff(m_accounts, m_records.goods, m_records.stores, *m_stock,
                                                      m_mainForm);
        // The function is looked up at each call, not copied, so setDecimalDigits may come after
        // the editor was made. Until then the answer is 0.
        m_oneStoreEditor->setDecimalDigits([this] { return m_decimalDigits ? m_decimalDigits() : 0; });
    }
    return m_oneStoreEditor;
}

TForm_1GridStuff_4Shakhes *StoreForms::indexEditor()
{
    if (!m_indexEditor)
        m_indexEditor = new TForm_1GridStuff_4Shakhes(m_accounts, *m_stock, [this](quint32 id) { openKardex(id); },
                                                      m_mainForm);
    return m_indexEditor;
}

void StoreForms::openKardex(quint32 id)
{
    if (!m_router)
        return;
    FormRequest request;
    request.ID_Form4Show = kKardexForm;
    request.FormCaption = u"کاردکس کالا"_s;
    request.IDObject_4Work = int(id);
    m_router->show(request);
}

TFrm_1GridStore *StoreForms::storePicker()
{
    // The picker reports back through two callbacks: one clears the selection flag kept in
    // AccountHub, the other hands a store key to the hub's pickers. The test for null is needed
    // because storePicker can be called on an object built without pickers.
    if (!m_picker) {
        m_picker = new TFrm_1GridStore(
            m_accounts.environment(), [this] { m_accounts.SelectNewRow_From_ViewForms = false; },
            [this](int key) {
                if (m_pickers)
                    m_pickers->PRO_MainStore_2_Variant(key);
            },
            m_mainForm, m_mainForm);
    }
    return m_picker;
}

// Only installs the hooks; the dialogs themselves are made at the first show.
void StoreForms::installPicker(HubPickers &pickers)
{
    pickers.TFrm_1GridStore.showModal = [this](const StorePickerShow &r) { storePicker()->showFor(r); };
    // Looks at m_picker directly instead of calling storePicker, so that a request to close does
    // not create the dialog.
    pickers.TFrm_1GridStore.closeIfShowing = [this] {
        if (m_picker && m_picker->isVisible())
            m_picker->accept();
    };
    pickers.TForm_1GridStuff_4Shakhes.showModal = [this](const IndexEditorShow &r) {
        TForm_1GridStuff_4Shakhes *form = indexEditor();
        form->DetailsFormShow = r;
        form->prepare();
        form->exec();
    };
}

void StoreForms::routeFromTree(const GoodsTreeRoute &r)
{
    if (!m_router)
        return;
    FormRequest request;
    request.ID_Form4Show = r.code;
    request.FormCaption = r.caption;
    request.IDObject_4Work = r.objectId;
    request.StartDate_4Work = r.startDate;
    request.EndDate_4Work = r.endDate;
    request.ID4_WorkType = r.workType;
    // Pairs past kMaxPairs are left out, so the order of the values decides which ones reach the
    // form.
    for (int i = 0; i < r.values.size() && i < NamedValues::kMaxPairs; ++i)
        request.pairs.set(i, r.values.at(i).first, r.values.at(i).second);
    request.BitBtn4Work = r.button;
    m_router->show(request);
}

// Makes a new tree at each call, unlike the kept dialogs, and returns it to the router. The user
// id is passed as a function, so the commands can ask for the current one when they need it.
template <class Tree>
QWidget *StoreForms::goodsTree(bool multiStore)
{
    HubEnvironment &env = m_accounts.environment();
    GoodsTreeCommands commands(m_rights, *m_stock, m_accounts.prompts(), [&env] { return qint32(env.details().UserID); },
                               multiStore);
    auto *tree = new Tree(env, std::move(commands));
    tree->setRouter([this](const GoodsTreeRoute &r) { routeFromTree(r); });
    return tree;
}

// The router keeps these factories and runs them later, so each captured object has to live as
// long as the router may ask for a form.
void StoreForms::registerForms(Router &router)
{
    m_router = &router;
    // Goods made from an entry form open the tree on that form's item.
    m_stock->setCreateGoodsOpener(
        [this](quint32 id) { routeFromTree(GoodsTreeRoute{kCreateGoodsForm, u"ساخت کالا"_s, int(id)}); });
    router.registerForm(u"TForm_CreateStuff_Tree"_s, [this] { return goodsTree<TForm_CreateStuff_Tree>(false); });
    router.registerForm(u"TForm_CreateStuff_TreeNew"_s, [this] { return goodsTree<TForm_CreateStuff_TreeNew>(true); });
    // The user id is read once, when this form is made, while the trees and the store list receive
    // a function for it.
    router.registerForm(u"TForm_CreateStuff_Step"_s, [this] {
        return new TForm_CreateStuff_Step({m_rights, m_accounts.prompts(), m_records.goods, m_records.stores, *m_stock,
                                           m_pickers, m_accounts.SelectNewRow_From_ViewForms,
                                           qint32(m_accounts.environment().details().UserID)});
    });
    router.registerForm(u"TForm_Shakhes2Stuff"_s, [this] {
        return new TForm_Shakhes2Stuff(
            m_accounts.environment(), *m_stock,
            [this](QWidget *form, quint32 id, quint32 index) {
                if (!m_pickers)
                    return false;
                m_pickers->PRO_EditShakhes4Stuff(form, int(id), int(index));
                return m_accounts.SelectNewRow_From_ViewForms;
            },
            [this](quint32 id) { openKardex(id); });
    });
    router.registerForm(u"TForm_CreateStore_TreeNew"_s, [this, &router] {
        HubEnvironment &env = m_accounts.environment();
        StoreListCommands commands(m_rights, *m_stock, m_accounts.prompts(),
                                   [&env] { return qint32(env.details().UserID); });
        auto *list = new TForm_CreateStore_TreeNew(env, std::move(commands));
        // The route captures the router by reference, so the router must outlive the list.
        list->setRoute([&router](int code, int objectId, const QString &caption) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = objectId;
            router.show(request);
        });
        return list;
    });
}
