/*
 * Shows a panel over a cheque list and runs one operation on the cheques selected there. openFor()
 * copies the accepted rows into the panel's own table, the user sets operation, date, paper number
 * and explanation, and save() runs the passes, offers the print and closes. Each pass adds its
 * header id to m_printList, which the print then reads. m_copied keeps the full selection while
 * m_table is what filters and F8 narrow down. buildUi() must have run before the panel is opened,
 * and losing the focus within the window closes it.
 */
#include "treasury/cheques/lists/ChequeGroupOperationPanel.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

constexpr quint16 kCreateRight = 1;

} // namespace

ChequeGroupOperationPanel::ChequeGroupOperationPanel(const ChequePanelServices &services, bool detail, Setup setup,
                                                     QWidget *parent)
    : ChequeListOperationPanel(parent), m_services(services), m_detail(detail), m_setup(std::move(setup))
{
    setObjectName(u"RzPanel_WorkCheck"_s);
    setLayoutDirection(Qt::RightToLeft);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Without a context factory of the caller's, one is made from the account hub's environment.
    // The lambda keeps a reference to that environment, so it has to outlive the panel.
    if (!m_services.context && m_services.accounts) {
        HubEnvironment &env = m_services.accounts->environment();
        m_services.context = [&env] { return HubDocumentContext::make(env); };
    }
    hide();
    // The signal covers the whole application, because the focus may go to a widget the panel
    // knows nothing of. With this as context object, the connection ends when the panel is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

ChequeGroupOperationPanel::~ChequeGroupOperationPanel() = default;

// Lays out the operation box, the optional account box, the header line, the grid and the buttons.
// The operations must already have been added through addOperation(), because the key filter at
// the end is installed only on the radios known by then.
void ChequeGroupOperationPanel::buildUi(QWidget *operations, QWidget *account)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(operations);
    if (account)
        layout->addWidget(account);

    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(u"تاريخ :"_s, this));
    MaskEdit_WorkDate = dateEdit("MaskEdit_WorkDate", this);
    header->addWidget(MaskEdit_WorkDate);
    header->addWidget(new QLabel(u"ش. برگه :"_s, this));
    Ed_WorkPaper = edit("Ed_WorkPaper", this, 10);
    header->addWidget(Ed_WorkPaper);
    header->addWidget(new QLabel(u"توضيح :"_s, this));
    Ed_WorkExplan = edit("Ed_WorkExplan", this, 100);
    header->addWidget(Ed_WorkExplan, 1);
    layout->addLayout(header);

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(m_setup.gridName);
    m_grid->setFooterVisible(true);
    QList<GridColumn> columns = m_setup.columns;
    // Numbers the columns by their place in the setup, so the grid shows them in that order.
    for (int i = 0; i < columns.size(); ++i)
        columns[i].Index = i;
    m_grid->setTable(&m_table);
    m_grid->setGridColumns(columns);
    m_grid->dataModel()->setFooterTextOf(u"Mn_Name"_s, u"پاک کردن = F8"_s);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    Label_AlphaFee = label("Label_AlphaFee", QString(), this);
    layout->addWidget(Label_AlphaFee);

    auto *buttons = new QHBoxLayout;
    Bit_WorkSave = button("Bit_WorkSave", u"ذخيره F5"_s, this);
    Bit_WorkPrint = button("Bit_WorkPrint", u"چاپ F11"_s, this);
    Bit_WorkClose = button("Bit_WorkClose", u"بستن Esc"_s, this);
    // Hidden from the start; the print is offered by save() through askAndPrint().
    Bit_WorkPrint->hide();
    buttons->addWidget(Bit_WorkSave);
    buttons->addWidget(Bit_WorkPrint);
    buttons->addStretch(1);
    buttons->addWidget(Bit_WorkClose);
    layout->addLayout(buttons);
    connect(Bit_WorkSave, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_WorkPrint, &QPushButton::clicked, this, [this] { askAndPrint(); });
    connect(Bit_WorkClose, &QPushButton::clicked, this, [this] { leave(); });

    // The engine's header id and kind come back into these.
    Ed_WorkIDMain = edit("Ed_WorkIDMain", this);
    Ed_WorkIDWokInput = edit("Ed_WorkIDWokInput", this);
    Ed_WorkIDMain->hide();
    Ed_WorkIDWokInput->hide();

    for (QWidget *w : {static_cast<QWidget *>(MaskEdit_WorkDate), static_cast<QWidget *>(Ed_WorkPaper),
                       static_cast<QWidget *>(Ed_WorkExplan)})
        w->installEventFilter(this);
    // Lets eventFilter() turn Enter on an operation into a step to the date.
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->installEventFilter(this);
}

GridColumn ChequeGroupOperationPanel::amountColumn()
{
    GridColumn fee = GridColumn::of("Fee", u"چک|مبلغ"_s, 110, true);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    return fee;
}

// Makes one operation choice and stores its code on the button itself, where checkedOperation()
// finds it again without a separate table.
QRadioButton *ChequeGroupOperationPanel::addOperation(QWidget *box, const char *name, const char *caption,
                                                      int operation)
{
    auto *radio = new QRadioButton(QString::fromUtf8(caption), box);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setProperty("operation", operation);
    m_radios << radio;
    // clicked, unlike toggled, does not fire when code sets the button's state, so
    // chooseOperation() runs for the user's choice and not for a preset one.
    connect(radio, &QRadioButton::clicked, this, [this, operation] { chooseOperation(operation); });
    return radio;
}

int ChequeGroupOperationPanel::checkedOperation() const
{
    for (QRadioButton *radio : m_radios)
        if (radio->isChecked())
            return radio->property("operation").toInt();
    // With no radio checked, the operation last set in m_operation holds.
    return m_operation;
}

// The context is made on first need and then kept. If the factory is missing or gives nothing, the
// result is false and the next call tries again.
bool ChequeGroupOperationPanel::ensureContext()
{
    if (!m_ctx && m_services.context)
        m_ctx = m_services.context();
    return bool(m_ctx);
}

// Finds the account that plays a role for the current user; 0 when there is no context to ask.
qint64 ChequeGroupOperationPanel::roleAccount(int role)
{
    if (!ensureContext())
        return 0;
    return AccAutoLookup(*m_ctx).PRO_GetAccAuto(0, 0, quint32(role), quint32(m_ctx->app.UserID), true);
}

// Silent when there is no context or it has no message box, so callers need not test for either.
void ChequeGroupOperationPanel::tell(const QString &text, const QString &caption)
{
    if (m_ctx && m_ctx->prompts.message)
        m_ctx->prompts.message(text, caption, u"بازگشت"_s, mtError);
}

// F6: the create right of the side's column and at least one row; the rows
// come over in the order of the selection.
bool ChequeGroupOperationPanel::openFor(const DataSet &selected)
{
    if (m_services.clearTrace)
        m_services.clearTrace();
    if (!ensureContext() || !m_services.rights)
        return false;
    // Only an answer of exactly 1 opens the panel; any other ends here, before the previous
    // contents are touched.
    if (m_services.rights->PRO_GetStatusOneCol_OfTableK(int(m_ctx->app.UserID), m_setup.rightsColumn, kCreateRight)
        != 1)
        return false;
    m_printList.clear();
    QVector<QVariantList> rows;
    const QVector<QVariantList> all = selected.allRows();
    // Is -1 when the list has no id column; m_lastRowId then keeps its former value.
    const int id = selected.fieldIndex(u"id"_s);
    for (int i = 0; i < all.size(); ++i) {
        if (!takes(selected, i))
            continue;
        rows << all.at(i);
        // Ends up as the id of the last accepted row, which finishSave() sends to the list. With
        // rows 5, 8 and 9 selected and 9 refused, it is 8.
        if (id >= 0)
            m_lastRowId = all.at(i).at(id).toLongLong();
    }
    if (rows.isEmpty())
        return false;
    m_copied = DataSet(selected.fieldNames(), rows);
    // A filter left from the last opening is removed, so it cannot hide rows of the new selection.
    m_table.clearFilter();
    m_table.load(m_copied);
    m_table.First();
    refreshCount();

    const QSize wanted = m_detail ? m_setup.detailSize : m_setup.size;
    // The panel never gets larger than the list it covers and is centred on it: 800 wide in a list
    // of 1000, it starts at 500 - 400 = 100.
    QSize size = wanted;
    if (QWidget *list = parentWidget()) {
        size = size.boundedTo(list->size());
        move(list->width() / 2 - size.width() / 2, list->height() / 2 - size.height() / 2);
    }
    resize(size);
    Ed_WorkPaper->clear();
    Ed_WorkExplan->clear();
    MaskEdit_WorkDate->setText(m_ctx->app.Tarikh_Main);
    // Has to be reset before the panel is shown: leave() sets it and does nothing while it is
    // true, so a panel opened a second time could not be closed.
    m_leaving = false;
    show();
    raise();
    // Runs once the panel is visible and filled, so the operation choice can work on the loaded
    // rows.
    opened();
    return true;
}

// The count and amount in words count every copied cheque, also those the
// operation hides.
void ChequeGroupOperationPanel::refreshCount()
{
    const int fee = m_copied.fieldIndex(u"Fee"_s);
    int count = 0;
    qint64 total = 0;
    bool inRange = true;
    for (const QVariantList &row : m_copied.allRows()) {
        // A list without an amount column counts as all zeros, giving a count and a total of 0.
        const qint64 value = fee < 0 ? 0 : row.at(fee).toLongLong();
        if (value > 0)
            ++count;
        // Once a sum overflows, inRange stays false and no more is added; the text then gets no
        // total rather than a wrapped one. Amounts of 500, 0 and 700 give a count of 2 and a total
        // of 1200.
        inRange = inRange && !qAddOverflow(total, value, &total);
    }
    Label_AlphaFee->setText(
        AlphaFeeText::text(m_setup.chequeKind, count, inRange ? std::optional<qint64>(total) : std::nullopt));
}

// Narrows the grid to the statuses the chosen operation accepts; an empty function shows all rows
// again. The rows stay in the table, so another operation can bring them back.
void ChequeGroupOperationPanel::showOnly(const std::function<bool(int status)> &accepts)
{
    m_table.clearFilter();
    if (!accepts)
        return;
    const int status = m_table.fieldIndex(u"Id_Status"_s);
    // The filter is called with a record number and not a shown position, so it reads through
    // recordWhole(). The column index is looked up once and captured, not searched for on each
    // row.
    m_table.setFilter([accepts, status](const MemoryTable &t, int record) {
        return accepts(int(t.recordWhole(record, status)));
    });
    // Puts the cursor on a row that passes the filter, as the former one may now be hidden.
    m_table.First();
}

// Turns the rows of the panel's table into cheque lines, reading by position so the cursor stays
// put. A column the list does not have gives an empty value.
QList<ChequeLine> ChequeGroupOperationPanel::visibleLines() const
{
    QList<ChequeLine> lines;
    for (int pos = 0; pos < m_table.RecordCount(); ++pos) {
        lines << ChequeLine::fromRow([this, pos](const QString &column) {
            const int i = m_table.fieldIndex(column);
            return i < 0 ? QVariant() : m_table.valueAt(pos, i);
        });
        // The list's key of a cheque line is its id plus one.
        const int key = m_table.fieldIndex(u"IDPluss_4WorkCheck"_s);
        if (key >= 0)
            lines.last().id = m_table.valueAt(pos, key).toLongLong() - 1;
    }
    return lines;
}

// Collects what all passes of a save share. The mode decides who writes: the database in detail
// mode, the row-by-row writer otherwise.
ChequeOperationHeader ChequeGroupOperationPanel::commonHeader(int operation) const
{
    ChequeOperationHeader h;
    h.operation = operation;
    h.date = MaskEdit_WorkDate->text();
    h.paperNum = Ed_WorkPaper->text();
    h.explanation = Ed_WorkExplan->text();
    h.entry = ChequeRules::Entry::Group;
    h.writer = m_detail ? ChequeOperationHeader::Writer::Database : ChequeOperationHeader::Writer::Rows;
    return h;
}

// Saves one operation for the given lines and returns its header id, or 0 on failure. Needs a
// context, which save() has made sure of before the passes run.
qint64 ChequeGroupOperationPanel::runPass(const ChequeOperationHeader &header, const QList<ChequeLine> &lines)
{
    ChequeOperationSave pass(*m_ctx, [this](int role) { return roleAccount(role); });
    qint64 id = 0;
    if (pass.save(header, lines))
        id = pass.headerId();
    else if (!pass.failure().isEmpty() && header.writer == ChequeOperationHeader::Writer::Database)
        tell(pass.failure());
    // A failed pass adds a 0, so the list has one entry per pass; askAndPrint() skips the zeros.
    m_printList << id;
    Ed_WorkIDMain->setText(QString::number(id));
    Ed_WorkIDWokInput->setText(QString::number(ChequeRules::savedKind(header.operation)));
    return id;
}

// Saves the operation and closes the panel. A refused date or failed passes return false and leave
// the panel open with its entries, so the user can correct and try again.
bool ChequeGroupOperationPanel::save()
{
    if (!isVisible() || !ensureContext())
        return false;
    if (m_ctx->dateCheck && !m_ctx->dateCheck(MaskEdit_WorkDate->text())) {
        MaskEdit_WorkDate->setFocus();
        return false;
    }
    // Drops the ids of an earlier attempt, which would otherwise be printed along with this one.
    m_printList.clear();
    if (!runPasses())
        return false;
    askAndPrint();
    finishSave();
    return true;
}

void ChequeGroupOperationPanel::askAndPrint()
{
    if (!m_ctx || !m_ctx->prompts.question)
        return;
    const int answer =
        m_ctx->prompts.question(u"برگه عملیات چک چاپ شود"_s, u"چاپ"_s, u"خير"_s, u"بله"_s, mtConfirmation, 0);
    // Either positive answer counts, since which one comes back depends on the message box behind
    // the prompt.
    if (answer != mrOk && answer != mrYes)
        return;
    if (!m_services.printSheet)
        return;
    for (qint64 id : std::as_const(m_printList))
        if (id > 0)
            m_services.printSheet(id);
}

void ChequeGroupOperationPanel::finishSave()
{
    // Copied before leave(), which emits left(): a receiver could open the panel again and change
    // m_lastRowId. The list therefore hears left() first and saved() after it.
    const qint64 row = m_lastRowId;
    leave();
    emit saved(row);
}

void ChequeGroupOperationPanel::leave()
{
    // Hiding the panel and moving the focus both trigger focusMoved(), which calls back into this
    // method. The flag stops that second round, so left() is emitted once per opening.
    if (m_leaving || isHidden())
        return;
    m_leaving = true;
    hide();
    if (QWidget *list = parentWidget())
        list->setFocus();
    emit left();
}

// The panel leaves as soon as the focus goes elsewhere in its window; the
// boxes it raises are windows of their own and keep it.
void ChequeGroupOperationPanel::focusMoved(QWidget *now)
{
    // A null widget means the application itself has lost the focus, for instance to another
    // program; the panel stays open then.
    if (!now || isHidden() || m_leaving)
        return;
    if (now == this || isAncestorOf(now) || now->window() != window())
        return;
    leave();
}

// F8: the cheque under the cursor goes unless it is the last one shown.
void ChequeGroupOperationPanel::dropCurrent()
{
    // With one row or none left, F8 closes the panel without saving, so an operation is never left
    // with an empty grid.
    if (m_table.RecordCount() < 2) {
        leave();
        return;
    }
    // Removes the cheque from the panel's table only; m_copied still holds it, and with it the
    // count and amount in words.
    m_table.Delete();
}

QWidget *ChequeGroupOperationPanel::afterExplanation() const
{
    return Bit_WorkSave;
}

// Gives the widget Up goes to from the date: the checked operation, or the date itself when none
// is checked, so the focus does not move.
QWidget *ChequeGroupOperationPanel::beforeDate() const
{
    for (QRadioButton *radio : m_radios)
        if (radio->isChecked())
            return radio;
    return MaskEdit_WorkDate;
}

// Leads Enter from the operation through date, paper number and explanation to afterExplanation(),
// and Up the other way. True uses the key up; false lets the widget have it.
bool ChequeGroupOperationPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return ChequeListOperationPanel::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Combinations with Shift, Ctrl or Alt stay with the widget, so selecting and copying text
    // keep working.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (watched == m_grid && k == Qt::Key_F8) {
        dropCurrent();
        return true;
    }
    // For a widget that is no radio button the cast gives null, which the list does not contain.
    if (m_radios.contains(qobject_cast<QRadioButton *>(watched)) && enter) {
        MaskEdit_WorkDate->setFocus();
        return true;
    }
    if (watched == MaskEdit_WorkDate && k == Qt::Key_Up) {
        beforeDate()->setFocus();
        return true;
    }
    if (watched == MaskEdit_WorkDate && (enter || k == Qt::Key_Down)) {
        // The date is left forward only when it passes the check, or when there is no check. The
        // key is used up either way, so a refused date keeps the cursor.
        if (ensureContext() && (!m_ctx->dateCheck || m_ctx->dateCheck(MaskEdit_WorkDate->text())))
            Ed_WorkPaper->setFocus();
        return true;
    }
    if (watched == Ed_WorkPaper && (enter || k == Qt::Key_Up)) {
        (enter ? static_cast<QWidget *>(Ed_WorkExplan) : MaskEdit_WorkDate)->setFocus();
        return true;
    }
    if (watched == Ed_WorkExplan && (enter || k == Qt::Key_Up)) {
        (enter ? afterExplanation() : Ed_WorkPaper)->setFocus();
        return true;
    }
    return false;
}

// Escape and F5 arrive here when the focused child has not used them. They click the buttons
// instead of calling the methods, so a disabled button also disables its key.
void ChequeGroupOperationPanel::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
        case Qt::Key_Escape:
            Bit_WorkClose->click();
            return;
        case Qt::Key_F5:
            Bit_WorkSave->click();
            return;
        default:
            break;
        }
    }
    ChequeListOperationPanel::keyPressEvent(event);
}
