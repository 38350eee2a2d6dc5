#pragma once

#include "hub/lookups/TaxListRow.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class MemoryTable;

// The rules of the invoice list that need no screen: its two modes, the six
// kinds with their boxes and rights, the kind list a show sends, the
// selection totals with the net payable amount of mixed directions, the
// tax colouring, the print title, the export names and the row the tax
// actions read.
class InvoiceListRules
{
public:
    static constexpr int kTurnoverMode = 4060200;
    static constexpr int kTaxMode = 1200100;
    static constexpr int kTaxPeriodOffset = 10000;

    struct Kind
    {
        int kind = 0;
        const char *box = nullptr;   // objectName of its check box
        QString caption;             // the box's caption
        QString rightsColumn;
        QString titlePart;           // its part of the print title
        QString exportTag;           // its part of the export's sheet name
    };
    // In the order of the kind list: purchase, sale, purchase return, sale
    // return, purchase pre-invoice, sale pre-invoice.
    static const QList<Kind> &kinds();
    // The order the export looks for the first ticked kind in.
    static QList<int> exportOrder();

    // The mode of the number the opener wrote; not an integer: the turnover.
    static int modeOf(const QString &formNUpMenu);

    struct KindList
    {
        QString text;          // "7,6,666, 6661, " …
        int factorType = 0;    // the last kind that entered it; 0: none
    };
    // The ticked kinds the user may report, each followed by ","; in the
    // tax mode the sale entry is followed by the cancelling kinds.
    static KindList kindListOf(const QList<int> &ticked, bool taxMode, const std::function<bool(int kind)> &mayReport);

    // The marketer picker's kind: 66 after a sale-side kind, 76 after a
    // purchase-side kind, 0 otherwise.
    static int marketerKindOf(int factorType);

    // Whether the ticked kinds mix directions, so that the payable amounts
    // of the selection are totalled net.
    static bool mixesDirections(const QList<int> &ticked);
    // +1 for kinds that add to the net total, -1 for those that subtract,
    // 0 for the others.
    static int netSignOf(int kind);

    // The amount columns the selection totals, in the footer's order.
    static const QStringList &amountFields();
    struct Totals
    {
        int count = 0;
        QList<qint64> sums;   // by amountFields()
    };
    // Over the rows at the given positions (0-based, visible order); a sum
    // past 64 bits raises AmountOutOfRange.
    static Totals totalsOf(const MemoryTable &table, const QList<int> &positions, bool net);

    // The tax colouring of a row, first match.
    enum class TaxLook { Cancelling, NotSentOrAccepted, CancelledOrCorrected, Answered, Other };
    static TaxLook taxLookOf(int kind, int taxStatus, const QString &shortResult);
    // The colouring's columns.
    static bool taxColoured(const QString &field);

    struct TitleParts
    {
        QString caption;
        QList<int> ticked;
        QString from, to;
        bool allAccounts = true;
        QString accountName;
        QString marketerName;
        QString today;
    };
    static QString printTitleOf(const TitleParts &parts);

    struct ExportNames
    {
        QString sheet;     // also heads the proposed file name
        QString heading;   // the first ticked kind's caption
        QString detail;    // the date range
    };
    static ExportNames exportNamesOf(const QList<int> &ticked, const QString &from, const QString &to);

    // The focused row as the tax actions read it.
    static TaxListRow taxRowOf(const MemoryTable &table, int pos);
};
