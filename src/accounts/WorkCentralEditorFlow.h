#pragma once

#include <QString>
#include <QtGlobal>

class AccountPrompts;
class AnalysisTreeServices;
class DetailAccountRecords;

// What the project and cost-centre editor does apart from its widgets: the
// starting values of its boxes when it opens, and the save with its checks,
// questions and messages. The form shows Boxes and hands them back.
class WorkCentralEditorFlow
{
public:
    struct Boxes
    {
        QString parentName;
        QString code;
        QString index;
        QString name;
        QString expiry;
    };
    enum class Outcome
    {
        Saved,        // the editor closes
        NameMissing,  // the focus goes to the name
        Stopped,      // refused or cancelled; the editor stays open
    };

    WorkCentralEditorFlow(AnalysisTreeServices &services, DetailAccountRecords &records, AccountPrompts &prompts)
        : m_services(services), m_records(records), m_prompts(prompts)
    {
    }

    static QString captionOf(int group);
    static QString emptyDate() { return QStringLiteral("    /  /  "); }

    // newRow: id is the parent (0 at the top); otherwise the item itself.
    // exported: what the editor hands back until a call is made.
    Boxes open(bool newRow, quint32 id, int group, quint32 exported = 0);
    // Trims the boxes in place (an empty code or index becomes "0"). On
    // Saved, savedId() holds the id.
    Outcome save(Boxes &boxes);
    quint32 savedId() const { return m_saved; }
    // The id handed back: the saved id, 0 after a create or edit call that
    // saved nothing, else the value the editor was opened with.
    quint32 exportedId() const { return m_exported; }

private:
    Outcome create(const Boxes &boxes, int code, int index);
    Outcome edit(const Boxes &boxes, int code, int index);

    AnalysisTreeServices &m_services;
    DetailAccountRecords &m_records;
    AccountPrompts &m_prompts;
    bool m_new = true;
    quint32 m_id = 0;
    int m_group = 7;
    quint32 m_saved = 0;
    quint32 m_exported = 0;
};
