/*
 * Lists the lines of production documents found by id, paper number, date or goods, and edits,
 * deletes, prints or exports the document of the current line. What differs between lists of this
 * shape, such as field names, captions and the document kind, sits in a ListProfile that the
 * methods read. A search runs from a box through setMode() and view() to linesOf(), whose answer
 * fills m_rows, and the grid, the explanation and the ticked totals all follow that table. Work on
 * a document is passed to callbacks in the services. After an edit, m_wentToEdit makes the list
 * reload once the window is active again.
 */
#include "goods/production/TForm_Ed_MadeStuff.h"

#include "goods/production/BillListRules.h"
#include "goods/production/ProductionWidgets.h"
#include "hub/settings/FormSettings.h"
#include "hub/documents/DocumentListStepping.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CurrentRow.h"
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
#include <QGridLayout>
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
using namespace ProductionWidgets;

namespace {

using Mode = MadeListRules::Mode;
using Stepping = DocumentListStepping;

const QString kStepProcedure = u"AV_StepMainMadeStuff"_s;
// Shared by the profile's cost field and the cost column in setColumns(), so the total of the
// ticked rows lands under the right column.
const QString kCost = u"Fee4_Row"_s;

} // namespace

namespace {

// The values are given by position, so their order has to follow the members of ListProfile; a
// member added in the middle there shifts the ones after it here.
TForm_Ed_MadeStuff::ListProfile productions()
{
    return {67002, u"ویرایش کالای ساخته شده"_s, u"کالای تولیدی"_s, u"MadeStuff"_s, u"IDMain"_s,
            u"Explanation"_s, u"ValueUnit01"_s, kCost, true, 67005};
}

} // namespace

// Delegates with the productions profile and then sets the columns. The shared constructor does
// not set any, so another class built on it with its own profile has to supply its own.
TForm_Ed_MadeStuff::TForm_Ed_MadeStuff(MadeListServices services, QWidget *parent)
    : TForm_Ed_MadeStuff(std::move(services), productions(), parent)
{
    setObjectName(u"Form_Ed_MadeStuff"_s);
    setColumns();
}

// The profile is stored before buildUi() runs, because the goods caption of the search box and the
// choice of menu actions are taken from it while the widgets are made.
TForm_Ed_MadeStuff::TForm_Ed_MadeStuff(MadeListServices services, ListProfile profile, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_profile(std::move(profile))
{
    setWindowTitle(m_profile.title);
    setLayoutDirection(Qt::RightToLeft);
    resize(1000, 620);
    setMinimumSize(900, 590);
    buildUi();
}

void TForm_Ed_MadeStuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // The layout stacks its parts in the order they are added, so the search comes first, then the
    // grid, the explanation line and the buttons.
    buildSearch(layout);

    DBGrid_Work = new DBGridEh(this);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setTable(&m_rows);
    DBGrid_Work->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Makes a context menu entry of the grid. The keys in the captions are just text;
    // keyPressEvent() answers the real key presses.
    const auto action = [this](const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_Work);
        connect(a, &QAction::triggered, this, slot);
        DBGrid_Work->addAction(a);
    };
    action(u"ویرایش F2"_s, [this] { editCurrent(); });
    action(u"چاپ F11"_s, [this] { printCurrent(false); });
    // The store paper entry exists just for profiles that ask for it. printStorePaper() reads the
    // IDMain field directly, so such a profile needs rows that have it.
    if (m_profile.storePaper)
        action(u"چاپ حواله خروج مواد اولیه"_s, [this] { printStorePaper(); });
    action(u"کاردکس کالا Ctrl+F5"_s, [this] {
        const qint64 goods = kardexGoods();
        if (goods >= 1 && m_s.route)
            m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
    });
    action(u"خروجی به اکسل"_s, [this] { exportRows(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printCurrent(false); });
    connect(DBGrid_Work->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionFooters(); });
    // Moves the explanation text along with the current row, however the row was changed.
    connect(&m_rows, &MemoryTable::currentChanged, this, [this] { showExplanation(); });
    layout->addWidget(DBGrid_Work, 1);

    auto *explanation = new QHBoxLayout;
    DBT_MnExplan = new QLabel(this);
    DBT_MnExplan->setObjectName(u"DBT_MnExplan"_s);
    explanation->addWidget(new QLabel(u"توضيح :"_s, this));
    explanation->addWidget(DBT_MnExplan, 1);
    layout->addLayout(explanation);
    buildButtons(layout);
}

void TForm_Ed_MadeStuff::buildSearch(QLayout *layout)
{
    auto *search = new QGroupBox(u"  جستجو بر اساس    "_s, this);
    auto *grid = new QGridLayout(search);
    const auto radio = [search](const char *name, const QString &caption) {
        auto *r = new QRadioButton(caption, search);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    Radio_SWorkID = radio("Radio_SWorkID", u"شناسه"_s);
    Radio_SPaperNum = radio("Radio_SPaperNum", u"ش. برگه"_s);
    Radio_SDate = radio("Radio_SDate", u"تاريخ"_s);
    Radio_SStuffID = radio("Radio_SStuffID", m_profile.stuffCaption);
    Ed_WorkID = edit(search, "Ed_WorkID", 7);
    digitsOnly(Ed_WorkID, 7);
    Ed_PaperNum = edit(search, "Ed_PaperNum", 7);
    digitsOnly(Ed_PaperNum, 7);
    MaskDate = edit(search, "MaskDate");
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Ed_StufName = edit(search, "Ed_StufName", 0, true);
    // These hidden boxes keep the picked goods: the id is what view() searches by, the other
    // number is used in the export names.
    Ed_StuffID = hiddenEdit(search, "Ed_StuffID");
    Ed_StuffShakhes = hiddenEdit(search, "Ed_StuffShakhes");
    // The visible boxes alone are watched. The filter switches the mode when one gets the focus
    // and turns Enter into a search.
    for (QLineEdit *e : {Ed_WorkID, Ed_PaperNum, MaskDate, Ed_StufName})
        e->installEventFilter(this);
    // Ties each radio button to its box and mode. A further search mode also needs an entry in
    // eventFilter() and a branch in setMode() and view().
    const std::tuple<QRadioButton *, QLineEdit *, Mode> boxes[] = {{Radio_SWorkID, Ed_WorkID, Mode::Id},
                                                                   {Radio_SPaperNum, Ed_PaperNum, Mode::Paper},
                                                                   {Radio_SDate, MaskDate, Mode::Date},
                                                                   {Radio_SStuffID, Ed_StufName, Mode::Stuff}};
    // Counts grid columns as pairs are added: the radio buttons land in 0, 2, 4 and 6 and the
    // boxes in 1, 3, 5 and 7. It ends at 8, which is the span the browse hint takes in the row
    // below.
    int column = 0;
    for (const auto &[r, e, mode] : boxes) {
        grid->addWidget(r, 0, column++);
        grid->addWidget(e, 0, column++);
        // The mode is copied into the handler because the array does not outlive this method.
        connect(r, &QRadioButton::clicked, this, [this, mode] { setMode(mode); });
    }
    m_browseHint = new QLabel(u"مرور = Page Up , Page Down"_s, search);
    m_browseHint->hide();
    grid->addWidget(m_browseHint, 1, 0, 1, column);
    layout->addWidget(search);
}

void TForm_Ed_MadeStuff::buildButtons(QLayout *layout)
{
    auto *bar = new QWidget(this);
    auto *buttons = new QHBoxLayout(bar);
    Bit_View = button(bar, "Bit_View", u"نمايش F5"_s);
    Bit_Edit = button(bar, "Bit_Edit", u"ويرايش F2"_s);
    Bit_Del = button(bar, "Bit_Del", u"پاک F8"_s);
    Bit_Print = button(bar, "Bit_Print", u"چاپ F11"_s);
    Bit_DesignPrint = button(bar, "Bit_DesignPrint", u"طراحی چاپ"_s);
    Bit_F4 = button(bar, "Bit_F4", u"جستجوي ستوني F4"_s);
    Bit_Exit = button(bar, "Bit_Exit", u"بستن Esc"_s);
    for (QPushButton *b : {Bit_View, Bit_Edit, Bit_Del, Bit_Print, Bit_DesignPrint, Bit_F4, Bit_Exit})
        buttons->addWidget(b);
    connect(Bit_View, &QPushButton::clicked, this, &TForm_Ed_MadeStuff::view);
    connect(Bit_Edit, &QPushButton::clicked, this, &TForm_Ed_MadeStuff::editCurrent);
    connect(Bit_Del, &QPushButton::clicked, this, &TForm_Ed_MadeStuff::deleteCurrent);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printCurrent(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printCurrent(true); });
    // Opens the grid's own search panel, but not over an empty list. The F4 key clicks this
    // button, so the check serves both ways in.
    connect(Bit_F4, &QPushButton::clicked, this, [this] {
        if (!m_rows.IsEmpty())
            DBGrid_Work->setSearchPanelVisible(true);
    });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(bar);
}

// The count sits under IDMain and the sums under ValueUnit01 and the cost field, which are the id,
// quantity and cost fields of the productions profile. The ticked totals are written to the
// profile's fields, so the two have to stay the same.
void TForm_Ed_MadeStuff::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    addColumn(c, u"IDMain"_s, u"برگه ساخته شده|شناسه"_s, 70, true, F::Count);
    addColumn(c, u"PaperNum"_s, u"برگه ساخته شده|ش.برگه"_s, 70, true);
    addColumn(c, u"DocDate"_s, u"برگه ساخته شده|تاریخ"_s, 80, true);
    addColumn(c, u"ID_Doc"_s, u"برگه ساخته شده|ش.سند"_s, 60, true);
    addColumn(c, u"NameAcc"_s, u"برگه ساخته شده|حساب"_s, 120, true);
    addColumn(c, u"Id_MainMaterial4Stuff"_s, u"کالا|شناسه آنالیز"_s, 80, true);
    addColumn(c, u"Shakhes"_s, u"کالا|شاخص"_s, 70, true);
    addColumn(c, u"NameStuff"_s, u"کالا|نام"_s, 160, true);
    addColumn(c, u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 70, true, F::Sum);
    addColumn(c, u"NameUnit01"_s, u"واحد جزء|نام"_s, 60, true);
    addColumn(c, u"Fee"_s, u"بهای میانگین"_s, 90, true, F::None, u"#,##0.00"_s);
    addColumn(c, kCost, u"بهای کل"_s, 110, true, F::Sum, u"#,##0.00"_s);
    DBGrid_Work->setGridColumns(tickedColumns(std::move(c)));
    DBGrid_Work->setFooterVisible(true);
}

// ------------------------------------------------------------------ search

void TForm_Ed_MadeStuff::prepare()
{
    // Keeps view() from reading the database until the boxes are cleared, the newest values
    // fetched and the mode set.
    m_canLoad = false;
    m_wentToEdit = false;
    for (QLineEdit *e : {Ed_WorkID, Ed_PaperNum, MaskDate, Ed_StufName, Ed_StuffID, Ed_StuffShakhes})
        e->clear();
    const Stepping steps(m_s.env->connection(), m_profile.kind, int(m_s.env->details().YearsID), kStepProcedure);
    try {
        Ed_WorkID->setText(steps.highest(Stepping::Box::DocumentNumber));
        MaskDate->setText(steps.highest(Stepping::Box::Date));
    } catch (const std::exception &e) {
        // The failure is reported and the preparation goes on, possibly with empty boxes; view()
        // tests the id before it loads anything.
        m_s.env->reportError(&e, false, u"Finding the newest production failed"_s, objectName());
    }
    setMode(Mode::Id);
    m_canLoad = true;
    view();
}

// Brings the radio buttons, the hint and the focus in line with the mode. Any mode without a box
// of its own, such as Mode::None, lands in the id box.
void TForm_Ed_MadeStuff::setMode(Mode mode)
{
    // Stored before the focus moves, since eventFilter() compares the focused box with m_mode and
    // would call back into this method if it were still the old one.
    m_mode = mode;
    Radio_SWorkID->setChecked(mode == Mode::Id);
    Radio_SPaperNum->setChecked(mode == Mode::Paper);
    Radio_SDate->setChecked(mode == Mode::Date);
    Radio_SStuffID->setChecked(mode == Mode::Stuff);
    m_browseHint->setVisible(mode != Mode::None);
    QLineEdit *box = mode == Mode::Paper  ? Ed_PaperNum
                     : mode == Mode::Date  ? MaskDate
                     : mode == Mode::Stuff ? Ed_StufName
                                           : Ed_WorkID;
    box->setFocus();
}

// The one query behind both the list and goodsOf(). A criterion that is not wanted goes in as 0 or
// an empty date, and a single date serves as both ends of the range. Exceptions are not caught
// here, so callers have to handle them, as view() and deleteCurrent() do.
DataSet TForm_Ed_MadeStuff::linesOf(qint64 idMain, qint64 paper, qint64 stuff, const QString &date) const
{
    return m_s.env->connection().call(u"AV_MainRow_MadeStuff"_s, {{u"@IDMain_In"_s, idMain},
                                                                  {u"@PaperNum_In"_s, paper},
                                                                  {u"@IdMainMaterial4Stuff_In"_s, 0},
                                                                  {u"@IdStuff_In"_s, stuff},
                                                                  {u"@DocDate01"_s, date},
                                                                  {u"@DocDate02"_s, date},
                                                                  {u"@ID4_TypeFee"_s, 1},
                                                                  {u"@IDInput_In"_s, m_profile.kind},
                                                                  {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
}

// Loads the lines for the current mode; false means not prepared, a missing value or a failed
// read. An empty result still counts as true.
bool TForm_Ed_MadeStuff::view()
{
    // Lowered before anything else, because a message box shown below takes the activation and
    // gives it back; with the flag still up changeEvent() would then call view() again.
    m_wentToEdit = false;
    DataGridModel *model = DBGrid_Work->dataModel();
    for (const QString &field : {m_profile.idField, m_profile.quantityField, m_profile.costField})
        if (!field.isEmpty())
            model->setTickedFooterTextOf(field, QString());
    if (!m_canLoad)
        return false;
    const QString missing = MadeListRules::missingValueMessage(m_mode, Ed_WorkID->text(), Ed_PaperNum->text(),
                                                               MaskDate->text(), Ed_StuffID->text());
    if (!missing.isEmpty()) {
        FAMessageDlgShow(missing, u"خطا"_s, u"بازگشت"_s, QString(), mtError, 0, 0, true, false);
        return false;
    }
    try {
        // Exactly one argument carries a value, chosen by the mode: paper number 42 gives
        // linesOf(0, 42, 0, empty date). The boxes of the other modes may still hold text, and it
        // is ignored.
        m_rows.load(linesOf(m_mode == Mode::Id ? Ed_WorkID->text().toLongLong() : 0,
                            m_mode == Mode::Paper ? Ed_PaperNum->text().toLongLong() : 0,
                            m_mode == Mode::Stuff ? Ed_StuffID->text().toLongLong() : 0,
                            m_mode == Mode::Date ? MaskDate->text() : QString()));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Listing the productions failed"_s, objectName());
        return false;
    }
    // The ticks are record numbers of the previous list and would mark unrelated lines in the new
    // one.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.First();
    showExplanation();
    return true;
}

void TForm_Ed_MadeStuff::step(bool up)
{
    // The focused box decides what is stepped. The goods name has no stepping, so with the focus
    // there or in the grid the method ends without doing anything.
    QLineEdit *box = MaskDate->hasFocus()      ? MaskDate
                     : Ed_PaperNum->hasFocus() ? Ed_PaperNum
                     : Ed_WorkID->hasFocus()   ? Ed_WorkID
                                               : nullptr;
    if (!box)
        return;
    const Stepping stepping(m_s.env->connection(), m_profile.kind, int(m_s.env->details().YearsID), kStepProcedure);
    const Stepping::Box which = box == MaskDate      ? Stepping::Box::Date
                                : box == Ed_PaperNum ? Stepping::Box::PaperNumber
                                                     : Stepping::Box::DocumentNumber;
    const QString before = box->text().trimmed();
    const auto next = stepping.step(which, up ? Stepping::Direction::Up : Stepping::Direction::Down, before);
    // Without an answer the box keeps its text and the list its lines.
    if (!next)
        return;
    box->setText(*next);
    // Saves a reload when stepping gave back the text that was already there; "42" to "43" reads
    // the list again, "42" to "42" does not.
    if (*next != before)
        view();
}

void TForm_Ed_MadeStuff::pickStuff()
{
    MadeListServices::ChosenStuff chosen;
    // The choice is gathered in a local, so a cancelled pick changes neither the boxes nor the
    // list.
    if (!m_s.pickStuff || !m_s.pickStuff(this, chosen))
        return;
    Ed_StuffID->setText(QString::number(chosen.id));
    Ed_StufName->setText(chosen.name);
    Ed_StuffShakhes->setText(QString::number(chosen.shakhes));
    // view() uses the picked id in goods mode alone, so the mode is switched before the list is
    // read.
    setMode(Mode::Stuff);
    view();
}

// ------------------------------------------------------------------ lines

qint64 TForm_Ed_MadeStuff::currentWhole(const QString &field) const
{
    return CurrentRow::whole(m_rows, field);
}

void TForm_Ed_MadeStuff::showExplanation()
{
    // A closed or empty table, or a position past the last line, gives a blank text, so no
    // explanation of an earlier line is left standing.
    const bool any = m_rows.Active() && !m_rows.IsEmpty() && !m_rows.Eof();
    DBT_MnExplan->setText(any ? m_rows.value(m_profile.explanationField).toString() : QString());
}

void TForm_Ed_MadeStuff::fillSelectionFooters()
{
    QVector<int> positions;
    // Turns record numbers counted from 1 into positions counted from 0: ticked records 2 and 5
    // become 1 and 4.
    for (int recNo : DBGrid_Work->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const BillListRules::SelectionFooters f =
        BillListRules::selectionFooters(m_rows, positions, m_profile.costField, m_profile.quantityField);
    DataGridModel *model = DBGrid_Work->dataModel();
    model->setTickedFooterTextOf(m_profile.quantityField, f.quantity);
    // Without a cost field just the quantity total is shown; the count of ticked lines is left out
    // together with the cost.
    if (!m_profile.costField.isEmpty()) {
        model->setTickedFooterTextOf(m_profile.idField, f.count);
        model->setTickedFooterTextOf(m_profile.costField, f.cost);
    }
    DBGrid_Work->viewport()->update();
}

int TForm_Ed_MadeStuff::editKindOfCurrent() const
{
    // The kind of editor follows from the bill id on the current line, so two lines of one list
    // may open in different editors.
    return MadeListRules::editKindOf(currentWhole(u"Id_MainMaterial4Stuff"_s));
}

qint64 TForm_Ed_MadeStuff::kardexGoods() const
{
    return currentWhole(u"Id_Stuff"_s);
}

void TForm_Ed_MadeStuff::editCurrent()
{
    const qint64 id = currentWhole(m_profile.idField);
    if (id < 1 || !m_s.editDocument)
        return;
    m_s.editDocument(editKindOfCurrent(), quint32(id));
    // Raised after the callback returns, so an activation change during the call does not reload
    // the list; the next activation does.
    m_wentToEdit = true;
}

// Builds the text that goes with a deletion from two reads: the document's made lines by id, and
// its consumed goods, with 0 for the row filters. Either read may throw, and the caller has to
// catch it.
QString TForm_Ed_MadeStuff::goodsOf(qint64 idMain) const
{
    const DataSet consumed = m_s.env->connection().call(
        u"AV_RowSubRow_MadeStuff"_s, {{u"@IDRow_In"_s, 0}, {u"@IDMain_In"_s, idMain}, {u"@IdStuffRow_In"_s, 0}});
    return MadeListRules::goodsText(linesOf(idMain, 0, 0, QString()), consumed);
}

// The whole document goes, whichever of its lines is current; its made and
// its consumed goods are walked again.
void TForm_Ed_MadeStuff::deleteCurrent()
{
    const qint64 id = currentWhole(m_profile.idField);
    if (id < 1 || !m_s.deleteDocument)
        return;
    QString goods;
    try {
        // The goods have to be read while the document still exists; after the deletion its lines
        // could no longer tell which goods it touched.
        goods = goodsOf(id);
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Reading the production failed"_s, objectName());
        // If the goods cannot be read, nothing is deleted, since the callback would otherwise get
        // an incomplete list of goods.
        return;
    }
    m_s.deleteDocument(quint32(id), goods);
    view();
}

// One path serves both the print and the design button; the flag is passed through to the callback
// unchanged.
void TForm_Ed_MadeStuff::printCurrent(bool design)
{
    const qint64 id = currentWhole(m_profile.idField);
    if (id >= 1 && m_s.print)
        m_s.print(quint32(id), design);
}

void TForm_Ed_MadeStuff::printStorePaper()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.printStorePaper)
        m_s.printStorePaper(quint32(id));
}

// Writes the loaded lines to a spreadsheet and answers the exporter's path. Without rows, or after
// a reported GridExportError, the answer is empty; other exceptions reach the caller.
QString TForm_Ed_MadeStuff::exportRows()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return {};
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export},
                          this);
    const MadeListRules::ExportNames names =
        MadeListRules::exportNames(m_mode, Ed_WorkID->text(), Ed_PaperNum->text(), MaskDate->text(),
                                   Ed_StuffShakhes->text(), m_profile.exportPrefix, m_profile.stuffCaption);
    QList<GridColumn> columns;
    // Leaves out checkbox columns, which hold the selection on screen and no document data.
    for (const GridColumn &c : DBGrid_Work->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), columns, names.sheet, names.detail, QString(),
                                            true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the productions failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

bool TForm_Ed_MadeStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const std::pair<QObject *, Mode> boxes[] = {
            {Ed_WorkID, Mode::Id}, {Ed_PaperNum, Mode::Paper}, {MaskDate, Mode::Date}, {Ed_StufName, Mode::Stuff}};
        // Acts just on a real change of mode, so the setFocus() inside setMode() does not set off
        // another call.
        for (const auto &[box, mode] : boxes)
            if (watched == box && m_mode != mode)
                setMode(mode);
    } else if (event->type() == QEvent::MouseButtonPress && watched == Ed_StufName) {
        pickStuff();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The goods box is filled by the picker alone, so Enter, visible characters and also
        // Backspace and Delete open it. The last two are named by key, which makes them work
        // whatever text they carry. Arrows and the page keys are let through.
        if (watched == Ed_StufName && (enter || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
                                       || !key->text().trimmed().isEmpty())) {
            pickStuff();
            return true;
        }
        if (enter && (watched == Ed_WorkID || watched == Ed_PaperNum || watched == MaskDate)) {
            view();
            // Enter ends here; passed on, it would reach the box and perhaps the window after the
            // search has already run.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Ed_MadeStuff::keyPressEvent(QKeyEvent *event)
{
    // Just Ctrl on its own counts. Ctrl and Shift with F5 therefore refreshes the list instead of
    // opening the goods card.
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
    case Qt::Key_F4:
        // Goes through the button so that the empty-list check in its click handler applies to the
        // key as well.
        Bit_F4->click();
        return;
    case Qt::Key_F5:
        if (ctrl) {
            const qint64 goods = kardexGoods();
            if (goods >= 1 && m_s.route)
                m_s.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
        } else {
            view();
        }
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

void TForm_Ed_MadeStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    prepare();
    // A layout code of 0 means the profile keeps no saved layout. The same test and code are used
    // in closeEvent(), so what is saved there is what is restored here.
    if (m_s.env && m_profile.layoutCode != 0)
        FormSettings(*m_s.env, m_profile.layoutCode, int(m_profile.layoutCode)).restore(this, DBGrid_Work);
}

// Back from an edit started here, the list is read again.
void TForm_Ed_MadeStuff::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event on losing the activation as well, hence the isActiveWindow() test.
    // view() lowers the flag again, so one edit leads to one reload and ordinary window switching
    // to none.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_wentToEdit)
        view();
}

void TForm_Ed_MadeStuff::closeEvent(QCloseEvent *event)
{
    // The layout is saved first, while the grid still shows its rows and columns as the user left
    // them.
    if (m_s.env && m_profile.layoutCode != 0)
        FormSettings(*m_s.env, m_profile.layoutCode, int(m_profile.layoutCode)).save(this, DBGrid_Work);
    // Clearing the ticks before closing the table means a tick change signalled here still has
    // rows for fillSelectionFooters() to read.
    DBGrid_Work->dataModel()->clearTicks();
    m_rows.Close();
    QWidget::closeEvent(event);
}
