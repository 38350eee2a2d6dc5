/*
 * Builds an item record from one data set row and picks a caption from it by set number. Columns
 * are looked up by name, so their order does not matter, but the row must belong to the data set
 * passed with it, since the index found in one is used on the other.
 */
#include "hub/settings/TObjectApp_ItemDetails.h"

#include "platform/data/DataSet.h"

QString TObjectApp_ItemDetails::caption(int captionSet) const
{
    switch (captionSet) {
    case 1: return ItemCaption01;
    case 2: return ItemCaption02;
    case 3: return ItemCaption03;
    case 4: return ItemCaption04;
    case 5: return ItemCaption05;
    case 6: return ItemCaption06;
    default: return QString();
    }
}

TObjectApp_ItemDetails TObjectApp_ItemDetails::fromRow(const DataSet &ds, const QVariantList &row)
{
    auto text = [&](const char *name) {
        const int i = ds.fieldIndex(QString::fromLatin1(name));
        return i < 0 ? QString() : row.at(i).toString();
    };
    auto number = [&](const char *name) {
        const int i = ds.fieldIndex(QString::fromLatin1(name));
        return i < 0 ? 0 : row.at(i).toInt();
    };
    TObjectApp_ItemDetails r;
    r.IDRowItem = number("ID");
    r.ItemName = text("ItemName");
    r.ItemID = number("ItemID");
    r.InpUnit_Code = number("InpUnit_Code");
    r.ItemCaption01 = text("ItemCaption01");
    r.ItemCaption02 = text("ItemCaption02");
    r.ItemCaption03 = text("ItemCaption03");
    r.ItemCaption04 = text("ItemCaption04");
    r.ItemCaption05 = text("ItemCaption05");
    r.ItemCaption06 = text("ItemCaption06");
    // Narrowed from int to 16 bits; a stored 11 stays 11, the value shown() compares with.
    r.ShowHide = quint16(number("ShowHide"));
    r.FontName = text("FontName");
    r.FontSize = number("FontSize");
    r.FontStyle = text("FontStyle");
    r.FontColor = text("FontColor");
    r.Color = text("Color");
    r.StartColor = text("StartColor");
    r.EndColor = text("EndColor");
    r.WidthLen = number("WidthLen");
    r.HeightLen = number("HeightLen");
    r.LeftLocate = number("LeftLocate");
    r.TopLocate = number("TopLocate");
    r.ShortKey01 = text("ShortKey01");
    r.ShortKey02 = text("ShortKey02");
    r.UserID = number("UserID");
    // ItemSender and ItemIDClass are not read from the row, so they leave here as nullptr and 0.
    return r;
}
