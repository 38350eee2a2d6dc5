/*
 * Judges the typed fields of a device before they are saved and words the refusal. The tests run
 * in a fixed order and the first that fails decides, so one verdict comes back however many fields
 * are missing. Text of spaces alone counts as missing.
 */
#include "personnel/DeviceSettingCheck.h"

using namespace Qt::Literals::StringLiterals;

DeviceSettingCheck::Verdict DeviceSettingCheck::check(const Entry &entry)
{
    if (entry.number.trimmed().isEmpty() || entry.name.trimmed().isEmpty() || entry.password.trimmed().isEmpty())
        return Verdict::MissingRequired;
    if (entry.network && entry.networkPort.trimmed().isEmpty())
        return Verdict::MissingNetworkPort;
    if (entry.serial && (entry.serialPort.trimmed().isEmpty() || entry.baudRate.trimmed().isEmpty()))
        return Verdict::MissingSerialLine;
    // Tested last, so a missing name or number is reported even when no connection is chosen.
    if (!entry.network && !entry.serial)
        return Verdict::NoConnection;
    return Verdict::Save;
}

QString DeviceSettingCheck::message(Verdict verdict)
{
    switch (verdict) {
    case Verdict::MissingRequired: return u"موارد ستاره دار را وارد نمایید"_s;
    case Verdict::MissingNetworkPort: return u"شماره پورت شبکه را مشخص نمایید"_s;
    case Verdict::MissingSerialLine: return u"درگاه سریال و سرعت آن را مشخص نمایید"_s;
    case Verdict::Save:
    case Verdict::NoConnection: break;
    }
    return QString();
}
