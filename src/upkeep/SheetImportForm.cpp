/*
 * Reads one sheet of an .xlsx workbook into a grid, lets the user match its columns to the import
 * fields, and writes the ticked rows to the company database. Choosing a file fills m_workbook,
 * reading a sheet fills m_rows and sets m_read, and the transfer refuses to start without m_read.
 * The transfer nests: runTransfer() cuts the ticked rows into batches, transferBatch() moves
 * m_rows to each row, and transferRow() calls importRow(), for which cell() looks up values in
 * that current record.
 */
#include "upkeep/SheetImportForm.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/TransactionScope.h"
#include "platform/files/XlsxHeaderTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMinPathLength = 6;
constexpr int kFieldsPerLine = 4;
// Rows transferred in one transaction.
constexpr qsizetype kRowsPerCommit = 500;
const QString kErrorCaption = u"خطا"_s;
const QString kBack = u"بازگشت"_s;

// Fields are named by position, counted from 1, so headings that are blank or repeated in the
// sheet still give distinct fields.
QString columnField(int column)
{
    return u"C"_s + QString::number(column);
}

// Puts a tick column in front of the sheet's own columns. Those are read-only and take their
// titles from the headings, so with names {A, B} the grid gets the tick, C1 titled A and C2 titled
// B.
QList<GridColumn> gridColumns(const QStringList &names)
{
    GridColumn tick = GridColumn::of("C1", QString(), 24, true);
    tick.Checkbox = true;
    QList<GridColumn> columns{tick};
    for (int i = 0; i < names.size(); ++i) {
        GridColumn c;
        c.FieldName = columnField(i + 1);
        c.Title = names.at(i);
        c.Width = 80;
        c.ReadOnly = true;
        columns << c;
    }
    return columns;
}

// Qt's own dialog, in Persian and a child of the form on every platform.
QString openDialog(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

} // namespace

// The first entry of each field's combo, with data "0". Index 0 therefore means that no column is
// chosen, which columnOf(), pairBox() and chooseColumnTitled() all rely on.
const QString SheetImportForm::kNoColumn = u"ندارد"_s;

SheetImportForm::SheetImportForm(Services services, quint32 formNUpMenu, QList<Field> fields, Texts texts,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_s(std::move(services)),
      m_formNUpMenu(formNUpMenu), m_fields(std::move(fields)), m_texts(std::move(texts))
{
    // The message callback stands for the whole set: when it is empty, all prompts are replaced by
    // the program's own, including others that were handed in.
    if (!m_s.prompts.message)
        m_s.prompts = ServicePrompts::of(m_s.env->pro());
    if (!m_s.chooseFile)
        m_s.chooseFile = openDialog;
    setWindowTitle(m_texts.caption);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(1005, 640);
}

void SheetImportForm::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout;
    auto *choose = new QPushButton(u" انتخاب فایل اکسل"_s, this);
    choose->setObjectName(u"SpeedButton_4FileExcel"_s);
    connect(choose, &QPushButton::clicked, this, [this] { SpeedButton_4FileExcelClick(); });
    Ed_ExcelFiles4Inp = new QLineEdit(this);
    Ed_ExcelFiles4Inp->setObjectName(u"Ed_ExcelFiles4Inp"_s);
    Ed_ExcelFiles4Inp->setReadOnly(true);
    RzCombo_SheetName = new QComboBox(this);
    RzCombo_SheetName->setObjectName(u"RzCombo_SheetName"_s);
    RzCombo_SheetName->setMinimumWidth(160);
    auto *read = new QPushButton(u"خواندن فایل"_s, this);
    read->setObjectName(u"Bit_ExcelRead"_s);
    connect(read, &QPushButton::clicked, this, [this] { Bit_ExcelReadClick(); });
    fileRow->addWidget(choose);
    fileRow->addWidget(Ed_ExcelFiles4Inp, 1);
    fileRow->addWidget(RzCombo_SheetName);
    fileRow->addWidget(read);
    box->addLayout(fileRow);
    // An empty strip with a ready horizontal layout, placed between the file row and the field
    // boxes.
    m_formArea = new QWidget(this);
    new QHBoxLayout(m_formArea);
    m_formArea->layout()->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_formArea);
    box->addWidget(buildFieldArea());
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_rows);
    DBGrid_Main->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The grid's keys are handled in eventFilter(); the key names in the menu texts below are only
    // text, as no shortcut is set on the actions.
    DBGrid_Main->installEventFilter(this);
    const QList<std::pair<QString, QString>> menu{{u"N_SelectAll"_s, u"انتخاب همه ردیف ها Ctrl+A"_s},
                                                  {u"N_UnSelectAll"_s, u"لغو انتخاب همه Ctrl+D"_s}};
    for (const auto &[name, text] : menu) {
        auto *action = new QAction(text, DBGrid_Main);
        action->setObjectName(name);
        DBGrid_Main->addAction(action);
    }
    // The two actions are found by position, so they must stay in the order of the list above and
    // be the first ones added to the grid.
    connect(DBGrid_Main->actions().at(0), &QAction::triggered, DBGrid_Main, &DBGridEh::selectAllRows);
    connect(DBGrid_Main->actions().at(1), &QAction::triggered, DBGrid_Main, &DBGridEh::clearSelectedRows);
    box->addWidget(DBGrid_Main, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    box->addWidget(Panel1);
    RzProgressBarWork = new QProgressBar(this);
    RzProgressBarWork->setObjectName(u"RzProgressBarWork"_s);
    RzProgressBarWork->setRange(0, 100);
    box->addWidget(RzProgressBarWork);
    auto *buttons = new QHBoxLayout;
    auto *transfer = new QPushButton(m_texts.transferButton, this);
    transfer->setObjectName(u"Bit_Inp4ExcelStoreStuff"_s);
    connect(transfer, &QPushButton::clicked, this, [this] { Bit_Inp4ExcelStoreStuffClick(); });
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"BitBtn_Close"_s);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(transfer);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    box->addLayout(buttons);
}

QWidget *SheetImportForm::buildFieldArea()
{
    auto *area = new QWidget(this);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each field takes two grid cells, its box and then its combo, four fields to a line. Field 5,
    // counted from 0, lands in row 5 / 4 = 1, with its box in column (5 % 4) * 2 = 2 and its combo
    // in column 3.
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        auto *tick = new QCheckBox(f.caption, area);
        // The object names are the keys by which boxOf() and comboOf() find these widgets later,
        // so they have to be unique within the form.
        tick->setObjectName(f.box);
        auto *combo = new QComboBox(area);
        combo->setObjectName(f.combo);
        combo->setMinimumWidth(120);
        pairBox(combo, tick);
        grid->addWidget(tick, i / kFieldsPerLine, (i % kFieldsPerLine) * 2);
        grid->addWidget(combo, i / kFieldsPerLine, (i % kFieldsPerLine) * 2 + 1);
    }
    return area;
}

// A chosen column ticks its box; an unticked box gives up its column.
void SheetImportForm::pairBox(QComboBox *combo, QCheckBox *box)
{
    // The two connections do not chase each other: ticking a box leaves the combo alone, and going
    // back to index 0 leaves the box alone. Clearing a combo reports index -1 and ticks nothing
    // either.
    connect(combo, &QComboBox::currentIndexChanged, box, [box](int index) {
        if (index > 0)
            box->setChecked(true);
    });
    connect(box, &QCheckBox::toggled, combo, [combo](bool ticked) {
        if (!ticked && combo->count() > 0)
            combo->setCurrentIndex(0);
    });
}

void SheetImportForm::tellError(const QString &text, const QString &button)
{
    m_s.prompts.message(text, kErrorCaption, button, mtError);
}

bool SheetImportForm::SpeedButton_4FileExcelClick()
{
    const QString path = m_s.chooseFile(this, u"Excel Workbook(*.xlsx);;Excel2003(*.xls)"_s);
    // A cancelled dialog leaves the earlier file, sheet and rows as they were.
    if (path.isEmpty())
        return false;
    // Our reader knows the zipped workbook only, not Excel 2003's binary one;
    // the workbook read before stays.
    if (path.size() >= kMinPathLength && path.endsWith(u".xls"_s, Qt::CaseInsensitive)) {
        tellError(u"فایل های .xls (اکسل 2003) خوانده نمی شوند؛ فایل را در اکسل با قالب .xlsx ذخیره و آن را انتخاب نمایید"_s,
                  kBack);
        return false;
    }
    // From here on the earlier file is given up: its sheet names, rows and workbook go before the
    // new one is opened, so a failed opening leaves no old rows to transfer.
    Ed_ExcelFiles4Inp->setText(path);
    RzCombo_SheetName->clear();
    m_rows.Close();
    m_read = false;
    releaseWorkbook();
    TForm_Pro &pro = m_s.env->pro();
    if (!pro.PRO_ExcelFile2VarWorkbookSheet(path, m_workbook))
        return false;
    pro.PRO_SheetName2RzCombo(m_workbook, RzCombo_SheetName, false);
    RzCombo_SheetName->setCurrentIndex(0);
    return true;
}

bool SheetImportForm::Bit_ExcelReadClick()
{
    RzProgressBarWork->setValue(0);
    Ed_ExcelFiles4Inp->setText(Ed_ExcelFiles4Inp->text().trimmed());
    // The old rows go before any check, so a reading that fails leaves m_read false and the
    // transfer button without effect.
    m_rows.Close();
    m_read = false;
    if (Ed_ExcelFiles4Inp->text().size() < kMinPathLength) {
        tellError(u"فایل اکسل را مشخص نمایید"_s, kBack);
        return false;
    }
    if (RzCombo_SheetName->currentIndex() < 0) {
        tellError(u"نام صفحه (SheetName) در فایل اکسل را مشخص نمایید"_s, kBack);
        return false;
    }
    // readChosenSheet() dereferences both the workbook and its first worksheet without asking
    // again, so this check has to come before it.
    if (m_workbook.isNull() || !m_workbook.worksheet) {
        tellError(u"فایل یا برگه به درستی مشخص نشده است"_s, kBack);
        return false;
    }
    if (!readChosenSheet())
        return false;
    // Runs once the rows are loaded and the combos filled, so columns can already be chosen by
    // title at this point.
    afterRead();
    return true;
}

// The column limit is that of the sheet being read, whichever it is.
bool SheetImportForm::readChosenSheet()
{
    // The combo's data holds the sheet number. Sheet 1 was already read when the file was opened
    // and is copied from m_workbook; any other number is read from the workbook now.
    const int number = RzCombo_SheetName->currentData().toInt();
    std::optional<XlsxSheet> chosen;
    if (number == 1)
        chosen = *m_workbook.worksheet;
    else
        chosen = m_workbook.workbook->readSheet(number);
    if (!chosen) {
        m_s.prompts.reportError(nullptr, true, m_workbook.workbook->errorString(), u"Bit_ExcelReadClick"_s);
        tellError(u"خطا در خواندن داده های صفحه انتخاب شده"_s, kBack);
        return false;
    }
    if (chosen->usedRange().columnCount() > kColumnLimit) {
        tellError(u"تعداد ستون های نباید بیشتر از 40 عدد باشد"_s, kBack);
        return false;
    }
    const XlsxHeaderTable table(*chosen);
    if (table.columnCount() == 0) {
        tellError(u"خطا در خواندن داده های صفحه انتخاب شده"_s, kBack);
        return false;
    }
    // The field names must match those given to the grid columns and those cell() asks for, which
    // is why all three come from columnField().
    QStringList fields;
    for (int i = 1; i <= table.columnCount(); ++i)
        fields << columnField(i);
    m_rows.load(DataSet(fields, table.rows()));
    DBGrid_Main->setGridColumns(gridColumns(table.columnNames()));
    // Set only after every check has passed and the rows are in the table.
    m_read = true;
    fillColumnCombos(table.columnNames());
    return true;
}

void SheetImportForm::fillColumnCombos(const QStringList &names)
{
    // Each combo gets the same list: index 0 for no column, then the headings, each with its
    // column number as data. The third heading has index 3 and data "3", which cell() turns into
    // field C3.
    for (const Field &f : std::as_const(m_fields)) {
        QComboBox *combo = comboOf(f.combo);
        combo->clear();
        combo->addItem(kNoColumn, u"0"_s);
        for (int i = 0; i < names.size(); ++i)
            combo->addItem(names.at(i).trimmed(), QString::number(i + 1));
        combo->setCurrentIndex(0);
    }
    // Every check box in the form is ticked, not just those of the fields. The combos stay at
    // index 0, so a ticked box alone still maps no column.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setChecked(true);
}

// Answers the number of rows counted, which may be 0, or -1 when the transfer did not start
// because nothing was read, nothing was ticked, or a question or column check stopped it.
int SheetImportForm::Bit_Inp4ExcelStoreStuffClick()
{
    if (!m_read)
        return -1;
    const QList<int> marked = DBGrid_Main->dataModel()->tickedRecNos();
    if (marked.isEmpty()) {
        tellError(u"هیچ ردیفی از جدول انتخاب نشده است"_s, kBack);
        return -1;
    }
    if (!confirmed() || !checkColumns())
        return -1;
    runTransfer(marked);
    m_s.prompts.message(u"تعداد  "_s + QString::number(CounterTrueStuffAdd) + m_texts.countWord, u"گزارش"_s,
                        u"بستن"_s, mtError);
    return CounterTrueStuffAdd;
}

bool SheetImportForm::confirmed()
{
    const QString no = u"خیر"_s;
    const QString yes = u"بله"_s;
    // The second question is asked only when the first was answered with mrOk.
    return m_s.prompts.question(m_texts.columnsQuestion, u"ستون های جدول"_s, no, yes, mtInformation, 1) == mrOk &&
           m_s.prompts.question(m_texts.addQuestion, u"انجام کار"_s, no, yes, mtConfirmation, 1) == mrOk;
}

// Every marked row in grid order; a row that fails is reported and the
// transfer goes on with the next.
void SheetImportForm::runTransfer(const QList<int> &marked)
{
    CounterTrueStuffAdd = 0;
    RzProgressBarWork->setValue(0);
    beginTransfer();
    // With 1200 marked rows the batches are 0 to 500, 500 to 1000 and 1000 to 1200, the upper end
    // excluded. transferBatch() reports its own exceptions, so the batches after a lost one still
    // run.
    for (qsizetype first = 0; first < marked.size(); first += kRowsPerCommit)
        transferBatch(marked, first, std::min(marked.size(), first + kRowsPerCommit));
    try {
        // Runs after the last batch, outside the batch transactions, so a failure here is reported
        // without undoing committed rows or changing the count.
        finishTransfer();
    } catch (const std::exception &e) {
        m_s.prompts.reportError(&e, true, QString::fromUtf8(e.what()), u"Bit_Inp4ExcelStoreStuffClick"_s);
    }
    RzProgressBarWork->setValue(100);
}

// The marked rows from `from` up to `to` in one transaction of the company
// database, each procedure call of a row in its own savepoint within it: a
// call that fails is undone alone, as it was on its own, and the company is
// written once for the batch rather than once for each call (ten thousand
// goods rows took a minute and a half otherwise). A batch that cannot be
// committed is lost whole: reported, its rows not counted.
void SheetImportForm::transferBatch(const QList<int> &marked, qsizetype from, qsizetype to)
{
    // Remembered so that a lost batch can take back just its own rows: with 480 counted before it,
    // the count returns to 480.
    const int counted = CounterTrueStuffAdd;
    try {
        Database *db = companyDatabase(m_s.env->connection());
        std::optional<TransactionScope> batch;
        // Without a company database object there is no transaction, and transferRow() gets
        // nullptr and sets no savepoint.
        if (db)
            batch.emplace(*db);
        for (qsizetype i = from; i < to; ++i) {
            // importRow() is given no row; it depends on this position, because cell() reads the
            // current record.
            m_rows.setRecNo(marked.at(i));
            transferRow(db && batch ? db : nullptr);
            // The product is formed in 64 bits before dividing. Row index 249 of 1000 gives 250 *
            // 100 / 1000 = 25.
            RzProgressBarWork->setValue(int(qint64(i + 1) * 100 / marked.size()));
        }
        // Stands before the commit, so what it writes belongs to the batch, and an exception from
        // it loses the batch as well.
        finishBatch();
        if (batch)
            batch->commit();
    } catch (const std::exception &e) {
        // The transaction scope is already gone here, destroyed uncommitted when the exception
        // left the block above.
        CounterTrueStuffAdd = counted;
        m_s.prompts.reportError(&e, true, QString::fromUtf8(e.what()), u"Bit_Inp4ExcelStoreStuffClick"_s);
    }
}

// The current row; in a batch, a step of its own: a write of the row that
// failed outside a step of its own undoes the row whole, and it does not
// count.
void SheetImportForm::transferRow(Database *batch)
{
    const int counted = CounterTrueStuffAdd;
    std::optional<SavepointScope> row;
    if (batch)
        row.emplace(*batch);
    // The exception stops here so that the rest of the batch goes on; passed further, it would
    // cost every row of the batch.
    try {
        importRow();
    } catch (const std::exception &e) {
        m_s.prompts.reportError(&e, true, QString::fromUtf8(e.what()), u"Bit_Inp4ExcelStoreStuffClick"_s);
    }
    // keep() is asked even after importRow() has thrown. Its answer, not the exception, decides
    // whether the row is undone and the count set back.
    if (row && !row->keep()) {
        CounterTrueStuffAdd = counted;
        const DbError undone(u"ردیف %1 اکسل ثبت نشد"_s.arg(m_rows.RecNo()));
        m_s.prompts.reportError(&undone, true, QString::fromUtf8(undone.what()), u"Bit_Inp4ExcelStoreStuffClick"_s);
    }
}

// Answers the 1-based sheet column chosen for a field, or 0 when there is none. An unknown combo,
// a cleared one (index -1) and one on the first entry all give 0.
int SheetImportForm::columnOf(const QString &combo) const
{
    const QComboBox *c = comboOf(combo);
    if (!c || c->currentIndex() <= 0)
        return 0;
    // When the boxes gate the columns, a field whose box is not ticked counts as having no column,
    // whatever its combo shows.
    if (boxesGate()) {
        for (const Field &f : m_fields) {
            if (f.combo == combo && !boxOf(f.box)->isChecked())
                return 0;
        }
    }
    return c->currentData().toInt();
}

QVariant SheetImportForm::cell(const QString &combo) const
{
    const int column = columnOf(combo);
    // The invalid QVariant answered here is what SheetCellValue reads as an empty cell, so an
    // unmapped field comes out as 0 or empty text.
    if (column <= 0 || !m_rows.Active() || m_rows.IsEmpty())
        return {};
    return m_rows.value(columnField(column));
}

// Picks the column whose heading equals the title exactly, case included. The headings were
// trimmed on their way into the combo, so the title has to come without outer spaces. The choice
// also ticks the field's box through pairBox(). The combo must be one of the form's fields, as it
// is used without a null check.
void SheetImportForm::chooseColumnTitled(const QString &combo, const QString &title)
{
    QComboBox *c = comboOf(combo);
    const int index = c->findText(title);
    // findText answers -1 when nothing matches, and index 0 is the entry for no column; in both
    // cases the choice stays as it is.
    if (index > 0)
        c->setCurrentIndex(index);
}

QComboBox *SheetImportForm::comboOf(const QString &combo) const
{
    // Searches all descendants by object name and gives null when no combo has it.
    return findChild<QComboBox *>(combo);
}

QCheckBox *SheetImportForm::boxOf(const QString &box) const
{
    return findChild<QCheckBox *>(box);
}

void SheetImportForm::releaseWorkbook()
{
    m_workbook.clear();
}

void SheetImportForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. It must not wipe the columns and workbook the user is working with.
    if (event->spontaneous())
        return;
    Panel1->hide();
    RzProgressBarWork->setValue(0);
    for (const Field &f : std::as_const(m_fields))
        comboOf(f.combo)->clear();
    releaseWorkbook();
    // Restoring comes last, so the resets above cannot overwrite what it puts back.
    FormSettings(*m_s.env, m_formNUpMenu, 0).restore(this, nullptr);
}

void SheetImportForm::closeEvent(QCloseEvent *event)
{
    // Saved first, while the form is still as the user left it. Escape and the close button both
    // go through close(), so they save as well.
    FormSettings(*m_s.env, m_formNUpMenu, 0).save(this, nullptr);
    m_rows.Close();
    // With the rows closed the flag has to fall too, or a form shown again could start a transfer
    // on a closed table.
    m_read = false;
    releaseWorkbook();
    QWidget::closeEvent(event);
}

void SheetImportForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The grid's keys: Ctrl+A marks every row, Ctrl+D unmarks them, Insert adds nothing.
bool SheetImportForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Answering true swallows the key before the grid sees it.
        if (key->key() == Qt::Key_Insert)
            return true;
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+A goes on to the grid's own handling.
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
            DBGrid_Main->selectAllRows();
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_D) {
            DBGrid_Main->clearSelectedRows();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
