#include "accounts/TForm_1GridAcc_4Shakhes.h"

#include "accounts/AccountIndexRows.h"
#include "accounts/PickerPlacement.h"
#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/ListSearchKeys.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ReadOnlyColumn.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kIndexDigits = 9;
constexpr int kNameLength = 50;

bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The selected cell of an inactive account: red on green.
GridRowLook inactiveLook(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    if (GridRowDelegate::number(table, pos, u"VisableRow"_s) == AccountCodes::kInactive) {
        look.selectedText = QColor(Qt::red);
        look.selectedBackground = QColor(Qt::green);
    }
    return look;
}

} // namespace

TForm_1GridAcc_4Shakhes::TForm_1GridAcc_4Shakhes(AccountHub &hub, QWidget *parent) : QDialog(parent), m_hub(hub)
{
    setObjectName(u"Form_1GridAcc_4Shakhes"_s);
    setWindowTitle(u"شاخص حساب"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    buildMenu();
    resize(560, 480);
}

void TForm_1GridAcc_4Shakhes::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    Ed_ShakhNum = new QLineEdit(this);
    Ed_ShakhNum->setObjectName(u"Ed_ShakhNum"_s);
    Ed_ShakhNum->setMaxLength(kIndexDigits);
    Ed_ShakhNum->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_ShakhNum));
    Ed_Name = new QLineEdit(this);
    Ed_Name->setObjectName(u"Ed_Name"_s);
    Ed_Name->setMaxLength(kNameLength);
    search->addWidget(new QLabel(u"شاخص:"_s, this));
    search->addWidget(Ed_ShakhNum);
    search->addWidget(new QLabel(u"نام:"_s, this));
    search->addWidget(Ed_Name, 1);
    layout->addLayout(search);
    connect(Ed_ShakhNum, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (Ed_ShakhNum->hasFocus())
            AccountIndexRows::byIndex(m_rows, t);
    });
    connect(Ed_Name, &QLineEdit::textChanged, this, [this](const QString &t) { AccountIndexRows::byName(m_rows, t); });
    for (QLineEdit *edit : {Ed_ShakhNum, Ed_Name})
        edit->installEventFilter(this);

    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_rows);
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Main->setFilterRowVisible(true);
    DBGrid_Main->setItemDelegate(new GridRowDelegate(&inactiveLook, DBGrid_Main));
    DBGrid_Main->setGridColumns({readOnlyColumn(u"shakhes"_s, u"شاخص"_s, 90, {}, GridColumn::Footer::Count),
                                 readOnlyColumn(u"nameacc"_s, u"نام"_s, 250),
                                 readOnlyColumn(u"NameUpOnly"_s, u"سرگروه"_s, 160)});
    DBGrid_Main->installEventFilter(this);
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, &TForm_1GridAcc_4Shakhes::confirm);
    layout->addWidget(DBGrid_Main, 1);

    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    pick->setObjectName(u"Bit_Select"_s);
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, &TForm_1GridAcc_4Shakhes::confirm);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pick);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void TForm_1GridAcc_4Shakhes::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu_Grid"_s);
    const auto item = [this, menu](const char *name, const QString &text, bool visible, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setVisible(visible);
        connect(action, &QAction::triggered, this, slot);
    };
    item("N_EditAcc", u"ويرايش حساب Ctrl+F2"_s, true, &TForm_1GridAcc_4Shakhes::editAccount);
    item("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, false, &TForm_1GridAcc_4Shakhes::createAccount);
    // The turnover of the account is not opened from here.
    item("N_ReportAcc", u"گردش اين حساب Ctrl+F5"_s, false, [] {});
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(DBGrid_Main->viewport()->mapToGlobal(at)); });
}

void TForm_1GridAcc_4Shakhes::prepare()
{
    m_hub.SelectNewRow_From_ViewForms = false;
    place();
    AccountIndexRows::load(m_hub.environment(), m_rows, AccountIndexRows::kActiveOnly, false);
    const QSignalBlocker quietIndex(Ed_ShakhNum);
    const QSignalBlocker quietName(Ed_Name);
    Ed_ShakhNum->clear();
    Ed_Name->clear();
    Ed_ShakhNum->setFocus();
}

// Centred on the point the opener gave, inside the main form.
void TForm_1GridAcc_4Shakhes::place()
{
    const QWidget *main = parentWidget();
    const QSize mainSize = main ? main->size() : QSize(1366, 768);
    move(PickerPlacement::place(DetailsFormShow.Left_In, DetailsFormShow.Top_In, size(), mainSize));
}

quint32 TForm_1GridAcc_4Shakhes::currentId() const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_rows.FieldByName(u"id"_s).AsLargeInt()));
}

void TForm_1GridAcc_4Shakhes::confirm()
{
    const QString typed = Ed_ShakhNum->text().trimmed();
    if (typed.isEmpty()) {
        m_hub.prompts().tell(u"شاخص را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    const qint64 index = typed.toLongLong();
    if (index <= 0)
        return;
    if (index == DetailsFormShow.Shakhes_In) {
        accept();
        return;
    }
    if (!write(index))
        return;
    m_hub.SelectNewRow_From_ViewForms = true;
    accept();
}

// The index alone, every other parameter of the writer set so that nothing
// of an earlier call chooses another operation. A failure leaves the editor
// open and the flag down.
bool TForm_1GridAcc_4Shakhes::write(qint64 index)
{
    using AccountCodes::kChangeIndex;
    try {
        const quint32 answer = m_hub.services().PRO_UpDateMainAcc(quint32(DetailsFormShow.Id_In), quint32(index), 0,
                                                                  QString(), 0, 0, 0, 0, 0, 0, 0, kChangeIndex, 0, 0,
                                                                  kChangeIndex);
        if (answer == quint32(AccountCodes::kDone))
            return true;
        m_hub.environment().reportError(nullptr, false, u"The index number was not written"_s,
                                        u"TForm_1GridAcc_4Shakhes"_s);
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Writing the index number failed"_s, u"AA_CreateEdit_Acc"_s);
    }
    return false;
}

void TForm_1GridAcc_4Shakhes::done(int result)
{
    if (result != QDialog::Accepted)
        m_hub.SelectNewRow_From_ViewForms = false;
    m_rows.clearFilter();
    m_rows.Close();
    QDialog::done(result);
}

void TForm_1GridAcc_4Shakhes::editAccount()
{
    if (currentId() > 0)
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, currentId());
}

void TForm_1GridAcc_4Shakhes::createAccount()
{
    reject();
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, 0);
}

bool TForm_1GridAcc_4Shakhes::searchKey(QLineEdit *edit, const QKeyEvent *event)
{
    QLineEdit *other = edit == Ed_Name ? Ed_ShakhNum : Ed_Name;
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Q:
            other->setFocus();
            return true;
        case Qt::Key_F2:
            editAccount();
            return true;
        case Qt::Key_F5:
            return true;   // N_ReportAcc does nothing here
        default:
            return false;
        }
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
        return ListSearchKeys::moveRow(m_rows, other, event->key());
    default:
        return false;
    }
}

bool TForm_1GridAcc_4Shakhes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == Ed_ShakhNum || watched == Ed_Name) && m_rows.Active())
        m_rows.sortBy({{m_rows.fieldIndex(watched == Ed_ShakhNum ? u"shakhes"_s : u"nameacc"_s), Qt::AscendingOrder}});
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((watched == Ed_ShakhNum || watched == Ed_Name) && searchKey(static_cast<QLineEdit *>(watched), key))
            return true;
        if (watched == DBGrid_Main && plainKey(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_1GridAcc_4Shakhes::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_F2) {
        editAccount();
        return;
    }
    QDialog::keyPressEvent(event);
}
