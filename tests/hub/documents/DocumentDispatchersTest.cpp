/*
 * Exercises the edit and delete paths of DocumentDispatchers against stored documents, and checks
 * what was opened, asked, shown and left in the tables. The fixture swaps the context's rights for
 * a deny list and gives the dispatchers openers that write their arguments into text lines, so no
 * form is needed. Helpers insert vouchers, goods documents and cheque lines; each test then calls
 * a dispatcher and compares the recorded lists and row counts. Those lists grow across the calls
 * of one test, so later expectations count earlier calls too, unless a test clears the list.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentServices.h"

#include <QSet>

namespace {

// Every right except those listed as "column:right"; the administrator by flag.
class ListedRights : public RightsSource
{
public:
    // The user id is ignored and the answer depends on column and right alone: with
    // "StrSaleStuff:2" in the set, column StrSaleStuff with right 2 gives 0 and with right 3 gives
    // 1. The administrator column is answered before the set is looked at, so listing it in denied
    // has no effect.
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        if (column == QLatin1String("StrAdminStatus"))
            return admin ? 1 : 0;
        return denied.contains(column + QLatin1Char(':') + QString::number(right)) ? 0 : 1;
    }
    bool admin = false;
    // Entries must match the column name letter for letter, as QSet compares case-sensitively; in
    // the tests below right 2 guards editing and right 3 deleting.
    QSet<QString> denied;
};

class DocumentDispatchersTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // When the base skips or fails it returns before creating ctx and procedures, and the
        // lines below would dereference null pointers.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Replaces the FlagRights set by the base, so the inherited rights member has no influence
        // on these tests.
        ctx->rights = &listed;
        // Only watches: the recomputation still goes on to the procedures after its call has been
        // noted.
        recordStockCalls(&stockCalls);
        DocumentDispatchOpeners doors;
        doors.ensureForm = [this](const QString &cls) { ensured << cls; };
        // The openers put their arguments into the line in the order received, so an expected
        // string such as "goods|77|6|77|0|0" reads as id, kind, row, copy, rowOnly.
        doors.editWorkDoc = [this](int id, int kind, quint32 row) {
            opened << QStringLiteral("voucher|%1|%2|%3").arg(id).arg(kind).arg(row);
        };
        doors.editCopyWorkStuff = [this](int id, int kind, quint32 row, quint16 copy, quint16 rowOnly) {
            opened << QStringLiteral("goods|%1|%2|%3|%4|%5").arg(id).arg(kind).arg(row).arg(copy).arg(rowOnly);
        };
        doors.route = [this](const QString &item, int code, const QString &caption, int id, const NamedValues &pairs) {
            QString line = QStringLiteral("route|%1|%2|%3|%4").arg(item).arg(code).arg(caption).arg(id);
            // Only the non-empty pairs are written, so a route that passes none ends with the id,
            // as in "route|N_Up_1070100|67002||40".
            for (const NamedValues::Pair &p : pairs.nonEmpty())
                line += QLatin1Char('|') + p.name + QLatin1Char('=') + p.value;
            opened << line;
        };
        dispatchers = std::make_unique<DocumentDispatchers>(*ctx, doors);
    }

    // A decisive number other than 0 makes the voucher final, which brings in the administrator
    // rule on edit and delete; the default 0 gives an ordinary voucher.
    qint64 voucher(qint64 decisive = 0)
    {
        return db().insert(QStringLiteral("INSERT INTO MainDoc (DecisiveNum, DocDate, YearsID) VALUES (:d, "
                                          "'1403/05/01', :y)"),
                           {{QStringLiteral("d"), decisive}, {QStringLiteral("y"), kYears}}, QStringLiteral("id"));
    }

    // A goods document of the kind with its voucher (one voucher row) and two rows.
    qint64 goodsDocument(int kind, qint64 voucherId)
    {
        // The 12 stored as Id_WokInput is the number the delete question is later expected to
        // show, so changing it here breaks that check.
        const qint64 id = db().insert(
            QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, ID_Doc, YearsID) "
                           "VALUES (:k, 12, '1403/05/02', :v, :y)"),
            {{QStringLiteral("k"), kind}, {QStringLiteral("v"), voucherId}, {QStringLiteral("y"), kYears}},
            QStringLiteral("id"));
        for (int stuff : {31, 32})
            db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01) VALUES (:m, :s, 1)"),
                      {{QStringLiteral("m"), id}, {QStringLiteral("s"), stuff}});
        // InpUnit_Code and Id_InpUnit tie the posting to its document. Several documents given the
        // same voucherId therefore make a merged voucher in which each one's row can still be told
        // apart. With voucherId 0 the document has no posting at all.
        if (voucherId > 0)
            db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code, Id_InpUnit) "
                                     "VALUES (:v, 5, 100, :k, :m)"),
                      {{QStringLiteral("v"), voucherId}, {QStringLiteral("k"), kind}, {QStringLiteral("m"), id}});
        return id;
    }

    // A cheque, cash or bank header with one line; answers the line's id.
    qint64 chequeLine(int kind, int status, int sourceKind = 0, qint64 sourceId = 0, qint64 *header = nullptr)
    {
        const qint64 main = db().insert(
            QStringLiteral("INSERT INTO MainChek (ID_Input, DocDate, YearsID) VALUES (:k, '1403/05/03', :y)"),
            {{QStringLiteral("k"), kind}, {QStringLiteral("y"), kYears}}, QStringLiteral("id"));
        if (header)
            *header = main;
        // Status 1 lets a received cheque be edited and deleted, while 2 gets it refused. The fee
        // of 2500000 reappears as "2,500,000" in the delete question. A source kind and id mark
        // the line as belonging to another document.
        return db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, ChekNumber, Fee, Id_Status, InpUnit_Code, "
                                          "Id_InpUnit) VALUES (:m, '7788', 2500000, :s, :c, :i)"),
                           {{QStringLiteral("m"), main},
                            {QStringLiteral("s"), status},
                            {QStringLiteral("c"), sourceKind},
                            {QStringLiteral("i"), sourceId}},
                           QStringLiteral("ID"));
    }

    ListedRights listed;
    // One entry for each recomputation, as procedure name, document id and average-cost switch
    // joined by "|". The observer keeps a pointer to this list.
    QStringList stockCalls;
    QStringList ensured;
    QStringList opened;
    std::unique_ptr<DocumentDispatchers> dispatchers;
};

// ---- Edit ---------------------------------------------------------------------

TEST_P(DocumentDispatchersTest, EachKindOpensItsEntryForm)
{
    // Each chequeLine call overwrites this variable, so its text has to be taken before the next
    // call. The dispatcher is given the line's id, but the route is expected to carry the
    // header's.
    qint64 chequeHeader = 0;
    const qint64 paid = chequeLine(2, 1, 0, 0, &chequeHeader);
    const QString paidHeader = QString::number(chequeHeader);
    const qint64 received = chequeLine(3, 1, 0, 0, &chequeHeader);
    const QString receivedHeader = QString::number(chequeHeader);
    const qint64 cash = chequeLine(1101, 1, 0, 0, &chequeHeader);
    const QString cashHeader = QString::number(chequeHeader);
    const qint64 v = voucher();
    const QString vs = QString::number(v);
    struct Case
    {
        int kind;
        qint64 source;
        QString expected;
    };
    // The last argument of the call, 9, must arrive in the row slot of the goods and voucher
    // openers. Voucher kinds open the voucher id from the third argument and disregard the source
    // 40. The code handed to a route is usually the kind itself, but 67006 goes out as 1070300.
    const QList<Case> cases{
        {6, 40, QStringLiteral("goods|40|6|9|0|0")},
        {16, 40, QStringLiteral("goods|40|16|9|0|0")},
        {62, 40, QStringLiteral("goods|40|62|9|0|0")},
        {601725, 40, QStringLiteral("goods|40|601725|9|0|0")},
        {602701, 40, QStringLiteral("goods|40|602701|9|0|0")},
        {2, paid, QStringLiteral("route|N_Up_1030100|2|ویرایش چک پرداختی|") + paidHeader},
        {3, received, QStringLiteral("route|N_Up_1030500|3|ویرایش چک دریافتی|") + receivedHeader},
        {1101, cash, QStringLiteral("route|N_Up_1030500|1101||") + cashHeader},
        {67001, 40, QStringLiteral("route|N_Up_3030100|67001||40|Ed_TS4NewOrEdit=2|Ed_IDMainWork=40")},
        {67021, 40, QStringLiteral("route|N_Up_3050100|67021||40|Ed_TS4NewOrEdit=2|Ed_IDMainWork=40")},
        {67002, 40, QStringLiteral("route|N_Up_1070100|67002||40")},
        {67006, 40, QStringLiteral("route|N_Up_1070300|1070300||40")},
        {67023, 40, QStringLiteral("route|N_Up_1130100|67023||40")},
        {601701, 40, QStringLiteral("route|N_Up_1060400|601701||40")},
        {607706, 40, QStringLiteral("route|N_Up_1060600|607706||40")},
        {0, 40, QStringLiteral("voucher|") + vs + QStringLiteral("|0|9")},
        {250, 40, QStringLiteral("voucher|") + vs + QStringLiteral("|250|9")},
        // A kind without a rights column of its own is a voucher.
        {611, 40, QStringLiteral("voucher|") + vs + QStringLiteral("|0|9")},
    };
    for (const Case &c : cases) {
        // Emptied for each kind, so comparing the whole list also catches a kind that opens two
        // things.
        opened.clear();
        dispatchers->PRO_Ed_4AllDoc(c.kind, quint32(c.source), quint32(v), 9);
        EXPECT_EQ(opened, QStringList{c.expected}) << c.kind;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(DocumentDispatchersTest, CashLineOfAnInvoiceOpensTheInvoice)
{
    // The line names kind 6 and document 77 as its source, so the goods form opens instead of the
    // cash route that a line with source 0 gets. The invoice's id fills the row slot too: the
    // caller passed 0 there and 77 is expected.
    const qint64 line = chequeLine(1101, 1, 6, 77);
    dispatchers->PRO_Ed_4AllDoc(1101, quint32(line), 0, 0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("goods|77|6|77|0|0")});
}

// Two sorts of refusal are kept apart: a missing right is silent, while a document whose state or
// kind forbids editing gets a message.
TEST_P(DocumentDispatchersTest, EditRefusals)
{
    // Without the edit right nothing opens and nothing is shown.
    listed.denied << QStringLiteral("StrSaleStuff:2");
    dispatchers->PRO_Ed_4AllDoc(6, 40, 0, 0);
    // A kind without its own column answers to the voucher right.
    listed.denied << QStringLiteral("StrWorkDoc:2");
    dispatchers->PRO_Ed_4AllDoc(611, 40, 0, 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(ensured.isEmpty());

    // A received cheque sent for collection, and a cheque operation.
    const qint64 collected = chequeLine(3, 2);
    dispatchers->PRO_Ed_4AllDoc(3, quint32(collected), 0, 0);
    // The voucher right is still denied at this point, yet kind 34 answers with a message, unlike
    // 611 above, which stayed silent.
    dispatchers->PRO_Ed_4AllDoc(34, 40, 0, 0);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 2);
    // The quoted word is the status a cheque must have, roughly "on hand"; the second message
    // points to the treasury's daily cheque operations.
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("\"موجود\"")));
    EXPECT_TRUE(messages.at(1).contains(QStringLiteral("خزانه داری / عملیات روز چک")));
}

TEST_P(DocumentDispatchersTest, FinalVoucherRuleOnEdit)
{
    // The edit calls below pass 0 as the voucher, so its finality has to be found from what is
    // stored for the document.
    const qint64 v = voucher(5);
    const qint64 doc = goodsDocument(6, v);
    // Not an administrator: refused without a word.
    dispatchers->PRO_Ed_4AllDoc(6, quint32(doc), 0, 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(questions.isEmpty());

    // An administrator who turns back at the second message.
    listed.admin = true;
    // Consumed by the first question only. Once the queue is empty the prompt answers mrOk, which
    // is how the last call gets both its confirmations.
    answers << int(mrCancel);
    dispatchers->PRO_Ed_4AllDoc(6, quint32(doc), 0, 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(questions.size(), 1);

    // Both confirmations given: the invoice opens.
    dispatchers->PRO_Ed_4AllDoc(6, quint32(doc), 0, 0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("goods|%1|6|0|0|0").arg(doc)});
    // One question from the cancelled attempt plus two from the completed one.
    EXPECT_EQ(questions.size(), 3);
}

// ---- Delete -------------------------------------------------------------------

TEST_P(DocumentDispatchersTest, DeletingAnInvoiceAsksTwiceThenRemovesVoucherDocumentAndRecomputesStock)
{
    const qint64 v = voucher();
    const qint64 doc = goodsDocument(6, v);
    // A bystander with a voucher of its own, to show that the delete does not reach beyond its
    // document.
    const qint64 kept = goodsDocument(7, voucher());
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(doc), false, 1, true, QStringLiteral("31,32")));
    ASSERT_EQ(questions.size(), 2);
    // The 12 is the Id_WokInput written by goodsDocument, not the row id passed to the call.
    EXPECT_TRUE(questions.at(0).contains(QStringLiteral("شناسه  :  12")));
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("id = %1").arg(v)), 0);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_Main = %1").arg(v)), 0);
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff"), QStringLiteral("id = %1").arg(doc)), 0);
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff"), QStringLiteral("Id_Main = %1").arg(doc)), 0);
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff"), QStringLiteral("id = %1").arg(kept)), 1);
    // Comparing the whole list demands exactly one recomputation; the closing 0 is the
    // average-cost switch of a sale.
    EXPECT_EQ(stockCalls, QStringList{QStringLiteral("AU_UpDateRemainStuff_4Custom|%1|0").arg(doc)});
}

// A merged voucher holds the rows of several documents: deleting one
// document takes only its own rows and leaves the voucher to the others.
TEST_P(DocumentDispatchersTest, DeletingADocumentOfAMergedVoucherKeepsTheOtherDocumentsRows)
{
    const qint64 v = voucher();
    const qint64 doc = goodsDocument(6, v);
    // Same kind and same voucher as doc, so removing postings by InpUnit_Code alone would take
    // this one's row as well.
    const qint64 sameKind = goodsDocument(6, v);
    const qint64 purchase = goodsDocument(7, v);
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(doc), true, 1, true, QString()));
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff"), QStringLiteral("id = %1").arg(doc)), 0);
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("id = %1").arg(v)), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_Main = %1 AND Id_InpUnit = %2").arg(v).arg(doc)), 0);
    // Three documents posted one row each, and one has gone. The next two deletes bring the rows
    // to 1 and then 0, and only then may the voucher disappear.
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_Main = %1").arg(v)), 2);

    // The last document of the voucher takes the voucher with it.
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(sameKind), true, 1, true, QString()));
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(7, quint32(purchase), true, 1, true, QString()));
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("id = %1").arg(v)), 0);
}

TEST_P(DocumentDispatchersTest, StockRecomputationFollowsTheKind)
{
    struct Case
    {
        int kind;
        QString expected;   // average-cost switch, empty for none
    };
    // Kinds 7, 15 and 601725 recompute with the average cost, 16 and 602701 without it, and 62 and
    // 73 leave the stock alone. For kind 7 and document id 5 the expected entry would be
    // "AU_UpDateRemainStuff_4Custom|5|1".
    for (const Case &c : QList<Case>{{7, QStringLiteral("1")}, {15, QStringLiteral("1")}, {16, QStringLiteral("0")},
                                     {601725, QStringLiteral("1")}, {602701, QStringLiteral("0")},
                                     {62, QString()}, {73, QString()}}) {
        stockCalls.clear();
        const qint64 doc = goodsDocument(c.kind, voucher());
        EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(c.kind, quint32(doc), true, 1, true, QStringLiteral("31")))
            << c.kind;
        const QStringList expected =
            c.expected.isEmpty() ? QStringList()
                                 : QStringList{QStringLiteral("AU_UpDateRemainStuff_4Custom|%1|%2").arg(doc).arg(c.expected)};
        EXPECT_EQ(stockCalls, expected) << c.kind;
    }
}

// The voucher and the document must go together or not at all, so a failure in the document's own
// procedure has to bring everything back.
TEST_P(DocumentDispatchersTest, FailedDocumentDeleteKeepsItsVoucherAndTellsTheUser)
{
    const qint64 v = voucher();
    const qint64 doc = goodsDocument(6, v);
    const QStringList before = snapshot();
    procedures->breaking = QStringLiteral("AA_Del1WorkOnStuff");
    // Gives the failing call a real change to undo; without it an equal snapshot would say nothing
    // about the rows that call had already removed.
    procedures->halfWrite = QStringLiteral("DELETE FROM RowWorkOnStuff WHERE Id_Main = %1").arg(doc);
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(doc), false, 1, true, QStringLiteral("31")));
    // Shows that the failing procedure was reached, and only once; otherwise an unchanged database
    // could simply mean the delete stopped earlier.
    EXPECT_EQ(procedures->breaks, 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(stockCalls.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("box|AA_Del1WorkOnStuff")));
}

TEST_P(DocumentDispatchersTest, FailedVoucherDeleteKeepsTheDocument)
{
    const qint64 doc = goodsDocument(6, voucher());
    const QStringList before = snapshot();
    procedures->breaking = QStringLiteral("AA_Del1Doc");
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(doc), false, 1, true, QStringLiteral("31")));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(errors.size(), 1);
    // This failure is reported to the log, whereas a failing document procedure, tested above, is
    // reported with a box.
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("log|AA_Del1Doc")));
}

// A voucher id that was not there and one already deleted both answer false, so a caller can tell
// a real deletion from a call that found nothing.
TEST_P(DocumentDispatchersTest, VoucherDeleteAnswersTrueOnlyWhenItDeleted)
{
    const qint64 v = voucher();
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(250, 999999, true, 1, false, QString()));
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(250, quint32(v), true, 1, false, QString()));
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(250, quint32(v), true, 1, false, QString()));
}

// A voucher that a merge joined with documents' postings keeps them: the
// voucher form's delete is refused with a message naming the voucher, and
// nothing goes. A voucher of typed rows alone goes.
TEST_P(DocumentDispatchersTest, VoucherHoldingDocumentsPostingsIsNotDeleted)
{
    const qint64 v = voucher();
    // A typed row: source kind and source id are both 0, in contrast to the posting goodsDocument
    // adds next.
    db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code, Id_InpUnit) "
                             "VALUES (:v, 9, 100, 0, 0)"),
              {{QStringLiteral("v"), v}});
    const qint64 doc = goodsDocument(6, v);
    const QStringList before = snapshot();
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(250, quint32(v), true, 1, true, QString()));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("سند حسابداری شماره %1").arg(v)));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("پاک نمی شود")));

    // Takes away the invoice's posting but leaves the typed row, so the same call now succeeds on
    // a voucher that still has a row.
    db().exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_InpUnit = :d"), {{QStringLiteral("d"), doc}});
    EXPECT_TRUE(dispatchers->PRO_Del_ComboAllDoc_WithCase(250, quint32(v), true, 1, true, QString()));
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("id = %1").arg(v)), 0);
}

TEST_P(DocumentDispatchersTest, DeleteRefusals)
{
    // Decisive number 3 makes this voucher final, and the user is not an administrator by default.
    const qint64 finalDoc = goodsDocument(6, voucher(3));
    const qint64 doc = goodsDocument(7, voucher());
    const QStringList before = snapshot();
    // A non-administrator and a final voucher: nothing happens.
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(6, quint32(finalDoc), false, 1, true, QString()));
    // No delete right on purchases.
    listed.denied << QStringLiteral("StrBuyStuff:3");
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(7, quint32(doc), false, 1, true, QString()));
    // The user says no at the second question.
    listed.denied.clear();
    // Answers are used in order: yes to the first question, cancel at the second.
    answers << int(mrOk) << int(mrCancel);
    EXPECT_FALSE(dispatchers->PRO_Del_ComboAllDoc_WithCase(7, quint32(doc), false, 1, true, QString()));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(messages.isEmpty());
    // Both questions belong to the last attempt, so the first two refusals came before anything
    // was asked.
    EXPECT_EQ(questions.size(), 2);
}

// Cheque lines are deleted through a method that answers 0 or 1. The state of the cheque is
// refused with a message and a missing right in silence.
TEST_P(DocumentDispatchersTest, ChequeLineDelete)
{
    const qint64 collected = chequeLine(3, 2);
    EXPECT_EQ(dispatchers->PRO_Del4AllCheckCashBank(3, int(collected), 0, 0), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("چک را نمیشود پاک کرد")));

    const qint64 line = chequeLine(3, 1);
    listed.denied << QStringLiteral("StrChechInp:3");
    EXPECT_EQ(dispatchers->PRO_Del4AllCheckCashBank(3, int(line), 0, 0), 0);
    listed.denied.clear();
    EXPECT_EQ(dispatchers->PRO_Del4AllCheckCashBank(3, int(line), 0, 0), 1);
    // Only the successful call asked, and it asked once, where an invoice delete asks twice.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("مبلغ : 2,500,000")));
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("ID = %1").arg(line)), 0);
}

TEST_P(DocumentDispatchersTest, VoucherRowsOfOneAccountOfOneSourceGo)
{
    const qint64 v = voucher();
    const qint64 doc = goodsDocument(6, v);
    const qint64 other = goodsDocument(6, v);
    db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBes, InpUnit_Code, Id_InpUnit) VALUES (:v, 6, 100, 6, :m)"),
              {{QStringLiteral("v"), v}, {QStringLiteral("m"), doc}});
    // The voucher holds three rows: account 5 for each of the two documents, and account 6 for
    // doc. Account, source kind and source id must all match, so one row goes and two stay.
    EXPECT_EQ(DocumentServices(*ctx).PRO_DeleteRowDoc_WithIDAcc(v, 5, 6, doc), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_Main = %1").arg(v)), 2);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_InpUnit = %1 AND Id_Acc = 5").arg(other)), 1);
}

// TEST_P bodies run only through an instantiation, so cases added to this fixture are covered by
// this line.
VARDA_ON_BOTH_ENGINES(DocumentDispatchersTest);

} // namespace
