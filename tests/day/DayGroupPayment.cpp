#include "BusinessDay.h"

#include "DayBooks.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kCustomer = u"خانم احمدی"_s;
const QString kCash = u"صندوق فروشگاه"_s;
constexpr int kReceivedInstallments = 320001;
constexpr int kPaid = 4;

QString accountOf(const QString &name)
{
    return u"(SELECT id FROM MainAcc WHERE nameacc = '%1')"_s.arg(name);
}

} // namespace

// The customer brings the first installment of the sale in installments:
// the installment list shows the plan's lines by the day they were
// entered, the first is ticked and paid with F6 in the group payment,
// from the shop's cash box. The customer then owes that much less, the
// cash box holds it, and the line is paid.
void BusinessDay::payAnInstallmentInTheGroupPayment()
{
    m_user.beginStep(u"an installment paid in the group payment"_s);
    const qint64 owedBefore = balanceOf(kCustomer);
    const qint64 cashBefore = balanceOf(kCash);
    m_user.menu(mainForm(), u"N_Up_1020500"_s);
    QWidget *list = m_user.window(u"TForm_ReportInstallment"_s);
    // The lines fall due in the months ahead; the day they were entered is today.
    auto *byEntry = m_user.child<QRadioButton>(list, u"Radio_DateOut"_s);
    m_user.click(byEntry);
    m_user.press(Qt::Key_Space);
    m_user.waitUntil([byEntry] { return byEntry->isChecked(); }, u"the list by the day of entry"_s);
    m_user.clickButton(list, u"Bit_View"_s);
    auto *lines = m_user.child<DBGridEh>(list, u"DBGrid_ReportInstallment"_s);
    m_user.waitUntil([lines] { return lines->model()->rowCount() > 0; }, u"the installments in the list"_s);
    const auto firstLine = [lines] {
        const DataGridModel *model = lines->dataModel();
        return std::pair{model->index(0, model->tickColumn()), model->index(0, model->columnOf(u"Fee"_s))};
    };
    m_user.bringToFront(list);
    m_user.act([lines, firstLine] {
        const QModelIndex tick = firstLine().first;
        static_cast<QAbstractItemView *>(lines)->scrollTo(tick);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, lines->visualRect(tick).center());
    });
    m_user.waitUntil([lines] { return lines->selectedRowCount() == 1; }, u"the first installment ticked"_s);
    // The plan's first line by its due date, as the books hold it.
    const QString plan = u"FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main WHERE m.ID_Input = %1 AND m.Id_Acc = %2"_s
                             .arg(kReceivedInstallments)
                             .arg(accountOf(kCustomer));
    const qint64 installment = DayBooks(m_folder, kCompanyId)
                                   .number(u"SELECT r.Fee %1 ORDER BY r.WorkDate, r.ID LIMIT 1"_s.arg(plan));
    const qint64 shown = m_user.look([firstLine] { return firstLine().second.data(Qt::EditRole).toLongLong(); });
    if (installment <= 0 || shown != installment)
        m_user.fail(u"the first installment shows %1, the books hold %2"_s.arg(shown).arg(installment));
    m_user.clickButton(list, u"Bit_F6"_s);

    QWidget *payment = m_user.window(u"TForm_PaymentGroupAllInpOut"_s);
    auto *group = m_user.child<DBGridEh>(payment, u"DBGrid_AccAuto2PaymentGroup"_s);
    m_user.clickRow(group, kCash);
    clickCell(group, u"Fee"_s);
    m_user.type(QString::number(installment));
    m_user.press(Qt::Key_Return);
    m_user.clickButton(payment, u"Bit_SavePay"_s);
    m_user.waitClosed(payment, u"the group payment to close after saving"_s);
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(u"saving the group payment said: %1"_s.arg(message));

    if (const qint64 owed = balanceOf(kCustomer); owed != owedBefore - installment)
        m_user.fail(u"«%1» stands at %2, not %3 − %4"_s.arg(kCustomer).arg(owed).arg(owedBefore).arg(installment));
    if (const qint64 cash = balanceOf(kCash); cash != cashBefore + installment)
        m_user.fail(u"the cash box holds %1, not %2 + %3"_s.arg(cash).arg(cashBefore).arg(installment));
    const qint64 paid = DayBooks(m_folder, kCompanyId)
                            .number(u"SELECT COUNT(*) %1 AND r.Id_Status = %2 AND r.Fee = %3"_s.arg(plan).arg(kPaid).arg(installment));
    if (paid != 1)
        m_user.fail(u"the books hold %1 paid installments of %2, not one"_s.arg(paid).arg(installment));
    m_user.endStep();
    closeWindow(list, u"Bit_Exit"_s);
}
