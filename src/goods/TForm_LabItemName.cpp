/*
 * Shows a one-column list in a grid and lets the user add, delete, save and print its rows. Data
 * comes from a DataSet that the catalogue sets up by form code; a MemoryTable opened on it holds
 * the rows that the grid edits. Adding and deleting work on that table, and the save passes it
 * whole to LabItemNames and then loads the list again. The commands first check that the list is
 * open, so after a failed load they do nothing. Buttons and function keys run the same methods.
 */
#include "goods/TForm_LabItemName.h"

#include "goods/LabItemNames.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_LabItemName::TForm_LabItemName(HubEnvironment &env, AccountPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_env(env), m_prompts(prompts), m_dataSet(std::make_unique<DataSet>())
{
    setObjectName(u"Form_LabItemName"_s);
    setWindowTitle(u"گزینه های ازمایشگاه شیر"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
}

// Defined here because the header only declares DataSet, and unique_ptr needs the full type to
// delete it.
TForm_LabItemName::~TForm_LabItemName() = default;

void TForm_LabItemName::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_rows = new MemoryTable(this);
    m_rows->setObjectName(u"MemTable4_Work"_s);
    // The table gets a plain pointer; the form's unique_ptr remains the owner.
    m_rows->setDataSet(m_dataSet.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(m_rows);
    GridColumn name;
    name.FieldName = u"ItemName"_s;
    name.Title = u"نام"_s;
    name.Width = 300;
    m_grid->setGridColumns({name});
    layout->addWidget(m_grid, 1);

    auto *commands = new QHBoxLayout;
    CommandRow::add(commands, this, {
        {"Bit_New", u"جديد F4"_s, [this] { Bit_NewClick(); }},
        {"Bit_Del", u"پاک کردن F8"_s, [this] { Bit_DelClick(); }},
        {"Bit_Save", u"ذخيره F5"_s, [this] { Bit_SaveClick(); }},
        {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
        {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
    });
    commands->addStretch(1);
    layout->addLayout(commands);
    setFixedSize(420, 520);
}

void TForm_LabItemName::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The data set must be configured before it is opened. If that fails, nothing is loaded.
    if (DataSetCatalogue(m_env).configure(kFormCode, *m_dataSet))
        Bit_ConfigClick();
    m_grid->setFocus();
}

bool TForm_LabItemName::listOpen() const
{
    return m_rows->Active();
}

// Also serves as the reload after a save. The filter is cleared and both the table and its data
// set are closed before the parameters are set, so that Open reads afresh with these values. Edits
// not yet saved are lost here.
void TForm_LabItemName::Bit_ConfigClick()
{
    m_rows->clearFilter();
    m_rows->Close();
    m_dataSet->Close();
    m_dataSet->Parameters().set(u"@ID_In"_s, 0);
    m_dataSet->Parameters().set(u"@WorkID"_s, kEditableList);
    try {
        m_rows->Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the laboratory items failed"_s, objectName());
    }
}

void TForm_LabItemName::Bit_NewClick()
{
    if (!listOpen())
        return;
    // Goes to the end before appending and then puts the cursor in the name cell, so the user can
    // type at once.
    m_rows->Last();
    m_rows->Append();
    m_grid->setCurrentField(u"ItemName"_s);
    m_grid->setFocus();
}

// Acts only on a row with an id above 0, which is one that came from the database.
void TForm_LabItemName::Bit_DelClick()
{
    // A row not saved yet goes at the save, when its name is blank.
    if (!listOpen() || m_rows->IsEmpty() || m_rows->value(u"id"_s).toLongLong() <= 0)
        return;
    m_rows->Delete();
}

void TForm_LabItemName::Bit_SaveClick()
{
    if (!listOpen() || m_rows->RecordCount() == 0)
        return;
    if (!m_prompts.ask(u"ویرایش های انجام شده ذخیره شود"_s, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, false))
        return;
    const std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
    // Without a connection the method ends before anything is written, and the edits remain in the
    // table.
    if (!company)
        return;
    try {
        LabItemNames::save(*m_rows, *company);
    } catch (const std::exception &e) {
        // The edits stay on screen for another try.
        m_env.reportError(&e, true, u"Saving the laboratory items failed"_s, objectName());
        // Leaves before the reload, which would replace the unsaved edits with the stored list.
        return;
    }
    Bit_ConfigClick();
}

void TForm_LabItemName::Bit_PrintClick()
{
    if (!listOpen() || m_rows->RecordCount() == 0)
        return;
    if (!m_prompts.ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    GridPrinter printer(m_grid);
    // The carriage return splits the title into two lines, the window title and the report date.
    printer.setTitle(windowTitle() + u"\r"_s + u"تاریخ گزارش: "_s + m_env.details().Tarikh_Main);
    // A false result from the preview is shown to the user as a printer problem.
    if (!printer.preview(this))
        m_prompts.tell(u"خطا در فراخوانی چاپگر"_s + u"\r"_s + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                       u"بازگشت"_s, mtError);
}

void TForm_LabItemName::keyPressEvent(QKeyEvent *event)
{
    // Only plain keys act as commands; with Shift, Ctrl or Alt held, the key goes to the base
    // class. Ctrl+F5, for instance, does not save.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F4:
        Bit_NewClick();
        return;
    case Qt::Key_F8:
        Bit_DelClick();
        return;
    case Qt::Key_F5:
        Bit_SaveClick();
        return;
    case Qt::Key_F11:
        Bit_PrintClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
