#include "frame/services/IpAddressCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(IpAddressCheck, AddressesLoseTheirLeadingZeros)
{
    const std::pair<const char *, const char *> cases[] = {
        {"192.168.001.010", "192.168.1.10"},
        {"  10.0.0.1  ", "10.0.0.1"},
        {"010.000.000.001", "10.0.0.1"},
        {"", ""},
        {"   ", ""},
        {"192.168.a.1", ""},
        {"192..1.1", ""},
    };
    QStringList logged;
    const IpAddressCheck::ErrorReporter report = [&logged](const QString &e, const QString &) { logged << e; };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(IpAddressCheck::PRO_IpConvertStandard2Normal(QString::fromLatin1(in), report),
                  QString::fromLatin1(out)) << in;
    EXPECT_EQ(logged.size(), 2);   // the two texts with a part that is not a number
}

} // namespace
