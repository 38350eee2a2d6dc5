/*
 * Turns the saved invoice settings into what the form shows. Two fixed tables pair a reader for
 * one setting with the names it governs: control names in one, grid column titles in the other.
 * controlsShown() only returns a map from control name to visibility and leaves applying it to the
 * caller, while applyToColumns() changes the given column list in place. Throughout, a setting
 * counts as on only when it equals 11; any other value, 0 included, means off.
 */
#include "invoices/InvoiceSettingSwitches.h"

#include "invoices/InvoiceTwinNames.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Reader = qint32 (*)(const TSettingWorkStuff &);

// One setting and everything it shows or hides. The reader is a plain function pointer, so its
// lambda must capture nothing; it gets the settings at each call, which lets the static tables
// serve any settings record.
struct Switch
{
    Reader value;
    QStringList names;   // "@x" stands for the twin's own name of x
};

// Swaps the three placeholders for the control names of the given twin, so one table serves both.
// Any other name passes through unchanged, so a new "@" placeholder needs its own branch here.
QString resolve(const QString &name, const InvoiceTwinNames &twin)
{
    if (name == QLatin1String("@description"))
        return QString::fromLatin1(twin.description);
    if (name == QLatin1String("@sallerName"))
        return QString::fromLatin1(twin.sallerName);
    if (name == QLatin1String("@storeCombo"))
        return QString::fromLatin1(twin.storeCombo);
    return name;
}

// Built once, on first call, and then shared. Row order matters, because a few labels appear under
// two settings and controlsShown() lets the later row decide.
const QList<Switch> &controlSwitches()
{
    static const QList<Switch> table{
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowPaperNum; }, {u"Label_003"_s, u"Ed_PaperNum"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ChangeDate; }, {u"Label_004"_s, u"MaskDate"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDescAcc; }, {u"Label_008"_s, u"@description"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowCopyWorkStuff; }, {u"Bit_CopyWorkStuff"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTelAddressAcc; }, {u"Label_015"_s, u"Label_016"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowRemainAcc; },
         {u"RzCheckBox_401"_s, u"Label_ViewAccFee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowSeller; }, {u"RzCheckBox_402"_s, u"@sallerName"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowCentRow; },
         {u"Label_101"_s, u"Label_SumDisCount_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTaxRow; }, {u"Label_102"_s, u"Label_SumTax_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowSellerRow; },
         {u"Label_161"_s, u"Label_SallerCent_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowProfitLosses_AVG; },
         {u"Label_151"_s, u"Label_ProfitLosses_AVG_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowProfitLosses_LastBuy; },
         {u"Label_152"_s, u"Label_ProfitLosses_LastBuy_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDesc; }, {u"Ed_Explan"_s, u"Label_009"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTrans; }, {u"Ed_Trans"_s, u"Label_010"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDriverCar; },
         {u"RzCheckBox_404"_s, u"Ed_DriverCarName"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDistribution; },
         {u"RzCheckBox_405"_s, u"Ed_DistributionName"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowCarNum; }, {u"Ed_CarNum"_s, u"Label_011"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDatePayment; },
         {u"MaskEdit_Payment"_s, u"RzCheckBox_403"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowCentFinal; },
         {u"Ed_Discount01"_s, u"Ed_Discount02"_s, u"Label_012"_s, u"Label_101"_s, u"Label_SumDisCount_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTaxFinal; },
         {u"Ed_Tax02"_s, u"Label_013"_s, u"Label_102"_s, u"Label_SumTax_Fee"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowMinusPluss; },
         {u"Bit_MinusPluss"_s, u"Label_103"_s, u"Label_104"_s, u"Lab_FeePluss"_s, u"Lab_FeeMinus"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDetailStuff; }, {u"Group_501"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowDefaultStoreKeyNum; },
         {u"Label_DefaultStoreKeyNum"_s, u"@storeCombo"_s}},
    };
    return table;
}

// The detail twin titles the profit columns more briefly.
const QList<Switch> &columnSwitches()
{
    // Titles of both twins are listed side by side; those the current grid lacks are simply not
    // found and are skipped.
    static const QList<Switch> table{
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowStuffSerial; }, {u"شماره سریال"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowUnit02; }, {u"واحد کل|مقدار"_s, u"واحد کل|نام"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowCentRow; },
         {u"تخفيف|(%)"_s, u"تخفيف|بهای واحد"_s, u"تخفيف|کل ردیف"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTaxRow; }, {u"ماليات|(%)"_s, u"ماليات|بهای واحد"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowTollRow; }, {u"عوارض|(%)"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowRowDesc; }, {u"توضیح"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowSellerRow; }, {u"بازار یاب"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowProfitLosses_AVG; },
         {u"سود و زیان|میانگین خرید|درصد"_s, u"سود و زیان|میانگین خرید|بها"_s, u"سودمیانگین خرید|درصد"_s,
          u"سودمیانگین خرید|بها"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowProfitLosses_LastBuy; },
         {u"سود و زیان|آخرین خرید|درصد"_s, u"سود و زیان|آخرین خرید|بها"_s, u"سود آخرین خرید|درصد"_s,
          u"سود آخرین خرید|بها"_s}},
        {[](const TSettingWorkStuff &s) -> qint32 { return s.ShowPlusMinusValueRow; }, {u"کم"_s, u"زیاد"_s}},
    };
    return table;
}

// Compares whole titles exactly, so Arabic "ي" and Persian "ی" count as different letters, and
// "سریال" does not match "شماره سریال". Returns the first match, or -1 when there is none.
int indexOfTitle(const QList<GridColumn> &columns, const QString &title)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).Title == title)
            return i;
    return -1;
}

} // namespace

QHash<QString, bool> InvoiceSettingSwitches::controlsShown(const TSettingWorkStuff &s, const InvoiceTwinNames &names)
{
    // insert() replaces an earlier entry for the same key. Label_101 is set by ShowCentRow and
    // again by ShowCentFinal, so with 11 in the first and 0 in the second it ends up false.
    // Label_102 follows ShowTaxFinal over ShowTaxRow in the same way.
    QHash<QString, bool> shown;
    for (const Switch &sw : controlSwitches())
        for (const QString &name : sw.names)
            shown.insert(resolve(name, names), sw.value(s) == 11);
    return shown;
}

void InvoiceSettingSwitches::applyToColumns(QList<GridColumn> &columns, const TSettingWorkStuff &s)
{
    // Only columns named in the table are touched; the others keep the visibility they were built
    // with, which is how the second serial column stays hidden.
    for (const Switch &sw : columnSwitches())
        for (const QString &title : sw.names)
            if (const int i = indexOfTitle(columns, title); i >= 0)
                columns[i].Visible = sw.value(s) == 11;
    // The price-editing setting covers the whole run from unit price to marketer, found by title
    // because the detail twin's store column shifts it: 7 to 17 in the plain grid, 8 to 18 in the
    // detail grid.
    const int first = indexOfTitle(columns, u"بهاي واحد"_s);
    const int last = indexOfTitle(columns, u"بازار یاب"_s);
    // A missing first title fails the first >= 0 test, and a missing last one leaves last at -1,
    // so either way nothing is changed. ReadOnly is overwritten in both directions, which loses
    // nothing because no column in this run is built read-only; the read-only unit names and
    // profit columns lie outside it.
    for (int i = first; first >= 0 && i <= last; ++i)
        columns[i].ReadOnly = s.EditFeeUnit01 != 11;
}
