#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The developers' script that sets the main menu's captions and visibility
// in every user's SettingItem rows, made from a template in which "#"
// stands for the caption, "$" for the visibility (11 shown, 10 hidden) and
// "&" for the item's name.
namespace MenuCaptionScript {

struct Item
{
    QString name;
    QString caption;
    bool visible = true;
};

// The template the developers start from.
QString defaultTemplate();
// The declaration line, then the template for each item; the caption and
// the name enter as literals with their quotes doubled, substituted in one
// pass so that a caption holding "$" or "&" stays as it is.
QStringList lines(const QString &templ, const QList<Item> &items);

} // namespace MenuCaptionScript
