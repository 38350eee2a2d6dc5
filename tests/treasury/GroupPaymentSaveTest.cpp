/*
 * Runs the group payment from loading to saving against a test database and checks the headers,
 * lines, voucher rows and cheque leaves it leaves behind. shown() loads a model as the invoice
 * form would, a test enters amounts, and save() runs GroupPaymentSave, which calls back into
 * finalSave() to store the invoice itself. The invoice and voucher ids live in the fixture and the
 * model holds pointers to them, so a later shown() reopens the invoice just saved. Failures are
 * injected through a stage hook, to check that database and model both return to their earlier
 * state.
 */
#include "treasury/ChequeFixture.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/InvoiceRows.h"

#include "treasury/Period1403Dates.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/group/GroupAutoAccounts.h"
#include "treasury/settlement/group/GroupLinePicks.h"
#include "treasury/settlement/group/GroupPaymentLoader.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/group/GroupPaymentSave.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Outcome = GroupPaymentSave::Outcome;

using SaveDates = Period1403Dates;

// A supplier or customer, two cash boxes and a bank account bound for the
// group payment, and the invoice form's final save, which stores invoice
// number 12 with its voucher through the document engine.
class GroupPaymentSaveTest : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // The base set-up can skip or fail without leaving this function, and the accounts below
        // need its database.
        if (IsSkipped() || HasFatalFailure())
            return;
        customer = account(3101, u"علی"_s);
        cashA = account(1001, u"صندوق یک"_s);
        cashB = account(1002, u"صندوق دو"_s);
        other = account(1701, u"حساب واسط"_s);
        const qint64 goods = account(6001, u"کالا"_s);
        for (int role : {6, 7})
            bindAccount(role, goods);
        // The binding order is the order the list test expects: first box, second box, then the
        // bank.
        bindAccount(1, cashA);
        bindAccount(1, cashB);
        bindAccount(1151, bank);
        bindAccount(1, third, 11, kUser + 1);   // another user's cash box
        // Each invoice kind already has a number 11, so the next invoice saved takes 12.
        for (int earlier : {6, 7})
            db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) VALUES (:k, 11, "
                      "'1403/05/01', :y)"_s,
                      {{u"k"_s, earlier}, {u"y"_s, kYears}});
    }

    // The user's automatic accounts, of the detail bindings when the company
    // keeps detail accounts.
    std::function<GroupPaymentLoader::AutoAccount(int)> holders()
    {
        // The lambda reads detailAccounts when it is called, not when it is made, so a test can
        // switch the flag before each shown().
        return [this](int unit) { return GroupAutoAccounts::read(*ctx, unit, kUser, detailAccounts); };
    }

    // Stands in for the invoice form's own save. It runs in the middle of GroupPaymentSave and
    // must leave the new ids in the fixture, because the payment documents are then tied to them.
    bool finalSave()
    {
        // The variant without a voucher stores a bare invoice once and leaves voucherId at 0,
        // which is what the save has to notice.
        if (!withVoucher) {
            if (invoiceId == 0)
                invoiceId = quint32(db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate) VALUES "
                                                "(:k, 12, '1403/05/10')"_s,
                                                {{u"k"_s, kind}}, u"id"_s));
            return true;
        }
        InvoiceRows rows(db(), *ctx);
        // The single line is priced at invoiceFee, so the invoice's total follows that member and
        // not the model's hand-over. A test that changes the amount due after shown() has to
        // change both.
        rows.addLine(11, 1, invoiceFee);
        FinalSaveRequest &r = rows.request(kind, customer);
        // An id of 0 means the invoice is not stored yet. On a second save the id and voucher are
        // passed in, so the same documents are updated instead of new ones being made.
        r.Ts_NewDoc = invoiceId == 0;
        r.Details4ThisWork_Ts4NewWork = r.Ts_NewDoc;
        r.IdMain_4Work = invoiceId;
        r.IDMnDoc_UseInSave = voucherId;
        r.Edt_PaperNum = u"77"_s;
        if (!FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
            return false;
        // The ids are taken over only after a successful save; on failure the fixture keeps the
        // old ones.
        invoiceId = quint32(r.IdMain_4Work);
        voucherId = quint32(r.IDMnDoc_UseInSave);
        invoiceNumber = 12;
        return true;
    }

    // The dialog as the invoice form opens it, loaded.
    GroupPaymentModel shown(int mode, qint64 due)
    {
        // Mode and amount are kept in the fixture because finalSave() needs them later, when the
        // model is saved.
        kind = mode;
        invoiceFee = due;
        GroupPaymentModel m;
        m.today = u"1403/05/10"_s;
        TPaymentGroupHandOver &h = m.handOver;
        h.ID_InputDocMain = mode;
        h.InpOut_Fee_Final = due;
        h.InpOut_IDAcc4_GroupTafsili = customer;
        h.InpOut_NameAcc4_GroupTafsili = u"علی"_s;
        h.DocDate4_WorkStuff = u"1403/05/10"_s;
        h.InpOut_PaperNumber = u"777"_s;
        h.InpOut_4Explan = u"بابت فاکتور"_s;
        h.Ts_4NewDoc = invoiceId == 0;
        h.IDMainWorkStuff_WorkStuff2Payment = invoiceId;
        h.IDMnDoc_4UseInSave = voucherId;
        // Only the invoice modes have an invoice to store. Installment modes get no callback and
        // no pointers, and take a voucher of their own.
        if (mode < 1000) {
            h.Bit_4FinalSave = [this] { return finalSave(); };
            // These point at fixture members, so a value written by finalSave() is seen by the
            // running save at once, and one restored by the save is seen by the test.
            h.Point2_IDMain_4Work_OnIt = &invoiceId;
            h.Point2_IDMnDoc_4Work_OnIt = &voucherId;
            h.Point2_Id_WokInput_4Work_OnIt = &invoiceNumber;
        }
        // startShowing works from the hand-over and the loader from the started model, so this
        // order must stay.
        m.startShowing(dates);
        GroupPaymentLoader(env().connection(), ctx->prompts, {kUser, kYears, holders()}).load(m);
        return m;
    }

    // Returns a reference into the model, so a test can set the amount in place. The reference is
    // good only while the payment list is not reloaded or resized.
    GroupPaymentRow &row(GroupPaymentModel &m, qint64 acc)
    {
        for (GroupPaymentRow &r : m.paymentGroup)
            if (r.Id_Acc == acc)
                return r;
        ADD_FAILURE() << "no row for account " << acc;
        // A missing account fails the test but still needs something to return. This dummy is
        // shared between calls and its contents mean nothing.
        static GroupPaymentRow none;
        return none;
    }

    Outcome save(GroupPaymentModel &m, int saveDoc4Work = 0)
    {
        GroupPaymentSave::Hooks hooks;
        hooks.SaveDoc4Work = saveDoc4Work;
        // The hook throws from inside the save, just as a failing statement would, so the save's
        // own error path is what gets tested. With failingStage at 0 none of the stages used below
        // matches.
        hooks.stageHook = [this](int stage) {
            if (stage == failingStage)
                throw std::runtime_error("injected failure");
        };
        GroupPaymentSave s(*ctx, dates, hooks);
        const Outcome outcome = s.save(m);
        // Kept because the save object is gone once this helper returns.
        level = s.level();
        return outcome;
    }

    // Three paid cheques of 100, 200 and 300 on the bank's leaves.
    void addPaidCheques(GroupPaymentModel &m)
    {
        CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
        // create returns a value only when it fails. A failed ASSERT leaves this helper but not
        // the calling test, whose later checks then fail too.
        ASSERT_FALSE(sheets.create(bank, {1000, 5}, u"1403/05/01"_s).has_value());
        // The free leaves are read once for all three cheques; the position passed to takeLeaf
        // keeps them from sharing a leaf.
        const DataSet free = env().connection().call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank},
                                                                         {u"@IDTafsili_In"_s, 0},
                                                                         {u"@IdSource_In"_s, 0},
                                                                         {u"@IdStatus_In"_s, 5},
                                                                         {u"@IdWork"_s, 1470}});
        m.cheques.clear();
        for (int at = 0; at < 3; ++at) {
            m.addEmptyCheque();
            // Points into the list, so it must not be used after the next addEmptyCheque.
            SettlementLine &cheque = m.cheques.last();
            ASSERT_TRUE(SettlementLineRules::takeLeaf(cheque, at, bank, 1201, u"بانک ملت"_s, free));
            cheque.WorkDate = u"1403/08/01"_s;
            cheque.Fee = 100 * (at + 1);
        }
    }

    QList<int> headerKinds()
    {
        QList<int> kinds;
        // Sorted by kind, so the expected lists do not depend on the order in which the save
        // writes its documents.
        for (const QVariantList &r : db().query(u"SELECT ID_Input FROM MainChek ORDER BY ID_Input, id"_s).allRows())
            kinds << r.at(0).toInt();
        return kinds;
    }

    // The payment's rows of a voucher as kind:account|debit|credit, sorted.
    QStringList paymentRows(qint64 voucher)
    {
        // The invoice's own rows, of kind 7 or 6, share the voucher and are left out by the kind
        // filter.
        const DataSet r = db().query(u"SELECT InpUnit_Code, Id_Acc, RialBed, RialBes FROM RowDoc WHERE Id_Main = :v "
                                     "AND InpUnit_Code IN (1101, 1102, 1151, 1152, 1111, 1112, 2, 3) "
                                     "ORDER BY InpUnit_Code, Id_Acc, RialBed, RialBes"_s,
                                     {{u"v"_s, voucher}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1:%2|%3|%4"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                        row.at(3).toString());
        // The database sorts by number while sorted() compares text, so both sides are put into
        // text order before they are compared.
        out.sort();
        return out;
    }

    static QStringList sorted(QStringList rows)
    {
        rows.sort();
        return rows;
    }

    // Builds the same text as paymentRows: kind 2, account 5, debit 100 gives 2:5|100|0.
    QString pair(int k, qint64 acc, qint64 bed, qint64 bes) { return u"%1:%2|%3|%4"_s.arg(k).arg(acc).arg(bed).arg(bes); }

    // Every table a save writes, by its row count.
    QList<qint64> footprint()
    {
        QList<qint64> out;
        for (const QString &t : {u"MainChek"_s, u"RowChekLv01"_s, u"MainDoc"_s, u"RowDoc"_s, u"MainWorkOnStuff"_s})
            out << count(t);
        // Row counts alone would miss updates in place, so the linked leaves and the lines of
        // status 4 are counted as well.
        out << count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s);
        out << count(u"RowChekLv01"_s, u"Id_Status = 4"_s);
        return out;
    }

    SaveDates dates;
    qint64 customer = 0, cashA = 0, cashB = 0, other = 0;
    // 0 means not stored yet. Setting all three back to 0 makes the next shown() start a new
    // invoice.
    quint32 invoiceId = 0, voucherId = 0, invoiceNumber = 0;
    int kind = 7;
    qint64 invoiceFee = 0;
    int level = 0;
    // The stage at which the hook throws; 0 lets the save run through.
    int failingStage = 0;
    // When false, finalSave() stores an invoice that has no voucher.
    bool withVoucher = true;
    bool detailAccounts = false;
};

TEST_P(GroupPaymentSaveTest, TheListHoldsTheUsersCashBoxesAndBanks)
{
    GroupPaymentModel m = shown(7, 1000);
    // Three rows, not four: the box bound to the other user is left out.
    ASSERT_EQ(m.paymentGroup.size(), 3);
    EXPECT_EQ(QList<qint64>({m.paymentGroup[0].Id_Acc, m.paymentGroup[1].Id_Acc, m.paymentGroup[2].Id_Acc}),
              QList<qint64>({cashA, cashB, bank}));
    EXPECT_TRUE(m.paymentGroup[0].isCash());
    EXPECT_TRUE(m.paymentGroup[2].isBank());
    EXPECT_EQ(m.paymentGroup[2].NameAcc, u"بانک ملت"_s);
    EXPECT_EQ(m.paymentGroup[0].Fee, 0);
    // 0 marks a row with no stored document; after a save it holds the id of the row's header.
    EXPECT_EQ(m.paymentGroup[0].IDMainChek, 0);
    // The captions of the action cells come from the procedure along with the accounts, so both
    // database engines have to return the same text.
    const DataSet cells = env().connection().call(
        u"AV_AccAuto2PaymentGroup"_s, {{u"@UserID_In"_s, kUser}, {u"@InpUnit_Code_In"_s, 7}, {u"@Id_InpUnit_In"_s, 0}});
    EXPECT_EQ(cells.value(u"RemainWorkStuff"_s).toString(), u"از مانده فاکتور"_s);
    EXPECT_EQ(cells.value(u"ZeroFee"_s).toString(), u"صفر"_s);
    // The paid-cheque kind's automatic account holds new cheques.
    EXPECT_EQ(m.InpOut_IDAcc4_AutoGroupTafsili, paidNotes[1]);
    ASSERT_EQ(m.cheques.size(), 1);
    EXPECT_EQ(m.cheques[0].Id_AccLast, paidNotes[1]);
}

// A new cheque line's holder is the user's account of the mode's cheque
// kind: the account alone from the plain bindings, with its detail account,
// flag and name where the company keeps detail accounts. The user's "other"
// accounts are counted; another user's and an empty binding are not.
TEST_P(GroupPaymentSaveTest, TheUsersAutomaticAccountsOfTheMode)
{
    db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id = :a"_s, {{u"a"_s, third}});
    // Written straight into the table to give the binding the detail account 55 that the third
    // case expects.
    db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES (:u, 3, :a, 55, 12)"_s,
              {{u"u"_s, kUser}, {u"a"_s, third}});
    bindAccount(1111, other);
    bindAccount(1111, third);
    bindAccount(1111, 0);
    bindAccount(1111, cashA, 11, kUser + 1);
    struct Case
    {
        bool detail;
        int mode;
        qint64 holder, holderDetail;
        int flag;
        QString name;
    };
    // The holder follows the cheque kind of the mode: 6 and 16 look for kind 3, 7 and 15 for kind
    // 2. With detail accounts on, the plain bindings are not used as a fallback, so mode 15 finds
    // nothing.
    const Case cases[] = {
        {false, 6, notes[1], 0, 0, QString()},
        {false, 7, paidNotes[1], 0, 0, QString()},
        {true, 16, third, 55, 11, u"فروشنده"_s},
        {true, 15, 0, 0, 0, QString()},   // no detail binding of paid cheques
        {false, 62, 0, 0, 0, QString()},  // a mode without kinds has no cheques
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Has to be set before shown(), which reads the bindings while loading.
        detailAccounts = c.detail;
        const GroupPaymentModel m = shown(c.mode, 1000);
        EXPECT_EQ(m.InpOut_IDAcc4_AutoGroupTafsili, c.holder);
        EXPECT_EQ(m.InpOut_IDAcc4_AutoTafsili, c.holderDetail);
        EXPECT_EQ(m.InpOut_Ts4Tafsili_AutoGroupTafsili, c.flag);
        EXPECT_EQ(m.InpOut_NameAcc4_AutoGroupTafsili, c.name);
        // The count is 2 in each case, whatever the mode or the kind of binding.
        EXPECT_EQ(m.RowCount_4OtherAcc, 2);
        ASSERT_EQ(m.cheques.size(), c.mode == 62 ? 0 : 1);
        if (!m.cheques.isEmpty()) {
            EXPECT_EQ(m.cheques[0].Id_AccLast, c.holder);
            EXPECT_EQ(m.cheques[0].ID_AccLastTafsili, c.holderDetail);
        }
    }
}

// Pays one purchase in several ways, then saves it unchanged, then with parts removed. The three
// steps share one invoice, so each starts from what the one before stored.
TEST_P(GroupPaymentSaveTest, CashBoxesPaidChequesAndAnotherAccountEachPostTheirDocuments)
{
    GroupPaymentModel m = shown(7, 1400);
    row(m, cashA).Fee = 500;
    row(m, cashB).Fee = 500;
    // A row left at 0 gets no document, which is why kind 1152 is missing from the headers below.
    row(m, bank).Fee = 0;
    addPaidCheques(m);
    m.others[0].Id_Acc = other;
    m.others[0].Fee = 200;
    m.PRO_CalculateFee();
    // 500 + 500 from the boxes, 100 + 200 + 300 in cheques and 200 from the other account.
    EXPECT_EQ(m.grandTotal(), 1800);
    m.handOver.InpOut_Fee_Final = 1800;
    // finalSave() invoices this amount, so it is raised together with the hand-over and the
    // invoice matches the payment.
    invoiceFee = 1800;
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_TRUE(m.handOver.TS4_SaveWork_OnThisForm);
    ASSERT_GT(voucherId, 0u);

    // One header for each cheque, one for each cash box and one for the other account; the payment
    // is not gathered under a single header.
    EXPECT_EQ(headerKinds(), QList<int>({2, 2, 2, 1102, 1102, 1112}));
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Doc = %1"_s.arg(voucherId)), 6);
    // The lines carry the invoice's kind and id, by which the payment is found again when the
    // invoice is reopened or deleted.
    EXPECT_EQ(count(u"RowChekLv01"_s, u"InpUnit_Code = 7 AND Id_InpUnit = %1"_s.arg(invoiceId)), 6);
    // Each cash document has its one line on the supplier, held by its box.
    const DataSet cash = db().query(u"SELECT m.Id_Acc, r.Id_Acc AS Line, r.Id_AccLast, r.Fee, m.PaperNum, "
                                    "r.Explanation FROM MainChek m JOIN RowChekLv01 r ON r.Id_Main = m.id "
                                    "WHERE m.ID_Input = 1102 ORDER BY m.id"_s);
    ASSERT_EQ(cash.RecordCount(), 2);
    for (const QVariantList &r : cash.allRows()) {
        // The header's account and the line's holder are both the cash box, while the line's own
        // account is the supplier.
        EXPECT_EQ(r.at(0).toLongLong(), r.at(2).toLongLong());
        EXPECT_EQ(r.at(1).toLongLong(), customer);
        EXPECT_EQ(r.at(3).toLongLong(), 500);
        EXPECT_EQ(r.at(4).toString(), u"777"_s);
        // The invoice's explanation is added after a separator. Saving again must not add it a
        // second time, which is checked further down.
        EXPECT_EQ(r.at(5).toString(), u" _بابت فاکتور"_s);
    }
    // Every paid cheque: a header on the bank, the supplier as receiver, its
    // leaf linked to its own header.
    const DataSet cheques = db().query(u"SELECT m.id, m.Id_Acc, r.Id_Acc AS Receiver, s.IdMain4MainCheck FROM MainChek m "
                                       "JOIN RowChekLv01 r ON r.Id_Main = m.id JOIN CheckBook s ON s.Id = r.IdCheckBook "
                                       "WHERE m.ID_Input = 2 ORDER BY m.id"_s);
    // The joins drop a cheque that has no leaf, so three rows also show that each cheque has one.
    ASSERT_EQ(cheques.RecordCount(), 3);
    for (const QVariantList &r : cheques.allRows()) {
        EXPECT_EQ(r.at(1).toLongLong(), bank);
        EXPECT_EQ(r.at(2).toLongLong(), customer);
        EXPECT_EQ(r.at(3).toLongLong(), r.at(0).toLongLong());
    }
    // Six documents with two rows each. The supplier is debited, and the credit goes to the
    // paid-notes account for a cheque, to the box for cash and to the other account for the last
    // document.
    const QStringList expected{pair(2, customer, 100, 0),     pair(2, customer, 200, 0),
                               pair(2, customer, 300, 0),     pair(2, paidNotes[1], 0, 100),
                               pair(2, paidNotes[1], 0, 200), pair(2, paidNotes[1], 0, 300),
                               pair(1102, cashA, 0, 500),     pair(1102, cashB, 0, 500),
                               pair(1102, customer, 500, 0),  pair(1102, customer, 500, 0),
                               pair(1112, customer, 200, 0),  pair(1112, other, 0, 200)};
    EXPECT_EQ(paymentRows(voucherId), sorted(expected));
    // Taken as a baseline: the second save rebuilds the voucher, and the invoice's rows must
    // neither double nor vanish.
    const qint64 invoiceRows = count(u"RowDoc"_s, u"Id_Main = %1 AND InpUnit_Code = 7"_s.arg(voucherId));
    EXPECT_GT(invoiceRows, 0);

    // Shown and saved again: the same documents, no row twice.
    GroupPaymentModel again = shown(7, 1800);
    EXPECT_EQ(row(again, cashA).Fee, 500);
    // The loaded row knows its header, and this id makes the second save update the document
    // instead of adding one.
    EXPECT_GT(row(again, cashA).IDMainChek, 0);
    EXPECT_EQ(again.cheques.size(), 3);
    EXPECT_EQ(again.others.size(), 1);
    ASSERT_EQ(save(again), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({2, 2, 2, 1102, 1102, 1112}));
    EXPECT_EQ(count(u"RowChekLv01"_s), 6);
    EXPECT_EQ(paymentRows(voucherId), sorted(expected));
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND InpUnit_Code = 7"_s.arg(voucherId)), invoiceRows);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Explanation LIKE '%بابت فاکتور%بابت فاکتور%'"_s), 0);

    // A box set to 0 loses its document; a paid cheque taken out goes with
    // its document and frees its leaf.
    GroupPaymentModel third = shown(7, 1800);
    // This local model hides the fixture's account of the same name until the end of the test.
    row(third, cashB).Fee = 0;
    third.removeLine(third.cheques, 2);
    ASSERT_EQ(save(third), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({2, 2, 1102, 1112}));
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 2);
    // Two cheques remain, with a debit and a credit row each.
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND InpUnit_Code = 2"_s.arg(voucherId)), 4);
}

TEST_P(GroupPaymentSaveTest, AFailureAtAnyStageLeavesNothing)
{
    for (int stage : {100, 200, 300, 400, 500, 600, 700}) {
        // Each round needs a new invoice, so anything left in the ids from the round before is
        // cleared.
        invoiceId = voucherId = invoiceNumber = 0;
        GroupPaymentModel m = shown(7, 1600);
        row(m, cashA).Fee = 500;
        row(m, bank).Fee = 500;
        addPaidCheques(m);
        // Taken after the cheque book is made, because its leaves are stored before the save
        // begins and are not part of what it undoes.
        const QList<qint64> before = footprint();
        const qint64 freeLeaves = count(u"CheckBook"_s, u"IdMain4MainCheck = 0"_s);
        failingStage = stage;
        messages.clear();
        EXPECT_EQ(save(m), Outcome::Failed) << stage;
        EXPECT_EQ(footprint(), before) << stage;
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = 0"_s), freeLeaves) << stage;
        EXPECT_FALSE(m.handOver.TS4_SaveWork_OnThisForm) << stage;
        EXPECT_TRUE(m.TS4_NotGoToSaveWork_EnableAllKey) << stage;
        // Undoing the database is not enough. finalSave() may already have written the new ids, so
        // the save has to put the fixture's values back; otherwise the next try would update an
        // invoice that does not exist.
        EXPECT_EQ(invoiceId, 0u) << stage;
        // The row too must forget the header id it was given, for the same reason.
        EXPECT_EQ(row(m, cashA).IDMainChek, 0) << stage;
        ASSERT_EQ(messages.size(), 1) << stage;
        EXPECT_TRUE(messages[0].endsWith(u"پرداخت ذخیره نشد"_s));
        // The next round makes leaves from number 1000 again, so this round's are removed first.
        db().exec(u"DELETE FROM CheckBook"_s);
    }
}

TEST_P(GroupPaymentSaveTest, AnInvoiceWithoutAVoucherIsNotSavedAsPaid)
{
    withVoucher = false;
    GroupPaymentModel m = shown(7, 500);
    row(m, cashA).Fee = 500;
    const QList<qint64> before = footprint();
    // finalSave() reports success but leaves the voucher id at 0. The payment has nothing to post
    // into, so the whole save fails.
    EXPECT_EQ(save(m), Outcome::Failed);
    // The invoice inserted by finalSave() is gone as well, since it belongs to the same
    // transaction as the payment.
    EXPECT_EQ(footprint(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(GroupPaymentSave::noVoucherMessage()));
    EXPECT_FALSE(m.handOver.TS4_SaveWork_OnThisForm);

    // Invoices that post no voucher: the invoice is saved, no payment.
    messages.clear();
    // With SaveDoc4Work at 10 the missing voucher is accepted. The save ends at level 14 and skips
    // the payment documents, even though 500 was entered.
    EXPECT_EQ(save(m, 10), Outcome::Saved);
    EXPECT_EQ(level, 14);
    EXPECT_TRUE(m.handOver.TS4_SaveWork_OnThisForm);
    EXPECT_EQ(count(u"MainChek"_s), 0);
    EXPECT_GT(invoiceId, 0u);
}

TEST_P(GroupPaymentSaveTest, ChecksStopBeforeAnythingIsWritten)
{
    GroupPaymentModel m = shown(6, 1000);
    // A value of 11 makes the save ask when the amount paid differs from the amount due.
    m.handOver.TS4_ShowErrorFalseFeePayment = 11;
    row(m, cashA).Fee = 400;
    // Answers the coming question with Cancel, so the difference of 1000 against 400 stops the
    // save.
    answers.enqueue(int(mrCancel));
    EXPECT_EQ(save(m), Outcome::Stopped);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(u"مبلغ فاکتور: 1,000"_s));
    EXPECT_TRUE(questions[0].contains(u"جمع مبلغ پرداختی: 400"_s));
    // A stopped save must give the form its keys back, or the user could not correct the amount.
    EXPECT_TRUE(m.TS4_NotGoToSaveWork_EnableAllKey);

    // The account now calls for a detail account and none was handed over.
    m.handOver.InpOut_Ts4Tafsili_GroupTafsili = 11;
    EXPECT_EQ(save(m), Outcome::Stopped);
    EXPECT_EQ(messages.last(), u"خطا|حساب تفصیل انتخاب نشده است"_s);
    // The detail flag is still set, yet the message is about the account, so the account is
    // checked first.
    m.handOver.InpOut_IDAcc4_GroupTafsili = 0;
    EXPECT_EQ(save(m), Outcome::Stopped);
    EXPECT_EQ(messages.last(), u"خطا|حساب انتخاب نشده است"_s);

    // A bank row its terminal did not pay blocks the save.
    GroupPaymentModel card = shown(6, 400);
    // The amount equals the amount due, so the unpaid terminal result is the one thing left to
    // stop this save.
    row(card, bank).Fee = 400;
    row(card, bank).PcPosResultIntCode = GroupActionCells::kNotPaid;
    EXPECT_EQ(save(card), Outcome::Stopped);
    EXPECT_EQ(messages.last(), u"خطا|"_s + SettlementLineRules::cardUnpaidMessage());

    // A received cheque without its number is dropped from a new invoice.
    GroupPaymentModel cheque = shown(6, 400);
    row(cheque, cashA).Fee = 400;
    cheque.cheques[0].AccDesc = u"ملت"_s;
    // The cash alone covers the 400 due. If this cheque stayed, the payment would come to 500.
    cheque.cheques[0].Fee = 100;
    EXPECT_EQ(save(cheque), Outcome::Saved);
    EXPECT_TRUE(cheque.cheques.isEmpty());
    // The single header also shows that none of the stopped saves above wrote one.
    EXPECT_EQ(headerKinds(), QList<int>({1101}));
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"id = %1"_s.arg(invoiceId)), 1);
}

// An installment of 1000 paid 600 from a cash box.
TEST_P(GroupPaymentSaveTest, AnInstallmentPaidInPartTakesItsOwnVoucher)
{
    const qint64 plan = db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (320001, :c, "
                                    "'1403/04/01', :y)"_s,
                                    {{u"c"_s, customer}, {u"y"_s, kYears}}, u"id"_s);
    // Status 1 with the customer as holder is the open state; paying the installment changes both.
    const qint64 installment =
        db().insert(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, Fee, Id_Status, Id_AccLast, YearsID) "
                    "VALUES (:m, '1403/06/01', :c, 1000, 1, :c, :y)"_s,
                    {{u"m"_s, plan}, {u"c"_s, customer}, {u"y"_s, kYears}}, u"ID"_s);
    // The model is filled by hand because an installment needs dates and a selection that shown()
    // does not set.
    GroupPaymentModel m;
    m.today = u"1403/05/20"_s;
    TPaymentGroupHandOver &h = m.handOver;
    h.ID_InputDocMain = 320001;
    h.InpOut_Fee_Final = 1000;
    h.FeeFinalLastWorkInEditMode = 1000;
    h.TS4_ShowErrorFalseFeePayment = 11;
    h.InpOut_IDAcc4_GroupTafsili = customer;
    h.InpOut_NameAcc4_GroupTafsili = u"علی"_s;
    h.DocDate4_WorkStuff = u"1403/05/10"_s;
    h.DocDate2_WorkDate = u"1403/06/01"_s;
    // The selection is passed as text, with a comma before each id.
    h.IDRow4_SelInstallment = u", "_s + QString::number(installment);
    m.startShowing(dates);
    // The two dates are separate: the header shows the installment's due date, while the payment
    // is dated today.
    EXPECT_EQ(m.headerDate, u"1403/06/01"_s);
    EXPECT_EQ(m.MaskEdit_WorkDate, u"1403/05/20"_s);
    GroupPaymentLoader(env().connection(), ctx->prompts, {kUser, kYears, holders()}).load(m);
    ASSERT_EQ(m.selectedInstallments.size(), 1);
    EXPECT_EQ(m.selectedInstallments[0].Fee, 1000);
    EXPECT_TRUE(m.cheques.isEmpty());

    // Nothing entered: stopped without a question.
    EXPECT_EQ(save(m), Outcome::Stopped);
    EXPECT_TRUE(questions.isEmpty());

    row(m, cashA).Fee = 600;
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(u"مبلغ قسط با مبلغ پرداختی اختلاف دارد"_s));
    EXPECT_TRUE(questions[0].contains(u"مبلغ ورودی قسط: 1,000"_s));

    const DataSet voucher = db().query(u"SELECT id, DocDate FROM MainDoc"_s);
    // The query has no condition, so one row means the installment made exactly one voucher.
    ASSERT_EQ(voucher.RecordCount(), 1);
    // The voucher bears the day of payment, not the due date of 1403/06/01.
    EXPECT_EQ(voucher.value(u"DocDate"_s).toString(), u"1403/05/20"_s);
    EXPECT_EQ(headerKinds(), QList<int>({1101, 320001}));
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 1101 AND ID_Doc = %1"_s.arg(voucher.value(u"id"_s).toLongLong())), 1);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"InpUnit_Code = 1101 AND Fee = 600"_s), 1);
    // Money received goes the other way from the purchase above: the box is debited and the
    // customer credited.
    EXPECT_EQ(paymentRows(voucher.value(u"id"_s).toLongLong()),
              sorted({pair(1101, customer, 0, 600), pair(1101, cashA, 600, 0)}));
    const Cheque paid = cheque(installment);
    // The installment counts as settled although only 600 of 1000 was paid, and its holder becomes
    // the box that took the money.
    EXPECT_EQ(paid.status, 4);
    EXPECT_EQ(paid.holder, cashA);
    EXPECT_EQ(paid.date, u"1403/05/20"_s);
}

// A cash sheet rebuilt in a voucher it shares leaves the other sheets' rows.
TEST_P(GroupPaymentSaveTest, ACashSheetRebuildsOnlyItsOwnRowsInASharedVoucher)
{
    GroupPaymentModel m = shown(6, 1000);
    row(m, cashA).Fee = 600;
    row(m, cashB).Fee = 400;
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    const QStringList rows = paymentRows(voucherId);
    ASSERT_EQ(rows.size(), 4);
    // Nothing has changed, so rebuilding one sheet must give back the same four rows, neither
    // adding a second pair nor removing the other box's.
    buildVoucherInDatabase(row(m, cashA).IDMainChek, 11, 10);
    EXPECT_EQ(paymentRows(voucherId), rows);
    // Its line changed: only its own pair follows.
    db().exec(u"UPDATE RowChekLv01 SET Fee = 700 WHERE ID = :id"_s, {{u"id"_s, row(m, cashA).IDRowChekLv01}});
    buildVoucherInDatabase(row(m, cashA).IDMainChek, 11, 10);
    // The first box's pair moves from 600 to 700, while the 400 pair of the second box stays as it
    // was.
    EXPECT_EQ(paymentRows(voucherId), sorted({pair(1101, customer, 0, 400), pair(1101, customer, 0, 700),
                                              pair(1101, cashB, 400, 0), pair(1101, cashA, 700, 0)}));
}

// Two cash sheets of one kind in the invoice's voucher, the first sheet's
// line bearing the id of the second sheet's header: each keeps its pair.
TEST_P(GroupPaymentSaveTest, TwoSheetsWhoseLineAndHeaderIdsMeetKeepEachTheirPair)
{
    // A line written beforehand puts the line ids one ahead of the header ids.
    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, Fee, YearsID) VALUES (0, 0, :y)"_s, {{u"y"_s, kYears}});
    GroupPaymentModel m = shown(6, 1000);
    row(m, cashA).Fee = 600;
    row(m, cashB).Fee = 400;
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    const GroupPaymentRow &a = row(m, cashA);
    const GroupPaymentRow &b = row(m, cashB);
    // Ordered by header id, so the test does not depend on which box the save stores first.
    const GroupPaymentRow &first = a.IDMainChek < b.IDMainChek ? a : b;
    const GroupPaymentRow &second = a.IDMainChek < b.IDMainChek ? b : a;
    // Makes sure the clash really exists. If the headers get 1 and 2, the lines get 2 and 3, and
    // the first line shares id 2 with the second header. Without this overlap the test would pass
    // without proving anything.
    ASSERT_EQ(first.IDRowChekLv01, second.IDMainChek);
    const QStringList expected{pair(1101, customer, 0, 600), pair(1101, customer, 0, 400),
                               pair(1101, cashA, 600, 0), pair(1101, cashB, 400, 0)};
    EXPECT_EQ(paymentRows(voucherId), sorted(expected));
    // Saved again, and each sheet rebuilt on its own: still both pairs.
    GroupPaymentModel again = shown(6, 1000);
    ASSERT_EQ(save(again), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    // Rebuilt one at a time, the later sheet first. A rebuild that mixed up line and header ids
    // would remove the other sheet's pair here.
    buildVoucherInDatabase(second.IDMainChek, 11, 10);
    buildVoucherInDatabase(first.IDMainChek, 11, 10);
    EXPECT_EQ(paymentRows(voucherId), sorted(expected));
}

// A paid invoice deleted from its list takes its payment with it: the cash
// documents and the paid cheques with their lines and voucher rows, and the
// voucher once empty; the cheques' leaves are free again.
TEST_P(GroupPaymentSaveTest, DeletingThePaidInvoiceTakesItsPaymentWithIt)
{
    GroupPaymentModel m = shown(7, 1600);
    row(m, cashA).Fee = 500;
    row(m, cashB).Fee = 500;
    row(m, bank).Fee = 0;
    addPaidCheques(m);
    m.PRO_CalculateFee();
    // 500 + 500 in cash and 600 in cheques cover the invoice exactly.
    ASSERT_EQ(m.grandTotal(), 1600);
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    // Two cash lines and three cheque lines. This is checked first so that the zeros below prove a
    // deletion and not an empty start.
    ASSERT_EQ(count(u"RowChekLv01"_s, u"InpUnit_Code = 7 AND Id_InpUnit = %1"_s.arg(invoiceId)), 5);
    // The invoices stored by SetUp, without the one just saved; the deletion must leave them
    // alone.
    const qint64 earlier = count(u"MainWorkOnStuff"_s) - 1;

    ASSERT_TRUE(DocumentDispatchers(*ctx, DocumentDispatchOpeners{})
                    .PRO_Del_ComboAllDoc_WithCase(7, invoiceId, false, 1, false, QString()))
        << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s), earlier);
    EXPECT_EQ(count(u"MainChek"_s), 0);
    EXPECT_EQ(count(u"RowChekLv01"_s), 0);
    // No rows remain in the whole table, so the invoice's own rows went together with those of the
    // payment.
    EXPECT_EQ(count(u"RowDoc"_s), 0);
    EXPECT_EQ(count(u"MainDoc"_s, u"id = %1"_s.arg(voucherId)), 0);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 0);
}

// The third paid cheque on a bank with two free leaves takes the last.
TEST_P(GroupPaymentSaveTest, APaidChequeTakesTheLeafOfItsPosition)
{
    CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
    ASSERT_FALSE(sheets.create(bank, {1000, 2}, u"1403/05/01"_s).has_value());
    // The line named third hides the fixture's account of that name within this test.
    SettlementLine first, third, none;
    const GroupLinePicks::Account melat{bank, 1201, u"بانک ملت"_s, 12};
    ASSERT_TRUE(GroupLinePicks::choosePaidChequeBank(env().connection(), ctx->prompts, first, 0, melat));
    // Positions count from 0, so position 2 lies past the leaves 1000 and 1001 and falls back to
    // the last one.
    ASSERT_TRUE(GroupLinePicks::choosePaidChequeBank(env().connection(), ctx->prompts, third, 2, melat));
    EXPECT_EQ(first.ChekNumber, u"1000"_s);
    EXPECT_EQ(third.ChekNumber, u"1001"_s);
    EXPECT_EQ(third.IDAcc_Main, bank);
    // A bank without leaves changes nothing.
    EXPECT_FALSE(GroupLinePicks::choosePaidChequeBank(env().connection(), ctx->prompts, none, 0,
                                                      {cashA, 1001, u"صندوق یک"_s, 12}));
    // The line keeps its account of 0, so a refused bank does not leave a half-filled cheque
    // behind.
    EXPECT_EQ(none.IDAcc_Main, 0);
}

// Supplies the engine parameter for the TEST_P cases above, so a difference between the two
// databases' procedures shows up as a failure on one of them.
VARDA_ON_BOTH_ENGINES(GroupPaymentSaveTest);

} // namespace
