#pragma once

#include "invoices/list/WorkStuffListRules.h"
#include "platform/data/ProcParams.h"

#include <QString>
#include <functional>

// The rules of the store receipt and issue list that need no screen: the
// kind a choice stands for, the kinds a search covers, when a key searches
// (an unusable one closes the list without a word), the query, and the
// names of an export.
class StoreWorkListRules
{
public:
    static constexpr int kReceiptTag = 601702;
    static constexpr int kIssueTag = 602701;
    static constexpr int kReceipt = 601722;
    static constexpr int kIssue = 602722;

    // The kind documents of a receipt or issue kind are stored under
    // (601702 and 601720-601729 become 601722, the issues 602722); 0 for
    // any other kind.
    static int storedKind(int kind);
    // The rights column a kind is reported under; empty for another kind.
    static QString rightsColumn(int kind);

    // Every sub-kind of the receipts or of the issues, separated by ", ";
    // the entry kind itself (601702, 602701) is not among them.
    static QString kindList(int storedKind);

    // Numbers and paper other than empty and "0", a date the check passes,
    // a description of at least 4 characters, an amount other than empty
    // and "0".
    static WorkStuffListRules::KeyCheck checkKey(WorkStuffListRules::SearchType type, const QString &key,
                                                 const std::function<bool(const QString &)> &dateCheck);
    static ProcParams searchParams(WorkStuffListRules::SearchType type, const QString &key, int storedKind,
                                   int yearsId);

    // The sheet is empty without a kind: nothing is exported then.
    static WorkStuffListRules::ExportNames exportNames(int storedKind, const QString &kindCaption);
};
