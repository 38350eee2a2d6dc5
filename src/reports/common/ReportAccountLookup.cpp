/*
 * Opens the hub's account lookup for a report's edit. opensOn tells a form whether a key press
 * should do so; show and showOne then go through open, differing only in the choice value that
 * allows several accounts or one. open prepares an engine context with the report's accounts and
 * rights and hands the key and its text on to the lookup.
 */
#include "reports/common/ReportAccountLookup.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "reports/common/ReportFormServices.h"

#include <QKeyEvent>

namespace {

constexpr int kNoCustomProcedure = 12;

} // namespace

namespace ReportAccountLookup {

bool opensOn(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key.key();
    // Backspace, Enter and Delete carry control characters or no text, so they are named by key.
    // Space passes isPrint, while arrow keys have no text and are refused.
    return k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete
           || (!key.text().isEmpty() && key.text().at(0).isPrint());
}

namespace {

void open(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
          int key, const QString &keyText, quint16 choice)
{
    if (!services.accounts || !services.env)
        return;
    std::unique_ptr<DocumentEngineContext> ctx =
        services.context ? services.context() : HubDocumentContext::make(*services.env);
    if (!ctx)
        return;
    ctx->accounts = services.accounts;
    // Rights the context already brings are kept, while its accounts are replaced above.
    if (!ctx->rights)
        ctx->rights = services.rights;
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = kNoCustomProcedure;
    custom.TS4MultiSelected_In = choice;
    HeaderAccountLookup(*ctx).PRO_ShowAcc(form, target, subAccounts, key, custom, keyText);
}

} // namespace

void show(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
          int key, const QString &keyText)
{
    open(services, form, target, subAccounts, key, keyText, HeaderAccountLookup::kMultipleChoice);
}

void showOne(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
             int key, const QString &keyText)
{
    open(services, form, target, subAccounts, key, keyText, 0);
}

} // namespace ReportAccountLookup
