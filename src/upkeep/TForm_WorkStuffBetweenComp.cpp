/*
 * Lists the invoices of one kind for a single date or a single number, narrowed on request to one
 * account and one marketer, and hands the ticked ones to the base form's copy run. buildUi creates
 * the widgets, setUp fills in the opening values and loads the first list, and reloads here go
 * through Bit_ViewClick, which asks filtersPass before it calls the list procedure. FactorType is
 * shared by listing, stepping, picking, copying and export; chooseKind sets it, and zero means
 * that no permitted kind is chosen. eventFilter keeps the radios and the list in step with the
 * edits.
 */
#include "upkeep/TForm_WorkStuffBetweenComp.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "upkeep/CompanyCopyFrame.h"
#include "upkeep/InvoiceCopyKinds.h"

#include <QGridLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row id that is shown, counted in the footer and given to the column search. The copy, print
// and edit commands send IdMain instead, so the two must not be swapped.
const QString kIdField = u"Id_WokInput"_s;
const QStringList kSumFields{u"FeePure"_s};
constexpr quint32 kFormCode = 1140200;
constexpr int kLayoutOption = 1140000;
// The values of @Field_In for AV_StepOfWorkStuff, which tell it whether step is moving the invoice
// number or the date.
constexpr int kByNumber = 1;
constexpr int kByDate = 4;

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
    // The tick column borrows IdMain as its field and has no title; exportList recognises it by
    // the Checkbox flag and leaves it out of the sheet.
    GridColumn tick = column(u"IdMain"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            column(u"WorkName"_s, u"فاکتور|نوع"_s, 90),
            column(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            column(kIdField, u"فاکتور|شناسه"_s, 60, GridColumn::Footer::Count),
            column(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
            column(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
            column(u"NameAcc"_s, u"طرف حساب"_s, 220),
            column(u"FeePure"_s, u"قابل پرداخت"_s, 120, GridColumn::Footer::Sum, u"###,"_s)};
}

QRadioButton *radio(const QString &name, const QString &text, QWidget *parent)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

bool isEnter(const QKeyEvent *key)
{
    // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
    // tested.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// The base is built first and reads services.env before the services are moved into m_s. env is
// dereferenced here, so it must not be null.
TForm_WorkStuffBetweenComp::TForm_WorkStuffBetweenComp(Services services, QWidget *parent)
    : CompanyCopyListForm(*services.env, {kFormCode, kLayoutOption, kIdField, kSumFields}, parent),
      m_s(std::move(services))
{
    setObjectName(className());
    setWindowTitle(u"جابجایی فاکتور ها"_s);
    // The flag lets the shared party code tell the two apart: it selects the picker's source and
    // the error text, and it keeps a mouse press from opening the picker for the marketer.
    m_marketer.marketer = true;
    resize(1100, 680);
    buildUi();
}

// ------------------------------------------------------------------ build

void TForm_WorkStuffBetweenComp::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(buildKinds());
    auto *filters = new QWidget(this);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildShow());
    row->addWidget(buildParty(m_account, u"  طرف یا گروه حساب    "_s, u"Ed_Name"_s, u"Ed_IdAcc"_s), 1);
    row->addWidget(buildParty(m_marketer, u"  بازاریاب    "_s, u"Ed_Saller"_s, u"Ed_SallerID"_s), 1);
    box->addWidget(filters);
    box->addWidget(buildFrame());
    box->addWidget(buildCommands());
    // The grid has the stretch factor in this layout, so it takes the height left over when the
    // window grows.
    box->addWidget(buildGrid(columns()), 1);
    addMenus();
}

QWidget *TForm_WorkStuffBetweenComp::buildKinds()
{
    auto *group = new QGroupBox(u"  نوع فاکتور    "_s, this);
    group->setObjectName(u"RzGroupBox_Kind"_s);
    auto *row = new QHBoxLayout(group);
    // The radios are added in the order of InvoiceCopyKinds::all(); setUp relies on this when it
    // checks the first radio and chooses the first kind.
    for (const InvoiceCopyKind &k : InvoiceCopyKinds::all()) {
        QRadioButton *r = radio(u"RB_Kind"_s + QString::number(k.kind), k.caption, group);
        // The handler runs long after the loop has ended, so it captures a copy of the number and
        // not the loop's reference.
        const int kind = k.kind;
        connect(r, &QRadioButton::clicked, this, [this, kind] { chooseKind(kind); });
        m_kindRadios << r;
        row->addWidget(r);
    }
    row->addStretch(1);
    return group;
}

QWidget *TForm_WorkStuffBetweenComp::buildShow()
{
    auto *group = new QGroupBox(u"  نمایش بر اساس    "_s, this);
    auto *grid = new QGridLayout(group);
    RB_Date = radio(u"RB_Date"_s, u"تاريخ"_s, group);
    RB_Number = radio(u"RB_Number"_s, u"ش. فاکتور"_s, group);
    MaskDate_01 = dateEdit(u"MaskDate_01"_s, group);
    Ed_FactorNum01 = new QLineEdit(group);
    Ed_FactorNum01->setObjectName(u"Ed_FactorNum01"_s);
    Ed_FactorNum01->setMaxLength(10);
    // The pattern also accepts an empty box, so filtersPass still has to deal with text that is no
    // number. Ten digits at most always fit a qint64.
    Ed_FactorNum01->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_FactorNum01));
    Ed_FactorNum01->setMaximumWidth(110);
    grid->addWidget(RB_Date, 0, 0);
    grid->addWidget(MaskDate_01, 0, 1);
    grid->addWidget(RB_Number, 1, 0);
    grid->addWidget(Ed_FactorNum01, 1, 1);
    // The filter lets eventFilter see focus changes, Enter and the page keys before the edits
    // handle them.
    for (QLineEdit *edit : {MaskDate_01, Ed_FactorNum01})
        edit->installEventFilter(this);
    return group;
}

QWidget *TForm_WorkStuffBetweenComp::buildParty(Party &party, const QString &caption, const QString &nameEdit,
                                                const QString &idEdit)
{
    // The click handler below keeps a reference to party, so the caller must pass a struct that
    // lives as long as the form, as the members m_account and m_marketer do.
    auto *group = new QGroupBox(caption, this);
    auto *row = new QHBoxLayout(group);
    party.all = radio(u"RB_"_s + nameEdit + u"All"_s, u"همه"_s, group);
    party.one = radio(u"RB_"_s + nameEdit + u"One"_s, u"خاص"_s, group);
    party.name = new QLineEdit(group);
    party.name->setObjectName(nameEdit);
    party.name->setReadOnly(true);
    party.id = new QLineEdit(group);
    party.id->setObjectName(idEdit);
    // The hidden edit holds the picked id as text; an empty text means that nobody has been
    // picked.
    party.id->setVisible(false);
    party.all->setChecked(true);
    // Going back to "همه" wipes the id and the name, so a later switch to "خاص" starts without the
    // earlier choice.
    connect(party.all, &QRadioButton::clicked, this, [this, &party] { setParty(party, 0, QString()); });
    for (QWidget *w : std::initializer_list<QWidget *>{party.name, party.one})
        w->installEventFilter(this);
    row->addWidget(party.all);
    row->addWidget(party.one);
    row->addWidget(party.name, 1);
    return group;
}

QWidget *TForm_WorkStuffBetweenComp::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    QPushButton *view = button(u"Bit_View"_s, u"نمايش F5"_s, panel);
    connect(view, &QPushButton::clicked, this, [this] { Bit_ViewClick(); });
    QPushButton *work = button(u"Bit_Work"_s, u"انجام جابجایی "_s, panel);
    connect(work, &QPushButton::clicked, this, [this] { Bit_WorkClick(); });
    buildNewDate(u"تاریخ جدید ثبت فاکتور"_s, panel);
    QPushButton *exit = button(u"Bit_Exit"_s, u"بستن Esc"_s, panel);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget *w : std::initializer_list<QWidget *>{view, work, RzCheckBox_DateWork, MaskEdit_DateWork})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(exit);
    return panel;
}

void TForm_WorkStuffBetweenComp::addMenus()
{
    // The key names are only caption text here. The keys themselves are handled in gridKey and
    // keyPressEvent, so a changed shortcut has to be changed in both places.
    addGridActions({
        {u"N_PrintWork"_s, u"چاپ فاکتور F10"_s, [this] { printInvoice(); }},
        {u"N_EditWork"_s, u"ویرایش فاکتور F2"_s, [this] { editInvoice(); }},
        {u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); }},
        {u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); }},
        {u"N_Export"_s, u"خروجی به اکسل"_s, [this] { exportList(); }},
        {u"N_SrchF4"_s, u"جستجوی درون ستونی F4"_s, [this] { GridColumnSearch::run(DBGrid_Main, this, kIdField); }},
        {u"N_SelectAll"_s, u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { DBGrid_Main->selectAllRows(); }},
        {u"N_UnSelectAll"_s, u"لغو همه انتخاب ها Ctrl+D"_s, [this] { DBGrid_Main->clearSelectedRows(); }},
    });
}

// ------------------------------------------------------------------ show

void TForm_WorkStuffBetweenComp::setUp()
{
    // The filters and the kind are set before Bit_ViewClick, because it reads them all to load the
    // first list.
    RB_Date->setChecked(true);
    MaskDate_01->setText(m_s.env->details().todayWithinPeriod());
    // filtersPass turns a zero down without a message, so a switch to listing by number loads
    // nothing until a real number is entered.
    Ed_FactorNum01->setText(u"0"_s);
    m_kindRadios.constFirst()->setChecked(true);
    // setChecked does not emit clicked, so the radio's handler has not run and the kind must be
    // chosen by hand.
    chooseKind(InvoiceCopyKinds::all().constFirst().kind);
    Bit_ViewClick();
    m_kindRadios.constFirst()->setFocus();
}

// ------------------------------------------------------------------ list

// A kind counts only with the user's report right in its rights column.
void TForm_WorkStuffBetweenComp::chooseKind(int kind)
{
    // Zero stands unless a match is found, so an unknown kind, a refused right and an unset
    // reportRight all end the same way: filtersPass stops and nothing is listed.
    FactorType = 0;
    for (const InvoiceCopyKind &k : InvoiceCopyKinds::all())
        if (k.kind == kind && m_s.reportRight && m_s.reportRight(k.rightsColumn))
            FactorType = kind;
}

bool TForm_WorkStuffBetweenComp::filtersPass()
{
    TForm_Pro &pro = m_s.env->pro();
    // The date has to pass even when the list goes by number, since listedDate and accountReport
    // hand out the same box.
    if (FactorType == 0 || !pro.PRO_Ts_Tarikh(QString(), MaskDate_01->text(), false, false, true, false, false))
        return false;
    if (RB_Number->isChecked()) {
        bool ok = false;
        // An empty box fails the conversion and brings the message; "0" converts but ends quietly
        // at the next test; "125" goes on.
        const qint64 number = Ed_FactorNum01->text().trimmed().toLongLong(&ok);
        if (!ok) {
            tellError(u"شماره فاکتور را وارد نمایید"_s);
            return false;
        }
        if (number <= 0)
            return false;
    }
    for (Party *party : {&m_account, &m_marketer}) {
        // With "خاص" checked and nobody picked, the id text is empty and reads as 0, so the user
        // is sent to the name box. Without this test the query would get 0, the value that stands
        // for all.
        if (party->one->isChecked() && party->id->text().toLongLong() <= 0) {
            tellError(party->marketer ? u"بازاریاب را مشخص نمایید"_s : u"حساب را مشخص نمایید"_s);
            party->name->setFocus();
            return false;
        }
    }
    return true;
}

void TForm_WorkStuffBetweenComp::Bit_ViewClick()
{
    // The sums of ticked rows belong to the list being replaced, so they are cleared first.
    clearTickedSums();
    if (!filtersPass())
        return;
    // Column filters set on the former list would otherwise go on hiding rows of the new one.
    DBGrid_Main->dataModel()->clearFilters();
    // Just one of the two filters reaches the procedure, and it fills both ends of its range. By
    // number 125, both number parameters are 125 and the dates are empty; by date, the numbers are
    // 0 and both dates are the listed one.
    const bool byNumber = RB_Number->isChecked();
    const qint64 number = byNumber ? Ed_FactorNum01->text().trimmed().toLongLong() : 0;
    const QString date = byNumber ? QString() : MaskDate_01->text();
    // Gives 0 while "همه" is checked, whatever the hidden edit holds.
    const auto idOf = [](const Party &p) { return p.one->isChecked() ? p.id->text().toLongLong() : 0; };
    try {
        m_rows.load(m_s.env->connection().call(u"AV_ReportMainWorkStuff4Print"_s,
                                               {{u"@IdMain"_s, 0},
                                                {u"@IdAcc_In"_s, idOf(m_account)},
                                                {u"@IdWorkInput_01"_s, number},
                                                {u"@IdWorkInput_02"_s, number},
                                                {u"@DocDate01"_s, date},
                                                {u"@DocDate02"_s, date},
                                                {u"@WorkDate01"_s, QString()},
                                                {u"@WorkDate02"_s, QString()},
                                                {u"@IDSaller"_s, idOf(m_marketer)},
                                                {u"@Ts4Print_In"_s, 0},
                                                {u"@IdStatus_In"_s, 0},
                                                {u"@IDInput_Str"_s, QString::number(FactorType)},
                                                {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}}));
    } catch (const std::exception &e) {
        // A failed load closes the list, so Bit_WorkClick, which needs an open one, cannot copy
        // rows that do not match the filters.
        m_rows.Close();
        m_s.env->reportError(&e, false, u"Can Not View Invoices"_s, u"Bit_ViewClick"_s);
    }
}

// ------------------------------------------------------------------ parties

void TForm_WorkStuffBetweenComp::setParty(Party &party, qint64 id, const QString &name)
{
    // Ids of zero or less are stored as empty text, which later reads back as 0: 57 becomes "57",
    // while 0 becomes "".
    party.id->setText(id > 0 ? QString::number(id) : QString());
    party.name->setText(name);
}

void TForm_WorkStuffBetweenComp::pick(Party &party, const QString &keyText)
{
    // "خاص" is checked before the picker opens and stays checked if the user cancels; filtersPass
    // then asks for the missing party.
    party.one->setChecked(true);
    if (!m_s.pickAccount)
        return;
    // For an account the invoice kind itself is the picker's source; for a marketer the source is
    // looked up from that kind.
    const int source = party.marketer ? InvoiceCopyKinds::marketerSourceOf(FactorType) : FactorType;
    // A cancelled pick returns no value and leaves the former id and name in place.
    if (const auto picked = m_s.pickAccount(this, source, keyText))
        setParty(party, picked->id, picked->name);
}

// Keys and clicks that open the picker; Enter on "خاص" goes to the edit.
bool TForm_WorkStuffBetweenComp::partyEvent(Party &party, QObject *watched, QEvent *event)
{
    // Focus alone selects "خاص". The event is not consumed, so the edit still gets its normal
    // focus handling.
    if (watched == party.name && event->type() == QEvent::FocusIn)
        party.one->setChecked(true);
    // A press on the account's name opens the picker with "0" as its key text and is swallowed.
    // For the marketer the press takes its usual course and the picker opens by key.
    if (watched == party.name && event->type() == QEvent::MouseButtonPress && !party.marketer) {
        pick(party, u"0"_s);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == party.one && isEnter(key)) {
        party.name->setFocus();
        return true;
    }
    if (watched != party.name)
        return false;
    // Other keys, such as Tab, are passed on, so the user can still leave the read-only box with
    // the keyboard.
    const bool opens = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3
                       || (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber());
    if (!opens)
        return false;
    // A typed letter or digit is handed on so the picker can start from it; Backspace, Delete and
    // F3 give an empty text.
    pick(party, key->text().isEmpty() || !key->text().at(0).isLetterOrNumber() ? QString() : key->text());
    return true;
}

// ------------------------------------------------------------------ dates

QString TForm_WorkStuffBetweenComp::listedDate() const
{
    return MaskDate_01->text();
}

bool TForm_WorkStuffBetweenComp::eventFilter(QObject *watched, QEvent *event)
{
    // While the grid has the focus its keys are taken here first; those that gridKey does not know
    // return false and reach the grid as usual.
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    for (Party *party : {&m_account, &m_marketer})
        if (partyEvent(*party, watched, event))
            return true;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // The name edits were served by partyEvent above. What follows is for the date, the number and
    // the new date alone, and radios drop out because the cast gives null.
    if (!edit || edit == m_account.name || edit == m_marketer.name)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Entering a filter box selects its radio, so the list goes by the box the user is working
        // in. The new date is no filter and changes no radio.
        if (edit != MaskEdit_DateWork)
            (edit == Ed_FactorNum01 ? RB_Number : RB_Date)->setChecked(true);
        // The text is kept on entry so that the focus-out branch can tell a real edit from a mere
        // visit.
        DateInMasEdit = edit->text();
    } else if (event->type() == QEvent::FocusOut && edit->text() != DateInMasEdit) {
        // A changed date closes the list, because listedDate already returns the new text while
        // the rows still belong to the old one. A changed new date calls the frame's untest, but
        // only while its box is ticked.
        if (edit == MaskDate_01)
            m_rows.Close();
        else if (edit == MaskEdit_DateWork && RzCheckBox_DateWork->isChecked())
            m_frame->untest();
    } else if (edit != MaskEdit_DateWork && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(key)) {
            Bit_ViewClick();
            return true;
        }
        // With a modifier held, the page keys keep their normal meaning.
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && key->modifiers() == Qt::NoModifier) {
            step(edit, key->key() == Qt::Key_PageUp);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Asks the database for the neighbouring number or date within the current kind and period, then
// reloads the list. PageUp in the number box sends field 1 and direction 1; PageDown in the date
// box sends field 4 and direction 2.
void TForm_WorkStuffBetweenComp::step(QLineEdit *edit, bool up)
{
    const bool byNumber = edit == Ed_FactorNum01;
    (byNumber ? RB_Number : RB_Date)->setChecked(true);
    const QString before = edit->text();
    try {
        // The text is replaced after the call and the field read have succeeded, so on an error
        // the edit keeps its former value.
        edit->setText(m_s.env->connection()
                          .call(u"AV_StepOfWorkStuff"_s, {{u"@Kind_In"_s, FactorType},
                                                          {u"@Field_In"_s, byNumber ? kByNumber : kByDate},
                                                          {u"@Direction_In"_s, up ? 1 : 2},
                                                          {u"@Value_In"_s, before},
                                                          {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}})
                          .FieldByName(u"Value"_s)
                          .AsString());
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, false, u"Can Not Step"_s, u"PgUpPgDn"_s);
        return;
    }
    // An unchanged value means there was nowhere to step, so the list is not loaded again.
    if (edit->text() != before)
        Bit_ViewClick();
}

// ------------------------------------------------------------------ copy

bool TForm_WorkStuffBetweenComp::Bit_WorkClick()
{
    // Without an open list there are no rows to read ids from.
    if (!m_rows.Active())
        return false;
    const QList<int> ticked = tickedInOrder();
    CompanyCopyRun::Copy copy;
    copy.selectedRows = int(ticked.size());
    copy.firstFailure = u"Err01_ خطا در جابجایی سند ها"_s;
    copy.procedure = u"AU_WorkStuffBetweenComp"_s;
    QString invoices;
    QString vouchers;
    for (int recNo : ticked) {
        // Fields are read from the current record, so each ticked row is made current first; the
        // dataset is left on the last one.
        m_rows.setRecNo(recNo);
        invoices += m_rows.FieldByName(u"IdMain"_s).AsString() + u", "_s;
        vouchers += m_rows.FieldByName(u"ID_Doc"_s).AsString() + u", "_s;
    }
    // Each id is followed by a comma, and the closing 0 completes the list: rows 12 and 15 give
    // "12, 15, 0 ", and no ticks give "0 ".
    copy.params.set(u"@IDMain4Insert"_s, invoices + u"0 "_s);
    copy.params.set(u"@IDDoc4Insert"_s, vouchers + u"0 "_s);
    copy.params.set(u"@IDInput4Last"_s, FactorType);
    return runCopy(copy, m_s.copy);
}

// ------------------------------------------------------------------ commands

void TForm_WorkStuffBetweenComp::printInvoice()
{
    // The kind comes from the row and not from FactorType. Mind the order: printing takes the id
    // first, while editDocument takes the kind first.
    if (hasRows() && m_s.printInvoice)
        m_s.printInvoice(int(currentWhole(u"IdMain"_s)), int(currentWhole(u"ID_Input"_s)));
}

void TForm_WorkStuffBetweenComp::editInvoice()
{
    if (hasRows() && m_s.editDocument)
        m_s.editDocument(int(currentWhole(u"ID_Input"_s)), currentWhole(u"IdMain"_s));
}

void TForm_WorkStuffBetweenComp::editAccount()
{
    // An id below 1 stands for a row without an account, and the command then does nothing.
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_s.editAccount)
        m_s.editAccount(account);
}

void TForm_WorkStuffBetweenComp::accountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_s.accountReport)
        m_s.accountReport(account, MaskDate_01->text());
}

QString TForm_WorkStuffBetweenComp::exportList()
{
    // An empty result means that nothing was written, either because there were no rows or because
    // the export failed and was reported.
    if (!hasRows())
        return {};
    InvoiceCopyKind kind;
    for (const InvoiceCopyKind &k : InvoiceCopyKinds::all())
        if (k.kind == FactorType)
            kind = k;
    // The second heading line names the filter in use, by number or by date, as the radios stand
    // now.
    const QString line2 = RB_Number->isChecked() ? u"شماره: "_s + Ed_FactorNum01->text()
                                                 : u"تاریخ: "_s + MaskDate_01->text();
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    if (m_s.exportChooser)
        exporter.setFileChooser(m_s.exportChooser);
    // Only real data columns are exported; the tick column is left out.
    QList<GridColumn> shown;
    for (const GridColumn &c : DBGrid_Main->gridColumns())
        if (!c.Checkbox)
            shown << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Main->dataModel(), shown, u"WorkStuffBetweenComp_"_s + kind.sheetWord,
                                            kind.caption, line2, true);
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Can Not Export"_s, u"N_Export"_s);
    }
    return {};
}

// The grid's Ctrl keys: mark or unmark every row, edit the row's account,
// open its account's report. Answers whether the key was one of them.
bool TForm_WorkStuffBetweenComp::gridKey(const QKeyEvent *event)
{
    // Ctrl must be the sole modifier. Both eventFilter and keyPressEvent call this, so the keys
    // work in the grid and elsewhere on the form.
    if (modifiersOf(event) != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_A: DBGrid_Main->selectAllRows(); return true;
    case Qt::Key_D: DBGrid_Main->clearSelectedRows(); return true;
    case Qt::Key_F2: editAccount(); return true;
    case Qt::Key_F6: accountReport(); return true;
    default: return false;
    }
}

void TForm_WorkStuffBetweenComp::keyPressEvent(QKeyEvent *event)
{
    // The Ctrl keys go first; the plain keys below need no modifier, so F2 edits the invoice while
    // Ctrl+F2 edits its account.
    if (gridKey(event))
        return;
    if (modifiersOf(event) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F10: printInvoice(); return;
        case Qt::Key_F2: editInvoice(); return;
        case Qt::Key_F4: GridColumnSearch::run(DBGrid_Main, this, kIdField); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
