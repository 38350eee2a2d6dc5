#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/VoucherHeaderStep.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDay = u"1403/05/01"_s;
const QString kLaterDay = u"1403/05/09"_s;

// Documents that post on one day, each with its automatic voucher made by
// the voucher header step, and the day's vouchers merged into one the way
// the merge form does it. Then one document is saved again with a later
// date.
class VoucherHeaderStepTest : public DocumentEngineTest
{
protected:
    struct Posted
    {
        int kind = 0;
        qint64 id = 0;
        qint64 line = 0;   // a cheque document's line
    };

    // A document of the kind with its voucher and its rows, a cheque
    // document's under its line.
    Posted post(int kind)
    {
        const qint64 voucher =
            VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(kDay, nullptr, true, 0, kind, QString(), 0);
        EXPECT_GT(voucher, 0);
        Posted p{kind, 0, 0};
        if (kind == 3) {
            p.id = db().insert(u"INSERT INTO MainChek (ID_Input, ID_Doc, DocDate, YearsID) VALUES (3, :v, :d, :y)"_s,
                               {{u"v"_s, voucher}, {u"d"_s, kDay}, {u"y"_s, kYears}}, u"id"_s);
            p.line = db().insert(u"INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code, YearsID) "
                                 "VALUES (:m, 500, 3, :y)"_s,
                                 {{u"m"_s, p.id}, {u"y"_s, kYears}}, u"ID"_s);
            row(voucher, 3, p.line);
            return p;
        }
        p.id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, ID_Doc, DocDate, YearsID) VALUES (:k, :v, :d, :y)"_s,
                           {{u"k"_s, kind}, {u"v"_s, voucher}, {u"d"_s, kDay}, {u"y"_s, kYears}}, u"id"_s);
        for (int code : codesOf(kind))
            row(voucher, code, p.id);
        return p;
    }

    // The codes of a document's rows: a cheque document's kind; an
    // invoice's kind and its discount row's sub-code; a stock count's kind
    // and its discount pair's source code.
    static QList<int> codesOf(int kind)
    {
        switch (kind) {
        case 3: return {3};
        case 6: return {6, 612};
        case 7: return {7, 712};
        default: return {kind, 62};
        }
    }

    void row(qint64 voucher, int code, qint64 source)
    {
        db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, InpUnit_Code, Id_InpUnit) "
                  "VALUES (:v, 100, 500, 500, :c, :s)"_s,
                  {{u"v"_s, voucher}, {u"c"_s, code}, {u"s"_s, source}});
    }

    void mergeTheDay()
    {
        env().connection().call(u"AA_GroupNum2AllDoc"_s, {{u"@Ts4AllOrType"_s, 11},
                                                         {u"@DocDate_In"_s, kDay},
                                                         {u"@WhatDoc_In"_s, 11},
                                                         {u"@YearsID_In"_s, kYears}});
    }

    qint64 voucherOf(const Posted &p)
    {
        return db().scalar(p.kind == 3 ? u"SELECT ID_Doc FROM MainChek WHERE id = :id"_s
                                       : u"SELECT ID_Doc FROM MainWorkOnStuff WHERE id = :id"_s,
                           {{u"id"_s, p.id}})
            .toLongLong();
    }

    // The document saved again on the later day: the voucher its header
    // step answers.
    qint64 saveOnTheLaterDay(const Posted &p)
    {
        MemoryTable lines;
        lines.load(DataSet({u"Id_Main"_s, u"ID"_s}, {{p.id, p.line}}));
        return VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(kLaterDay, p.kind == 3 ? &lines : nullptr, false,
                                                                   p.id, p.kind, QString(), 0);
    }

    qint64 saveOnTheSameDay(const Posted &p)
    {
        return VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(kDay, nullptr, false, p.id, p.kind, QString(), 0);
    }

    QString headerOf(qint64 voucher)
    {
        const DataSet h = db().query(u"SELECT DocDate, InpUnit_Code, Ts4StatusDoc, DocType, Explanation FROM MainDoc "
                                     "WHERE id = :v"_s,
                                     {{u"v"_s, voucher}});
        QStringList out;
        for (const QVariant &v : h.allRows().value(0))
            out << v.toString();
        return out.join(u'|');
    }

    qint64 rowsIn(qint64 voucher, const QString &where = u"1 = 1"_s)
    {
        return db().scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_Main = :v AND "_s + where, {{u"v"_s, voucher}})
            .toLongLong();
    }

    QString dateOf(qint64 voucher)
    {
        return db().scalar(u"SELECT DocDate FROM MainDoc WHERE id = :v"_s, {{u"v"_s, voucher}}).toString();
    }
};

// A document whose voucher holds rows of other documents, whatever their
// kind and its own, leaves it for a voucher of its own: the others' rows
// stay on their day. A voucher holding only the document's rows moves with
// it.
TEST_P(VoucherHeaderStepTest, ADocumentLeavesAVoucherItSharesWhenItsDateChanges)
{
    struct Case
    {
        const char *what;
        QList<int> kinds;   // the first one is saved again
        bool leaves;
    };
    const Case cases[] = {
        {"a sale merged with another sale", {6, 6}, true},
        {"a purchase merged with a received cheque", {7, 3}, true},
        {"a received cheque merged with a sale", {3, 6}, true},
        {"a sale alone in its voucher", {6}, false},
        {"a stock count alone in its voucher", {601701}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"DELETE FROM RowDoc"_s);
        db().exec(u"DELETE FROM MainDoc"_s);
        QList<Posted> posted;
        for (int kind : c.kinds)
            posted << post(kind);
        mergeTheDay();
        const qint64 shared = voucherOf(posted.first());
        ASSERT_GT(shared, 0);
        const qint64 others = rowsIn(shared) - codesOf(posted.first().kind).size();
        const qint64 voucher = saveOnTheLaterDay(posted.first());
        ASSERT_GT(voucher, 0);
        if (!c.leaves) {
            EXPECT_EQ(voucher, shared);
            EXPECT_EQ(dateOf(voucher), kLaterDay);
            continue;
        }
        EXPECT_NE(voucher, shared);
        EXPECT_EQ(dateOf(voucher), kLaterDay);
        EXPECT_EQ(dateOf(shared), kDay);
        EXPECT_EQ(rowsIn(shared), others) << "the other documents' rows stay, the saved one's go";
        for (const Posted &p : posted.mid(1))
            EXPECT_GT(rowsIn(shared, u"Id_InpUnit = %1"_s.arg(p.kind == 3 ? p.line : p.id)), 0);
    }
}

// A document saved again on its day, whose voucher was merged with the
// day's other vouchers, leaves the shared header as it stands: a store
// receipt saved in a voucher a stock count began does not make it a
// receipt's voucher, nor does a sale whose rows alone a merged voucher
// holds. A voucher of its own takes the save's header.
TEST_P(VoucherHeaderStepTest, ASaveOnItsDayLeavesASharedVoucherHeaderAsItStands)
{
    struct Case
    {
        const char *what;
        QList<int> kinds;   // the last one is saved again
        bool shared;
        bool othersPostNothing = false;
    };
    const Case cases[] = {
        {"a store receipt merged into a stock count's voucher", {601701, 601722}, true},
        {"a sale merged with a received cheque", {3, 6}, true},
        {"a sale alone in a voucher a merge made", {7, 6}, true, true},
        {"a sale alone in its voucher", {6}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"DELETE FROM RowDoc"_s);
        db().exec(u"DELETE FROM MainDoc"_s);
        QList<Posted> posted;
        for (int kind : c.kinds)
            posted << post(kind);
        if (c.othersPostNothing)
            db().exec(u"DELETE FROM RowDoc WHERE Id_InpUnit <> :id"_s, {{u"id"_s, posted.last().id}});
        mergeTheDay();
        const qint64 voucher = voucherOf(posted.last());
        ASSERT_GT(voucher, 0);
        const QString before = headerOf(voucher);
        const qint64 rows = rowsIn(voucher);
        EXPECT_EQ(saveOnTheSameDay(posted.last()), voucher);
        EXPECT_EQ(rowsIn(voucher), rows);
        if (c.shared)
            EXPECT_EQ(headerOf(voucher).toStdString(), before.toStdString());
        else
            EXPECT_EQ(headerOf(voucher).section(u'|', 1, 1).toInt(), c.kinds.last());
    }
}

// A purchase saved with its voucher switched off keeps an empty voucher
// header; a merge of its day points it at the day's voucher, which is then
// deleted. The purchase saved again, now posting, gets a voucher of its
// own on its date instead of failing on a header that is gone.
TEST_P(VoucherHeaderStepTest, ADocumentWhoseVoucherIsGoneGetsANewOne)
{
    const qint64 own =
        VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(kDay, nullptr, true, 0, 7, QString(), 0);
    ASSERT_GT(own, 0);
    const Posted purchase{7, db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, ID_Doc, DocDate, YearsID) "
                                         "VALUES (7, :v, :d, :y)"_s,
                                         {{u"v"_s, own}, {u"d"_s, kDay}, {u"y"_s, kYears}}, u"id"_s),
                          0};
    const Posted sale = post(6);
    mergeTheDay();
    ASSERT_EQ(voucherOf(purchase), voucherOf(sale));
    const qint64 merged = voucherOf(sale);
    ASSERT_EQ(env().connection()
                  .call(u"AA_Del1Doc"_s, {{u"@ID_MainDoc"_s, merged}, {u"@Force2Del"_s, 0}, {u"@Del_WhatPart"_s, 1},
                                          {u"@IDWork"_s, 0}})
                  .Expr1(),
              1);
    for (const QString &day : {kDay, kLaterDay}) {
        SCOPED_TRACE(day.toStdString());
        const qint64 voucher =
            VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(day, nullptr, false, purchase.id, 7, QString(), 0);
        ASSERT_GT(voucher, 0);
        EXPECT_EQ(dateOf(voucher), day);
    }
}

VARDA_ON_BOTH_ENGINES(VoucherHeaderStepTest);

} // namespace
