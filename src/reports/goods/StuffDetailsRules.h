#pragma once

#include "platform/widgets/GridRowLook.h"
#include "reports/goods/StockRowRules.h"

#include <QString>

// What the goods details report decides per row, without a screen: which
// rows its eight filter groups keep, the font of a row's tree level and the
// stock cells that stand out.
namespace StuffDetailsRules {

// A filter group's choice: "همه", "دارند" or "ندارند".
enum class Has { All, Yes, No };

// The seven groups after the stock sign, in the order the report applies them.
enum class Group { Barcode, Fee, Unit02, Seller, Sale, Discount, Tax };
inline constexpr int kGroups = 7;

struct Choice
{
    StockRowRules::Sign stock = StockRowRules::Sign::All;
    Has has[kGroups] = {Has::All, Has::All, Has::All, Has::All, Has::All, Has::All, Has::All};

    Has &of(Group g) { return has[int(g)]; }
    Has of(Group g) const { return has[int(g)]; }
};

// The facts of a row the filters read.
struct Row
{
    int subStuff = 1;          // 1 an item, anything else a group or a store
    double stock01 = 0;        // NowStoreUnit01
    bool barcode = false;      // Barcode not empty
    qint64 fee01 = 0;          // FeeLv01
    qint64 unit02 = 0;         // id_stuffunit_02
    double seller = 0;         // SellerCent
    double sale = 0;           // ProfitCent
    double discount = 0;       // DiscountCent
    double tax = 0;            // TaxCent
};

// Item rows only, of the chosen stock sign, each group "دارند" keeping the
// rows that have it and "ندارند" those that lack it.
bool keeps(const Choice &choice, const Row &row);

// The field each group reads.
QString fieldOf(Group g);

// The font a row's tree level draws in: 0 13 black, 1 13 maroon, 2 12 navy,
// 3 11 teal, 4 10 purple, 5 10 black; deeper levels keep the grid's font.
GridRowLook levelLook(int level);

// The two stock cells of a goods row (never a service) stand out when below
// zero; no other cell does.
bool marked(const QString &field, int service, double value);

} // namespace StuffDetailsRules
