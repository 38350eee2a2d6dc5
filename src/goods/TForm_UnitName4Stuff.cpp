/*
 * Edits the units of measure in a grid over an in-memory table and writes them back together.
 * Showing the window configures the data set and loads the rows; key presses pass through
 * eventFilter, which posts, checks and moves between rows, and a floating combo box sets the kind
 * of unit. Saving writes through StuffUnitRows and then reloads, whereas closing drops what was
 * not saved. Most commands first check listOpen(), because the load can fail and leave nothing to
 * work on.
 */
#include "goods/TForm_UnitName4Stuff.h"

#include "goods/GoodsGridOutput.h"
#include "goods/StuffUnitRows.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNoStatus = u"--"_s;

GridColumn unitColumn(const char *field, const QString &title, int width, bool readOnly)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// Decides which keys open the kind list. Qt gives letters their capital codes, so both a and A
// arrive as 65 and fall in the first range, as do the digits 48 to 57. Arrows, Tab and function
// keys have codes from 0x01000000 upwards and never match.
bool printable(int key)
{
    return (key >= 47 && key <= 90) || (key >= 95 && key <= 110) || (key >= 130 && key <= 180)
           || (key >= 185 && key <= 200);
}

} // namespace

TForm_UnitName4Stuff::TForm_UnitName4Stuff(HubEnvironment &env, AccountPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_env(env), m_prompts(prompts), m_dataSet(std::make_unique<DataSet>())
{
    setObjectName(u"Form_UnitName4Stuff"_s);
    setWindowTitle(u"واحد های شماره (سنجش) کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
}

// Defined here because the header only forward-declares DataSet, and the unique_ptr needs the
// complete type to delete it.
TForm_UnitName4Stuff::~TForm_UnitName4Stuff() = default;

void TForm_UnitName4Stuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_rows = new MemoryTable(this);
    m_rows->setObjectName(u"MemTable4_Work"_s);
    m_rows->setDataSet(m_dataSet.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(m_rows);
    GridColumn tax = unitColumn("TaxCode", u"شناسه در سامانه مودیان"_s, 100, false);
    // DBGrid_WorkKeyDown addresses the three id columns by position, 2 to 4, so moving a column
    // here means changing the test there. The kind is read-only in the grid because it is set
    // through the combo box.
    m_grid->setGridColumns({unitColumn("name", u"نام واحد"_s, 200, false),
                            unitColumn("WorkType_Str", u"نوع"_s, 100, true), tax,
                            unitColumn("NtswCode", u"شناسه در سامانه تجارت"_s, 100, false),
                            unitColumn("IranCode", u"شناسه در ایران کد"_s, 100, false),
                            unitColumn("TSUsed_Str", u"استفاده شده"_s, 100, true)});
    // The three outside ids take digits only, also inside an open cell.
    m_grid->setItemDelegate(
        new NumberKeyCellDelegate({u"TaxCode"_s, u"NtswCode"_s, u"IranCode"_s}, true, m_grid));
    // This catches keys while no cell editor is open; inside an open cell the delegate above does
    // the digit check.
    m_grid->installEventFilter(this);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_grid, 1);
    auto *footer = new QLabel(u"حذف حساب = F8"_s, this);
    layout->addWidget(footer);

    // A child of the viewport, so the cell rectangle from visualRect can be used as its position
    // without conversion.
    RzCombo_UnitWorkType = new QComboBox(m_grid->viewport());
    RzCombo_UnitWorkType->setObjectName(u"RzCombo_UnitWorkType"_s);
    // Position 0 is kind 1 and position 1 is kind 2; the code that opens and leaves the list
    // converts with the same offset of one.
    RzCombo_UnitWorkType->addItems({StuffUnitRows::kindText(1), StuffUnitRows::kindText(2)});
    RzCombo_UnitWorkType->installEventFilter(this);
    RzCombo_UnitWorkType->hide();

    auto *commands = new QHBoxLayout;
    m_status = new QLabel(kNoStatus, this);
    m_status->setObjectName(u"Lab_Status"_s);
    CommandRow::add(commands, this, {
        {"Bit_Save", u"ذخیره F5"_s, [this] { Bit_SaveClick(); }},
        {"Bit_Del", u"پاک F8"_s, [this] { Bit_DelClick(); }},
        {"Bit_Print1", u"چاپ F11"_s, [this] { Bit_Print1Click(); }},
        {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
    });
    commands->addStretch(1);
    commands->addWidget(m_status);
    layout->addLayout(commands);

    m_menu = new QMenu(this);
    connect(m_menu->addAction(u"خروجی به اکسل"_s), &QAction::triggered, this,
            &TForm_UnitName4Stuff::N_ExportEhGrid2ExcelClick);
    // A scroll area reports the menu position in viewport coordinates, so it is the viewport that
    // maps it to the screen.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { DBGrid_WorkDblClick(); });
    setFixedSize(760, 480);
}

QString TForm_UnitName4Stuff::status() const
{
    return m_status->text();
}

bool TForm_UnitName4Stuff::listOpen() const
{
    return m_rows->Active();
}

void TForm_UnitName4Stuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RzCombo_UnitWorkType->hide();
    m_status->setText(kNoStatus);
    // The rows are loaded only when the catalogue could configure the data set for this form code;
    // otherwise the list stays unopened.
    if (DataSetCatalogue(m_env).configure(kFormCode, *m_dataSet))
        Bit_ConfigClick();
    focusColumn(StuffUnitRows::kNameColumn);
}

void TForm_UnitName4Stuff::closeEvent(QCloseEvent *event)
{
    // Changes not saved are dropped.
    m_rows->Close();
    m_dataSet->Close();
    QWidget::closeEvent(event);
}

// Loads the list from the start, on showing and again after a save. Filter, table and data set are
// released first so that the new parameters apply to the next Open. A failure is reported and not
// passed on to the caller.
void TForm_UnitName4Stuff::Bit_ConfigClick()
{
    m_rows->clearFilter();
    m_rows->Close();
    m_dataSet->Close();
    m_dataSet->Parameters().set(u"@Id_In"_s, 0);
    m_dataSet->Parameters().set(u"@Name_In"_s, QString());
    try {
        m_rows->Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the units failed"_s, objectName());
    }
}

void TForm_UnitName4Stuff::focusColumn(int column)
{
    const auto &columns = m_grid->dataModel()->columns();
    // Enter asks for the column after the current one; a position outside the grid leaves the
    // current cell alone, and the grid still gets the focus.
    if (column >= 0 && column < columns.size())
        m_grid->setCurrentField(columns.at(column).FieldName);
    m_grid->setFocus();
}

void TForm_UnitName4Stuff::Bit_AddNullRowClick()
{
    if (!listOpen())
        return;
    StuffUnitRows::appendNew(*m_rows);
    focusColumn(StuffUnitRows::kNameColumn);
}

// Ends a pending edit before the caller moves or deletes. A row in Browse state has nothing to
// post and counts as success; a refused post shows a message and returns false, and the callers
// then leave the row where it is.
bool TForm_UnitName4Stuff::postRow()
{
    try {
        if (m_rows->state() != MemoryTable::State::Browse)
            m_rows->Post();
        return true;
    } catch (const std::exception &) {
        m_prompts.tell(u"داده ورودی نادرست است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
}

// ShowError only controls the message. An incomplete row sends the focus back to the name column
// in either case.
bool TForm_UnitName4Stuff::PRO_TsValuesRow(bool ShowError)
{
    if (StuffUnitRows::complete(*m_rows))
        return true;
    if (ShowError)
        m_prompts.tell(u"جزئیات واحد را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    focusColumn(StuffUnitRows::kNameColumn);
    return false;
}

void TForm_UnitName4Stuff::PRO_Go2_FinalWorkRow()
{
    if (!PRO_TsValuesRow(true))
        return;
    // On row 3 of 3 a new row is appended, on row 2 of 3 the next one becomes current. The
    // completeness check above keeps a second blank row from being added after an unfinished one.
    if (m_rows->RecNo() >= m_rows->RecordCount())
        StuffUnitRows::appendNew(*m_rows);
    else
        m_rows->Next();
    focusColumn(StuffUnitRows::kNameColumn);
}

void TForm_UnitName4Stuff::Bit_DelClick()
{
    if (!listOpen() || m_rows->IsEmpty())
        return;
    // A unit already in use is refused with a status text only, before the pending edit is
    // touched.
    if (!StuffUnitRows::removable(*m_rows)) {
        m_status->setText(u"استفاده شده- پاک نمیشود"_s);
        return;
    }
    if (!postRow())
        return;
    m_rows->Delete();
    // Deleting the last remaining unit puts a new row in its place, so there is still a row to
    // type in.
    if (m_rows->IsEmpty())
        Bit_AddNullRowClick();
}

void TForm_UnitName4Stuff::Bit_SaveClick()
{
    m_status->setText(kNoStatus);
    if (!listOpen() || m_rows->RecordCount() == 0)
        return;
    // Without a company connection the save ends here, with the edits still in the table and the
    // status at its neutral text.
    const std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
    if (!company)
        return;
    try {
        StuffUnitRows::save(*m_rows, *company);
    } catch (const std::exception &e) {
        // The edits stay on screen for another try.
        m_env.reportError(&e, true, u"Saving the units failed"_s, objectName());
        return;
    }
    // Reloading replaces the edited rows with those read from the database. The success text is
    // set last, after the steps that rebuild the list.
    Bit_ConfigClick();
    m_rows->Last();
    m_status->setText(u"ذخیره شد"_s);
}

void TForm_UnitName4Stuff::Bit_Print1Click()
{
    if (!listOpen() || m_rows->IsEmpty())
        return;
    if (!m_prompts.ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    // The carriage return splits the heading into a title line and a date line.
    GoodsGridOutput(m_env, &m_prompts, this, m_grid)
        .print(u"گزارش واحد های شمارش کالا و خدمات"_s + u"\r"_s + u"تاریخ گزارش: "_s + m_env.details().Tarikh_Main);
}

void TForm_UnitName4Stuff::N_ExportEhGrid2ExcelClick()
{
    if (!listOpen() || m_rows->IsEmpty())
        return;
    GoodsGridOutput(m_env, &m_prompts, this, m_grid)
        .toXlsx(u"StuffUnit"_s, u"واحد های شمارش (سنجش) کالا و خدمات"_s, u"تاریخ: "_s + m_env.details().Tarikh_Main);
}

void TForm_UnitName4Stuff::DBGrid_WorkDblClick()
{
    if (!listOpen() || m_rows->IsEmpty())
        return;
    const int kind = int(MemoryTable::wholeNumberOf(m_rows->value(u"WorkType"_s)));
    // Kind 2 selects the second item; any other value, an unset one included, starts on the first.
    RzCombo_UnitWorkType->setCurrentIndex(kind == 2 ? 1 : 0);
    const QModelIndex cell = m_grid->currentIndex();
    const QRect rect = m_grid->visualRect(cell);
    // QRect::right() is left + width - 1, so the sum gives the cell's left edge: a cell at 100
    // with width 80 has right 179, and 179 - 80 + 1 = 100.
    RzCombo_UnitWorkType->setGeometry(rect.right() - rect.width() + 1, rect.top() + 3, rect.width(),
                                      RzCombo_UnitWorkType->sizeHint().height());
    RzCombo_UnitWorkType->show();
    RzCombo_UnitWorkType->setFocus();
}

// Leaving the list writes its item into the row, Esc included.
void TForm_UnitName4Stuff::RzCombo_UnitWorkTypeExit()
{
    // Hiding a focused list raises a FocusOut, which leads back into this method. The visibility
    // check ends that second call, so the kind is written once per visit.
    if (!RzCombo_UnitWorkType->isVisible())
        return;
    RzCombo_UnitWorkType->hide();
    if (listOpen() && !m_rows->IsEmpty())
        StuffUnitRows::setKind(*m_rows, RzCombo_UnitWorkType->currentIndex() + 1);
    m_grid->setFocus();
}

// Grid keys, only without Shift, Ctrl or Alt; each first clears the status.
bool TForm_UnitName4Stuff::DBGrid_WorkKeyDown(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    m_status->setText(kNoStatus);
    if (!listOpen())
        return false;
    const int column = m_grid->currentIndex().column();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!postRow())
            return true;
        // Read after the post, so the decision rests on the text the row has accepted.
        const QString text = m_grid->currentIndex().data().toString();
        switch (StuffUnitRows::onEnter(column, text)) {
        case StuffUnitRows::EnterMove::NextColumn:
            focusColumn(column + 1);
            break;
        case StuffUnitRows::EnterMove::NextRow:
            PRO_Go2_FinalWorkRow();
            break;
        case StuffUnitRows::EnterMove::Stay:
            break;
        }
        return true;
    }
    case Qt::Key_Down:
        // Down moves only from a complete row and, unlike Enter, never appends one. The key is
        // consumed even when the move is refused.
        if (postRow() && StuffUnitRows::complete(*m_rows) && m_rows->RecNo() < m_rows->RecordCount())
            m_rows->Next();
        return true;
    case Qt::Key_Insert:
        // Swallowed so that the grid cannot act on it; new rows come from Enter on the last row.
        return true;
    case Qt::Key_F8:
        Bit_DelClick();
        return true;
    default:
        break;
    }
    // The kind cell cannot be typed into, so a printable key opens the list in its place.
    if (column == StuffUnitRows::kKindColumn && printable(event->key())) {
        DBGrid_WorkDblClick();
        return true;
    }
    // The three id columns take digits only.
    if (column >= 2 && column <= 4 && !event->text().isEmpty() && !event->text().at(0).isDigit()
        && event->key() != Qt::Key_Backspace)
        return true;
    return false;
}

bool TForm_UnitName4Stuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        // Escape and F5 go straight to the form's own handler, because the grid would otherwise
        // see them first.
        if (k == Qt::Key_Escape || k == Qt::Key_F5) {
            keyPressEvent(key);
            return true;
        }
        return DBGrid_WorkKeyDown(key);
    }
    if (watched == RzCombo_UnitWorkType) {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
                RzCombo_UnitWorkTypeExit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Clicking elsewhere also accepts the item. The event is not consumed, so the combo
            // box still handles its own loss of focus.
            RzCombo_UnitWorkTypeExit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_UnitName4Stuff::keyPressEvent(QKeyEvent *event)
{
    // Save and close react to the bare keys only; Ctrl+F5, for example, takes the default route.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_F5)
        Bit_SaveClick();
    else
        QWidget::keyPressEvent(event);
}
