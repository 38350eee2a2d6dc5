/*
 * Picks the price that fills a new row: the account's level or the setting names a source, which
 * selects one figure of the goods record.
 */
#include "invoices/prices/PriceSource.h"

#include "hub/records/TDetails1Stuff.h"

std::optional<double> PriceSource::valueOf(int source, const TDetails1Stuff &goods)
{
    switch (source) {
    case 1: return double(goods.Fee01);
    case 2: return double(goods.Fee02);
    case 3: return double(goods.Fee03);
    case 4: return double(goods.Fee04);
    case kLastSale: return goods.LastFeeSale;
    case kLastBuy: return goods.LastFeeBuy;
    case kAverage: return goods.AvgFee;
    // An unknown source gives no value, which differs from a price of 0.
    default: return std::nullopt;
    }
}

int PriceSource::sourceFor(int accountLevel, int settingLevel)
{
    // Account level 3 beats setting 1; account level 0 falls back to 1.
    return accountLevel != 0 ? accountLevel : settingLevel;
}

std::optional<double> PriceSource::feeOnFill(bool autoFee, bool fromTouch, int accountLevel, int settingLevel,
                                             const TDetails1Stuff &goods)
{
    if (!autoFee && !fromTouch)
        return std::nullopt;
    return valueOf(sourceFor(accountLevel, settingLevel), goods);
}
