/*
 * Gives the router one factory for each cheque form's class name and fills the hub's cheque picker
 * slot with callbacks around a single shared dialog. A factory builds its form and hands it the
 * prints, settings reader and pickers held here. Those members are read when the factory runs, so
 * a service set after registerForms still reaches forms made later. Factories and callbacks
 * capture this object, which must therefore live as long as they can be called.
 */
#include "treasury/cheques/ChequeForms.h"

#include "treasury/cheques/TForm_1GridChek_Lv01.h"
#include "treasury/cheques/TForm_CheckBook.h"
#include "treasury/cheques/TForm_BasicInpCheck.h"
#include "treasury/cheques/TForm_BasicOutCheck.h"
#include "treasury/cheques/TForm_WorkInpChek.h"
#include "treasury/cheques/TForm_WorkOutChek.h"
#include "hub/pickers/HubPickers.h"
#include "hub/router/Router.h"

using namespace Qt::Literals::StringLiterals;

ChequeForms::ChequeForms(AccountHub &accounts, HubRecords &records, HubPickers *pickers, QObject *parent)
    : QObject(parent), m_accounts(accounts), m_records(records), m_pickers(pickers)
{
}

ChequeForms::~ChequeForms()
{
    // The picker is made without passing this object as a parent, so it is deleted by hand; when
    // it was never shown the pointer is null and delete does nothing.
    delete m_picker;
}

void ChequeForms::registerForms(Router &router)
{
    router.registerForm(u"TForm_WorkInpChek"_s, [this] {
        auto *form = new TForm_WorkInpChek(m_accounts, m_records, m_pickers);
        form->setPrint(m_prints.operationSheet);
        return form;
    });
    router.registerForm(u"TForm_WorkOutChek"_s, [this] {
        auto *form = new TForm_WorkOutChek(m_accounts, m_records, m_pickers);
        form->setPrint(m_prints.operationSheet);
        return form;
    });
    router.registerForm(u"TForm_BasicInpCheck"_s, [this] {
        auto *form = new TForm_BasicInpCheck(m_accounts, m_records);
        form->setSettingsReader(m_settings);
        form->setVoucherPrint(m_voucherPrint);
        form->setReceiptPrint(m_prints.receipt);
        form->setPickers(m_pickers);
        return form;
    });
    router.registerForm(u"TForm_BasicOutCheck"_s, [this] {
        auto *form = new TForm_BasicOutCheck(m_accounts, m_records);
        form->setSettingsReader(m_settings);
        form->setReceiptPrint(m_prints.receipt);
        form->setChequePrint(m_prints.documentLeaves);
        form->setPickers(m_pickers);
        return form;
    });
    router.registerForm(u"TForm_CheckBook"_s, [this] {
        auto *form = new TForm_CheckBook(m_accounts, m_records, m_pickers);
        form->setListPrint(m_checkBookListPrint);
        form->setChequePrint(m_prints.chequeLeaf);
        return form;
    });
    // Without pickers the forms are still registered, with a null pointer handed on to them.
    if (m_pickers)
        registerPicker(*m_pickers);
}

void ChequeForms::registerPicker(HubPickers &pickers)
{
    ChequePicker &cheques = pickers.cheques;
    cheques.TForm_1GridChek_Lv01.showModal = [this, &cheques](const ChequePickerShow &request) {
        // The dialog is made at the first request and kept, so later requests reuse the same one
        // through showFor.
        if (!m_picker)
            m_picker = new TForm_1GridChek_Lv01(m_accounts, cheques);
        m_picker->showFor(request);
    };
    cheques.TForm_1GridChek_Lv01.closeIfShowing = [this] {
        // Does nothing before the first show or while the dialog is hidden; otherwise the dialog
        // ends as rejected.
        if (m_picker && m_picker->isVisible())
            m_picker->reject();
    };
}
