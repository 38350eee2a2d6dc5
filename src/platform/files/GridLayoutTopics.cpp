/*
 * Maps a grid's topic code to the suffix of the file that keeps its layout, using one constant
 * table and no other state. Saving scans the table from the top and takes the first range that
 * holds the code. Restoring goes through the same lookup, after turning one read-only code into
 * the code whose file it shares, so whatever can be saved can also be found again. An unmatched
 * code gives an empty string, which callers must test for before building a file name.
 */
#include "GridLayoutTopics.h"

namespace {

// Both ends belong to the range, so {601720, 601729} covers ten codes. The ranges in the table do
// not overlap, so their order has no effect; a new entry that overlapped an older one would be
// hidden wherever the older one stands first.
struct TopicRange
{
    int from;
    int to;
    // Points at a string literal, so it stays valid for the whole run; keep it to Latin-1
    // characters, since the lookup converts it with fromLatin1.
    const char *suffix;
};

// Ranges of one code have from == to.
constexpr TopicRange kTopics[] = {
    {2, 2, "_CheckGrid.ini"}, {3, 3, "_CheckGrid.ini"},
    {6, 6, "_StuffGrid.ini"}, {7, 7, "_StuffGrid.ini"}, {3010001, 3010001, "_StuffGrid.ini"},
    {11, 11, "_Acc.ini"}, {2010400, 2010400, "_Acc.ini"}, {2010500, 2010500, "_Acc.ini"}, {2010600, 2010600, "_Acc.ini"},
    {12, 12, "_Stuff.ini"},
    {99, 99, "_User.ini"},
    {100, 100, "_RowDoc.ini"},
    {252, 252, "_BalanceAccFinal.ini"},
    {255, 255, "_RepAccCustom.ini"},
    {257, 257, "_RepTotalAcc.ini"},
    {601, 601, "_ProfLos.ini"},
    {1001, 1001, "_AccReport.ini"},
    {1209, 1209, "_ConfigMainStuff.ini"},
    {1211, 1211, "_FrRemainDocStuff.ini"},
    {1212, 1212, "_FrRemainNoDocStuff.ini"},
    {1213, 1213, "_DetailsStuff.ini"}, {67111, 67111, "_DetailsStuff.ini"}, {67222, 67222, "_DetailsStuff.ini"},
    {1221, 1221, "_ReportStuff.ini"},
    {1222, 1222, "_RepAnyWorkStuffStore.ini"},
    {6070, 6070, "_WorkStuffRep.ini"},
    {16901, 16901, "_ReportTaxWorkStuff.ini"},
    {65101, 65101, "_BicycleDoc.ini"},
    {65504, 65504, "_PhoneBook.ini"},
    {67002, 67002, "_MadeSeprationStuff.ini"}, {67005, 67005, "_MadeSeprationStuff.ini"},
    {601701, 601701, "_WorkStuff.ini"},
    {601702, 601702, "_StoreGrid.ini"}, {601720, 601729, "_StoreGrid.ini"},
    {602701, 602701, "_StoreGrid.ini"}, {602720, 602729, "_StoreGrid.ini"},
    {610710, 610710, "_CopyWorkStuffRep.ini"},
    {1010100, 1010100, "_CreateDoc.ini"},
    {1020300, 1020300, "_CashOrBank.ini"}, {1020400, 1020400, "_CashOrBank.ini"},
    {1020600, 1020600, "_CashOrBank.ini"}, {1020700, 1020700, "_CashOrBank.ini"},
    {1020900, 1020900, "_EdCashOrBank.ini"},
    {1030100, 1030100, "_OutCheck.ini"},
    {1030300, 1030300, "_WorkOutChek.ini"},
    {1030500, 1030500, "_InpCheck.ini"},
    {1030700, 1030700, "_WorkInpChek.ini"},
    {1030901, 1030901, "_CheckRais.ini"}, {1030902, 1030902, "_CheckRais.ini"},
    {1031000, 1031000, "_CheckBook.ini"},
    {1070100, 1070100, "_MadeStuffs.ini"},
    {1100200, 1100200, "_FirstOutCheck.ini"},
    // No underscore: the file name runs straight on from the database name,
    // and files already written that way must still be found.
    {1100300, 1100300, "FirstInpCheck.ini"},
    {1140000, 1140000, "_DataBetWeenComp.ini"},
    {1200100, 1200100, "_ReportTaxMainWorkStuff.ini"},
    {1200200, 1200200, "_ReportDafaterTaxExcel.ini"},
    {2010300, 2010300, "_TafsiliGrid.ini"},
    {2020001, 2020001, "_AccGrid.ini"},
    {2050000, 2050000, "_AccAutoNew.ini"},
    {3010100, 3010100, "_TreeStuffView.ini"}, {3010200, 3010200, "_TreeStuffView.ini"},
    {3040200, 3040200, "_ConfigDetailsStuff.ini"},
    {4010100, 4010100, "_Doc4DaySum.ini"},
    {4010400, 4010400, "_ReportTotalAcc.ini"},
    {4020000, 4020000, "_MainAccReport.ini"},
    {4030100, 4030100, "_RepDoc4CostProject.ini"},
    {4030300, 4030300, "_RemainDoc4CostProject.ini"},
    {4030400, 4030400, "_BalanceDoc4CostProject.ini"},
    {4040100, 4040100, "_ReportOutChek.ini"},
    {4040200, 4040200, "_ReportInpChek.ini"},
    {4040700, 4040700, "_ReportInstallment.ini"},
    {4060200, 4060200, "_ReportMainWorkStuff.ini"},
    {4070000, 4070000, "_FinalStuffReport.ini"},
    {4070200, 4070200, "_RepRemainStuff.ini"},
    {4070500, 4070500, "_StuffKardex.ini"},
    {4070600, 4070600, "_ReportStuffDetails.ini"},
    {4071100, 4071100, "_MaterialMadeStuff.ini"},
    {4071300, 4071300, "_StoreKardex.ini"},
    {4071400, 4071400, "_RepAnyWorkStore.ini"},
    {4071700, 4071700, "_RepSumAnyWorkStuffStorePure.ini"},
    {4071800, 4071800, "_RepSumAnyValuedFeeInWorkStorePure.ini"},
    {4080400, 4080400, "_ProfitLossFinal.ini"},
    {4080500, 4080500, "_ReportMadeStuffGroup.ini"},
    {4080700, 4080700, "_ReportMadeStuffGroupFullWork.ini"},
    {4110000, 4110000, "_FinalAccReport.ini"},
    {4120000, 4120000, "_BashgahReport.ini"},
    {4120400, 4120400, "_ReportSaller.ini"},
    {8010000, 8010000, "_IOBasicVariable.ini"},
    {8020000, 8020000, "_IOMainBasic.ini"},
};

// The cash and bank edit forms write under 1020900; the forms that only
// show those rows read the same file under their own code.
constexpr int kRestoreOnlyEdCashOrBank = 1155;

} // namespace

// Topic 601725 passes over the earlier entries and stops at 601720..601729, giving
// "_StoreGrid.ini"; 601710 lies between two ranges and gives an empty string. Code 1155 is not in
// the table either, so it gets no file to save to.
QString GridLayoutTopics::suffixForSave(int topic)
{
    for (const TopicRange &range : kTopics) {
        if (topic >= range.from && topic <= range.to)
            return QString::fromLatin1(range.suffix);
    }
    return {};
}

QString GridLayoutTopics::suffixForRestore(int topic)
{
    // Handled before the table and only here: 1155 becomes 1020900 and so reads
    // "_EdCashOrBank.ini". Adding 1155 to the table instead would also let those forms overwrite
    // the shared layout.
    if (topic == kRestoreOnlyEdCashOrBank)
        return suffixForSave(1020900);
    return suffixForSave(topic);
}
