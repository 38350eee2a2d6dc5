/*
 * Measures a form's named panels, has SidePanelStack::place compute their rectangles and applies
 * them. The widget that is moved is the one directly under the picture's parent, which may be a
 * scroll area or container around the panel. follow() hangs a filter object on that parent, and
 * the filter repeats the whole pass when the area is resized or asks for a new layout.
 */
#include "frame/main/SidePanelLayout.h"

#include "frame/main/SidePanelStack.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

using Stack = SidePanelStack;

// Indexed by SidePanelStack::Panel, so the order must follow that enum: entry 0 is Cheques, entry
// 7 is WorkBar.
const char *const kPanelNames[Stack::PanelCount] = {
    "Panel_ShowChek",     // Cheques
    "RzGroupBar_ReportAll", // ReportBar
    "RzPanel_Calculat",   // Calculator
    "Panel_DateTime_00",  // DateTime
    "SolarMonthCalendar1", // Calendar
    "Panel_Years",        // FiscalPeriod
    "Panel_StuffDetails", // Goods
    "RzGroupBar_Work",    // WorkBar
};

QWidget *pictureOf(QWidget *form)
{
    for (const QString &name : {u"Image_MainForm"_s, u"Image_4Tmp"_s})
        if (auto *picture = form->findChild<QWidget *>(name))
            return picture;
    return nullptr;
}

// The widget over the picture that holds the named panel (the panel
// itself, its scroll area or its container); nullptr when it lies elsewhere.
QWidget *holderOf(QWidget *panel, const QWidget *area)
{
    // For a scrolled bar the climb goes from the bar over the viewport to the scroll area, whose
    // parent is the area.
    QWidget *w = panel;
    while (w && w->parentWidget() != area)
        w = w->parentWidget();
    return w;
}

QSize wantedSize(const QWidget *w)
{
    // The maximum is applied last and wins over a larger minimum. A widget without a size hint
    // reports -1 by -1 and is lifted to its minimum.
    return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

// A bar in a scroll area needs room for the bar and the scroll bar beside it.
QSize holderSize(const QWidget *panel, const QWidget *holder)
{
    // Qt caps a scroll area's own size hint, so the bar inside is measured instead: a bar 200 wide
    // with a scroll bar of 15 asks for 215.
    if (holder == panel || !qobject_cast<const QScrollArea *>(holder))
        return wantedSize(holder);
    const int scrollBar = holder->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, holder);
    return wantedSize(panel) + QSize(scrollBar, 0);
}

} // namespace

void SidePanelLayout::PRO_PositionOfObject(QWidget *FormIn)
{
    QWidget *picture = FormIn ? pictureOf(FormIn) : nullptr;
    QWidget *area = picture ? picture->parentWidget() : nullptr;
    // A layout on the area would place the children itself and undo the geometry set here.
    if (!area || area->layout())
        return;
    Stack::Panels panels;
    std::array<QWidget *, Stack::PanelCount> holders{};
    for (int p = 0; p < Stack::PanelCount; ++p) {
        auto *panel = FormIn->findChild<QWidget *>(QLatin1String(kPanelNames[p]));
        QWidget *holder = panel ? holderOf(panel, area) : nullptr;
        if (!holder)
            continue;
        holders[p] = holder;
        // isHidden() looks at the panel's own flag. isVisible() would also be false while the form
        // or the holder is hidden, and a holder hidden by one pass would then never come back.
        panels.shown[p] = !panel->isHidden();
        if (holder != panel)
            holder->setVisible(panels.shown[p]);
        panels.size[p] = holderSize(panel, holder);
    }
    // The panel's existence decides, not its flag: place() keeps room for it whenever it exists,
    // so it is shown as well.
    const bool withFiscalPeriod = holders[Stack::FiscalPeriod] != nullptr;
    if (withFiscalPeriod) {
        panels.shown[Stack::FiscalPeriod] = true;
        holders[Stack::FiscalPeriod]->show();
    }
    picture->setGeometry(area->rect());
    // The picture fills the area and must lie behind its siblings, or it would cover them.
    picture->lower();
    const std::array<QRect, Stack::PanelCount> at = Stack::place(area->size(), panels, withFiscalPeriod);
    for (int p = 0; p < Stack::PanelCount; ++p)
        if (holders[p] && panels.shown[p])
            holders[p]->setGeometry(at[p]);
}

void SidePanelLayout::follow(QWidget *FormIn)
{
    QWidget *picture = FormIn ? pictureOf(FormIn) : nullptr;
    if (!picture || !picture->parentWidget())
        return;
    // The area owns the new object as its parent, so nobody deletes it by hand. One call a form is
    // enough; each call adds another filter.
    new SidePanelLayout(FormIn, picture->parentWidget());
}

SidePanelLayout::SidePanelLayout(QWidget *form, QWidget *area) : QObject(area), m_form(form)
{
    area->installEventFilter(this);
}

bool SidePanelLayout::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // m_placing keeps an event delivered during a pass from starting a second pass inside it.
    // m_form turns null by itself if the form is destroyed before the area.
    if ((type == QEvent::Resize || type == QEvent::LayoutRequest) && !m_placing && m_form) {
        m_placing = true;
        PRO_PositionOfObject(m_form);
        m_placing = false;
    }
    return QObject::eventFilter(watched, event);
}
