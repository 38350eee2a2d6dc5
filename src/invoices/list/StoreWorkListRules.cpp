/*
 * Maps the receipt and issue kinds of store documents to a stored kind, a rights column, a list of
 * sub-kinds and export names, and checks search keys. storedKind folds a group's kinds into one,
 * and kindList opens that one out again for the query.
 */
#include "invoices/list/StoreWorkListRules.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDescriptionLeast = 4;

bool isSubKind(int kind, int first)
{
    return kind >= first && kind <= first + 9;
}

} // namespace

int StoreWorkListRules::storedKind(int kind)
{
    if (kind == kReceiptTag || isSubKind(kind, 601720))
        return kReceipt;
    if (kind == kIssueTag || isSubKind(kind, 602720))
        return kIssue;
    return 0;
}

QString StoreWorkListRules::rightsColumn(int kind)
{
    switch (storedKind(kind)) {
    case kReceipt: return u"StrReceiptStore"_s;
    case kIssue: return u"StrOrderStore"_s;
    default: return {};
    }
}

QString StoreWorkListRules::kindList(int storedKind)
{
    // Expects a stored kind: the entry tag 601702 matches neither case and gives an empty list.
    const int first = storedKind == kReceipt ? 601720 : storedKind == kIssue ? 602720 : 0;
    if (first == 0)
        return {};
    QStringList kinds;
    for (int kind = first; kind <= first + 9; ++kind)
        kinds << QString::number(kind);
    return kinds.join(u", "_s);
}

WorkStuffListRules::KeyCheck StoreWorkListRules::checkKey(WorkStuffListRules::SearchType type, const QString &key,
                                                          const std::function<bool(const QString &)> &dateCheck)
{
    using T = WorkStuffListRules::SearchType;
    // Lengths and zero tests apply to the trimmed text, so a description of three letters padded
    // with blanks is refused.
    const QString text = key.trimmed();
    switch (type) {
    case T::Id:
    case T::DocNum:
    case T::PaperNum:
    case T::RowFee: return {!text.isEmpty() && text != u"0"_s, QString()};
    // Without a date check, a date that is not empty passes.
    case T::Date: return {!text.isEmpty() && (!dateCheck || dateCheck(text)), QString()};
    case T::RowDesc: return {text.size() >= kDescriptionLeast, QString()};
    }
    return {};
}

ProcParams StoreWorkListRules::searchParams(WorkStuffListRules::SearchType type, const QString &key, int storedKind,
                                            int yearsId)
{
    ProcParams params = WorkStuffListRules::searchParams(type, key, storedKind, yearsId);
    // The search runs over the group's ten sub-kinds, 601720 to 601729 for receipts, rather than
    // the stored kind alone.
    params.set(u"@IDInput_Str"_s, kindList(storedKind));
    return params;
}

WorkStuffListRules::ExportNames StoreWorkListRules::exportNames(int storedKind, const QString &kindCaption)
{
    switch (storedKind) {
    case kReceipt: return {u"StoreWork_ReceiptStore"_s, kindCaption};
    case kIssue: return {u"StoreWork_OrderStore"_s, kindCaption};
    default: return {};
    }
}
