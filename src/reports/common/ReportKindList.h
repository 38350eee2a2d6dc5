#pragma once

#include <QList>
#include <QString>
#include <functional>

// The list of invoice kinds a report sends: the ticked kinds the user holds
// the report right of, each followed by a comma ("6,15,"). A kind without
// the right is dropped without a word; with none left the list is empty and
// the report runs no query.
class ReportKindList
{
public:
    // True when the user holds the report right of the kind.
    using MayReport = std::function<bool(int kind)>;

    static QString of(const QList<int> &tickedKinds, const MayReport &mayReport);
};
