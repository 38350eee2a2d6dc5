#pragma once

#include "printing/PrintListForm.h"

class QLineEdit;
class QWidget;

// The voucher rows of a date range with each voucher's print log, from which
// the user prints a voucher (simple or compound), edits it, opens the
// account's report, searches, prints or exports the list. The rows can be
// ticked; the second footer line holds their count and their debit and
// credit sums. The two twins differ only in their account columns.
class VoucherRowListForm : public PrintListForm
{
    Q_OBJECT
public:
    static constexpr quint32 kFormNUpMenu = 4010500;
    static constexpr int kLayoutOption = 100;
    static constexpr int kAccountReport = 255;

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void printSimple();
    void printCompound();
    void printReport();
    void editVoucher();
    void accountReport();
    QString exportGrid();
    // The ticked-row footers, as the grid's ticks stand.
    void fillTickedSums();
    void clearTickedSums();

protected:
    VoucherRowListForm(PrintListServices services, const QList<GridColumn> &columns, QWidget *parent);
    // The keys the form's size and grid layout are kept under, where a twin
    // keeps its own.
    void setSettingsKeys(quint32 formNUpMenu, int layoutOption);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi(const QList<GridColumn> &columns);
    QWidget *buildCommands();
    void addMenus();
    void setUp();

    quint32 m_formKey = kFormNUpMenu;
    int m_layoutOption = kLayoutOption;

};
