/*
 * Runs the common part of the document lists: it builds the window from a Layout, searches by one
 * of six keys, and carries out the commands on the current row. A derived list calls buildLayout
 * while it is constructed, and showEvent later calls its setUp. A search goes from Bit_ViewClick
 * through checkKey and searchParams to loadRows, which fills DataSP_AV_ReportWorkStuff, and then
 * to afterSearch. The grid, the detail labels, the sums and the commands all work on that one
 * table. Nothing is loaded while FactorType is 0 or CanShow_Report is false.
 */
#include "invoices/list/WorkStuffListBase.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/settings/FormSettings.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The validator holds back typed characters other than 0 to 9 and accepts an empty box; text set
// by code, as stepBox does, is not checked by it. It is a child of the edit and is deleted with
// it.
QLineEdit *keyEdit(const QString &name, int maxLength, bool digits, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    if (digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

} // namespace

// The name becomes the object name, which is also what reportError receives as the place of a
// failure. Right-to-left layout is set on the window and passes down to the children.
WorkStuffListBase::WorkStuffListBase(WorkStuffListServices services, const QString &name, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(name);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

WorkStuffListBase::~WorkStuffListBase() = default;

// ------------------------------------------------------------------ build

QWidget *WorkStuffListBase::buildSearch(const QString &reviewHint)
{
    auto *group = new QGroupBox(u"  جستجو بر اساس    "_s, this);
    group->setObjectName(u"RzGroup_Search"_s);
    auto *grid = new QVBoxLayout(group);
    Ed_FactorID = keyEdit(u"Ed_FactorID"_s, 10, true, group);
    Ed_DocNum = keyEdit(u"Ed_DocNum"_s, 10, true, group);
    Ed_PaperNum = keyEdit(u"Ed_PaperNum"_s, 10, true, group);
    MaskDate = keyEdit(u"MaskDate"_s, 10, false, group);
    // The mask supplies the slashes, and text() drops the blanks: an untouched box reads as two
    // slashes, a full date as ten characters. keyText relies on that length.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Ed_RowDesc = keyEdit(u"Ed_RowDesc"_s, 100, false, group);
    Ed_RowFee = keyEdit(u"Ed_RowFee"_s, 12, true, group);
    // This order becomes the order of m_searchRadios, where chooseSearch looks up int(type) - 1.
    // The entries therefore have to follow the numbering of SearchType, counted from 1, and editOf
    // has to list the boxes in the same order.
    const struct
    {
        QString caption;
        QString name;
        SearchType type;
        QLineEdit *edit;
    } keys[] = {{u"شناسه"_s, u"Radio_SFactorID"_s, SearchType::Id, Ed_FactorID},
                {u"ش. سند"_s, u"Radio_SDocNum"_s, SearchType::DocNum, Ed_DocNum},
                {u"ش. حواله"_s, u"Radio_SPaperNum"_s, SearchType::PaperNum, Ed_PaperNum},
                {u"تاريخ"_s, u"Radio_SDate"_s, SearchType::Date, MaskDate},
                {u"شرح رديف کالا"_s, u"Radio_SRowDesc"_s, SearchType::RowDesc, Ed_RowDesc},
                {u"مبلغ "_s, u"Radio_SRowFee"_s, SearchType::RowFee, Ed_RowFee}};
    for (const auto &key : keys) {
        auto *line = new QHBoxLayout;
        auto *radio = new QRadioButton(key.caption, group);
        radio->setObjectName(key.name);
        // Type and box are copied out because the lambda outlives both the loop and the local
        // array.
        const SearchType type = key.type;
        QLineEdit *edit = key.edit;
        // The radio's click puts the cursor into its box.
        connect(radio, &QRadioButton::clicked, this, [this, type, edit] {
            chooseSearch(type);
            edit->setFocus();
        });
        line->addWidget(radio);
        line->addWidget(key.edit, 1);
        grid->addLayout(line);
        // The filter gives the box its Enter, PgUp and PgDn, and makes focus alone choose the key
        // type.
        key.edit->installEventFilter(this);
        m_searchRadios << radio;
    }
    Label_ReviewDoc = new QLabel(reviewHint, group);
    Label_ReviewDoc->setObjectName(u"Label_ReviewDoc"_s);
    grid->addWidget(Label_ReviewDoc);
    return group;
}

// The order matters beyond the looks: buildGrid creates m_grid, which is then placed and later
// receives the menu's actions, and buildButtons creates m_copyMenu, which addMenu hangs under the
// copy entry. Moving addMenu forward would use pointers that are not set yet. The kinds panel
// comes ready made and is reparented to the work panel by the layout.
void WorkStuffListBase::buildLayout(const Layout &layout)
{
    auto *box = new QVBoxLayout(this);
    auto *work = new QWidget(this);
    work->setObjectName(u"Panel_Work"_s);
    auto *top = new QHBoxLayout(work);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(layout.kinds);
    top->addWidget(buildSearch(layout.reviewHint), 1);
    box->addWidget(work);
    box->addWidget(buildDetail(layout.detailFirst, layout.detailSecond));
    buildGrid(layout.gridName, layout.columns);
    box->addWidget(m_grid, 1);
    box->addWidget(buildButtons(layout));
    addMenu(layout.menu);
}

QList<WorkStuffListBase::Command> WorkStuffListBase::viewEditDeleteButtons()
{
    return {{u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); }},
            {u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); }},
            {u"Bit_Del"_s, u"پاک F8"_s, [this] { Bit_DelClick(); }}};
}

// The empty function is a mark: addMenu gives an entry without one the copy menu as its submenu.
WorkStuffListBase::Command WorkStuffListBase::copyEntry(const QString &name)
{
    return {name, u"رونوشت (کپی) در عملیات دیگر"_s, {}};
}

QList<WorkStuffListBase::Command> WorkStuffListBase::rowLookupEntries()
{
    return {{u"N_EditStuff"_s, u"ویرایش کالا"_s, [this] { editGoods(); }},
            {u"N_KardexStuff"_s, u"کاردکس کالا Ctrl+F5"_s, [this] { rowKardex(); }},
            {u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F6"_s, [this] { rowAccountReport(); }}};
}

WorkStuffListBase::Command WorkStuffListBase::exportEntry()
{
    return {u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); }};
}

GridColumn WorkStuffListBase::listColumn(const QString &field, const QString &title, int width,
                                         GridColumn::Footer footer, const QString &format)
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

// Lays each list out as one row and remembers the value label with its field in m_details, from
// which showDetail refills it. The caption's object name takes a suffix so that the plain name
// stays with the value.
QWidget *WorkStuffListBase::buildDetail(const QList<DetailText> &first, const QList<DetailText> &second)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Detail"_s);
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    for (const QList<DetailText> *texts : {&first, &second}) {
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        for (const DetailText &t : *texts) {
            auto *caption = new QLabel(t.caption, panel);
            caption->setObjectName(t.name + u"_Caption"_s);
            row->addWidget(caption);
            auto *value = new QLabel(panel);
            value->setObjectName(t.name);
            row->addWidget(value, 1);
            m_details.append({value, t.field});
        }
    }
    return panel;
}

void WorkStuffListBase::buildGrid(const QString &name, const QList<GridColumn> &columns)
{
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(name);
    // The grid is bound to the member table, so a search refills that table in place and the
    // binding made here serves for the life of the window.
    m_grid->setTable(&DataSP_AV_ReportWorkStuff);
    m_grid->setFooterVisible(true);
    m_grid->setFilterRowVisible(true);
    m_grid->setSearchPanelVisible(true);
    m_grid->setGridColumns(columns);
    // With this policy Qt shows the grid's own actions as its context menu, so addMenu just has to
    // add them to the grid.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Bit_PrintClick is virtual, so a double click prints in the manner of the derived list.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintClick(); });
    connect(m_grid->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionSums(); });
    connect(m_grid->dataModel(), &DataGridModel::currentRecordChanged, this, [this] { showDetail(); });
}

QWidget *WorkStuffListBase::buildButtons(const Layout &layout)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Buttons"_s);
    auto *row = new QHBoxLayout(panel);
    for (const Command &c : layout.buttons)
        addButton(row, c.name, c.text, c.run);
    // Created empty and filled by fillCopyMenu; the button here and the entry in the context menu
    // share this one menu.
    m_copyMenu = new QMenu(this);
    m_copyMenu->setObjectName(layout.copyMenu);
    addButton(row, layout.copyButton, u"رونوشت (کپی) در عملیات دیگر"_s, [this] { m_copyMenu->popup(QCursor::pos()); });
    row->addStretch(1);
    addButton(row, u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

// A button needs a function that can be called: an empty std::function would throw when clicked.
// Entries without one, such as copyEntry, belong in the menu, where addMenu handles them.
QPushButton *WorkStuffListBase::addButton(QHBoxLayout *row, const QString &name, const QString &text,
                                          std::function<void()> run)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, std::move(run));
    row->addWidget(b);
    return b;
}

void WorkStuffListBase::addMenu(const QList<Command> &menu)
{
    for (const Command &c : menu) {
        auto *a = new QAction(c.text, this);
        a->setObjectName(c.name);
        if (c.run)
            connect(a, &QAction::triggered, this, c.run);
        else
            a->setMenu(m_copyMenu);
        m_grid->addAction(a);
    }
}

// setUp may run many times in the window's life, so a menu that already has entries is left alone
// and they are not doubled. The filler gets the address of m_copySource; showDetail assigns new
// contents to that same object, so the address stays valid as long as the window.
void WorkStuffListBase::fillCopyMenu()
{
    if (m_services.fillCopyMenu && m_copyMenu && m_copyMenu->isEmpty())
        m_services.fillCopyMenu(m_copyMenu, &m_copySource);
}

// ------------------------------------------------------------------ show

void WorkStuffListBase::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the user's search and rows; a show by the program starts
    // afresh through setUp.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        setUp();
}

void WorkStuffListBase::closeEvent(QCloseEvent *event)
{
    // The derived settings() dereferences the environment, hence the test. Ticks and rows are
    // dropped because the same window may be shown again, and setUp should then find an empty
    // list.
    if (m_services.env)
        settings().save(this, m_grid);
    m_grid->dataModel()->clearTicks();
    DataSP_AV_ReportWorkStuff.Close();
    QWidget::closeEvent(event);
}

// Like yearsId, this reads the hub's details at the time of the call and needs an environment;
// callers have to make sure there is one.
int WorkStuffListBase::userId() const
{
    return int(m_services.env->details().UserID);
}

int WorkStuffListBase::yearsId() const
{
    return int(m_services.env->details().YearsID);
}

// Puts the kind's highest date and number into their boxes as ready keys, without searching. The
// values are read one after the other, so if the second read throws, the date box is already new
// while the number box keeps its old text.
void WorkStuffListBase::fillNewest(int kind)
{
    try {
        DocumentListStepping step(m_services.env->connection(), kind, yearsId());
        MaskDate->setText(step.highest(DocumentListStepping::Box::Date));
        Ed_FactorID->setText(step.highest(DocumentListStepping::Box::DocumentNumber, true));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the newest document failed"_s, objectName());
    }
}

// ------------------------------------------------------------------ key

void WorkStuffListBase::setColumnsVisible(const QStringList &fields, bool visible)
{
    // Works on a copy of the columns and hands it back once, after the loop, and then just if a
    // column really changed, so that repeated calls with the same answer leave the grid untouched.
    QList<GridColumn> columns = m_grid->gridColumns();
    bool changed = false;
    for (GridColumn &c : columns)
        if (fields.contains(c.FieldName) && c.Visible != visible) {
            c.Visible = visible;
            changed = true;
        }
    if (changed)
        m_grid->setGridColumns(columns);
}

void WorkStuffListBase::setColumnFormat(const QString &field, const QString &format)
{
    QList<GridColumn> columns = m_grid->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == field && c.DisplayFormat != format) {
            // The first column with the field that needs the new format ends the search, and a
            // column that has it already causes no reset of the grid.
            c.DisplayFormat = format;
            m_grid->setGridColumns(columns);
            return;
        }
}

void WorkStuffListBase::chooseSearch(SearchType type)
{
    // setChecked does not emit clicked, so the lambda that moves the focus does not run from here;
    // that lets the event filter call this on FocusIn. The hint about PgUp and PgDn is hidden for
    // the two keys that cannot be stepped.
    SearchType_ = type;
    m_searchRadios.at(int(type) - 1)->setChecked(true);
    Label_ReviewDoc->setVisible(type != SearchType::RowDesc && type != SearchType::RowFee);
}

QLineEdit *WorkStuffListBase::editOf(SearchType type) const
{
    // Same order as the keys in buildSearch, since the type's number less 1 is the index. The
    // const_cast takes off the const that this array adds itself.
    const QLineEdit *edits[] = {Ed_FactorID, Ed_DocNum, Ed_PaperNum, MaskDate, Ed_RowDesc, Ed_RowFee};
    return const_cast<QLineEdit *>(edits[int(type) - 1]);
}

QString WorkStuffListBase::keyText(SearchType type) const
{
    // A date not typed in full counts as none.
    if (type == SearchType::Date)
        return MaskDate->text().trimmed().size() == 10 ? MaskDate->text().trimmed() : QString();
    return editOf(type)->text();
}

// ------------------------------------------------------------------ rows

void WorkStuffListBase::Bit_ViewClick()
{
    // The old rows, sums and detail texts go before the checks, so a refused kind or a bad key
    // leaves an empty list and not the rows of the search before.
    clearSelectionSums();
    DataSP_AV_ReportWorkStuff.Close();
    showDetail();
    if (FactorType == 0 || !CanShow_Report || !m_services.env)
        return;
    const QString key = keyText(SearchType_);
    const WorkStuffListRules::KeyCheck check = checkKey(SearchType_, key);
    // A refused key has two forms: with a message the user is told, without one the list simply
    // stays empty.
    if (!check.run) {
        if (!check.message.isEmpty())
            tell(check.message);
        return;
    }
    loadRows(searchParams(SearchType_, key));
    // Also runs when loadRows failed, since that method reports the exception itself and returns
    // normally; an override must cope with an empty table.
    afterSearch();
}

void WorkStuffListBase::loadRows(const ProcParams &params)
{
    try {
        DataSP_AV_ReportWorkStuff.load(m_services.env->connection().call(u"AV_ReportWorkStuff"_s, params));
        // Completes the rows inside the same try, so a failure in the computing closes the table
        // as well and no half-computed rows stay in the grid.
        WorkStuffPriceList::computeRows(DataSP_AV_ReportWorkStuff);
    } catch (const std::exception &e) {
        DataSP_AV_ReportWorkStuff.Close();
        m_services.env->reportError(&e, true, u"Reading the documents failed"_s, objectName());
    }
    // A filter left from the last search could hide the rows just read.
    m_grid->dataModel()->clearFilters();
    DataSP_AV_ReportWorkStuff.First();
    showDetail();
}

void WorkStuffListBase::showDetail()
{
    const bool any = hasRows();
    for (const auto &[label, field] : std::as_const(m_details))
        label->setText(any ? DataSP_AV_ReportWorkStuff.value(field).toString() : QString());
    // Rebuilt whenever the current record changes, so a copy command reads the document and kind
    // of the row the user is on. It is a table of a single record, and First makes that record
    // current.
    m_copySource = DataSet({u"IdMain"_s, u"ID_Input"_s}, {{currentWhole(u"IdMain"_s), currentWhole(u"ID_Input"_s)}});
    m_copySource.First();
}

bool WorkStuffListBase::hasRows() const
{
    return CurrentRow::present(DataSP_AV_ReportWorkStuff);
}

qint64 WorkStuffListBase::currentWhole(const QString &field) const
{
    return CurrentRow::whole(DataSP_AV_ReportWorkStuff, field);
}

// ------------------------------------------------------------------ sums

void WorkStuffListBase::clearSelectionSums()
{
    m_grid->dataModel()->clearTickedFooterTexts();
    m_grid->viewport()->update();
}

void WorkStuffListBase::fillSelectionSums()
{
    // Clearing first means that taking away the last tick leaves no old sums behind, as the method
    // then returns with nothing to write.
    clearSelectionSums();
    QVector<int> positions;
    // Record numbers count from 1 and positions from 0: ticks on records 1 and 3 become positions
    // 0 and 2.
    for (int recNo : m_grid->dataModel()->tickedRecNos())
        positions << recNo - 1;
    if (positions.isEmpty())
        return;
    const WorkStuffListRules::SelectionSums sums =
        WorkStuffListRules::selectionSums(DataSP_AV_ReportWorkStuff, positions);
    DataGridModel *model = m_grid->dataModel();
    model->setTickedFooterTextOf(u"StuffDesc"_s, u"جمع انتخاب ها"_s);
    model->setTickedFooterTextOf(u"ValueUnit02"_s, sums.valueUnit02);
    model->setTickedFooterTextOf(u"ValueUnit01"_s, sums.valueUnit01);
    model->setTickedFooterTextOf(u"FinalFeeRow"_s, sums.finalFee);
    model->setTickedFooterTextOf(u"ProfitLosses_AVG_Fee"_s, sums.profitAverage);
    model->setTickedFooterTextOf(u"ProfitLosses_LastBuy_Fee"_s, sums.profitLastBuy);
    m_grid->viewport()->update();
}

// ------------------------------------------------------------------ commands

void WorkStuffListBase::Bit_EditClick()
{
    // Rows of the settlement kind are not opened here. The row's own id goes along with the
    // document's, so the editor is told which goods line was chosen.
    const qint64 idMain = currentWhole(u"IdMain"_s);
    const int kind = int(currentWhole(u"ID_Input"_s));
    if (idMain < 1 || kind == kSettlementKind || !m_services.editDocument)
        return;
    m_services.editDocument(kind, quint32(idMain), quint32(currentWhole(u"id"_s)));
}

void WorkStuffListBase::tell(const QString &text) const
{
    if (m_services.prompts)
        m_services.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The delete hands on the goods of every row of the document, read again
// for its id, so that the hub recomputes their stock.
void WorkStuffListBase::Bit_DelClick()
{
    // A row without a document key or with number 0 is not deleted.
    const qint64 idMain = currentWhole(u"IdMain"_s);
    if (idMain < 1 || currentWhole(u"Id_WokInput"_s) == 0)
        return;
    const int kind = int(currentWhole(u"ID_Input"_s));
    QString goods;
    try {
        // Read afresh because the list may hold just some of the document's rows, for example
        // those matching a description. A failed read ends the command before the delete, since
        // the hub would lack the goods to recompute.
        goods = WorkStuffListRules::goodsListOf(m_services.env->connection().call(
            u"AV_ReportWorkStuff"_s, WorkStuffListRules::invoiceParams(idMain, yearsId())));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the document failed"_s, objectName());
        return;
    }
    if (m_services.deleteDocument)
        m_services.deleteDocument(kind, quint32(idMain), goods);
    // Must happen before Bit_ViewClick, which closes the table this number is read from. When the
    // list is searched by number, the refresh then asks for the document just handed over, so it
    // shows up again if it was not removed. With another key type chosen, the search repeats by
    // that key.
    Ed_FactorID->setText(QString::number(currentWhole(u"Id_WokInput"_s)));
    Bit_ViewClick();
}

void WorkStuffListBase::columnSearch()
{
    if (hasRows())
        GridColumnSearch::run(m_grid, this, u"Id_WokInput"_s);
}

void WorkStuffListBase::editGoods()
{
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods > 0 && m_services.editGoods)
        m_services.editGoods(quint32(goods));
}

void WorkStuffListBase::rowKardex()
{
    // Along with rowAccountReport this opens another form through the hub's route, by form code
    // and id; an id below 1 opens nothing.
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.route)
        m_services.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

void WorkStuffListBase::rowAccountReport()
{
    const qint64 account = currentWhole(u"Id_Acc"_s);
    if (account >= 1 && m_services.route)
        m_services.route(kAccountReportCode, u"گزارش حساب"_s, quint32(account));
}

QString WorkStuffListBase::N_ExportEhGrid2ExcelClick()
{
    // Returns the exporter's string, or an empty one when there is nothing to export, the list has
    // no sheet name or the export failed.
    if (!hasRows() || !m_services.env)
        return {};
    const WorkStuffListRules::ExportNames names = exportNames();
    if (names.sheet.isEmpty())
        return {};
    const TAppDetail &app = m_services.env->details();
    GridExporter exporter({m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                           app.Folder4Export},
                          this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    // The tick column and hidden columns stay out of the workbook, so columns the user may not see
    // do not get out through the export.
    QList<GridColumn> columns;
    for (const GridColumn &c : m_grid->dataModel()->columns())
        if (!c.Checkbox && c.Visible)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*m_grid->dataModel(), columns, names.sheet, names.detail, QString(),
                                            true);
    } catch (const GridExportError &e) {
        m_services.env->reportError(&e, true, u"Exporting the list failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

void WorkStuffListBase::stepBox(QLineEdit *box, bool up)
{
    using Box = DocumentListStepping::Box;
    // FactorType 0 means there is no permitted kind to step through.
    if (FactorType == 0)
        return;
    const Box which = box == Ed_DocNum     ? Box::VoucherNumber
                      : box == Ed_PaperNum ? Box::PaperNumber
                      : box == MaskDate    ? Box::Date
                                           : Box::DocumentNumber;
    const QString before = box->text().trimmed();
    std::optional<QString> next;
    try {
        const DocumentListStepping step = stepping();
        // An empty box first takes the highest value; only a value the
        // step itself changed searches.
        const QString from =
            step.step(which, DocumentListStepping::Direction::Highest, before).value_or(before);
        // Say the box is empty, 120 is the highest number and 118 the next below: on PgDn from is
        // 120, next is 118, and the box ends at 118 with a search. On PgUp, if no higher value is
        // found, the box shows 120 and no search runs.
        next = step.step(which, up ? DocumentListStepping::Direction::Up : DocumentListStepping::Direction::Down,
                         from);
        // Both steps have been read by now, so one that throws leaves the typed key as it was.
        if (from != before)
            box->setText(from);
        if (next && *next != from) {
            box->setText(*next);
            Bit_ViewClick();
        }
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Stepping through the documents failed"_s, objectName());
    }
}

bool WorkStuffListBase::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    // Ed_FactorID is the fallback, so a further box under this filter would count as the number
    // key unless it gets its own case.
    const SearchType type = box == Ed_DocNum     ? SearchType::DocNum
                            : box == Ed_PaperNum ? SearchType::PaperNum
                            : box == MaskDate    ? SearchType::Date
                            : box == Ed_RowDesc  ? SearchType::RowDesc
                            : box == Ed_RowFee   ? SearchType::RowFee
                                                 : SearchType::Id;
    // The event is not consumed; the box still needs it to take the focus.
    if (event->type() == QEvent::FocusIn)
        chooseSearch(type);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Combinations such as Ctrl+F5 are left to the box and, if it ignores them, reach
        // keyPressEvent. The keypad modifier is not in the mask, so Enter on the number pad works
        // as well.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(watched, event);
        const bool steps = type != SearchType::RowDesc && type != SearchType::RowFee;
        switch (key->key()) {
        case Qt::Key_Return:
        // Returning true keeps the key from the box and the window. The type is set again before
        // the search, so it is the box with the cursor that supplies the key.
        case Qt::Key_Enter: chooseSearch(type); Bit_ViewClick(); return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Descriptions and prices have no order of documents to step through, so the key goes
            // on to the box.
            if (!steps)
                break;
            chooseSearch(type);
            stepBox(box, key->key() == Qt::Key_PageUp);
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorkStuffListBase::keyPressEvent(QKeyEvent *event)
{
    // Masking drops modifiers such as the keypad's, and the comparisons are exact: Ctrl+F5 opens
    // the goods card, F5 alone searches, and Ctrl+Shift+F5 falls through to QWidget.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F5) {
        rowKardex();
        return;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F6) {
        rowAccountReport();
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F8: Bit_DelClick(); return;
        case Qt::Key_F11: Bit_PrintClick(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
