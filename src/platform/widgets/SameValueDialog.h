#pragma once

#include "InputDialogFrame.h"

class QLabel;

// Asks one number to be written into a column of all selected grid rows
// (PRO_ShowFormChangeNumValueInDB, and PRO_GoToChangeNumValueInDB in front
// of it). The edit takes at most 15 characters under the number-key rule of
// the column: digits and "+" (appends "000") for whole numbers, digits, "."
// and "/" for real ones. OK answers the text, cancel and Esc the empty text;
// the caller converts it and writes the rows.
class SameValueDialog : public InputDialogFrame
{
    Q_OBJECT

public:
    SameValueDialog(const QString &caption, const QString &prompt, const QString &columnText,
                    const QString &startValue, bool integerColumn, QWidget *parent = nullptr);

    QString answer() const;
    QLabel *columnLabel() const { return m_columnLabel; }

    static QString ask(const QString &caption, const QString &prompt, const QString &columnText,
                       const QString &startValue, bool integerColumn, QWidget *parent = nullptr);

    // For the grid's selected column: nothing on a grid without rows; with
    // no row selected the grid gets the focus and the answer is empty.
    static QString askForSelectedRows(QWidget *grid, int rowCount, int selectedRows, const QString &columnTitle,
                                      const QString &prompt, const QString &columnDetails, bool integerColumn);

    // The text beside the edit: columnDetails, or when that is shorter than
    // five characters the built prompt naming the column.
    static QString columnPrompt(const QString &columnDetails, const QString &columnTitle);

private:
    QLabel *m_columnLabel = nullptr;
};
