#pragma once

#include "InputDialogFrame.h"

class ColumnSearchTarget;

// The query box whose text filters a list while the user types
// (PRO_InputQuery), and the F4 column search of the lists (PRO_Srch_F4).
//
// Every change of the text sets the target's column search: the text as
// typed, or nothing (search removed) when it is blank. The search stays on
// after the box closes, whichever way; a new search with an empty text
// removes it. OK answers the text, cancel and Esc the empty text.
class ColumnSearchBox : public InputDialogFrame
{
    Q_OBJECT

public:
    ColumnSearchBox(const QString &caption, const QString &prompt, const QString &value, ColumnSearchTarget *target,
                    const QString &fieldName, QWidget *parent = nullptr);

    QString answer() const;

    static QString query(const QString &caption, const QString &prompt, const QString &value,
                         ColumnSearchTarget *target, const QString &fieldName, QWidget *parent = nullptr);

    // F4 on a list: asks for the text to search in fieldName, whose column
    // title is columnTitle. Does nothing on a list without loaded rows. Count
    // the rows before the column search filters them, so that a search that
    // hides every row can still be removed.
    static void search(ColumnSearchTarget *target, int loadedRows, const QString &fieldName,
                       const QString &columnTitle, QWidget *parent = nullptr);

private:
    void applySearch(const QString &text);

    ColumnSearchTarget *m_target;
    QString m_fieldName;
};
