#pragma once

#include "accounts/VoucherToolServices.h"

#include <QPointer>

class AccountHub;
class HubEnvironment;
class HubPickers;
class HubRecords;
class RightsSource;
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
    VoucherToolForms(AccountHub &accounts, Router &router, TForm_1View &view, RightsSource &rights);
    ~VoucherToolForms();

    void registerForms(Router &router);
    // The voucher picker, shown by the hub's PRO_View_MainDoc.
    void registerPicker(HubPickers &pickers, HubRecords &records, bool &selectFlag);
    const VoucherToolServices &services() const { return m_services; }

    // Edits a document from one of its voucher rows by the router code of
    // the form that owns the row's kind; the voucher itself opens in the
    // voucher form host. Codes whose forms are not registered open nothing.
    static int formCodeOf(int kind);

private:
    VoucherToolServices m_services;
    HubEnvironment *m_env = nullptr;
    QPointer<TForm_1Grid_4MainDoc> m_picker;
};
