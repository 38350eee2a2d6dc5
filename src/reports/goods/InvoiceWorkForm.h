#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/InvoiceWorkServices.h"

class AccountPrompts;
class QBoxLayout;
class QPushButton;

// What the invoice work lists share over the report base: their buttons
// and grid menus, the invoice print of a row, the account editor, the
// drill-downs the router opens and the grid print with its questions.
class InvoiceWorkForm : public ReportForm
{
    Q_OBJECT
protected:
    InvoiceWorkForm(InvoiceWorkServices services, const Design &design, QWidget *parent);

    const InvoiceWorkServices &work() const { return m_s; }
    // The prompts of the account side; null without one.
    AccountPrompts *prompts() const;

    QPushButton *addButton(QBoxLayout *row, const char *name, const QString &text, std::function<void()> run);
    void addMenuItem(DBGridEh *grid, const char *name, const QString &text, std::function<void()> run);
    void addMenuSeparator(DBGridEh *grid);

    // PRO_PrintOneWorkStuff of the current row (its header id and kind
    // fields), the kind's settings loaded by the print.
    void printRowInvoice(const MemoryTable &rows, const QString &idField, int kind);
    // PRO_CreateEditAcc_From_WorkAcc of the current row's Id_Acc above 0.
    void editRowAccount(const MemoryTable &rows);
    // The router opens the form of the code over the object and dates.
    void openForm(int code, const QString &caption, qint64 objectId, const QString &start, const QString &end);
    // "گزارش چاپ شود" and the grid printer under the title; withPreview
    // asks again between the printer and a preview.
    void printGridAsked(DBGridEh *grid, const QString &title, bool withPreview);
    void searchColumn(DBGridEh *grid);

    static bool plainKey(const class QKeyEvent *key);
    // The shared date test with its messages (PRO_Ts_Tarikh, not against
    // today, the period's test applied); every date holds without the
    // environment.
    bool dateHolds(const QString &date) const;

private:
    InvoiceWorkServices m_s;
};
