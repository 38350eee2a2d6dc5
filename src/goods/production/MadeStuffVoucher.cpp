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
    if (!paper.isEmpty() && paper != u"0"_s)
        text += u" -"_s + paper;
    if (!explanation.trimmed().isEmpty())
        text += u" -"_s + explanation.trimmed();
    return text;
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
    DataSet rows({u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s,
                  u"Id_InpUnit"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s});
    const qint64 user = qint64(m_ctx.app.UserID);
    for (const Pair &p : pairs) {
        rows.appendRow({voucher, p.store.made, p.text, p.amount, 0, kProduction, idMain, p.costCentre, p.project,
                        user});
        rows.appendRow({voucher, p.store.buy, p.text, 0, p.amount, kProduction, idMain, 0, 0, user});
    }
    m_ctx.caller.call(u"AC_ConfigRowDoc_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(rows)}});
}
