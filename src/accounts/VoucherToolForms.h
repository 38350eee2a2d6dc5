#pragma once

#include "accounts/VoucherToolServices.h"

#include <QPointer>

class AccountHub;
class DocumentDispatch;
class HubEnvironment;
class HubPickers;
class HubRecords;
class Router;
class TForm_1View;
class TForm_1Grid_4MainDoc;

// The voucher tools as the program wires them at start: the search, merge,
// final-numbering, unbalanced-list and year-closing forms registered with
// the router by class name, each with the services it reaches through the
// hub.
class VoucherToolForms
{
public:
    VoucherToolForms(AccountHub &accounts, Router &router, TForm_1View &view, DocumentDispatch &dispatch);
    ~VoucherToolForms();

    void registerForms(Router &router);
    // The voucher picker, shown by the hub's PRO_View_MainDoc.
    void registerPicker(HubPickers &pickers, HubRecords &records, bool &selectFlag);
    const VoucherToolServices &services() const { return m_services; }

private:
    VoucherToolServices m_services;
    HubEnvironment *m_env = nullptr;
    QPointer<TForm_1Grid_4MainDoc> m_picker;
};
