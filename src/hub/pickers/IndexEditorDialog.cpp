/*
 * Lays out two search edits over one grid and turns their events into calls on the derived editor.
 * Text changes travel through signal connections to narrowByIndex and narrowByName, while focus
 * changes and key presses reach eventFilter first, which sorts the rows or hands the key to
 * searchKey. The grid and the key handling share m_rows, which is not opened here, so sorting,
 * moving and reading the current row check Active() first.
 */
#include "hub/pickers/IndexEditorDialog.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/ListSearchKeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Nine digits keep the largest number, 999999999, within a signed 32-bit value.
constexpr int kIndexDigits = 9;
constexpr int kNameLength = 50;

} // namespace

IndexEditorDialog::IndexEditorDialog(const Look &look, QWidget *parent) : QDialog(parent), m_nameField(look.nameField)
{
    setLayoutDirection(Qt::RightToLeft);
    buildUi(look);
    resize(560, 480);
}

// Runs inside the constructor, where confirm and the narrow functions are still pure virtual, so
// nothing here may change the name edit's text once it is connected.
void IndexEditorDialog::buildUi(const Look &look)
{
    m_layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    m_index = new QLineEdit(this);
    m_index->setObjectName(look.indexEditName);
    m_index->setMaxLength(kIndexDigits);
    // The pattern has to match the whole text; the star also accepts an empty edit, so the number
    // can be erased.
    m_index->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_index));
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Ed_Name"_s);
    m_name->setMaxLength(kNameLength);
    search->addWidget(new QLabel(look.indexLabel, this));
    search->addWidget(m_index);
    search->addWidget(new QLabel(u"نام:"_s, this));
    search->addWidget(m_name, 1);
    m_layout->addLayout(search);
    connect(m_index, &QLineEdit::textChanged, this, [this](const QString &t) {
        // textChanged fires for setText too, so without the focus test a number filled in by code
        // would narrow the list.
        if (m_index->hasFocus())
            narrowByIndex(t);
    });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &t) { narrowByName(t); });
    for (QLineEdit *edit : {m_index, m_name})
        edit->installEventFilter(this);

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setFilterRowVisible(true);
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { confirm(); });
    m_layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    pick->setObjectName(u"Bit_Select"_s);
    // A push button in a QDialog is auto-default unless told otherwise, and the dialog would click
    // it on an Enter that no widget consumed.
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, [this] { confirm(); });
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pick);
    buttons->addWidget(close);
    m_layout->addLayout(buttons);
}

void IndexEditorDialog::addBelowList(QBoxLayout *row)
{
    // The buttons are the last item, so count() - 1 is the place just before them. With search,
    // grid and buttons the count is 3 and the row goes in at 2; a second row goes in at 3, below
    // the first.
    m_layout->insertLayout(m_layout->count() - 1, row);
}

void IndexEditorDialog::clearEdits()
{
    // The blockers hold back textChanged until the function returns. They do not stop events, so
    // setFocus can still lead to the sort in eventFilter.
    const QSignalBlocker quietIndex(m_index);
    const QSignalBlocker quietName(m_name);
    m_index->clear();
    m_name->clear();
    m_index->setFocus();
}

quint32 IndexEditorDialog::currentId(const QString &idField) const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    // A negative id becomes 0, the same answer as for no current row.
    return quint32(qMax<qint64>(0, m_rows.FieldByName(idField).AsLargeInt()));
}

bool IndexEditorDialog::plainKey(const QKeyEvent *event)
{
    // The keypad modifier is left out of the test, so Enter on the keypad counts as plain.
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// True means the key is used up and the edit never sees it. Ctrl must be the only modifier for the
// first branch: Ctrl+Shift+Q fails both tests and stays with the edit.
bool IndexEditorDialog::searchKey(QLineEdit *edit, const QKeyEvent *event)
{
    QLineEdit *other = edit == m_name ? m_index : m_name;
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Q) {
            other->setFocus();
            return true;
        }
        // When the editor answers false, the edit's own Ctrl keys, such as copy and paste, go on
        // working.
        return controlKey(event->key());
    }
    if (!plainKey(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Nothing moves while the list is closed.
        return !m_rows.Active() || ListSearchKeys::moveRow(m_rows, other, event->key());
    default:
        return false;
    }
}

bool IndexEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool edit = watched == m_index || watched == m_name;
    // The sort follows the focus, by shakhes for the number edit and by m_nameField for the name
    // edit. The event is not consumed, because the edit still needs it to take the focus properly.
    if (event->type() == QEvent::FocusIn && edit && m_rows.Active())
        m_rows.sortBy({{m_rows.fieldIndex(watched == m_index ? u"shakhes"_s : m_nameField), Qt::AscendingOrder}});
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (edit && searchKey(static_cast<QLineEdit *>(watched), key))
            return true;
        if (watched == m_grid && plainKey(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
