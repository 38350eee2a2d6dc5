/*
 * Shows component rows of bills in a grid and lets the user search, total, edit, delete, print and
 * export them. Each search ends in view(), which turns the current mode and its box into one
 * stored procedure call and loads the answer into m_rows. The grid, the detail labels and the
 * ticked totals all read that one table, so they follow its current row and its ticks. Opening,
 * deleting, printing and picking are callbacks in the services, each tested before use. prepare()
 * has to run before view() will read anything, and showEvent() sees to that.
 */
#include "goods/production/TForm_Ed_DefinitionMaterial.h"

#include "hub/documents/DocumentListStepping.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/FAMessageDlg.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QGroupBox>
#include <QGridLayout>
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

using Mode = BillListRules::Mode;
using Stepping = DocumentListStepping;

// Both prepare() and step() hand this procedure to DocumentListStepping, so the first id and date
// shown and the paging from them come from the same source.
const QString kStepProcedure = u"AV_StepMainMaterial4Stuff"_s;

// Each data column of this list goes through here and comes out read-only. Footer and format are
// optional because just the id, quantity and money columns need them.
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

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Delegates with the bills profile. The object name is set after the shared constructor has run,
// so a derived list that uses the protected constructor gives its own name.
TForm_Ed_DefinitionMaterial::TForm_Ed_DefinitionMaterial(BillListServices services, QWidget *parent)
    : TForm_Ed_DefinitionMaterial(std::move(services), DefinitionListProfile::bills(), parent)
{
    setObjectName(u"Form_Ed_DefinitionMaterial"_s);
}

// The profile has to be stored before buildUi() runs, because the captions, the store label and
// the columns are all read from m_profile there. It is const, so a list cannot change its kind
// later.
TForm_Ed_DefinitionMaterial::TForm_Ed_DefinitionMaterial(BillListServices services, DefinitionListProfile profile,
                                                         QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_profile(std::move(profile))
{
    setWindowTitle(m_profile.windowTitle);
    setLayoutDirection(Qt::RightToLeft);
    resize(1000, 620);
    buildUi();
}

// Builds the parts from top to bottom, as the order of the layout calls is the order on screen.
// The grid is bound to m_rows before the columns are set, and the detail labels are filled later
// by showDetails() when a row becomes current.
void TForm_Ed_DefinitionMaterial::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QGroupBox(u"  جستجو بر اساس    "_s, this);
    auto *grid = new QGridLayout(search);
    const auto radio = [search](const char *name, const QString &caption) {
        auto *r = new QRadioButton(caption, search);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    // Each box reports to eventFilter(), which switches the mode on focus and handles Enter. The
    // two hidden boxes get the filter too, but no branch there names them.
    const auto edit = [this, search](const char *name) {
        auto *e = new QLineEdit(search);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    Radio_SWorkID = radio("Radio_SWorkID", u"شناسه"_s);
    Radio_SStuffID = radio("Radio_SStuffID", m_profile.productCaption);
    Radio_SDate = radio("Radio_SDate", u"تاريخ"_s);
    Ed_WorkID = edit("Ed_WorkID");
    // At most seven digits can be typed, so the largest id is 9999999, which fits both the
    // toLongLong() in view() and a quint32.
    Ed_WorkID->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,7}"_s), Ed_WorkID));
    Ed_StufName = edit("Ed_StufName");
    Ed_StufName->setReadOnly(true);
    MaskDate = edit("MaskDate");
    // With this mask an empty box does not read as an empty string: Qt drops the blanks but keeps
    // the separators, so text() gives "//". Code that tests the date for being filled has to allow
    // for that.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    // The hidden boxes carry what the picker returned besides the name: the id is what view()
    // searches by, and the other number goes into the export names.
    Ed_StuffID = edit("Ed_StuffID");
    Ed_StuffID->hide();
    Ed_StuffShakhes = edit("Ed_StuffShakhes");
    Ed_StuffShakhes->hide();
    grid->addWidget(Radio_SWorkID, 0, 0);
    grid->addWidget(Ed_WorkID, 0, 1);
    grid->addWidget(Radio_SStuffID, 0, 2);
    grid->addWidget(Ed_StufName, 0, 3);
    grid->addWidget(Radio_SDate, 0, 4);
    grid->addWidget(MaskDate, 0, 5);
    m_browseHint = new QLabel(u"مرور = Page Up , Page Down"_s, search);
    m_browseHint->hide();
    grid->addWidget(m_browseHint, 1, 0, 1, 6);
    const std::pair<QRadioButton *, Mode> modes[] = {
        {Radio_SWorkID, Mode::Id}, {Radio_SStuffID, Mode::Product}, {Radio_SDate, Mode::Date}};
    // The click handler copies the mode, since the local array is gone by the time a radio button
    // is clicked.
    for (const auto &[r, mode] : modes)
        connect(r, &QRadioButton::clicked, this, [this, mode] { setMode(mode); });
    layout->addWidget(search);

    DBGrid_Work = new DBGridEh(this);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setTable(&m_rows);
    DBGrid_Work->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The actions belong to the grid and appear in its context menu through the ActionsContextMenu
    // policy. The keys in their captions are plain text; the key presses themselves are handled in
    // keyPressEvent().
    const auto action = [this](const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_Work);
        connect(a, &QAction::triggered, this, slot);
        DBGrid_Work->addAction(a);
    };
    action(u"چاپ F11"_s, [this] { printCurrent(false); });
    action(u"ویرایش F2"_s, [this] { editCurrent(); });
    action(u"کاردکس کالا Ctrl+F5"_s, [this] {
        // Takes the goods id of the component row, not of the bill's product. Values below 1 mean
        // no usable row and are stopped before the cast to quint32 could turn a negative number
        // into a large one.
        const qint64 goods = currentWhole(u"IDStuff4_Row"_s);
        if (goods >= 1 && m_s.route)
            m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
    });
    action(u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    action(u"خروجی به اکسل"_s, [this] { exportRows(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printCurrent(false); });
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionFooters(); });
    // Keeps the labels under the grid in step with the current row, whether it moved by mouse, key
    // or code.
    connect(&m_rows, &MemoryTable::currentChanged, this, [this] { showDetails(); });
    layout->addWidget(DBGrid_Work, 1);
    setColumns();

    auto *details = new QHBoxLayout;
    m_product = new QLabel(this);
    m_explanation = new QLabel(this);
    m_store = new QLabel(this);
    details->addWidget(new QLabel(m_profile.productLabel, this));
    details->addWidget(m_product, 2);
    details->addWidget(new QLabel(u"توضيح :"_s, this));
    details->addWidget(m_explanation, 2);
    details->addWidget(m_store, 1);
    m_store->setVisible(m_profile.showsStore);
    layout->addLayout(details);

    auto *buttons = new QHBoxLayout;
    Bit_View = button(this, "Bit_View", u"نمايش F5"_s);
    Bit_Edit = button(this, "Bit_Edit", u"ويرايش F2"_s);
    Bit_Del = button(this, "Bit_Del", u"پاک F8"_s);
    Bit_Print = button(this, "Bit_Print", u"چاپ F11"_s);
    Bit_DesignPrint = button(this, "Bit_DesignPrint", u"طراحی چاپ"_s);
    Bit_Exit = button(this, "Bit_Exit", u"بستن Esc"_s);
    Bit_F4 = button(this, "Bit_F4", u"جستجوي ستوني F4"_s);
    // The button stays hidden in this list; the column search is reached by the F4 key or the
    // context menu.
    Bit_F4->hide();
    for (QPushButton *b : {Bit_View, Bit_Edit, Bit_Del, Bit_Print, Bit_DesignPrint, Bit_Exit, Bit_F4})
        buttons->addWidget(b);
    connect(Bit_F4, &QPushButton::clicked, this, &TForm_Ed_DefinitionMaterial::columnSearch);
    connect(Bit_View, &QPushButton::clicked, this, &TForm_Ed_DefinitionMaterial::view);
    connect(Bit_Edit, &QPushButton::clicked, this, &TForm_Ed_DefinitionMaterial::editCurrent);
    connect(Bit_Del, &QPushButton::clicked, this, &TForm_Ed_DefinitionMaterial::deleteCurrent);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printCurrent(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printCurrent(true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons);
}

// Titles use the form "group|column", so neighbours with the same group text belong together. The
// fields given a footer here, IDMain, ValueUnit01 and SumFee4Row, are the same three that view()
// and fillSelectionFooters() address by name, so renaming one means changing all three methods.
void TForm_Ed_DefinitionMaterial::setColumns()
{
    using F = GridColumn::Footer;
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    const QString goods = m_profile.rowGroup + u"|"_s;
    QList<GridColumn> columns{tick, column(u"IDMain"_s, u"آنالیز|شناسه"_s, 70, F::Count),
                              column(u"DocDate"_s, u"آنالیز|تاریخ"_s, 80)};
    // The store column is added between the date and the goods columns, and just for profiles that
    // show stores, so column positions differ between the lists. Address columns by field name,
    // not by index.
    if (m_profile.showsStore)
        columns << column(u"StoreName4_Row"_s, goods + u"انبار"_s, 100);
    columns << column(u"Shakhes4_Row"_s, goods + u"شاخص"_s, 80) << column(u"StuffDesc4_Row"_s, goods + u"نام"_s, 200)
            << column(u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 80, F::Sum)
            << column(u"NameUnit01_Row"_s, u"واحد جزء|نام"_s, 70)
            << column(u"Fee4_Row"_s, u"بهای میانگین"_s, 100, F::None, u"###,"_s)
            << column(u"SumFee4Row"_s, u"بهای کل"_s, 110, F::Sum, u"###,"_s)
            << column(u"CostTime"_s, m_profile.costTimeTitle, 80);
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
}

// ------------------------------------------------------------------ search

void TForm_Ed_DefinitionMaterial::prepare()
{
    // While this is false view() returns before reading the database, so nothing is loaded until
    // the boxes and the mode are set.
    m_canLoad = false;
    for (QLineEdit *e : {Ed_WorkID, Ed_StufName, MaskDate, Ed_StuffID, Ed_StuffShakhes})
        e->clear();
    const TAppDetail &app = m_s.env->details();
    const Stepping idSteps(m_s.env->connection(), m_profile.kind, int(app.YearsID), kStepProcedure);
    const Stepping dateSteps(m_s.env->connection(), m_profile.kind, int(app.YearsID), kStepProcedure);
    try {
        Ed_WorkID->setText(idSteps.highest(Stepping::Box::DocumentNumber));
        MaskDate->setText(dateSteps.highest(Stepping::Box::Date));
    } catch (const std::exception &e) {
        // A failed lookup is reported but does not stop the preparation. The boxes may then be
        // empty, and view() checks the id before it loads.
        m_s.env->reportError(&e, false, u"Finding the newest bill failed"_s, objectName());
    }
    setMode(Mode::Id);
    m_canLoad = true;
    view();
}

// The one place that changes the mode, keeping the radio buttons, the hint and the focus in
// agreement with it. Mode::None has no radio button and falls back to the id box.
void TForm_Ed_DefinitionMaterial::setMode(Mode mode)
{
    // Must come before setFocus() below: the focus change comes back through eventFilter(), which
    // calls setMode() again if the mode still differs from the focused box.
    m_mode = mode;
    Radio_SWorkID->setChecked(mode == Mode::Id);
    Radio_SStuffID->setChecked(mode == Mode::Product);
    Radio_SDate->setChecked(mode == Mode::Date);
    m_browseHint->setVisible(mode != Mode::None);
    QLineEdit *box = mode == Mode::Product ? Ed_StufName : mode == Mode::Date ? MaskDate : Ed_WorkID;
    box->setFocus();
}

// Reads the list for the current mode. It answers false when the form is not prepared, when the
// mode's value is missing or when the call fails, and true once the rows are loaded, even if there
// are none.
bool TForm_Ed_DefinitionMaterial::view()
{
    DataGridModel *model = DBGrid_Work->dataModel();
    // The ticked totals belong to the list being replaced, so they are blanked first, before any
    // of the early returns.
    for (const QString &field : {u"IDMain"_s, u"ValueUnit01"_s, u"SumFee4Row"_s})
        model->setTickedFooterTextOf(field, QString());
    if (!m_canLoad)
        return false;
    const QString missing =
        BillListRules::missingValueMessage(m_mode, Ed_WorkID->text(), Ed_StuffID->text(), MaskDate->text());
    if (!missing.isEmpty()) {
        FAMessageDlgShow(missing, u"خطا"_s, u"بازگشت"_s, QString(), mtError, 0, 0, true, false);
        return false;
    }
    const TAppDetail &app = m_s.env->details();
    const QString date = m_mode == Mode::Date ? MaskDate->text() : QString();
    try {
        // Just the criterion of the current mode is filled; the others go in as 0 or an empty
        // text. In id mode with 125 in the box the call gets id 125, product 0 and two empty
        // dates. In date mode both bounds are the same date, which makes the range a single day.
        // Without a feeType callback the fee type is 1.
        m_rows.load(m_s.env->connection().call(
            u"AV_MainRow_Material4Stuff"_s,
            {{u"@IDMain_In"_s, m_mode == Mode::Id ? Ed_WorkID->text().toLongLong() : 0},
             {u"@IDStuff4Main_In"_s, m_mode == Mode::Product ? Ed_StuffID->text().toLongLong() : 0},
             {u"@IDStuff4Row_In"_s, 0},
             {u"@DocDate01"_s, date},
             {u"@DocDate02"_s, date},
             {u"@ID4_TypeFee"_s, m_s.feeType ? m_s.feeType() : 1},
             {u"@IDInput_In"_s, m_profile.kind},
             {u"@YearsID_In"_s, int(app.YearsID)}}));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Listing the bills failed"_s, objectName());
        return false;
    }
    // Ticks are held as record numbers, so old ones would point at unrelated rows of the new list.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.First();
    // Called directly so that the labels are right for the new rows, and blank for an empty list,
    // without depending on a currentChanged signal.
    showDetails();
    return true;
}

// Works from the box that has the focus, date or id; with the focus anywhere else, such as the
// product name or the grid, the key does nothing.
void TForm_Ed_DefinitionMaterial::step(bool up)
{
    const bool dateBox = MaskDate->hasFocus();
    if (!dateBox && !Ed_WorkID->hasFocus())
        return;
    const Stepping stepping(m_s.env->connection(), m_profile.kind, int(m_s.env->details().YearsID), kStepProcedure);
    QLineEdit *box = dateBox ? MaskDate : Ed_WorkID;
    const QString before = box->text().trimmed();
    const auto next = stepping.step(dateBox ? Stepping::Box::Date : Stepping::Box::DocumentNumber,
                                    up ? Stepping::Direction::Up : Stepping::Direction::Down, before);
    // No answer leaves both the box and the list as they are.
    if (!next)
        return;
    box->setText(*next);
    // The list is read again just when the text really changed: from "125" to "126" it reloads,
    // while an answer of "125" again costs no second call.
    if (*next != before)
        view();
}

void TForm_Ed_DefinitionMaterial::pickProduct()
{
    BillListServices::ChosenProduct chosen;
    // A cancelled pick, or no picker at all, leaves the boxes, the mode and the list untouched,
    // because the choice is collected in a local first.
    if (!m_s.pickProduct || !m_s.pickProduct(this, chosen))
        return;
    Ed_StuffID->setText(QString::number(chosen.id));
    Ed_StufName->setText(chosen.name);
    Ed_StuffShakhes->setText(QString::number(chosen.shakhes));
    // The mode has to be set before view(), which decides by it whether the product id is used.
    setMode(Mode::Product);
    view();
}

// ------------------------------------------------------------------ rows

qint64 TForm_Ed_DefinitionMaterial::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

void TForm_Ed_DefinitionMaterial::showDetails()
{
    // With a closed or empty table, or past the last row, the labels are blanked instead of
    // keeping the previous bill's text.
    const bool any = m_rows.Active() && !m_rows.IsEmpty() && !m_rows.Eof();
    m_product->setText(any ? m_rows.value(u"NameStuff4_Main"_s).toString() : QString());
    m_explanation->setText(any ? m_rows.value(u"Explanation"_s).toString() : QString());
    m_store->setText(any ? m_rows.value(u"StoreName4_Main"_s).toString() : QString());
}

void TForm_Ed_DefinitionMaterial::fillSelectionFooters()
{
    QVector<int> positions;
    // Record numbers start at 1 and row positions at 0, so ticked records 1 and 3 become positions
    // 0 and 2.
    for (int recNo : DBGrid_Work->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const BillListRules::SelectionFooters f = BillListRules::selectionFooters(m_rows, positions);
    DataGridModel *model = DBGrid_Work->dataModel();
    model->setTickedFooterTextOf(u"IDMain"_s, f.count);
    model->setTickedFooterTextOf(u"ValueUnit01"_s, f.quantity);
    model->setTickedFooterTextOf(u"SumFee4Row"_s, f.cost);
    // The footer texts are set on the model, so the grid is asked to repaint to show them.
    DBGrid_Work->viewport()->update();
}

void TForm_Ed_DefinitionMaterial::editCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.editBill)
        m_s.editBill(quint32(id));
}

void TForm_Ed_DefinitionMaterial::deleteCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id < 1 || !m_s.deleteBill)
        return;
    m_s.deleteBill(quint32(id));
    // The list is read again after the callback whatever it did, as it gives no answer here. The
    // search boxes are unchanged, so the same criterion applies.
    view();
}

void TForm_Ed_DefinitionMaterial::printCurrent(bool design)
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.printBill)
        m_s.printBill(quint32(id), design);
}

// Exports the loaded rows and answers the path given by the exporter. The answer is empty when
// there is nothing to export or when a GridExportError was reported; other exceptions pass on to
// the caller.
QString TForm_Ed_DefinitionMaterial::exportRows()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return {};
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export},
                          this);
    const BillListRules::ExportNames names = BillListRules::exportNames(
        m_mode, Ed_WorkID->text(), Ed_StuffShakhes->text(), Ed_StufName->text(), MaskDate->text(),
        m_profile.exportPrefix, m_profile.productCaption);
    QList<GridColumn> columns;
    // The tick column is left out, since it holds the user's selection and no data of the bill.
    for (const GridColumn &c : DBGrid_Work->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), columns, names.sheet, names.detail, QString(),
                                            true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the bills failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

bool TForm_Ed_DefinitionMaterial::eventFilter(QObject *watched, QEvent *event)
{
    // Focus selects the mode, so clicking or tabbing into a box is enough to search by it. The
    // comparison with m_mode stops the setFocus() inside setMode() from starting another round.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Ed_WorkID && m_mode != Mode::Id)
            setMode(Mode::Id);
        else if (watched == MaskDate && m_mode != Mode::Date)
            setMode(Mode::Date);
        else if (watched == Ed_StufName && m_mode != Mode::Product)
            setMode(Mode::Product);
    } else if (event->type() == QEvent::MouseButtonPress && watched == Ed_StufName) {
        pickProduct();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The product name is never typed: Enter or a key that carries visible text opens the
        // picker instead. Keys without text, such as the arrows and PageUp, go on to their normal
        // handling.
        if (watched == Ed_StufName && (enter || !key->text().trimmed().isEmpty())) {
            pickProduct();
            return true;
        }
        if (enter && (watched == Ed_WorkID || watched == MaskDate)) {
            view();
            // Answering true consumes Enter, so neither the box nor the window handles it a second
            // time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Ed_DefinitionMaterial::keyPressEvent(QKeyEvent *event)
{
    // This is an exact comparison, so F5 with Ctrl and Shift together counts as a plain F5 and
    // refreshes the list.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_PageUp:
        step(true);
        return;
    case Qt::Key_PageDown:
        step(false);
        return;
    case Qt::Key_F2:
        editCurrent();
        return;
    case Qt::Key_F5:
        if (ctrl) {
            const qint64 goods = currentWhole(u"IDStuff4_Row"_s);
            if (goods >= 1 && m_s.route)
                m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
        } else {
            view();
        }
        return;
    case Qt::Key_F4:
        columnSearch();
        return;
    case Qt::Key_F8:
        deleteCurrent();
        return;
    case Qt::Key_F11:
        printCurrent(false);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// F4: the shared column search over the listed rows, in the current column.
void TForm_Ed_DefinitionMaterial::columnSearch()
{
    if (CurrentRow::present(m_rows))
        GridColumnSearch::run(DBGrid_Work, this);
}

void TForm_Ed_DefinitionMaterial::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs on each show event, so a search made before the window was hidden is replaced by the
    // newest bill.
    prepare();
}

void TForm_Ed_DefinitionMaterial::closeEvent(QCloseEvent *event)
{
    // Ticks go before the rows, so any tick change signalled here still finds the table open when
    // fillSelectionFooters() reads it.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.Close();
    QWidget::closeEvent(event);
}
