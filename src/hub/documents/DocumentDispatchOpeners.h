#pragma once

#include "hub/router/NamedValues.h"

#include <QString>
#include <functional>

// The doors through which the edit dispatcher opens a document: the shared
// entry forms, the numbered openers of the hub, the router and the current
// document of the shared voucher form. The program wires them to the hub's
// form side; an unset door opens nothing.
struct DocumentDispatchOpeners
{
    // Makes sure the shared instance of an entry form class exists.
    std::function<void(const QString &className)> ensureForm;
    // PRO_Master_EditWorkDoc
    std::function<void(int IdMain_4Edit, int InpUnitCode_4Edit, quint32 IDRow_4EditDoc)> editWorkDoc;
    // PRO_Master_EditCopyWorkStuff
    std::function<void(int IDMain_4Work_OnIt, int Id_InputDoc_4Work, quint32 IDRow_4EditDoc, quint16 Ts4CopyWorkStuff,
                       quint16 TS4CopyWorkStuffRowOnly)>
        editCopyWorkStuff;
    // PRO_ShowForm_FromOtherForm with a menu item as sender, a normal show,
    // the object id and no dates.
    std::function<void(const QString &menuItem, int formCode, const QString &caption, int objectId,
                       const NamedValues &pairs)>
        route;
    // The current-document record of the shared voucher form (TDetailsThisDoc).
    std::function<void(qint64 IDDoc_4Work_OnIt, bool Ts_NewDoc, int ID_InputDoc)> currentVoucher;
};
