/*
 * Maps a row's kind number, in two lookups without state, to the print and the edit the kardex
 * form runs for it. A kind listed in neither prints nothing but still opens its document.
 */
#include "goods/kardex/KardexRowActions.h"

#include "database/vocabulary/KardexCall.h"

namespace {

bool between(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

} // namespace

KardexRowActions::Print KardexRowActions::printOf(int kind, double inpUnit01)
{
    if (kind == 6 || kind == 7 || kind == 15 || kind == 16 || between(kind, 60, 65) || between(kind, 70, 75)
        || kind == 601701 || kind == 601722 || kind == 602722)
        return Print::WorkStuff;
    // The quantity in splits this kind: 3 in prints MadeStuff, 0 in prints MadeMaterials.
    if (kind == 67002)
        return inpUnit01 >= 1 ? Print::MadeStuff : Print::MadeMaterials;
    if (kind == 607706)
        return Print::StoreInpOut;
    return Print::None;
}

KardexRowActions::Edit KardexRowActions::editOf(int kind)
{
    if (kind == 1)
        return Edit::Goods;
    if (kind == 2 || kind == KardexCall::kBalanceKind)
        return Edit::Nothing;
    return Edit::Document;
}
