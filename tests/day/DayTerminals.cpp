#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayChart.h"
#include "platform/widgets/DBGridEh.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The shop's bank account gets its card terminal: the provider chosen from
// the list over its cell, the terminal's address and port typed in, saved
// with F5.
void BusinessDay::bindTheBankToACardTerminal()
{
    m_user.beginStep(u"the bank's card terminal"_s);
    const QString bankAccount = u"بانک ملت جاری"_s;
    m_user.menu(mainForm(), u"N_Up_2090000"_s);
    QWidget *form = m_user.window(u"Form_PcPos2Acc"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    m_user.clickRow(grid, bankAccount);
    clickCell(grid, u"PosTypeName"_s);
    // A typed digit opens the provider list over the cell.
    m_user.type(u"1"_s);
    auto *providers = m_user.child<QComboBox>(form, u"RzCombo_PosType"_s);
    m_user.waitUntil([providers] { return providers->isVisible(); }, u"the provider list"_s);
    chooseInList(providers, u"به پرداخت ملت"_s);
    m_user.press(Qt::Key_Return);
    typeFigure(grid, u"PosIP"_s, u"192.168.10.20"_s);
    m_user.clickRow(grid, bankAccount);
    typeFigure(grid, u"PosPort"_s, u"8888"_s);
    m_user.press(Qt::Key_F5);
    m_user.waitIdle();
    DayBooks books(m_folder, kCompanyId);
    const qint64 bound = books.number(u"SELECT COUNT(*) FROM PcPos2Acc p JOIN MainAcc a ON a.id = p.Id_Acc "
                                      "WHERE a.nameacc = '%1' AND p.IDPosType = 1 AND p.PosIP = '192.168.10.20' "
                                      "AND p.PosPort = 8888"_s.arg(bankAccount));
    if (bound != 1)
        m_user.fail(u"the books hold no Mellat terminal for «%1»"_s.arg(bankAccount));
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}
