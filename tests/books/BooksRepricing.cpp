#include "BooksRepricing.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "invoices/repricing/OpenDocumentRepricing.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The settings the document's kind was entered under, stored for its user
// as the settings form stores them: the repricing reads them from there.
void storeSettings(BooksCompany &company, int kind)
{
    const TSettingWorkStuff &s = company.settingsOf(kind);
    company.connection().call(u"AA_CreateEdit_SettingWorkStuff"_s, {{u"@ID_In"_s, 0},
                                                                    {u"@IdUser_In"_s, BooksCompany::kUser},
                                                                    {u"@ID_Input_In"_s, kind},
                                                                    {u"@ShowSellerRow_In"_s, s.ShowSellerRow},
                                                                    {u"@SaveDoc4Work_In"_s, s.SaveDoc4Work},
                                                                    {u"@Fee4Round_In"_s, s.Fee4Round},
                                                                    {u"@Work_ID"_s, 1}});
}

// The goods rows of a saved document, in their order.
QList<QPair<qint64, qint64>> goodsRows(Database &db, qint64 header)
{
    QList<QPair<qint64, qint64>> out;
    const DataSet ds = db.query(u"SELECT id, Id_Stuff FROM RowWorkOnStuff WHERE Id_Main = :h AND Id_Stuff > 0 "
                                "ORDER BY id"_s,
                                {{u"h"_s, header}});
    for (const QVariantList &r : ds.allRows())
        out << QPair<qint64, qint64>{r.at(0).toLongLong(), r.at(1).toLongLong()};
    return out;
}

// The invoice discount amount a saved document's header holds.
qint64 storedDiscountAmount(BooksCompany &company, qint64 header)
{
    return company.db()
        .scalar(u"SELECT Discount01 FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, header}})
        .toLongLong();
}

} // namespace

int BooksRepricing::drawKind(BooksDraw &draw) const
{
    return int(draw.oneOf(QList<qint64>{62, 62, 72, 63, 73}));
}

bool BooksRepricing::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const QList<BooksDocument *> live = open(book);
    if (!live.isEmpty() && draw.chance(35))
        return reprice(company, *draw.oneOf(live), draw, log, failure);
    return BooksInvoices::step(company, book, draw, log, failure);
}

bool BooksRepricing::reprice(BooksCompany &company, BooksDocument &d, BooksDraw &draw, BooksLog &log,
                             QString &failure)
{
    Entry *entry = entryOf(d.header);
    const QList<QPair<qint64, qint64>> rows = goodsRows(company.db(), d.header);
    if (!entry || rows.size() != entry->rows.size()) {
        failure = u"pre-invoice %1 holds %2 goods rows, %3 were entered"_s.arg(d.header).arg(rows.size()).arg(
            entry ? entry->rows.size() : 0);
        return false;
    }
    const int i = int(draw.between(0, rows.size() - 1));
    if (rows.at(i).second != entry->rows.at(i).goods) {
        failure = u"pre-invoice %1's row %2 holds goods %3, goods %4 was entered"_s.arg(d.header)
                      .arg(i + 1)
                      .arg(rows.at(i).second)
                      .arg(entry->rows.at(i).goods);
        return false;
    }
    Entry repriced = *entry;
    Row &row = repriced.rows[i];
    row.fee = draw.fee();
    while (row.fee * row.quantity > 1.0e12)
        row.fee /= 10;
    // A new price takes off the unit discount it cannot carry with the
    // percent one: no discount exceeds its row's amount.
    if (row.fee * row.discountPercent / 100.0 + double(row.discountPerUnit) > double(row.fee))
        row.discountPerUnit = 0;
    // A price that leaves the kept deductions past the payable is one the
    // form would refuse: the walk keeps to prices it takes.
    BooksDocument probe;
    expect(company, repriced, probe);
    if (probe.payable < 0) {
        log.note(u"no new price for pre-invoice %1"_s.arg(d.header));
        return true;
    }
    log.note(u"reprice pre-invoice %1 row %2 at %3"_s.arg(d.header).arg(i + 1).arg(row.fee));
    useSettingsOf(company, repriced);
    storeSettings(company, repriced.kind);
    OpenDocumentRepricing repricing(company.connection(), BooksCompany::kYears, company.detail());
    if (!repricing.apply(row.fee, {rows.at(i).first}, {d.header}) || repricing.documents().isEmpty()) {
        failure = u"the repricing of pre-invoice %1 was not made"_s.arg(d.header);
        return false;
    }
    // A discount amount the new prices cannot carry is dropped on the header,
    // as the form's save drops it: a later higher price does not bring it
    // back.
    if (droppedDiscount(repriced))
        repriced.discountAmount = 0;
    if (const qint64 kept = storedDiscountAmount(company, d.header); kept != repriced.discountAmount) {
        failure = u"repriced pre-invoice %1 keeps a discount amount of %2 on its header, its figures take %3"_s
                      .arg(d.header)
                      .arg(kept)
                      .arg(repriced.discountAmount);
        return false;
    }
    *entry = repriced;
    expect(company, repriced, d);
    d.shownPayable = repricing.documents().first().totals.Fee_FinalForPayment;
    log.note(u"pre-invoice %1 repriced: payable %2 (worked out %3)"_s.arg(d.header).arg(d.payable).arg(d.shownPayable));
    if (draw.chance(50))
        saveRepricedAgain(company, d, log, failure);
    return failure.isEmpty();
}

// A repriced document opened in its form and saved unchanged keeps its
// figures: its header keeps the invoice discount the repricing worked it out
// with, and the checks after the step find its voucher as the figures make it.
void BooksRepricing::saveRepricedAgain(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure)
{
    log.note(u"open repriced pre-invoice %1 and save it unchanged"_s.arg(d.header));
    saveUnchanged(company, d, failure);
    if (!failure.isEmpty())
        return;
    Entry &entry = *entryOf(d.header);
    // A discount amount above what the new prices leave is dropped by the
    // form as by the repricing.
    const qint64 kept = storedDiscountAmount(company, d.header);
    if (kept != entry.discountAmount && !(kept == 0 && droppedDiscount(entry)))
        failure = u"repriced pre-invoice %1 saved again keeps a discount amount of %2, it was entered with %3"_s
                      .arg(d.header)
                      .arg(kept)
                      .arg(entry.discountAmount);
    if (droppedDiscount(entry))
        entry.discountAmount = 0;
}
