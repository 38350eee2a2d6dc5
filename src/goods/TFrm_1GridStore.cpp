/*
 * Lets the user pick a store from a modal list that narrows while a number or name is typed.
 * prepare() reloads the stores, centres the window, empties the search fields and starts the
 * search with the text from the calling form; showFor() adds the modal loop. Enter, a double click
 * and the select button all end in choose(), which passes the key number to the callback. The
 * dialog does not close itself on a choice; that is up to the callback.
 */
#include "goods/TFrm_1GridStore.h"

#include "platform/widgets/ListSearchKeys.h"
#include "goods/StorePickerFilter.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/DBGridEh.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Both callbacks may be empty and mainForm may be null; each is tested before use. The main form
// is only pointed to, not owned.
TFrm_1GridStore::TFrm_1GridStore(HubEnvironment &env, FlagReset resetFlag, Choice choose, QWidget *mainForm,
                                 QWidget *parent)
    : QDialog(parent), m_env(env), m_resetFlag(std::move(resetFlag)), m_choose(std::move(choose)),
      m_mainForm(mainForm)
{
    setObjectName(u"Frm_1GridStore"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    buildUi();
    resize(420, 460);
}

void TFrm_1GridStore::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    m_key = new QLineEdit(this);
    m_key->setObjectName(u"Ed_KeyNum"_s);
    // Together with the digits-only validator this limits a typed key number to 99.
    m_key->setMaxLength(2);
    m_key->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_key));
    m_key->setFixedWidth(60);
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Ed_Name"_s);
    m_name->setMaxLength(50);
    search->addWidget(m_key);
    search->addWidget(m_name, 1);
    layout->addLayout(search);
    connect(m_key, &QLineEdit::textChanged, this, [this](const QString &t) { StorePickerFilter::byKey(m_table, t); });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &t) { StorePickerFilter::byName(m_table, t); });
    // The search fields are watched so that Enter and the row keys work on the list while the
    // cursor stays in the text.
    m_key->installEventFilter(this);
    m_name->installEventFilter(this);

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_table);
    // With cell editing off, Enter and double click are free to mean a choice.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridColumn key;
    key.FieldName = u"KeyNum"_s;
    key.Title = u"شماره"_s;
    key.Width = 60;
    key.ReadOnly = true;
    GridColumn name;
    name.FieldName = u"name"_s;
    name.Title = u"نام"_s;
    name.Width = 300;
    name.ReadOnly = true;
    m_grid->setGridColumns({key, name});
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    pick->setObjectName(u"Bit_Select"_s);
    // Push buttons in a QDialog are auto-default and would react to Enter themselves; with this
    // off, Enter is left to the event filter.
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, &TFrm_1GridStore::choose);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pick);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

// The request is stored before prepare(), which reads the store selection and the search text from
// it. exec() returns once the dialog is closed.
void TFrm_1GridStore::showFor(const StorePickerShow &request)
{
    DetailsFormShow = request;
    prepare();
    exec();
}

void TFrm_1GridStore::prepare()
{
    // Lowered before the list appears, so a flag raised by an earlier choice is not taken for a
    // new one.
    if (m_resetFlag)
        m_resetFlag();
    // A search left from the previous showing would otherwise still hide rows of the fresh list.
    m_table.clearFilter();
    m_table.Close();
    // A failure reaches the general error report; the list stays empty and
    // Enter chooses nothing.
    try {
        m_table.load(m_env.connection().call(
            u"AV_ReportStore"_s,
            {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, int(DetailsFormShow.SelWhatShow_Store)}}));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the stores failed"_s, objectName());
    }
    placeOnMainForm();
    {
        // Clearing the fields would fire textChanged and run both filters for nothing. The
        // blockers end with this block, so signals work again when startSearch runs.
        const QSignalBlocker quietKey(m_key);
        const QSignalBlocker quietName(m_name);
        m_key->clear();
        m_name->clear();
    }
    // The name field is the default; startSearch moves the focus to the key field when the text
    // begins a number.
    m_name->setFocus();
    startSearch(DetailsFormShow.keyText);
}

void TFrm_1GridStore::startSearch(const QString &keyText)
{
    // A digit is the start of a key number, anything else of a name.
    if (ControlKeys::startSearch(m_key, keyText))
        m_key->setFocus();
    else
        ControlKeys::startSearch(m_name, keyText);
}

// The asked-for corner is not used: the picker sits in the middle of the
// main form.
void TFrm_1GridStore::placeOnMainForm()
{
    if (!m_mainForm)
        return;
    const QRect main = m_mainForm->geometry();
    // Half the main form's size less half the picker's. A main form at left 100 and 1001 wide,
    // with the picker 420 wide, gives 100 + 501 - 210 = 391.
    move(main.left() + qRound(main.width() / 2.0) - qRound(width() / 2.0),
         main.top() + qRound(main.height() / 2.0) - qRound(height() / 2.0));
}

void TFrm_1GridStore::choose()
{
    // Covers a list that failed to load, a search without a match and a table without a current
    // row.
    if (m_table.IsEmpty() || m_table.RecNo() == 0)
        return;
    const qint64 key = m_table.FieldByName(u"KeyNum"_s).AsLargeInt();
    // Keys below 1 are ignored without a message, and the picker stays open.
    if (key >= 1 && m_choose)
        m_choose(int(key));
}

// Handles a key pressed in either search field. Keys other than Enter go to moveRow along with the
// opposite field, and its answer decides whether the edit still receives the key.
bool TFrm_1GridStore::editKey(QLineEdit *edit, const QKeyEvent *event)
{
    QLineEdit *other = edit == m_name ? m_key : m_name;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return true;
    default:
        return ListSearchKeys::moveRow(m_table, other, event->key());
    }
}

bool TFrm_1GridStore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_name || watched == m_key)
            return editKey(static_cast<QLineEdit *>(watched), key);
        if (watched == m_grid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            choose();
            return true;
        }
    }
    // Mouse events of a scroll area arrive at its viewport and not at the grid itself, which is
    // why the filter is installed on both.
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        choose();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_1GridStore::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrm_1GridStore::closeEvent(QCloseEvent *event)
{
    // Releases the rows on closing; the next prepare() reads them again.
    m_table.Close();
    QDialog::closeEvent(event);
}
