#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayUser.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"

#include <QLineEdit>
#include <QTest>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

// The report's grid, after F5 in it filled it.
DBGridEh *showRows(DayUser &user, QWidget *report, const QString &gridName, const QString &what)
{
    auto *grid = user.child<DBGridEh>(report, gridName);
    // F5 goes where the focus is: on a loaded machine the window manager
    // may give the window the keyboard only a moment later.
    user.act([grid] {
        grid->activateWindow();
        grid->setFocus();
    });
    user.waitUntil([grid] { return grid->hasFocus(); }, what + u": the keyboard on its grid"_s);
    user.press(Qt::Key_F5);
    user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, what);
    return grid;
}

} // namespace

// The statements and balances of the day's books, each from its menu item.
void BusinessDay::readTheStatements()
{
    readTheDetailAccountTurnover();
    readTheFinalProfitAndLoss();
    readTheBalanceSheet();
    readTheProfitAndLossByOperation();
}

// The accountant opens the detail-account turnover and, with no detail
// account, picks the cash box as its ledger account: the closing balance
// is the one the books hold.
void BusinessDay::readTheDetailAccountTurnover()
{
    m_user.beginStep(u"the detail-account turnover of a ledger account"_s);
    const QString account = u"صندوق فروشگاه"_s;
    m_user.menu(mainForm(), u"N_Up_4021100"_s);
    QWidget *report = numberedWindow(u"Form_ReportAccWithWorkStuff4Tafsili_"_s);
    m_user.click(m_user.child<QLineEdit>(report, u"Ed_MoinName"_s));
    m_user.press(Qt::Key_Return);
    pickAccount(account);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the cash box"_s);
    const qint64 balance = DayBooks(m_folder, kCompanyId).balanceOf(account);
    const QString closing = m_user.look([grid] { return grid->dataModel()->footerText(u"RemainFee"_s); });
    if (closing != DisplayFormat::groupThousands(balance < 0 ? -balance : balance))
        m_user.fail(u"the detail-account turnover closes at %1, the books hold %2"_s.arg(closing).arg(balance));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}

// The accountant shows the period's profit and loss: its result line is the
// net of the day's income and expense accounts up to the form's end date.
void BusinessDay::readTheFinalProfitAndLoss()
{
    m_user.beginStep(u"the final profit and loss"_s);
    m_user.menu(mainForm(), u"N_Up_4080400"_s);
    QWidget *report = numberedWindow(u"Form_ProfitLossFinalDecisive"_s);
    DBGridEh *grid = showRows(m_user, report, u"DBGridEh_View"_s, u"the lines of the profit and loss"_s);
    const QString end = m_user.look([report] { return report->findChild<QLineEdit *>(u"MaskEdit02"_s)->text(); });
    DayBooks books(m_folder, kCompanyId);
    const qint64 net = books.number(
        u"SELECT COALESCE(SUM(r.RialBes - r.RialBed), 0) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
        "JOIN MainAcc a ON a.id = r.Id_Acc WHERE m.Ts4StatusDoc = 11 AND a.KeyNumGroup IN (6, 7, 8) "
        "AND m.Ts4Closed = 0 AND m.DocDate <= :end"_s,
        {{u"end"_s, end}});
    const qint64 result = m_user.look([grid] {
        const DataGridModel *model = grid->dataModel();
        return model->value(model->rowCount() - 1, model->columnOf(u"FeeAllPeriod"_s)).toLongLong();
    });
    if (result != net)
        m_user.fail(u"the profit and loss closes at %1, the books hold %2"_s.arg(result).arg(net));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}

// The accountant shows the balance sheet: both sides have rows, and the
// assets equal the liabilities and equity with the period's result.
void BusinessDay::readTheBalanceSheet()
{
    m_user.beginStep(u"the balance sheet"_s);
    m_user.menu(mainForm(), u"N_Up_4110200"_s);
    QWidget *report = numberedWindow(u"Form_BalanceAccFinal_"_s);
    DBGridEh *assets = showRows(m_user, report, u"DBGridEh_Tree01"_s, u"the assets of the balance sheet"_s);
    auto *others = m_user.child<DBGridEh>(report, u"DBGridEh_Tree0203"_s);
    // The level-1 rows of a side at the end of the period.
    const auto side = [this](DBGridEh *grid) {
        return m_user.look([grid] {
            const MemoryTable *rows = grid->dataModel()->table();
            const int level = rows->fieldIndex(u"Lv_Acc"_s);
            const int now = rows->fieldIndex(u"RemainFee_Now"_s);
            qint64 sum = 0;
            for (int pos = 0; pos < rows->RecordCount(); ++pos)
                if (rows->valueAt(pos, level).toInt() == 1)
                    sum += rows->valueAt(pos, now).toLongLong();
            return sum;
        });
    };
    const qint64 left = side(assets);
    const qint64 right = side(others);
    if (left == 0 || left != right)
        m_user.fail(u"the balance sheet sets assets of %1 against %2"_s.arg(left).arg(right));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}

// The accountant shows the profit and loss by operation and opens the list
// of the accounts behind the sales.
void BusinessDay::readTheProfitAndLossByOperation()
{
    m_user.beginStep(u"the profit and loss by operation"_s);
    m_user.menu(mainForm(), u"N_Up_4080300"_s);
    QWidget *report = numberedWindow(u"Form_ProfitLoss"_s);
    DBGridEh *grid = showRows(m_user, report, u"DBGridEh_4Work"_s, u"the operations of the profit and loss"_s);
    m_user.clickRow(grid, u"فروش"_s);
    m_user.act([grid] {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->currentIndex()).center());
    });
    // The day's stores post through the user's own accounts, so the list
    // may be empty; it comes up all the same, over the statement.
    m_user.child<DBGridEh>(report, u"DBGridEh_Acc"_s);
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}
