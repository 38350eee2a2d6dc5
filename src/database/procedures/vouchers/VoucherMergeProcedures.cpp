#include "database/procedures/NonNullText.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/vouchers/VoucherProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QMap>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAllOfADay = 11;      // @Ts4AllOrType: every voucher of a day in one
constexpr int kNewOnly = 12;        // @WhatDoc_In: only vouchers not merged before
constexpr int kMerged = 1;          // GroupNum of a voucher made by merging

// The subject a voucher's source kind belongs to when a day is merged by
// subject: sales, purchases, returns, paid and received cheques, cash, bank,
// store documents and production each make one voucher; manual vouchers
// another.
int subjectOf(int kind)
{
    if (kind == 6 || (kind >= 60 && kind <= 69) || (kind >= 600 && kind <= 699))
        return 6;
    if (kind == 7 || (kind >= 70 && kind <= 79) || (kind >= 700 && kind <= 799))
        return 7;
    if (kind == 2 || (kind >= 20 && kind <= 29))
        return 2;
    if (kind == 3 || (kind >= 30 && kind <= 39))
        return 3;
    if (kind == 1101 || kind == 1102)
        return 1101;
    if (kind >= 1151 && kind <= 1155)
        return 1151;
    if (kind >= 601701 && kind <= 607706)
        return 601701;
    if (kind >= 67001 && kind <= 67999)
        return 67001;
    return kind;
}

// Moves the rows of the other vouchers of a group into the first one, points
// the documents that named those vouchers at it, and removes their headers.
// A group whose joined debits or credits could no longer be summed is
// refused before any row moves.
void mergeInto(Database &db, qint64 target, const QList<qint64> &others, int subject, const QString &date)
{
    AutoPosting joined(db, {target, 0, 0, 0});
    for (const qint64 other : others) {
        const DataSet sums = db.query(u"SELECT COALESCE(SUM(RialBed), 0), COALESCE(SUM(RialBes), 0) FROM RowDoc "
                                      "WHERE Id_Main = :other"_s,
                                      {{u"other"_s, other}});
        joined.checkTotals(sums.allRows().value(0).value(0).toLongLong(), sums.allRows().value(0).value(1).toLongLong());
    }
    for (const qint64 other : others) {
        const QVariantMap p{{u"target"_s, target}, {u"other"_s, other}};
        db.exec(u"UPDATE RowDoc SET Id_Main = :target WHERE Id_Main = :other"_s, p);
        db.exec(u"UPDATE MainChek SET ID_Doc = :target WHERE ID_Doc = :other"_s, p);
        db.exec(u"UPDATE MainWorkOnStuff SET ID_Doc = :target WHERE ID_Doc = :other"_s, p);
        db.exec(u"UPDATE MainMadeStuff SET ID_Doc = :target WHERE ID_Doc = :other"_s, p);
        db.exec(u"DELETE FROM MainDoc WHERE id = :other"_s, {{u"other"_s, other}});
    }
    ChequeMovements::showHeaders(db, u"SELECT m.id FROM MainChek m WHERE m.ID_Doc = :target"_s,
                                 {{u"target"_s, target}});
    db.exec(u"UPDATE MainDoc SET GroupNum = :merged, InpUnit_Code = :subject, DecisiveNum = 0, "
            "Explanation = :explan, EditDate = CURRENT_TIMESTAMP WHERE id = :target"_s,
            {{u"merged"_s, kMerged},
             {u"subject"_s, subject},
             {u"explan"_s, u"ادغام اسناد تاریخ "_s + date},
             {u"target"_s, target}});
}

// Joins the live vouchers of each day of the period (or of one day) into one
// voucher, or into one per subject. The opening voucher and the closing
// vouchers stay as they are; with "new only" vouchers merged before are left
// alone too. Merged vouchers lose their final number. Answers the number of
// vouchers that were joined into others.
DataSet aaGroupNum2AllDoc(ProcedureContext &c)
{
    const bool allOfADay = c.integer(u"@Ts4AllOrType"_s) == kAllOfADay;
    const QString date = nonNullText(c.text(u"@DocDate_In"_s)).trimmed();
    const bool newOnly = c.integer(u"@WhatDoc_In"_s) == kNewOnly;
    const DataSet vouchers = c.db().query(
        u"SELECT id, DocDate, InpUnit_Code FROM MainDoc WHERE YearsID = :years AND Ts4StatusDoc = 11 "
        "AND DocType <> 11 AND Ts4Closed = 0 AND (:date = '' OR DocDate = :date) "
        "AND (:newOnly = 0 OR GroupNum = 0) ORDER BY DocDate, id"_s,
        {{u"years"_s, c.int64(u"@YearsID_In"_s)}, {u"date"_s, date}, {u"newOnly"_s, newOnly ? 1 : 0}});
    QMap<QPair<QString, int>, QList<qint64>> groups;
    for (const QVariantList &row : vouchers.allRows()) {
        const int subject = allOfADay ? 0 : subjectOf(row.value(2).toInt());
        groups[{row.value(1).toString(), subject}].append(row.value(0).toLongLong());
    }
    int joined = 0;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        mergeInto(c.db(), it.value().first(), it.value().mid(1), it.key().second, it.key().first);
        joined += int(it.value().size()) - 1;
    }
    return DataSet::expr1(joined);
}

} // namespace

void registerVoucherMergeProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_GroupNum2AllDoc"_s, {u"@Ts4AllOrType"_s, u"@DocDate_In"_s, u"@WhatDoc_In"_s, u"@YearsID_In"_s},
                 aaGroupNum2AllDoc);
}
