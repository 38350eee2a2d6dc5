#include "hub/settings/TObjectApp_ItemDetails.h"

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
