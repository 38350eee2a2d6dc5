/*
 * Shared window of the small counter lists: a grid over a memory table, a row of command buttons
 * and the keys that act like them. A Spec sets the columns, captions and list. Showing the form
 * configures the data set and reads the list; edits and deletions then gather in the memory table
 * until askAndSave writes them and reads the list again. The routines that need rows ask listOpen
 * first, because the table stays closed when reading fails.
 */
#include "invoices/counter/CounterListForm.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMarginsF>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The parameters are moved into the members, so the body must use m_spec and not spec.
CounterListForm::CounterListForm(CounterFormServices services, Spec spec, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_spec(std::move(spec)), m_dataSet(std::make_unique<DataSet>())
{
    setObjectName(m_spec.objectName);
    setWindowTitle(m_spec.caption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
}

// Defined here, where DataSet is a complete type, as the unique_ptr needs to destroy it.
CounterListForm::~CounterListForm() = default;

void CounterListForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_rows = new MemoryTable(this);
    m_rows->setObjectName(u"MemTable4_Work"_s);
    // The table gets a plain pointer; the form keeps ownership of the data set.
    m_rows->setDataSet(m_dataSet.get());
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Work"_s);
    m_grid->setTable(m_rows);
    m_grid->setGridColumns(m_spec.columns);
    if (!m_spec.gridEditable)
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter sees key presses before the grid does, which lets F4 and F8 work while the grid
    // has the focus.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto *commands = new QHBoxLayout;
    if (m_spec.hasNew)
        CommandRow::add(commands, this, {"Bit_New", u"جديد F4"_s, [this] { Bit_NewClick(); }});
    CommandRow::add(commands, this, {
        {"Bit_Del", m_spec.deleteCaption, [this] { Bit_DelClick(); }},
        {"Bit_Save", u"ذخيره F5"_s, [this] { Bit_SaveClick(); }},
        {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
        {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }},
    });
    commands->addStretch(1);
    layout->addLayout(commands);
    setFixedSize(560, 520);
}

void CounterListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reading waits for the show and depends on the catalogue: if it cannot configure the data
    // set, nothing is read and the form still appears.
    if (DataSetCatalogue(*m_s.env).configure(m_spec.dataSetCode, *m_dataSet))
        Bit_ConfigClick();
    m_grid->setFocus();
}

GridColumn CounterListForm::column(const QString &field, const QString &title, int width, bool readOnly)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

bool CounterListForm::listOpen() const
{
    return m_rows->Active();
}

// Filter, table and data set are closed down in that order so that the new parameters apply to a
// fresh read. Closing the table gives up unsaved edits, so after an edit this may run only once
// the save has succeeded. A failed read is reported and leaves no list to work on.
void CounterListForm::Bit_ConfigClick()
{
    m_rows->clearFilter();
    m_rows->Close();
    m_dataSet->Close();
    setListParameters(m_dataSet->Parameters());
    try {
        m_rows->Open();
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Reading the list of %1 failed"_s.arg(objectName()), objectName());
    }
}

void CounterListForm::setListParameters(ProcParams &parameters) const
{
    parameters.set(u"@ID_In"_s, 0);
    // The parameter name is built from the list's code field, so one routine serves several lists:
    // a code field X gives @X_In.
    parameters.set(u"@"_s + CounterListRules::codeField(m_spec.list) + u"_In"_s, 0);
    parameters.set(u"@IDWork"_s, 301);
}

void CounterListForm::saveRows(CompanyConnection &company)
{
    CounterListRules::save(*m_rows, company, m_spec.list);
}

bool CounterListForm::ask(const QString &text, const QString &caption, int type, bool yesFocused)
{
    return m_s.prompts->ask(text, caption, u"بله"_s, u"خیر"_s, type, yesFocused);
}

void CounterListForm::tell(const QString &text)
{
    m_s.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// Nothing is pending in Browse or Inactive, so both count as success. A refused Post gives false
// without a message; telling the user is left to the caller.
bool CounterListForm::postCurrent()
{
    if (m_rows->state() == MemoryTable::State::Browse || m_rows->state() == MemoryTable::State::Inactive)
        return true;
    try {
        m_rows->Post();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// A closed list answers false silently, a row that cannot be posted answers false with an error.
// The caller may append only on true.
bool CounterListForm::postBeforeNew()
{
    if (!listOpen())
        return false;
    if (!postCurrent()) {
        tell(u"داده ورودی نادرست است"_s);
        return false;
    }
    return true;
}

// Rows without a stored id are left alone. The deletion touches the memory table and reaches the
// database with the next save. The caller supplies the wording through question, which is given
// the row's name.
void CounterListForm::deleteSavedRow(const QString &nameField, QString (*question)(const QString &name))
{
    if (!listOpen() || m_rows->IsEmpty() || m_rows->value(u"id"_s).toLongLong() <= 0)
        return;
    if (ask(question(m_rows->value(nameField).toString()), u"پاک"_s, mtConfirmation, false))
        m_rows->Delete();
}

void CounterListForm::saveWhenRowsOrChanges()
{
    if (!listOpen()) {
        tell(u"خطا در دسترسی به پایگاه داه"_s);
        return;
    }
    // Posting comes before the test below so that an edit still open in the grid counts among the
    // rows and changes.
    if (!postCurrent()) {
        tell(u"داده ورودی نادرست است"_s);
        return;
    }
    // A list emptied by deletions saves its deletions too.
    if (!m_rows->IsEmpty() || m_rows->UpdatesPending())
        askAndSave();
}

// Answers whether the row may go and deletes nothing itself. The user is asked first; a row linked
// to a goods group (IDStuffGroup not 0) is then refused even after a yes, with the group's name in
// the message.
bool CounterListForm::mayDeleteCurrent()
{
    if (!ask(CounterListRules::deleteQuestion(m_rows->value(CounterListRules::nameField(m_spec.list)).toString()),
             u"پاک"_s, mtConfirmation, false))
        return false;
    if (m_rows->value(u"IDStuffGroup"_s).toLongLong() != 0) {
        tell(CounterListRules::linkedRefusal(m_rows->value(u"StuffName"_s).toString()));
        return false;
    }
    return true;
}

void CounterListForm::askAndSave()
{
    if (!ask(u"ویرایش های انجام شده ذخیره شود"_s, u"ذخیره"_s, mtWarning, false))
        return;
    // The connection is made only after the user agrees; without one the edits stay in the table.
    const std::unique_ptr<CompanyConnection> company = companyConnection(*m_s.env);
    if (!company)
        return;
    try {
        saveRows(*company);
    } catch (const std::exception &e) {
        // The edits stay on screen for another try.
        m_s.env->reportError(&e, true, u"Saving the list of %1 failed"_s.arg(objectName()), objectName());
        // Returning here skips the read below, which would throw the unsaved edits away.
        return;
    }
    // Reading again replaces the edited rows and their recorded changes with what the database now
    // holds.
    Bit_ConfigClick();
}

void CounterListForm::Bit_PrintClick()
{
    if (!listOpen() || m_rows->IsEmpty())
        return;
    if (!ask(u"گزارش چاپ شود"_s, u"چاپ"_s, mtConfirmation, true))
        return;
    GridPrinter printer(m_grid);
    const QString subtitle = printSubtitle();
    // Title, subtitle and report date are separated by a carriage return; an empty subtitle brings
    // no separator, so no blank line appears.
    printer.setTitle(windowTitle() + u"\r"_s + (subtitle.isEmpty() ? QString() : subtitle + u"\r"_s)
                     + u"تاریخ گزارش: "_s + m_s.env->details().Tarikh_Main);
    // The two buttons are the two outputs: the first sends the report to the printer, the second
    // opens the preview.
    const bool direct = m_s.prompts->ask(u"گزارش چاپ شود یا پیش نمایش نشان دهد"_s, u"چاپ"_s, u"چاپ"_s,
                                         u"پیش نمایش"_s, mtConfirmation, true);
    bool printed = false;
    if (direct) {
        QPrinter device(QPrinter::HighResolution);
        device.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        printed = printer.print(&device) > 0;
    } else {
        printed = printer.preview(this);
    }
    // A result of 0 or less from print, or false from preview, ends in the same printer message.
    if (!printed)
        m_s.prompts->tell(u"خطا در فراخوانی چاپگر"_s + u"\r"_s + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                          u"بازگشت"_s, mtError);
}

bool CounterListForm::formKey(QKeyEvent *event)
{
    // With Shift held these keys are not commands, so Shift+F5 does not save.
    if (event->modifiers() & Qt::ShiftModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F5:
        Bit_SaveClick();
        return true;
    case Qt::Key_F11:
        Bit_PrintClick();
        return true;
    default:
        return false;
    }
}

void CounterListForm::keyPressEvent(QKeyEvent *event)
{
    // Keys that are not commands go to QWidget, which keeps Qt's normal handling and passes them
    // on to the parent.
    if (!formKey(event))
        QWidget::keyPressEvent(event);
}

// Reached only from the event filter on the grid, so F4 and F8 have no effect while a button has
// the focus.
bool CounterListForm::gridKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F4:
        Bit_NewClick();
        return true;
    case Qt::Key_F8:
        Bit_DelClick();
        return true;
    default:
        return false;
    }
}

bool CounterListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The grid's own commands come first. With keyPreview, Esc, F5 and F11 are also taken
        // before the grid can use them, for instance to end a cell edit; without it they reach
        // keyPressEvent only if the grid leaves them. Returning true stops the event, so a command
        // does not run twice.
        if (gridKey(key) || (m_spec.keyPreview && formKey(key)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
