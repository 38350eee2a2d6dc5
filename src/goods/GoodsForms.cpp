/*
 * Builds the goods windows on demand from the services handed in at construction. Two routes lead
 * here: the hub's picker hooks open one of two lazily made picker dialogs, and the router calls a
 * factory by class name to make the other forms. A row chosen in a picker goes back to the hub
 * through a callback, together with the request's cost and date settings. The hooks and factories
 * hold this object by pointer and read its members when they run, so it must outlive their use,
 * and the setters take effect for forms made after the call.
 */
#include "goods/GoodsForms.h"

#include "goods/TForm_1GridStuff.h"
#include "goods/TForm_1GridStuffNew.h"
#include "goods/TForm_ConfigMainStuff.h"
#include "goods/TForm_FirstDetailsStuff.h"
#include "goods/TForm_FirstRemainValueStuff.h"
#include "goods/TForm_LabItemName.h"
#include "goods/TForm_SettingWorkStore.h"
#include "goods/TForm_UnitName4Stuff.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "hub/stock/StockServices.h"
#include "platform/report/QtPrinterList.h"

using namespace Qt::Literals::StringLiterals;

GoodsForms::GoodsForms(AccountHub &accounts, HubRecords &records, RightsSource &rights, bool &scaleFlag,
                       HubPickers *pickers, StockServices *stock, QWidget *mainForm, QObject *parent)
    : QObject(parent), m_accounts(accounts), m_records(records), m_rights(rights), m_scaleFlag(scaleFlag),
      m_pickers(pickers),
      m_stock(stock), m_mainForm(mainForm), m_printers(std::make_unique<QtPrinterList>())
{
    // Only the hooks are stored at this point; no picker dialog exists until something asks for
    // one.
    if (pickers)
        installPicker(*pickers);
}

GoodsForms::~GoodsForms()
{
    // Both pointers are QPointers, so a dialog already destroyed elsewhere reads as null here and
    // the delete does nothing.
    delete m_picker;
    delete m_oneStorePicker;
}

TForm_1GridStuffNew *GoodsForms::goodsPicker()
{
    if (!m_picker) {
        // The dialog receives the scale flag by reference and a callback that repeats the
        // request's own settings to the hub. This tree also returns IDStore_In, since an item here
        // can lie in several stores.
        m_picker = new TForm_1GridStuffNew(
            m_accounts, m_records, m_scaleFlag,
            [this](quint32 id, const StuffPickerShow &r) {
                if (m_pickers)
                    m_pickers->PRO_MainStuff_2_VariantNew(id, r.Ts4AVGFloat_4View, r.DateUse01_4View,
                                                          r.DateUse02_4View, r.IDStore_In);
            },
            m_mainForm, m_mainForm);
        // Without stock services the dialog gets no edit hook. The false argument asks for an edit
        // of the given id; true would ask for a new node.
        if (m_stock)
            m_picker->setEditGoods([this](quint32 id) { m_stock->PRO_CreateEditStuff_From_WorkStuff(false, id); });
    }
    return m_picker;
}

TForm_1GridStuff *GoodsForms::oneStorePicker()
{
    if (!m_oneStorePicker) {
        // Same lazy construction as goodsPicker(), but the answer goes to PRO_MainStuff_2_Variant,
        // which takes no store list.
        m_oneStorePicker = new TForm_1GridStuff(
            m_accounts, m_records, m_scaleFlag,
            [this](quint32 id, const StuffPickerShow &r) {
                if (m_pickers)
                    m_pickers->PRO_MainStuff_2_Variant(id, r.Ts4AVGFloat_4View, r.DateUse01_4View, r.DateUse02_4View);
            },
            m_mainForm, m_mainForm);
        if (m_stock)
            m_oneStorePicker->setEditGoods(
                [this](quint32 id) { m_stock->PRO_CreateEditStuff_From_WorkStuff(false, id); });
    }
    return m_oneStorePicker;
}

void GoodsForms::installPicker(HubPickers &pickers)
{
    pickers.TForm_1GridStuff.showModal = [this](const StuffPickerShow &r) { oneStorePicker()->showFor(r); };
    pickers.TForm_1GridStuff.closeIfShowing = [this] {
        // The member is tested directly, not through oneStorePicker(), because the accessor would
        // build a dialog just to close it. A hidden dialog is left alone.
        if (m_oneStorePicker && m_oneStorePicker->isVisible())
            m_oneStorePicker->accept();
    };
    pickers.TForm_1GridStuffNew.showModal = [this](const StuffPickerShow &r) { goodsPicker()->showFor(r); };
    pickers.TForm_1GridStuffNew.closeIfShowing = [this] {
        if (m_picker && m_picker->isVisible())
            m_picker->accept();
    };
}

void GoodsForms::registerForms(Router &router)
{
    router.registerForm(u"TForm_FirstRemainValueStuff"_s,
                        [this] {
                            auto *form = new TForm_FirstRemainValueStuff(m_accounts, m_records, m_pickers, m_stock);
                            // The function is copied into the form when the form is made, so
                            // setDecimalDigits may follow registerForms but must come before the
                            // first opening.
                            form->setDecimalDigits(m_decimalDigits);
                            return form;
                        });
    router.registerForm(u"TForm_LabItemName"_s,
                        [this] { return new TForm_LabItemName(m_accounts.environment(), m_accounts.prompts()); });
    router.registerForm(u"TForm_ConfigMainStuff"_s, [this, &router] {
        auto *form = new TForm_ConfigMainStuff(m_accounts, m_records, m_rights, m_pickers, m_stock);
        // Jumps from the bulk edit are packed into a request and shown by the same router, which
        // is held by reference and so must outlive the form.
        form->setRoute([&router](int code, const QString &caption, int id) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = id;
            router.show(request);
        });
        return form;
    });
    router.registerForm(u"TForm_UnitName4Stuff"_s,
                        [this] { return new TForm_UnitName4Stuff(m_accounts.environment(), m_accounts.prompts()); });
    router.registerForm(u"TForm_FirstDetailsStuff"_s, [this] {
        return new TForm_FirstDetailsStuff(m_accounts, m_records, m_rights, m_pickers, m_stock);
    });
    router.registerForm(TForm_SettingWorkStore::className(), [this] {
        // The chosen user's row is read without touching the hub's record,
        // which stays the logged-in user's.
        auto *form = new TForm_SettingWorkStore(
            m_accounts.environment(), m_records.goods,
            [this](int kind, int user) {
                // The loader fills these two locals; the printer text is dropped and the record
                // alone goes back to the form.
                TSettingWorkStuff record;
                QString printerText;
                PrintSettingsLoader(m_accounts.environment(), *m_printers)
                    .PRO_GetSettingWorkStuff(kind, user, record, printerText);
                return record;
            },
            *m_printers, [this](QComboBox *list) { m_records.stores.PRO_Store_2RzCombo(list, false); },
            m_settingsSaved);
        // Tested at each opening, so a designer set after registration still reaches the next
        // form.
        if (m_templateDesigner)
            form->setTemplateDesigner(m_templateDesigner);
        return form;
    });
}
