/*
 * Lists the phone-book contacts in a grid, with a panel below for further fields of the current
 * row. PRO_ViewList is the one place that reads them: the first show, F5 and the new, edit and
 * delete commands go through it, so rows, cursor and panel are refreshed together. Buttons and
 * keys lead to the same handlers. Adding and editing are left to the contact card in the services,
 * while a deletion goes straight to PhoneBookEntries. Prints and exports use the rows already
 * loaded, without a new query.
 */
#include "devices/messaging/TForm_PhoneBook.h"

#include "devices/messaging/SmsPanelSheet.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

GridColumn listColumn(const char *field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

// The detail panel also looks up its captions here by field name, so a title changed in this list
// changes in both places.
QList<GridColumn> listColumns()
{
    return {listColumn("FName", u"نام"_s, 90),           listColumn("LName", u"نام خانوادگی"_s, 120),
            listColumn("WorkName", u"نام محل کار"_s, 120), listColumn("Tel01", u"تلفن"_s, 90),
            listColumn("Mobile014Call", u"همراه"_s, 95),  listColumn("Fax01", u"فکس"_s, 90),
            listColumn("CityName", u"شهر"_s, 80),         listColumn("BirthDate", u"تاریخ تولد"_s, 80),
            listColumn("Tel02", u"تلفن 2"_s, 90),         listColumn("Mobile024Call", u"همراه 2"_s, 95),
            listColumn("Fax02", u"فکس 2"_s, 90),          listColumn("PostCode", u"کدپستی"_s, 90),
            listColumn("Num4BankAcc01", u"کارت بانکی1"_s, 120), listColumn("Num4BankAcc02", u"کارت بانکی2"_s, 120),
            listColumn("Email01", u"ایمیل 1"_s, 120),     listColumn("Email02", u"ایمیل 2"_s, 120),
            listColumn("Web01", u"وب سایت 1"_s, 120),     listColumn("Web02", u"وب سایت 2"_s, 120),
            listColumn("Address01", u"نشانی 1"_s, 200),   listColumn("Address02", u"نشانی 2"_s, 200)};
}

// The detail panel: the second numbers, cards, mail, web and addresses.
const char *const kDetailFields[] = {"Tel02",   "Mobile024Call", "Fax02",   "PostCode",  "Num4BankAcc01", "Num4BankAcc02",
                                     "Email01", "Email02",       "Web01",   "Web02",     "Address01",     "Address02"};

} // namespace

TForm_PhoneBook::TForm_PhoneBook(HubEnvironment &env, PhoneBookServices services, QWidget *parent)
    : QWidget(parent), m_env(env), m_services(std::move(services))
{
    setObjectName(u"Form_PhoneBook"_s);
    setWindowTitle(u"دفترچه تلفن"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_PhoneBook::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *commands = new QHBoxLayout;
    CommandRow::add(commands, this, {
        {"Bit_View", u"نمايش F5"_s, [this] { PRO_ViewList(); }},
        {"Bit_New", u"جدیدInsert"_s, [this] { Bit_NewClick(); }},
        {"Bit_Edit", u"ویرایش F2"_s, [this] { Bit_EditClick(); }},
        {"Bit_Del", u"پاک"_s, [this] { Bit_DelClick(); }},
        {"Bit_Search", u"جستجو F4"_s, [this] { Bit_SearchClick(); }},
        {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
        {"Bit_Design", u"طراحی چاپ"_s, [this] { Bit_DesignClick(); }},
    });
    // The button is hidden, but Delete and F8 still reach Bit_DelClick through keyPressEvent.
    findChild<QPushButton *>(u"Bit_Del"_s)->hide();
    CommandRow::add(commands, this, {"Bit_Close", u"بستن Esc"_s, [this] { close(); }});
    commands->addStretch(1);
    layout->addLayout(commands);

    MemTable_Main = new MemoryTable(this);
    MemTable_Main->setObjectName(u"MemTable_Main"_s);
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(MemTable_Main);
    DBGrid_Main->setGridColumns(listColumns());
    layout->addWidget(DBGrid_Main, 1);
    // Two signals feed the panel: a reload replaces the rows, and a move in the grid changes the
    // current one. Until buildDetail has run, showDetail finds no labels and does nothing.
    connect(MemTable_Main, &MemoryTable::rowsReset, this, &TForm_PhoneBook::showDetail);
    connect(DBGrid_Main->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm_PhoneBook::showDetail);
    // Creates Panel_Detail, so it has to run before the panel is added to the layout.
    buildDetail();
    layout->addWidget(Panel_Detail);

    // The SMS-panel sheet is written from a grid of its own, never shown.
    MemTable_SmsPanel = new MemoryTable(this);
    DBGrid_SmsPanel = new DBGridEh(this);
    DBGrid_SmsPanel->setObjectName(u"DBGrid_SmsPanel"_s);
    DBGrid_SmsPanel->setTable(MemTable_SmsPanel);
    DBGrid_SmsPanel->hide();

    PopupMenu_Main = new QMenu(this);
    QAction *excel = PopupMenu_Main->addAction(u"خروجی به اکسل"_s);
    excel->setObjectName(u"N_ExportExcel"_s);
    connect(excel, &QAction::triggered, this, &TForm_PhoneBook::N_ExportExcelClick);
    QAction *panel = PopupMenu_Main->addAction(u"خروجی به اکسل پیامک"_s);
    panel->setObjectName(u"N_ExportSmsPanel"_s);
    connect(panel, &QAction::triggered, this, &TForm_PhoneBook::N_ExportSmsPanelClick);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, hence the mapping through
    // viewport() and not through the grid itself.
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Main->popup(DBGrid_Main->viewport()->mapToGlobal(at)); });
    resize(980, 600);
}

void TForm_PhoneBook::buildDetail()
{
    Panel_Detail = new QWidget(this);
    Panel_Detail->setObjectName(u"Panel_Detail"_s);
    Panel_Detail->setFixedHeight(160);
    auto *grid = new QGridLayout(Panel_Detail);
    const QList<GridColumn> columns = listColumns();
    int i = 0;
    for (const char *field : kDetailFields) {
        // The field name serves as the caption until a list column with that name supplies its
        // title.
        QString title = QString::fromLatin1(field);
        for (const GridColumn &c : columns)
            if (c.FieldName == title)
                title = c.Title;
        auto *value = new QLabel(Panel_Detail);
        value->setObjectName(u"Label_"_s + QString::fromLatin1(field));
        // Three caption and value pairs fill a row. Field 4, Num4BankAcc01, lands in row 1 with
        // its caption in column 2 and its value in column 3.
        grid->addWidget(new QLabel(title, Panel_Detail), i / 3, (i % 3) * 2);
        grid->addWidget(value, i / 3, (i % 3) * 2 + 1);
        m_detail.insert(QString::fromLatin1(field), value);
        ++i;
    }
}

// Fills each label from the field its key names. With a closed table or no current row the labels
// are blanked, so the panel does not keep the details of a contact that is gone.
void TForm_PhoneBook::showDetail()
{
    const bool row = MemTable_Main->Active() && MemTable_Main->RecNo() > 0;
    for (auto it = m_detail.cbegin(); it != m_detail.cend(); ++it)
        it.value()->setText(row ? MemTable_Main->value(it.key()).toString() : QString());
}

void TForm_PhoneBook::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window can receive further show events while it is open, for example when restored from
    // minimized. The flag keeps those from resetting the layout and reloading the list.
    if (m_shown)
        return;
    m_shown = true;
    FormSettings(m_env, kSizeCode, kLayoutTopic).restore(this, DBGrid_Main);
    PRO_ViewList();
}

void TForm_PhoneBook::closeEvent(QCloseEvent *event)
{
    FormSettings(m_env, kSizeCode, kLayoutTopic).save(this, DBGrid_Main);
    MemTable_Main->Close();
    // Lets the next opening restore the layout and read the contacts again, since the table has
    // just been closed.
    m_shown = false;
    QWidget::closeEvent(event);
}

// Replaces the rows with a fresh read and puts the cursor on the first one. Callers that want to
// stay on a contact must note its id beforehand and locate it afterwards.
void TForm_PhoneBook::PRO_ViewList()
{
    try {
        MemTable_Main->load(m_env.connection().call(
            u"AV_PhoneBook"_s, {{u"@id_In"_s, 0}, {u"@Id_Acc_In"_s, 0}, {u"@Group_In"_s, 0}}));
    } catch (const std::exception &e) {
        // After a failed read the table is closed, so the older rows are not taken for current
        // ones and the commands that test Active() do nothing.
        MemTable_Main->Close();
        m_env.reportError(&e, true, u"Reading the phone book failed"_s, className() + u".PRO_ViewList"_s);
    }
    MemTable_Main->First();
    // Called directly so that the panel is also brought up to date when the read failed.
    showDetail();
}

// Answers 0 when there is no current row, which the edit and delete commands take as nothing to
// work on.
int TForm_PhoneBook::currentId() const
{
    if (!MemTable_Main->Active() || MemTable_Main->RecNo() <= 0)
        return 0;
    return int(MemoryTable::wholeNumberOf(MemTable_Main->value(u"Id"_s)));
}

void TForm_PhoneBook::Bit_NewClick()
{
    if (m_services.contactCard)
        m_services.contactCard(0, 0, 0, QString());
    // The card's answer is not examined, so the list is read again even if the card was cancelled.
    PRO_ViewList();
}

void TForm_PhoneBook::Bit_EditClick()
{
    // Taken before the card opens, because the reload moves the cursor to the first row and Locate
    // then needs the id to return to this contact.
    const int id = currentId();
    if (id < 1 || !m_services.contactCard)
        return;
    m_services.contactCard(id, 0, 0, QString());
    PRO_ViewList();
    MemTable_Main->Locate(u"Id"_s, id);
}

// A hook set through setConfirm replaces the message box. Without one, any answer other than mrOk
// counts as a refusal.
bool TForm_PhoneBook::confirmed(const QString &text) const
{
    if (m_confirm)
        return m_confirm(text);
    return TForm_Pro::PRO_FarsiMsg_OkNo(text, u"هشدار"_s, u"خیر"_s, u"پاک"_s, 0, 2) == mrOk;
}

void TForm_PhoneBook::Bit_DelClick()
{
    const int id = currentId();
    // The id is tested first, so no question appears when no row is current.
    if (id <= 0 || !confirmed(u"ردیف دفترچه تلفن و مشخصات پاک شود"_s))
        return;
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    TPhoneBookWrite w;
    w.Id_In = id;
    w.IdGroup_In = u"0"_s;
    w.MelliCode_In = u"0"_s;
    w.EconomyID_In = u"0"_s;
    w.DelimiterChar.clear();
    // Work 3 is the deletion; the contact card uses 1 for a new contact and 2 for a changed one.
    // Id_In names the row to delete.
    w.Work_ID = 3;
    PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(w);
    PRO_ViewList();
}

// The shared column search in the selected column.
void TForm_PhoneBook::Bit_SearchClick()
{
    if (MemTable_Main->Active() && MemTable_Main->RecordCount() > 0)
        GridColumnSearch::run(DBGrid_Main, this);
}

void TForm_PhoneBook::Bit_PrintClick()
{
    // An empty list is not printed, and an unset print service makes the command do nothing.
    // Bit_DesignClick keeps the same conditions and differs only in the flag.
    if (MemTable_Main->Active() && !MemTable_Main->IsEmpty() && m_services.print)
        m_services.print(*MemTable_Main, false);
}

void TForm_PhoneBook::Bit_DesignClick()
{
    if (MemTable_Main->Active() && !MemTable_Main->IsEmpty() && m_services.print)
        m_services.print(*MemTable_Main, true);
}

// Writes the columns and rows of the given grid's model. The plain form takes the given name for
// its file and serves the SMS panel; the formatted form serves the ordinary list.
void TForm_PhoneBook::exportGrid(DBGridEh *grid, const QString &name, bool plain)
{
    const GridExportContext context{m_env.sqlDetails().IDUnit_Co, m_env.details().NameComany,
                                    m_env.details().Tarikh_Main, m_env.details().Folder4Export};
    GridExporter exporter(context, this);
    // Runs before the export starts, while the exporter can still be set up.
    if (m_exporterHook)
        m_exporterHook(exporter);
    try {
        if (plain)
            exporter.exportPlainXlsxNamed(*grid->dataModel(), grid->dataModel()->columns(), name, u"PhoneBook"_s);
        else
            exporter.exportFormattedXlsx(*grid->dataModel(), grid->dataModel()->columns(), name, QString(),
                                         QString(), true);
    } catch (const GridExportError &e) {
        // An export failure is reported here and goes no further; exceptions of other types still
        // reach the caller.
        m_env.reportError(&e, true, u"Exporting the phone book failed"_s, className());
    }
}

void TForm_PhoneBook::N_ExportExcelClick()
{
    if (MemTable_Main->Active())
        exportGrid(DBGrid_Main, u"PhoneBook"_s, false);
}

void TForm_PhoneBook::N_ExportSmsPanelClick()
{
    if (!MemTable_Main->Active())
        return;
    // The hidden table is refilled on each export, so the sheet follows the list as last loaded.
    MemTable_SmsPanel->load(SmsPanelSheet::rowsOf(*MemTable_Main));
    QList<GridColumn> columns;
    const QStringList titles = SmsPanelSheet::titles();
    // Index 0 becomes "C01" and index 25 "C26", the names rowsOf gives its fields. The temporary
    // byte array lives until the statement ends, long enough for listColumn to copy the name.
    for (int i = 0; i < titles.size(); ++i)
        columns << listColumn(QStringLiteral("C%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                              titles.at(i), 100);
    DBGrid_SmsPanel->setGridColumns(columns);
    // An unset clock service falls back to the system time. A service that answers a null time is
    // passed on, and fileName then writes 010101.
    const QTime now = m_services.clock ? m_services.clock() : QTime::currentTime();
    exportGrid(DBGrid_SmsPanel,
               SmsPanelSheet::fileName(m_env.sqlDetails().IDUnit_Co.toInt(), m_env.details().Tarikh_Main, now), true);
}

// Handled keys return without the base class, so they do not travel on to a parent widget. Other
// keys go to QWidget for its normal treatment.
void TForm_PhoneBook::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        PRO_ViewList();
        return;
    case Qt::Key_Insert:
        Bit_NewClick();
        return;
    case Qt::Key_F2:
        Bit_EditClick();
        return;
    case Qt::Key_Delete:
    case Qt::Key_F8:
        Bit_DelClick();
        return;
    case Qt::Key_F4:
        Bit_SearchClick();
        return;
    case Qt::Key_F11:
        Bit_PrintClick();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
