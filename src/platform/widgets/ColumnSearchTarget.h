#pragma once

#include <QString>

// Rows that the F4 column search filters: the rows already loaded, in the
// grid's model. An empty text removes the search. A text the field cannot
// take (letters for a number column) is refused with false and the previous
// search stays. The search stays on after the search box closes.
class ColumnSearchTarget
{
public:
    virtual ~ColumnSearchTarget() = default;
    virtual bool setColumnSearch(const QString &fieldName, const QString &text) = 0;
    // The search box is about to ask for a text for this field: a chance to
    // get the rows ready so that each key filters at once.
    virtual void prepareColumnSearch(const QString &fieldName) { Q_UNUSED(fieldName); }
};
