#pragma once

#include <QtGlobal>

// The goods editor's work record, written by its opener before the form
// shows and read back after it closes.
struct TInsEditStuff
{
    bool NewStuff = true;
    // On create the parent's id (0: a group head is made), on edit the node.
    quint32 Imp_ID_4NewOrEdit = 0;
    // The saved node's id; 0 when nothing was saved.
    quint32 Exp_ID_4NewOrEdit = 0;
    // 1 goods, 2 service.
    qint16 StuffService = 1;
};
