#include "BusinessDay.h"
#include "DayBooks.h"

#include "database/CompanySchema.h"
#include "platform/data/Database.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSecondCompanyId = u"0002"_s;

// The branch office's company, kept by its own accountant: a company row,
// the year 1403 to 1405 and one user, and no voucher yet.
void openTheBranchCompany(const QString &folder)
{
    Database db(ConnectionSettings::sqlite(folder + u"Data/DBVarda"_s + kSecondCompanyId + u".sqlite"_s));
    db.open();
    CompanySchema::upgrade(db);
    db.exec(u"INSERT INTO Employer (Name) VALUES ('شعبه')"_s);
    db.exec(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1300/01/01', '1499/12/29')"_s);
    db.exec(u"INSERT INTO TableK (UserName, WorkName) VALUES ('حسابدار شعبه', 'branch')"_s);
}

} // namespace

// The owner sends the day's voucher rows to the branch's company: the rows
// of today are listed, all ticked, the branch's company is chosen and
// tested, and the copy makes one voucher there with every row, as
// balanced as the day's books.
void BusinessDay::copyTheDaysRowsToTheBranch()
{
    m_user.beginStep(u"today's voucher rows copied to the branch"_s);
    openTheBranchCompany(m_folder);
    m_user.menu(mainForm(), u"N_Up_1140100"_s);
    QWidget *form = m_user.window(u"TForm_DocBetweenComp"_s);
    m_user.clickButton(form, u"Bit_View"_s);
    auto *grid = m_user.child<QAbstractItemView>(form, u"DBGrid_Main"_s);
    const int rows = m_user.look([grid] { return grid->model()->rowCount(); });
    if (rows == 0)
        m_user.fail(u"the copy list shows no voucher row of today"_s);
    m_user.click(grid);
    m_user.press(Qt::Key_A, Qt::ControlModifier);
    chooseInList(m_user.child<QComboBox>(form, u"RzCombo_CompID"_s), kSecondCompanyId);
    m_user.clickButton(form, u"BitBtn_TSDB"_s);
    auto *state = m_user.child<QLabel>(form, u"Label_TSDB"_s);
    if (m_user.look([state] { return state->text(); }) != u"ارتباط درست"_s)
        m_user.fail(u"the branch's company does not pass the connection test"_s);
    m_user.clickButton(form, u"Bit_Work"_s);
    const QString question = m_user.answerMessage(u"بله"_s);
    if (question != u"سند ها جابجا شود"_s)
        m_user.fail(u"the copy asks «%1»"_s.arg(question));
    const QString done = m_user.answerMessage(u"بستن"_s);
    if (done != u"جابجایی انجام شد"_s)
        m_user.fail(u"the copy ends with «%1»"_s.arg(done));
    DayBooks branch(m_folder, kSecondCompanyId);
    const qint64 vouchers = branch.number(u"SELECT COUNT(*) FROM MainDoc"_s);
    const qint64 copied = branch.number(u"SELECT COUNT(*) FROM RowDoc"_s);
    const qint64 difference = branch.number(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc"_s);
    if (vouchers != 1 || copied != rows || difference != 0)
        m_user.fail(u"the branch holds %1 vouchers with %2 of %3 rows, %4 out of balance"_s.arg(vouchers)
                        .arg(copied)
                        .arg(rows)
                        .arg(difference));
    closeWindow(form, u"Bit_Exit"_s);
    m_user.endStep();
}

// The owner sends the first of today's sales to the branch's company too:
// it arrives there with its goods rows, and the branch's books stay
// balanced with its voucher beside the copied rows.
void BusinessDay::copyADaysSaleToTheBranch()
{
    m_user.beginStep(u"one of today's sales copied to the branch"_s);
    m_user.menu(mainForm(), u"N_Up_1140200"_s);
    QWidget *form = m_user.window(u"TForm_WorkStuffBetweenComp"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Main"_s);
    if (m_user.look([grid] { return grid->model()->rowCount(); }) == 0)
        m_user.fail(u"the invoice copy lists no sale of today"_s);
    m_user.bringToFront(form);
    m_user.act([grid] {
        const QModelIndex tick = grid->dataModel()->index(0, grid->dataModel()->tickColumn());
        static_cast<QAbstractItemView *>(grid)->scrollTo(tick);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(tick).center());
    });
    m_user.waitUntil([grid] { return grid->selectedRowCount() == 1; }, u"the first sale ticked"_s);
    chooseInList(m_user.child<QComboBox>(form, u"RzCombo_CompID"_s), kSecondCompanyId);
    m_user.clickButton(form, u"BitBtn_TSDB"_s);
    m_user.clickButton(form, u"Bit_Work"_s);
    const QString question = m_user.answerMessage(u"بله"_s);
    if (question != u"سند ها جابجا شود"_s)
        m_user.fail(u"the invoice copy asks «%1»"_s.arg(question));
    const QString done = m_user.answerMessage(u"بستن"_s);
    if (done != u"جابجایی انجام شد"_s)
        m_user.fail(u"the invoice copy ends with «%1»"_s.arg(done));
    DayBooks branch(m_folder, kSecondCompanyId);
    const qint64 invoices = branch.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
    const qint64 lines = branch.number(u"SELECT COUNT(*) FROM RowWorkOnStuff"_s);
    const qint64 difference = branch.number(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc"_s);
    if (invoices != 1 || lines == 0 || difference != 0)
        m_user.fail(u"the branch holds %1 sales with %2 goods rows, %3 out of balance"_s.arg(invoices)
                        .arg(lines)
                        .arg(difference));
    closeWindow(form, u"Bit_Exit"_s);
    m_user.endStep();
}
