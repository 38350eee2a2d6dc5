#include "accounts/TForm_Shakhes2Acc.h"

#include "accounts/AccountIndexRows.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/CommandRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/ReadOnlyColumn.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_Shakhes2Acc::TForm_Shakhes2Acc(AccountHub &hub, TurnoverOpener turnover, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_turnover(std::move(turnover))
{
    setObjectName(u"Form_Shakhes2Acc"_s);
    setWindowTitle(u"شاخص گذاری حساب ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    buildMenu();
    resize(760, 560);
}

void TForm_Shakhes2Acc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"شاخص گذاری حساب باعث دسترسی سریعتری به ان ها"_s, this));
    layout->addWidget(new QLabel(u"و یکپارچه شدنشان در عملیات و گزارش ها خواهد شد"_s, this));
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_rows);
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Main->setGridColumns({readOnlyColumn(u"shakhes"_s, u"شاخص"_s, 90),
                                 readOnlyColumn(u"nameacc"_s, u"نام حساب"_s, 300),
                                 readOnlyColumn(u"NameUp"_s, u"سرگروه"_s, 220)});
    DBGrid_Main->installEventFilter(this);
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, &TForm_Shakhes2Acc::editIndex);
    layout->addWidget(DBGrid_Main, 1);

    auto *buttons = new QHBoxLayout;
    CommandRow::add(buttons, this, {{"Bit_Search", u"جستجو F4"_s, [this] { searchColumn(); }},
                                    {"Bit_Show", u"نمايش F5"_s, [this] { showList(); }},
                                    {"Bit_Work", u"شاخص گذاری F6"_s, [this] { editIndex(); }},
                                    {"Bit_Close", u"بستن Esc"_s, [this] { close(); }}});
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void TForm_Shakhes2Acc::buildMenu()
{
    PopupMenu_Grid = new QMenu(this);
    PopupMenu_Grid->setObjectName(u"PopupMenu_Grid"_s);
    const auto item = [this](const char *name, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = PopupMenu_Grid->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2), &TForm_Shakhes2Acc::editAccount);
    item("N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert),
         &TForm_Shakhes2Acc::createAccount);
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5),
         &TForm_Shakhes2Acc::openTurnover);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Grid->popup(DBGrid_Main->viewport()->mapToGlobal(at)); });
}

void TForm_Shakhes2Acc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showList();
    DBGrid_Main->setFocus();
}

void TForm_Shakhes2Acc::closeEvent(QCloseEvent *event)
{
    DBGrid_Main->setGroupByField(QString());
    m_rows.Close();
    QWidget::closeEvent(event);
}

void TForm_Shakhes2Acc::showList()
{
    DBGrid_Main->setGroupByField(QString());
    AccountIndexRows::load(m_hub.environment(), m_rows, AccountIndexRows::kEveryAccount, true);
    if (!m_rows.Active())
        return;
    m_rows.sortBy({{m_rows.fieldIndex(u"shakhes"_s), Qt::AscendingOrder}});
    m_rows.First();
    DBGrid_Main->setGroupByField(u"shakhes"_s);
}

quint32 TForm_Shakhes2Acc::currentId() const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_rows.FieldByName(u"id"_s).AsLargeInt()));
}

void TForm_Shakhes2Acc::editIndex()
{
    const quint32 id = currentId();
    if (id == 0)
        return;
    const qint64 index = m_rows.FieldByName(u"shakhes"_s).AsLargeInt();
    if (!m_hub.PRO_EditShakhes4Acc(this, id, index))
        return;
    showList();
    m_rows.Locate(u"id"_s, qint64(id));
}

void TForm_Shakhes2Acc::searchColumn()
{
    if (m_rows.Active() && !m_rows.IsEmpty())
        GridColumnSearch::run(DBGrid_Main, this);
}

void TForm_Shakhes2Acc::editAccount()
{
    if (currentId() > 0)
        m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, currentId());
}

void TForm_Shakhes2Acc::createAccount()
{
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, currentId());
}

void TForm_Shakhes2Acc::openTurnover()
{
    if (m_rows.Active() && currentId() >= 1 && m_turnover)
        m_turnover(this, currentId());
}

bool TForm_Shakhes2Acc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            editIndex();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Shakhes2Acc::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F4:
        searchColumn();
        return;
    case Qt::Key_F5:
        showList();
        return;
    case Qt::Key_F6:
        editIndex();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
