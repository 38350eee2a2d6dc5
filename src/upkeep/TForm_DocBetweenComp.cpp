/*
 * Lists voucher rows of the current period, by voucher id or by date, and hands the ticked ones to
 * a copy run into another company. Bit_ViewClick() fills m_rows, the table that the later commands
 * read; Bit_WorkClick() turns the ticks into procedure parameters for the inherited runCopy().
 * Editing, printing and the account report work on the current row and go out through the
 * callbacks in m_s. Keys arrive by two ways, eventFilter() for the grid and the edits and
 * keyPressEvent() for the form, and both share gridKey().
 */
#include "upkeep/TForm_DocBetweenComp.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyCopyFrame.h"
#include "upkeep/VoucherListSteps.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIdField = u"Id_MnDoc"_s;
const QStringList kSumFields{u"RialBed"_s, u"RialBes"_s};
// The code that accountReport() gives to the route callback.
constexpr int kAccountReport = 255;
constexpr quint32 kFormCode = 1140100;
constexpr int kLayoutOption = 1140000;

GridColumn column(const QString &field, const QString &title, int width, GridColumn::Footer footer = {},
                  const QString &format = {})
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    c.ReadOnly = true;
    return c;
}

QList<GridColumn> columns()
{
    // The tick column is bound to RowID, the same field that Bit_WorkClick() collects from the
    // ticked rows.
    GridColumn tick = column(u"RowID"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            column(kIdField, u"شناسه"_s, 60, GridColumn::Footer::Count),
            column(u"DocDate"_s, u"تاريخ"_s, 80),
            column(u"NameAcc"_s, u"حساب"_s, 200),
            column(u"RowDesc"_s, u"شرح"_s, 300),
            column(u"RialBed"_s, u"مبلغ|بدهکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            column(u"RialBes"_s, u"مبلغ|بستانکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s)};
}

} // namespace

// The base class is initialised before m_s, so services.env is read before services is moved from.
// It is dereferenced there and must not be null. Code after that point has to use m_s, not
// services.
TForm_DocBetweenComp::TForm_DocBetweenComp(Services services, QWidget *parent)
    : CompanyCopyListForm(*services.env, {kFormCode, kLayoutOption, kIdField, kSumFields}, parent),
      m_s(std::move(services))
{
    setObjectName(className());
    setWindowTitle(u"جابجایی سند ها"_s);
    resize(1000, 640);
    buildUi();
}

// ------------------------------------------------------------------ build

void TForm_DocBetweenComp::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(buildFilter());
    box->addWidget(buildFrame());
    auto *note = new QLabel(u"* همه ردیف سندهای انتخابی در یک سند به تاریخ مشخص شده در شرکت دوم ثبت میشود *"_s, this);
    note->setObjectName(u"Label_Note"_s);
    box->addWidget(note);
    box->addWidget(buildCommands());
    // The stretch of 1 gives the grid the spare height when the window grows; the parts above it
    // were added without one.
    box->addWidget(buildGrid(columns()), 1);
    addMenus();
}

QWidget *TForm_DocBetweenComp::buildFilter()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(u"Panel_Filter"_s);
    auto *row = new QHBoxLayout(panel);
    RB_Date = new QRadioButton(u"تاريخ"_s, panel);
    RB_Date->setObjectName(u"RB_Date"_s);
    RB_ID = new QRadioButton(u"شناسه"_s, panel);
    RB_ID->setObjectName(u"RB_ID"_s);
    Mask_Date01 = dateEdit(u"Mask_Date01"_s, panel);
    Ed_ID = new QLineEdit(panel);
    Ed_ID->setObjectName(u"Ed_ID"_s);
    // Seven digits reach at most 9999999, which fits an int, so what a user can type here fails
    // the conversion in Bit_ViewClick() only when it is empty. The validator's pattern accepts an
    // empty text.
    Ed_ID->setMaxLength(7);
    Ed_ID->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_ID));
    Ed_ID->setMaximumWidth(90);
    QPushButton *view = button(u"Bit_View"_s, u"نمايش F5"_s, panel);
    connect(view, &QPushButton::clicked, this, [this] { Bit_ViewClick(); });
    buildNewDate(u"تاریخ جدید برای ثبت سند"_s, panel);
    for (QWidget *w : std::initializer_list<QWidget *>{RB_Date, Mask_Date01, RB_ID, Ed_ID, view})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(RzCheckBox_DateWork);
    row->addWidget(MaskEdit_DateWork);
    // eventFilter() gives these two edits their Enter and PgUp/PgDn keys and ticks the radio
    // button that belongs to the edit entered.
    for (QLineEdit *edit : {Mask_Date01, Ed_ID})
        edit->installEventFilter(this);
    return panel;
}

QWidget *TForm_DocBetweenComp::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    const QList<std::pair<QPushButton *, std::function<void()>>> buttons{
        {button(u"Bit_Work"_s, u"انجام جابجایی "_s, panel), [this] { Bit_WorkClick(); }},
        {button(u"Bit_Print"_s, u"چاپ سندسادهF11"_s, panel), [this] { printSimple(); }},
        {button(u"Bit_PrintMulti"_s, u"چاپ سند مرکب"_s, panel), [this] { printCompound(); }},
    };
    for (const auto &[b, run] : buttons) {
        // connect() keeps its own copy of run, so the actions outlive this local list.
        connect(b, &QPushButton::clicked, this, run);
        row->addWidget(b);
    }
    row->addStretch(1);
    QPushButton *exit = button(u"Bit_Exit"_s, u"بستن Esc"_s, panel);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(exit);
    return panel;
}

void TForm_DocBetweenComp::addMenus()
{
    addGridActions({
        {u"N_EditDoc"_s, u"ویرایش سند F2"_s, [this] { editVoucher(); }},
        {u"N_PrintOneDoc"_s, u"چاپ ساده این سند"_s, [this] { printSimple(); }},
        {u"N_PrintOneDocMulti"_s, u"چاپ مرکب این سند"_s, [this] { printCompound(); }},
        {u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { accountReport(); }},
        {u"N_SelectAll"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Main->selectAllRows(); }},
        {u"N_UnSelectAll"_s, u"لغو انتخاب همه Ctrl+D"_s, [this] { DBGrid_Main->clearSelectedRows(); }},
    });
}

// ------------------------------------------------------------------ show

void TForm_DocBetweenComp::setUp()
{
    RB_Date->setChecked(true);
    Mask_Date01->setText(m_s.env->details().todayWithinPeriod());
    Ed_ID->clear();
    // Rows from an earlier showing are dropped; Bit_WorkClick() refuses to run until a new list is
    // loaded.
    m_rows.Close();
}

// ------------------------------------------------------------------ list

void TForm_DocBetweenComp::Bit_ViewClick()
{
    // Sums, filters and rows are cleared before the input is checked, so a refused id or date
    // leaves an empty list and never rows that don't match the input.
    clearTickedSums();
    DBGrid_Main->dataModel()->clearFilters();
    m_rows.Close();
    m_listedDate.clear();
    int id = 0;
    QString date;
    // Just one of id and date gets a value; the other keeps its initial 0 or empty text. Listing
    // voucher 123 thus sends @IdMain = 123 with an empty @DocDate01, and listing by date sends
    // @IdMain = 0.
    if (RB_ID->isChecked()) {
        bool ok = false;
        id = Ed_ID->text().trimmed().toInt(&ok);
        // An empty id ends here without a message, with the list already closed.
        if (!ok)
            return;
    } else {
        date = Mask_Date01->text();
        if (!m_s.env->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true)) {
            // A refused date is replaced by today's date within the period before the message, so
            // the edit holds a usable value when it gets the focus back.
            Mask_Date01->setText(m_s.env->details().todayWithinPeriod());
            tellError(u"تاریخ را بررسی نمایید"_s);
            Mask_Date01->setFocus();
            return;
        }
    }
    try {
        m_rows.load(m_s.env->connection().call(u"AV_ViewRowMainDoc"_s,
                                               {{u"@IdMain"_s, id},
                                                {u"@Decisive_Num"_s, 0},
                                                {u"@DocDate01"_s, date},
                                                {u"@RowDesc"_s, QString()},
                                                {u"@FeeBed"_s, 0},
                                                {u"@FeeBes"_s, 0},
                                                {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}}));
        m_listedDate = date;
    } catch (const std::exception &e) {
        // Closes whatever a failed load may have left, so the copy can't start from a partial
        // list.
        m_rows.Close();
        m_s.env->reportError(&e, false, u"Can Not View Rows"_s, u"Bit_ViewClick"_s);
    }
}

// ------------------------------------------------------------------ dates

QString TForm_DocBetweenComp::listedDate() const
{
    return Mask_Date01->text();
}

// Returning true swallows the event, and returning false lets the watched widget handle it as
// usual. Focus events are therefore noted here but still reach the edit.
bool TForm_DocBetweenComp::eventFilter(QObject *watched, QEvent *event)
{
    // A key that gridKey() declines, such as an arrow, goes on to the grid itself.
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::FocusIn) {
        (edit == Ed_ID ? RB_ID : RB_Date)->setChecked(true);
        // Kept to compare when the focus leaves: dateLeft() is called only if the text then
        // differs from this one.
        DateInMasEdit = edit->text();
    } else if (edit && event->type() == QEvent::FocusOut && edit->text() != DateInMasEdit) {
        // Ed_ID may come here too, but dateLeft() has no branch for it, so a changed id leaves the
        // list as it is.
        dateLeft(edit);
    } else if (edit && edit != MaskEdit_DateWork && event->type() == QEvent::KeyPress) {
        // The new date's edit is excluded above because it doesn't select what is listed; Enter
        // and PgUp/PgDn there go the usual way.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Bit_ViewClick();
            return true;
        }
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && key->modifiers() == Qt::NoModifier) {
            step(edit, key->key() == Qt::Key_PageUp);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Moves the id or the date to a neighbouring value that VoucherListSteps looks up through the
// connection for the current period, then lists it. PgUp passes up as true. An empty id converts
// to 0 and the step starts from there. If the lookup throws, the edit and the list stay as they
// were.
void TForm_DocBetweenComp::step(QLineEdit *edit, bool up)
{
    (edit == Ed_ID ? RB_ID : RB_Date)->setChecked(true);
    VoucherListSteps steps(m_s.env->connection(), int(m_s.env->details().YearsID));
    const QString before = edit->text();
    try {
        edit->setText(edit == Ed_ID ? QString::number(steps.stepId(before.trimmed().toLongLong(), up))
                                    : steps.stepDate(before, up));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, false, u"Can Not Step"_s, u"PgUpPgDn"_s);
        return;
    }
    // An unchanged text means the step led nowhere new, so the list isn't loaded again.
    if (edit->text() != before)
        Bit_ViewClick();
}

// A changed view date closes the list; a changed new date, while it counts,
// may choose another period of the target.
void TForm_DocBetweenComp::dateLeft(QLineEdit *edit)
{
    if (edit == Mask_Date01)
        m_rows.Close();
    else if (edit == MaskEdit_DateWork && RzCheckBox_DateWork->isChecked())
        m_frame->untest();
}

// ------------------------------------------------------------------ copy

bool TForm_DocBetweenComp::Bit_WorkClick()
{
    // Without a loaded list there are no rows to read, and the caller gets false.
    if (!m_rows.Active())
        return false;
    const QList<int> ticked = tickedInOrder();
    CompanyCopyRun::Copy copy;
    copy.selectedRows = int(ticked.size());
    copy.firstFailure = u"Er01_خطا در جابجایی سند ها -- 1 -- "_s;
    copy.procedure = u"AU_DocBetweenComp"_s;
    QString rowIds;
    for (int recNo : ticked) {
        // Moving the record is what makes FieldByName() read the ticked row. After the loop the
        // table stays on the last ticked row, and the @IDMn4First value below relies on that.
        m_rows.setRecNo(recNo);
        rowIds += m_rows.FieldByName(u"RowID"_s).AsString() + u", "_s;
    }
    // With nothing ticked the loop has placed no record, so the parameter is left out rather than
    // taken from an arbitrary row. runCopy() still gets the call, with selectedRows at 0.
    if (!ticked.isEmpty())
        copy.params.set(u"@IDMn4First"_s, m_rows.FieldByName(kIdField).AsLargeInt());
    // Every id is followed by a comma, and the final 0 completes the list: rows 12 and 15 give
    // "12, 15, 0 ", and no ticks give "0 ".
    copy.params.set(u"@IDRowDoc4Insert"_s, rowIds + u"0 "_s);
    return runCopy(copy, m_s.copy);
}

// ------------------------------------------------------------------ commands

void TForm_DocBetweenComp::editVoucher()
{
    if (!hasRows()) {
        tellError(u"سند را مشخص نمایید"_s);
        return;
    }
    // The callbacks in m_s may be left unset, and calling an empty std::function throws
    // std::bad_function_call; hence the test here and in the other commands.
    if (m_s.editDocument)
        m_s.editDocument(int(currentWhole(u"InpUnit_Code"_s)), currentWhole(u"Id_InpUnit"_s),
                         currentWhole(kIdField), currentWhole(u"RowID"_s));
}

void TForm_DocBetweenComp::accountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    // An account id below 1 opens no report, and the user gets no message.
    if (account >= 1 && m_s.route)
        m_s.route(kAccountReport, u"گزارش حساب"_s, account);
}

void TForm_DocBetweenComp::printSimple()
{
    if (hasRows() && m_s.printVoucher)
        m_s.printVoucher(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)));
}

// Sends the same two values as printSimple(), DecisiveNum and the voucher id of the current row;
// only the callback differs.
void TForm_DocBetweenComp::printCompound()
{
    if (hasRows() && m_s.printVoucherMulti)
        m_s.printVoucherMulti(int(currentWhole(u"DecisiveNum"_s)), int(currentWhole(kIdField)));
}

// The grid's Ctrl keys: mark or unmark every row, edit the row's voucher,
// open its account's report. Answers whether the key was one of them.
bool TForm_DocBetweenComp::gridKey(const QKeyEvent *event)
{
    // Ctrl has to be the only modifier, so Ctrl+Shift+A, for example, isn't taken.
    if (modifiersOf(event) != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_A: DBGrid_Main->selectAllRows(); return true;
    case Qt::Key_D: DBGrid_Main->clearSelectedRows(); return true;
    case Qt::Key_F2: editVoucher(); return true;
    case Qt::Key_F5:
    case Qt::Key_F6: accountReport(); return true;
    default: return false;
    }
}

void TForm_DocBetweenComp::keyPressEvent(QKeyEvent *event)
{
    // Comes before the plain keys and lets the Ctrl keys work when another widget has the focus
    // and passes them up. Ctrl+F5 opens the account report here, while F5 alone loads the list
    // below.
    if (gridKey(event))
        return;
    if (modifiersOf(event) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F11: printSimple(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    // Keys not used here go to the base handler, which ignores them so that Qt can offer them to a
    // parent widget.
    QWidget::keyPressEvent(event);
}
