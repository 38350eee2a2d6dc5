#pragma once

#include "hub/router/NamedValues.h"

#include <QString>

class QObject;

// One request to open a form by its code, as menus, group bars, short keys
// and other forms hand it to the router.
struct FormRequest
{
    QObject *SenderObj = nullptr;     // menu item, group-bar item or control that asked
    int ID_Form4Show = 0;             // form code
    QString FormCaption;
    int IDObject_4Work = 0;           // account, goods item or document to show
    QString StartDate_4Work;
    QString EndDate_4Work;
    bool NormalShowForm = true;       // false: modal
    bool TS4_WorkIsShow_OrExecute = true;
    int ID4_WorkType = 0;             // -6661 makes an open single form take the pairs again
    NamedValues pairs;
    QString BitBtn4Work;              // button pressed after the show when longer than three characters

    // A form a document list opens: the document, one named value written
    // into the form and the button to press.
    static FormRequest fromList(int code, const QString &caption, quint32 id, int workType = 0,
                                const QString &name = QString(), const QString &value = QString(),
                                const QString &button = QString())
    {
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(id);
        request.ID4_WorkType = workType;
        request.pairs.set(0, name, value);
        request.BitBtn4Work = button;
        return request;
    }
};
