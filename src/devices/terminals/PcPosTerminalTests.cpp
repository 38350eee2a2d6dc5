#include "devices/terminals/PcPosTerminalTests.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The landed payment dispatch answers an uninstalled provider the same way.
const QString kNotInstalled = u"خطا:ابزار ارتباط نصب نشده است"_s;

} // namespace

QStringList PcPosTerminalTests::run(int IDPosType, const QString &PosIP, int PosPort) const
{
    QStringList memo;
    try {
        runInto(memo, IDPosType, PosIP, PosPort);
    } catch (const std::exception &e) {
        // A test that breaks off keeps the lines it wrote, its error after them.
        memo.append(QString::fromUtf8(e.what()));
    }
    return memo;
}

void PcPosTerminalTests::runInto(QStringList &memo, int IDPosType, const QString &PosIP, int PosPort) const
{
    const auto missing = [&memo] { memo.append(kNotInstalled); };
    switch (IDPosType) {
    case kPardakhtNovin:
        PRO_Ts4PcPosPardakhtNovin ? void(PRO_Ts4PcPosPardakhtNovin(memo, PosIP, PosPort, kTestResult)) : missing();
        break;
    case kSamanKish:
        PRO_Ts4PcPosSamanKish ? void(PRO_Ts4PcPosSamanKish(memo, PosIP, kConfigTimeOutSeconds, kTestResult))
                              : missing();
        break;
    case kParsian:
        PRO_Ts4PcPosParsian ? void(PRO_Ts4PcPosParsian(memo, PosIP, PosPort, kTestResult)) : missing();
        break;
    default:
        break;
    }
}
