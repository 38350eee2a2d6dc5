/*
 * Fills a tab widget with pages of goods buttons and later moves those buttons when the column
 * count changes. The build step reads the groups, then each group's goods, and creates the
 * buttons; no list of them is kept. Later steps find them again through the object name ScrollBox
 * and the dynamic properties set on them, so those names tie the two halves together. Positions
 * come from TouchLayout, and clicks go to the callback the caller passed in.
 */
#include "invoices/counter/TouchPanel.h"

#include "invoices/counter/CounterListRules.h"
#include "invoices/counter/TouchLayout.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 kSkyBlue = 0xF0CAA6;
constexpr quint32 kMoneyGreen = 0xC0DCC0;
constexpr quint32 kTeal = 0x808000;

// A child widget does not paint its own Window colour by default, so the palette change shows only
// with auto fill switched on.
void paint(QWidget *w, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The buttons of a page's scroll box, in their order in the group's list.
// The buttons of a page in no particular order.
QList<QAbstractButton *> placedButtonsOf(QWidget *page)
{
    auto *box = page->findChild<QScrollArea *>(u"ScrollBox"_s);
    if (!box || !box->widget())
        return {};
    // Only direct children count, so a button nested deeper inside another widget would not be
    // moved or measured.
    return box->widget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
}

QList<QAbstractButton *> buttonsOf(QWidget *page)
{
    QList<QAbstractButton *> buttons = placedButtonsOf(page);
    // The child order is not relied on; the number stored when the button was made restores the
    // order of the goods list.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->property("ImageIndex").toInt() < b->property("ImageIndex").toInt();
    });
    return buttons;
}

// The scroll box's content covers its last button, so it scrolls.
void fitContent(QWidget *content, const QList<QAbstractButton *> &buttons)
{
    // QRect::right() is the last pixel inside the rectangle, so adding 6 leaves 5 free pixels past
    // the outermost button: one at x 5 and 85 wide ends at 89, giving a width of 95. With no
    // buttons the rectangle is null and the content shrinks to 5 by 5.
    QRect covered;
    for (QAbstractButton *b : buttons)
        covered |= b->geometry();
    content->setMinimumSize(covered.right() + 6, covered.bottom() + 6);
    content->resize(content->minimumSize());
}

} // namespace

QColor TouchPanel::fromBgr(quint32 bgr)
{
    // The lowest byte is red: 0xF0CAA6 gives red A6, green CA and blue F0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor TouchPanel::pageColour(Twin twin, int position, int kind)
{
    if (kind == CounterListRules::kAdditionsGroup)
        return twin == Twin::Plain ? QApplication::palette().color(QPalette::ToolTipBase) : fromBgr(kTeal);
    // Positions count from 0, so the first page is sky blue, the second money green, and so on in
    // turn.
    return fromBgr(position % 2 == 1 ? kMoneyGreen : kSkyBlue);
}

QString TouchPanel::caption(const QString &groupName)
{
    // Trimming comes first so that outer spaces do not turn into empty lines; " Hot Drinks "
    // becomes two lines, and two inner spaces would give two breaks.
    QString text = groupName.trimmed();
    return text.replace(u' ', u"\r\n"_s);
}

QWidget *TouchPanel::page(QTabWidget &pages, int index)
{
    // Adds as many sheets as are needed to reach the index, so the returned widget exists for an
    // index of 0 or more. The names count from 1.
    while (pages.count() <= index) {
        auto *sheet = new QWidget;
        sheet->setObjectName(u"TabSheet%1"_s.arg(pages.count() + 1));
        pages.addTab(sheet, sheet->objectName());
    }
    return pages.widget(index);
}

void TouchPanel::fillPage(QWidget *sheet, Twin twin, const QList<TouchPanelSource::Goods> &goods, const Press &press)
{
    auto *box = new QScrollArea(sheet);
    box->setObjectName(u"ScrollBox"_s);
    box->setWidgetResizable(false);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->verticalScrollBar()->setTracking(true);
    auto *fill = new QVBoxLayout(sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(box);
    auto *content = new QWidget;
    content->setObjectName(u"ScrollContent"_s);
    box->setWidget(content);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize size = twin == Twin::Plain ? QSize(TouchLayout::kButtonWidth, TouchLayout::kButtonHeight)
                                           : QSize(TouchLayout::kDetailButtonSize, TouchLayout::kDetailButtonSize);
    int n = 0;
    for (const TouchPanelSource::Goods &g : goods) {
        auto *button = new QPushButton(g.name, content);
        button->setObjectName(u"RzBit_Stuff%1"_s.arg(g.id));
        button->setProperty("Tag", g.id);
        // Counts from 1, as TouchLayout expects, and is the button's only record of its place when
        // placeButtons moves it later.
        button->setProperty("ImageIndex", ++n);
        button->setFixedSize(size);
        button->setCursor(Qt::PointingHandCursor);
        if (twin == Twin::Detail) {
            QFont font(u"Samim"_s);
            font.setPixelSize(15);
            font.setBold(true);
            button->setFont(font);
            button->move(TouchLayout::detailButtonPosition(n));
        }
        // The callback is copied into the connection, so it may outlive the caller's argument; the
        // button as context ends the connection when the button is destroyed.
        QObject::connect(button, &QPushButton::clicked, button, [press, button] { press(button); });
    }
    // The plain twin's buttons have no position yet and wait for placeButtons, which also sizes
    // the content.
    if (twin == Twin::Detail)
        fitContent(content, buttonsOf(sheet));
}

void TouchPanel::build(QTabWidget &pages, Twin twin, TouchPanelSource &source, const Press &press,
                       const Report &report)
{
    // The panel lives as long as the form: a later showing keeps it.
    if (pages.property("TouchBuilt").toBool())
        return;
    // Set before any read, so a failed read is not tried again by a later call on the same tab
    // widget.
    pages.setProperty("TouchBuilt", true);
    for (int i = 0; i < kPages; ++i)
        page(pages, i);
    QList<TouchPanelSource::Group> groups;
    try {
        groups = source.groups();
    } catch (const std::exception &e) {
        // The group list stays empty here, so the loop below runs zero times and the last one
        // hides every page.
        report(e, false);
    }
    // A group past the fifteenth page has no page to go on.
    const int used = int(std::min<qsizetype>(groups.size(), kPages));
    for (int i = 0; i < used; ++i) {
        const TouchPanelSource::Group &group = groups.at(i);
        // A group without a name keeps its position and shows no page.
        if (group.name.trimmed().isEmpty()) {
            pages.setTabVisible(i, false);
            continue;
        }
        QWidget *sheet = page(pages, i);
        pages.setTabVisible(i, true);
        pages.setCurrentIndex(i);
        sheet->setProperty("Tag", group.kind);
        paint(sheet, pageColour(twin, i, group.kind));
        pages.setTabText(i, caption(group.name));
        QList<TouchPanelSource::Goods> goods;
        // A group without a goods group is not read at all; its page still gets a scroll box, only
        // with no buttons.
        if (group.goodsGroup > 0) {
            try {
                goods = source.goods(group.goodsGroup);
            } catch (const std::exception &e) {
                report(e, true);
            }
        }
        fillPage(sheet, twin, goods, press);
        // This tag is the page's position, unlike the sheet's own tag, which is the group's kind.
        if (auto *box = sheet->findChild<QScrollArea *>(u"ScrollBox"_s))
            box->setProperty("Tag", i);
    }
    for (int i = used; i < kPages; ++i)
        pages.setTabVisible(i, false);
    // The plain twin fronts the second page when it holds a group, the
    // detail twin the first; otherwise the first visible page.
    const int front = twin == Twin::Plain && pages.isTabVisible(1) ? 1 : 0;
    pages.setCurrentIndex(front);
    // The preferred page may be hidden by an unnamed group or a short list; if no page is visible,
    // the index stays as set.
    if (!pages.isTabVisible(front)) {
        for (int i = 0; i < kPages; ++i)
            if (pages.isTabVisible(i)) {
                pages.setCurrentIndex(i);
                break;
            }
    }
}

void TouchPanel::placeButtons(QTabWidget &pages, int columns)
{
    // The position arithmetic divides by the column count, so zero must not get through.
    if (columns <= 0)
        return;
    for (int i = 0; i < pages.count(); ++i) {
        if (!pages.isTabVisible(i))
            continue;
        // Each button knows its place; the order they are moved in does not matter.
        const QList<QAbstractButton *> buttons = placedButtonsOf(pages.widget(i));
        for (QAbstractButton *b : buttons)
            b->move(TouchLayout::buttonPosition(b->property("ImageIndex").toInt(), columns));
        // The content is measured after the moves, since a new column count changes both its width
        // and its height.
        if (!buttons.isEmpty())
            fitContent(buttons.first()->parentWidget(), buttons);
    }
}
