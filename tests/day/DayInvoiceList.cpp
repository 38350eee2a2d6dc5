/*
 * Reads four report windows in one step and checks each against a figure from elsewhere: SQL
 * counts on the books for the invoice list and the electronic ledger, the list's own footer for
 * the seasonal statement, and the state of two check boxes for the tax list. Each window is opened
 * from the main form's menu, read, and closed before the next one opens. The payable footer text
 * outlives its window and is compared again at the statement, so the invoice list has to be read
 * before the statement.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The storekeeper lists the day's sale invoices from the menu: one row a
// sale, their payable amounts summed; opens the tax list, where the sale box
// is the only kind shown; the year's seasonal statement, whose sales sum to
// the list's; and this season's electronic ledger.
void BusinessDay::listTheDaysInvoices()
{
    m_user.beginStep(u"the invoice list"_s);
    DayBooks books(m_folder, kCompanyId);
    // Counted over the whole table with no date condition, so the list has to show every sale the
    // books hold before the wait on its rows can end.
    const qint64 sales = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
    m_user.menu(mainForm(), u"N_Up_4060200"_s);
    QWidget *list = numberedWindow(u"Form_ReportMainWorkStuff"_s);
    auto *sale = m_user.child<QCheckBox>(list, u"Check_TSale"_s);
    m_user.act([sale] { sale->setChecked(true); });
    m_user.clickButton(list, u"Bit_F5"_s);
    auto *grid = m_user.child<DBGridEh>(list, u"DBGrid_Work"_s);
    m_user.waitUntil([grid, sales] { return grid->model()->rowCount() == sales; }, u"one row a sale"_s);
    const QString payable = m_user.look([grid] { return grid->dataModel()->footerText(u"FeePure"_s); });
    // With no sales in the books an empty grid would satisfy the wait above, so a count of zero is
    // refused here along with an empty or zero footer.
    if (sales <= 0 || payable.isEmpty() || payable == u"0"_s)
        m_user.fail(u"the invoice list sums %1 sales to %2"_s.arg(sales).arg(payable));
    closeWindow(list, u"Bit_Exit"_s);

    m_user.menu(mainForm(), u"N_Up_1200100"_s);
    QWidget *taxList = numberedWindow(u"Form_ReportMainWorkStuff"_s);
    auto *taxSale = m_user.child<QCheckBox>(taxList, u"Check_TSale"_s);
    // findChild also returns hidden widgets, so the purchase box has to exist and be out of sight;
    // a null result fails the check instead of passing as hidden.
    const bool onlySale = m_user.look([taxList, taxSale] {
        const auto *buy = taxList->findChild<QCheckBox *>(u"Check_TBuy"_s);
        return taxSale->isChecked() && buy && !buy->isVisible();
    });
    if (!onlySale)
        m_user.fail(u"the tax list offers more than the sale invoices"_s);
    closeWindow(taxList, u"Bit_Exit"_s);

    // The seasonal statement of the whole year holds the sale's customer.
    m_user.menu(mainForm(), u"N_Up_4061300"_s);
    QWidget *statement = numberedWindow(u"Form_ReportTaxSeason169_"_s);
    auto *year = m_user.child<QComboBox>(statement, u"RzCombo4_YearsSeason"_s);
    // Qt does not emit activated when code changes the index, only when a user picks an entry, so
    // the signal is emitted by hand for whatever listens to it.
    m_user.act([year] {
        year->setCurrentIndex(4);
        emit year->activated(4);
    });
    m_user.click(m_user.child<QRadioButton>(statement, u"Radio_AllAcc"_s));
    m_user.clickButton(statement, u"Bit_F5"_s);
    auto *rows = m_user.child<DBGridEh>(statement, u"DBGrid_Work"_s);
    m_user.waitUntil([rows] { return rows->model()->rowCount() > 0; }, u"the customers of the year's sales"_s);
    const QString total = m_user.look([rows] { return rows->dataModel()->footerText(u"SumFeePure"_s); });
    // The two footers are compared as text, so they must agree in format as well as in amount:
    // "1,200" and "1200" would count as different.
    if (total != payable)
        m_user.fail(u"the seasonal statement sums %1 where the invoice list sums %2"_s.arg(total, payable));
    closeWindow(statement, u"Bit_Exit"_s);

    // The electronic ledger of this season lists the season's voucher rows.
    m_user.menu(mainForm(), u"N_Up_1200200"_s);
    QWidget *ledger = m_user.window(u"Form_ReportDafaterTaxExcel"_s);
    auto *from = m_user.child<QLineEdit>(ledger, u"MaskDate01"_s);
    auto *to = m_user.child<QLineEdit>(ledger, u"MaskDate02"_s);
    // The range comes from the window's own date boxes, so the query below counts over the same
    // days the ledger is asked to show.
    const auto [first, second] = m_user.look([from, to] { return std::pair{from->text(), to->text()}; });
    const qint64 voucherRows = books.number(
        u"SELECT COUNT(*) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE m.Ts4StatusDoc = 11 AND m.DocDate >= '%1' "
        "AND m.DocDate <= '%2'"_s
            .arg(first, second));
    m_user.clickButton(ledger, u"Bit_View"_s);
    auto *ledgerRows = m_user.child<DBGridEh>(ledger, u"DBGrid_Main"_s);
    // This wait is the whole check of the ledger: the grid has to arrive at exactly the count
    // taken from the books.
    m_user.waitUntil([ledgerRows, voucherRows] { return ledgerRows->model()->rowCount() == voucherRows; },
                     u"the season's voucher rows in the ledger"_s);
    closeWindow(ledger, u"Bit_Exit"_s);
    m_user.endStep();
}
