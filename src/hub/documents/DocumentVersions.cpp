/*
 * Keeps, in one hash, the edit number an open edit started from and has the database compare it
 * when the edit is saved. noteEditing reads the stored number into the hash and claim hands it to
 * the procedure that takes the next one. After that, either saved moves the entry on once the
 * commit is done, or refuse tells the user, reads the number afresh and runs the form's reload.
 * Entries are keyed by connection, table and id.
 */
#include "hub/documents/DocumentVersions.h"

#include "database/vocabulary/DocumentKinds.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kVersioned{u"MainWorkOnStuff"_s, u"MainChek"_s, u"MainMadeStuff"_s, u"MainMaterial4Stuff"_s,
                             u"MainDoc"_s};

} // namespace

QString DocumentVersions::headerTableOf(int kind)
{
    using W = DocumentKindProfile::HeaderWriter;
    switch (DocumentKinds::profileOf(kind).headerWriter) {
    case W::MainChek: return u"MainChek"_s;
    case W::MainWorkOnStuff: return u"MainWorkOnStuff"_s;
    case W::MainMaterial4Stuff: return u"MainMaterial4Stuff"_s;
    case W::MainMadeStuff: return u"MainMadeStuff"_s;
    case W::Payment4Sale:
    case W::None: break;
    }
    return QString();
}

QString DocumentVersions::tableOf(const QString &mainTable, int kind)
{
    // A table name given by the form wins over the kind's. The match ignores case and outer blanks
    // but answers the list's own spelling, so " mainchek " becomes "MainChek" and leads to the
    // same hash key.
    const QString table = mainTable.trimmed().isEmpty() ? DocumentKinds::mainTableOf(kind) : mainTable.trimmed();
    for (const QString &versioned : kVersioned)
        if (versioned.compare(table, Qt::CaseInsensitive) == 0)
            return versioned;
    return QString();
}

QString DocumentVersions::changedText()
{
    return u"این سند در همین حال در ایستگاه کاری دیگری تغییر کرده و ذخیره شده است"_s + u"\r\r"_s
           + u"تغییرات شما ذخیره نشد؛ سند ذخیره شده دوباره نشان داده می شود"_s;
}

QString DocumentVersions::changedBeforeDeleteText()
{
    return u"این سند در همین حال در ایستگاه کاری دیگری تغییر کرده و ذخیره شده است"_s + u"\r\r"_s
           + u"سند پاک نشد؛ سند ذخیره شده دوباره نشان داده می شود"_s;
}

QString DocumentVersions::keyOf(DocumentEngineContext &ctx, const QString &table, qint64 id)
{
    return ctx.db.settings().describe() + u'|' + table + u'|' + QString::number(id);
}

qint64 DocumentVersions::storedVersion(DocumentEngineContext &ctx, const QString &table, qint64 id)
{
    return ctx.caller.call(u"AV_DocumentEditVersion"_s, {{u"@Table_In"_s, table}, {u"@Id_In"_s, id}}).Expr1();
}

void DocumentVersions::noteEditing(DocumentEngineContext &ctx, const QString &table, qint64 id,
                                   std::function<void()> reload, QObject *form)
{
    if (table.isEmpty() || id <= 0)
        return;
    // insert replaces an entry of the same key, so beginning the edit again starts from the number
    // stored now. withForm is kept because a null QPointer alone cannot tell a form never given
    // from one destroyed.
    m_editing.insert(keyOf(ctx, table, id),
                     Editing{storedVersion(ctx, table, id), std::move(reload), form != nullptr, form});
}

QHash<QString, DocumentVersions::Editing>::iterator DocumentVersions::liveEditing(const QString &key)
{
    const auto editing = m_editing.find(key);
    if (editing == m_editing.end() || !editing->withForm || editing->form)
        return editing;
    // The entry of a destroyed form is dropped here, at the next lookup of its key.
    m_editing.erase(editing);
    return m_editing.end();
}

bool DocumentVersions::isEditing(DocumentEngineContext &ctx, const QString &table, qint64 id)
{
    return !table.isEmpty() && liveEditing(keyOf(ctx, table, id)) != m_editing.end();
}

qint64 DocumentVersions::claim(DocumentEngineContext &ctx, const QString &table, qint64 id)
{
    const auto editing = liveEditing(keyOf(ctx, table, id));
    // -1 tells the procedure that no edit is noted. The number taken is returned and not put in
    // the hash here, because the transaction around the claim may still roll back.
    const qint64 expected = editing == m_editing.end() ? -1 : editing->version;
    const qint64 taken = ctx.caller
                             .call(u"AU_DocumentEditVersion"_s,
                                   {{u"@Table_In"_s, table}, {u"@Id_In"_s, id}, {u"@Version_In"_s, expected}})
                             .Expr1();
    if (taken < 0)
        throw Changed();
    return taken;
}

void DocumentVersions::saved(DocumentEngineContext &ctx, const QString &table, qint64 id, qint64 version)
{
    const auto editing = m_editing.find(keyOf(ctx, table, id));
    if (editing != m_editing.end())
        editing->version = version;
}

void DocumentVersions::refuse(DocumentEngineContext &ctx, const QString &table, qint64 id, const QString &text)
{
    if (ctx.prompts.message)
        ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
    const auto editing = liveEditing(keyOf(ctx, table, id));
    if (editing == m_editing.end())
        return;
    try {
        // The number is read before the reload: a save falling between the two leaves an older
        // number with newer rows, which the next claim refuses. If the read fails, the old number
        // stays and the reload still runs.
        editing->version = storedVersion(ctx, table, id);
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, false, QString(), u"DocumentVersions::refuse"_s);
    }
    if (editing->reload)
        editing->reload();
}

void DocumentVersions::forget(DocumentEngineContext &ctx, const QString &table, qint64 id)
{
    m_editing.remove(keyOf(ctx, table, id));
}
