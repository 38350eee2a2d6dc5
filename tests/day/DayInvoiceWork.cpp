/*
 * Takes three invoice lists in turn and compares the rows each window shows with a count from the
 * books, taken over the dates in that window's own boxes. One DayBooks object is opened at the
 * start and lent to the three methods, each of which runs its own step and closes its own window.
 * The first only filters a list, the second changes an invoice and looks for the change in the
 * books, and the third ticks a sale and counts the goods gathered from it. The two small helpers
 * read the grids and date boxes for all three.
 */
#include "BusinessDay.h"

#include "DayBooks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

// Takes the row count as it stands at the moment of the call, without waiting for a certain
// number, so the list has to be filled before this is called.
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

// The work lists over the day's invoices, each from its menu item: the sale
// invoices of the range listed for printing, all users' and then only the
// invoices the clerk entered; the delivery details of a sale completed and
// saved.
void BusinessDay::workThroughTheInvoices()
{
    DayBooks books(m_folder, kCompanyId);
    printTheInvoicesOfEachUser(books);
    completeTheDeliveryDetails(books);
    gatherTheGoodsForLoading(books);
}

void BusinessDay::printTheInvoicesOfEachUser(DayBooks &books)
{
    m_user.beginStep(u"the invoices of each user to print"_s);
    m_user.menu(mainForm(), u"N_Up_4100300"_s);
    QWidget *list = numberedWindow(u"Form_ReportPrintGroupUserWorkStuff"_s);
    m_user.clickButton(list, u"Bit_View"_s);
    // One condition serves all three queries below, so they count over the same invoices. The
    // first date box is spelled with an underscore in this window, unlike MaskDate01 in the other
    // two.
    const QString range = u"ID_Input = 6 AND DocDate >= '%1' AND DocDate <= '%2'"_s.arg(
        textOf(m_user, list, u"MaskDate_01"_s), textOf(m_user, list, u"MaskDate02"_s));
    const qint64 sales = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE "_s + range);
    if (sales < 1 || rowsOf(m_user, list, u"DBGrid_Work"_s) != sales)
        m_user.fail(u"the per-user print list does not show the %1 sale invoices"_s.arg(sales));
    // The lowest user id among the sales in range, so the narrowed list has at least one invoice
    // to show. The check above has already ruled out a range with no sales, where MIN would have
    // no value.
    const qint64 clerk = books.number(u"SELECT MIN(Id_CreateUser) FROM MainWorkOnStuff WHERE "_s + range);
    auto *users = m_user.child<QComboBox>(list, u"RzCombo_User"_s);
    const int index = m_user.look([users, clerk] { return users->findData(clerk); });
    // findData gives -1 when no entry carries the id. Entry 0 is refused too, since the clerk has
    // to be a choice of its own and not the list's first entry.
    if (index < 1)
        m_user.fail(u"the user list does not offer the clerk who entered the sales"_s);
    m_user.act([users, index] { users->setCurrentIndex(index); });
    // The list is asked for again after the user is chosen, and only then are its rows compared
    // with the clerk's count.
    m_user.clickButton(list, u"Bit_View"_s);
    const qint64 clerks = books.number(
        u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE Id_CreateUser = %1 AND "_s.arg(clerk) + range);
    if (rowsOf(m_user, list, u"DBGrid_Work"_s) != clerks)
        m_user.fail(u"the per-user print list does not narrow to the clerk's %1 invoices"_s.arg(clerks));
    closeWindow(list, u"Bit_Exit"_s);
    m_user.endStep();
}

// The car number typed into the first sale of the list reaches that invoice
// once F6 is answered with "بله".
void BusinessDay::completeTheDeliveryDetails(DayBooks &books)
{
    m_user.beginStep(u"the delivery details of the sales"_s);
    m_user.menu(mainForm(), u"N_Up_1051300"_s);
    QWidget *details = m_user.window(u"Form_AcMainWorkStuff_4Details"_s);
    const qint64 sales = books.number(
        u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 AND DocDate >= '%1' AND DocDate <= '%2'"_s.arg(
            textOf(m_user, details, u"MaskDate01"_s), textOf(m_user, details, u"MaskDate02"_s)));
    if (sales < 1 || rowsOf(m_user, details, u"DBGrid_Work"_s) != sales)
        m_user.fail(u"the invoice details do not list the %1 sales of yesterday and today"_s.arg(sales));
    auto *grid = m_user.child<QAbstractItemView>(details, u"DBGrid_Work"_s);
    // The column is found by a word in its header, so the check does not depend on the column
    // order. The first match wins, and -1 means there is none.
    const int carColumn = m_user.look([grid] {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().contains(u"خودرو"_s))
                return c;
        return -1;
    });
    if (carColumn < 0)
        m_user.fail(u"the invoice details show no car number column"_s);
    // The keys typed next name no widget, so the grid needs the focus and the car number cell of
    // the first row has to be current beforehand.
    m_user.act([grid, carColumn] {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, carColumn));
    });
    m_user.type(u"12345"_s);
    // Return ends the typing in the cell before F6 asks to save, and the books are read only after
    // the question is answered and the program has settled.
    m_user.press(Qt::Key_Return);
    m_user.press(Qt::Key_F6);
    m_user.answerMessage(u"بله"_s);
    m_user.settle();
    // Exactly one: zero means the number never reached the books, and two or more means that other
    // sales carry it as well.
    if (books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 AND CarNumber = '12345'"_s) != 1)
        m_user.fail(u"the car number typed into the invoice details was not saved"_s);
    closeWindow(details, u"Bit_Exit"_s);
    m_user.endStep();
}

// The first sale of the list ticked and F6: its goods are listed, one row
// a goods item.
void BusinessDay::gatherTheGoodsForLoading(DayBooks &books)
{
    m_user.beginStep(u"the goods ready for loading"_s);
    m_user.menu(mainForm(), u"N_Up_4070800"_s);
    QWidget *loading = m_user.window(u"Form_ExportStuff_FromStore_IDMn"_s);
    const qint64 sales = books.number(
        u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 AND DocDate >= '%1' AND DocDate <= '%2'"_s.arg(
            textOf(m_user, loading, u"MaskDate01"_s), textOf(m_user, loading, u"MaskDate02"_s)));
    if (sales < 1 || rowsOf(m_user, loading, u"DBGridEh_MainWork"_s) != sales)
        m_user.fail(u"the loading list does not show the %1 sales of yesterday and today"_s.arg(sales));
    auto *invoices = m_user.child<DBGridEh>(loading, u"DBGridEh_MainWork"_s);
    // Row 0 is ticked through the model, and the same row gives the invoice number below, so the
    // tick and the query speak of one sale.
    m_user.act([invoices] { invoices->dataModel()->setTicked(0, true); });
    // The number is read by position, from the third column, and is matched with Id_WokInput, not
    // with the invoice's id. Moving that column in the grid would send the query after the wrong
    // sale.
    const qint64 first = m_user.look([invoices] { return invoices->dataModel()->index(0, 2).data().toLongLong(); });
    m_user.press(Qt::Key_F6);
    // Counts goods items, not rows, and leaves out rows with no goods id: rows with the ids 4, 4,
    // 9 and 0 give two items.
    const qint64 items = books.number(
        u"SELECT COUNT(DISTINCT r.Id_Stuff) FROM RowWorkOnStuff r JOIN MainWorkOnStuff w ON w.id = r.Id_Main "
        "WHERE w.ID_Input = 6 AND w.Id_WokInput = %1 AND w.DocDate >= '%2' AND r.Id_Stuff > 0"_s.arg(first).arg(
            textOf(m_user, loading, u"MaskDate01"_s)));
    if (items < 1 || rowsOf(m_user, loading, u"DBGrid_SelectedWork"_s) != items)
        m_user.fail(u"the loading list does not sum the %1 goods of the ticked sale"_s.arg(items));
    closeWindow(loading, u"Bit_Exit"_s);
    m_user.endStep();
}
