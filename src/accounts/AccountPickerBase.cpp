/*
 * Runs one opening of a picker: prepareFor takes the request, loads and sorts the rows, restores
 * the layout and starts the search, and closeEvent stores the choices again. Typing in one of
 * three edits filters the table in memory, while keys pass through eventFilter to handleSearchKey
 * before the widgets see them. A single choice goes through pickRow, and ticked rows are copied
 * into the hub's arrays as they are ticked. TS4WorkGridSelect and m_loading keep that copy from
 * being rebuilt while the picker opens, reloads or closes. A subclass has to call buildUi before
 * prepareFor, because the widget pointers are null until then.
 */
#include "accounts/AccountPickerBase.h"

#include "accounts/PickerPlacement.h"
#include "hub/pickers/PickerSearch.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/SearchEditColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLineEdit *searchEdit(const char *name, int maxLength, bool digits, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    // The validator stops letters as they are typed, but QLineEdit::setText does not consult it,
    // which is why startSearch asks accepts() first. The star in the pattern also allows an empty
    // edit.
    if (digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a QDialog an auto-default button can be triggered by Enter, and here Enter has to pick
    // the current row.
    b->setAutoDefault(false);
    return b;
}

} // namespace

AccountPickerBase::AccountPickerBase(AccountHub &hub, QWidget *parent) : QDialog(parent), m_hub(hub)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void AccountPickerBase::buildUi(const QList<GridColumn> &columns, const QString &labelQ)
{
    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    Ed_ShakhNum = searchEdit("Ed_ShakhNum", 9, true, this);
    Ed_Name = searchEdit("Ed_Name", 50, false, this);
    Ed_CodeNum = searchEdit("Ed_CodeNum", 9, true, this);
    searchRow->addWidget(Ed_ShakhNum, 1);
    searchRow->addWidget(Ed_Name, 3);
    searchRow->addWidget(Ed_CodeNum, 1);
    layout->addLayout(searchRow);

    DBGridEh_View = new DBGridEh(this);
    DBGridEh_View->setObjectName(QStringLiteral("DBGridEh_View"));
    DBGridEh_View->setTable(&m_table);
    DBGridEh_View->setGridColumns(columns);
    DBGridEh_View->setFilterRowVisible(true);
    DBGridEh_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGridEh_View, 1);

    auto *panel = new QGroupBox(QStringLiteral("  نمایش براساس    "), this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *radios = new QHBoxLayout(panel);
    Radio_Shakhes = new QRadioButton(QStringLiteral("شاخص"), panel);
    Radio_Shakhes->setObjectName(QStringLiteral("Radio_Shakhes"));
    Radio_Name = new QRadioButton(QStringLiteral("نام"), panel);
    Radio_Name->setObjectName(QStringLiteral("Radio_Name"));
    Radio_CodeAcc = new QRadioButton(QStringLiteral("کد حساب"), panel);
    Radio_CodeAcc->setObjectName(QStringLiteral("Radio_CodeAcc"));
    Radio_Free = new QRadioButton(panel);
    Radio_Free->setObjectName(QStringLiteral("Radio_Free"));
    Radio_Free->hide();
    for (QRadioButton *r : {Radio_Shakhes, Radio_Name, Radio_CodeAcc, Radio_Free})
        radios->addWidget(r);
    layout->addWidget(panel);
    // The radio buttons stay in use although the panel is hidden: applySearchColumn still checks
    // the one that matches the search column.
    panel->hide();

    auto *tools = new QHBoxLayout;
    RzCheck_GroupSearch = new QCheckBox(QStringLiteral("جستجو در همه مشخصات حساب"), this);
    RzCheck_GroupSearch->setObjectName(QStringLiteral("RzCheck_GroupSearch"));
    RzCheck_SearchAI = new QCheckBox(QStringLiteral("جستجوی هوشمند"), this);
    RzCheck_SearchAI->setObjectName(QStringLiteral("RzCheck_SearchAI"));
    Bit_Select = button("Bit_Select", QStringLiteral("انتخاب = 2کلیک و Enter"), this);
    Bit_GroupSelect = button("Bit_GroupSelect", QStringLiteral("انتخاب گروهی = Ctrl+Enter"), this);
    Bit_Exit = button("Bit_Exit", QStringLiteral("بستن Esc"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{RzCheck_GroupSearch, RzCheck_SearchAI, Bit_Select, Bit_GroupSelect, Bit_Exit})
        tools->addWidget(w);
    layout->addLayout(tools);
    layout->addWidget(new QLabel(QStringLiteral("ابزار = راست کلیک"), this));
    layout->addWidget(new QLabel(labelQ, this));
    Memo_AccGroup = new QPlainTextEdit(this);
    Memo_AccGroup->setObjectName(QStringLiteral("Memo_AccGroup"));
    Memo_AccGroup->setReadOnly(true);
    Memo_AccGroup->setMaximumHeight(90);
    layout->addWidget(Memo_AccGroup);

    for (QLineEdit *edit : {Ed_ShakhNum, Ed_Name, Ed_CodeNum}) {
        // The filter sees focus changes and keys before the edit does, so Enter, Up and Down can
        // act on the table while the focus stays in the edit.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { filterFrom(edit); });
    }
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { selectCurrent(); });
    connect(Radio_Shakhes, &QRadioButton::clicked, this, [this] { applySearchColumn(searchCodes().shakhes); });
    connect(Radio_Name, &QRadioButton::clicked, this, [this] { applySearchColumn(searchCodes().name); });
    connect(Radio_CodeAcc, &QRadioButton::clicked, this, [this] { applySearchColumn(searchCodes().code); });
    connect(Bit_Select, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(Bit_GroupSelect, &QPushButton::clicked, this, [this] { returnGroup(); });
    connect(Bit_Exit, &QPushButton::clicked, this, [this] { close(); });
    // Only a change whose column range covers the tick column rebuilds the group list. With ticks
    // in column 0, a change of columns 0 to 3 does, and one of columns 2 to 3 does not.
    connect(DBGridEh_View->dataModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                const int tick = DBGridEh_View->dataModel()->tickColumn();
                if (tick >= from.column() && tick <= to.column())
                    rebuildGroupList();
            });
}

void AccountPickerBase::showFor(const AccountHub::PickRequest &request)
{
    prepareFor(request);
    // Blocks until the picker is closed. The result of exec() is not used; the choice is left in
    // the hub.
    exec();
}

void AccountPickerBase::prepareFor(const AccountHub::PickRequest &request)
{
    m_request = request;
    TS4_CanView = 22;
    // Zero makes rebuildGroupList return early, so clearing ticks during the setup does not touch
    // the hub's arrays. It becomes 11 again at the end, when ticks may count.
    TS4WorkGridSelect = 0;
    Counter4MultiSelect = 0;
    Bit_GroupSelect->setEnabled(false);
    int column = 0;
    bool allDetails = true;
    bool smart = true;
    readSettings(column, allDetails, smart);
    RzCheck_GroupSearch->setChecked(allDetails);
    RzCheck_SearchAI->setChecked(smart);
    reload();
    // The layout is restored before followColumnVisibility runs, since it decides which columns,
    // and so which search edits, are shown.
    if (layoutMenuCode() != 0)
        FormSettings(m_hub.environment(), layoutMenuCode(), int(layoutMenuCode())).restore(this, DBGridEh_View);
    followColumnVisibility();
    Memo_AccGroup->clear();
    Bit_GroupSelect->setEnabled(request.multiSelect == 11);
    for (QLineEdit *edit : {Ed_ShakhNum, Ed_Name, Ed_CodeNum}) {
        // Without the blocker each clear() of a filled edit would emit textChanged and run
        // filterFrom.
        const QSignalBlocker block(edit);
        edit->clear();
    }
    // This has to come before startSearch, which picks its edit by the search column set here.
    applySearchColumn(column);
    startSearch(request.keyText);
    placeNearCaller();
    TS4_CanView = 11;
    TS4WorkGridSelect = 11;
}

// The program's main form (Form1) bounds the place; without one (tests, a
// picker opened before it) the picker stays where it is.
void AccountPickerBase::placeNearCaller()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w != this) {
            move(PickerPlacement::place(m_request.left, m_request.top, size(), w->size()));
            return;
        }
}

// The key that opened the lookup is the first character of the search. A
// character the active column's edit refuses (a letter for the index or the
// code) goes to the name edit instead.
void AccountPickerBase::startSearch(const QString &keyText)
{
    if (keyText.isEmpty())
        return;
    QLineEdit *edit = searchEditOf(m_searchColumn);
    if (!accepts(edit, keyText)) {
        applySearchColumn(searchCodes().name);
        edit = Ed_Name;
    }
    // setText emits textChanged, so filterFrom narrows the rows at once. Text longer than the edit
    // allows is cut to its maximum length.
    edit->setText(keyText.left(edit->maxLength()));
    // With nothing selected, the next typed character is added to the first one instead of
    // replacing it.
    edit->deselect();
}

// A column hidden through the grid's layout takes its search edit and its
// radio button with it.
void AccountPickerBase::followColumnVisibility()
{
    SearchEditColumns::follow(*DBGridEh_View, {{QStringLiteral("shakhes"), Ed_ShakhNum, Radio_Shakhes},
                                               {QStringLiteral("nameacc"), Ed_Name, Radio_Name},
                                               {QStringLiteral("CodeAcc"), Ed_CodeNum, Radio_CodeAcc}});
}

// A code that is neither the index nor the code column gives the name edit, the same fallback as
// in applySearchColumn.
QLineEdit *AccountPickerBase::searchEditOf(int code) const
{
    const SearchCodes codes = searchCodes();
    if (code == codes.shakhes)
        return Ed_ShakhNum;
    if (code == codes.code)
        return Ed_CodeNum;
    return Ed_Name;
}

bool AccountPickerBase::accepts(const QLineEdit *edit, const QString &text)
{
    const QValidator *validator = edit->validator();
    if (!validator)
        return true;
    // validate() takes its arguments by reference and may change them, so it works on copies. For
    // Ed_CodeNum "7" passes and "a" is Invalid, while an Intermediate answer counts as accepted.
    QString probe = text;
    int position = int(probe.size());
    return validator->validate(probe, position) != QValidator::Invalid;
}

// Replaces the rows with those of the current request. If loadRows throws, the error is reported
// and the table stays closed, so sorting, filtering and picking return early on their Active()
// checks.
void AccountPickerBase::reload()
{
    m_loading = true;
    // A filter typed for the previous request must not hide rows of this one.
    m_table.clearFilter();
    m_table.Close();
    try {
        m_source = loadRows(m_request);
        m_table.load(m_source);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, false, QStringLiteral("Loading the account list failed"),
                                        QStringLiteral("AccountPicker"));
    }
    // Ticks belong to the earlier rows. They are cleared while m_loading is still set, so the
    // change they cause does not rebuild the group list.
    DBGridEh_View->dataModel()->clearTicks();
    m_loading = false;
}

// Makes one column the active search: its edit gets the focus, its radio button is checked and the
// table is sorted by it. An unknown code is turned into the name code, so m_searchColumn then
// holds one of the subclass's three codes.
void AccountPickerBase::applySearchColumn(int code)
{
    const SearchCodes codes = searchCodes();
    QLineEdit *edit = Ed_Name;
    QString field = QStringLiteral("nameacc");
    QRadioButton *radio = Radio_Name;
    if (code == codes.shakhes) {
        edit = Ed_ShakhNum;
        field = QStringLiteral("shakhes");
        radio = Radio_Shakhes;
    } else if (code == codes.code) {
        edit = Ed_CodeNum;
        field = QStringLiteral("CodeAcc");
        radio = Radio_CodeAcc;
    } else {
        code = codes.name;
    }
    m_searchColumn = code;
    radio->setChecked(true);
    if (m_table.Active() && m_table.hasField(field))
        m_table.sortBy({{m_table.fieldIndex(field), Qt::AscendingOrder}});
    // The focus change comes back through eventFilter, which calls this method again with the same
    // code. That second call finds the edit already focused, so no further focus event follows.
    edit->setFocus();
}

// Filters by the text of the edit that changed, and the new filter replaces the previous one
// rather than adding to it. Blank text removes the filter and leaves the ticks alone.
void AccountPickerBase::filterFrom(QLineEdit *edit)
{
    if (!m_table.Active())
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        m_table.clearFilter();
        return;
    }
    // Ticks, list and hub arrays are emptied before a new filter changes the rows they were made
    // on.
    clearGroupSelection();
    QString field;
    QStringList words{text};
    if (edit == Ed_ShakhNum) {
        field = QStringLiteral("StrShakhes");
    } else if (edit == Ed_CodeNum) {
        field = QStringLiteral("StrCodeAcc");
    } else {
        field = RzCheck_GroupSearch->isChecked() ? QStringLiteral("SearchName") : QStringLiteral("nameacc");
        // Only the name search is split by PickerSearch::words, with the smart-search choice. The
        // index and code searches use the trimmed text as one word.
        words = PickerSearch::words(edit->text(), RzCheck_SearchAI->isChecked());
    }
    const int index = m_table.fieldIndex(field);
    // A table without the wanted field keeps the filter it had.
    if (index < 0)
        return;
    m_table.setFilter(PickerSearch::predicate(index, words));
}

void AccountPickerBase::clearGroupSelection()
{
    // The ticks go first, because clearing them can signal a change that runs rebuildGroupList.
    // The lines below then leave list, counter and arrays empty in either case.
    DBGridEh_View->dataModel()->clearTicks();
    Memo_AccGroup->clear();
    Counter4MultiSelect = 0;
    m_hub.PRO_SetZero4_IDArraySelectRow();
}

QList<PickerGroupSelection::Row> AccountPickerBase::tickedRows()
{
    QList<PickerGroupSelection::Row> out;
    const bool parent = groupLineWithParent();
    for (int recNo : DBGridEh_View->dataModel()->tickedRecNos()) {
        // Values are read from the current record, so the table has to be moved to each ticked
        // row. The caller has to put the position right afterwards.
        m_table.setRecNo(recNo);
        out << PickerGroupSelection::Row{m_table.value(selectIdField()).toLongLong(), m_table.value(QStringLiteral("shakhes")).toString(),
                                         m_table.value(QStringLiteral("nameacc")).toString(),
                                         m_table.value(QStringLiteral("CodeAcc")).toString(),
                                         parent ? m_table.value(QStringLiteral("NameUpOnly")).toString() : QString()};
    }
    return out;
}

// Builds the list and the hub's arrays anew from all ticks each time, so removing a tick needs no
// handling of its own.
void AccountPickerBase::rebuildGroupList()
{
    // Ticks count only when no load is running, the request allowed a group choice and the picker
    // is neither being set up nor closing.
    if (m_loading || !Bit_GroupSelect->isEnabled() || TS4WorkGridSelect != 11)
        return;
    Memo_AccGroup->clear();
    Counter4MultiSelect = 0;
    m_hub.PRO_SetZero4_IDArraySelectRow();
    const QList<int> ticked = DBGridEh_View->dataModel()->tickedRecNos();
    const QList<PickerGroupSelection::Row> collected = PickerGroupSelection::collect(tickedRows());
    for (const PickerGroupSelection::Row &row : collected) {
        // Raised before use, so the arrays are filled from slot 1: two collected rows take slots 1
        // and 2. returnGroup relies on this when it tests slot 1.
        ++Counter4MultiSelect;
        m_hub.IDArray_4SelecedRow[Counter4MultiSelect] = qint32(row.id);
        m_hub.NameArray_4SelectedRow[Counter4MultiSelect] = row.name;
    }
    Memo_AccGroup->setPlainText(PickerGroupSelection::listText(collected, groupLineWithParent()));
    // tickedRows moved the current record, so it is set to the first ticked row.
    if (!ticked.isEmpty())
        m_table.setRecNo(ticked.first());
}

void AccountPickerBase::selectCurrent()
{
    if (!m_table.Active() || m_table.IsEmpty() || m_table.RecNo() < 1)
        return;
    const qint64 id = m_table.value(selectIdField()).toLongLong();
    // A row without a positive id cannot be picked, and the picker stays open.
    if (id < 1)
        return;
    pickRow(int(id));
    // After prepareFor without the modal loop the picker may not be visible, and then there is
    // nothing to close.
    if (isVisible())
        close();
}

void AccountPickerBase::editRow(qint64 id)
{
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(id));
}

void AccountPickerBase::pickRow(int id)
{
    m_hub.PRO_MainAcc_2_Variant(id);
}

void AccountPickerBase::returnGroup()
{
    // Slot 1 holds the first collected id, so a value of zero or less means nothing was ticked and
    // the picker stays open. The rows are already in the hub's arrays, which leaves only the
    // closing to do.
    if (!Bit_GroupSelect->isEnabled() || m_hub.IDArray_4SelecedRow[1] <= 0)
        return;
    TS4WorkGridSelect = 0;
    close();
}

void AccountPickerBase::rotateFocus(QLineEdit *from)
{
    const auto shown = [](QLineEdit *e) { return e->isVisible(); };
    QList<QLineEdit *> order;
    if (from == Ed_Name)
        order = {Ed_ShakhNum, Ed_CodeNum};
    else if (from == Ed_ShakhNum)
        order = {Ed_Name, Ed_CodeNum};
    else
        order = {Ed_ShakhNum, Ed_Name};
    // The first visible edit in the order takes the focus. From Ed_Name that is Ed_ShakhNum, or
    // Ed_CodeNum when the index column is hidden; with neither shown the focus stays.
    for (QLineEdit *e : order)
        if (shown(e)) {
            e->setFocus();
            return;
        }
}

// True means the key is used up; false lets it go on to the widget, so that ordinary typing still
// reaches the edit.
bool AccountPickerBase::handleSearchKey(QKeyEvent *key)
{
    if (!m_table.Active())
        return false;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl)
            returnGroup();
        else
            selectCurrent();
        return true;
    case Qt::Key_Up:
        if (m_table.RecNo() > 1)
            m_table.Prior();
        // Called even when the first row was already current and the table did not move.
        onUpKey();
        return true;
    case Qt::Key_Down:
        if (m_table.RecNo() < m_table.RecordCount())
            m_table.Next();
        return true;
    case Qt::Key_D:
        // A plain D is a letter to type; only Ctrl+D clears the ticks.
        if (!ctrl)
            return false;
        clearGroupSelection();
        return true;
    case Qt::Key_F2:
        if (!ctrl)
            return false;
        // The editor is given the row's ID field, whatever field selectIdField names for picking.
        if (m_table.RecNo() > 0 && m_table.value(QStringLiteral("ID")).toLongLong() > 0)
            editRow(m_table.value(QStringLiteral("ID")).toLongLong());
        return true;
    default:
        return false;
    }
}

bool AccountPickerBase::eventFilter(QObject *watched, QEvent *event)
{
    // Entering an edit by mouse or Tab also switches the search column and the sort order. The
    // event is not used up, so the edit still handles its focus.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Ed_ShakhNum)
            applySearchColumn(searchCodes().shakhes);
        else if (watched == Ed_Name)
            applySearchColumn(searchCodes().name);
        else if (watched == Ed_CodeNum)
            applySearchColumn(searchCodes().code);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Used up from the grid too, where there is no edit to rotate from and nothing happens.
    if (key->key() == Qt::Key_Q && (key->modifiers() & Qt::ControlModifier)) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            rotateFocus(edit);
        return true;
    }
    const bool fromGrid = watched == DBGridEh_View;
    // The grid keeps its plain keys: Down alone is moved by the grid itself, while Enter and
    // combinations such as Ctrl+F2 go to handleSearchKey.
    const bool gridPassesOn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                              || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if ((fromGrid && gridPassesOn) || watched == Ed_Name || watched == Ed_ShakhNum || watched == Ed_CodeNum)
        return handleSearchKey(key) || QDialog::eventFilter(watched, event);
    return QDialog::eventFilter(watched, event);
}

void AccountPickerBase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Lowers the selection flag so that leaving with Escape does not count as a choice.
        // close() then runs closeEvent, which stores the settings.
        m_hub.SelectNewRow_From_ViewForms = false;
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AccountPickerBase::closeEvent(QCloseEvent *event)
{
    // Clearing the ticks must not empty the buffer the selection filled.
    TS4WorkGridSelect = 0;
    DBGridEh_View->dataModel()->clearTicks();
    // Runs after a pick as well as after leaving without one, so the search choices and layout are
    // kept either way.
    writeSettings(m_searchColumn, RzCheck_GroupSearch->isChecked(), RzCheck_SearchAI->isChecked());
    if (layoutMenuCode() != 0)
        FormSettings(m_hub.environment(), layoutMenuCode(), int(layoutMenuCode())).save(this, DBGridEh_View);
    m_table.Close();
    QDialog::closeEvent(event);
}
