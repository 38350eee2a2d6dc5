/*
 * Shared commands for report windows that work on invoices: they build buttons and grid menus,
 * print, edit an account, open another form and search a column. A command first checks that it
 * has what it needs, such as a current row, a positive id or a set hook, and otherwise does
 * nothing. The work itself goes out through the hooks in m_s or the report base's services, with
 * questions and errors shown through the account prompts.
 */
#include "reports/goods/InvoiceWorkForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// The base class is initialised before m_s, so services.report is read before services is moved
// from.
InvoiceWorkForm::InvoiceWorkForm(InvoiceWorkServices services, const Design &design, QWidget *parent)
    : ReportForm(services.report, design, parent), m_s(std::move(services))
{
}

// Null when there is no account hub, so callers have to test the result before asking anything.
AccountPrompts *InvoiceWorkForm::prompts() const
{
    return services().accounts ? &services().accounts->prompts() : nullptr;
}

QPushButton *InvoiceWorkForm::addButton(QBoxLayout *row, const char *name, const QString &text,
                                        std::function<void()> run)
{
    auto *b = new QPushButton(text, row->parentWidget());
    b->setObjectName(QString::fromLatin1(name));
    // In a QDialog push buttons are auto-default, and Enter in an input field could otherwise
    // press one.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    row->addWidget(b);
    return b;
}

void InvoiceWorkForm::addMenuItem(DBGridEh *grid, const char *name, const QString &text, std::function<void()> run)
{
    auto *a = new QAction(text, grid);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    grid->addAction(a);
    // With this policy Qt builds the context menu from the grid's own actions, so the order of the
    // add calls is the menu's order. Separators rely on an item having set it.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void InvoiceWorkForm::addMenuSeparator(DBGridEh *grid)
{
    auto *a = new QAction(grid);
    a->setSeparator(true);
    grid->addAction(a);
}

void InvoiceWorkForm::printRowInvoice(const MemoryTable &rows, const QString &idField, int kind)
{
    if (CurrentRow::present(rows) && m_s.printInvoice)
        m_s.printInvoice(int(CurrentRow::whole(rows, idField)), kind, true);
}

void InvoiceWorkForm::editRowAccount(const MemoryTable &rows)
{
    // An id of 0 or less is taken as no account, and the editor is not opened.
    const qint64 account = CurrentRow::whole(rows, u"Id_Acc"_s);
    if (account > 0 && m_s.editAccount)
        m_s.editAccount(account);
}

void InvoiceWorkForm::openForm(int code, const QString &caption, qint64 objectId, const QString &start,
                               const QString &end)
{
    // Without a positive object id or a route hook no request is built.
    if (objectId <= 0 || !services().route)
        return;
    FormRequest request;
    request.ID_Form4Show = code;
    request.FormCaption = caption;
    request.IDObject_4Work = int(objectId);
    request.StartDate_4Work = start;
    request.EndDate_4Work = end;
    services().route(request);
}

void InvoiceWorkForm::printGridAsked(DBGridEh *grid, const QString &title, bool withPreview)
{
    AccountPrompts *ask = prompts();
    if (!CurrentRow::present(*grid->table()) || !m_s.printGrid || !ask)
        return;
    if (!ask->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    // The second question comes only when a preview is offered: yes prints, no previews. Without
    // that offer the first yes goes straight to the printer.
    const bool toPrinter = !withPreview
                           || ask->ask(u"گزارش چاپ شود یا پیش نمایش نشان دهد"_s, u"چاپ"_s, u"چاپ"_s,
                                       u"پیش نمایش"_s, mtConfirmation, true);
    // The hook runs for both choices, but its false result is reported only for the printer; a
    // preview that returns false ends silently.
    if (!m_s.printGrid(grid, title, toPrinter, this) && toPrinter)
        ask->tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
}

void InvoiceWorkForm::searchColumn(DBGridEh *grid)
{
    if (CurrentRow::present(*grid->table()))
        GridColumnSearch::run(grid, this);
}

bool InvoiceWorkForm::plainKey(const QKeyEvent *key)
{
    // Only Shift, Ctrl and Alt count, so a key from the numeric keypad still passes as plain.
    return !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool InvoiceWorkForm::dateHolds(const QString &date) const
{
    // Without an environment there is nothing to check against, and every date is accepted.
    return !env() || env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
}
