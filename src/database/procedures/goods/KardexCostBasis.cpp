/*
 * Reads kardex rows together with their documents and reprices purchases and purchase returns for
 * a chosen price basis. selectText() builds the query, and costed() then reads each row by the
 * positions in Read, so the select list and that enum must keep the same order. Both must be given
 * the same typeFee, because the query puts zeros in the amount columns a lower basis does not
 * need.
 */
#include "database/procedures/goods/KardexCostBasis.h"

#include "platform/data/PreparedStatement.h"
#include "platform/money/Rounding.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

// The store of a row: written on it (shared goods), else its goods' store.
const char *const kRowStore = "CASE WHEN k.IDStore > 0 THEN k.IDStore ELSE g.CodeAnbar4Stuff01 END";

// The amount of a purchase or purchase-return row that makes its cost
// under the price basis.
qint64 costAmount(const PreparedStatement &row, int typeFee)
{
    using namespace KardexCostBasis;
    // For a row of 1,000 with discount 100 and tax 90, in a document of 2,000 with net additions
    // of 50, basis 2 gives 900, basis 3 gives 990, basis 4 gives 900 + 50 * 1,000 / 2,000 = 925
    // and basis 5 gives 1,015.
    const double amount = row.real(RRowAmount);
    double out = amount;
    if (typeFee >= 2)
        out -= row.real(RDiscount);
    if (typeFee == 3 || typeFee == 5)
        out += row.real(RTax);
    const double documentAmount = row.real(RDocumentAmount);
    // A document amount of 0 leaves no proportion to share by, so the additions are left out
    // rather than divided by zero.
    if ((typeFee == 4 || typeFee == 5) && documentAmount != 0)
        out += row.real(RAdditions) * amount / documentAmount;
    return Rounding::toRials(out, Rounding::Rule::HalfEven);
}

} // namespace

QString KardexCostBasis::selectText(const QString &kardex, const QString &where, int typeFee)
{
    const QString store = QString::fromUtf8(kRowStore);
    // The literal zeros hold the places of the skipped columns, so the later positions in Read do
    // not shift.
    const QString rowAmounts = typeFee >= 2
        ? u"CASE WHEN k.ID_Input IN (7, 16) THEN r.Fee * r.ValueUnit01 ELSE 0 END, "
          "CASE WHEN k.ID_Input IN (7, 16) THEN r.Discount01 ELSE 0 END, "
          "CASE WHEN k.ID_Input IN (7, 16) THEN r.Tax01 ELSE 0 END, "_s
        : u"0, 0, 0, "_s;
    const QString documentAmounts = typeFee >= 4
        ? u"CASE WHEN k.ID_Input IN (7, 16) THEN (SELECT COALESCE(SUM(d.PlusFee - d.MinusFee), 0) "
          "FROM Detail01WorkStuff d WHERE d.Id_Main = k.IdMain) ELSE 0 END, "
          "CASE WHEN k.ID_Input IN (7, 16) THEN (SELECT COALESCE(SUM(x.Fee * x.ValueUnit01), 0) "
          "FROM RowWorkOnStuff x WHERE x.Id_Main = k.IdMain) ELSE 0 END "_s
        : u"0, 0 "_s;
    // The joins test SourceKind because header ids come from two tables, and an equal id in the
    // other one would bring in the wrong document. One arg() call fills all the places in a single
    // pass, so a percent sign inside where is not taken for a placeholder.
    return u"SELECT k.Id_Stuff, k.DocDate, k.IdMain, k.SourceKind, k.WorkRowid, k.ID_Input, %1, k.CostRule, "
           "k.InpQty, k.OutQty, k.Qty02, k.OwnFee, k.InpRowFee, k.OutRowFee, "
           "COALESCE(w.Id_WokInput, m.Id_WorkInput, 0), COALESCE(w.DecisiveNum, 0), "
           "COALESCE(w.ID_Doc, m.ID_Doc, 0), COALESCE(w.PaperNum, ''), COALESCE(w.Id_Acc, m.Id_Acc, 0), "
           "COALESCE(a.nameacc, ''), COALESCE(s.name, ''), COALESCE(g.name, ''), COALESCE(g.shakhes, 0), "
           "COALESCE(g.code, 0), COALESCE(g.ID_StuffService, 1), %3%4"
           "FROM %5 "
           "LEFT JOIN MainStuff g ON g.id = k.Id_Stuff "
           "LEFT JOIN MainWorkOnStuff w ON k.SourceKind = 1 AND w.id = k.IdMain "
           "LEFT JOIN RowWorkOnStuff r ON k.SourceKind = 1 AND r.id = k.WorkRowid "
           "LEFT JOIN MainMadeStuff m ON k.SourceKind <> 1 AND m.id = k.IdMain "
           "LEFT JOIN MainAcc a ON a.id = COALESCE(w.Id_Acc, m.Id_Acc) "
           "LEFT JOIN Store s ON s.KeyNum = %1 "
           "WHERE k.YearsID = :years AND k.DocDate >= :d1 AND k.DocDate <= :d2 AND %2"_s.arg(
               store, where, rowAmounts, documentAmounts, kardex);
}

// With a basis other than the invoice price, a purchase comes in at its
// adjusted amount and a purchase return goes out at its adjusted fee.
KardexCostBasis::Costed KardexCostBasis::costed(const PreparedStatement &k, int typeFee)
{
    Costed out{Rule(k.integer(RRule)), k.integer(RInValue), k.integer(ROwnFee)};
    const int kind = int(k.integer(RKind));
    const qint64 outQty = k.integer(ROutQty);
    // Basis 1 and all other movements keep the stored rule, value and fee.
    if (typeFee > 1 && (kind == 7 || kind == 16) && k.integer(RSource) == 1) {
        const qint64 amount = costAmount(k, typeFee);
        // The adjusted amount is a total for the row, so a receipt at its own fee also changes to
        // the rule that takes a value.
        if (out.rule == Rule::ReceiptAtOwnFee || out.rule == Rule::ReceiptAtGivenValue) {
            out.rule = Rule::ReceiptAtGivenValue;
            out.inValue = amount;
        } else if (out.rule == Rule::IssueAtOwnFee && outQty > 0) {
            // An issue needs a fee per unit: 900 rials over 3 units is 300 rials, held as
            // 3,000,000 ten-thousandths. The quantity scale cancels the one within outQty.
            out.ownFee = Rounding::toRials(double(amount) * MovingAverageCost::kQuantityScale
                                               * MovingAverageCost::kFeeScale / double(outQty),
                                           Rounding::Rule::HalfEven);
        }
    }
    return out;
}
