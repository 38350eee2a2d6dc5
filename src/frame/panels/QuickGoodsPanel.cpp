#include "frame/panels/QuickGoodsPanel.h"

#include "frame/shared/TextNumberProcedures.h"
#include "frame/shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

struct ValueLine
{
    const char *name;
    const char *caption;
};

const ValueLine kValueLines[] = {
    {"Label_NowStoreUnit01", ":موجودی جزء"}, {"Label_NowStoreUnit02", ":موجودی کل"},
    {"Label_FeeLv01", ":قیمت 1"},            {"Label_FeeLv02", ":قیمت 2"},
    {"Label_FeeLv03", ":قیمت 3 "},           {"Label_FeeLv04", ":قیمت 4 "},
    {"Label_LastFeeSale", ":آخرین. ف"},      {"Label_LastFeeBuy", ":آخرین. خ"},
    {"Label_AvgFee", ":میانگین.خ"},
};

QString plainNumber(double value)
{
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString groupedNumber(double value)
{
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions({});
    return grouped.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString wholeAmount(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

} // namespace

QuickGoodsPanel::QuickGoodsPanel(HubEnvironment &env, RightsSource &rights, Router *router, QWidget *parent)
    : QFrame(parent), m_env(env), m_rights(rights), m_router(router)
{
    setObjectName(QStringLiteral("Panel_StuffDetails"));
    buildUi();
}

void QuickGoodsPanel::buildUi()
{
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    m_check = new QCheckBox(QStringLiteral("کالا"), this);
    m_check->setObjectName(QStringLiteral("CheckStuff"));
    connect(m_check, &QCheckBox::clicked, this, &QuickGoodsPanel::CheckStuffClick);
    m_id = goodsEdit(QStringLiteral("Ed_StuffID"), 6);
    m_id->hide();
    m_index = goodsEdit(QStringLiteral("Ed_StuffShakhes"), 6);
    m_name = goodsEdit(QStringLiteral("Ed_StuffName"), 100);
    grid->addWidget(m_check, 0, 0);
    grid->addWidget(m_index, 0, 1);
    grid->addWidget(m_name, 1, 0, 1, 2);
    int row = 2;
    for (const ValueLine &line : kValueLines)
        m_values << valueLabel(QString::fromLatin1(line.name), QString::fromUtf8(line.caption), row++);
    clearValues();
}

QLineEdit *QuickGoodsPanel::goodsEdit(const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    return edit;
}

QLabel *QuickGoodsPanel::valueLabel(const QString &name, const QString &caption, int row)
{
    auto *layout = static_cast<QGridLayout *>(this->layout());
    auto *captionLabel = new QLabel(caption, this);
    auto *value = new QLabel(this);
    value->setObjectName(name);
    layout->addWidget(captionLabel, row, 0);
    layout->addWidget(value, row, 1);
    return value;
}

QString QuickGoodsPanel::valueText(const QString &labelName) const
{
    const QLabel *label = findChild<QLabel *>(labelName);
    return label ? label->text() : QString();
}

void QuickGoodsPanel::clearValues()
{
    for (QLabel *label : std::as_const(m_values))
        label->setText(QStringLiteral("0"));
}

void QuickGoodsPanel::CheckStuffClick()
{
    if (m_check->isChecked())
        return;
    m_id->clear();
    m_index->clear();
    m_name->clear();
    clearValues();
}

void QuickGoodsPanel::fill(const QuickGoodsItem &item)
{
    m_check->setChecked(true);
    m_id->setText(QString::number(item.IDStuff));
    m_name->setText(item.Nm4Stuff);
    m_index->setText(item.ShakhesStuff);
    const QString texts[] = {plainNumber(item.NowStoreUn01), plainNumber(item.NowStoreUn02),
                             wholeAmount(item.Fee01),        wholeAmount(item.Fee02),
                             wholeAmount(item.Fee03),        wholeAmount(item.Fee04),
                             groupedNumber(item.LastFeeSale), groupedNumber(item.LastFeeBuy),
                             groupedNumber(item.AvgFee)};
    for (int i = 0; i < m_values.size(); ++i)
        m_values.at(i)->setText(texts[i]);
}

int QuickGoodsPanel::goodsId() const
{
    return m_id->text().trimmed().toInt();
}

bool QuickGoodsPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool goodsEdit = watched == m_id || watched == m_index || watched == m_name;
    // Ed_StuffIDClick: a click runs the edit's own key handler with the key "0".
    if (goodsEdit && event->type() == QEvent::MouseButtonRelease) {
        Ed_StuffIDKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0")));
        return false;
    }
    if (event->type() == QEvent::KeyPress && goodsEdit) {
        // The edits are read-only: the key still reaches them for focus moves.
        Ed_StuffIDKeyDown(*static_cast<QKeyEvent *>(event));
    }
    return QFrame::eventFilter(watched, event);
}

void QuickGoodsPanel::Ed_StuffIDKeyDown(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & Qt::ControlModifier) {
        runCtrlKey(key.key());
        return;
    }
    if (modifiers != Qt::NoModifier)
        return;
    if (!opensPicker(key))
        return;
    if (m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, QStringLiteral("StrWorkStuff"), 4) != 1)
        return;
    pick(PlainSearch);
}

void QuickGoodsPanel::runCtrlKey(int key)
{
    switch (key) {
    case Qt::Key_F2: N_EditStuffClick(); break;
    case Qt::Key_F5: N_KardexStuffClick(); break;
    case Qt::Key_F8: N_DelStuffClick(); break;
    case Qt::Key_Insert: N_CreateStuffClick(); break;
    case Qt::Key_Space: N_SelectStuff4ThisStuffDescClick(); break;
    default: break;
    }
}

// Backspace, Enter, F3, Delete, digits, letters (of any keyboard layout) and
// the keypad's digits and operators.
bool QuickGoodsPanel::opensPicker(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (key.modifiers() & Qt::KeypadModifier)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

void QuickGoodsPanel::pick(int lastSearchText)
{
    if (!m_picker)
        return;
    if (const std::optional<QuickGoodsItem> chosen = m_picker(lastSearchText))
        fill(*chosen);
}

void QuickGoodsPanel::N_EditStuffClick()
{
    if (m_editor && !m_id->text().trimmed().isEmpty())
        m_editor(false, goodsId());
}

void QuickGoodsPanel::N_CreateStuffClick()
{
    if (m_editor)
        m_editor(true, goodsId());
}

void QuickGoodsPanel::N_KardexStuffClick()
{
    if (!m_router || m_id->text().trimmed().isEmpty())
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = KardexFormCode;
    request.FormCaption = QStringLiteral("کاردکس کالا");
    request.IDObject_4Work = goodsId();
    m_router->show(request);
}

void QuickGoodsPanel::N_DelStuffClick()
{
    m_check->setChecked(false);
    CheckStuffClick();
}

void QuickGoodsPanel::N_SelectStuff4ThisStuffDescClick()
{
    pick(LastSearchText);
}
