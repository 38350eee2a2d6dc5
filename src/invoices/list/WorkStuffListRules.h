#pragma once

#include <QList>
#include <QString>
#include "platform/data/ProcParams.h"
#include <QVector>

class DataSet;
class MemoryTable;

// The rules of the invoice list that need no screen: the kinds it offers
// with the rights column each is reported under, the check of a search key,
// the query a search sends, the sums over the ticked rows, the price format
// and the names of an export.
class WorkStuffListRules
{
public:
    enum class SearchType { Id = 1, DocNum = 2, PaperNum = 3, Date = 4, RowDesc = 5, RowFee = 6 };

    struct Kind
    {
        int kind = 0;
        QString caption;
        QString radioName;
        QString rightsColumn;
    };
    // The six kinds in the order of their radio buttons.
    static const QList<Kind> &kinds();
    static const Kind *kindOf(int kind);

    // What a search key allows: run the search, or say why not (an empty
    // message says nothing, as for the key "0").
    struct KeyCheck
    {
        bool run = false;
        QString message;
    };
    static KeyCheck checkKey(SearchType type, const QString &text);

    // The parameters of AV_ReportWorkStuff for one search of kind in the
    // fiscal period; the key goes into its own parameter, the others stay
    // empty or 0.
    static ProcParams searchParams(SearchType type, const QString &text, int kind, int yearsId);
    // Every row of one invoice, whatever its kind.
    static ProcParams invoiceParams(qint64 idMain, int yearsId);

    // The goods of an invoice's rows, each followed by ", ", as the delete
    // hands them on for the stock.
    static QString goodsListOf(const DataSet &rows);

    // The second footer row over the ticked rows (row positions); all empty
    // when none is ticked.
    struct SelectionSums
    {
        QString valueUnit02;
        QString valueUnit01;
        QString finalFee;
        QString profitAverage;
        QString profitLastBuy;
    };
    static SelectionSums selectionSums(const MemoryTable &rows, const QVector<int> &ticked);

    // The profit columns: a sale to users holding every user-manager right,
    // a sale pre-invoice to every user, nothing else.
    static bool profitShown(int kind, bool allUserManagerRights);

    // The unit price's format for the kind's RealNumber setting; another
    // value keeps the current one.
    static QString feeFormat(int realNumber, const QString &current);

    // The export's sheet name and the line naming the kind.
    struct ExportNames
    {
        QString sheet;
        QString detail;
    };
    static ExportNames exportNames(int kind);
};
