/*
 * Hosts several entry forms of one document family as tabs of one window. Each time the host is
 * shown, it throws the old tabs away and opens one new tab; the add and close buttons, or their
 * keys, then drive the rest. A new child is given its kind through hidden edits, placed in a page,
 * wired so that its edits rename the tab, and finally told to start a new document. The profile
 * chosen by the host class decides captions, child classes and the differences between families.
 * Closing the host first looks for unsaved children.
 */
#include "hub/documents/DocumentTabHost.h"

#include "hub/HubEnvironment.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/NamedControls.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TAppDetail.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of Employer2_Ts4UseTafsili that makes childClass pick the profile's detail child
// class; any other value gives the plain one.
constexpr int kDetailAccountMode = 11;

} // namespace

DocumentTabHost::DocumentTabHost(HubEnvironment &env, FormRegistry &forms, const QString &hostClass, QWidget *parent)
    : QWidget(parent), m_env(env), m_forms(forms), m_profile(TabHostProfile::of(hostClass))
{
    setObjectName(hostClass);
    buildUi();
}

// Answers null for a host class whose profile names no child class. The host is made without a
// parent, so the caller has to take ownership of it.
DocumentTabHost *DocumentTabHost::create(HubEnvironment &env, FormRegistry &forms, const QString &hostClass)
{
    if (TabHostProfile::of(hostClass).childClass.isEmpty())
        return nullptr;
    return new DocumentTabHost(env, forms, hostClass);
}

void DocumentTabHost::buildUi()
{
    setWindowTitle(m_profile.family == TabHostProfile::Family::Voucher ? u"سند حسابداری"_s : QString());
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    // The object names given here are part of the contract: the buttons are told apart by name in
    // PRO_MasterWork_FormShow.
    m_pages->setObjectName(u"RzPageControl_4Work"_s);
    layout->addWidget(m_pages, 1);
    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(u"جديد (+)+Alt"_s, this);
    m_add->setObjectName(u"Bit_Add"_s);
    m_del = new QPushButton(u"بستن (-)+Alt"_s, this);
    m_del->setObjectName(u"Bit_Del"_s);
    // A hidden edit carries the menu code. It has to be written before the host is shown, because
    // showEvent reads it then.
    m_menuEdit = new QLineEdit(u"0"_s, this);
    m_menuEdit->setObjectName(u"Ed_FormNUpMenu"_s);
    m_menuEdit->hide();
    buttons->addWidget(m_add);
    buttons->addWidget(m_del);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, [this] { PRO_MasterWork_Bit_AddClick(m_profile.kind); });
    connect(m_del, &QPushButton::clicked, this, &DocumentTabHost::PRO_MasterWork_Bit_DelClick);
}

// Gives the entry form in a tab, or null when the index has no page or the page is empty. Only
// direct children count, so widgets inside the form are not mistaken for it.
QWidget *DocumentTabHost::childOf(int tabIndex) const
{
    QWidget *page = m_pages->widget(tabIndex);
    if (!page)
        return nullptr;
    const QList<QWidget *> children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? nullptr : children.first();
}

// The setting is read at each call, so a change applies to the next tab and leaves the open ones
// as they are.
QString DocumentTabHost::childClass() const
{
    return m_env.details().Employer2_Ts4UseTafsili == kDetailAccountMode ? m_profile.detailChildClass
                                                                          : m_profile.childClass;
}

// Only a goods host writes to the trace; for the other families these calls do nothing.
void DocumentTabHost::trace(const QString &line) const
{
    if (goods())
        m_env.documentTrace().traceLine(line);
}

void DocumentTabHost::traceTimed(const QString &mark) const
{
    trace(mark + QTime::currentTime().toString(u"HH:mm:ss.zzz"_s));
}

void DocumentTabHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Going on would delete the open tabs and their entries.
    if (event->spontaneous())
        return;
    bool ok = false;
    const int code = m_menuEdit->text().toInt(&ok);
    // Text that is no whole number counts as menu code 0.
    m_menuCode = ok ? code : 0;
    m_menuEdit->setEnabled(false);
    PRO_MasterWork_FormShow();
}

void DocumentTabHost::PRO_MasterWork_FormShow()
{
    while (m_pages->count() > 0) {
        QWidget *page = m_pages->widget(0);
        // removeTab only takes the page out of the tab widget; the delete is what frees it,
        // together with the form inside.
        m_pages->removeTab(0);
        delete page;
    }
    m_counter = 0;
    // Clicks instead of calling the slot, so a disabled add button opens no tab.
    m_add->click();
    // Direct children only: the host's own buttons are enabled, while those inside the entry forms
    // keep their state. Bit_Add is left as it was.
    for (QAbstractButton *button : findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->objectName() != QLatin1String("Bit_Add"))
            button->setEnabled(true);
    fitSize();
}

void DocumentTabHost::fitSize()
{
    // A minimised or maximised state is lifted first so that the size set below takes effect.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // Without a main form size only the lower limits apply.
    const QSize main = m_mainFormSize ? m_mainFormSize() : QSize();
    int w = width();
    int h = height();
    // With a main form of 1366 by 768, a width of 900 becomes 1010 and one of 1400 becomes 1356; a
    // height of 800 becomes 763. A size raised to the minimum is not compared with the main form.
    if (w <= 1009)
        w = 1010;
    else if (main.isValid() && w > main.width() - 10)
        w = main.width() - 10;
    if (h <= 739)
        h = 740;
    else if (main.isValid() && h > main.height() - 5)
        h = main.height() - 5;
    resize(w, h);
    // Grown after it was placed, the host goes back inside the work area,
    // below the main menu.
    if (isWindow())
        ScreenFit::fit(this);
}

void DocumentTabHost::writeWork(QWidget *child, int kind)
{
    // Id 0 and edit flag 0 describe a document not stored yet.
    QList<QPair<QString, QString>> edits{
        {u"Ed_Id_InputDoc"_s, QString::number(kind)}, {u"Ed_IdMain"_s, u"0"_s}, {u"Ed_TsEdit"_s, u"0"_s}};
    if (goods())
        edits.append({u"Ed4_TSCopyWorkStuff"_s, u"0"_s});
    for (const auto &[name, text] : edits) {
        // A missing edit is passed over in silence, except for goods, where it is reported and the
        // loop still goes on.
        if (NamedControls::writeEdit(child, name, text) || !goods())
            continue;
        // A goods entry form without one of its hidden edits still opens.
        const std::runtime_error missing(("no edit " + name).toStdString());
        m_env.reportError(&missing, false, QString(), u"PRO_MasterWorkStuff_Bit_AddClick"_s);
    }
}

void DocumentTabHost::wireRenames(QWidget *child)
{
    for (const QString &name : m_profile.renameOnExit) {
        if (QLineEdit *edit = NamedControls::findEdit(child, name)) {
            trace(u"LV15_1060100: "_s + name);
            // The edit is the sender, so the connection ends when its tab is deleted and the
            // captured pointer is not used after that.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { renameActiveTab(edit); });
        }
    }
    // textChanged also fires when code sets the text, unlike editingFinished, so values filled in
    // by the form rename the tab too.
    for (const QString &name : m_profile.renameOnChange)
        if (QLineEdit *edit = NamedControls::findEdit(child, name))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { renameActiveTab(edit); });
}

void DocumentTabHost::PRO_MasterWork_Bit_AddClick(int Id_InputDoc_4Work)
{
    traceTimed(u"LV11_1060100: "_s);
    // At the limit the request is dropped without a message.
    if (m_pages->count() >= kMaxTabs)
        return;
    const QString cls = childClass();
    // Checked before anything is created, so a failure leaves the tabs and the counter untouched.
    if (!m_forms.has(cls)) {
        const std::runtime_error missing(("no entry form " + cls).toStdString());
        m_env.reportError(&missing, false, QString(), u"PRO_MasterWork_Bit_AddClick"_s);
        return;
    }
    m_forms.sharedInstance(cls);
    QWidget *child = m_forms.newInstance(cls);
    if (!child)
        return;
    // Counts tabs opened since the last show, not tabs present. After opening three and closing
    // one, the next page is TabSheet_4, so names stay unique.
    ++m_counter;
    auto *page = new QWidget(m_pages);
    page->setObjectName(u"TabSheet_"_s + QString::number(m_counter));
    const QString caption = m_profile.family == TabHostProfile::Family::Goods
                                ? TabHostProfile::goodsTabCaption(Id_InputDoc_4Work)
                                : m_profile.tabCaption();
    m_pages->addTab(page, caption);
    traceTimed(u"LV12_1060100: "_s);
    traceTimed(u"LV13_1060100: "_s);
    // Written while the child is still hidden, so its kind is in place by the time it is shown.
    writeWork(child, Id_InputDoc_4Work);
    traceTimed(u"LV14_1060100: "_s);
    child->setParent(page);
    // The page owns the child from here on; a close of the child alone must not delete it under
    // the page.
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    traceTimed(u"LV14-01_1060100: "_s);
    // Needed because setParent hides a widget, even one that was visible before.
    child->setVisible(true);
    traceTimed(u"LV14-02_1060100: "_s);
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(child);
    traceTimed(u"LV14-03_1060100: "_s);
    child->setObjectName(m_profile.childPrefix + QString::number(m_counter));
    traceTimed(u"LV14-04_1060100: "_s);
    traceTimed(u"LV14_1060100: "_s);
    QFont font = child->font();
    font.setFamily(u"Samim"_s);
    traceTimed(u"LV14-05_1060100: "_s);
    font.setPointSize(11);
    child->setFont(font);
    traceTimed(u"LV14-06_1060100: "_s);
    // Must come before Bit_New is clicked: renameActiveTab writes to the current tab, so the
    // captions would otherwise land on another document.
    m_pages->setCurrentWidget(page);
    traceTimed(u"LV15_1060100: "_s);
    // Wired ahead of the click below so that texts the new document sets already reach the
    // caption.
    wireRenames(child);
    trace(u"LV15_1060100: Bit_New"_s);
    NamedControls::clickButtons(child, u"Bit_New"_s);
    // An order's exit button closes its tab and stays hidden; the invoice
    // children's keep their own behaviour, the trace only tells it was met.
    if (m_profile.family == TabHostProfile::Family::OrderBuy) {
        if (QAbstractButton *exit = child->findChild<QAbstractButton *>(u"Bit_Exit"_s)) {
            connect(exit, &QAbstractButton::clicked, this, &DocumentTabHost::PRO_MasterWork_Bit_DelClick);
            exit->hide();
        }
    } else if (child->findChild<QAbstractButton *>(u"Bit_Exit"_s)) {
        trace(u"LV15_1060100: Bit_Exit 01"_s);
        trace(u"LV15_1060100: Bit_Exit 02"_s);
    }
    traceTimed(u"LV16_1060100: "_s);
}

void DocumentTabHost::PRO_MasterWork_Bit_DelClick()
{
    // The last tab is not removed; the host closes instead, which passes through closeEvent and
    // its question about unsaved entries.
    if (m_pages->count() < 2) {
        close();
        return;
    }
    QWidget *page = m_pages->currentWidget();
    m_pages->removeTab(m_pages->currentIndex());
    delete page;
    // Moves to the last tab, not to a neighbour: closing the second of four shows the one that was
    // fourth.
    m_pages->setCurrentIndex(m_pages->count() - 1);
}

bool DocumentTabHost::PRO_MasterWork_FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Alt and the keypad flag must both be present, so plus and minus on the main keys do not
    // match.
    if (!(shift & Qt::AltModifier) || !(shift & Qt::KeypadModifier))
        return false;
    QPushButton *button = key == Qt::Key_Plus ? m_add : key == Qt::Key_Minus ? m_del : nullptr;
    // click ignores a disabled button by itself, but not a hidden one; testing both also lets the
    // key go on to the base class.
    if (!button || !button->isEnabled() || button->isHidden())
        return false;
    button->click();
    return true;
}

void DocumentTabHost::keyPressEvent(QKeyEvent *event)
{
    if (PRO_MasterWork_FormKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Answers whether the host may close. An enabled Bit_Save in a child is taken as the sign of
// unsaved entries.
bool DocumentTabHost::PRO_MasterWork_FormClose()
{
    // The last unsaved tab wins: with tabs 0 and 2 unsaved, 2 is shown and a single question
    // covers both.
    int unsaved = -1;
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *child = childOf(i);
        if (!child)
            continue;
        for (QAbstractButton *button : child->findChildren<QAbstractButton *>(u"Bit_Save"_s))
            if (button->isEnabled())
                unsaved = i;
    }
    if (unsaved < 0)
        return true;
    m_pages->setCurrentIndex(unsaved);
    // With nobody to ask, the host stays open and the entries are kept.
    if (!m_prompts.question)
        return false;
    const QString text = m_profile.family == TabHostProfile::Family::Voucher ? u"انصراف از ذخیره سند"_s
                                                                              : u"انصراف از ذخیره فاکتور"_s;
    // Only mrOk lets it close; any other answer, such as dismissing the box, keeps it open.
    return m_prompts.question(text, u"بستن"_s, u"خیر"_s, u"بله"_s, mtWarning, 1) == mrOk;
}

void DocumentTabHost::closeEvent(QCloseEvent *event)
{
    if (PRO_MasterWork_FormClose())
        event->accept();
    else
        event->ignore();
}

void DocumentTabHost::renameActiveTab(QLineEdit *sender)
{
    const int index = m_pages->currentIndex();
    if (index < 0 || !sender)
        return;
    const QString text = sender->text();
    if (m_profile.family != TabHostProfile::Family::Voucher) {
        // A blank text keeps the caption the tab had.
        if (!text.trimmed().isEmpty())
            m_pages->setTabText(index, text);
        return;
    }
    // An edit that is not on screen, such as one in a tab that is not current, must not rename the
    // tab in front.
    if (!sender->isVisible())
        return;
    // MaskDate renames even when blank, leaving only the prefix; other edits need some text.
    if (sender->objectName() == QLatin1String("MaskDate") || !text.trimmed().isEmpty())
        m_pages->setTabText(index, u"سند "_s + text);
}
