#pragma once

#include "hub/accounts/TMainTafsiliWrite.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class AccountPrompts;
class AnalysisTreeServices;
class DetailAccountRecords;

// What the floating detail-account editor does apart from its widgets: the
// ledger-account list text, the caption of a level, and the save with its
// questions, name rules and messages. The form gathers the values, the flow
// decides and writes.
class DetailAccountEditorFlow
{
public:
    enum class Outcome
    {
        Saved,        // written (or removed from the period): the form closes
        NameMissing,  // the focus goes to the name
        Stopped,      // refused, cancelled or failed: the form stays open
    };

    struct Values
    {
        bool create = true;
        quint32 id = 0;             // the parent (create) or the account (edit)
        QString parentBox;          // what the parent box shows
        bool removeFromPeriod = false;
        bool allPeriods = true;     // create: "همه دوره های مالی"
        QList<qint64> ledgers;      // ticked nodes of the tree, in tree order
        TMainTafsiliWrite write;    // the particulars as typed (code, index, name, limits, …)
    };

    DetailAccountEditorFlow(AnalysisTreeServices &services, DetailAccountRecords &records, AccountPrompts &prompts)
        : m_services(services), m_records(records), m_prompts(prompts)
    {
    }

    // ",12,57," for the ledger accounts 12 and 57; "," for none.
    static QString ledgerList(const QList<qint64> &ids);
    // At most 100 ids; the reading stops at the first piece that is no number.
    static QList<qint64> parseLedgerList(const QString &list);
    // "تفصیلی" at level 1, else "حساب جزء تفصیلی سطح " and the level minus 1.
    static QString captionOf(int level);
    // The phone-book entry is written when the first telephone has at least
    // 8 characters, the first mobile at least 10 or the first address at
    // least 6.
    static bool phoneBookWanted(const QString &tel, const QString &mobile, const QString &address);

    // code and index: the boxes' texts, trimmed ("0" when empty).
    Outcome save(Values &values, QString &code, QString &index);
    // The refusal message of a delete or removal answer; empty for 1 and
    // unknown answers.
    static QString refusalText(int answer);
    quint32 savedId() const { return m_saved; }

private:
    Outcome removeFromPeriod(const Values &values, const QString &code);
    bool confirmNoLedger();
    bool nameRulesPass(const Values &values);
    Outcome write(Values &values);

    AnalysisTreeServices &m_services;
    DetailAccountRecords &m_records;
    AccountPrompts &m_prompts;
    quint32 m_saved = 0;
};
