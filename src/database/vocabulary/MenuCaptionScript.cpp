/*
 * Fills a SQL template once per menu item and puts one variable declaration ahead of the results.
 * T-SQL declares a variable once per batch, so the lines must run together, in order.
 */
#include "database/vocabulary/MenuCaptionScript.h"

namespace {

QString doubledQuotes(QString text)
{
    // Keeps a quote inside the SQL literal: It's becomes It''s.
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString filled(const QString &templ, const MenuCaptionScript::Item &item)
{
    const QString caption = doubledQuotes(item.caption);
    const QString name = doubledQuotes(item.name);
    const QString shown = item.visible ? QStringLiteral("11") : QStringLiteral("10");
    QString out;
    out.reserve(templ.size() + caption.size());
    for (const QChar c : templ) {
        if (c == QLatin1Char('#'))
            out += caption;
        else if (c == QLatin1Char('$'))
            out += shown;
        else if (c == QLatin1Char('&'))
            out += name;
        else
            out += c;
    }
    return out;
}

} // namespace

namespace MenuCaptionScript {

QString defaultTemplate()
{
    // The replace calls turn Arabic yeh and kaf (1610, 1603) into their Persian forms (1740,
    // 1705). "$" stands unquoted because it becomes a number, while "#" and "&" need the quotes
    // their doubling assumes.
    return QStringLiteral(
        "set @ItemName4UpDate = N'#'\n"
        "set @ItemName4UpDate = replace(replace(@ItemName4UpDate, NCHAR(1610), NCHAR(1740)), NCHAR(1603), "
        "NCHAR(1705))\n"
        "update SettingItem set ItemCaption01 = @ItemName4UpDate, ItemCaption02 = @ItemName4UpDate, "
        "ItemCaption03 = @ItemName4UpDate, ItemCaption04 = @ItemName4UpDate, ItemCaption05 = @ItemName4UpDate, "
        "ItemCaption06 = @ItemName4UpDate, ShowHide = $ where itemname like N'&'");
}

QStringList lines(const QString &templ, const QList<Item> &items)
{
    QStringList out{QStringLiteral("declare\t@ItemName4UpDate\t\t\tNVarChar(100)")};
    for (const Item &item : items)
        out << filled(templ, item);
    return out;
}

} // namespace MenuCaptionScript
