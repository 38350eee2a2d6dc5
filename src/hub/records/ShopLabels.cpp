/*
 * Reads two kinds of shop label into public records. A booth label is cut by digit position into
 * type, booth, goods code and amount, then a database lookup adds the booth's name and the two ids
 * that decide acceptance. A scale label goes whole to the database, and its answer rows are kept.
 * Both lookups clear their old result first and report exceptions through the environment.
 */
#include "hub/records/ShopLabels.h"

#include "hub/HubEnvironment.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBoothLookupWork = 357;
constexpr int kCountValue = 9;
constexpr int kWeightValue = 7;
constexpr double kGramsPerKilogram = 1000.0;

// Positions counted from 1, as printed on the label. Eleven digits pass
// what an int holds, so the figure is read in 64 bits.
std::optional<qint64> digitsAt(const QString &label, int first, int last)
{
    if (label.size() < last)
        return std::nullopt;
    qint64 value = 0;
    for (int i = first - 1; i < last; ++i) {
        const QChar c = label.at(i);
        // Only ASCII digits pass; QChar::isDigit would also let in digits of other scripts, which
        // the subtraction below would turn into wrong values.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<TDetailsBarCode_2WorkStuff> ShopLabels::decodeBoothLabel(const QString &BarCodeIn)
{
    // This one check over positions 2 to 12 covers the four reads below, so their dereferences
    // always find a value.
    if (!digitsAt(BarCodeIn, 2, 12))
        return std::nullopt;
    TDetailsBarCode_2WorkStuff d;
    d.ValueType = quint16(*digitsAt(BarCodeIn, 2, 2));
    // The booth digit is also the first digit of the goods code: 2712345012500 gives type 7, booth
    // 1, code 12345 and amount 1250, stored as 1.25.
    d.BoothNum = quint16(*digitsAt(BarCodeIn, 3, 3));
    d.CodeStuff = qint32(*digitsAt(BarCodeIn, 3, 7));
    const qint64 amount = *digitsAt(BarCodeIn, 8, 12);
    if (d.ValueType == kCountValue)
        d.CountOrWeight_Inp = double(amount);
    else if (d.ValueType == kWeightValue)
        d.CountOrWeight_Inp = amount / kGramsPerKilogram;
    return d;
}

bool ShopLabels::PRO_GetGetails_BarCodeWorkStuff(const QString &BarCodeIn)
{
    DetailsBarCode_2WorkStuff = TDetailsBarCode_2WorkStuff();
    const std::optional<TDetailsBarCode_2WorkStuff> decoded = decodeBoothLabel(BarCodeIn);
    if (!decoded)
        return false;
    DetailsBarCode_2WorkStuff = *decoded;
    TDetailsBarCode_2WorkStuff &d = DetailsBarCode_2WorkStuff;
    try {
        DataSet row = m_env.connection().call(u"AG_Stuff_With_BoothCode"_s, {{u"@BoothCode_In"_s, d.BoothNum},
                                                                            {u"@Code_In"_s, d.CodeStuff},
                                                                            {u"@IDWork"_s, kBoothLookupWork}});
        row.First();
        const RowReader r(row);
        d.BoothID = qint32(r.whole("BoothID"));
        d.BoothName = r.text("BoothName");
        d.IDStuff = qint32(r.whole("id"));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Looking the booth label up failed"_s, u"PRO_GetGetails_BarCodeWorkStuff"_s);
    }
    // IDStuff is assigned last, so an exception anywhere in the lookup leaves it 0 and the label
    // is refused.
    return d.BoothID > 0 && d.IDStuff > 0;
}

void ShopLabels::PRO_GetGetails_BarCodeTozinWorkStuff(const QString &BarCodeIn)
{
    DataSP_Rilo_TozinSadr4SADR_Detail = DataSet();
    try {
        DataSP_Rilo_TozinSadr4SADR_Detail =
            m_env.connection().call(u"Rilo_TozinSadr4SADR_Detail"_s, {{u"@TotalBarcode_In"_s, BarCodeIn}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Looking the scale label up failed"_s,
                          u"PRO_GetGetails_BarCodeTozinWorkStuff"_s);
        return;
    }
    DataSP_Rilo_TozinSadr4SADR_Detail.First();
    // The flag is only raised here, so a caller has to lower it before the call to learn about
    // this label.
    if (!DataSP_Rilo_TozinSadr4SADR_Detail.IsEmpty())
        m_scaleFlag = true;
}
