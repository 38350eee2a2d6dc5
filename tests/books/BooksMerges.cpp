/*
 * Runs one random voucher merge through the merge form and checks what it did to the voucher rows.
 * The step photographs rows, dates, merge marks and trade sides before the merge, reads rows and
 * dates again after it, and judges each row that changed voucher by comparing the two. The
 * snapshots must be taken first, since a merged voucher may no longer exist afterwards. At the end
 * the book's typed documents are brought in line with the vouchers their rows now sit in, so that
 * later steps find them.
 */
#include "BooksMerges.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "accounts/TForm_DocManage.h"
#include "platform/data/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every voucher row as it stands: its id, its voucher and what it posts.
struct Rows
{
    QHash<qint64, qint64> voucherOf;   // row id → voucher id
    // Each entry starts with the row id, so two rows that traded their amounts would still show as
    // a change.
    QStringList posted;                // what the rows post, without their voucher, sorted
};

Rows rowsNow(Database &db)
{
    // Column 0 is the row id and column 1 its voucher; the cells from column 2 on make the posting
    // text. A row 5 in voucher 9 on account 101 gives "5|101|...", the same text after it moves to
    // voucher 12.
    Rows out;
    const DataSet ds = db.query(u"SELECT id, Id_Main, Id_Acc, IDTafsili, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
                                "RowDesc FROM RowDoc"_s);
    for (const QVariantList &r : ds.allRows()) {
        out.voucherOf.insert(r.at(0).toLongLong(), r.at(1).toLongLong());
        QStringList cells;
        for (int i = 2; i < r.size(); ++i)
            cells << r.at(i).toString();
        out.posted << r.at(0).toString() + u'|' + cells.join(u'|');
    }
    // The query sets no order, so the lists are sorted to make two snapshots comparable with a
    // plain inequality.
    std::sort(out.posted.begin(), out.posted.end());
    return out;
}

// Covers vouchers of every period and status, so a missing key means the voucher does not exist;
// the step relies on that to find joined vouchers.
QHash<qint64, QString> voucherDates(Database &db)
{
    QHash<qint64, QString> out;
    for (const QVariantList &r : db.query(u"SELECT id, DocDate FROM MainDoc"_s).allRows())
        out.insert(r.at(0).toLongLong(), r.at(1).toString());
    return out;
}

// The days that hold two live vouchers or more: the days a merge changes.
QStringList daysToMerge(Database &db)
{
    QStringList out;
    // The fixed order of days lets the same draw pick the same day again.
    const DataSet ds = db.query(u"SELECT DocDate FROM MainDoc WHERE YearsID = :y AND Ts4StatusDoc = 11 AND DocType <> 11 "
                                "GROUP BY DocDate HAVING COUNT(*) > 1 ORDER BY DocDate"_s,
                                {{u"y"_s, BooksCompany::kYears}});
    for (const QVariantList &r : ds.allRows())
        out << r.at(0).toString();
    return out;
}

// A voucher can hold rows of several documents, so the document's source codes pick out its own.
// It looks under the document's header and so has to run before the merge moves the rows.
QList<qint64> ownRows(Database &db, const BooksDocument &d)
{
    QStringList codes;
    for (int c : d.sourceCodes)
        codes << QString::number(c);
    QList<qint64> out;
    const DataSet ds = db.query(u"SELECT id FROM RowDoc WHERE Id_Main = :h AND InpUnit_Code IN (%1)"_s.arg(codes.join(u", "_s)),
                                {{u"h"_s, d.header}});
    for (const QVariantList &r : ds.allRows())
        out << r.at(0).toLongLong();
    return out;
}

// Each voucher's GroupNum: 1 once a merge made it.
QHash<qint64, int> mergedBefore(Database &db)
{
    QHash<qint64, int> out;
    for (const QVariantList &r : db.query(u"SELECT id, GroupNum FROM MainDoc"_s).allRows())
        out.insert(r.at(0).toLongLong(), r.at(1).toInt());
    return out;
}

// The side of the trade a voucher row posts for, by its source code: a
// sale, its pre-invoice or order and their sub-codes; a purchase and its.
enum class Side { None, Sale, Purchase };

// For example 613 is a sale and 713 a purchase, while 618 falls outside both ranges and has no
// side.
Side sideOf(int code)
{
    if (code == 6 || code == 62 || code == 63 || (code >= 611 && code <= 617))
        return Side::Sale;
    if (code == 7 || code == 72 || code == 73 || (code >= 711 && code <= 717))
        return Side::Purchase;
    return Side::None;
}

// The sides each voucher's rows post for.
QHash<qint64, QSet<Side>> sidesOfVouchers(Database &db)
{
    QHash<qint64, QSet<Side>> out;
    // Rows without a side add nothing, so a voucher made only of such rows has no key and reads as
    // an empty set.
    for (const QVariantList &r : db.query(u"SELECT Id_Main, InpUnit_Code FROM RowDoc"_s).allRows())
        if (const Side side = sideOf(r.at(1).toInt()); side != Side::None)
            out[r.at(0).toLongLong()].insert(side);
    return out;
}

// Sets the form's choices by the object names of its widgets, which must match the form, and
// returns whether the form ran the merge. An empty day means the whole period.
bool merge(BooksCompany &company, const QString &day, bool newOnly, bool byDay)
{
    VoucherToolServices services;
    services.connection = &company.connection();
    services.prompts = &company.prompts();
    services.details = &company.app();
    services.logError = [](const QString &, const QString &) {};
    TForm_DocManage form(services);
    form.prepare();
    const auto radio = [&form](const char *name) {
        return form.findChild<QRadioButton *>(QLatin1String(name));
    };
    radio(byDay ? "RadioButton_Date2One" : "RadioButton_Type2One")->setChecked(true);
    radio(day.isEmpty() ? "Radio_AllDocInYears" : "Radio_OneDate")->setChecked(true);
    form.findChild<QLineEdit *>(u"Mask_Date"_s)->setText(day);
    radio(newOnly ? "RzRadio_Work2NewDoc" : "RzRadio_Work2AllDoc")->setChecked(true);
    return form.runMerge();
}

} // namespace

bool BooksMerges::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    Database &db = company.db();
    const QStringList days = daysToMerge(db);
    // With no day to merge the step still runs, over the whole period, and oneOf is not asked to
    // pick from an empty list.
    const QString day = days.isEmpty() || draw.chance(25) ? QString() : draw.oneOf(days);
    const bool newOnly = draw.chance(30);
    const bool byDay = draw.chance(40);
    // Noted before the merge runs, so the choices are in the log even when the form refuses.
    log.note(u"merge %1 %2%3"_s.arg(byDay ? u"by day"_s : u"by subject"_s, day.isEmpty() ? u"every day"_s : day,
                                    newOnly ? u", new vouchers only"_s : QString()));
    const Rows before = rowsNow(db);
    const QHash<qint64, QString> datesBefore = voucherDates(db);
    const QHash<qint64, int> groupsBefore = mergedBefore(db);
    const QHash<qint64, QSet<Side>> sidesBefore = sidesOfVouchers(db);
    // The row ids are kept by document, because after the merge they are the only way to trace
    // where a vanished voucher went.
    QHash<BooksDocument *, QList<qint64>> typed;
    for (BooksDocument *d : book.live())
        if (d->ownVoucher)
            typed.insert(d, ownRows(db, *d));
    if (!merge(company, day, newOnly, byDay)) {
        failure = u"the voucher merge did not run: "_s + company.takeMessages().join(u" / "_s);
        return false;
    }
    const Rows after = rowsNow(db);
    const QHash<qint64, QString> datesAfter = voucherDates(db);
    // As every entry carries its row id, this also catches rows added or lost, and from here on
    // both snapshots hold the same ids.
    if (after.posted != before.posted) {
        failure = u"the voucher merge changed what voucher rows post"_s;
        return false;
    }
    QStringList wrong;
    for (auto it = after.voucherOf.cbegin(); it != after.voucherOf.cend(); ++it) {
        const qint64 was = before.voucherOf.value(it.key());
        if (was == it.value())
            continue;
        // The old voucher's date comes from before the merge, as it may be gone now; the new one's
        // comes from after, as the merge may have created it.
        if (datesBefore.value(was) != datesAfter.value(it.value()))
            wrong << u"row %1 moved from voucher %2 of %3 to voucher %4 of %5"_s.arg(it.key())
                         .arg(was)
                         .arg(datesBefore.value(was))
                         .arg(it.value())
                         .arg(datesAfter.value(it.value()));
        // Only new vouchers: a voucher merged before neither gives nor takes rows.
        if (newOnly && (groupsBefore.value(was) != 0 || groupsBefore.value(it.value()) != 0))
            wrong << u"row %1 moved from voucher %2 to voucher %3, one of them merged before"_s.arg(it.key())
                         .arg(was)
                         .arg(it.value());
        // By subject: a sale's voucher and a purchase's stay apart.
        const QSet<Side> joined = sidesBefore.value(was) + sidesBefore.value(it.value());
        // A sale's voucher joined into a purchase's is reported. A source that already held both
        // sides is let through, since the merge did not mix them.
        if (!byDay && joined.contains(Side::Sale) && joined.contains(Side::Purchase)
            && !(sidesBefore.value(was).contains(Side::Sale) && sidesBefore.value(was).contains(Side::Purchase)))
            wrong << u"the merge by subject joined voucher %1 into voucher %2, a sale's and a purchase's"_s.arg(was).arg(
                it.value());
    }
    // By day, over every voucher: each day merged is left with one voucher.
    if (byDay && !newOnly)
        for (const QString &left : daysToMerge(db))
            if (day.isEmpty() || left == day)
                wrong << u"the merge by day left %1 with more than one voucher"_s.arg(left);
    // A typed voucher that was joined into another lives on in it: the
    // walk's record of the one it joined takes its rows.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        BooksDocument &d = *it.key();
        // A voucher that still exists keeps its record, and one without rows leaves no trace to
        // follow.
        if (datesAfter.contains(d.header) || it.value().isEmpty())
            continue;
        // The first of the document's rows stands for all of them.
        const qint64 into = after.voucherOf.value(it.value().first());
        BooksDocument *joined = nullptr;
        for (BooksDocument *other : book.live())
            if (other->ownVoucher && other->header == into)
                joined = other;
        log.note(u"voucher %1 joined voucher %2"_s.arg(d.header).arg(into));
        // No live typed document has the target as its header, so this one takes it over. If typed
        // vouchers 4 and 7 both went into a new 12, the first handled gets header 12 and the
        // second then finds it and joins it.
        if (!joined) {
            d.header = into;
            continue;
        }
        joined->postings << d.postings;
        joined->summary += u" + "_s + d.summary;
        // The codes are merged without repeats, so that ownRows finds the rows of both documents
        // under the one header.
        for (int code : d.sourceCodes)
            if (!joined->sourceCodes.contains(code))
                joined->sourceCodes << code;
        // Its postings now count under the joined document, and leaving it live would count them
        // twice.
        d.deleted = true;
    }
    if (!wrong.isEmpty()) {
        // At most the first four findings are shown.
        failure = u"the voucher merge joined vouchers of other days: "_s + wrong.mid(0, 4).join(u"; "_s);
        return false;
    }
    return true;
}
