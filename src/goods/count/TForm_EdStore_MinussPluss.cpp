/*
 * Lists stock adjustments found by document number, voucher number or date, and passes editing,
 * deleting and printing on to the hooks in its services. Showing the window runs setUp, which
 * fills the search boxes, restores the layout and lets Bit_ViewClick load the table. The grid, the
 * explanation label and the commands all read that table's current record. m_searchType decides
 * which box a listing uses, and both a click on a radio button and focus entering a box set it.
 */
#include "goods/count/TForm_EdStore_MinussPluss.h"

#include "goods/count/StockCountRows.h"
#include "hub/documents/DocumentListStepping.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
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

// This and kLayoutTopic go to FormSettings for the restore on showing and the save on closing, so
// both sides must keep using the same pair.
constexpr int kMenuCode = 26071;
constexpr int kLayoutTopic = 6;
constexpr int kAverageCostPrice = 5;
constexpr int kListWork = 86425;
const QString kSheetName = u"WorkStuff_"_s;

struct ColumnSpec
{
    const char16_t *field;
    const char16_t *title;
    int width;
};
// The order matters: bindColumns reaches Fee by its position, 12, and puts the footers on the
// first and last entries. A column inserted before Fee shifts that index.
const ColumnSpec kColumns[] = {
    {u"Id_WokInput", u"برگه|شناسه", 60},
    {u"DocDate", u"برگه|تاریخ", 80},
    {u"Shakhes", u"کالا|شاخص", 60},
    {u"StuffDesc", u"کالا|شرح", 160},
    {u"NowStoreUnit02", u"موجودی نرم افزار|واحد کل|مقدار", 70},
    {u"NameUnit02", u"موجودی نرم افزار|واحد کل|نام", 50},
    {u"NowStoreUnit01", u"موجودی نرم افزار|واحد جزء|مقدار", 70},
    {u"NameUnit01", u"موجودی نرم افزار|واحد جزء|نام", 50},
    {u"ValueUnit02IsReal", u"موجودی شمارش شده|واحد کل", 70},
    {u"ValueUnit01IsReal", u"موجودی شمارش شده|واحد جز", 70},
    {u"ValueUnit02", u"اختلاف با نرم افزار|واحد کل", 70},
    {u"ValueUnit01", u"اختلاف با نرم افزار|واحد جز", 70},
    {u"Fee", u"بهاي واحد", 90},
    {u"Discount02", u"تخفيف|(%)", 45},
    {u"Discount01", u"تخفيف|ريال", 80},
    {u"Tax02", u"ماليات|(%)", 45},
    {u"Tax01", u"ماليات|ريال", 80},
    {u"FinalFeeRow", u"بهاي کل (ريال)", 100},
};

QLineEdit *numberBox(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The pattern takes digits or nothing, so a minus sign cannot be typed; a negative number can
    // only come in through setText, as stepBox does.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
    return e;
}

QRadioButton *radio(const char *name, const QString &text, QWidget *parent)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Nothing is read from the database here; that waits until the window is shown.
TForm_EdStore_MinussPluss::TForm_EdStore_MinussPluss(StockCountListServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_EdStore_MinussPluss"_s);
    setWindowTitle(u"ویرایش تعدیلات انبار"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(1200, 620);
}

void TForm_EdStore_MinussPluss::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QWidget(this);
    auto *grid = new QGridLayout(search);
    grid->setContentsMargins(0, 0, 0, 0);
    Radio_SFactorID = radio("Radio_SFactorID", u"شناسه"_s, search);
    Ed_FactorID = numberBox("Ed_FactorID", search);
    Radio_SDocNum = radio("Radio_SDocNum", u"ش. سند"_s, search);
    Ed_DocNum = numberBox("Ed_DocNum", search);
    Radio_SDate = radio("Radio_SDate", u"تاريخ"_s, search);
    MaskDate = new QLineEdit(search);
    MaskDate->setObjectName(u"MaskDate"_s);
    // The mask keeps its slashes in text() but drops the blanks, so an unfilled date comes back
    // shorter than ten characters. Bit_ViewClick relies on that.
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    MaskDate->setLayoutDirection(Qt::LeftToRight);
    Label_ReviewDoc = new QLabel(u"مرور = Page Up , Page Down"_s, search);
    Label_ReviewDoc->setObjectName(u"Label_ReviewDoc"_s);
    const std::pair<QRadioButton *, QLineEdit *> pairs[] = {
        {Radio_SFactorID, Ed_FactorID}, {Radio_SDocNum, Ed_DocNum}, {Radio_SDate, MaskDate}};
    int column = 0;
    for (const auto &[r, box] : pairs) {
        grid->addWidget(r, 0, column++);
        grid->addWidget(box, 0, column++);
        box->installEventFilter(this);
        // The type is worked out per box and captured by value, because the click handler runs
        // long after this loop has ended.
        const SearchType type = box == Ed_FactorID ? SearchType::DocumentNumber
                                : box == Ed_DocNum ? SearchType::VoucherNumber
                                                   : SearchType::Date;
        // clicked comes from the user's click and not from setChecked, so code that checks a radio
        // button must set the search type itself.
        connect(r, &QRadioButton::clicked, this, [this, type] { chooseSearch(type); });
    }
    grid->addWidget(Label_ReviewDoc, 0, column);
    layout->addWidget(search);

    DBGrid_Work = new DBGridEh(this);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    // The grid is bound once to the member table; each listing refills that table instead of
    // handing the grid another one.
    DBGrid_Work->setTable(&DataSP4_AVReport_Store_MinusPluss);
    layout->addWidget(DBGrid_Work, 1);
    connect(DBGrid_Work->dataModel(), &DataGridModel::currentRecordChanged, this, [this] { showDetail(); });
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintClick(); });

    auto *detail = new QHBoxLayout;
    detail->addWidget(new QLabel(u"توضيح :"_s, this));
    DBT_MnExplan = new QLabel(this);
    DBT_MnExplan->setObjectName(u"DBT_MnExplan"_s);
    detail->addWidget(DBT_MnExplan, 1);
    layout->addLayout(detail);

    auto *buttons = new QHBoxLayout;
    QPushButton *view = button("Bit_View", u"نمايش F5"_s, this);
    QPushButton *edit = button("Bit_Edit", u"ويرايش F2"_s, this);
    QPushButton *del = button("Bit_Del", u"پاک F8"_s, this);
    QPushButton *print = button("Bit_Print", u"چاپ برگه F11"_s, this);
    QPushButton *exit = button("Bit_Exit", u"بستن Esc"_s, this);
    for (QPushButton *b : {view, edit, del, print, exit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(view, &QPushButton::clicked, this, &TForm_EdStore_MinussPluss::Bit_ViewClick);
    connect(edit, &QPushButton::clicked, this, &TForm_EdStore_MinussPluss::Bit_EditClick);
    connect(del, &QPushButton::clicked, this, &TForm_EdStore_MinussPluss::Bit_DelClick);
    connect(print, &QPushButton::clicked, this, &TForm_EdStore_MinussPluss::Bit_PrintClick);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    auto *exportAction = new QAction(u"خروجی به اکسل"_s, DBGrid_Work);
    exportAction->setObjectName(u"N_ExportEhGrid2Excel"_s);
    connect(exportAction, &QAction::triggered, this, [this] { N_ExportEhGrid2ExcelClick(); });
    DBGrid_Work->addAction(exportAction);
    // With this policy the grid shows its own actions as the context menu, which is how the export
    // action is reached.
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Without prompts the message is dropped and the caller carries on.
void TForm_EdStore_MinussPluss::tell(const QString &text) const
{
    if (m_services.prompts)
        m_services.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// env is used without a test, so callers must have checked it, as setUp and closeEvent do.
FormSettings TForm_EdStore_MinussPluss::settings() const
{
    return FormSettings(*m_services.env, kMenuCode, kLayoutTopic);
}

void TForm_EdStore_MinussPluss::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored. Setting up again then would throw away the user's search.
    if (!event->spontaneous())
        setUp();
}

// Every showing starts again on the newest adjustment of the period.
void TForm_EdStore_MinussPluss::setUp()
{
    // While this is false Bit_ViewClick returns at once, so nothing is listed before boxes,
    // columns and layout are ready. Without an environment it stays false and the window stays
    // empty.
    CanShow_Report = false;
    if (!m_services.env)
        return;
    try {
        const DocumentListStepping step(m_services.env->connection(), kKind, int(m_services.env->details().YearsID));
        Ed_FactorID->setText(step.highest(DocumentListStepping::Box::DocumentNumber));
        MaskDate->setText(step.highest(DocumentListStepping::Box::Date));
    } catch (const std::exception &e) {
        // A failure is reported but does not end the set-up; the boxes then keep the text they
        // had.
        m_services.env->reportError(&e, true, u"Reading the newest adjustment failed"_s, objectName());
    }
    Radio_SFactorID->setChecked(true);
    // setChecked emits no clicked signal, so the search type has to be set by this call.
    chooseSearch(SearchType::DocumentNumber);
    // The columns must exist before the stored layout is applied to the grid.
    bindColumns();
    settings().restore(this, DBGrid_Work);
    CanShow_Report = true;
    Bit_ViewClick();
}

void TForm_EdStore_MinussPluss::closeEvent(QCloseEvent *event)
{
    if (m_services.env)
        settings().save(this, DBGrid_Work);
    DBGrid_Work->clearSelectedRows();
    QWidget::closeEvent(event);
}

void TForm_EdStore_MinussPluss::chooseSearch(SearchType type)
{
    m_searchType = type;
    Label_ReviewDoc->setVisible(true);
    QLineEdit *box = type == SearchType::VoucherNumber ? Ed_DocNum : type == SearchType::Date ? MaskDate : Ed_FactorID;
    // Focus entering the box runs eventFilter, which sets the same type and radio button again, so
    // the two routes agree.
    if (isVisible())
        box->setFocus();
}

// The one query behind both the list and the delete. A caller fills the criterion it wants and
// passes 0 or an empty string for the rest. The date goes in as both ends of the range, so it
// covers a single day, and the kind and the working year are fixed here.
DataSet TForm_EdStore_MinussPluss::listOf(qint64 idMain, qint64 number, qint64 voucher, const QString &date) const
{
    return m_services.env->connection().call(
        u"AV_RowWorkStuff_4MinusPluss"_s,
        {{u"@IdMain"_s, idMain}, {u"@Id_Acc"_s, 0}, {u"@Id_Stuff"_s, 0}, {u"@DocDate01"_s, date},
         {u"@DocDate02"_s, date}, {u"@WorkNum"_s, number}, {u"@DocNum"_s, voucher}, {u"@PaperNum"_s, QString()},
         {u"@RowFee"_s, 0}, {u"@IDInput_In"_s, kKind}, {u"@ID4_TypeFee"_s, kAverageCostPrice},
         {u"@YearsID_In"_s, int(m_services.env->details().YearsID)}, {u"@ID4Work"_s, kListWork}});
}

void TForm_EdStore_MinussPluss::bindColumns()
{
    // This is called at each listing as well as in setUp. Binding again would replace the columns,
    // and with them the restored layout and any widths the user has changed.
    if (!DBGrid_Work->gridColumns().isEmpty())
        return;
    QList<GridColumn> columns;
    for (const ColumnSpec &spec : kColumns) {
        GridColumn c;
        c.FieldName = QString::fromUtf16(spec.field);
        c.Title = QString::fromUtf16(spec.title);
        c.Width = spec.width;
        c.ReadOnly = true;
        columns << c;
    }
    columns.first().FooterKind = GridColumn::Footer::Count;
    // Index 12 is Fee, which shares its number format with the row total in the last column.
    columns[12].DisplayFormat = columns.last().DisplayFormat = u"###,"_s;
    columns.last().FooterKind = GridColumn::Footer::Sum;
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
}

void TForm_EdStore_MinussPluss::Bit_ViewClick()
{
    if (!CanShow_Report || !m_services.env)
        return;
    qint64 number = 0, voucher = 0;
    QString date;
    // Only the criterion of the current search type is filled. An empty box brings a message but
    // does not stop the listing, which then runs with 0 or an empty date.
    switch (m_searchType) {
    case SearchType::DocumentNumber:
        if (Ed_FactorID->text().trimmed().isEmpty())
            tell(u"شماره فاکتور را وارد نمایید"_s);
        number = Ed_FactorID->text().trimmed().toLongLong();
        break;
    case SearchType::VoucherNumber:
        if (Ed_DocNum->text().trimmed().isEmpty())
            tell(u"شماره سند را وارد نمایید"_s);
        voucher = Ed_DocNum->text().trimmed().toLongLong();
        break;
    case SearchType::Date:
        date = MaskDate->text().trimmed();
        // A complete date has ten characters: four digits, a slash, two digits, a slash and two
        // digits. A shorter one is cleared so that no partial date reaches the query.
        if (date.size() < 10) {
            tell(u"تاريخ فاکتور را وارد نمایید"_s);
            date.clear();
        }
        break;
    }
    try {
        DataSP4_AVReport_Store_MinusPluss.load(listOf(0, number, voucher, date));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Listing the adjustments failed"_s, objectName());
        return;
    }
    // The row amounts follow from the stored quantities and percentages.
    MemoryTable &rows = DataSP4_AVReport_Store_MinusPluss;
    // calculateCurrent works on the record the table stands on, so the loop has to move the table
    // itself through all its rows.
    for (rows.First(); !rows.Eof(); rows.Next())
        StockCountRows::calculateCurrent(rows);
    bindColumns();
    // The loop left the table past its last row; going back to the first gives the label and the
    // commands a current record again.
    rows.First();
    showDetail();
}

bool TForm_EdStore_MinussPluss::hasRows() const
{
    return CurrentRow::present(DataSP4_AVReport_Store_MinusPluss);
}

qint64 TForm_EdStore_MinussPluss::currentWhole(const QString &field) const
{
    return CurrentRow::whole(DataSP4_AVReport_Store_MinusPluss, field);
}

// Runs when the current record changes and again after each listing, so that an empty result also
// clears the old explanation.
void TForm_EdStore_MinussPluss::showDetail()
{
    DBT_MnExplan->setText(hasRows() ? DataSP4_AVReport_Store_MinusPluss.value(u"Mn_Explanation"_s).toString()
                                    : QString());
}

void TForm_EdStore_MinussPluss::Bit_EditClick()
{
    const qint64 idMain = currentWhole(u"IdMain"_s);
    // An id below 1 means there is no document to open; the command then does nothing and shows no
    // message, unlike the delete.
    if (idMain < 1 || !m_services.editDocument)
        return;
    m_services.editDocument(int(currentWhole(u"ID_Input"_s)), quint32(idMain), quint32(currentWhole(u"Id"_s)));
}

// The goods list handed to the delete: every goods row of the count, read
// again for its id, so that the hub recomputes exactly those goods.
void TForm_EdStore_MinussPluss::Bit_DelClick()
{
    if (!DataSP4_AVReport_Store_MinusPluss.Active() || !m_services.env)
        return;
    const qint64 idMain = currentWhole(u"IdMain"_s);
    if (idMain < 1) {
        tell(u"برگه را مشخص نمایید"_s);
        return;
    }
    const int kind = int(currentWhole(u"ID_Input"_s));
    QString goods;
    try {
        // A separate table is used because the listed one can hold several counts, as in a search
        // by date, and because the grid's current record should not move.
        MemoryTable own;
        // Only the header id is given, so the rows found do not depend on what the search boxes
        // hold.
        own.load(listOf(idMain, 0, 0, QString()));
        goods = StockCountRows::goodsList(own);
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the adjustment's goods failed"_s, objectName());
        // Without the goods list the delete is not attempted, since the goods to recompute would
        // be unknown.
        return;
    }
    if (m_services.deleteDocument)
        m_services.deleteDocument(kind, quint32(idMain), goods);
    // The outcome of the hook is not looked at, so the list is read again either way and shows
    // what is now stored.
    Bit_ViewClick();
}

void TForm_EdStore_MinussPluss::Bit_PrintClick()
{
    const qint64 idMain = currentWhole(u"IdMain"_s);
    if (idMain >= 1 && m_services.print)
        m_services.print(quint32(idMain));
}

// Answers the exporter's result, or an empty string when there are no rows, no environment or the
// export failed. Only GridExportError is caught here; another exception passes on to the caller.
QString TForm_EdStore_MinussPluss::N_ExportEhGrid2ExcelClick()
{
    if (!hasRows() || !m_services.env)
        return {};
    const TAppDetail &app = m_services.env->details();
    GridExporter exporter({m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                           app.Folder4Export},
                          this);
    // A chooser set on the window takes the place of the exporter's own way of asking for a file.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Work->dataModel(), DBGrid_Work->dataModel()->columns(),
                                            kSheetName, windowTitle() + u" -"_s, QString(), true);
    } catch (const GridExportError &e) {
        m_services.env->reportError(&e, true, u"Exporting the adjustments failed"_s, objectName());
    }
    return {};
}

// Moves one search box to the neighbouring value and lists that document. The step starts from the
// text in the box, so a number the user has just typed is the starting point even if it was not
// listed yet.
void TForm_EdStore_MinussPluss::stepBox(QLineEdit *box, bool up)
{
    if (!m_services.env)
        return;
    using Box = DocumentListStepping::Box;
    const Box which = box == Ed_DocNum ? Box::VoucherNumber : box == MaskDate ? Box::Date : Box::DocumentNumber;
    const QString before = box->text();
    std::optional<QString> next;
    try {
        next = DocumentListStepping(m_services.env->connection(), kKind, int(m_services.env->details().YearsID))
                   .step(which, up ? DocumentListStepping::Direction::Up : DocumentListStepping::Direction::Down,
                         before);
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Stepping through the adjustments failed"_s, objectName());
        return;
    }
    // No answer leaves the box and the list as they are.
    if (!next)
        return;
    box->setText(*next);
    // A date is kept out of this test because its text is not a number.
    const bool negative = which != Box::Date && next->toLongLong() < 0;
    // Stepping from 12 to 13 lists again; getting 12 back does not, which spares a query, while a
    // negative number is listed even when unchanged. Bit_ViewClick reads the right box because
    // focus has already set the search type.
    if (*next != before.trimmed() || negative)
        Bit_ViewClick();
}

bool TForm_EdStore_MinussPluss::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        QRadioButton *r = box == Ed_DocNum ? Radio_SDocNum : box == MaskDate ? Radio_SDate : Radio_SFactorID;
        // setChecked does not run chooseSearch, so the type is set directly below. The event is
        // not consumed, and the box still handles its focus.
        r->setChecked(true);
        m_searchType = box == Ed_DocNum ? SearchType::VoucherNumber
                       : box == MaskDate ? SearchType::Date
                                         : SearchType::DocumentNumber;
    }
    if (box && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad modifier is not in this mask, so Enter on the number pad works like Return.
        // Returning true below keeps the handled key from the box.
        if (!(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: Bit_ViewClick(); return true;
            case Qt::Key_PageUp: stepBox(box, true); return true;
            case Qt::Key_PageDown: stepBox(box, false); return true;
            default: break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused child did not take for itself. Combinations with Shift, Ctrl or
// Alt go to the base class.
void TForm_EdStore_MinussPluss::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F8: Bit_DelClick(); return;
        case Qt::Key_F11: Bit_PrintClick(); return;
        // close() goes through closeEvent, so the layout is saved on this way out too.
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
