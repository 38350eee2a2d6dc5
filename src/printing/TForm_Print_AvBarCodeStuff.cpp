/*
 * Builds a list of goods with a number of copies each and sends it to a label printing service.
 * The list lives in MemTable4_WorkThisForm, which resetList opens when the form shows; until it is
 * active, adding, deleting and exporting do nothing. Goods come in through pickGoods or
 * addGoodsOfEdit, both ending in addGoods, while gridKey steers Enter, Down and typing so that a
 * line gets its goods first and its copies next. print() posts the list, reads the goods again
 * into a second table and passes that on.
 */
#include "printing/TForm_Print_AvBarCodeStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "printing/BarcodeLabelList.h"
#include "printing/VoucherRowColumns.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCopies = u"Col2RowRepeat"_s;

QList<GridColumn> barcodeColumns()
{
    using V = VoucherRowColumns;
    GridColumn copies = V::plain(kCopies, u"تعداد چاپ"_s, 70);
    // Set on this column alone, as the goods cells are filled through addGoods.
    copies.ReadOnly = false;
    return {V::plain(u"shakhes"_s, u"کالای انتخاب شده|شاخص"_s, 70),
            V::plain(u"Name"_s, u"کالای انتخاب شده|نام"_s, 220),
            V::plain(u"Barcode"_s, u"کالای انتخاب شده|بارکد"_s, 140), copies};
}

// The keys that start a goods search in a goods column: Backspace, Delete
// and the printable codes 47-90, 95-110 and 130-200.
bool startsSearch(const QKeyEvent *key)
{
    // Tested by key because their text, codes 8 and 127, lies outside the ranges below.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    // This is the code of the typed character: "5" is 53 and passes, "-" is 45 and does not.
    // isLetter adds what the ranges miss, such as "z" at 122 and Persian letters.
    const int code = text.at(0).unicode();
    return (code >= 47 && code <= 90) || (code >= 95 && code <= 110) || (code >= 130 && code <= 200)
           || text.at(0).isLetter();
}

} // namespace

TForm_Print_AvBarCodeStuff::TForm_Print_AvBarCodeStuff(LabelPrintServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services))
{
    setObjectName(u"Form_Print_AvBarCodeStuff"_s);
    setWindowTitle(u"چاپ گروهی بارکد و برچسب تجاری کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    resize(760, 520);
    buildUi();
}

void TForm_Print_AvBarCodeStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&MemTable4_WorkThisForm);
    DBGrid_Main->setGridColumns(barcodeColumns());
    DBGrid_Main->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Lets gridKey see a key before the grid acts on it.
    DBGrid_Main->installEventFilter(this);
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, [this] {
        if (inGoodsColumn())
            pickGoods();
    });
    box->addWidget(DBGrid_Main, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    const auto button = [this, panel, row](const QString &name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
        return b;
    };
    row->addWidget(new QLabel(u"فایل چاپ"_s, panel));
    Ed_PrintFileName = new QLineEdit(panel);
    Ed_PrintFileName->setObjectName(u"Ed_PrintFileName"_s);
    Ed_PrintFileName->setReadOnly(true);
    row->addWidget(Ed_PrintFileName, 1);
    button(u"Bit_ChooseFile"_s, u"انتخاب فایل"_s, [this] { chooseFile(); });
    button(u"Bit_Print"_s, u"چاپ F11"_s, [this] { print(false); });
    button(u"Bit_Design"_s, u"طراحی چاپ"_s, [this] { print(true); });
    button(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    // What a goods form hands over: the goods id, then the button.
    Ed_IdStuff = new QLineEdit(panel);
    Ed_IdStuff->setObjectName(u"Ed_IdStuff"_s);
    Ed_IdStuff->hide();
    // A hidden button can still be found by its object name and clicked from code.
    button(u"BitBtn4Work2OtherForm"_s, QString(), [this] { addGoodsOfEdit(); })->hide();
    box->addWidget(panel);
    addMenus();
}

void TForm_Print_AvBarCodeStuff::addMenus()
{
    // No shortcut is set on the action: the keys in the texts are captions, handled in
    // keyPressEvent, so changing one means changing both places.
    const auto action = [this](const QString &name, const QString &text, std::function<void()> run) {
        auto *a = new QAction(text, DBGrid_Main);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
        DBGrid_Main->addAction(a);
    };
    action(u"N_PickStuff"_s, u"انتخاب کالا Double Click"_s, [this] { pickGoods(); });
    action(u"N_DelRow"_s, u"حذف ردیف F8"_s, [this] { deleteRow(); });
    action(u"N_EditStuff"_s, u"ویرایش کالا Ctrl+F2"_s, [this] { editGoods(false); });
    action(u"N_NewStuff"_s, u"ساخت کالا Ctrl+Insert"_s, [this] { editGoods(true); });
    action(u"N_KardexStuff"_s, u"کاردکس این کالا Ctrl+F5"_s, [this] { kardex(); });
    action(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
}

void TForm_Print_AvBarCodeStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring the window must not throw away the list being built.
    if (event->spontaneous())
        return;
    Ed_PrintFileName->setText(m_s.barcodeTemplate ? m_s.barcodeTemplate() : QString());
    resetList();
}

// The list comes empty from the database for its columns and lives in
// memory after that.
void TForm_Print_AvBarCodeStuff::resetList()
{
    // Closing first means a failed read leaves the table inactive, which other methods test for,
    // and not filled with old lines.
    MemTable4_WorkThisForm.Close();
    if (m_s.env) {
        try {
            MemTable4_WorkThisForm.load(
                m_s.env->connection().call(u"AV_BarCodeDetailsStuff"_s, {{u"@IdStuff_In"_s, u"0"_s}}));
        } catch (const std::exception &e) {
            m_s.env->reportError(&e, true, u"Reading the label goods failed"_s, objectName());
            return;
        }
    }
    if (!MemTable4_WorkThisForm.Active())
        return;
    // Gives the first goods a line to go into.
    BarcodeLabelList::appendEmpty(MemTable4_WorkThisForm);
    DBGrid_Main->setCurrentField(u"shakhes"_s);
}

bool TForm_Print_AvBarCodeStuff::inGoodsColumn() const
{
    return DBGrid_Main->currentFieldName().compare(kCopies, Qt::CaseInsensitive) != 0;
}

void TForm_Print_AvBarCodeStuff::tellError(const QString &text) const
{
    if (m_s.prompts)
        m_s.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_Print_AvBarCodeStuff::addGoods(const LabelPrintServices::Goods &goods)
{
    if (!MemTable4_WorkThisForm.Active())
        return;
    const BarcodeLabelList::Added added =
        BarcodeLabelList::add(MemTable4_WorkThisForm, {goods.id, goods.shakhes, goods.name, goods.barcode});
    // After a filled line the copies come next; any other result sends the cursor back to choosing
    // goods.
    DBGrid_Main->setCurrentField(added == BarcodeLabelList::Added::Filled ? kCopies : u"shakhes"_s);
}

void TForm_Print_AvBarCodeStuff::pickGoods(const QString &keyText)
{
    const auto picked = m_s.pickGoods ? m_s.pickGoods(this, keyText) : std::nullopt;
    if (picked && picked->id > 0)
        addGoods(*picked);
    else
        DBGrid_Main->setCurrentField(u"shakhes"_s);
}

// Adds the goods whose id stands in the hidden edit. Text that is no number, an id below 1 or
// goods the service does not find change nothing.
void TForm_Print_AvBarCodeStuff::addGoodsOfEdit()
{
    bool ok = false;
    const qint64 id = Ed_IdStuff->text().trimmed().toLongLong(&ok);
    if (!ok || id <= 0 || !m_s.goodsOf)
        return;
    const auto goods = m_s.goodsOf(id);
    if (!goods || !MemTable4_WorkThisForm.Active())
        return;
    // The current line may already hold goods, so an empty one is added first; pickGoods works
    // without this step.
    if (BarcodeLabelList::goodsOf(MemTable4_WorkThisForm) > 0)
        BarcodeLabelList::appendEmpty(MemTable4_WorkThisForm);
    addGoods(*goods);
}

void TForm_Print_AvBarCodeStuff::deleteRow()
{
    if (!MemTable4_WorkThisForm.Active())
        return;
    BarcodeLabelList::deleteCurrent(MemTable4_WorkThisForm);
    DBGrid_Main->setCurrentField(u"shakhes"_s);
}

void TForm_Print_AvBarCodeStuff::chooseFile()
{
    if (!m_s.chooseTemplate)
        return;
    const std::optional<QString> file = m_s.chooseTemplate(this);
    // No value means the window could not open and is told as an error; an empty name keeps the
    // present file, and any other replaces it.
    if (!file) {
        tellError(u"مشکل در بازکردن پنجره"_s);
        return;
    }
    if (!file->isEmpty())
        Ed_PrintFileName->setText(*file);
}

// Answers the goods ids of the list, or an empty string when it stops early: no file name, no
// lines or a failed read.
QString TForm_Print_AvBarCodeStuff::print(bool design)
{
    const QString file = Ed_PrintFileName->text().trimmed();
    if (file.isEmpty())
        return {};
    // Remembered before the list is looked at, so the choice is kept even when there is nothing to
    // print.
    if (m_s.saveBarcodeTemplate)
        m_s.saveBarcodeTemplate(file);
    if (!MemTable4_WorkThisForm.Active())
        return {};
    // The open cell editor goes into the table first and Post then stores the line; otherwise a
    // count just typed would miss the print.
    DBGrid_Main->postEditor();
    MemTable4_WorkThisForm.Post();
    if (MemTable4_WorkThisForm.IsEmpty())
        return {};
    const QString ids = BarcodeLabelList::idList(MemTable4_WorkThisForm);
    // A second table takes the rows read for printing, so the working list keeps its lines and
    // copies.
    MemTable4_PrintWorkThisForm.Close();
    try {
        // m_s.env is not tested here because resetList opens the list only through it, and an
        // inactive list has already returned.
        MemTable4_PrintWorkThisForm.load(
            m_s.env->connection().call(u"AV_BarCodeDetailsStuff"_s, {{u"@IdStuff_In"_s, ids}}));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Reading the label goods failed"_s, objectName());
        return {};
    }
    if (m_s.printBarcodes)
        m_s.printBarcodes(ids, MemTable4_PrintWorkThisForm, design);
    return ids;
}

void TForm_Print_AvBarCodeStuff::editGoods(bool create)
{
    const qint64 goods = BarcodeLabelList::goodsOf(MemTable4_WorkThisForm);
    // Creating works from a line without goods, editing needs one; the current id is passed in
    // both cases.
    if ((create || goods > 0) && m_s.editGoods)
        m_s.editGoods(create, goods);
}

void TForm_Print_AvBarCodeStuff::kardex()
{
    const qint64 goods = BarcodeLabelList::goodsOf(MemTable4_WorkThisForm);
    if (goods > 0 && m_s.route)
        m_s.route(kKardexCode, u"کاردکس کالا"_s, goods);
}

QString TForm_Print_AvBarCodeStuff::exportGrid()
{
    if (!m_s.env || !MemTable4_WorkThisForm.Active())
        return {};
    const TAppDetail &app = m_s.env->details();
    GridExporter exporter({m_s.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export},
                          this);
    try {
        return exporter.exportFormattedXlsx(*DBGrid_Main->dataModel(), DBGrid_Main->dataModel()->columns(),
                                            u"BarCodeStuff"_s, windowTitle() + u" -"_s,
                                            u"تاریخ : "_s + app.Tarikh_Main, true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the label goods failed"_s, objectName());
    }
    return {};
}

// Moving on from a line: it needs a goods; the last line gets a new empty
// line after it.
void TForm_Print_AvBarCodeStuff::moveOn()
{
    MemoryTable &rows = MemTable4_WorkThisForm;
    if (BarcodeLabelList::goodsOf(rows) <= 0) {
        tellError(u"داده ستون ها را وارد نمایید"_s);
        return;
    }
    if (rows.RecNo() >= rows.RecordCount())
        BarcodeLabelList::appendEmpty(rows);
    else
        rows.Next();
    DBGrid_Main->setCurrentField(u"shakhes"_s);
}

// True means the key is used up, false lets the grid have it. Combinations with Shift, Ctrl or Alt
// are left alone so that Ctrl+Insert and the like can reach keyPressEvent; the keypad flag is not
// tested, so keypad Enter works too. In the copies column a letter is swallowed, while Esc, whose
// text is not printable, goes on.
bool TForm_Print_AvBarCodeStuff::gridKey(QKeyEvent *key)
{
    MemoryTable &rows = MemTable4_WorkThisForm;
    if (!rows.Active() || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool goodsColumn = inGoodsColumn();
    const bool hasGoods = BarcodeLabelList::goodsOf(rows) > 0;
    const auto post = [this, &rows] {
        try {
            DBGrid_Main->postEditor();
            rows.Post();
            return true;
        } catch (const DbError &) {
            tellError(u"داده ورودی نادرست است"_s);
            return false;
        }
    };
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // post() stands first so that the line is stored even when it has no goods yet.
        if (!post() || !hasGoods) {
            pickGoods();
        } else if (goodsColumn) {
            // From the goods the cursor goes to the copies; from there a count of 1 or more moves
            // on, while 0 leaves it where it is.
            DBGrid_Main->setCurrentField(kCopies);
        } else if (MemoryTable::wholeNumberOf(rows.value(kCopies)) >= 1) {
            moveOn();
        }
        return true;
    case Qt::Key_Down:
        // Unlike Enter, Down ignores the column: with 0 copies it goes to the count, with 2 it
        // moves on even from a goods cell.
        if (!post() || !hasGoods)
            pickGoods();
        else if (MemoryTable::wholeNumberOf(rows.value(kCopies)) <= 0)
            DBGrid_Main->setCurrentField(kCopies);
        else
            moveOn();
        return true;
    // Used up here so the grid does not act on a plain Insert.
    case Qt::Key_Insert: return true;
    case Qt::Key_Left:
        // Left in a goods cell of a line without goods opens the picker; elsewhere the grid
        // handles it.
        if (goodsColumn && !hasGoods) {
            pickGoods();
            return true;
        }
        return false;
    default: break;
    }
    if (goodsColumn && startsSearch(key)) {
        pickGoods(key->text());
        return true;
    }
    // The copies take digits only.
    if (!goodsColumn && !key->text().isEmpty() && !key->text().at(0).isDigit() && key->key() != Qt::Key_Backspace)
        return key->text().at(0).isPrint();
    return false;
}

bool TForm_Print_AvBarCodeStuff::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds only for key events, so the type test has to come before it.
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm_Print_AvBarCodeStuff::keyPressEvent(QKeyEvent *event)
{
    // Dropping the other flags lets keypad keys count as plain. The match is exact, so
    // Ctrl+Shift+F2 runs nothing here.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_F2: editGoods(false); return;
        case Qt::Key_Insert: editGoods(true); return;
        case Qt::Key_F5: kardex(); return;
        default: break;
        }
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F11: print(false); return;
        case Qt::Key_F8: deleteRow(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
