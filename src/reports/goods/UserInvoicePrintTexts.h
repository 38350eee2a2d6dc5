#pragma once

#include <QString>

// The texts of the per-user invoice print list: the title of its grid print
// and the two heading lines of its export.
class UserInvoicePrintTexts
{
public:
    struct Range
    {
        bool byNumber = false;
        QString firstNumber;
        QString lastNumber;
        QString firstDate;
        QString lastDate;
    };

    // counterparty, user: the chosen names, empty for "همه".
    static QString title(const QString &caption, int kind, const Range &range, const QString &counterparty,
                         const QString &user);
    // The workbook's sheet name of the kind.
    static QString sheet(int kind);
    static QString exportHeading(int kind);
    static QString exportDetails(const Range &range);
};
