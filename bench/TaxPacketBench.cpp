// A 500-row tax invoice normalised, signed text made, sealed and its key
// wrapped, as one send prepares its packet; aim: under 20 ms for the
// normalisation and encryption.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-rel --target bench_tax_packet
//   build-rel/bin/bench_tax_packet
#include "tax/TaxInvoiceText.h"
#include "tax/TaxNormalText.h"
#include "tax/TaxPacketCrypto.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 500;
constexpr int kRuns = 20;

QString invoiceText()
{
    TaxListRow row;
    row.WorkName = QStringLiteral("فاکتور فروش");
    row.SalerMelliCode = QStringLiteral("14000000001");
    row.MelliCode = QStringLiteral("0012345678");
    row.SumFeeTrueRow = 1000000000;
    row.FeePure = 1090000000;
    QList<TaxGoodsRow> goods;
    for (int i = 0; i < kRows; ++i)
        goods.append({QStringLiteral("کالای شماره %1 / \"ویژه\"").arg(i), QStringLiteral("2330000000017"), 2.5,
                      QStringLiteral("1627"), 400000, 1000000, 1000, 9, 89910, 1088910});
    QString text = TaxInvoiceText::build(row, goods, {}).text;
    return text.replace(QStringLiteral("fdate_"), QStringLiteral("1679387400000"))
        .replace(QStringLiteral("now_"), QStringLiteral("1700000000000"));
}

} // namespace

int main()
{
    const QString text = invoiceText();
    std::vector<qint64> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QString normal = TaxNormalText::ofInvoice(text);
        const TaxPacketCrypto::Sealed sealed = TaxPacketCrypto::EncryptInvoiceData(text, TaxPacketCrypto::systemRandom());
        times.push_back(timer.nsecsElapsed());
        if (normal.isEmpty() || sealed.encryptedData.isEmpty())
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("tax packet of %d rows (%lld characters): median %.2f ms, worst %.2f ms (aim: under 20 ms)\n", kRows,
                static_cast<long long>(text.size()), times.at(times.size() / 2) / 1e6, times.back() / 1e6);
    return 0;
}
