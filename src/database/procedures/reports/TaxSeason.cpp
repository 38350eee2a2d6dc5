/*
 * Totals the invoices of one kind by counterparty and adds each party's tax and contact details.
 * taxSeason reads its parameters into an InvoiceHeaderList filter, fetches the amounts per
 * invoice, drops those outside the chosen account branch and sums the rest in a map keyed by
 * account. The details are looked up afterwards, for just the accounts that remain, and the rows
 * come out in ascending account id.
 */
#include "database/procedures/reports/TaxSeason.h"

#include "database/procedures/KeyedLookup.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoiceHeaderList.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Money.h"

#include <QMap>
#include <algorithm>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The account and every account below it in the chart.
QSet<qint64> branchOf(Database &db, qint64 root)
{
    // Maps each parent to its children from a single query, so the walk down the chart needs no
    // further reads.
    QMultiHash<qint64, qint64> children;
    for (const QVariantList &row : db.query(u"SELECT id, ID_Up FROM MainAcc"_s).allRows())
        children.insert(row.at(1).toLongLong(), row.at(0).toLongLong());
    QSet<qint64> branch{root};
    QList<qint64> open{root};
    while (!open.isEmpty()) {
        const qint64 id = open.takeLast();
        // An account already in the branch is not opened again, so the walk ends even if the ID_Up
        // links form a loop or the root is its own parent.
        for (const qint64 child : children.values(id))
            if (!branch.contains(child)) {
                branch.insert(child);
                open << child;
            }
    }
    return branch;
}

struct Party
{
    QString name;
    int kind = 0;
    // The list has its six zeros from the start because the adding loop runs to sums.size(); an
    // empty list would collect nothing.
    QList<qint64> sums = QList<qint64>(6, 0);
};

DataSet taxSeason(ProcedureContext &c)
{
    Database &db = c.db();
    InvoiceHeaderList::Filter f;
    f.years = c.int64(u"@YearsID_In"_s);
    f.from = nonNullText(c.text(u"@Date01_In"_s));
    f.to = nonNullText(c.text(u"@Date02_In"_s));
    const qint64 kind = c.int64(u"@IDInput_In"_s);
    f.kinds = IdListBinding::of(QString::number(kind));
    f.marketers = IdListBinding::of(QString::number(c.int64(u"@IDSaller_In"_s)));
    // A negative goods id is brought up to 0 before it reaches the filter.
    f.goods = std::max<qint64>(0, c.int64(u"@IDStuff_In"_s));
    const qint64 group = c.int64(u"@IDAcc_In"_s);
    DataSet out({u"Id_Acc"_s, u"IDInput_Out"_s, u"NameAcc"_s, u"MelliCode"_s, u"EconomyID"_s, u"CityName"_s,
                 u"Address01"_s, u"PostCode"_s, u"Tel01"_s, u"SumFeeTrueRow"_s, u"SumFeeDisCount"_s, u"SumFeeTax"_s,
                 u"SumllFeePluss"_s, u"SumAllFeeMinus"_s, u"SumFeePure"_s});
    if (kind <= 0)
        return out;
    const QList<InvoiceHeaderList::Amounts> invoices = InvoiceHeaderList::amountsOf(db, f);
    const QSet<qint64> branch = group > 0 ? branchOf(db, group) : QSet<qint64>();
    QMap<qint64, Party> parties;
    for (const InvoiceHeaderList::Amounts &a : invoices) {
        if (group > 0 && !branch.contains(a.account))
            continue;
        // The first invoice of an account creates its party with zero sums; later ones add to it,
        // and the name of the last one stands.
        Party &p = parties[a.account];
        p.name = a.accountName;
        p.kind = int(kind);
        // The answer's SumFeeTrueRow … SumFeePure are the list's amounts.
        for (qsizetype i = 0; i < p.sums.size(); ++i)
            p.sums[i] = Money::require(Money::add(p.sums[i], a.sums[size_t(i)]));
    }
    const QSet<qint64> keys(parties.keyBegin(), parties.keyEnd());
    // Both phone book subqueries take the entry with the lowest Id, so the address and the
    // telephone come from the same entry.
    const KeyedLookup details(
        db,
        u"SELECT k.id, COALESCE(d.MelliCode, ''), COALESCE(d.EconomyID, ''), COALESCE(ct.CityName, ''), "
          "COALESCE((SELECT p.Address01 FROM PhoneBook p WHERE p.Id = (SELECT MIN(q.Id) FROM PhoneBook q "
          "WHERE q.Id_Acc = k.id)), ''), COALESCE(d.PostCode, ''), "
          "COALESCE((SELECT p.Tel01 FROM PhoneBook p WHERE p.Id = (SELECT MIN(q.Id) FROM PhoneBook q "
          "WHERE q.Id_Acc = k.id)), '') "
          "FROM k LEFT JOIN DetailAcc d ON d.Id_Acc = k.id LEFT JOIN City ct ON ct.ID = d.CityID AND d.CityID > 0"_s,
        {}, keys);
    for (auto it = parties.cbegin(); it != parties.cend(); ++it) {
        QVariantList row{it.key(), it->kind, it->name};
        row << details.valuesOf(it.key());
        // Three leading cells and six details make nine; the padding keeps the sums starting under
        // SumFeeTrueRow when fewer details come back.
        while (row.size() < 9)
            row << QString();
        for (const qint64 sum : it->sums)
            row << sum;
        out.appendRow(row);
    }
    return out;
}

} // namespace

void registerTaxSeasonProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_TaxSeason169"_s,
                 {u"@IDStuff_In"_s, u"@IDAcc_In"_s, u"@IDInput_In"_s, u"@IDSaller_In"_s, u"@Date01_In"_s,
                  u"@Date02_In"_s, u"@Ts4SumWorkStuff2Acc_In"_s, u"@YearsID_In"_s},
                 taxSeason);
}
