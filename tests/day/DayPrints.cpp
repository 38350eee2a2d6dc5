/*
 * Opens the print forms one after another and compares what each shows with a count taken straight
 * from the database. Where a form has a date range, the range is read back from its own boxes and
 * put into the query, so both sides cover the same days. The closing text is the one thing written
 * here, and it is read back from its table.
 */
#include "BusinessDay.h"

#include "DayBooks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kClosingText = u"با تشکر از خرید شما"_s;

int rowsOf(DayUser &user, QWidget *window, const QString &grid)
{
    auto *view = user.child<QAbstractItemView>(window, grid);
    return user.look([view] { return view->model()->rowCount(); });
}

QString textOf(DayUser &user, QWidget *window, const QString &edit)
{
    auto *box = user.child<QLineEdit>(window, edit);
    return user.look([box] { return box->text(); });
}

} // namespace

// The print lists of the day, each opened from its menu item: the voucher
// rows of the default range, the final vouchers, the sale invoices to print,
// the closing text of sale invoices kept, and the label list.
void BusinessDay::printTheDaysLists()
{
    // One DayBooks serves all the steps, including the read of the closing text, which is saved
    // long after this object is made.
    DayBooks books(m_folder, kCompanyId);
    m_user.beginStep(u"the voucher rows to print"_s);
    m_user.menu(mainForm(), u"N_Up_4010500"_s);
    // The window is found by the start of its object name among the visible top-level ones, and
    // null means none matched. The cast gives both returns the type QWidget *, without which the
    // lambda's return type could not be deduced.
    QWidget *rows = m_user.look([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(u"Form_ReportPrintAllDoc"_s))
                return w;
        return static_cast<QWidget *>(nullptr);
    });
    if (!rows)
        m_user.fail(u"the voucher print list did not open"_s);
    // Zero rows before the click show that the rows counted later come from Bit_View.
    if (rowsOf(m_user, rows, u"DBGrid_Main"_s) != 0)
        m_user.fail(u"the voucher print list is not empty before it is asked for"_s);
    m_user.clickButton(rows, u"Bit_View"_s);
    const QString from = textOf(m_user, rows, u"MaskDate01"_s);
    const QString to = textOf(m_user, rows, u"MaskDate02"_s);
    const qint64 expected = books.number(u"SELECT COUNT(*) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
                                         "WHERE m.Ts4StatusDoc = 11 AND m.DocDate >= '%1' AND m.DocDate <= '%2'"_s
                                             .arg(from, to));
    const int shown = rowsOf(m_user, rows, u"DBGrid_Main"_s);
    // Equality alone is not enough: a range without vouchers would give 0 on both sides and pass
    // while showing nothing.
    if (expected < 1 || shown != expected)
        m_user.fail(u"the voucher print list shows %1 rows from %2 to %3, the books hold %4"_s.arg(shown)
                        .arg(from, to)
                        .arg(expected));
    closeWindow(rows, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the final vouchers to print"_s);
    m_user.menu(mainForm(), u"N_Up_4010300"_s);
    QWidget *finals = m_user.window(u"Form_PrintDecisiveDoc"_s);
    m_user.clickButton(finals, u"Bit_View"_s);
    // This count has no date range and no lower bound, so zero final vouchers pass as long as the
    // list is empty too.
    const qint64 decisive = books.number(u"SELECT COUNT(*) FROM MainDoc WHERE DecisiveNum > 0 AND Ts4StatusDoc = 11"_s);
    if (rowsOf(m_user, finals, u"DBGrid_Main"_s) != decisive)
        m_user.fail(u"the final voucher list does not show the %1 final vouchers"_s.arg(decisive));
    closeWindow(finals, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the sale invoices to print"_s);
    m_user.menu(mainForm(), u"N_Up_4060500"_s);
    QWidget *invoices = m_user.window(u"Form_ReportPrintGroupWorkStuff"_s);
    m_user.clickButton(invoices, u"Bit_View"_s);
    // Counts one row for each invoice, unlike the voucher list, which counts the rows inside the
    // vouchers. Both dates belong to the range.
    const qint64 sales = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 AND DocDate >= '%1' "
                                      "AND DocDate <= '%2'"_s.arg(textOf(m_user, invoices, u"MaskDate01"_s),
                                                                   textOf(m_user, invoices, u"MaskDate02"_s)));
    if (sales < 1 || rowsOf(m_user, invoices, u"DBGrid_Work"_s) != sales)
        m_user.fail(u"the invoice print list does not show the %1 sale invoices"_s.arg(sales));
    closeWindow(invoices, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the closing text of sale invoices"_s);
    m_user.menu(mainForm(), u"N_Up_5010000"_s);
    QWidget *texts = m_user.window(u"Form_PrintSetting"_s);
    m_user.typeInto(m_user.child<QPlainTextEdit>(texts, u"Memo_SaleDesc"_s), kClosingText);
    m_user.clickButton(texts, u"Bit_Save"_s);
    // The form stays open after the save, so there is no closing window to wait for before the
    // table is read.
    m_user.settle();
    if (books.value(u"SELECT Desc4Print FROM PrintDesc WHERE ID_Input = 6"_s).toString() != kClosingText)
        m_user.fail(u"the closing text of sale invoices was not kept"_s);
    closeWindow(texts, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the barcode labels"_s);
    m_user.menu(mainForm(), u"N_Up_3040400"_s);
    QWidget *labels = m_user.window(u"Form_Print_AvBarCodeStuff"_s);
    // Read without pressing Bit_View, since the line must be there on opening, whereas the voucher
    // list starts with none.
    if (rowsOf(m_user, labels, u"DBGrid_Main"_s) != 1)
        m_user.fail(u"the label list does not open on one empty line"_s);
    closeWindow(labels, u"Bit_Exit"_s);
    m_user.endStep();
}
