#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the balance status that need no screen: which loaded rows
// the side and amount filter keeps, what an emptied amount edit goes back
// to, the print's title and its template type.
namespace BalanceStatusRules {

enum class Side { Debit, Credit, All };

struct Filter
{
    Side side = Side::All;
    bool byAmount = false;   // "از مبلغ"
    qint64 lower = 1;
    qint64 upper = 0;        // 0: no upper bound
};

// The amount an edit holds, thousands separators left out; 0 for no number.
qint64 amountOf(const QString &text);
// An emptied lower edit holds "1" again, an emptied upper one "0".
QString lowerText(const QString &text);
QString upperText(const QString &text);

bool keeps(const Filter &filter, qint64 debitBalance, qint64 creditBalance);

struct Title
{
    bool turnover = true;    // "گردش"
    bool balance = true;     // "مانده"
    QString groups;          // names of the chosen group accounts
    Filter filter;
    QString lowerText, upperText;
    QString marketer;        // the marketer's name, empty without one
};

QString titleOf(const Title &title);
// 1 turnover and balance, 2 turnover only, 3 balance only, 0 neither.
int printTypeOf(bool turnover, bool balance);

} // namespace BalanceStatusRules
