/*
 * Writes the clearing, return and taking back of paid cheques as one document per cheque. Choosing
 * an operation narrows the table to the cheques whose status it accepts, and the run later works
 * on the lines the table shows, so that filter decides what gets written. For each of them
 * runPasses() builds a header from the cheque's own row and hands it, with that single line, to
 * the base class's runPass(). The user picks no account here: the operation settles whether the
 * bank's or the receiver's account heads the document.
 */
#include "treasury/cheques/lists/PaidChequeOperationPanel.h"

#include "database/vocabulary/ChequeCodes.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

using R = ChequeRules;

struct OperationButton
{
    const char *name;
    int operation;
    const char *caption;
};

const OperationButton kButtons[] = {
    {"Radio_WorkOutCash", R::Pass, "پاس کردن چک موجود"},
    {"Radio_WorkOutGetBack", R::ReturnedByPayee, "برگشت زدن از دریافت کننده"},
    {"Radio_WorkOutReturn", R::PaidBackFromPassed, "تغییر به پاس نشده (چک با وضعیت پاس شده)"},
};

} // namespace

PaidChequeOperationPanel::PaidChequeOperationPanel(const ChequePanelServices &services, bool detail, QWidget *parent)
    : ChequeGroupOperationPanel(services, detail,
                                {u"StrCheckOut"_s, ChequeCodes::kPaidKind, QSize(950, 500), QSize(980, 500),
                                 u"DBGrid_WorkOutCheck"_s,
                                 {GridColumn::of("DocDate", u"تاريخ"_s, 75, true),
                                  GridColumn::of("WorkDate", u"چک|سرسيد"_s, 75, true),
                                  GridColumn::of("ChekNumber", u"چک|شماره"_s, 90, true), amountColumn(),
                                  GridColumn::of("Mn_Name", u"بانک"_s, 140, true),
                                  GridColumn::of("Lv01_Name", u"دریافت کننده"_s, 150, true),
                                  GridColumn::of("Str_Status", u"وضعيت"_s, 90, true)}},
                                parent)
{
    // No account box is passed, because the header account comes from the row. The two edits made
    // next stay hidden and repeat the account of the document being written.
    buildUi(buildOperations(), nullptr);
    Ed_WorkIDAcc_4MemTb = edit("Ed_WorkIDAcc_4MemTb", this);
    Ed_WorkNameAcc_4MemTb = edit("Ed_WorkNameAcc_4MemTb", this);
    Ed_WorkIDAcc_4MemTb->hide();
    Ed_WorkNameAcc_4MemTb->hide();
}

PaidChequeOperationPanel::~PaidChequeOperationPanel() = default;

QWidget *PaidChequeOperationPanel::buildOperations()
{
    auto *box = new QGroupBox(u"  نوع عمليات    "_s, this);
    box->setObjectName(u"Group_Work"_s);
    auto *row = new QHBoxLayout(box);
    for (const OperationButton &b : kButtons)
        row->addWidget(addOperation(box, b.name, b.caption, b.operation));
    return box;
}

// A row without a receiver has nobody to clear or return it to.
bool PaidChequeOperationPanel::takes(const DataSet &rows, int row) const
{
    // A table without the field refuses the row before any cell is read; an id of 0 is refused as
    // well.
    const int receiver = rows.fieldIndex(u"Lv01_IdAcc"_s);
    return receiver >= 0 && rows.allRows().at(row).at(receiver).toLongLong() > 0;
}

void PaidChequeOperationPanel::opened()
{
    // The later call wins: the panel opens on Pass, with its radio checked and the table filtered
    // for it.
    chooseOperation(R::ReturnedByPayee);
    chooseOperation(R::Pass);
    findChild<QRadioButton *>(u"Radio_WorkOutCash"_s)->setFocus();
}

void PaidChequeOperationPanel::chooseOperation(int operation)
{
    m_operation = operation;
    for (QRadioButton *radio : std::as_const(m_radios))
        if (radio->property("operation").toInt() == operation)
            radio->setChecked(true);
    showOnly([operation](int status) { return R::allowedFrom(operation, status, R::Entry::Group); });
}

// One document per cheque shown: the bank's account heads a clearing and a
// taking back, the receiver's a return.
bool PaidChequeOperationPanel::runPasses()
{
    // The checked radio, not the last chooseOperation() call, has the final word on what is run.
    m_operation = checkedOperation();
    const QList<ChequeLine> lines = visibleLines();
    if (lines.isEmpty()) {
        tell(u"چکی در وضعیت هماهنگ با نوع عملیات وجود ندارد"_s);
        return false;
    }
    const bool byReceiver = m_operation == R::ReturnedByPayee;
    const int name = m_table.fieldIndex(byReceiver ? u"Lv01_Name"_s : u"Mn_Name"_s);
    const int detail = m_table.fieldIndex(byReceiver ? u"Lv01_IdTafsili"_s : u"Mn_IdTafsili"_s);
    // Lines and table rows are paired by position, so nothing may sort or filter the table between
    // visibleLines() and the end of this loop. With three cheques shown, runPass() is called three
    // times, with one line each.
    for (int pos = 0; pos < lines.size(); ++pos) {
        const ChequeLine &line = lines.at(pos);
        ChequeOperationHeader h = commonHeader(m_operation);
        h.account = byReceiver ? line.rowAcc : line.headerAcc;
        h.accountName = name < 0 ? QString() : m_table.valueAt(pos, name).toString();
        // The header's account text is the account's name (Ed_WorkNameAcc_4MemTb).
        h.accountDesc = h.accountName;
        // Without detail accounts, or when the table lacks the field, the header keeps the detail
        // account commonHeader() gave it.
        if (m_detail && detail >= 0)
            h.detailAccount = m_table.valueAt(pos, detail).toLongLong();
        Ed_WorkIDAcc_4MemTb->setText(QString::number(h.account));
        Ed_WorkNameAcc_4MemTb->setText(h.accountName);
        runPass(h, {line});
    }
    return true;
}

QWidget *PaidChequeOperationPanel::beforeDate() const
{
    return Ed_WorkPaper;
}

void PaidChequeOperationPanel::keyPressEvent(QKeyEvent *event)
{
    // F11 prints only when pressed without Shift, Ctrl or Alt; such combinations go on to the base
    // class.
    if (event->key() == Qt::Key_F11 && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        Bit_WorkPrint->click();
        return;
    }
    ChequeGroupOperationPanel::keyPressEvent(event);
}
