/*
 * Lists the work groups in a grid and lets one at a time be added, renamed or deleted through
 * stored procedures. New and Edit set m_newGroup and m_group and enable the name panel; Save
 * reopens the one-group set m_work, posts the name there, passes the change to the procedure and
 * reads the list again. The enabled state of the buttons doubles as the form's mode: setEditing
 * switches it, and New, Edit, Save and Delete check it before they act. Showing the window starts
 * it afresh, and closing it closes both data sets.
 */
#include "personnel/TFormIO_GroupWork.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFormIO_GroupWork::TFormIO_GroupWork(PersonnelServices services, QWidget *parent)
    : WorkSetForm(std::move(services), parent)
{
    setObjectName(u"FormIO_GroupWork"_s);
    setWindowTitle(u"گروه های کاری"_s);
    buildUi();
    resize(420, 480);
}

TFormIO_GroupWork::~TFormIO_GroupWork() = default;

void TFormIO_GroupWork::buildUi()
{
    auto *box = new QVBoxLayout(this);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_list);
    m_grid->setGridColumns({GridColumn::of("id", u"گروه|شناسه"_s, 60, true),
                            GridColumn::of("name", u"گروه|نام"_s, 250, true)});
    // A double click gets to Bit_EditClick even while the Bit_Edit button is disabled, so the
    // handler has to check the button itself.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { Bit_EditClick(); });
    box->addWidget(m_grid, 1);
    m_workPanel = new QWidget(this);
    m_workPanel->setObjectName(u"Panel_Work"_s);
    auto *form = new QFormLayout(m_workPanel);
    Ed_ID = new QLineEdit(m_workPanel);
    Ed_ID->setObjectName(u"Ed_ID"_s);
    Ed_ID->setReadOnly(true);
    Ed_ID->setMaxLength(3);
    Ed_Name = new QLineEdit(m_workPanel);
    Ed_Name->setObjectName(u"Ed_Name"_s);
    Ed_Name->setMaxLength(50);
    form->addRow(u"شناسه :"_s, Ed_ID);
    form->addRow(u"نام گروه :"_s, Ed_Name);
    box->addWidget(m_workPanel);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(u"Panel_Button"_s);
    auto *row = new QHBoxLayout(buttons);
    const auto add = [this, row](const QString &name, const QString &caption, std::function<void()> run) {
        addButton(row, name, caption, std::move(run));
    };
    add(u"Bit_New"_s, u"جديد F4"_s, [this] { Bit_NewClick(); });
    add(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    add(u"Bit_Del"_s, u"پاک کردن"_s, [this] { Bit_DelClick(); });
    add(u"Bit_Save"_s, u"ذخيره F5"_s, [this] { Bit_SaveClick(); });
    add(u"Bit_Cancel"_s, u"انصراف Esc"_s, [this] { Bit_CancelClick(); });
    row->addStretch(1);
    add(u"Bit_Exit"_s, u"بستن"_s, [this] { close(); });
    box->addWidget(buttons);
}

void TFormIO_GroupWork::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // a reset on them would wipe a name being typed.
    if (event->spontaneous())
        return;
    Ed_ID->clear();
    Ed_Name->clear();
    configure(kCode);
    showList();
    setEditing(false);
}

void TFormIO_GroupWork::setEditing(bool editing)
{
    // The panel is enabled before Ed_Name gets the focus below, since a field in a disabled panel
    // cannot take it.
    m_workPanel->setEnabled(editing);
    button(u"Bit_New"_s)->setEnabled(!editing);
    button(u"Bit_Edit"_s)->setEnabled(!editing);
    button(u"Bit_Del"_s)->setEnabled(!editing);
    button(u"Bit_Exit"_s)->setEnabled(!editing);
    button(u"Bit_Save"_s)->setEnabled(editing);
    button(u"Bit_Cancel"_s)->setEnabled(editing);
    if (editing)
        Ed_Name->setFocus();
    else
        button(u"Bit_New"_s)->setFocus();
}

void TFormIO_GroupWork::showList()
{
    if (!m_services.env)
        return;
    m_list.Close();
    // Group 0 with kListWork asks for the list, while openWorkSet sends one group's id with
    // kGroupWork.
    m_listSource.Parameters().set(u"@GroupID_In"_s, 0);
    m_listSource.Parameters().set(u"@WorkID"_s, kListWork);
    try {
        m_list.Open();
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the work groups failed"_s, objectName());
    }
}

// Callers must have checked m_services.env, which the error report uses unchecked. On false the
// caller leaves the mode as it was: Edit does not enable the panel, and Save keeps it open.
bool TFormIO_GroupWork::openWorkSet()
{
    if (m_newGroup)
        m_group = 0;
    m_work.Close();
    m_workSource.Parameters().set(u"@GroupID_In"_s, m_group);
    m_workSource.Parameters().set(u"@WorkID"_s, kGroupWork);
    try {
        m_work.Open();
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Opening the work group failed"_s, objectName());
        return false;
    }
    return true;
}

void TFormIO_GroupWork::Bit_NewClick()
{
    if (!button(u"Bit_New"_s)->isEnabled())
        return;
    m_newGroup = true;
    m_group = 0;
    Ed_ID->clear();
    Ed_Name->clear();
    setEditing(true);
}

void TFormIO_GroupWork::Bit_EditClick()
{
    if (!button(u"Bit_Edit"_s)->isEnabled() || !CurrentRow::present(m_list) || !m_services.env)
        return;
    m_newGroup = false;
    m_group = CurrentRow::whole(m_list, u"id"_s);
    Ed_ID->setText(QString::number(m_group));
    Ed_Name->setText(m_list.value(u"name"_s).toString());
    if (openWorkSet())
        setEditing(true);
}

bool TFormIO_GroupWork::Bit_SaveClick()
{
    if (!button(u"Bit_Save"_s)->isEnabled() || !m_services.env)
        return false;
    const QString name = Ed_Name->text().trimmed();
    if (name.isEmpty()) {
        if (m_services.prompts)
            m_services.prompts->tell(u"نام گروه را بنویسید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        Ed_Name->setFocus();
        return false;
    }
    // Opened again even if Bit_EditClick has already done so, so that the save works on a freshly
    // read row.
    if (!openWorkSet())
        return false;
    try {
        // A new group asks for id 0 and appends a row when none comes back; a group 7 finds its
        // row and edits it. The procedure then gets 0 or 7 from m_group and the name from the
        // posted change.
        if (m_work.IsEmpty())
            m_work.Append();
        else
            m_work.Edit();
        m_work.setValue(u"name"_s, name);
        m_work.Post();
        applyWork([this](CompanyConnection &c, const MemoryTable::Change &change) {
            c.call(u"AA_CreateEdit_IOWorkGroup"_s, {{u"@id"_s, m_group}, {u"@name"_s, change.newValue(u"name"_s)}});
        });
    } catch (const std::exception &e) {
        // The panel stays enabled with the name in it, so the save can be tried again.
        m_services.env->reportError(&e, true, u"Saving the work group failed"_s, objectName());
        return false;
    }
    m_work.Close();
    setEditing(false);
    showList();
    return true;
}

void TFormIO_GroupWork::Bit_CancelClick()
{
    // m_group keeps its value here, as the next New or Edit sets it again before it is used.
    m_work.Close();
    setEditing(false);
}

void TFormIO_GroupWork::Bit_DelClick()
{
    const qint64 id = CurrentRow::whole(m_list, u"id"_s);
    // An id of 0 or less is no group, so nothing is sent to the database.
    if (!button(u"Bit_Del"_s)->isEnabled() || id <= 0 || !m_services.env)
        return;
    try {
        m_services.env->connection().call(u"AA_Del1IOWorkGroup"_s, {{u"@ID_In"_s, id}, {u"@IDWork"_s, kDeleteWork}});
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Deleting the work group failed"_s, objectName());
    }
    // Read again after a failure too, so the list shows what the database holds.
    showList();
}

void TFormIO_GroupWork::closeEvent(QCloseEvent *event)
{
    // The question comes only in editing mode with the work set open on a row. An answer of no
    // ignores the event, which keeps the window and its data sets open.
    const bool holdsRow = m_work.Active() && m_workPanel->isEnabled() && !m_work.IsEmpty();
    if (holdsRow && m_services.prompts
        && !m_services.prompts->ask(u"انصراف از ذخیره"_s, u"انصراف"_s, u"بله"_s, u"خیر"_s, mtConfirmation, false)) {
        event->ignore();
        return;
    }
    m_work.Close();
    m_list.Close();
    setEditing(false);
    QWidget::closeEvent(event);
}
