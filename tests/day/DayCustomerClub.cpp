/*
 * Counts the day's sales with a mobile number straight from the books, then opens two customer
 * club reports in turn from the menu and holds what they show against that count. Both reports go
 * through the same loop of focus, refresh, wait, message check and close.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompany = u"0001"_s;

} // namespace

// The shopkeeper reads the customer club's two reports from the menu: each
// lists the day's sale invoices that carry a mobile number in their
// description, and neither raises a message.
void BusinessDay::readTheCustomerClub()
{
    m_user.beginStep(u"the customer club"_s);
    DayBooks books(m_folder, kCompany);
    // The pattern asks for 09 followed by nine characters of any kind, eleven in a row, anywhere
    // in the description.
    const qint64 withNumber = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 "
                                           "AND AccDesc LIKE '%09_________%'"_s);
    const struct
    {
        QString menu;
        QString window;
    } reports[] = {{u"N_Up_4120200"_s, u"Form_ReportBashgah_PhoneWork"_s},
                   {u"N_Up_4120100"_s, u"Form_ReportBashgah_SumFee"_s}};
    for (const auto &r : reports) {
        m_user.menu(mainForm(), r.menu);
        QWidget *report = numberedWindow(r.window);
        auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
        // F5 goes to the widget with the focus, so the grid must have it before the key is
        // pressed.
        m_user.act([grid] { grid->setFocus(); });
        m_user.press(Qt::Key_F5);
        m_user.waitUntil([grid] { return grid->table() && grid->table()->Active(); }, u"the club's rows"_s);
        if (const QString message = m_user.messageText(); !message.isEmpty())
            m_user.fail(u"%1 said: %2"_s.arg(r.window, message));
        const int rows = m_user.look([grid] { return grid->model()->rowCount(); });
        // Only the report listing one row per invoice can be compared with the count; the other
        // has just to load without a message.
        if (r.window.endsWith(u"PhoneWork"_s) && rows != withNumber)
            m_user.fail(u"the club lists %1 invoices, not the %2 with a mobile number"_s.arg(rows).arg(withNumber));
        closeWindow(report, u"Bit_Close"_s);
    }
    m_user.endStep();
}
