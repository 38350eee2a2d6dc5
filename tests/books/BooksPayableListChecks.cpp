#include "BooksBook.h"
#include "BooksChecks.h"
#include "BooksCompany.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The invoice list of the period as its form asks for it in the company's
// mode, every kind, party and date: the payable it shows, by header id.
QHash<qint64, qint64> listedPayables(BooksCompany &company)
{
    const bool detail = company.detail();
    const DataSet list = company.connection().call(
        detail ? u"AV_ReportMainWorkStuffNew"_s : u"AV_ReportMainWorkStuff"_s,
        {{u"@IdMain"_s, 0},
         {detail ? u"@IdTafsili_In"_s : u"@IdAcc_In"_s, QString()},
         {u"@DocDate01"_s, QString()},
         {u"@DocDate02"_s, QString()},
         {u"@WorkDate01"_s, QString()},
         {u"@WorkDate02"_s, QString()},
         {detail ? u"@IDTafsiliSaller_In"_s : u"@IDSaller"_s, QString()},
         {u"@Ts4Print_In"_s, 0},
         {u"@IdStatus_In"_s, 0},
         {u"@IDInput_Str"_s, QString()},
         {u"@YearsID_In"_s, BooksCompany::kYears}});
    QHash<qint64, qint64> payables;
    const int id = list.fieldIndex(u"IdMain"_s);
    const int fee = list.fieldIndex(u"FeePure"_s);
    for (const QVariantList &r : list.allRows())
        payables.insert(r.at(id).toLongLong(), r.at(fee).toLongLong());
    return payables;
}

// The payable the invoice pickers show and a settlement of pre-invoices
// takes: the header as the document services read it.
qint64 pickedPayable(BooksCompany &company, qint64 header)
{
    const DataSet h = company.connection().call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, header}});
    return h.IsEmpty() ? -1 : h.value(u"FeePure"_s).toLongLong();
}

QSet<qint64> headersOfThePeriod(BooksCompany &company)
{
    QSet<qint64> ids;
    const DataSet ds = company.db().query(u"SELECT id FROM MainWorkOnStuff WHERE YearsID = :y"_s,
                                          {{u"y"_s, BooksCompany::kYears}});
    for (const QVariantList &r : ds.allRows())
        ids.insert(r.at(0).toLongLong());
    return ids;
}

} // namespace

// The payable an invoice's figures make is the one its period's invoice
// list shows and the one its pickers and settlements take.
void BooksChecks::payableIsListedAndPicked(QStringList &out)
{
    QList<const BooksDocument *> invoices;
    for (const BooksDocument *d : m_book.live())
        if (d->payable >= 0 && d->headerTable == u"MainWorkOnStuff"_s)
            invoices << d;
    if (invoices.isEmpty())
        return;
    const QHash<qint64, qint64> listed = listedPayables(m_company);
    const QSet<qint64> ofThePeriod = headersOfThePeriod(m_company);
    for (const BooksDocument *d : std::as_const(invoices)) {
        const QString name = u"%1 %2 (kind %3)"_s.arg(d->area).arg(d->header).arg(d->kind);
        if (ofThePeriod.contains(d->header) && !listed.contains(d->header))
            out << u"%1 is not in its period's invoice list"_s.arg(name);
        else if (listed.contains(d->header) && listed.value(d->header) != d->payable)
            out << u"%1 is listed with a payable of %2 where its figures make %3"_s.arg(name)
                       .arg(listed.value(d->header))
                       .arg(d->payable);
        if (const qint64 picked = pickedPayable(m_company, d->header); picked != d->payable)
            out << u"%1 is picked with a payable of %2 where its figures make %3"_s.arg(name).arg(picked).arg(
                d->payable);
    }
}
