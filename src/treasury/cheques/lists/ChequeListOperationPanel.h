#pragma once

#include "platform/data/DataSet.h"

#include <QFrame>

// The operation panel a cheque list opens over itself with F6: it takes the
// rows selected in the list, writes its operation documents and hands the
// focus back to the list, which then reloads and returns to a row. The
// received and the paid cheque lists each carry the panel of their side.
class ChequeListOperationPanel : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;

    // Opens the panel over the selected rows, in the order of the selection
    // and with the columns of the list's data set. False when nothing opens
    // (no right, no row).
    virtual bool openFor(const DataSet &selected) = 0;

signals:
    // A save ended: the list reloads and moves to the row of this id.
    void saved(qint64 rowId);
    // The panel left (Esc, the focus back on the list, the end of a save):
    // the list releases its display.
    void left();
};
