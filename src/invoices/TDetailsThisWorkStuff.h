#pragma once

#include <QString>
#include <QtGlobal>

// The open invoice as the plain twin keeps it; the detail twin keeps the
// same values under the same names (its kind as Id_InputDocNew).
struct TDetailsThisWorkStuff
{
    bool Ts4_NewWork = true;               // no saved invoice open for editing
    quint32 IDWokInput_4Work_OnIt = 0;     // number within the kind; 0 new
    quint32 IDMain_4Work_OnIt = 0;         // header id; 0 new
    quint32 IDMain4CopyFromIt = 0;         // header id of a copy source
    quint32 IDMnDoc_4Work_OnIt = 0;        // the automatic voucher; 0 none
    QString TableName;
    qint32 Id_InputDoc = 0;
    bool Ts_SaveInPayment = false;         // saved from the settlement dialog
    bool TS4_NotGoToSaveWork_EnableAllKey = true;   // false while a save runs
};
