#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "support/XlsxReadBack.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The accountant reads the cash box's turnover over the whole period from
// the menu: the owner's capital is one of its debit rows, the closing
// balance is the one the books hold, and a row stamped as seen is kept.
void BusinessDay::readTheCashTurnover()
{
    m_user.beginStep(u"the turnover of the cash box"_s);
    constexpr qint64 kCapital = 500'000'000;
    const QString account = u"صندوق فروشگاه"_s;
    m_user.menu(mainForm(), u"N_Up_4020300"_s);
    QWidget *report = numberedWindow(u"Form_ReportAcc_"_s);
    m_user.click(m_user.child<QCheckBox>(report, u"RzCheck_Date"_s));
    m_user.click(m_user.child<QLineEdit>(report, u"Ed_Shakh"_s));
    m_user.press(Qt::Key_Return);
    pickAccount(account);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the cash box's turnover"_s);

    const bool capital = m_user.look([grid] {
        const DataGridModel *model = grid->dataModel();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->value(r, model->columnOf(u"RialBed"_s)).toLongLong() == kCapital)
                return true;
        return false;
    });
    if (!capital)
        m_user.fail(u"the cash box's turnover shows no debit of the owner's capital"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 balance = books.number(
        u"SELECT COALESCE(SUM(r.RialBed - r.RialBes), 0) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
        "JOIN MainAcc a ON a.id = r.Id_Acc WHERE m.Ts4StatusDoc = 11 AND a.nameacc = 'صندوق فروشگاه'"_s);
    const QString closing = m_user.look([grid] { return grid->dataModel()->footerText(u"RemainFee"_s); });
    if (closing != DisplayFormat::groupThousands(balance < 0 ? -balance : balance))
        m_user.fail(u"the turnover closes at %1, the books hold %2"_s.arg(closing).arg(balance));

    m_user.act([grid] { grid->setFocus(); });
    m_user.press(Qt::Key_Space, Qt::ControlModifier);
    m_user.waitUntil([grid] { return grid->dataModel()->isTicked(grid->dataModel()->rowCount() - 1); },
                     u"the last turnover row stamped as seen"_s);
    if (books.number(u"SELECT COUNT(*) FROM UserViewRowDoc"_s) != 1)
        m_user.fail(u"the seen stamp of the turnover row is not kept"_s);
    exportTheTurnover(grid, kCapital);
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}

// The turnover goes to a spreadsheet from the grid's context menu: the
// workbook written where the user said holds the capital's debit.
void BusinessDay::exportTheTurnover(QAbstractItemView *grid, qint64 capital)
{
    const QString path = m_folder + u"/CashTurnover.xlsx"_s;
    m_user.contextMenu(grid, u"N_ExportEhGrid2Excel"_s);
    m_user.chooseFile(path);
    m_user.waitUntil([path] { return QFileInfo::exists(path); }, u"the exported turnover"_s);
    if (!m_user.messageText().isEmpty())
        m_user.answerMessage(u"بستن"_s);
    const XlsxReadBack sheet = XlsxReadBack::of(path);
    if (!sheet.error.isEmpty() || !sheet.numbers.contains(double(capital)))
        m_user.fail(u"the exported turnover lacks the capital's debit (%1)"_s.arg(sheet.error));
}
