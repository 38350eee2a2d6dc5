/*
 * Shows the terminal bindings in an editable grid and carries the edits back on request. The first
 * show fills the provider list, configures DataSP4_Work, restores the layout and lets PRO_Config
 * read the rows into MemTable4_Work; closing clears m_shown so that the next show does it again.
 * Edits stay in MemTable4_Work until Bit_SaveClick passes them to PcPosBindingRows. Keys reach the
 * handlers through eventFilter when the grid or the provider list has the focus, and through
 * keyPressEvent otherwise. Tests, account editor and other forms are reached through m_services.
 */
#include "devices/terminals/TForm_PcPos2Acc.h"

#include "devices/terminals/PcPosBindingRows.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProviderField = u"PosTypeName"_s;

GridColumn bindingColumn(const char *field, const QString &title, int width, bool readOnly)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// The keypad flag is not among the tested modifiers, so keypad keys count as plain.
bool plainKey(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// A digit or letter typed on the main keys or the keypad.
bool opensProviderList(const QKeyEvent *event)
{
    // Keys without text, such as the arrows, and control characters such as the one Enter produces
    // do not qualify.
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}

} // namespace

TForm_PcPos2Acc::TForm_PcPos2Acc(HubEnvironment &env, PcPos2AccServices services, QWidget *parent)
    : QWidget(parent), m_env(env), m_services(std::move(services)), DataSP4_Work(std::make_unique<DataSet>())
{
    setObjectName(u"Form_PcPos2Acc"_s);
    setWindowTitle(u"(PcPos) معرفی و تنظیم کارت خوان ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

// Defined here because unique_ptr needs the complete DataSet, which the header only declares.
TForm_PcPos2Acc::~TForm_PcPos2Acc() = default;

void TForm_PcPos2Acc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    MemTable4_Work = new MemoryTable(this);
    MemTable4_Work->setObjectName(u"MemTable4_Work"_s);
    MemTable4_Work->setDataSet(DataSP4_Work.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(MemTable4_Work);
    // The provider column is read-only because its value comes from the list over the cell, which
    // writes the code and the name together. Only address and port are typed.
    m_grid->setGridColumns({bindingColumn("AccShakhes", u"بانک|شاخص"_s, 90, true),
                            bindingColumn("AccNameAcc", u"بانک|نام"_s, 220, true),
                            bindingColumn("PosTypeName", u"کارت خوان|پشتیبان"_s, 150, true),
                            bindingColumn("PosIP", u"کارت خوان|شناسه شبکه (IP)"_s, 140, false),
                            bindingColumn("PosPort", u"کارت خوان|درگاه (Port)"_s, 90, false)});
    // The address takes digits, "/" and "."; the port digits only.
    auto *keys = new NumberKeyCellDelegate({u"PosIP"_s}, false, m_grid);
    keys->addFields({u"PosPort"_s}, true);
    m_grid->setItemDelegate(keys);
    // The form sees the grid's keys before the grid does, so it can take some of them away.
    m_grid->installEventFilter(this);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_grid, 1);

    // A child of the viewport shares the coordinates of visualRect, so DBGrid_WorkDblClick can
    // place it without conversion.
    RzCombo_PosType = new QComboBox(m_grid->viewport());
    RzCombo_PosType->setObjectName(u"RzCombo_PosType"_s);
    RzCombo_PosType->installEventFilter(this);
    RzCombo_PosType->hide();

    auto *commands = new QHBoxLayout;
    CommandRow::add(commands, this, {
        {"Bit_Save", u"ذخیره F5"_s, [this] { Bit_SaveClick(); }},
        {"Bit_Test", u"بررسی F6"_s, [this] { Bit_TestClick(); }},
        {"Bit_Close", u"بستن Esc"_s, [this] { close(); }},
    });
    commands->addStretch(1);
    layout->addLayout(commands);

    Memo4_Result = new QPlainTextEdit(this);
    Memo4_Result->setObjectName(u"Memo4_Result"_s);
    Memo4_Result->setReadOnly(true);
    Memo4_Result->setMaximumHeight(120);
    layout->addWidget(Memo4_Result);

    buildMenu();
    // A double click on another column does nothing here and is left to the grid.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (onProviderCell())
            DBGrid_WorkDblClick();
    });
    resize(780, 520);
}

void TForm_PcPos2Acc::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu_Grid"_s);
    connect(m_menu->addAction(u"ویرایش حساب Ctrl+F2"_s), &QAction::triggered, this, &TForm_PcPos2Acc::N_EditAccClick);
    connect(m_menu->addAction(u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this,
            &TForm_PcPos2Acc::N_CreateAccClick);
    connect(m_menu->addAction(u"گزارش این حساب Ctrl+F5"_s), &QAction::triggered, this,
            &TForm_PcPos2Acc::N_ReportAccClick);
    m_menu->addSeparator();
    connect(m_menu->addAction(u"خروجی به اکسل"_s), &QAction::triggered, this,
            &TForm_PcPos2Acc::N_ExportEhGrid2ExcelClick);
    // A scroll area reports this position relative to its viewport, so the viewport has to map it.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

bool TForm_PcPos2Acc::listOpen() const
{
    return MemTable4_Work->Active();
}

bool TForm_PcPos2Acc::onProviderCell() const
{
    return m_grid->currentFieldName() == kProviderField;
}

// Answers 0 when the list is closed or empty; the account commands take that as "no account".
qint64 TForm_PcPos2Acc::currentAccount() const
{
    if (!listOpen() || MemTable4_Work->IsEmpty())
        return 0;
    return MemoryTable::wholeNumberOf(MemTable4_Work->value(u"Id_Acc"_s));
}

void TForm_PcPos2Acc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shows that follow a mere hide stop here, which keeps the rows and unsaved edits; only
    // closeEvent clears the flag.
    if (m_shown)
        return;
    m_shown = true;
    Memo4_Result->clear();
    RzCombo_PosType->hide();
    RzCombo_PosType->clear();
    HubLookups(m_env).PRO_PcPosType2RzCombo(RzCombo_PosType);
    // Filling an empty combo box selects its first item, so the selection is taken off again.
    RzCombo_PosType->setCurrentIndex(-1);
    // If this fails the table stays closed, and the commands that check listOpen do nothing.
    if (!DataSetCatalogue(m_env).configure(kFormCode, *DataSP4_Work))
        return;
    // The layout is restored before the rows are read; closeEvent likewise saves it before the
    // tables are closed.
    FormSettings(m_env, kFormCode, kLayoutTopic).restore(this, m_grid);
    PRO_Config();
}

void TForm_PcPos2Acc::closeEvent(QCloseEvent *event)
{
    FormSettings(m_env, kFormCode, kLayoutTopic).save(this, m_grid);
    MemTable4_Work->Close();
    DataSP4_Work->Close();
    m_shown = false;
    QWidget::closeEvent(event);
}

void TForm_PcPos2Acc::PRO_Config()
{
    // Both are closed first so that Open reads the rows afresh with the parameter set below.
    MemTable4_Work->Close();
    DataSP4_Work->Close();
    DataSP4_Work->Parameters().set(u"@IdAcc_In"_s, 0);
    try {
        MemTable4_Work->Open();
    } catch (const std::exception &e) {
        // The failure is reported and not passed on, so callers carry on and must check the table
        // themselves, as Bit_SaveClick does with RecordCount.
        m_env.reportError(&e, false, u"Reading the card-terminal bindings failed"_s, className() + u".PRO_Config"_s);
    }
}

void TForm_PcPos2Acc::Bit_SaveClick()
{
    Memo4_Result->clear();
    if (!listOpen() || MemTable4_Work->RecordCount() == 0)
        return;
    const std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
    // Without a connection nothing is written and the edits stay in the grid.
    if (!company)
        return;
    try {
        PcPosBindingRows::save(*MemTable4_Work, *company);
    } catch (const std::exception &e) {
        // The edits stay in the grid for another try.
        m_env.reportError(&e, true, u"Saving the card-terminal bindings failed"_s, className() + u".Bit_SaveClick"_s);
        return;
    }
    // Reading again loses the cursor, so the row number is kept across PRO_Config. Row 7 is
    // selected again if at least 7 rows come back; with 5 rows the cursor stays where opening left
    // it. A failed save returns earlier, because reading again would replace the edits.
    const int at = MemTable4_Work->RecNo();
    PRO_Config();
    if (at > 0 && at <= MemTable4_Work->RecordCount())
        MemTable4_Work->setRecNo(at);
}

void TForm_PcPos2Acc::Bit_TestClick()
{
    Memo4_Result->clear();
    if (!listOpen() || MemTable4_Work->IsEmpty())
        return;
    // Provider, address and port come from the row in the grid's table, so a posted change can be
    // tested before it is saved.
    const int provider = int(MemoryTable::wholeNumberOf(MemTable4_Work->value(u"IDPosType"_s)));
    const QString address = MemTable4_Work->value(u"PosIP"_s).toString();
    const int port = int(MemoryTable::wholeNumberOf(MemTable4_Work->value(u"PosPort"_s)));
    try {
        // The call runs within the click, so the handler waits until the test returns. A provider
        // without a test gives no lines and the memo stays empty.
        const QStringList lines = m_services.tests.run(provider, address, port);
        if (!lines.isEmpty())
            Memo4_Result->setPlainText(lines.join(u'\n'));
    } catch (const std::exception &e) {
        Memo4_Result->setPlainText(QString::fromUtf8(e.what()));
    }
}

void TForm_PcPos2Acc::N_EditAccClick()
{
    const qint64 account = currentAccount();
    if (account > 0 && m_services.editAccount)
        m_services.editAccount(false, account);
}

void TForm_PcPos2Acc::N_CreateAccClick()
{
    // With account 57 on the current row the new account goes under 57; with no row the 0 asks for
    // one without a parent.
    if (m_services.editAccount)
        m_services.editAccount(true, qMax<qint64>(currentAccount(), 0));
}

void TForm_PcPos2Acc::N_ReportAccClick()
{
    const qint64 account = currentAccount();
    // The report needs an existing account, so a closed or empty list opens nothing.
    if (account >= 1 && m_services.openForm)
        m_services.openForm(kTurnoverReport, account, u"گزارش حساب"_s);
}

void TForm_PcPos2Acc::N_ExportEhGrid2ExcelClick()
{
    if (!listOpen())
        return;
    const GridExportContext context{m_env.sqlDetails().IDUnit_Co, m_env.details().NameComany,
                                    m_env.details().Tarikh_Main, m_env.details().Folder4Export};
    try {
        GridExporter(context, this)
            .exportFormattedXlsx(*m_grid->dataModel(), m_grid->dataModel()->columns(), u"PcPosBank"_s,
                                 windowTitle(), QString(), true);
    } catch (const GridExportError &e) {
        // Only export errors are handled here; other exceptions leave the method.
        m_env.reportError(&e, true, u"Exporting the grid failed"_s, className());
    }
}

// The provider list opens just below the provider cell, right edges even,
// on the row's provider.
void TForm_PcPos2Acc::DBGrid_WorkDblClick()
{
    if (!listOpen() || MemTable4_Work->IsEmpty())
        return;
    const int provider = int(MemoryTable::wholeNumberOf(MemTable4_Work->value(u"IDPosType"_s)));
    // The items are looked up by the code as text, 6 as "6". A code missing from the list gives
    // -1, which leaves nothing selected.
    if (provider > 0)
        RzCombo_PosType->setCurrentIndex(RzCombo_PosType->findData(QString::number(provider)));
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    // The list may be wider than a narrow cell but never narrower than its own size hint.
    const int width = qMax(cell.width(), RzCombo_PosType->sizeHint().width());
    // QRect::right() is the last pixel inside the cell, hence the + 1. A cell ending at 299 with a
    // width of 200 starts the list at 100, so it covers 100 to 299.
    RzCombo_PosType->setGeometry(cell.right() - width + 1, cell.bottom() + 1, width,
                                 RzCombo_PosType->sizeHint().height());
    RzCombo_PosType->show();
    RzCombo_PosType->raise();
    RzCombo_PosType->setFocus();
}

// Leaving the list writes its item into the row.
void TForm_PcPos2Acc::RzCombo_PosTypeExit()
{
    // Hiding the focused list takes its focus away, and the resulting FocusOut calls this method
    // again. Because the list is hidden before the row is written, that second call ends here and
    // the row is written once.
    if (!RzCombo_PosType->isVisible())
        return;
    RzCombo_PosType->hide();
    try {
        PcPosBindingRows::chooseProvider(*MemTable4_Work, RzCombo_PosType->currentData(),
                                         RzCombo_PosType->currentText());
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Writing the chosen provider failed"_s, className() + u".RzCombo_PosTypeExit"_s);
    }
}

void TForm_PcPos2Acc::nextRow()
{
    try {
        if (MemTable4_Work->state() != MemoryTable::State::Browse)
            MemTable4_Work->Post();
        MemTable4_Work->Next();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Moving to the next row failed"_s, className() + u".DBGrid_WorkKeyDown"_s);
    }
}

// Grid keys without a modifier: Enter and Down go to the next row, Insert
// adds none, a letter or digit on the provider cell opens its list.
bool TForm_PcPos2Acc::DBGrid_WorkKeyDown(QKeyEvent *event)
{
    if (!plainKey(event) && event->modifiers() != Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (listOpen())
            nextRow();
        // The key counts as handled even when the list is closed, so the grid never gets it.
        return true;
    case Qt::Key_Insert:
        return true;
    default:
        break;
    }
    // The typed character only opens the list; it is not passed on to it.
    if (onProviderCell() && opensProviderList(event)) {
        DBGrid_WorkDblClick();
        return true;
    }
    return false;
}

bool TForm_PcPos2Acc::ctrlKey(QKeyEvent *event)
{
    // The match is exact: Ctrl+Shift+F5 is not taken as Ctrl+F5.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_F5:
        N_ReportAccClick();
        return true;
    case Qt::Key_F2:
        N_EditAccClick();
        return true;
    case Qt::Key_Insert:
        N_CreateAccClick();
        return true;
    default:
        return false;
    }
}

bool TForm_PcPos2Acc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape and F5 go straight to the form's own handler, before the grid can use them for
        // itself.
        if (plainKey(key) && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F5)) {
            keyPressEvent(key);
            return true;
        }
        // True keeps the key from the grid and false lets the grid handle it. Ctrl combinations
        // are tried first because DBGrid_WorkKeyDown turns them down.
        return ctrlKey(key) || DBGrid_WorkKeyDown(key);
    }
    if (watched == RzCombo_PosType) {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
                // The choice is written and the list hidden before the focus moves, so the
                // FocusOut finds nothing left to do. Escape ends the list in the same way as Enter
                // and writes the item too.
                RzCombo_PosTypeExit();
                m_grid->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            RzCombo_PosTypeExit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_PcPos2Acc::keyPressEvent(QKeyEvent *event)
{
    if (ctrlKey(event))
        return;
    if (!plainKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // While the provider list is visible Escape does not close the form.
    if (event->key() == Qt::Key_Escape && !RzCombo_PosType->isVisible())
        close();
    else if (event->key() == Qt::Key_F5)
        Bit_SaveClick();
    else
        QWidget::keyPressEvent(event);
}
