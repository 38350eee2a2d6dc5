#include "InvoicePickerProcedures.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/EngineTextOrder.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/KeyedLookup.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/TextPool.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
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

// A header as read, typed, before its counterparty's name and an amount it
// does not store are looked up.
struct Header
{
    qint64 id = 0;
    qint64 number = 0;
    qint64 acc = 0;
    qint64 saller = 0;
    qint64 payable = 0;
    QString paper;
    QString workDate;
    int date = 0;   // place in Headers::dates
    int kind = 0;
    bool stored = false;
};

// The headers of one read. A period repeats a few hundred dates over many
// thousand headers: each date is made once and every header holds its place.
struct Headers
{
    std::vector<Header> rows;
    QStringList dates;
    QSet<qint64> accounts;
    QSet<qint64> unstored;
};

// The headers straight from the rows read, each value read typed, once.
Headers readHeaders(Database &db, const QString &sql, const QVariantMap &params)
{
    Headers read;
    TextPool dates;   // read in date order: the date of the row before needs no look-up
    TextPool workDates;
    DirectQuery::each(db, sql, params, [&](const DirectQuery::Row &h) {
        Header header;
        header.id = h.integer(CId);
        header.kind = int(h.integer(CKind));
        header.number = h.integer(CNumber);
        header.paper = QString::fromUtf8(h.utf8(CPaper));
        header.date = dates.place(h.utf8(CDate));
        header.acc = h.integer(CAcc);
        header.workDate = workDates.text(h.utf8(CWorkDate));
        header.saller = h.integer(CSaller);
        const QVariant stored = h.value(CStored);
        header.stored = !stored.isNull();
        header.payable = stored.toLongLong();
        read.accounts.insert(header.acc);
        if (!header.stored)
            read.unstored.insert(header.id);
        read.rows.push_back(std::move(header));
    });
    read.dates = dates.texts();
    return read;
}

// The headers in the order "date descending, then id descending", the
// dates compared as the engine compares them: each header sorts on its
// date's place among the distinct dates, which the engine orders, and its id.
std::vector<int> latestFirst(Database &db, const Headers &read)
{
    const EngineTextOrder order(db, QSet<QString>(read.dates.cbegin(), read.dates.cend()));
    std::vector<int> places;
    places.reserve(size_t(read.dates.size()));
    for (const QString &date : read.dates)
        places.push_back(order.placeOf(date));
    struct Key
    {
        int place;
        qint64 id;
        int header;
    };
    std::vector<Key> keys;
    keys.reserve(read.rows.size());
    for (size_t i = 0; i < read.rows.size(); ++i)
        keys.push_back({places[size_t(read.rows[i].date)], read.rows[i].id, int(i)});
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        return a.place != b.place ? a.place > b.place : a.id > b.id;
    });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const Key &k : keys)
        sorted.push_back(k.header);
    return sorted;
}

constexpr int kLineSize = 11;

// One line of the answer, each value made once, in its place.
QVariantList lineOf(const Header &h, const QString &date, QVariant name, qint64 payable)
{
    QVariantList line;
    line.reserve(kLineSize);
    line.emplaceBack(h.id);
    line.emplaceBack(h.kind);
    line.emplaceBack(workName(h.kind));
    line.emplaceBack(h.number);
    line.emplaceBack(h.paper);
    line.emplaceBack(date);
    line.emplaceBack(h.acc);
    line.emplaceBack(std::move(name));
    line.emplaceBack(payable);
    line.emplaceBack(h.workDate);
    line.emplaceBack(h.saller);
    return line;
}

// The answer's lines in the given order of the headers, with the names and
// the amounts no header stores, each read once: the headers' own query then
// joins nothing and its cost stays low enough for the engine to run it
// plainly.
QVector<QVariantList> linesOf(Database &db, const Headers &read, const std::vector<int> &order)
{
    const KeyedLookup names(db, u"SELECT k.id, COALESCE(a.nameacc, '') FROM k LEFT JOIN MainAcc a ON a.id = k.id"_s,
                            {}, read.accounts);
    const KeyedLookup figures(db,
                              u"SELECT k.id, "_s + InvoicePayable::figures()
                                  + u" FROM k JOIN MainWorkOnStuff m ON m.id = k.id "_s
                                  + InvoicePayable::joins(u"SELECT id FROM k"_s),
                              {}, read.unstored);
    QVector<QVariantList> lines;
    lines.reserve(qsizetype(order.size()));
    for (int i : order) {
        const Header &h = read.rows[size_t(i)];
        qint64 payable = h.payable;
        if (!h.stored) {
            // A header gone since it was read has no amount.
            const QVariantList &figured = figures.valuesOf(h.id);
            payable = figured.isEmpty() ? 0 : InvoicePayable::of(figured, 0);
        }
        lines.append(lineOf(h, read.dates.at(h.date), names.valuesOf(h.acc).value(0), payable));
    }
    return lines;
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
    // SQLite reads the headers in date order from the index of kind, date
    // and id, which holds every column read. PostgreSQL could sort a
    // period's rows past its working memory, on disk, when it reads them
    // from the table: it reads them as they come, and they are ordered here.
    const bool engineOrders = !c.db().dialect().isPostgres();
    if (engineOrders)
        sql += u" ORDER BY m.DocDate DESC, m.id DESC"_s;
    const Headers read = readHeaders(c.db(), sql, params);
    std::vector<int> order;
    if (engineOrders) {
        order.resize(read.rows.size());
        std::iota(order.begin(), order.end(), 0);
    } else {
        order = latestFirst(c.db(), read);
    }
    QVector<QVariantList> lines = linesOf(c.db(), read, order);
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
