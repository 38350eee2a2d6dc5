#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MemoryTable;

// The rules of the invoice-row turnover that need no screen: its six kind
// boxes, the marketer picker's side, the selection sums (the row totals net
// of the opposite side when the ticked kinds pair up, the two quantities
// plainly), the unit price's format, a group pick's texts, and the print and
// export headings.
class InvoiceRowRules
{
public:
    struct Kind
    {
        int kind = 0;
        const char *box = nullptr;   // objectName of its check box
        QString caption;
        QString rightsColumn;
        QString titlePart;           // its part of the print title
    };
    // In the order of the kind list: purchase, sale, purchase return, sale
    // return, purchase pre-invoice, sale pre-invoice.
    static const QList<Kind> &kinds();
    static const Kind *kindOf(int kind);

    // The marketer picker's kind: the side of the last admitted kind, else
    // of the first ticked one, else the sale side (66).
    static int marketerKindOf(int factorType, const QList<int> &ticked);

    struct Sums
    {
        int count = 0;
        qint64 total = 0;       // FinalFeeRow
        double unit02 = 0;      // ValueUnit02
        double unit01 = 0;      // ValueUnit01
    };
    // Over the rows at the given positions (0-based); the mode follows the
    // kinds ticked now. A total past 64 bits raises AmountOutOfRange.
    static Sums sumsOf(const MemoryTable &table, const QList<int> &positions, const QList<int> &ticked);

    // The unit price's display format for RealNumber; another value keeps
    // the format it had.
    static QString priceFormatOf(int realNumber, const QString &previous);

    struct GroupPick
    {
        QString ids;    // each id followed by ", "
        QString name;   // "گروه: " and the first name
    };
    // A group pick from the picker's buffer (index 1 on): ids in order, up
    // to the first id below 1 and at most 1000 of them. No id: empty.
    static GroupPick groupPickOf(const QList<qint64> &ids, const QStringList &names);

    struct TitleParts
    {
        QString caption;
        QList<int> ticked;
        QString from, to;
        QString goodsName;       // empty: all goods
        QString accountName;     // empty: all accounts
        QString marketerName;    // empty: all marketers
        QString today;
    };
    static QString printTitleOf(const TitleParts &parts);
    // The export's first heading line.
    static QString exportHeadingOf(const QList<int> &ticked);
};
