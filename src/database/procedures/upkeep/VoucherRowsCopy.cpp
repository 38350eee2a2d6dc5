/*
 * Copies one voucher header and a list of voucher rows from a source database into the target in
 * two steps, each run under its own failure text. The header goes first because its new id is what
 * the rows are tied to. Period, user, day and date come from the call's parameters, while texts,
 * amounts and account ids are carried over as read. One column list per table drives both the
 * reading and the binding, so its names must match the placeholders of the insert.
 */
#include "VoucherRowsCopy.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/upkeep/CopySource.h"
#include "database/procedures/upkeep/CopyStep.h"
#include "database/procedures/upkeep/TargetCompanyProcedures.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureContext.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

const QString VoucherRowsCopy::kHeaderFailed = u"Er02_خطا در جابجایی سند ها -- 2 -- "_s;
const QString VoucherRowsCopy::kNoHeader = u"Er03_خطا در جابجایی سند ها -- 3 -- "_s;
const QString VoucherRowsCopy::kRowsFailed = u"Er04_خطا در جابجایی سند ها -- 4 -- "_s;

namespace {

const QString kVoucherSeries = u"MainDoc"_s;
// MAX over a period without vouchers gives null, not 0.
const QString kVoucherSeed = u"SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"_s;

// The values the new voucher takes from the call and not from the source. They are read once and
// used for the header and its rows alike.
struct Target
{
    int years = 0;
    int user = 0;
    int day = 0;
    QString date;
};

Target targetOf(ProcedureContext &c)
{
    return {c.integer(u"@YearsID4Last"_s), c.integer(u"@IDCreateUser4Last"_s), c.integer(u"@DayNum4Last"_s),
            c.text(u"@DocDate4Last"_s)};
}

// Binds a row read from the source under the names of its columns as the
// query listed them: the engines differ in the case of the names they give.
void bindRow(QVariantMap &values, const QStringList &columns, const QVariantList &row)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        values.insert(columns.at(i), row.value(i));
}

// These names are the select list and the placeholder names at once. A new column also needs its
// place in the INSERT text; one added only here would be read and never stored.
const QStringList kHeaderColumns{u"Explanation"_s,  u"GroupNum"_s,   u"SolarDateCreate"_s, u"SolarTimeCreate"_s,
                                 u"Date4Print"_s,   u"Time4Print"_s, u"IDUser4Print"_s,    u"InpUnit_Code"_s};
// Account, currency and centre ids are stored unchanged, so they are taken to mean the same in
// both companies.
const QStringList kRowColumns{u"Id_Acc"_s,          u"IDTafsili"_s,       u"RowDesc"_s,         u"RialBed"_s,
                              u"RialBes"_s,         u"Id_Currency"_s,     u"IdCostCentral"_s,   u"IdProjectCentral"_s,
                              u"SolarDateCreate"_s, u"SolarTimeCreate"_s, u"SolarDateEdit"_s,   u"SolarTimeEdit"_s};

// Answers the new header's id, or 0 when the source has no such voucher; in that case no number is
// drawn. The number is the second of a block of two: with 40 as the highest, the block is 41 and
// 42, and the voucher gets 42.
qint64 copyHeader(Database &source, Database &target, qint64 sourceId, const Target &t)
{
    const DataSet h = source.query(u"SELECT "_s + kHeaderColumns.join(u", "_s) + u" FROM MainDoc WHERE id = :id"_s,
                                   {{u"id"_s, sourceId}});
    if (h.RecordCount() == 0)
        return 0;
    // The number skips one, as copies always have: the highest plus 2.
    const int number = DocumentNumbers::nextBlock(target, kVoucherSeries, t.years, kVoucherSeed, {}, 2) + 1;
    // The daily number comes from the target's own vouchers and skips none, unlike the period
    // number above.
    const int dayNumber = nextDailyVoucherNumber(target, t.years, t.day);
    QVariantMap v{{u"number"_s, number}, {u"day"_s, t.day},         {u"dayNum"_s, dayNumber},
                  {u"date"_s, t.date},   {u"user"_s, t.user},       {u"years"_s, t.years}};
    bindRow(v, kHeaderColumns, h.allRows().constFirst());
    // DecisiveNum is written as 0, not as the marker that the clean-up of interrupted copies looks
    // for. Undoing a failed copy therefore rests on the transaction alone.
    return target.insert(
        u"INSERT INTO MainDoc (ID4_UnYr, DecisiveNum, IdReference, DayNum, DocDayNum, DocDate, Explanation, "
          "GroupNum, SolarDateCreate, SolarTimeCreate, Date4Print, Time4Print, IDUser4Print, InpUnit_Code, "
          "Decisive, DocType, Id_CreateUser, Ts4StatusDoc, Ts4Print, YearsID) "
          "VALUES (:number, 0, 0, :day, :dayNum, :date, :Explanation, :GroupNum, :SolarDateCreate, "
          ":SolarTimeCreate, :Date4Print, :Time4Print, :IDUser4Print, :InpUnit_Code, 0, 0, :user, 11, 0, :years)"_s,
        v, u"id"_s);
}

void copyRows(Database &source, Database &target, const QString &rowIds, qint64 voucher, const Target &t)
{
    const IdListBinding ids = IdListBinding::of(rowIds);
    // An empty list ends the step before a query with an empty IN list could be built. The header
    // is already inserted by then and stays without rows.
    if (ids.isEmpty())
        return;
    // Rows are picked by id alone, so they may come from several source vouchers. An id given
    // twice yields one row, and the order is that of the ids, not of the list.
    const DataSet rows = source.query(u"SELECT "_s + kRowColumns.join(u", "_s) + u" FROM RowDoc WHERE id IN ("_s
                                          + ids.placeholders + u") ORDER BY id"_s,
                                      ids.values);
    const QString insert =
        u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, Id_Currency, IdCostCentral, "
          "IdProjectCentral, SolarDateCreate, SolarTimeCreate, SolarDateEdit, SolarTimeEdit, InpUnit_Code, "
          "Id_InpUnit, Id_InpUnitMain, Id_CreateUser, ID_EditUser, IDUser4RowViewSel) "
          "VALUES (:main, :Id_Acc, :IDTafsili, :RowDesc, :RialBed, :RialBes, :Id_Currency, :IdCostCentral, "
          ":IdProjectCentral, :SolarDateCreate, :SolarTimeCreate, :SolarDateEdit, :SolarTimeEdit, 0, 0, 0, :user, "
          "0, 0)"_s;
    for (const QVariantList &row : rows.allRows()) {
        QVariantMap v{{u"main"_s, voucher}, {u"user"_s, t.user}};
        bindRow(v, kRowColumns, row);
        // This has to follow bindRow: it replaces the raw text stored under the same key.
        v.insert(u"RowDesc"_s, VoucherRowsCopy::withoutDigits(v.value(u"RowDesc"_s).toString()));
        target.exec(insert, v);
    }
}

} // namespace

QString VoucherRowsCopy::withoutDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Only the ASCII digits go. "Invoice 1205 paid" becomes "Invoice  paid" with both spaces kept,
    // and Persian digits such as ۱۲ stay.
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            out.append(ch);
    return out;
}

DataSet VoucherRowsCopy::run(ProcedureContext &c)
{
    Database &target = c.db();
    const Target t = targetOf(c);
    qint64 voucher = 0;
    std::unique_ptr<CopySource> source;
    // Opening the source belongs to the header's step, so a company that can't be opened is
    // reported under the header's text. The connection is held outside the lambda because the rows
    // are read through it later.
    CopyStep::run(kHeaderFailed, [&] {
        source = std::make_unique<CopySource>(target, c.text(u"@DB4First"_s));
        voucher = copyHeader(source->db(), target, c.int64(u"@IDMn4First"_s), t);
    });
    // Stops before any row could be written with 0 as its voucher.
    if (voucher <= 0)
        throw DbError::fromEngine(kNoHeader + u"\nNo source voucher %1"_s.arg(c.int64(u"@IDMn4First"_s)),
                                  DbError::Kind::Other, kNoHeader);
    CopyStep::run(kRowsFailed, [&] { copyRows(source->db(), target, c.text(u"@IDRowDoc4Insert"_s), voucher, t); });
    DataSet out({u"Expt1"_s});
    out.appendRow({voucher});
    return out;
}
