/*
 * Registers the five goods pricing forms with the router, each as a factory that builds its form
 * only when called. The factories capture this object and use its references and pointers, so it
 * must live for as long as the router can open one of these forms. The bulk form is also handed a
 * print callback and the two per-account editors a callback that opens the account tree.
 */
#include "invoices/pricing/PricingForms.h"

#include "hub/TForm_1View.h"
#include "hub/printing/PrintHub.h"
#include "hub/reports/AccOrStuffCreator.h"
#include "hub/router/Router.h"
#include "invoices/pricing/TForm_Fee4Stuff2AvgBuy.h"
#include "invoices/pricing/TForm_Fee4Stuff2LastBuy.h"
#include "invoices/pricing/TForm_Fee4StuffAll.h"
#include "invoices/pricing/TForm_FeeCentStuff_4Acc.h"
#include "invoices/pricing/TForm_FeeStuff_4Acc.h"
#include "platform/report/ReportTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAccountTree = 2001;

} // namespace

PricingForms::PricingForms(TForm_1View &view, AccountHub &accounts, HubRecords &records, HubPickers *pickers, StockServices *stock,
                           QWidget *mainForm, QObject *parent)
    : QObject(parent), m_view(view), m_accounts(accounts), m_records(records), m_pickers(pickers), m_stock(stock),
      m_mainForm(mainForm)
{
}

// Defined here, where AccOrStuffCreator is a complete type: the header only declares its name, and
// the unique_ptr needs the whole class to delete it.
PricingForms::~PricingForms() = default;

void PricingForms::registerForms(Router &router)
{
    // Must exist before an editor asks for the tree, since the callback below uses the pointer
    // without a null check.
    m_accountTree = std::make_unique<AccOrStuffCreator>(router, m_mainForm);
    router.registerForm(u"TForm_Fee4StuffAll"_s, [this] {
        auto *form = new TForm_Fee4StuffAll(m_accounts, m_records, m_pickers, m_stock);
        // The last two print arguments are opposites: design = true passes false, true and a plain
        // print passes true, false.
        form->setPriceListPrint([this](const MemoryTable &rows, int level, const QString &header, bool design) {
            m_view.printing().priceList().PRO_PrintFee4StuffAll2Sale(ReportTable::fromMemoryTable(rows), level, header, QString(), QString(), !design, design);
        });
        return form;
    });
    router.registerForm(u"TForm_Fee4Stuff2AvgBuy"_s,
                        [this] { return new TForm_Fee4Stuff2AvgBuy(m_accounts, m_records, m_pickers, m_stock); });
    router.registerForm(u"TForm_Fee4Stuff2LastBuy"_s,
                        [this] { return new TForm_Fee4Stuff2LastBuy(m_accounts, m_records, m_pickers, m_stock); });
    // Captures only this, so each editor can hold its own copy while both open the one shared tree
    // object.
    const auto tree = [this] { m_accountTree->PRO_ShowCreate_AccOrStuff(kAccountTree); };
    router.registerForm(u"TForm_FeeStuff_4Acc"_s, [this, tree] {
        auto *form = new TForm_FeeStuff_4Acc(m_accounts);
        form->setAccountTree(tree);
        return form;
    });
    router.registerForm(u"TForm_FeeCentStuff_4Acc"_s, [this, tree] {
        auto *form = new TForm_FeeCentStuff_4Acc(m_accounts);
        form->setAccountTree(tree);
        return form;
    });
}
