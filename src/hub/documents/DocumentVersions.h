#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

struct DocumentEngineContext;

// The edits a workstation's forms have begun, each with the edit number its
// stored header had when the form loaded it (schema 0120). The save of an
// edit claims the next number inside its transaction: when another
// workstation saved the document meanwhile, the claim is refused, nothing of
// the save is written, the user is told so and the form shows the stored
// document again. A document whose edit no form noted (a save made by the
// program itself) is claimed as it stands.
//
// One instance serves the whole run; its edits are told apart by the
// company connection as well as by header table and id.
class DocumentVersions
{
public:
    // Thrown by claim() inside the save's transaction.
    class Changed : public std::exception
    {
    public:
        const char *what() const noexcept override { return "the document was changed by another workstation"; }
    };

    // The table of the header the final save writes for the kind, when it
    // keeps an edit number; else empty.
    static QString headerTableOf(int kind);
    // The table whose header an entry form of the kind edits: the main table
    // the form names, else the kind's; empty when it keeps no edit number.
    static QString tableOf(const QString &mainTable, int kind);
    // What the user is told when another workstation saved the document first.
    static QString changedText();
    // What he is told when he deletes a document another workstation saved
    // since his form showed it.
    static QString changedBeforeDeleteText();

    // As a form begins to edit the stored document (before it loads it
    // again): notes its edit number now. reload shows the stored document in
    // the form once more. An edit noted with its form ends when the form goes.
    void noteEditing(DocumentEngineContext &ctx, const QString &table, qint64 id, std::function<void()> reload,
                     QObject *form = nullptr);
    // Whether a form of this workstation still has the document open to edit.
    bool isEditing(DocumentEngineContext &ctx, const QString &table, qint64 id);
    // Inside the save's transaction: takes the document's next edit number
    // when it still has the noted one, else throws Changed. Answers the
    // number taken, for saved() once the save has committed.
    qint64 claim(DocumentEngineContext &ctx, const QString &table, qint64 id);
    // The save that claimed the number has committed: a further save of the
    // same edit starts from it.
    void saved(DocumentEngineContext &ctx, const QString &table, qint64 id, qint64 version);
    // After a refused save: the user is told (text, by default
    // changedText()), and the form shows the stored document again, whose
    // number the edit now starts from.
    void refuse(DocumentEngineContext &ctx, const QString &table, qint64 id, const QString &text = changedText());
    // The document is gone: its edit is no longer noted.
    void forget(DocumentEngineContext &ctx, const QString &table, qint64 id);

private:
    struct Editing
    {
        qint64 version = -1;
        std::function<void()> reload;
        bool withForm = false;
        QPointer<QObject> form;
    };
    // The noted edit of the key, or end() when none is (its form is gone).
    QHash<QString, Editing>::iterator liveEditing(const QString &key);
    static QString keyOf(DocumentEngineContext &ctx, const QString &table, qint64 id);
    static qint64 storedVersion(DocumentEngineContext &ctx, const QString &table, qint64 id);

    QHash<QString, Editing> m_editing;
};
