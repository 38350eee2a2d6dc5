#pragma once

#include <QString>
#include <QtGlobal>

class HubForms;
class NamedValues;
class QObject;
class QWidget;

// The generic opener: a fresh instance of a registered form class, recorded
// as the form most recently created, with the common look, the border asked
// for, the named values written into its controls and the request's caption.
class NewInstanceOpener
{
public:
    explicit NewInstanceOpener(HubForms &forms) : m_forms(forms) {}

    // nullptr when the class has no factory. The instance is shown (modeless,
    // or modal by NormalShowForm) only when TS4_OnTimeShowForm is set.
    QWidget *Exec4OtherForm(const QString &className, bool TS4_OnTimeShowForm, QObject *SenderObj_2Run,
                            const QString &FormCaption, bool NormalShowForm, const NamedValues &pairs,
                            int ID4_WorkType, quint16 Border4SystemMenu, quint16 Border4Minimize,
                            quint16 Border4Maximize, quint16 FormBorderStyle);

private:
    HubForms &m_forms;
};
