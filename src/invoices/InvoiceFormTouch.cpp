/*
 * Fills the counter layout's touch panel with goods buttons and refits panel and grid when the
 * width changes. The first method builds the buttons and records the panel's size; the second
 * works out how many button columns fit. BitbtnCountLast carries that count from one call to the
 * next.
 */
#include "invoices/InvoiceFormBase.h"

#include "invoices/InvoiceFormServices.h"
#include "invoices/counter/TouchLayout.h"
#include "invoices/counter/TouchPanel.h"
#include "invoices/counter/TouchPanelSource.h"
#include "invoices/lines/InvoiceLineEntry.h"
#include "platform/widgets/DBGridEh.h"

#include <QAbstractButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

int InvoiceFormBase::PRO_GroupTouchControl()
{
    // 10 means nothing was built; 11 means the build ran, even if it reported an error through the
    // callback.
    if (!counterLayout() || !m_services.env)
        return 10;
    const TouchPanel::Twin twin = m_detail ? TouchPanel::Twin::Detail : TouchPanel::Twin::Plain;
    TouchPanelSource source(m_services.env);
    TouchPanel::build(
        *RzPage_521, twin, source, [this](QAbstractButton *button) { m_lineEntry->RzBit_StuffClickClick(button); },
        [this](const std::exception &e, bool groupsRead) {
            // A plain twin that fails before its groups are read gets the open report; other
            // failures go the quiet way, with a text for the step reached.
            if (!groupsRead && !m_detail)
                report(e, QString());
            else
                reportQuietly(e, groupsRead ? u"بارگذاری دکمه سریع"_s : u"اشاره به کالا سریع"_s);
        });
    RzPage_5212FixedHeight = RzPage_521->height();
    RzPage_5212FixedWidth = RzPage_521->width();
    return 11;
}

// The grid's growth over its design width widens the columns the counter
// layout shows and heightens its rows; the buttons follow the panel's
// column count, only when that count changes.
int InvoiceFormBase::PRO_GroupTouchControl4Bitbtn4BoothStuff()
{
    if (!RzPage_521->isVisibleTo(this) || !RzPage_521->isEnabledTo(Panel_Work))
        return 0;
    // The widths just fixed by the resize; the layout applies them later.
    const std::optional<int> columns = TouchLayout::relayoutColumns(RzPage_521->maximumWidth(), BitbtnCountLast);
    if (!columns)
        return 0;
    // Stored before placeButtons, which lays the buttons out by this count.
    BitbtnCountLast = quint16(*columns);
    const int growth = TouchLayout::growth(DBGrid_Work->maximumWidth());
    DBGrid_Work->setRowHeightValue(TouchLayout::rowHeight(growth));
    static const QList<std::pair<QString, int>> bases{{u"Shakhes"_s, 40},         {u"StuffDesc"_s, 150},
                                                      {u"ValueUnit01"_s, 45},     {u"Fee"_s, 65},
                                                      {u"Minus4ValueUnit01"_s, 60}, {u"Pluss4ValueUnit01"_s, 60}};
    // Widths change in a copy that setGridColumns puts back; a column absent from bases keeps its
    // width.
    QList<GridColumn> grid = DBGrid_Work->gridColumns();
    for (GridColumn &c : grid)
        for (const auto &[field, base] : bases)
            if (c.FieldName == field)
                c.Width = TouchLayout::columnWidth(c.Width, base, growth);
    DBGrid_Work->setGridColumns(grid);
    TouchPanel::placeButtons(*RzPage_521, BitbtnCountLast);
    return 0;
}
