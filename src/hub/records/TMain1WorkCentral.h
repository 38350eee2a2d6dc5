#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current project (group 6) or cost centre (group 7).
struct TMain1WorkCentral
{
    quint32 Id = 0;
    quint32 IdGroup = 0;
    quint32 shakhes = 0;
    quint32 CodeAcc = 0;
    QString NameAcc;
    qint16 Lv_Acc = 0;
    qint16 SubAcc = 0;
    quint32 Id_Up = 0;
    QString ExpiryDate;
    QString CreateDate;
    QString EditDate;
    qint16 VisableRow = 0;
    QString NameUpOnly;
    // Cost objects carry no balance text.
    QString StatusBedBes;
};
