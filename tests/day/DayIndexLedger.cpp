#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayChartPath.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cash box and the bank with the numbers the day gave them.
constexpr int kCashIndex = 101;
const QString kCashBox = u"صندوق فروشگاه"_s;
constexpr int kBankIndex = 102;
const QString kBank = u"بانک ملت جاری"_s;
const QString kCompanyId = u"0001"_s;

} // namespace

// The accountant gives the bank the cash box's index number through the
// chart's index item, reads the joint ledger of that number from the menu
// (the two accounts' balance together, as the books hold it), and gives
// the bank its own number back.
void BusinessDay::readTheIndexLedger()
{
    m_user.beginStep(u"the ledger of an index number"_s);
    // The chart's index item on the account, the number typed into the
    // index editor and confirmed with Enter.
    const auto changeIndex = [this](const QString &name, int index) {
        QWidget *chart = openChart();
        auto *grid = m_user.child<QAbstractItemView>(chart, u"DBGrid_Main"_s);
        openChartDownTo(m_user, grid, name);
        m_user.clickRow(grid, name);
        m_user.contextMenu(grid, u"N_EditShakhes"_s);
        QWidget *editor = m_user.window(u"Form_1GridAcc_4Shakhes"_s);
        m_user.typeInto(m_user.child(editor, u"Ed_ShakhNum"_s), QString::number(index));
        m_user.press(Qt::Key_Return);
        m_user.waitUntil([editor] { return !editor->isVisible(); }, u"the index editor to close"_s);
        closeWindow(chart, u"Bit_Close"_s);
        DayBooks books(m_folder, kCompanyId);
        if (books.number(u"SELECT shakhes FROM MainAcc WHERE nameacc = '%1'"_s.arg(name)) != index)
            m_user.fail(u"the index editor did not give «%1» the number %2"_s.arg(name).arg(index));
    };
    changeIndex(kBank, kCashIndex);

    m_user.menu(mainForm(), u"N_Up_4020400"_s);
    QWidget *report = numberedWindow(u"Form_ReportAcc_Shakhes_"_s);
    // Every date: the day's vouchers and the opening ones alike.
    m_user.click(m_user.child<QCheckBox>(report, u"RzCheck_Date"_s));
    m_user.click(m_user.child<QLineEdit>(report, u"Ed_Name"_s));
    pickAccount(kCashBox);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of index 101"_s);
    const qint64 shown = m_user.look([grid] {
        const MemoryTable &rows = *grid->table();
        qint64 net = 0;
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            net += MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"RialBed"_s)))
                   - MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"RialBes"_s)));
        return net;
    });
    DayBooks books(m_folder, kCompanyId);
    const qint64 held = books.balanceOf(kCashBox) + books.balanceOf(kBank);
    if (shown != held)
        m_user.fail(u"the ledger of index 101 nets %1, the books hold %2 for the cash box and the bank"_s.arg(shown)
                        .arg(held));
    closeWindow(report, u"Bit_Exit"_s);

    changeIndex(kBank, kBankIndex);
    m_user.endStep();
}
