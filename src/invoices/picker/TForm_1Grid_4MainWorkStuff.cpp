/*
 * Shows a modal list of invoices and hands the chosen one, or the ticked group, to the shared hub.
 * Each showing stores the request's filters, loads the rows through a stored procedure and then
 * selects the remembered search key, which sorts and filters them. The search box, the radios, the
 * grid and both ways of choosing work on the same m_rows and its current row, so code that moves
 * the cursor affects the others. Closing runs through done, which saves the form's settings and
 * the key and clears ticks and filter.
 */
#include "invoices/picker/TForm_1Grid_4MainWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/PickerButtonRow.h"
#include "hub/pickers/PickerSearchKeys.h"
#include "hub/records/DocumentHeaderRecords.h"
#include "hub/settings/FormSettings.h"
#include "invoices/picker/InvoicePickerSearch.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;
// Length of a complete date text; completeDates treats a shorter bound as open.
constexpr int kFullDate = 10;

GridColumn column(const QString &field, const QString &title, int width,
                  GridColumn::Footer footer = GridColumn::Footer::None, const QString &format = QString())
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    return c;
}

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

bool isKey(const QKeyEvent *key, int code)
{
    return key->key() == code && key->modifiers() == Qt::NoModifier;
}

} // namespace

TForm_1Grid_4MainWorkStuff::TForm_1Grid_4MainWorkStuff(AccountHub &hub, DocumentHeaderRecords &records,
                                                       ReportDays reportDays, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_hub(hub), m_records(records),
      m_reportDays(std::move(reportDays))
{
    setObjectName(u"Form_1Grid_4MainWorkStuff"_s);
    setWindowTitle(u"فاکتورها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    buildUi();
}

void TForm_1Grid_4MainWorkStuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"جستجو :"_s, this));
    Ed_Search = new QLineEdit(this);
    Ed_Search->setObjectName(u"Ed_Search"_s);
    Ed_Search->setMaxLength(50);
    // The filter sees key presses before the line edit does, so Enter and the row-stepping keys
    // work while the focus stays in the search box.
    Ed_Search->installEventFilter(this);
    connect(Ed_Search, &QLineEdit::textChanged, this, &TForm_1Grid_4MainWorkStuff::search);
    top->addWidget(Ed_Search, 1);

    auto *keys = new QGroupBox(u"    مورد جستجو  "_s, this);
    keys->setObjectName(u"Group_SearchItem"_s);
    auto *keyRow = new QHBoxLayout(keys);
    // Hidden sibling of the five key radios. Radio buttons with one parent exclude each other, so
    // checking this one leaves no search key selected.
    Radio_None = new QRadioButton(keys);
    Radio_None->setObjectName(u"Radio_None"_s);
    Radio_None->hide();
    const std::pair<int, std::pair<const char *, QString>> named[] = {
        {InvoicePickerSearch::kId, {"Radio_IdWokInput", u"شناسه"_s}},
        {InvoicePickerSearch::kPaper, {"Radio_PaperNum", u"حواله"_s}},
        {InvoicePickerSearch::kDate, {"Radio_DocDate", u"تاریخ"_s}},
        {InvoicePickerSearch::kName, {"Radio_NameAcc", u"طرح حساب"_s}},
        {InvoicePickerSearch::kAmount, {"Radio_FeePure", u"مبلغ"_s}},
    };
    for (const auto &[key, caption] : named) {
        auto *radio = new QRadioButton(caption.second, keys);
        radio->setObjectName(QString::fromLatin1(caption.first));
        radio->setProperty("tag", key);
        // A change of key toggles two radios, one off and one on; only the one switched on may
        // sort and search.
        connect(radio, &QRadioButton::toggled, this, [this, key](bool on) {
            if (on)
                keyChosen(key);
        });
        keyRow->addWidget(radio);
        m_keys.append({key, radio});
    }
    top->addWidget(keys);
    layout->addLayout(top);

    DBGridEh_View = new DBGridEh(this);
    DBGridEh_View->setObjectName(u"DBGridEh_View"_s);
    DBGridEh_View->setTable(&m_rows);
    DBGridEh_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { chooseOne(); });
    layout->addWidget(DBGridEh_View, 1);
    setColumns();

    const PickerButtonRow buttons = PickerButtonRow::add(this, layout, u"انتخاب گروهی F5"_s);
    Bit_Select = buttons.Bit_Select;
    Bit_GroupSelect = buttons.Bit_GroupSelect;
    Bit_Exit = buttons.Bit_Exit;
    connect(Bit_Select, &QPushButton::clicked, this, [this] { chooseOne(); });
    connect(Bit_GroupSelect, &QPushButton::clicked, this, &TForm_1Grid_4MainWorkStuff::chooseGroup);
    resize(kWidth, kHeight);
}

void TForm_1Grid_4MainWorkStuff::setColumns()
{
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    DBGridEh_View->setGridColumns(
        {tick, column(u"WorkName"_s, u"فاکتور|نوع"_s, 110),
         column(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 70, GridColumn::Footer::Count),
         column(u"PaperNum"_s, u"فاکتور|حواله"_s, 80), column(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
         column(u"NameAcc"_s, u"طرف حساب"_s, 200),
         column(u"FeePure"_s, u"قابل پرداخت"_s, 120, GridColumn::Footer::Sum, u"###,"_s)});
    for (const QString &field : {u"WorkName"_s, u"PaperNum"_s, u"DocDate"_s, u"NameAcc"_s})
        DBGridEh_View->dataModel()->setFooterTextOf(field, u"----"_s);
}

// Blocks until the dialog is closed; the choice is then read from the hub, as nothing is returned
// here.
void TForm_1Grid_4MainWorkStuff::showFor(const WorkStuffPickerShow &request)
{
    prepare(request);
    exec();
}

// Brings the kept dialog into a fresh state without showing it. The rows must be loaded before a
// key is selected, because keyChosen does nothing on a closed table.
void TForm_1Grid_4MainWorkStuff::prepare(const WorkStuffPickerShow &request)
{
    m_filters = request;
    FormSettings(m_hub.environment(), kDataSetCode, kDataSetCode).restore(this, nullptr);
    // The rect is read after the settings are restored, so a size set there counts in the
    // centring.
    if (QWidget *main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - rect().center());
    // Ticks are read back as record numbers, which would point at other invoices once a new list
    // is loaded.
    DBGridEh_View->dataModel()->clearTicks();
    load();
    {
        // Without the blocker, clearing the text would run search here, before the key is set;
        // selecting the key below runs it anyway.
        const QSignalBlocker quiet(Ed_Search);
        Ed_Search->clear();
    }
    Ed_Search->setFocus();
    // Unchecks the key left from the last showing. Otherwise checking the same radio again would
    // emit no toggled signal, and the new rows would keep the load's date order instead of the
    // remembered key's.
    Radio_None->setChecked(true);
    const int remembered = InvoicePickerSearch::restored(m_hub.environment().details().ID4SearchItem_MainWorkStuff);
    for (const auto &[key, radio] : m_keys)
        if (key == remembered)
            radio->setChecked(true);
}

// An open date bound takes the user's default report range, counted back
// from the latest document date of the fiscal period.
void TForm_1Grid_4MainWorkStuff::completeDates()
{
    // Without a callback the pair -1 and 0 fails both tests below, so open bounds stay as the
    // caller gave them. A start of 0 days is valid and means the latest date itself, whereas an
    // end of 0 leaves the upper bound open.
    const auto [startDays, endDays] = m_reportDays ? m_reportDays() : std::pair<qint16, qint16>{-1, 0};
    const bool openFrom = m_filters.DocDate01_In.size() < kFullDate && startDays >= 0;
    const bool openTo = m_filters.DocDate02_In.size() < kFullDate && endDays > 0;
    if (!openFrom && !openTo)
        return;
    HubEnvironment &env = m_hub.environment();
    const QString latest = HubLookups(env).PRO_GetMinMax_DocDate(0, 2, 0);
    // With a pair of 30 and 5, the list runs from 30 days before the latest date to 5 days before
    // it. A bound that was given in full is kept.
    if (openFrom)
        m_filters.DocDate01_In = env.pro().PRO_Date_IncDec(latest, -startDays);
    if (openTo)
        m_filters.DocDate02_In = env.pro().PRO_Date_IncDec(latest, -endDays);
}

void TForm_1Grid_4MainWorkStuff::load()
{
    // Writes the completed bounds into m_filters, so it has to run before the call's parameters
    // are built.
    completeDates();
    // The old predicate holds a column index taken from the previous rows, so it goes before they
    // are replaced.
    m_rows.clearFilter();
    m_rows.Close();
    HubEnvironment &env = m_hub.environment();
    DataSet list;
    try {
        list = env.connection().call(u"AV_ReportOnlyMainWorkStuff"_s,
                                     {{u"@IdMain"_s, m_filters.IdMain_In},
                                      {u"@IdAcc_In"_s, m_filters.IdAcc_In},
                                      {u"@DocDate01"_s, m_filters.DocDate01_In},
                                      {u"@DocDate02"_s, m_filters.DocDate02_In},
                                      {u"@WorkDate01"_s, m_filters.WorkDate01_In},
                                      {u"@WorkDate02"_s, m_filters.WorkDate02_In},
                                      {u"@IDSaller"_s, m_filters.IDSaller_In},
                                      {u"@Ts4Print_In"_s, 0},
                                      {u"@IdStatus_In"_s, 0},
                                      {u"@IDInput_Str"_s, m_filters.IDInputStr_In},
                                      {u"@YearsID_In"_s, int(env.details().YearsID)}});
    } catch (const std::exception &e) {
        // The table stays closed after a failure. The dialog still opens, but sorting, searching
        // and choosing a single row return early.
        env.reportError(&e, true, u"Listing the invoices failed"_s, u"TForm_1Grid_4MainWorkStuff.PRO_Open"_s);
        return;
    }
    InvoicePickerSearch::loadLatestFirst(m_rows, list);
}

int TForm_1Grid_4MainWorkStuff::searchKey() const
{
    for (const auto &[key, radio] : m_keys)
        if (radio->isChecked())
            return key;
    // No key is checked while Radio_None is; 0 has no column, so search then shows every row.
    return 0;
}

void TForm_1Grid_4MainWorkStuff::keyChosen(int key)
{
    if (!m_rows.Active())
        return;
    // Sorts first and then searches again, since the same text now has to be matched against
    // another column, and search ends on the first row of the new order.
    m_rows.sortBy(InvoicePickerSearch::sortOf(m_rows, key));
    search();
}

void TForm_1Grid_4MainWorkStuff::search()
{
    if (!m_rows.Active())
        return;
    m_rows.setFilter(InvoicePickerSearch::predicate(m_rows, Ed_Search->text(), searchKey()));
    m_rows.First();
}

// Hands the current row's IdMain to the header records and reports the outcome from the hub's
// flag, read after that call. An empty table or an id of 0 or less returns false before the call,
// leaving the flag as it was.
bool TForm_1Grid_4MainWorkStuff::chooseOne()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return false;
    const qint64 id = m_rows.value(u"IdMain"_s).toLongLong();
    if (id <= 0)
        return false;
    // The dialog passes itself only while it is on screen; after prepare alone there is no visible
    // window to pass.
    m_records.PRO_WorkStuffInPayment_2Variant(isVisible() ? this : nullptr, quint32(id));
    return m_hub.SelectNewRow_From_ViewForms;
}

void TForm_1Grid_4MainWorkStuff::chooseGroup()
{
    const QList<int> ticked = DBGridEh_View->dataModel()->tickedRecNos();
    // The loop below moves the table's cursor to read each ticked row, so the current record is
    // kept and put back afterwards.
    const int current = m_rows.RecNo();
    int position = 0;
    for (int recNo : ticked) {
        if (position == AccountHub::kBufferSize)
            break;
        m_rows.setRecNo(recNo);
        // Raised before the writes, so entries start at 1 and index 0 is left alone: ticks on
        // records 4 and 9 fill entries 1 and 2. Ticks beyond kBufferSize are ignored.
        ++position;
        m_hub.IDArray_4SelecedRow[position] = qint32(m_rows.value(u"IdMain"_s).toLongLong());
        m_hub.NameArray_4SelectedRow[position] = m_rows.value(u"NameAcc"_s).toString();
    }
    if (current > 0)
        m_rows.setRecNo(current);
    if (isVisible())
        accept();
}

bool TForm_1Grid_4MainWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(key)) {
        chooseOne();
        // Consumes Enter; passed on, it could travel up to keyPressEvent and choose the same row a
        // second time.
        return true;
    }
    if (watched == Ed_Search && key->modifiers() == Qt::NoModifier && PickerSearchKeys::stepRow(m_rows, key->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_1Grid_4MainWorkStuff::keyPressEvent(QKeyEvent *event)
{
    // Returns before QDialog's own handling, which would click the default button on Enter.
    if (isEnter(event)) {
        chooseOne();
        return;
    }
    if (isKey(event, Qt::Key_F5)) {
        chooseGroup();
        return;
    }
    if (isKey(event, Qt::Key_Escape)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_1Grid_4MainWorkStuff::storeKey()
{
    // With no key checked, the one remembered earlier is kept.
    if (const int key = searchKey(); key != 0)
        PickerSearchKeys::remember(m_hub.environment(), kPickerCode, &TAppDetail::ID4SearchItem_MainWorkStuff,
                                   &PickerSearchSettings::ID4SearchItem_MainWorkStuff, key);
}

// QDialog's accept and reject both end here, so the settings and the key are saved whether or not
// something was chosen. The rows stay loaded until the next load closes them.
void TForm_1Grid_4MainWorkStuff::done(int result)
{
    FormSettings(m_hub.environment(), kDataSetCode, kDataSetCode).save(this, nullptr);
    storeKey();
    DBGridEh_View->dataModel()->clearTicks();
    m_rows.clearFilter();
    QDialog::done(result);
}
