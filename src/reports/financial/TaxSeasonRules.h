#pragma once

#include <QString>
#include <QStringList>

// The rules of the seasonal transactions statement that need no screen: the
// dates of each season of the fiscal year, the counterparty unit and the
// rights column of each kind, the minimum payable amount as typed, and the
// print title.
class TaxSeasonRules
{
public:
    enum Season { Spring, Summer, Autumn, Winter, Year };
    static const QStringList &seasonNames();

    struct Range
    {
        QString from, to;
    };
    // The season of the fiscal year starting on periodStart. Winter and the
    // year end on 12/30, an upper bound that holds the 29th of a common year.
    static Range rangeOf(Season season, const QString &periodStart);

    // 156 for purchase and purchase return, 157 for sale and sale return.
    static int counterpartyUnitOf(int kind);
    static QString rightsColumnOf(int kind);
    // The marketer picker's kind: 66 for the sale side, 76 for purchases.
    static int sellerKindOf(int kind);

    // The typed minimum without its separators; unreadable text is 0.
    static qint64 minimumOf(const QString &typed);

    struct TitleParts
    {
        bool purchase = false;
        bool sale = false;
        QString season, from, to, today;
    };
    static QString printTitleOf(const TitleParts &parts);
};
