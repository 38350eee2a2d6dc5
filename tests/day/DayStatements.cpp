#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The statements and balances of the day's books, each from its menu item.
void BusinessDay::readTheStatements()
{
    readTheDetailAccountTurnover();
}

// The accountant opens the detail-account turnover and, with no detail
// account, picks the cash box as its ledger account: the closing balance
// is the one the books hold.
void BusinessDay::readTheDetailAccountTurnover()
{
    m_user.beginStep(u"the detail-account turnover of a ledger account"_s);
    m_user.menu(mainForm(), u"N_Up_4021100"_s);
    QWidget *report = numberedWindow(u"Form_ReportAccWithWorkStuff4Tafsili_"_s);
    m_user.click(m_user.child<QLineEdit>(report, u"Ed_MoinName"_s));
    m_user.press(Qt::Key_Return);
    pickAccount(u"صندوق فروشگاه"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the cash box"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 balance = books.number(
        u"SELECT COALESCE(SUM(r.RialBed - r.RialBes), 0) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
        "JOIN MainAcc a ON a.id = r.Id_Acc WHERE m.Ts4StatusDoc = 11 AND a.nameacc = 'صندوق فروشگاه'"_s);
    const QString closing = m_user.look([grid] { return grid->dataModel()->footerText(u"RemainFee"_s); });
    if (closing != DisplayFormat::groupThousands(balance < 0 ? -balance : balance))
        m_user.fail(u"the detail-account turnover closes at %1, the books hold %2"_s.arg(closing).arg(balance));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}
