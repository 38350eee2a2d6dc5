#pragma once

#include <QString>
#include <QtGlobal>

// The invoice header's rules that need no screen: the marketer, distributor
// and driver a new counterparty brings along, how the description is read
// as a phone number, when the cost-centre and project pickers may open, and
// the texts the header shows of a contact.
class InvoiceHeaderRules
{
public:
    // A party recorded on the counterparty's account (marketer, distributor,
    // driver) as the header takes it: ticked with the account's id and name
    // when the setting is 11 and an id is recorded, else unticked and empty.
    struct Party
    {
        bool checked = false;
        QString id;
        QString name;
    };
    static Party recordedParty(qint32 setting, qint32 recordedId, const QString &recordedName);

    // Enter in the description: the trimmed text, rewritten as a whole number
    // (leading zeros dropped) for the default counterparty with the customer
    // club usable; a number of exactly ten digits is looked up in the phone
    // book.
    struct Description
    {
        QString text;
        bool lookUpPhone = false;
    };
    static Description readDescription(const QString &typed, bool defaultCounterparty, bool clubUsable);

    // What the description reads after a found contact: its name, a blank
    // and the number.
    static QString foundContactText(const QString &contactName, const QString &number);

    // The text handed to the phone-book form: the description when it has
    // at least three characters, else the counterparty's name.
    static QString clubText(const QString &description, const QString &counterpartyName);

    // The cost-centre (project) picker opens unless the company forces the
    // group on accounts that require it (11) and the counterparty's account
    // does not require it (its flag is not "11").
    static bool centrePickerOpens(qint32 forceUseInAccDoc, const QString &accountFlag);

    // The phone label beside the name when the balance box is hidden: the
    // phone, and the address after " -" when it has more than five
    // characters. The address is added once, however often this runs.
    static QString phoneWithAddress(const QString &phone, const QString &address);

    // The telephone label of a contact: Tel01, then "- " and Mobile01 when
    // both are present.
    static QString telephoneText(const QString &tel, const QString &mobile);

    // A hidden id edit's text as an id; text that is not a number counts as 0.
    static qint64 idOf(const QString &text);
};
