// Two workstations on one company, each on its own connection, play sales
// and purchases from a seed: each step one of them saves a new document,
// opens one, edits one it has open (which the other may have edited or
// deleted since), or deletes one; on a server both also save at the same
// moment. After every step the books are checked against what the walk
// expects: an edit over a document another workstation changed writes
// nothing and tells its user so, no edit is lost without a word, each
// voucher balances and posts what its document stores, nothing is left of
// a deleted document, numbers are given once and the stock of every goods
// item is its movements.
#include "hub/documents/DocumentEngineTest.h"
#include "hub/documents/InvoiceRows.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/FinalSave.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "treasury/Workstation.h"

#include <QMap>
#include <QRandomGenerator>
#include <QThread>
#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kParty = 3001;
constexpr qint64 kSales = 4001;
constexpr qint64 kPurchases = 4002;
constexpr int kSaleKind = 6;
constexpr int kPurchaseKind = 7;
constexpr int kGoods = 4;
constexpr qint64 kFirstGoods = 11;
constexpr int kFixedSteps = 40;

// One line of a document as the walk entered it.
struct Line
{
    qint64 goods = 0;
    qint64 quantity = 0;
    qint64 fee = 0;
};

// A document as the walk expects it stored.
struct Expected
{
    int kind = 0;
    qint64 voucher = 0;
    QList<Line> lines;
    int changes = 0;   // saved edits and the delete, as other workstations see them
    bool deleted = false;
};

// One workstation: its engine context, its record of open edits, and the
// edits it has open with the change count each was opened at.
struct Seat
{
    DocumentEngineContext *ctx = nullptr;
    Database *db = nullptr;
    DocumentVersions versions;
    QStringList messages;
    QMap<qint64, int> open;
    QString name;
};

class TwoWorkstationsWalk : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int role : {6, 62, 63, 7, 72, 73})
            bindAccount(role, role == 6 || role == 62 || role == 63 ? kSales : kPurchases);
        other = std::make_unique<Workstation>(db().settings(), app);
        other->ctx->rights = &rights;
        other->ctx->trace = &otherTrace;
        seats[0].ctx = ctx.get();
        seats[0].db = &db();
        seats[0].name = u"A"_s;
        seats[1].ctx = other->ctx.get();
        seats[1].db = &other->db;
        seats[1].name = u"B"_s;
        for (Seat &seat : seats) {
            seat.ctx->versions = &seat.versions;
            seat.ctx->prompts.message = [&seat](const QString &text, const QString &, const QString &, int) {
                seat.messages << text;
                return int(mrOk);
            };
            seat.ctx->prompts.question = [](const QString &, const QString &, const QString &, const QString &, int,
                                            quint16) { return int(mrOk); };
        }
    }

    void TearDown() override
    {
        for (Seat &seat : seats)
            if (seat.ctx)
                seat.ctx->versions = nullptr;
        other.reset();
        DocumentEngineTest::TearDown();
    }

    QList<Line> drawLines(QRandomGenerator &draw)
    {
        QList<Line> lines;
        const int count = 1 + int(draw.bounded(3));
        for (int i = 0; i < count; ++i)
            lines << Line{kFirstGoods + draw.bounded(kGoods), 1 + draw.bounded(3), 1000 * (1 + draw.bounded(9))};
        return lines;
    }

    // Saves the lines as a new document of the kind, or as an edit of id.
    bool save(Seat &seat, int kind, const QList<Line> &lines, qint64 id, qint64 voucher, qint64 *savedId = nullptr,
              qint64 *savedVoucher = nullptr)
    {
        InvoiceRows rows(*seat.db, *seat.ctx);
        for (const Line &l : lines)
            rows.addLine(l.goods, double(l.quantity), l.fee);
        FinalSaveRequest &r = rows.request(kind, kParty);
        r.Ts_NewDoc = id == 0;
        r.IdMain_4Work = id;
        r.IDMnDoc_UseInSave = voucher;
        const bool saved = FinalSave(*seat.ctx).PRO_SaveFinalLV_OtherSaveDoc(r);
        if (savedId)
            *savedId = r.IdMain_4Work;
        if (savedVoucher)
            *savedVoucher = r.IDMnDoc_UseInSave;
        return saved;
    }

    void opens(Seat &seat, qint64 id)
    {
        seat.versions.noteEditing(*seat.ctx, DocumentVersions::headerTableOf(expected[id].kind), id, [] {});
        seat.open[id] = expected[id].changes;
    }

    QList<qint64> live() const
    {
        QList<qint64> ids;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (!it->deleted)
                ids << it.key();
        return ids;
    }

    QString newDocument(Seat &seat, QRandomGenerator &draw)
    {
        const int kind = draw.bounded(2) ? kSaleKind : kPurchaseKind;
        const QList<Line> lines = drawLines(draw);
        qint64 id = 0, voucher = 0;
        if (!save(seat, kind, lines, 0, 0, &id, &voucher))
            return seat.name + u": a new document was not saved: "_s + seat.messages.join(u" / "_s);
        expected[id] = Expected{kind, voucher, lines, 0, false};
        opens(seat, id);
        return {};
    }

    // An edit saves when nothing changed the document since the seat opened
    // it; else it is refused in the user's words and writes nothing.
    QString edit(Seat &seat, qint64 id, QRandomGenerator &draw)
    {
        Expected &doc = expected[id];
        const bool current = !doc.deleted && seat.open.value(id) == doc.changes;
        const QList<Line> added = drawLines(draw);
        seat.messages.clear();
        const bool saved = save(seat, doc.kind, added, id, doc.voucher);
        if (saved != current)
            return seat.name + (current ? u": an edit over the stored document was refused: "_s
                                        : u": an edit over a document changed meanwhile was saved: "_s)
                   + seat.messages.join(u" / "_s);
        if (!current && !doc.deleted && !seat.messages.contains(DocumentVersions::changedText()))
            return seat.name + u": a refused edit did not say why: "_s + seat.messages.join(u" / "_s);
        if (saved) {
            doc.lines += added;
            ++doc.changes;
            seat.open[id] = doc.changes;
        } else if (doc.deleted) {
            seat.open.remove(id);
        } else {
            // The refusal showed the stored document again.
            seat.open[id] = doc.changes;
        }
        return {};
    }

    // A delete takes the stored document unless the seat has it open at an
    // older state than the stored one: then it is refused in the user's
    // words and the seat is shown the stored document again. The other
    // seat's open edit of a deleted document is refused at its save.
    QString remove(Seat &seat, qint64 id)
    {
        Expected &doc = expected[id];
        const bool stale = !doc.deleted && seat.open.contains(id) && seat.open.value(id) != doc.changes;
        QStringList goods;
        for (const Line &l : std::as_const(doc.lines))
            goods << QString::number(l.goods);
        seat.messages.clear();
        const bool removed = DocumentDispatchers(*seat.ctx, DocumentDispatchOpeners{})
                                 .PRO_Del_ComboAllDoc_WithCase(doc.kind, quint32(id), false, 1, false,
                                                               goods.join(u','));
        if (stale) {
            if (removed)
                return seat.name + u": a document changed since its form showed it was deleted"_s;
            if (!seat.messages.contains(DocumentVersions::changedBeforeDeleteText()))
                return seat.name + u": a refused delete did not say why: "_s + seat.messages.join(u" / "_s);
            seat.open[id] = doc.changes;
            return {};
        }
        if (removed == doc.deleted)
            return seat.name + (doc.deleted ? u": a deleted document was deleted again"_s
                                            : u": a delete was refused: "_s + seat.messages.join(u" / "_s));
        doc.deleted = true;
        ++doc.changes;
        seat.open.remove(id);
        return {};
    }

    // A seat and a third workstation save a new document at the same
    // moment, the third on a thread of its own with its own connection.
    QString atOnce(Seat &seat, QRandomGenerator &draw)
    {
        QString thirdFailure;
        QMap<qint64, Expected> thirdMade;
        QRandomGenerator thirdDraw{draw.generate()};
        const ConnectionSettings settings = db().settings();
        std::unique_ptr<QThread> third(QThread::create([&] {
            Workstation w(settings, app);
            RecordingTrace trace;
            w.ctx->rights = &rights;
            w.ctx->trace = &trace;
            Seat beside;
            beside.ctx = w.ctx.get();
            beside.db = &w.db;
            const int kind = thirdDraw.bounded(2) ? kSaleKind : kPurchaseKind;
            const QList<Line> lines = drawLines(thirdDraw);
            qint64 id = 0, voucher = 0;
            if (save(beside, kind, lines, 0, 0, &id, &voucher))
                thirdMade[id] = Expected{kind, voucher, lines, 0, false};
            else
                thirdFailure = u"C: a save beside another's failed"_s;
        }));
        third->start();
        const QString failure = newDocument(seat, draw);
        third->wait();
        for (auto it = thirdMade.cbegin(); it != thirdMade.cend(); ++it)
            expected[it.key()] = *it;
        return failure + thirdFailure;
    }

    QString step(QRandomGenerator &draw)
    {
        Seat &seat = seats[size_t(draw.bounded(2))];
        const QList<qint64> docs = live();
        const int action = docs.isEmpty() ? 0 : int(draw.bounded(db().dialect().isPostgres() ? 6 : 5));
        switch (action) {
        case 0:
            return newDocument(seat, draw);
        case 1:
            opens(seat, docs.at(qsizetype(draw.bounded(int(docs.size())))));
            return {};
        case 2:
        case 3: {
            if (seat.open.isEmpty())
                return newDocument(seat, draw);
            const QList<qint64> open = seat.open.keys();
            return edit(seat, open.at(qsizetype(draw.bounded(int(open.size())))), draw);
        }
        case 4:
            return remove(seat, docs.at(qsizetype(draw.bounded(int(docs.size())))));
        default:
            return atOnce(seat, draw);
        }
    }

    // The books against the walk's expectation.
    QStringList findings()
    {
        QStringList out;
        QMap<qint64, qint64> stock;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariantMap id{{u"id"_s, it.key()}, {u"v"_s, it->voucher}};
            if (it->deleted) {
                const qint64 left =
                    db().scalar(u"SELECT (SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :id) + (SELECT COUNT(*) "
                                "FROM RowWorkOnStuff WHERE Id_Main = :id) + (SELECT COUNT(*) FROM StuffKardex "
                                "WHERE IdMain = :id AND SourceKind = 1) + (SELECT COUNT(*) FROM RowDoc "
                                "WHERE Id_Main = :v)"_s,
                                id)
                        .toLongLong();
                if (left > 0)
                    out << u"document %1: %2 rows left after its delete"_s.arg(it.key()).arg(left);
                continue;
            }
            qint64 total = 0;
            for (const Line &l : it->lines) {
                total += l.quantity * l.fee;
                stock[l.goods] += it->kind == kPurchaseKind ? l.quantity : -l.quantity;
            }
            const DataSet rows = db().query(u"SELECT COUNT(*), COALESCE(SUM(ValueUnit01 * Fee), 0) FROM "
                                            "RowWorkOnStuff WHERE Id_Main = :id"_s,
                                            id);
            if (rows.allRows().value(0).value(0).toLongLong() != it->lines.size()
                || qRound64(rows.allRows().value(0).value(1).toDouble()) != total)
                out << u"document %1: stores %2 rows of %3 rials, the walk entered %4 of %5"_s.arg(it.key())
                           .arg(rows.allRows().value(0).value(0).toLongLong())
                           .arg(qRound64(rows.allRows().value(0).value(1).toDouble()))
                           .arg(it->lines.size())
                           .arg(total);
            const DataSet posted = db().query(
                u"SELECT COALESCE(SUM(RialBed), 0), COALESCE(SUM(RialBes), 0) FROM RowDoc WHERE Id_Main = :v"_s, id);
            const qint64 debit = posted.allRows().value(0).value(0).toLongLong();
            const qint64 credit = posted.allRows().value(0).value(1).toLongLong();
            if (debit != credit || debit != total)
                out << u"document %1: its voucher posts %2 / %3, its rows hold %4"_s.arg(it.key())
                           .arg(debit)
                           .arg(credit)
                           .arg(total);
        }
        for (int kind : {kSaleKind, kPurchaseKind})
            if (const qint64 twice = db().scalar(u"SELECT COUNT(*) FROM (SELECT Id_WokInput FROM MainWorkOnStuff "
                                                  "WHERE ID_Input = :k GROUP BY Id_WokInput HAVING COUNT(*) > 1) d"_s,
                                                  {{u"k"_s, kind}})
                                         .toLongLong())
                out << u"kind %1: %2 numbers given twice"_s.arg(kind).arg(twice);
        for (qint64 g = kFirstGoods; g < kFirstGoods + kGoods; ++g) {
            const qint64 now = qRound64(db().scalar(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM "
                                                    "DetailStuff4Variable WHERE Id_Stuff = :g"_s,
                                                    {{u"g"_s, g}})
                                            .toDouble());
            const qint64 moved = db().scalar(u"SELECT COALESCE(SUM(InpQty - OutQty), 0) FROM StuffKardex "
                                             "WHERE Id_Stuff = :g"_s,
                                             {{u"g"_s, g}})
                                     .toLongLong();
            if (now != stock.value(g))
                out << u"goods %1: stock %2, its movements %3"_s.arg(g).arg(now).arg(stock.value(g));
            if (moved != stock.value(g) * MovingAverageCost::kQuantityScale)
                out << u"goods %1: the kardex moves %2, the documents %3"_s.arg(g).arg(moved).arg(stock.value(g));
        }
        return out;
    }

    QString walk(quint64 seed, int steps)
    {
        QRandomGenerator draw{quint32(seed)};
        for (int n = 1; n <= steps; ++n) {
            const QString failure = step(draw);
            QStringList found = findings();
            if (!failure.isEmpty())
                found.prepend(failure);
            if (!found.isEmpty())
                return u"seed %1, step %2: %3"_s.arg(seed).arg(n).arg(found.join(u"\n"_s));
        }
        return {};
    }

    std::unique_ptr<Workstation> other;
    RecordingTrace otherTrace;
    std::array<Seat, 2> seats;
    QMap<qint64, Expected> expected;
};

// Three fixed seeds, one after the other on the same company.
TEST_P(TwoWorkstationsWalk, EditsAndDeletesOfEachOthersDocumentsKeepTheBooks)
{
    for (const quint64 seed : {1, 2, 3}) {
        const QString found = walk(seed, kFixedSteps);
        ASSERT_TRUE(found.isEmpty()) << found.toStdString();
    }
}

// The long walk, run by hand: VARDA_BOOKS_SEED replays one seed for
// VARDA_BOOKS_STEPS steps (200 unless given).
TEST_P(TwoWorkstationsWalk, ASeedAsked)
{
    bool seeded = false;
    const quint64 seed = qEnvironmentVariable("VARDA_BOOKS_SEED").toULongLong(&seeded);
    if (!seeded)
        GTEST_SKIP() << "set VARDA_BOOKS_SEED to walk";
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("VARDA_BOOKS_STEPS", &ok);
    const QString found = walk(seed, ok && steps > 0 ? steps : 200);
    EXPECT_TRUE(found.isEmpty()) << found.toStdString();
}

VARDA_ON_BOTH_ENGINES(TwoWorkstationsWalk);

} // namespace
