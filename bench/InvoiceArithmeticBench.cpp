// PRO_FeeFinalWork(True) over an invoice of 500 rows and 20 addition lines
// in the form's memory tables: every row recomputed, the lines and the
// totals after them (aim: under 10 ms). Prints the first call, on rows as
// the row procedure gives them, and the median of later calls.
#include "InvoiceFootStandIn.h"

#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times repeated whole-invoice calculations over two generated memory tables. The tables are
// loaded first, then joined with the foot's fields, settings and totals into one form, on which
// the arithmetic object works. The calls share those tables, so the first one meets zeroed result
// columns and the later ones meet what was left before them, which is why the first is timed
// apart.
constexpr int kRows = 500;
constexpr int kLines = 20;
// Odd, so that the sorted times have a true middle.
constexpr int kRuns = 51;

DataSet rowsOf()
{
    // The 27 names and the values below are matched by position; a new column needs its value at
    // the same place in each row.
    const QStringList columns{
        QStringLiteral("Id_Stuff"), QStringLiteral("ValueUnit01"), QStringLiteral("RespectUnit"),
        QStringLiteral("ValueUnit02"), QStringLiteral("Fee"), QStringLiteral("Discount02"),
        QStringLiteral("Discount01"), QStringLiteral("Discount03"), QStringLiteral("Tax02"), QStringLiteral("Tax01"),
        QStringLiteral("Toll02"), QStringLiteral("SellerCent"), QStringLiteral("FeeAVG"),
        QStringLiteral("FeeLastBuy"), QStringLiteral("ID4_StuffService"), QStringLiteral("IDStore"),
        QStringLiteral("FinalFeeRow"), QStringLiteral("FeeTrueRow"), QStringLiteral("FeeDisCount"),
        QStringLiteral("FeeTax"), QStringLiteral("FeeSallerCent"), QStringLiteral("FinalFeeRow_OnlyWithDisCount"),
        QStringLiteral("FeeAVG2Value"), QStringLiteral("ProfitLosses_AVG_Cent"),
        QStringLiteral("ProfitLosses_AVG_Fee"), QStringLiteral("ProfitLosses_LastBuy_Cent"),
        QStringLiteral("ProfitLosses_LastBuy_Fee")};
    QVector<QVariantList> rows;
    // The remainders vary quantities and discounts between rows: i = 10 gives ValueUnit01 4, Fee
    // 10500, Discount02 0, Discount01 10, Discount03 200 and ID4_StuffService 2, which one row in
    // ten has. The columns from FinalFeeRow on start at zero.
    for (int i = 1; i <= kRows; ++i)
        rows << QVariantList{qint64(i), double(i % 7 + 1), 12.0, 0.0, qint64(1000 * i + 500), double(i % 5),
                             qint64(i % 3 * 10), qint64(i % 4 * 100), 9.0, qint64(0), 1.0, 2.0,
                             900.0 * i, 950.0 * i, i % 10 == 0 ? 2 : 1, 4, qint64(0), qint64(0), qint64(0),
                             qint64(0), qint64(0), qint64(0), qint64(0), 0.0, 0.0, 0.0, qint64(0)};
    return DataSet(columns, rows);
}

DataSet linesOf()
{
    const QStringList columns{QStringLiteral("ID"), QStringLiteral("Id_Main"), QStringLiteral("Id_Acc"),
                              QStringLiteral("Shakhes"), QStringLiteral("NameAcc"), QStringLiteral("RowDesc"),
                              QStringLiteral("PlusCent"), QStringLiteral("PlusFee"), QStringLiteral("MinusCent"),
                              QStringLiteral("MinusFee"), QStringLiteral("Fee_CentPlus"),
                              QStringLiteral("Fee_CentMinus"), QStringLiteral("AllFeePluss"),
                              QStringLiteral("AllFeeMinus")};
    QVector<QVariantList> lines;
    // Odd lines carry PlusCent 1.5 and PlusFee 1000, even lines MinusCent 0.5 and MinusFee 2000,
    // ten of each, so both sides have something to compute.
    for (int i = 1; i <= kLines; ++i)
        lines << QVariantList{qint64(i), qint64(1), qint64(100 + i), qint64(0), QStringLiteral("حساب"),
                              QStringLiteral("شرح"), i % 2 ? 1.5 : 0.0, qint64(i % 2 ? 1000 : 0),
                              i % 2 ? 0.0 : 0.5, qint64(i % 2 ? 0 : 2000), qint64(0), qint64(0), qint64(0),
                              qint64(0)};
    return DataSet(columns, lines);
}

} // namespace

int main(int argc, char **argv)
{
    // Set ahead of QApplication, which picks its platform while being built, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::InvoiceFootStandIn foot;
    foot.setFoot("Ed_Discount02", QStringLiteral("5"));
    foot.setFoot("Ed_Tax02", QStringLiteral("9"));

    MemoryTable rows;
    MemoryTable lines;
    rows.load(rowsOf());
    lines.load(linesOf());
    // References into foot: the settings changed here and the total printed at the end are the
    // foot's own.
    TDetails4ThisWorkSale &totals = foot.totals;
    TSettingThisWorkStuff &settings = foot.settings;
    settings.ShowSellerRow = settings.ShowProfitLosses_AVG = settings.ShowProfitLosses_LastBuy = 11;
    InvoiceFormArithmetic::Form f = foot.over(rows, lines);
    InvoiceFormArithmetic arithmetic(f);

    QElapsedTimer timer;
    timer.start();
    arithmetic.PRO_FeeFinalWork(true);
    const double first = double(timer.nsecsElapsed()) / 1e6;
    std::vector<double> later;
    for (int i = 0; i < kRuns; ++i) {
        // Restarted for each call, so converting and storing the previous time is left out.
        timer.restart();
        arithmetic.PRO_FeeFinalWork(true);
        later.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Sorting puts the median at index 25 of the 51 later times; the first call is not among them.
    std::sort(later.begin(), later.end());
    std::printf("PRO_FeeFinalWork(True), %d rows, %d lines: first %.2f ms, median %.2f ms (aim < 10 ms); "
                "payable %lld\n",
                kRows, kLines, first, later.at(later.size() / 2), static_cast<long long>(totals.Fee_FinalForPayment));
    return 0;
}
