#include "BooksWalker.h"

#include "BooksArea.h"
#include "BooksBook.h"
#include "BooksCashBank.h"
#include "BooksChecks.h"
#include "BooksChequeBooks.h"
#include "BooksCheques.h"
#include "BooksDraw.h"
#include "BooksGroupPayments.h"
#include "BooksInstallments.h"
#include "BooksInvoices.h"
#include "BooksLog.h"
#include "BooksMerges.h"
#include "BooksPeriodEnd.h"
#include "BooksProduction.h"
#include "BooksRepricing.h"
#include "BooksSeparation.h"
#include "BooksSettlements.h"
#include "BooksStores.h"
#include "BooksUpkeep.h"
#include "BooksVouchers.h"

#include <QSet>
#include <exception>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every area of the year; an area of another kind of document adds itself here.
std::vector<std::unique_ptr<BooksArea>> areas()
{
    std::vector<std::unique_ptr<BooksArea>> out;
    out.push_back(std::make_unique<BooksInvoices>());
    out.push_back(std::make_unique<BooksVouchers>());
    out.push_back(std::make_unique<BooksStores>());
    out.push_back(std::make_unique<BooksProduction>());
    out.push_back(std::make_unique<BooksSeparation>());
    out.push_back(std::make_unique<BooksMerges>());
    out.push_back(std::make_unique<BooksRepricing>());
    out.push_back(std::make_unique<BooksSettlements>());
    out.push_back(std::make_unique<BooksCheques>());
    out.push_back(std::make_unique<BooksCashBank>());
    out.push_back(std::make_unique<BooksInstallments>());
    out.push_back(std::make_unique<BooksGroupPayments>());
    out.push_back(std::make_unique<BooksChequeBooks>());
    out.push_back(std::make_unique<BooksUpkeep>());
    out.push_back(std::make_unique<BooksPeriodEnd>());
    return out;
}

// The lines of the books that a step changed, before and after.
QString changedLines(const QString &before, const QString &after)
{
    const QStringList a = before.split(u'\n');
    const QStringList b = after.split(u'\n');
    QStringList out;
    for (const QString &line : a)
        if (!b.contains(line))
            out << u"was "_s + line;
    for (const QString &line : b)
        if (!a.contains(line))
            out << u"now "_s + line;
    return out.mid(0, 8).join(u"; "_s);
}

QString modeName(BooksCompany::Mode mode)
{
    return mode == BooksCompany::Mode::Detail ? u"detail accounts"_s : u"plain accounts"_s;
}

// One step of an area, a new document or one saved again unchanged, and
// what the checks after it find.
QStringList playStep(BooksArea &area, BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                     BooksChecks &checks, int step)
{
    QString failure;
    QStringList found;
    if (draw.chance(15)) {
        log.step(step, area.name() + u": save again unchanged"_s);
        const QString before = checks.books();
        if (area.saveAgainUnchanged(company, book, draw, log, failure)) {
            if (!failure.isEmpty())
                found << failure;
            else if (const QString after = checks.books(); after != before)
                found << u"opening a saved document and saving it unchanged changed the books: "_s
                             + changedLines(before, after);
        }
    } else {
        log.step(step, area.name());
        if (!area.step(company, book, draw, log, failure))
            found << failure;
    }
    found << checks.all();
    return found;
}

} // namespace

BooksWalker::Result BooksWalker::walk(Database &db, BooksCompany::Mode mode, quint64 seed, int steps, bool keepGoing)
{
    Result result;
    BooksCompany company(db, mode);
    BooksBook book;
    BooksDraw draw(seed);
    BooksLog log;
    BooksChecks checks(company, book);
    const auto all = areas();
    QSet<QString> seen;
    const QString where = u"seed %1, %2"_s.arg(seed).arg(modeName(mode));
    for (int step = 1; step <= steps && (keepGoing || result.findings.isEmpty()); ++step) {
        BooksArea &area = *all.at(size_t(draw.between(0, qint64(all.size()) - 1)));
        QStringList found;
        // A step the program answers with an exception, instead of a
        // refusal, is a finding of its step like any other.
        try {
            found = playStep(area, company, book, draw, log, checks, step);
        } catch (const std::exception &e) {
            found << u"the step threw: "_s + QString::fromUtf8(e.what());
        }
        result.steps = step;
        // A wrong figure stays wrong at every later step: each finding is
        // told once, at the step that made it.
        for (const QString &f : found)
            if (!seen.contains(f)) {
                seen.insert(f);
                result.findings << u"%1, step %2: %3"_s.arg(where).arg(step).arg(f);
            }
    }
    result.log = log.text();
    result.books = checks.books();
    return result;
}
