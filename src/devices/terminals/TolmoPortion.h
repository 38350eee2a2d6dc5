#pragma once

#include <QString>
#include <QtGlobal>

// The split of a Tolmo sale over several accounts: items of an account, ":"
// and a value, separated by ","; divide types 2 and 4 split by percentages
// (their sum must be 100), 3 and 5 by amounts (their sum must be the
// sale's amount). Values are fixed-point numbers of four decimals.
class TolmoPortion
{
public:
    // Throws std::runtime_error with the Persian text of a wrong sum, or a
    // conversion error for a value that is no number. An empty portion and
    // any other divide type pass.
    static void check(const QString &portion, int divideType, qint64 amountRials);
    // The value in ten-thousandths; throws for a text that is no number. An
    // item without ":" is its value whole.
    static qint64 valueOf(const QString &item);
};
