/*
 * Reads what a production's voucher needs, the stores' accounts and the stored made rows, and
 * writes or removes its debit and credit rows through stored procedures. The rows are tagged with
 * the production kind and id, and removeEarlier() passes the same two values to find them again.
 * An edit therefore has to call it before postAll(), or the old pairs would stay beside the new
 * ones.
 */
#include "goods/production/MadeStuffVoucher.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;

} // namespace

QString MadeStuffVoucher::Store::shownName() const
{
    return name.isEmpty() ? QString::number(key) : name;
}

MadeStuffVoucher::Store MadeStuffVoucher::storeOf(qint64 key) const
{
    Store s;
    s.key = key;
    // A key of 0 or less is not looked up; like a key that finds no row, it gives a store with
    // both accounts 0, which complete() rejects.
    if (key <= 0)
        return s;
    const DataSet row = m_ctx.caller.call(u"AV_ReportStore"_s,
                                          {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, key}, {u"@Creator_In"_s, 0}});
    if (row.allRows().isEmpty())
        return s;
    const QVariantList &first = row.allRows().first();
    s.name = first.at(row.fieldIndex(u"name"_s)).toString();
    s.buy = first.at(row.fieldIndex(u"IdAcc4InpLv01_Buy"_s)).toLongLong();
    s.made = first.at(row.fieldIndex(u"IdAcc4InpLv03_TrueCreated"_s)).toLongLong();
    return s;
}

void MadeStuffVoucher::removeEarlier(qint64 idMain) const
{
    m_ctx.caller.call(u"AA_DelSome_RowDoc"_s,
                      {{u"@Id_Main"_s, 0}, {u"@InpUnit_Code"_s, kProduction}, {u"@Id_InpUnit"_s, idMain}});
}

QString MadeStuffVoucher::describe(qint64 idMain, const QString &paperNum, const QString &explanation)
{
    QString text = u"کالای ساخته شده -ش: "_s + QString::number(idMain);
    const QString paper = paperNum.trimmed();
    // A paper number of "0" counts as none. Id 15 with paper "7" and no explanation ends in "15
    // -7"; with paper "0" it ends in "15".
    if (!paper.isEmpty() && paper != u"0"_s)
        text += u" -"_s + paper;
    if (!explanation.trimmed().isEmpty())
        text += u" -"_s + explanation.trimmed();
    return text;
}

QList<MadeStuffVoucher::MadeRow> MadeStuffVoucher::storedRowsOf(qint64 idMain) const
{
    const DataSet ds = m_ctx.caller.call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, idMain}});
    const auto field = [&ds](const QVariantList &row, const char16_t *name) {
        return row.at(ds.fieldIndex(QString::fromUtf16(name)));
    };
    QList<MadeRow> out;
    for (const QVariantList &row : ds.allRows())
        out.append({field(row, u"StoreKeyNum").toLongLong(), field(row, u"ValueUnit01").toDouble(),
                    field(row, u"Fee").toDouble(), field(row, u"StuffDesc").toString(),
                    field(row, u"IdCostCentral").toLongLong(), field(row, u"IdProjectCentral").toLongLong()});
    return out;
}

void MadeStuffVoucher::post(qint64 voucher, qint64 idMain, const Store &store, qint64 amount, const QString &text,
                            qint64 costCentre, qint64 project) const
{
    postAll(voucher, idMain, {{store, amount, text, costCentre, project}});
}

void MadeStuffVoucher::postAll(qint64 voucher, qint64 idMain, const QList<Pair> &pairs) const
{
    if (pairs.isEmpty())
        return;
    // appendRow() below fills these columns by position, so both lists must change together.
    DataSet rows({u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s,
                  u"Id_InpUnit"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s});
    const qint64 user = qint64(m_ctx.app.UserID);
    // The made-goods row first, the stock row second, whatever the sign: a
    // value below zero only turns their sides round (the re-posting at
    // average finds each pair's rows by that order).
    for (const Pair &p : pairs) {
        // The amounts written stay positive and the sign picks the side: 500 debits made and
        // credits buy, while -500 credits made with 500 and debits buy with 500.
        const bool turned = p.amount < 0;
        const qint64 amount = turned ? -p.amount : p.amount;
        rows.appendRow({voucher, p.store.made, p.text, turned ? 0 : amount, turned ? amount : 0, kProduction, idMain,
                        p.costCentre, p.project, user});
        // The buy row carries 0 for cost centre and project, so only the made-goods row is charged
        // to them.
        rows.appendRow({voucher, p.store.buy, p.text, turned ? amount : 0, turned ? 0 : amount, kProduction, idMain, 0,
                        0, user});
    }
    m_ctx.caller.call(u"AC_ConfigRowDoc_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
}
