/*
 * Fills in the captions and switches with which one shared form serves as either a bill or a parts
 * form; what a factory leaves unset keeps the default from the header.
 */
#include "goods/production/DefinitionFormProfile.h"

#include "database/vocabulary/ProductionCodes.h"

using namespace Qt::Literals::StringLiterals;

DefinitionFormProfile DefinitionFormProfile::bill(bool storePerRow)
{
    DefinitionFormProfile p;
    p.kind = ProductionCodes::kBillOfMaterial;
    p.storePerRow = storePerRow;
    p.windowTitle = u"تعریف آنالیز کالا"_s;
    p.productCaption = u"کالا برای ساخت"_s;
    p.missingProduct = u"کالا برای ساخت را مشخص نمایید"_s;
    p.rowGroup = u"کالای بکار رفته"_s;
    p.unitGroup = u"واحد جزء"_s;
    p.exportSheet = u"MaterialStuff"_s;
    p.exportName = u"نام کالا : "_s;
    return p;
}

// storePerRow is left at false, so the parts form gets no store combos and no store column, while
// the two switches set at the end reverse their defaults.
DefinitionFormProfile DefinitionFormProfile::parts()
{
    DefinitionFormProfile p;
    p.kind = ProductionCodes::kPartsAnalysis;
    p.windowTitle = u"تعریف آنالیز قطعه سازی کالا"_s;
    p.productCaption = u"کالای برای قطعه"_s;
    p.missingProduct = u"کالا برای قطعه را مشخص نمایید"_s;
    p.rowGroup = u"قطعه کالای بدست آمده"_s;
    p.unitGroup = u"واحد جز"_s;
    p.exportSheet = u"MaterialStuff_"_s;
    p.exportName = u"نام کالا: "_s;
    p.rowCheckAtSave = true;
    p.pricesAsOfDate = false;
    return p;
}
