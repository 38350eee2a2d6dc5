/*
 * Fills in the captions and export prefix with which one list serves both kinds of analysis; a
 * switch left unset keeps the default from the header.
 */
#include "goods/production/DefinitionListProfile.h"

#include "database/vocabulary/ProductionCodes.h"

using namespace Qt::Literals::StringLiterals;

DefinitionListProfile DefinitionListProfile::bills()
{
    DefinitionListProfile p;
    p.kind = ProductionCodes::kBillOfMaterial;
    p.windowTitle = u"ویرایش آنالیز ساخت کالا"_s;
    p.productCaption = u"کالا برای ساخت"_s;
    p.productLabel = u"کالای تولیدی"_s;
    p.rowGroup = u"قعطه کالای بکار رفته"_s;
    p.costTimeTitle = u"زمان سنجی ساخت"_s;
    p.exportPrefix = u"MaterialStuff_"_s;
    return p;
}

// Turns showsStore off, which bills() leaves at its default of true; the goods search and the
// product label share one caption here, unlike in bills().
DefinitionListProfile DefinitionListProfile::parts()
{
    DefinitionListProfile p;
    p.kind = ProductionCodes::kPartsAnalysis;
    p.windowTitle = u"ویرایش قطعه سازی"_s;
    p.productCaption = u"کالا برای قطعه"_s;
    p.productLabel = u"کالا برای قطعه"_s;
    p.rowGroup = u"قطعه کالای بدست آمده"_s;
    p.costTimeTitle = u"زمان سنجی انجام"_s;
    p.exportPrefix = u"PartStuff_"_s;
    p.showsStore = false;
    return p;
}
