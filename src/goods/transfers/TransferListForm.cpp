/*
 * Shows the stored transfers in a grid and runs the commands on them. Each showing goes through
 * setUp, which puts the newest number and date in the search boxes and then loads the rows. The
 * search type and its box decide what Bit_ViewClick asks of the stored procedure, and the answer
 * refills one memory table. The grid, the detail labels, the sums and the commands all work from
 * that table, and editing, deleting, printing and routing are handed to callbacks in the services.
 * CanShow_Report holds back loading until setUp has got that far.
 */
#include "goods/transfers/TransferListForm.h"

#include "hub/settings/FormSettings.h"

#include "goods/transfers/TransferListRules.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sent both when the list is loaded and when a delete reads the transfer again, so both calls ask
// for the same kind of rows.
constexpr int kListLayout = 11;
const QString kSheetName = u"WorkStore_"_s;

using Footer = GridColumn::Footer;

GridColumn column(const QString &field, const QString &title, int width, Footer footer = Footer::None,
                  const QString &format = QString())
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

// The Checkbox flag is also what the export goes by when it leaves this column out.
GridColumn tick()
{
    GridColumn c = column(u"Id"_s, QString(), 24);
    c.Checkbox = true;
    return c;
}

// The columns in the order the lists bind them; the shared-goods list shows
// the stores' names instead of the destination goods.
QList<GridColumn> listColumns(bool sharedGoods)
{
    const QString source = u"انبار مبدا|"_s;
    // The footer counts on Id_WokInput and sums the two quantities; clearSelectionSums blanks the
    // ticked-row texts of these same three fields, so a change of footer fields here concerns it
    // too.
    QList<GridColumn> out{tick(), column(u"Id_WokInput"_s, u"عملیات|شناسه"_s, 55, Footer::Count),
                          column(u"DocDate"_s, u"عملیات|تاریخ"_s, 75)};
    if (sharedGoods)
        out << column(u"StoreName"_s, source + u"نام"_s, 100);
    out << column(u"Shakhes"_s, source + u"کالا|شاخص"_s, 60) << column(u"StuffDesc"_s, source + u"کالا|شرح"_s, 150)
        << column(u"ValueUnit02"_s, source + u"واحد کل|مقدار"_s, 60, Footer::Sum)
        << column(u"NameUnit02"_s, source + u"واحد کل|نام"_s, 60)
        << column(u"ValueUnit01"_s, source + u"واحد جزء|مقدار"_s, 60, Footer::Sum)
        << column(u"NameUnit01"_s, source + u"واحد جزء|نام"_s, 60)
        << column(u"Fee"_s, source + u"بهاي واحد"_s, 90, Footer::None, u"###,"_s);
    if (sharedGoods)
        out << column(u"StoreName_02"_s, u"انبار مقصد|نام"_s, 100);
    else
        out << column(u"shakhesStuff_02"_s, u"انبار مقصد|کالا|شاخص"_s, 60)
            << column(u"StuffDesc_02"_s, u"انبار مقصد|کالا|شرح"_s, 150);
    return out;
}

// The validator limits what is typed, not what setText puts in, so values written by setUp and
// stepBox are not checked by it. It is a child of the edit and is freed with it.
QLineEdit *digitsEdit(const QString &name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

} // namespace

TransferListForm::TransferListForm(TransferListServices services, bool sharedGoods, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_sharedGoods(sharedGoods)
{
    setLayoutDirection(Qt::RightToLeft);
    // The store-per-goods list keeps one size; the shared-goods list grows
    // and keeps the size it was left at.
    if (sharedGoods)
        setMinimumSize(985, 450);
    resize(985, 560);
    // Comes after the resize, because it locks whatever size the form has at this point: 985 by
    // 560.
    if (!sharedGoods)
        setFixedSize(size());
    buildUi();
}

TransferListForm::~TransferListForm() = default;

// ------------------------------------------------------------------ build

void TransferListForm::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *app = new QWidget(this);
    app->setObjectName(u"Panel_App"_s);
    auto *top = new QHBoxLayout(app);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(buildSearch(), 1);
    box->addWidget(app);

    DBGrid_WorkStore = new DBGridEh(this);
    DBGrid_WorkStore->setObjectName(u"DBGrid_WorkStore"_s);
    // The grid is given the address of the member table, so loading must refill that object and
    // not put another one in its place.
    DBGrid_WorkStore->setTable(&DataSP4_AV_Report_Store_InpOutStuff);
    DBGrid_WorkStore->setFooterVisible(true);
    DBGrid_WorkStore->setFilterRowVisible(!m_sharedGoods);
    DBGrid_WorkStore->setSearchPanelVisible(!m_sharedGoods);
    DBGrid_WorkStore->setGridColumns(listColumns(m_sharedGoods));
    // With this policy Qt builds the context menu from the grid's own actions, which addMenus adds
    // at the end of this method.
    DBGrid_WorkStore->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(DBGrid_WorkStore, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintClick(false); });
    connect(DBGrid_WorkStore->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillSelectionSums(); });
    connect(DBGrid_WorkStore->dataModel(), &DataGridModel::currentRecordChanged, this, [this] { showDetail(); });
    box->addWidget(DBGrid_WorkStore, 1);
    box->addWidget(buildDetail());
    box->addWidget(buildButtons());
    addMenus();
}

QWidget *TransferListForm::buildSearch()
{
    auto *group = new QGroupBox(u"  جستجو بر اساس    "_s, this);
    group->setObjectName(u"RzGroup_Search"_s);
    auto *row = new QHBoxLayout(group);
    Radio_SFactorID = new QRadioButton(u"شناسه"_s, group);
    Radio_SFactorID->setObjectName(u"Radio_SFactorID"_s);
    Ed_FactorID = digitsEdit(u"Ed_FactorID"_s, 10, group);
    Radio_SPaperNum = new QRadioButton(u"ش. حواله"_s, group);
    Radio_SPaperNum->setObjectName(u"Radio_SPaperNum"_s);
    Ed_PaperNum = digitsEdit(u"Ed_PaperNum"_s, 10, group);
    Radio_SDate = new QRadioButton(u"تاريخ"_s, group);
    Radio_SDate->setObjectName(u"Radio_SDate"_s);
    MaskDate = new QLineEdit(group);
    MaskDate->setObjectName(u"MaskDate"_s);
    // With an input mask, text() drops the blanks but keeps the separators, so an untouched box
    // reads "//" and not an empty string.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Label_ReviewDoc = new QLabel(u"مرور = Page Up , Page Down"_s, group);
    Label_ReviewDoc->setObjectName(u"Label_ReviewDoc"_s);
    const std::pair<QRadioButton *, SearchType> radios[] = {{Radio_SFactorID, SearchType::DocumentNumber},
                                                            {Radio_SPaperNum, SearchType::PaperNumber},
                                                            {Radio_SDate, SearchType::Date}};
    // The clicked signal comes from the user and not from setChecked, so code that checks a radio
    // itself must also set the search type, as setUp and eventFilter do.
    for (const auto &[radio, type] : radios)
        connect(radio, &QRadioButton::clicked, this, [this, type] { chooseSearch(type); });
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_SFactorID, Ed_FactorID, Radio_SPaperNum, Ed_PaperNum,
                                                       Radio_SDate, MaskDate, Label_ReviewDoc})
        row->addWidget(w);
    // The filter sees the keys before the line edit does, which lets Enter, PgUp and PgDn act on
    // the box that has the focus.
    for (QLineEdit *edit : {Ed_FactorID, Ed_PaperNum, MaskDate})
        edit->installEventFilter(this);
    return group;
}

QWidget *TransferListForm::buildDetail()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Detail"_s);
    auto *row = new QHBoxLayout(panel);
    // Gives back the caption together with the value label, because the hidden pairs below must
    // hide both.
    const auto pair = [panel, row](const QString &caption, const QString &name) {
        auto *label = new QLabel(caption, panel);
        auto *value = new QLabel(panel);
        value->setObjectName(name);
        row->addWidget(label);
        row->addWidget(value);
        return std::make_pair(label, value);
    };
    DBT_PaperNum = pair(u"حواله :"_s, u"DBT_PaperNum"_s).second;
    DBT_MnExplan = pair(u"توضيح :"_s, u"DBT_MnExplan"_s).second;
    // Bound like the others, but not shown.
    for (QLabel **hidden : {&DBT_Trans, &DBT_CarNum}) {
        const auto [label, value] = pair(QString(), hidden == &DBT_Trans ? u"DBT_Trans"_s : u"DBT_CarNum"_s);
        label->hide();
        value->hide();
        *hidden = value;
    }
    row->addStretch(1);
    return panel;
}

QWidget *TransferListForm::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    // The button is returned so that the caller can hide it at once. With the form as the
    // connection's context, the handler is not run after the form is gone.
    const auto add = [this, panel, row](const QString &name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
        return b;
    };
    add(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    add(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    add(u"Bit_Del"_s, u"پاک F8"_s, [this] { Bit_DelClick(); });
    add(u"Bit_Print"_s, u"چاپ برگه F11"_s, [this] { Bit_PrintClick(false); });
    add(u"Bit_DesignPrint"_s, u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); });
    // Kept for the layout of the list's family; they do nothing here.
    for (const auto &[name, text] : {std::pair{u"Bit_F10"_s, u"چاپ گزارش"_s}, std::pair{u"BitBtn6"_s, u"چگونگي تسويه"_s}})
        add(name, text, [] {})->hide();
    row->addStretch(1);
    add(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TransferListForm::addMenus()
{
    // The key names in the texts are only labels: no shortcut is set on the actions, and the keys
    // themselves are handled in keyPressEvent. A changed key has to be changed in both places.
    const auto action = [this](const QString &name, const QString &text, std::function<void()> run) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
        DBGrid_WorkStore->addAction(a);
    };
    action(u"N_EditFactore"_s, u"ویرایش F2"_s, [this] { Bit_EditClick(); });
    action(u"N_PrintFactore"_s, u"چاپ  F11"_s, [this] { Bit_PrintClick(false); });
    action(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    action(u"N_KardexStuff"_s, u"کاردکس کالا Ctrl+F5"_s, [this] { rowKardex(); });
    action(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
}

// ------------------------------------------------------------------ show

void TransferListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They must not reset the search and the rows the user is working with.
    if (!event->spontaneous())
        setUp();
}

// Every showing starts again on the newest transfer of the period.
void TransferListForm::setUp()
{
    // Stays false while the boxes are being filled, so a view command in between loads nothing.
    // Without an environment it remains false and the list stays empty.
    CanShow_Report = false;
    if (!m_services.env)
        return;
    // A failed read is reported and the set-up goes on with the boxes as far as they were filled,
    // so the form still opens and can be searched by hand. The paper number box is not touched
    // here and keeps its earlier text.
    try {
        const DocumentListStepping step = stepping();
        Ed_FactorID->setText(step.highest(DocumentListStepping::Box::DocumentNumber));
        MaskDate->setText(step.highest(DocumentListStepping::Box::Date));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the newest transfer failed"_s, objectName());
    }
    Radio_SFactorID->setChecked(true);
    chooseSearch(SearchType::DocumentNumber);
    settings().restore(this, DBGrid_WorkStore);
    // Must come before the call below, which would otherwise clear the sums and return without
    // loading.
    CanShow_Report = true;
    Bit_ViewClick();
}

// The grid's layout (topic 6) for both lists, and the size of the
// shared-goods list (1060700).
FormSettings TransferListForm::settings() const
{
    // The environment is dereferenced unchecked, so callers test it first: setUp returns early
    // without one, and closeEvent skips the saving.
    return FormSettings(*m_services.env, m_sharedGoods ? 1060700 : 6077067, kLayoutTopic);
}

void TransferListForm::closeEvent(QCloseEvent *event)
{
    if (m_services.env)
        settings().save(this, DBGrid_WorkStore);
    // The same instance can be shown again after closing, and setUp does not clear the selected
    // rows itself, so it is done here.
    DBGrid_WorkStore->clearSelectedRows();
    QWidget::closeEvent(event);
}

void TransferListForm::chooseSearch(SearchType type)
{
    m_searchType = type;
    Label_ReviewDoc->setVisible(true);
    // VoucherNumber has no box of its own and falls to the document number box.
    QLineEdit *box = type == SearchType::PaperNumber ? Ed_PaperNum : type == SearchType::Date ? MaskDate : Ed_FactorID;
    // Setting the focus sends FocusIn through eventFilter, which checks the matching radio and
    // sets the same search type, so box, radio and type stay in step. A hidden form gets only the
    // type.
    if (isVisible())
        box->setFocus();
}

DocumentListStepping TransferListForm::stepping() const
{
    // Made anew for each use, so that it works with the fiscal year and connection of the moment
    // rather than those at construction.
    return DocumentListStepping(m_services.env->connection(), kKind, int(m_services.env->details().YearsID));
}

// ------------------------------------------------------------------ rows

void TransferListForm::Bit_ViewClick()
{
    // Cleared ahead of the guard, since the sums belong to the ticked rows of the previous view.
    clearSelectionSums();
    if (!CanShow_Report || !m_services.env)
        return;
    const bool byNumber = m_searchType == SearchType::DocumentNumber;
    const bool byPaper = m_searchType == SearchType::PaperNumber;
    const bool byDate = m_searchType == SearchType::Date;
    // Only the chosen box counts; the others go as 0 or an empty string. With the date chosen and
    // 1403/02/05 in its box, the call gets 0, 0, an empty paper number and that date. toInt
    // answers 0 for empty text or a number too large for an int.
    loadRows(0, byNumber ? Ed_FactorID->text().trimmed().toInt() : 0, byPaper ? Ed_PaperNum->text() : QString(),
             byDate ? MaskDate->text() : QString());
    bindColumns();
}

void TransferListForm::loadRows(qint64 idMain, int workNum, const QString &paperNum, const QString &date)
{
    try {
        // A search by date names a single day, so the same value fills both date parameters. The
        // two lists differ only in the procedure they call; the parameters are the same.
        DataSP4_AV_Report_Store_InpOutStuff.load(m_services.env->connection().call(
            m_sharedGoods ? u"AV_Report_StoreNew_InpOutStuff"_s : u"AV_Report_Store_InpOutStuff"_s,
            {{u"@IdMain_In"_s, idMain},
             {u"@Id_Stuff_In"_s, 0},
             {u"@DocDate01_In"_s, date},
             {u"@DocDate02_In"_s, date},
             {u"@WorkNum"_s, workNum},
             {u"@PaperNum_In"_s, paperNum},
             {u"@TS4_ReportOrNewIns"_s, kListLayout},
             {u"@YearsID_In"_s, int(m_services.env->details().YearsID)}}));
    } catch (const std::exception &e) {
        // Closing the table keeps rows of an earlier search from standing there as the answer to
        // this one.
        DataSP4_AV_Report_Store_InpOutStuff.Close();
        m_services.env->reportError(&e, true, u"Reading the transfers failed"_s, objectName());
    }
}

void TransferListForm::bindColumns()
{
    // Runs after a failed load as well. Filters set on the previous result are dropped first, so
    // that they cannot hide rows of the new one, and the labels are refreshed directly instead of
    // relying on a change of the current record.
    DBGrid_WorkStore->dataModel()->clearFilters();
    DataSP4_AV_Report_Store_InpOutStuff.First();
    showDetail();
}

void TransferListForm::showDetail()
{
    // Without a current row every label is emptied, so nothing of an earlier transfer remains
    // beside an empty grid.
    const bool any = hasRows();
    const auto text = [this, any](const QString &field) {
        return any ? DataSP4_AV_Report_Store_InpOutStuff.value(field).toString() : QString();
    };
    DBT_PaperNum->setText(text(u"PaperNum"_s));
    DBT_MnExplan->setText(text(u"Mn_Explanation"_s));
    DBT_Trans->setText(text(u"transferee"_s));
    DBT_CarNum->setText(text(u"CarNumber"_s));
}

bool TransferListForm::hasRows() const
{
    return CurrentRow::present(DataSP4_AV_Report_Store_InpOutStuff);
}

qint64 TransferListForm::currentWhole(const QString &field) const
{
    return CurrentRow::whole(DataSP4_AV_Report_Store_InpOutStuff, field);
}

// ------------------------------------------------------------------ sums

void TransferListForm::clearSelectionSums()
{
    DataGridModel *model = DBGrid_WorkStore->dataModel();
    for (const QString &field : {u"Id_WokInput"_s, u"ValueUnit02"_s, u"ValueUnit01"_s})
        model->setTickedFooterTextOf(field, QString());
    DBGrid_WorkStore->viewport()->update();
}

void TransferListForm::fillSelectionSums()
{
    // Each change of ticks starts from blank texts and sums all ticked rows again, so there is no
    // running total that could drift.
    clearSelectionSums();
    QVector<int> positions;
    // Record numbers count from 1 and positions from 0: ticked records 1 and 4 become positions 0
    // and 3.
    for (int recNo : DBGrid_WorkStore->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const TransferListRules::SelectionSums sums =
        TransferListRules::selectionSums(DataSP4_AV_Report_Store_InpOutStuff, positions);
    DataGridModel *model = DBGrid_WorkStore->dataModel();
    model->setTickedFooterTextOf(u"ValueUnit01"_s, sums.valueUnit01);
    model->setTickedFooterTextOf(u"ValueUnit02"_s, sums.valueUnit02);
    DBGrid_WorkStore->viewport()->update();
}

// ------------------------------------------------------------------ commands

void TransferListForm::Bit_EditClick()
{
    const qint64 idMain = currentWhole(u"IdMain"_s);
    // An id below 1 means there is no transfer to open. The command then ends silently, while the
    // delete tells the user to choose one.
    if (idMain < 1 || !m_services.editDocument)
        return;
    m_services.editDocument(int(currentWhole(u"ID_Input"_s)), quint32(idMain), quint32(currentWhole(u"Id"_s)));
}

void TransferListForm::tell(const QString &text) const
{
    // Without prompts the message is dropped, and the caller still returns as if it had been
    // shown.
    if (m_services.prompts)
        m_services.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// The goods list handed to the delete: each line's source goods of the
// transfer, read again for its id.
void TransferListForm::Bit_DelClick()
{
    clearSelectionSums();
    if (!DataSP4_AV_Report_Store_InpOutStuff.Active())
        return;
    const qint64 idMain = currentWhole(u"IdMain"_s);
    if (idMain < 1) {
        tell(u"برگه را مشخص نمایید"_s);
        return;
    }
    const int kind = int(currentWhole(u"ID_Input"_s));
    QString goods;
    try {
        // The grid's rows answer the current search, so they are not used as the list of goods.
        // The lines are read again by IdMain alone, with date, number and paper number left
        // neutral.
        const DataSet lines = m_services.env->connection().call(
            m_sharedGoods ? u"AV_Report_StoreNew_InpOutStuff"_s : u"AV_Report_Store_InpOutStuff"_s,
            {{u"@IdMain_In"_s, idMain}, {u"@Id_Stuff_In"_s, 0}, {u"@DocDate01_In"_s, QString()},
             {u"@DocDate02_In"_s, QString()}, {u"@WorkNum"_s, 0}, {u"@PaperNum_In"_s, QString()},
             {u"@TS4_ReportOrNewIns"_s, kListLayout},
             {u"@YearsID_In"_s, int(m_services.env->details().YearsID)}});
        goods = TransferListRules::goodsListOf(lines);
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the transfer failed"_s, objectName());
        // Without the goods list the delete callback is not run: the transfer stays and the grid
        // keeps its rows.
        return;
    }
    if (m_services.deleteDocument)
        m_services.deleteDocument(kind, quint32(idMain), goods);
    // The rows are loaded again whatever the callback did, as its outcome is not looked at here; a
    // transfer that was kept simply appears again.
    Bit_ViewClick();
}

void TransferListForm::Bit_PrintClick(bool design)
{
    if (!hasRows() || !m_services.printTransfer)
        return;
    // A grid row is one line, but the callback gets IdMain, so every line of a transfer leads to
    // the same print request.
    m_services.printTransfer(quint32(currentWhole(u"IdMain"_s)), design);
}

void TransferListForm::columnSearch()
{
    if (hasRows())
        GridColumnSearch::run(DBGrid_WorkStore, this, u"Id_WokInput"_s);
}

void TransferListForm::rowKardex()
{
    // Id_Stuff is the source side of the line, so the kardex opens for the source goods, also when
    // the destination goods differ.
    const qint64 goods = currentWhole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.route)
        m_services.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

QString TransferListForm::N_ExportEhGrid2ExcelClick()
{
    if (!hasRows() || !m_services.env)
        return {};
    const TAppDetail &app = m_services.env->details();
    GridExporter exporter({m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                           app.Folder4Export},
                          this);
    // A chooser set through setExportChooser is handed to the exporter, which allows the export to
    // run with a file picked by the program.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    // The columns come from the grid's model and not from listColumns, so the export follows what
    // the grid holds now. The tick column is left out, as it only marks rows.
    QList<GridColumn> columns;
    for (const GridColumn &c : DBGrid_WorkStore->dataModel()->columns())
        if (!c.Checkbox)
            columns << c;
    // Only GridExportError is reported here and ends in an empty file name; other exceptions pass
    // on to the caller.
    try {
        return exporter.exportFormattedXlsx(*DBGrid_WorkStore->dataModel(), columns, kSheetName,
                                            windowTitle() + u" -"_s, QString(), true);
    } catch (const GridExportError &e) {
        m_services.env->reportError(&e, true, u"Exporting the transfers failed"_s, objectName());
    }
    return {};
}

// ------------------------------------------------------------------ keys

bool TransferListForm::stepBox(QLineEdit *box, bool up)
{
    using Box = DocumentListStepping::Box;
    // A box that is neither the paper number nor the date box counts as the document number, the
    // same fallback as in eventFilter.
    const Box which = box == Ed_PaperNum ? Box::PaperNumber : box == MaskDate ? Box::Date : Box::DocumentNumber;
    const QString before = box->text();
    std::optional<QString> next;
    try {
        next = stepping().step(which, up ? DocumentListStepping::Direction::Up : DocumentListStepping::Direction::Down,
                               before);
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Stepping through the transfers failed"_s, objectName());
        return false;
    }
    if (!next) {
        // Unreadable text comes back as an empty result and not as an exception, so one is made
        // here, never thrown, to give reportError its message. For the text 12a it reads '12a' is
        // not a valid integer value.
        const std::invalid_argument error("'" + before.toStdString() + "' is not a valid integer value");
        m_services.env->reportError(&error, true, u"Stepping through the transfers failed"_s, objectName());
        return false;
    }
    // An unchanged text saves a reload, and the ticked rows with their sums stay. The answer is
    // still true, since the step itself succeeded.
    if (*next != before) {
        box->setText(*next);
        Bit_ViewClick();
    }
    return true;
}

bool TransferListForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Entering a box is enough to choose its search. The type is set directly here, because
    // chooseSearch would ask for the focus again while it is just being given.
    if (box && event->type() == QEvent::FocusIn) {
        QRadioButton *radio = box == Ed_PaperNum ? Radio_SPaperNum : box == MaskDate ? Radio_SDate : Radio_SFactorID;
        radio->setChecked(true);
        m_searchType = box == Ed_PaperNum ? SearchType::PaperNumber
                       : box == MaskDate  ? SearchType::Date
                                          : SearchType::DocumentNumber;
    }
    if (box && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Combinations such as Shift+PgUp are left alone. The keypad flag is not among the tested
        // modifiers, so Enter on the number pad still loads the list.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Bit_ViewClick(); return true;
        // The key is consumed even when the step fails, because stepBox has already reported the
        // failure. Keys not listed here, such as F5, go on to the line edit, and if it ignores
        // them they reach keyPressEvent of the form.
        case Qt::Key_PageUp: stepBox(box, true); return true;
        case Qt::Key_PageDown: stepBox(box, false); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TransferListForm::keyPressEvent(QKeyEvent *event)
{
    // Reduced to the three modifiers that matter, so that the keypad flag does not stop a plain
    // key from matching NoModifier below.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F5) {
        rowKardex();
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F8: Bit_DelClick(); return;
        case Qt::Key_F11: Bit_PrintClick(false); return;
        case Qt::Key_F4: columnSearch(); return;
        // Goes through closeEvent like the exit button, so the layout is saved and the selected
        // rows are cleared.
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    // Keys without a command here go to the base class, which ignores them so that a parent widget
    // can still use them.
    QWidget::keyPressEvent(event);
}
