/*
 * Turns stored appearance rows into widget sizes, fonts and style sheets. applyToForm indexes the
 * rows by item name, walks the form's widgets and hands each group bar or group with a unique row
 * to apply. Fonts are set through QFont and colours through a style sheet, with ItemLookText
 * reading the stored texts.
 */
#include "hub/settings/ItemLookApplier.h"

#include "hub/settings/ItemLookText.h"
#include "hub/settings/SettingItemRole.h"
#include "platform/data/DataSet.h"

#include <QHash>

#include <QStringList>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

QString cssColour(const QString &text)
{
    const std::optional<QColor> colour = ItemLookText::colourOf(text);
    return colour ? colour->name() : QString();
}

} // namespace

void ItemLookApplier::apply(QWidget *item, const TObjectApp_ItemDetails &look, quint16 itemClass)
{
    if (!item)
        return;
    if (itemClass == kGroupBar) {
        if (look.WidthLen > 0)
            item->setFixedWidth(look.WidthLen);
        if (look.HeightLen > 0 && item->objectName() == u"RzGroupBar_ReportAll"_s)
            item->setFixedHeight(look.HeightLen);
    }
    // Starts from the item's current font, so a part the row leaves empty keeps its value.
    QFont font = item->font();
    if (!look.FontName.trimmed().isEmpty())
        font.setFamily(look.FontName.trimmed());
    if (look.FontSize > 0)
        font.setPointSize(look.FontSize);
    if (!look.FontStyle.trimmed().isEmpty())
        ItemLookText::applyFontStyle(font, look.FontStyle);
    item->setFont(font);

    QStringList rules;
    if (const QString c = cssColour(look.FontColor); !c.isEmpty())
        rules << u"color: "_s + c;
    const QString start = cssColour(look.StartColor);
    const QString end = cssColour(look.EndColor);
    // A gradient needs both ends and wins over the flat colour. With one end missing or
    // unreadable, a group falls back to Color and a group bar gets no background rule.
    if (!start.isEmpty() && !end.isEmpty())
        rules << u"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)"_s.arg(start, end);
    else if (const QString c = cssColour(look.Color); itemClass == kGroup && !c.isEmpty())
        rules << u"background-color: "_s + c;
    // The name selector keeps the rules off the child widgets. The sheet is replaced whole, so
    // rules from an earlier look do not linger.
    item->setStyleSheet(rules.isEmpty() ? QString()
                                        : u"#%1 { %2; }"_s.arg(item->objectName(), rules.join(u"; "_s)));
}

TObjectApp_ItemDetails ItemLookApplier::lookOf(const DataSet &rows, const QVariantList &row)
{
    return TObjectApp_ItemDetails::fromRow(rows, row);
}

void ItemLookApplier::applyToForm(QWidget *form, const QList<TObjectApp_ItemDetails> &rows)
{
    if (!form)
        return;
    QHash<QString, QList<TObjectApp_ItemDetails>> byName;
    for (const TObjectApp_ItemDetails &look : rows)
        byName[look.ItemName] << look;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const SettingItemRole::Role role = SettingItemRole::of(w);
        if (role != SettingItemRole::Role::GroupBar && role != SettingItemRole::Role::Group)
            continue;
        const QList<TObjectApp_ItemDetails> found = byName.value(w->objectName());
        // Two rows of one name are ambiguous, so neither is used. The lookup is case-sensitive.
        if (found.size() == 1)
            apply(w, found.first(), role == SettingItemRole::Role::GroupBar ? kGroupBar : kGroup);
    }
}
