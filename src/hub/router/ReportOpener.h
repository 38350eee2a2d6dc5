#pragma once

#include <QString>
#include <QtGlobal>

class HubForms;
class QWidget;

// Opens account and goods reports as numbered instances of their host
// classes, so several can stand side by side: each request gets a new
// instance named by its family's prefix and counter, the object id, work
// type, code and dates in its named edits, and is shown modeless.
class ReportOpener
{
public:
    explicit ReportOpener(HubForms &forms) : m_forms(forms) {}

    // nullptr for a code outside the report table or a host without a factory.
    QWidget *PRO_MasterForm_Rep4AccStuff(quint32 Id4_AccStuff_4Show, const QString &DocDate01_4Rep,
                                         const QString &DocDate02_4Rep, int IDInput_4Form, int ID4_WorkType,
                                         quint16 Border4SystemMenu, quint16 Border4Minimize,
                                         quint16 Border4Maximize, quint16 FormBorderStyle, int FormNUpMenu);

    // The host class serving a report code; empty outside the table.
    static QString hostClassFor(int code);
    bool isAvailable(int code) const;

private:
    HubForms &m_forms;
};
