#include "InvoicePickerProcedures.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/EngineTextOrder.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/KeyedLookup.h"
#include "database/procedures/ParallelScan.h"
#include "database/procedures/ReadAhead.h"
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

// The columns read, in their order; the kind comes last, read only when
// more than one kind is listed.
enum Column { CId, CNumber, CPaper, CDate, CAcc, CWorkDate, CSaller, CPayable, CUnstored, CKind };

// The workers beside the server's own process that scan the headers: with
// three the scan gains no more.
constexpr int kScanWorkers = 2;

// The places of a line's values.
enum Place { LId, LKind, LWorkName, LNumber, LPaper, LDate, LAcc, LName, LPayable, LWorkDate, LSaller, kLineSize };

// The caption of the kind of the line before, made again only when the
// kind changes. Each caption is a copy of its own, shared by the lines of
// one read only: lines read on another thread at the same time count their
// users elsewhere, and the two threads do not take turns at one count.
class KindCaption
{
public:
    const QString &of(int kind)
    {
        if (kind != m_kind || m_caption.isNull()) {
            m_kind = kind;
            const QString name = workName(kind);
            m_caption = QString(name.constData(), name.size());
        }
        return m_caption;
    }

private:
    int m_kind = 0;
    QString m_caption;
};

// What the headers' read gives: a line for each header, made in place as
// its row is read, with the name of its counterparty still to be looked up;
// beside them what the lines are ordered and completed by.
struct Listed
{
    QVector<QVariantList> lines;
    std::vector<qint64> ids;        // the header of each line
    std::vector<qint64> accounts;   // the counterparty of each line
    std::vector<int> datePlaces;    // each line's date, a place in dates
    QStringList dates;
    QSet<qint64> distinctAccounts;
    std::vector<int> unstored;      // lines whose amount the header does not store
};

// The lines straight from the rows read, each value read typed, once; the
// engine steps through the rows on a worker a chunk ahead of the lines made
// here (ReadAhead). A period repeats a few hundred dates over many thousand
// headers: each date is made once and shared by every line that holds it.
// kind, when above 0, is the one kind every header read has.
Listed readLines(Database &db, const QString &sql, const QVariantMap &params, int kind)
{
    Listed read;
    TextPool dates;   // read in date order: the date of the row before needs no look-up
    TextPool workDates;
    KindCaption captions;
    qint64 lastAccount = 0;
    using ReadAhead::Read;
    QList<Read> columns{Read::Whole, Read::Whole, Read::Text,  Read::Text,  Read::Whole,
                        Read::Text,  Read::Whole, Read::Whole, Read::Whole};
    if (kind <= 0)
        columns << Read::Whole;
    ReadAhead::each(db, sql, params, columns, [&](const DirectQuery::Row &h) {
        const int lineKind = kind > 0 ? kind : int(h.integer(CKind));
        const qint64 id = h.integer(CId);
        const qint64 account = h.integer(CAcc);
        const int date = dates.place(h.utf8(CDate));
        QVariantList line;
        line.reserve(kLineSize);
        line.emplaceBack(id);
        line.emplaceBack(lineKind);
        line.emplaceBack(captions.of(lineKind));
        line.emplaceBack(h.integer(CNumber));
        line.emplaceBack(QString::fromUtf8(h.utf8(CPaper)));
        line.emplaceBack(dates.texts().at(date));
        line.emplaceBack(account);
        line.emplaceBack();   // the name, once the names are read
        line.emplaceBack(h.integer(CPayable));
        line.emplaceBack(workDates.text(h.utf8(CWorkDate)));
        line.emplaceBack(h.integer(CSaller));
        if (h.integer(CUnstored) != 0)
            read.unstored.push_back(int(read.lines.size()));
        if (account != lastAccount || read.lines.isEmpty())
            read.distinctAccounts.insert(account);
        lastAccount = account;
        read.ids.push_back(id);
        read.accounts.push_back(account);
        read.datePlaces.push_back(date);
        read.lines.append(std::move(line));
    });
    read.dates = dates.texts();
    return read;
}

// The lines' places in the order "date descending, then id descending",
// the dates compared as the engine compares them: each line goes among the
// lines of its date's place among the distinct dates, which the engine
// orders, the latest first, in one pass over the lines; the few hundred
// lines of each date are then put by id.
std::vector<int> latestFirst(Database &db, const Listed &read)
{
    const EngineTextOrder order(db, QSet<QString>(read.dates.cbegin(), read.dates.cend()));
    std::vector<int> places;
    places.reserve(size_t(read.dates.size()));
    for (const QString &date : read.dates)
        places.push_back(order.placeOf(date));
    // A date the engine did not place (none is) would come after every other.
    const int latest = places.empty() ? 0 : *std::max_element(places.cbegin(), places.cend());
    const auto dateOf = [&](size_t line) { return size_t(latest - places[size_t(read.datePlaces[line])]); };
    std::vector<int> starts(size_t(latest) + 3, 0);
    for (size_t i = 0; i < read.datePlaces.size(); ++i)
        ++starts[dateOf(i) + 1];
    std::partial_sum(starts.cbegin(), starts.cend(), starts.begin());
    std::vector<int> sorted(read.datePlaces.size());
    std::vector<int> next(starts.cbegin(), starts.cend() - 1);
    for (size_t i = 0; i < read.datePlaces.size(); ++i)
        sorted[size_t(next[dateOf(i)]++)] = int(i);
    for (size_t d = 0; d + 1 < starts.size(); ++d)
        std::sort(sorted.begin() + starts[d], sorted.begin() + starts[d + 1],
                  [&read](int a, int b) { return read.ids[size_t(a)] > read.ids[size_t(b)]; });
    return sorted;
}

// The amounts no header stores, each worked out once from its figures; a
// header gone since it was read has no amount.
void completeAmounts(Database &db, Listed &read)
{
    if (read.unstored.empty())
        return;
    QList<qint64> ids;
    for (int i : read.unstored)
        ids << read.ids[size_t(i)];
    const QHash<qint64, qint64> payables = InvoicePayable::of(db, ids);
    for (int i : read.unstored)
        read.lines[i][LPayable] = QVariant(payables.value(read.ids[size_t(i)]));
}

// The answer's lines in the given order (none: as read), each with its
// counterparty's name, each name read once: the headers' own query then
// joins nothing and its cost stays low enough for the engine to run it
// plainly. The names are put in the order the lines were made, one after
// the other in memory; the lines are then put in order whole, their values
// untouched.
QVector<QVariantList> linesOf(Database &db, Listed &read, const std::vector<int> *order)
{
    const KeyedLookup names(db, u"SELECT k.id, COALESCE(a.nameacc, '') FROM k LEFT JOIN MainAcc a ON a.id = k.id"_s,
                            {}, read.distinctAccounts);
    for (qsizetype i = 0; i < read.lines.size(); ++i)
        read.lines[i][LName] = names.valuesOf(read.accounts[size_t(i)]).value(0);
    if (!order)
        return std::move(read.lines);
    QVector<QVariantList> lines;
    lines.reserve(qsizetype(order->size()));
    for (int i : *order)
        lines.append(std::move(read.lines[i]));
    return lines;
}

// The headers' lines as read. PostgreSQL reads a period's headers, most of
// a wide table, from the table itself: the scan is shared among a few
// workers.
Listed readHeaders(Database &db, const QString &sql, const QVariantMap &params, int kind)
{
    const ParallelScan parallel(db, kScanWorkers);
    return readLines(db, sql, params, kind);
}

DataSet avReportOnlyMainWorkStuff(ProcedureContext &c)
{
    const IdListBinding kinds = IdListBinding::of(c.text(u"@IDInput_Str"_s));
    // One kind listed is every line's kind: it is not read.
    const int kind = kinds.values.size() == 1 ? int(kinds.values.first().toLongLong()) : 0;
    QString sql = u"SELECT m.id, m.Id_WokInput, m.PaperNum, m.DocDate, m.Id_Acc, m.WorkDate, m.IDSaller, "
                  "m.FeePayable, CASE WHEN m.FeePayable IS NULL THEN 1 ELSE 0 END"_s
                  + (kind > 0 ? QString() : u", m.ID_Input"_s) + u" FROM MainWorkOnStuff m WHERE m.YearsID = :years"_s;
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
    if (!kinds.isEmpty()) {
        sql += u" AND m.ID_Input IN ("_s + kinds.placeholders + u")"_s;
        params.insert(kinds.values);
    }
    // SQLite reads the headers in date order from the index of kind, date
    // and id, which holds every column read. PostgreSQL could sort a
    // period's rows past its working memory, on disk, when it reads them
    // from the table: it reads them as they come, and they are ordered here.
    // A long period is read whole on the one connection: read in parts at
    // once on connections of their own it took longer, its lines made on
    // other threads and freed on this one.
    const bool engineOrders = !c.db().dialect().isPostgres();
    Listed read = engineOrders ? readLines(c.db(), sql + u" ORDER BY m.DocDate DESC, m.id DESC"_s, params, kind)
                               : readHeaders(c.db(), sql, params, kind);
    completeAmounts(c.db(), read);
    std::vector<int> order;
    if (!engineOrders)
        order = latestFirst(c.db(), read);
    QVector<QVariantList> lines = linesOf(c.db(), read, engineOrders ? nullptr : &order);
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
