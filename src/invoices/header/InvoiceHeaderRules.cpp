/*
 * Works out what the invoice header should show or allow from plain values. The functions are
 * static, keep no state and call no form, so they can run in any order. Text that fails to parse
 * as a number falls back to itself or to 0, and no error is raised.
 */
#include "invoices/header/InvoiceHeaderRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kYes = 11;
constexpr int kPhoneDigits = 10;
constexpr int kClubTextLeast = 3;
constexpr int kAddressLeast = 6;

} // namespace

InvoiceHeaderRules::Party InvoiceHeaderRules::recordedParty(qint32 setting, qint32 recordedId,
                                                            const QString &recordedName)
{
    // Both conditions must hold. Setting 11 with recorded id 0 still gives an unticked, empty
    // party.
    if (setting != kYes || recordedId <= 0)
        return {};
    return {true, QString::number(recordedId), recordedName};
}

InvoiceHeaderRules::Description InvoiceHeaderRules::readDescription(const QString &typed, bool defaultCounterparty,
                                                                    bool clubUsable)
{
    Description d;
    d.text = typed.trimmed();
    if (!defaultCounterparty || !clubUsable)
        return d;
    bool ok = false;
    // Parsing drops leading zeros: "01234567890" becomes 1234567890, now ten digits, so it is
    // looked up. The test for a positive number keeps out "-123456789", which is also ten
    // characters long.
    const qint64 number = d.text.toLongLong(&ok);
    if (!ok)
        return d;
    d.text = QString::number(number);
    d.lookUpPhone = number > 0 && d.text.size() == kPhoneDigits;
    return d;
}

QString InvoiceHeaderRules::foundContactText(const QString &contactName, const QString &number)
{
    return contactName + u' ' + number;
}

QString InvoiceHeaderRules::clubText(const QString &description, const QString &counterpartyName)
{
    const QString trimmed = description.trimmed();
    return trimmed.size() >= kClubTextLeast ? trimmed : counterpartyName;
}

bool InvoiceHeaderRules::centrePickerOpens(qint32 forceUseInAccDoc, const QString &accountFlag)
{
    return !(forceUseInAccDoc == kYes && accountFlag.trimmed() != QLatin1String("11"));
}

QString InvoiceHeaderRules::phoneWithAddress(const QString &phone, const QString &address)
{
    const QString tail = u" -"_s + address;
    // The endsWith test makes a second call on an already extended phone return it unchanged.
    if (address.size() < kAddressLeast || phone.endsWith(tail))
        return phone;
    return phone + tail;
}

QString InvoiceHeaderRules::telephoneText(const QString &tel, const QString &mobile)
{
    if (mobile.isEmpty())
        return tel;
    return tel.isEmpty() ? mobile : tel + u"- "_s + mobile;
}

qint64 InvoiceHeaderRules::idOf(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}
