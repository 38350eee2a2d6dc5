#include "InvoicePickerProcedures.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/EngineTextOrder.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/KeyedLookup.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SqlDialect.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caption of a kind in the picker's kind column.
QString workName(int kind)
{
    static const QHash<int, QString> names{
        {6, u"فروش"_s},           {7, u"خريد"_s},           {15, u"برگشت فروش"_s},
        {16, u"برگشت خريد"_s},    {62, u"پیش ف. فروش"_s},   {72, u"پیش ف. خرید"_s},
        {63, u"سفارش فروش"_s},    {73, u"سفارش خرید"_s},    {601701, u"تعدیلات انبار"_s},
        {601702, u"رسید ورود به انبار"_s}, {602701, u"حواله خروج از انبار"_s}};
    if (kind >= 601720 && kind <= 601729)
        return names.value(601702);
    if (kind >= 602720 && kind <= 602729)
        return names.value(602701);
    return names.value(kind);
}

// Adds "AND column op :name" for a bound that is given: a number above 0,
// a text not empty. Empty bounds mean no bound.
void bound(QString &sql, QVariantMap &params, const QString &column, const QString &op, const QString &name,
           const QVariant &value)
{
    const bool text = value.typeId() == QMetaType::QString;
    if (text ? value.toString().trimmed().isEmpty() : value.toLongLong() <= 0)
        return;
    sql += u" AND "_s + column + op + u":"_s + name;
    params.insert(name, text ? QVariant(value.toString().trimmed()) : value);
}

enum Column { CId, CKind, CNumber, CPaper, CDate, CAcc, CWorkDate, CSaller, CStored };
// Where the answer's lines keep what is looked up after the headers are read,
// and their date.
enum Line { LDate = 5, LName = 7, LPayable = 8 };

// Puts the lines in the order "date descending, then id descending", the
// dates compared as the engine compares them: each line sorts on its date's
// place among the distinct dates, which the engine orders, and its id.
void sortLatestFirst(Database &db, QVector<QVariantList> &lines)
{
    QSet<QString> dates;
    for (const QVariantList &line : std::as_const(lines))
        dates.insert(line.at(LDate).toString());
    const EngineTextOrder order(db, dates);
    struct Key
    {
        int place;
        qint64 id;
        int line;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.push_back({order.placeOf(lines.at(i).at(LDate).toString()), lines.at(i).at(0).toLongLong(), int(i)});
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        return a.place != b.place ? a.place > b.place : a.id > b.id;
    });
    QVector<QVariantList> sorted;
    sorted.reserve(lines.size());
    for (const Key &k : keys)
        sorted.append(std::move(lines[k.line]));
    lines = std::move(sorted);
}

// The lines' names and the amounts no header stores, each read once: the
// headers' own query then joins nothing and its cost stays low enough for
// the engine to run it plainly.
void completeLines(Database &db, QVector<QVariantList> &lines, const QSet<qint64> &accounts,
                   const QSet<qint64> &unstored)
{
    const KeyedLookup names(db, u"SELECT k.id, COALESCE(a.nameacc, '') FROM k LEFT JOIN MainAcc a ON a.id = k.id"_s,
                            {}, accounts);
    const KeyedLookup figures(db,
                              u"SELECT k.id, "_s + InvoicePayable::figures()
                                  + u" FROM k JOIN MainWorkOnStuff m ON m.id = k.id "_s
                                  + InvoicePayable::joins(u"SELECT id FROM k"_s),
                              {}, unstored);
    for (QVariantList &line : lines) {
        line[LName] = names.valuesOf(line.at(LName).toLongLong()).value(0);
        if (!line.at(LPayable).isNull())
            continue;
        // A header gone since it was read has no amount.
        const QVariantList &read = figures.valuesOf(line.at(0).toLongLong());
        line[LPayable] = read.isEmpty() ? qint64(0) : InvoicePayable::of(read, 0);
    }
}

DataSet avReportOnlyMainWorkStuff(ProcedureContext &c)
{
    QString sql = u"SELECT m.id, m.ID_Input, m.Id_WokInput, m.PaperNum, m.DocDate, m.Id_Acc, m.WorkDate, m.IDSaller, "
                  "m.FeePayable FROM MainWorkOnStuff m WHERE m.YearsID = :years"_s;
    QVariantMap params{{u"years"_s, c.int64(u"@YearsID_In"_s)}};
    bound(sql, params, u"m.id"_s, u" = "_s, u"main"_s, c.int64(u"@IdMain"_s));
    bound(sql, params, u"m.Id_Acc"_s, u" = "_s, u"acc"_s, c.int64(u"@IdAcc_In"_s));
    bound(sql, params, u"m.IDSaller"_s, u" = "_s, u"saller"_s, c.int64(u"@IDSaller"_s));
    bound(sql, params, u"m.DocDate"_s, u" >= "_s, u"d1"_s, c.text(u"@DocDate01"_s));
    bound(sql, params, u"m.DocDate"_s, u" <= "_s, u"d2"_s, c.text(u"@DocDate02"_s));
    bound(sql, params, u"m.WorkDate"_s, u" >= "_s, u"w1"_s, c.text(u"@WorkDate01"_s));
    bound(sql, params, u"m.WorkDate"_s, u" <= "_s, u"w2"_s, c.text(u"@WorkDate02"_s));
    bound(sql, params, u"m.Ts4Print"_s, u" = "_s, u"printed"_s, c.int64(u"@Ts4Print_In"_s));
    bound(sql, params, u"m.Id_Status"_s, u" = "_s, u"status"_s, c.int64(u"@IdStatus_In"_s));
    const IdListBinding kinds = IdListBinding::of(c.text(u"@IDInput_Str"_s));
    if (!kinds.isEmpty()) {
        sql += u" AND m.ID_Input IN ("_s + kinds.placeholders + u")"_s;
        params.insert(kinds.values);
    }
    // SQLite reads the headers in date order from the kind-and-date index.
    // PostgreSQL would sort a period's wide rows past its working memory, on
    // disk: it reads them as they lie, and they are ordered here.
    const bool engineOrders = !c.db().dialect().isPostgres();
    if (engineOrders)
        sql += u" ORDER BY m.DocDate DESC, m.id DESC"_s;
    // The lines are built straight from the rows read: a period holds a
    // great many headers. The account's id stands in for its name, and a
    // null for an amount the header does not store, until they are read.
    QVector<QVariantList> lines;
    QSet<qint64> accounts;
    QSet<qint64> unstored;
    DirectQuery::each(c.db(), sql, params, [&](const DirectQuery::Row &h) {
        const int kind = h.value(CKind).toInt();
        const qint64 id = h.value(CId).toLongLong();
        const qint64 acc = h.value(CAcc).toLongLong();
        const QVariant stored = h.value(CStored);
        accounts.insert(acc);
        if (stored.isNull())
            unstored.insert(id);
        lines.append({id, kind, workName(kind), h.value(CNumber).toLongLong(), h.value(CPaper), h.value(CDate), acc,
                      acc, stored.isNull() ? QVariant() : QVariant(stored.toLongLong()), h.value(CWorkDate),
                      h.value(CSaller).toLongLong()});
    });
    if (!engineOrders)
        sortLatestFirst(c.db(), lines);
    completeLines(c.db(), lines, accounts, unstored);
    return DataSet({u"IdMain"_s, u"ID_Input"_s, u"WorkName"_s, u"Id_WokInput"_s, u"PaperNum"_s, u"DocDate"_s,
                    u"Id_Acc"_s, u"NameAcc"_s, u"FeePure"_s, u"WorkDate"_s, u"IDSaller"_s},
                   std::move(lines));
}

} // namespace

void registerInvoicePickerProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReportOnlyMainWorkStuff"_s,
                 {u"@IdMain"_s, u"@IdAcc_In"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkDate01"_s, u"@WorkDate02"_s,
                  u"@IDSaller"_s, u"@Ts4Print_In"_s, u"@IdStatus_In"_s, u"@IDInput_Str"_s, u"@YearsID_In"_s},
                 avReportOnlyMainWorkStuff);
}
