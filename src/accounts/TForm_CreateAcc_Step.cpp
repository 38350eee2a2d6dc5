/*
 * Drives five rows of read-only edits, one per account level, that are filled from the hub's
 * picker. A click or a key on a row opens the picker, the picked account arrives in the hub's
 * shared record, and fillFromPick writes it and its ancestors into the rows. The hidden id edits
 * keep the selection that create, edit and delete read later, and m_level says which row they work
 * on. Walking up to the ancestors reloads the shared record, so whatever is needed from the picked
 * account has to be read before that.
 */
#include "accounts/TForm_CreateAcc_Step.h"

#include "database/vocabulary/AccountCodes.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace AccountCodes;

namespace {

const QStringList kRowLabels{QStringLiteral("کل"), QStringLiteral("معين"), QStringLiteral("جزء معین سطح 1"),
                             QStringLiteral("جزء معین سطح 2"), QStringLiteral("جزء معین سطح 3")};
// Level names of the step form's messages, by level.
const QStringList kMessageNames{QStringLiteral("کل"), QStringLiteral("معین"), QStringLiteral("ریز معین"),
                                QStringLiteral("تفصیلی"), QStringLiteral("ریز تفصیلی")};

QLineEdit *readOnly(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm_CreateAcc_Step::TForm_CreateAcc_Step(AccountHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    setObjectName(QStringLiteral("Form_CreateAcc_Step"));
    setWindowTitle(QStringLiteral("ساخت، ويرايش حساب"));
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_CreateAcc_Step::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو :"), this));
    Ed_Search = readOnly(QStringLiteral("Ed_Search"), this);
    search->addWidget(Ed_Search, 1);
    layout->addLayout(search);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("کد"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("نام"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("شاخص"), this), 0, 3);
    for (int lv = 1; lv <= kLevels; ++lv) {
        grid->addWidget(new QLabel(kRowLabels.at(lv - 1), this), lv, 0);
        // The arrays have kLevels + 1 slots so that the level itself is the index; slot 0 stays
        // null, and loops over them have to start at 1.
        Ed_Code[lv] = readOnly(QStringLiteral("Ed_CodeLv0%1").arg(lv), this);
        Ed_Name[lv] = readOnly(QStringLiteral("Ed_NameLv0%1").arg(lv), this);
        Ed_Shakhes[lv] = readOnly(QStringLiteral("Ed_ShakhesLv0%1").arg(lv), this);
        Ed_Id[lv] = readOnly(QStringLiteral("Ed_IdLv0%1").arg(lv), this);
        Ed_Id[lv]->hide();
        grid->addWidget(Ed_Code[lv], lv, 1);
        grid->addWidget(Ed_Name[lv], lv, 2);
        grid->addWidget(Ed_Shakhes[lv], lv, 3);
        for (QLineEdit *e : {Ed_Code[lv], Ed_Name[lv], Ed_Shakhes[lv]})
            e->installEventFilter(this);
    }
    Ed_Search->installEventFilter(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("نمایش حساب ها در هر بخش = F3 یا دوبار کلیک"), this));
    auto *buttons = new QHBoxLayout;
    const auto add = [&](const char *name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);   // buttons leave the current level as it is
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
        return b;
    };
    add("Bit_New", QStringLiteral("جديد Insert"), [this] { PRO_Show_CreateEdit_1Acc(true); })->hide();
    add("Bit_Edit", QStringLiteral("ويرايش F2"), [this] { PRO_Show_CreateEdit_1Acc(false); });
    add("Bit_Delete", QStringLiteral("پاک (حذف) کردن از نرم افزار F8"), [this] { deleteAccount(kDelete); });
    add("Bit_Remove", QStringLiteral("پاک (حذف) کردن از دوره مالی"), [this] { deleteAccount(kRemoveFromPeriod); });
    add("Bit_Close", QStringLiteral("بستن Esc"), [this] { close(); });
    layout->addLayout(buttons);
}

void TForm_CreateAcc_Step::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    PRO_Clean(0);
    Ed_Search->setFocus();
}

// Empties the search text and the rows from level to the last one. With 3 it clears rows 3 to 5
// and keeps 1 and 2 as parents; 0 and 1 both clear all five. m_level is left as it is.
void TForm_CreateAcc_Step::PRO_Clean(int level)
{
    Ed_Search->clear();
    for (int lv = qMax(1, level); lv <= kLevels; ++lv)
        for (QLineEdit *e : {Ed_Code[lv], Ed_Name[lv], Ed_Shakhes[lv], Ed_Id[lv]})
            e->clear();
}

// Fills the rows upwards from the account in the hub's record, loading each parent into that same
// record. For level 3 it writes row 3, loads Id_Up and writes row 2, then does the same for row 1.
// It stops early at an account without a parent. Afterwards the record holds the last account
// loaded, not the picked one.
void TForm_CreateAcc_Step::PRO_InsertAcc2Edit(int level)
{
    AccountRecord &record = m_hub.record();
    for (int lv = level; lv >= 1; --lv) {
        const TMain1Acc acc = record.Main1Acc;
        Ed_Code[lv]->setText(QString::number(acc.CodeAcc));
        Ed_Name[lv]->setText(acc.Nm4Acc);
        Ed_Shakhes[lv]->setText(QString::number(acc.ShakhesAcc));
        Ed_Id[lv]->setText(QString::number(acc.IdAcc));
        if (lv == 1 || acc.Id_Up == 0)
            break;
        Ed_Id[lv - 1]->setText(QString::number(acc.Id_Up));
        record.loadAccount(acc.Id_Up);
    }
}

QString TForm_CreateAcc_Step::searchText() const
{
    const TMain1Acc &acc = m_hub.record().Main1Acc;
    return QString::number(acc.CodeAcc) + QStringLiteral(" | ") + QString::number(acc.ShakhesAcc) + QStringLiteral(" | ")
           + acc.Nm4Acc;
}

// Shows the account now in the hub's record. The order matters: level and search text are taken
// before PRO_InsertAcc2Edit loads the parents over the record, and the text is set last because
// PRO_Clean empties the search box. m_level becomes the account's own level, which can differ from
// startLevel after a pick from the search box.
void TForm_CreateAcc_Step::fillFromPick(int startLevel)
{
    PRO_Clean(startLevel);
    const int level = m_hub.record().Main1Acc.Lv4Acc;
    const QString text = searchText();
    m_level = level;
    PRO_InsertAcc2Edit(level);
    Ed_Search->setText(text);
}

// Opens the picker below the middle of the edit. When the row above is filled, the list is limited
// by that account: for level 3 with id 57 in row 2 the request gets parent 57 and level 0. With
// row 2 empty it keeps level 3 and sets no parent. The rows change only when
// SelectNewRow_From_ViewForms reports a pick.
void TForm_CreateAcc_Step::PRO_GoTO_ViewAcc(int level)
{
    AccountHub::PickRequest request;
    const QLineEdit *anchor = level >= 1 ? Ed_Code[level] : Ed_Search;
    const QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    request.left = at.x();
    request.top = at.y();
    request.level = quint16(level);
    if (level >= 2 && !Ed_Id[level - 1]->text().isEmpty()) {
        request.parent = Ed_Id[level - 1]->text().toUInt();
        request.level = 0;
    }
    m_hub.PRO_Views_Acc(request);
    if (m_hub.SelectNewRow_From_ViewForms)
        fillFromPick(level);
}

void TForm_CreateAcc_Step::PRO_Show_CreateEdit_1Acc(bool create)
{
    AccountServices &services = m_hub.services();
    if (!services.hasRight(create ? 1 : 2))
        return;
    const int lv = m_level;
    if (lv == 0) {
        m_hub.prompts().tell(QStringLiteral("حساب را دوباره انتخاب نمایید"), QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtCustom);
        PRO_Clean(0);
        return;
    }
    // Creating needs the parent's id, which is in the row above, and level 1 passes 0 because it
    // has no row above; editing needs the row's own id.
    QString id;
    if (create)
        id = lv == 1 ? QStringLiteral("0") : Ed_Id[lv - 1]->text();
    else
        id = Ed_Id[lv]->text();
    // At level 2 a parent id of 0 is treated like an empty one, so the message below appears
    // instead of the editor.
    if (create && lv == 2 && id == QLatin1String("0"))
        id.clear();
    if (id.isEmpty()) {
        // When creating, the missing account is the one a level up, hence lv - 2: creating at
        // level 3 names entry 1. Level 1 cannot get here while creating, as its id is "0", so the
        // index stays at 0 or above.
        const QString name = create ? kMessageNames.at(lv - 2) : kMessageNames.at(lv - 1);
        m_hub.prompts().tell(QStringLiteral("حساب  :  ") + name + QStringLiteral("\r")
                                 + (create ? QStringLiteral("سرگروه این حساب را مشخص نمایید") : QStringLiteral("مورد نظر را مشخص نمایید")),
                             QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
        return;
    }
    const quint32 answer = services.PRO_ShowFrm_InsertEdit1Acc(create, id.toUInt());
    if (answer == 0)
        return;
    m_hub.record().loadAccount(answer);
    fillFromPick(lv);
}

void TForm_CreateAcc_Step::deleteAccount(int work)
{
    if (!m_hub.services().hasRight(3))
        return;
    const quint32 id = m_level >= 1 ? Ed_Id[m_level]->text().toUInt() : 0;
    if (id == 0) {
        m_hub.prompts().tell(QStringLiteral("حسابی انتخاب نشده است"), QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
        return;
    }
    if (m_hub.services().PRO_Del1AccWithID(id, quint32(work)))
        PRO_Clean(m_level);
}

int TForm_CreateAcc_Step::levelOf(QObject *edit) const
{
    for (int lv = 1; lv <= kLevels; ++lv)
        if (edit == Ed_Code[lv] || edit == Ed_Name[lv] || edit == Ed_Shakhes[lv])
            return lv;
    return 0;
}

bool TForm_CreateAcc_Step::eventFilter(QObject *watched, QEvent *event)
{
    const int level = levelOf(watched);
    if (watched != Ed_Search && level == 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        m_level = level;
    if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonRelease) {
        PRO_GoTO_ViewAcc(level);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The range 48 to 109 takes in the digits and the Latin letters of Qt's key codes;
        // function keys, Insert and Escape have much larger codes and go on to keyPressEvent.
        // Delete opens the picker here, so deleting an account has F8.
        const bool opens = key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter
                           || key == Qt::Key_Delete || key == Qt::Key_F3 || (key >= 48 && key <= 109);
        if (opens) {
            PRO_GoTO_ViewAcc(level);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_CreateAcc_Step::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Insert:
        PRO_Show_CreateEdit_1Acc(true);
        return;
    case Qt::Key_F2:
        PRO_Show_CreateEdit_1Acc(false);
        return;
    case Qt::Key_F8:
        deleteAccount(kDelete);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
