/*
 * Runs the settlement save against a real database and compares the stored documents, voucher rows
 * and cheque leaves with what each means of payment should leave behind. The usual path is
 * model(), add lines, save(), then reload() and save again, which shows that an edit reuses its
 * documents and that removed lines take their documents along. Other tests stop the save before
 * the invoice is stored, or break it later, and compare snapshots to show that invoice and
 * settlement are stored together or not at all. Outcome tells these apart: Stopped for a refused
 * check or question, Failed for an error during the save.
 */
#include "treasury/SettlementSaveFixture.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Outcome = SettlementSave::Outcome;

class SettlementSaveTest : public settlement_test::SettlementSaveFixture
{
};

// The reference text inside the voucher rows. Its 12 depends on the earlier invoices numbered 11
// in SetUp, and its 77 on the paper number set by model().
const QString kSaleRef = u"فروش: 12 -ش حواله 77"_s;

TEST_P(SettlementSaveTest, CashAndCardOfASaleWriteTwoDocumentsAndFourRows)
{
    SettlementModel m = model(6, 1000000);
    m.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 400000);
    // The second line is empty, like the last line of a grid. It must be skipped without a message
    // and without a stored row.
    m.MemTable_4Work_InBank << line(card, u"کارت ملت"_s, 600000) << line(0, QString(), 0);
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_TRUE(m.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm);
    // Stage 1000 is the end of a full settlement; saves that store the invoice alone end at 14.
    EXPECT_EQ(level, 1000);
    EXPECT_EQ(headerKinds(), QList<int>({1101, 1153}));
    // Each line gives a pair: the cash box or card is debited and the customer credited with the
    // same amount. Each side's text names the other party.
    EXPECT_EQ(settlementRows(),
              QStringList({row(cashBox, 400000, 0, u"نقدی "_s + kSaleRef + u" -علی"_s),
                           row(customer, 0, 400000, u"نقدی "_s + kSaleRef + u"- صندوق"_s),
                           row(card, 600000, 0, u"کارت "_s + kSaleRef + u" -علی"_s),
                           row(customer, 0, 600000, u"کارت "_s + kSaleRef + u"- کارت ملت"_s)}));
    EXPECT_EQ(count(u"RowChekLv01"_s, u"InpUnit_Code = 6 AND Id_InpUnit = %1"_s.arg(invoiceId)), 2);
    EXPECT_TRUE(trace.lines.contains(u"IdDc: "_s + QString::number(voucherId)));

    // Saved again as the edited invoice: the same documents, no row twice.
    SettlementModel again = reload(6, 1000000);
    ASSERT_EQ(again.MemTable_4Work1_InCash.size(), 1);
    // The loader must bring back the document id, since without it the second save would add
    // another cash document.
    EXPECT_EQ(again.Details4Doc.IDMain_41Cash, m.Details4Doc.IDMain_41Cash);
    ASSERT_EQ(save(again), Outcome::Saved);
    EXPECT_EQ(headerKinds(), QList<int>({1101, 1153}));
    EXPECT_EQ(settlementRows().size(), 4);
    EXPECT_EQ(finalSaves, 2);

    // Every cash line removed: the cash document goes with its rows.
    SettlementModel third = reload(6, 1000000);
    // Removing through removeLine, not straight from the list, records the stored id, which is how
    // the save knows what to delete.
    third.removeLine(third.MemTable_4Work1_InCash, 0);
    ASSERT_EQ(save(third), Outcome::Saved);
    EXPECT_EQ(headerKinds(), QList<int>({1153}));
    EXPECT_EQ(settlementRows(), QStringList({row(card, 600000, 0, u"کارت "_s + kSaleRef + u" -علی"_s),
                                             row(customer, 0, 600000, u"کارت "_s + kSaleRef + u"- کارت ملت"_s)}));
    EXPECT_EQ(count(u"RowChekLv01"_s), 1);
}

TEST_P(SettlementSaveTest, EachPaidChequeIsADocumentOfItsOwnOnItsLeaf)
{
    CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
    // Makes five leaves starting at number 1000; an empty result means there was no error.
    ASSERT_FALSE(sheets.create(bank, {1000, 5}, u"1403/05/01"_s).has_value());
    const DataSet free = env().connection().call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank},
                                                                     {u"@IDTafsili_In"_s, 0},
                                                                     {u"@IdSource_In"_s, 0},
                                                                     {u"@IdStatus_In"_s, 5},
                                                                     {u"@IdWork"_s, 1470}});
    SettlementModel m = model(7, 500);
    // The list of free leaves is read once, so the position keeps the cheques apart: 0 takes 1000
    // and 1 takes 1001. The fees 200 and 300 add up to the invoice's 500.
    for (int at = 0; at < 2; ++at) {
        SettlementLine cheque;
        ASSERT_TRUE(SettlementLineRules::takeLeaf(cheque, at, bank, 1201, u"بانک ملت"_s, free));
        cheque.WorkDate = u"1403/08/01"_s;
        cheque.Fee = at == 0 ? 200 : 300;
        m.MemTable_4Work_InChec << cheque;
    }
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({2, 2}));
    const QString ref = u"خرید: 12 -ش حواله 77 -علی"_s;
    // For a purchase the sides turn round: the customer is debited and the paid notes account
    // credited. The bank appears in the text but gets no row of its own.
    EXPECT_EQ(settlementRows(),
              QStringList({row(customer, 200, 0, u"چک ش: 1000- ت: 1403/08/01- بانک ملت "_s + ref),
                           row(paidNotes[1], 0, 200, u"چک ش: 1000- ت: 1403/08/01- بانک ملت- علی "_s + ref),
                           row(customer, 300, 0, u"چک ش: 1001- ت: 1403/08/01- بانک ملت "_s + ref),
                           row(paidNotes[1], 0, 300, u"چک ش: 1001- ت: 1403/08/01- بانک ملت- علی "_s + ref)}));
    // Each leaf is recorded as used by its own cheque's document.
    const DataSet leaves = db().query(u"SELECT s.SerialCheck, s.IdMain4MainCheck, r.Id_Main FROM CheckBook s "
                                      "JOIN RowChekLv01 r ON r.IdCheckBook = s.Id ORDER BY s.SerialCheck"_s);
    ASSERT_EQ(leaves.RecordCount(), 2);
    // The leaf must point to the document its row belongs to, and the two leaves to different
    // documents. Sharing one document would make removing a single cheque free both leaves.
    for (const QVariantList &leaf : leaves.allRows())
        EXPECT_EQ(leaf.at(1).toLongLong(), leaf.at(2).toLongLong());
    EXPECT_NE(leaves.allRows().at(0).at(1), leaves.allRows().at(1).at(1));

    // Saved again: the same two documents and rows.
    SettlementModel again = reload(7, 500);
    ASSERT_EQ(again.MemTable_4Work_InChec.size(), 2);
    EXPECT_EQ(again.MemTable_4Work_InChec.at(1).IDAcc_Main, bank);
    EXPECT_EQ(again.MemTable_4Work_InChec.at(1).AccDesc_Main, u"بانک ملت"_s);
    EXPECT_EQ(again.MemTable_4Work_InChec.at(1).ChekNumber, u"1001"_s);
    // A loaded paid cheque has two accounts: Id_Acc is the customer, IDAcc_Main the bank whose
    // leaf was used.
    EXPECT_EQ(again.MemTable_4Work_InChec.at(1).Id_Acc, customer);
    ASSERT_EQ(save(again), Outcome::Saved);
    EXPECT_EQ(headerKinds(), QList<int>({2, 2}));
    EXPECT_EQ(settlementRows().size(), 4);

    // The second cheque taken out: its document goes and its leaf is free.
    SettlementModel third = reload(7, 500);
    third.removeLine(third.MemTable_4Work_InChec, 1);
    ASSERT_EQ(save(third), Outcome::Saved);
    EXPECT_EQ(headerKinds(), QList<int>({2}));
    EXPECT_EQ(settlementRows().size(), 2);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 1);
    // The leaf returns to 0, the value of an unused one, so number 1001 can be taken again.
    EXPECT_EQ(count(u"CheckBook"_s, u"SerialCheck = '1001' AND IdMain4MainCheck = 0"_s), 1);

    // A cheque passed meanwhile is not taken out.
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4"_s);
    // The status was changed to 4 behind the page, so the refusal has to come from the save
    // itself. The document stays and one message is shown.
    SettlementModel fourth = reload(7, 500);
    fourth.removeLine(fourth.MemTable_4Work_InChec, 0);
    messages.clear();
    EXPECT_EQ(save(fourth), Outcome::Failed);
    EXPECT_EQ(headerKinds(), QList<int>({2}));
    EXPECT_EQ(messages.size(), 1);
}

TEST_P(SettlementSaveTest, ReceivedChequesOtherAccountsAndThePlan)
{
    SettlementModel m = model(6, 3000);
    SettlementLine cheque;
    cheque.WorkDate = u"1403/09/01"_s;
    cheque.AccDesc = u"ملت"_s;
    cheque.ChekNumber = u"555"_s;
    cheque.Fee = 1000;
    SettlementLine incomplete;
    incomplete.Fee = 50;
    // The first line has a fee but no bank or number. Being new, it is left out of the save, and
    // the others fit the invoice: 1000 + 500 + 1500 = 3000.
    m.MemTable_4Work_InChec << incomplete << cheque;
    m.MemTable_4Work_InOther << line(other, u"حساب واسط"_s, 500);
    InstallmentPlan::Edits edits{u"1500"_s, u"3"_s, u"2"_s, u"1403/06/10"_s};
    // The 0 is the id of a plan document that does not exist yet; a rebuild passes the stored id
    // instead.
    m.MemTable4_Installment = InstallmentPlan(dates).build(edits, {0, customer});
    // The percentage travels with the model and not with the plan rows, and ends up in the plan's
    // header as ProfitCent.
    m.Ed_InstallmentProfitCent = edits.percent;
    ASSERT_EQ(save(m), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(headerKinds(), QList<int>({3, 1111, 320001}));
    // The plan's kind, 320001, is not among the codes settlementRows() selects, so these four rows
    // speak for the cheque and the other account only.
    EXPECT_EQ(settlementRows(),
              QStringList({row(notes[1], 1000, 0, u"چک ش: 555- ت: 1403/09/01- ملت- "_s + kSaleRef + u" -علی"_s),
                           row(customer, 0, 1000, u"چک ش: 555- ت: 1403/09/01- ملت- "_s + kSaleRef + u" -علی"_s),
                           row(other, 500, 0, u"برای "_s + kSaleRef + u" -علی"_s),
                           row(customer, 0, 500, u"برای "_s + kSaleRef + u"- حساب واسط"_s)}));
    const DataSet plan = db().query(u"SELECT r.Fee, r.Explanation, r.Id_AccLast, m.ProfitCent FROM RowChekLv01 r "
                                    "JOIN MainChek m ON m.id = r.Id_Main WHERE m.ID_Input = 320001 ORDER BY r.ID"_s);
    ASSERT_EQ(plan.RecordCount(), 3);
    // 1500 / 3 = 500, plus 2% of 1500 = 30, gives 530.
    EXPECT_EQ(plan.allRows().at(0).at(0).toLongLong(), 530);
    EXPECT_EQ(plan.allRows().at(0).at(1).toString(), u"_قسط 1 -فروش 12"_s);
    EXPECT_EQ(plan.allRows().at(0).at(2).toLongLong(), customer);
    EXPECT_DOUBLE_EQ(plan.allRows().at(0).at(3).toDouble(), 2.0);

    // Read back, the page shows the plan it was built from.
    SettlementModel again = reload(6, 3000);
    // The three rows add up to 1590, yet the page shows the 1,500 entered before the percentage
    // was added. Showing 1590 would apply the percentage twice on a rebuild.
    EXPECT_EQ(again.Edit_InstallmentFee, u"1,500"_s);
    EXPECT_EQ(again.Ed_InstallmentCount, u"3"_s);
    EXPECT_EQ(again.MaskEdit_Installment, u"1403/06/10"_s);
    EXPECT_EQ(again.MemTable_4Work_InChec.size(), 1);
    // A rebuilt plan of two rows replaces the three, a paid one too.
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2 WHERE ID = :id"_s, {{u"id"_s, again.MemTable4_Installment.at(1).id}});
    // Goes from the last row to the first because each removal shifts the rows behind it.
    for (int i = again.MemTable4_Installment.size() - 1; i >= 0; --i)
        again.removeLine(again.MemTable4_Installment, i);
    InstallmentPlan::Edits two{u"1500"_s, u"2"_s, u"0"_s, u"1403/06/10"_s};
    // Passing the stored document id puts the two new rows under the existing plan instead of a
    // second one.
    again.MemTable4_Installment = InstallmentPlan(dates).build(two, {again.Details4Doc.IDMain_4Installment, customer});
    ASSERT_EQ(save(again), Outcome::Saved);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1"_s.arg(again.Details4Doc.IDMain_4Installment)), 2);
    // The cheque and other-account rows are rewritten, not doubled, although only the plan
    // changed.
    EXPECT_EQ(settlementRows().size(), 4);
}

TEST_P(SettlementSaveTest, AFailingStageStoresNeitherInvoiceNorSettlement)
{
    // Covers each means of payment in use and the final stage: even a failure at 1000, with
    // everything written, must undo the invoice too.
    for (int stage : {100, 200, 300, 400, 500, 600, 1000}) {
        SCOPED_TRACE(stage);
        // Each round is a new invoice, so an id left from the round before cannot turn it into an
        // edit.
        invoiceId = voucherId = 0;
        const QStringList before = snapshot();
        SettlementModel m = model(6, 3000);
        m.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 1000);
        m.MemTable_4Work_InBank << line(card, u"کارت ملت"_s, 1000);
        m.MemTable_4Work_InOther << line(other, u"حساب واسط"_s, 1000);
        messages.clear();
        failingStage = stage;
        EXPECT_EQ(save(m), Outcome::Failed);
        failingStage = 0;
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(m.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm);
        EXPECT_TRUE(m.PaymentWorkStuffDetails.TS4_NotGoToSaveWork_EnableAllKey);
        // The model must not keep ids of documents that were rolled back, or a retry would try to
        // update rows that do not exist.
        EXPECT_EQ(m.Details4Doc.IDMain_41Cash, 0);
        EXPECT_EQ(invoiceId, 0u);
        EXPECT_EQ(messages.size(), 1) << messages.join(u"\n"_s).toStdString();
    }
}

TEST_P(SettlementSaveTest, AnInvoiceWithoutVoucherRowsOrNotSavedFails)
{
    const QStringList before = snapshot();
    voucherWithRow = false;
    SettlementModel m = model(6, 1000);
    m.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 1000);
    // The invoice save itself reports success here; the settlement finds the voucher without rows
    // and refuses it, which undoes the invoice as well.
    EXPECT_EQ(save(m), Outcome::Failed);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"ردیفی ندارد"_s));

    // Saved without a voucher at all.
    withVoucher = false;
    invoiceId = voucherId = 0;
    messages.clear();
    SettlementModel bare = model(6, 1000);
    bare.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 1000);
    EXPECT_EQ(save(bare), Outcome::Failed);
    // finalSave() has inserted the invoice row by this point, so an unchanged snapshot shows that
    // the invoice is written inside the settlement's own transaction.
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"سند حسابداری فاکتور یافت نشد"_s));
    EXPECT_EQ(invoiceId, 0u);

    // Checked first in finalSave(), so the two flags still false from above have no effect on this
    // case.
    invoiceSaves = false;
    SettlementModel n = model(6, 1000);
    n.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 1000);
    EXPECT_EQ(save(n), Outcome::Failed);
    EXPECT_FALSE(n.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SettlementSaveTest, ACardPaymentNotConfirmedByItsTerminalSavesNothing)
{
    const QStringList before = snapshot();
    SettlementModel m = model(6, 1000);
    SettlementLine paid = line(card, u"کارت ملت"_s, 1000);
    paid.sentToTerminal = true;
    // The amounts agree, so the answer code alone holds the save back: 51 stops it and 100 lets it
    // through.
    paid.terminalAnswer = 51;
    paid.terminalFee = 1000;
    m.MemTable_4Work_InBank << paid;
    EXPECT_EQ(save(m), Outcome::Stopped);
    // The terminal check runs ahead of the invoice save, so there is nothing to undo.
    EXPECT_EQ(finalSaves, 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(m.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm);
    EXPECT_EQ(messages.size(), 1);
    // Confirmed as paid, it saves.
    m.MemTable_4Work_InBank.first().terminalAnswer = 100;
    EXPECT_EQ(save(m), Outcome::Saved);
}

TEST_P(SettlementSaveTest, PreInvoicesAndNoAccountingDocumentsStoreOnlyTheInvoice)
{
    // Kinds 62 and 73 store no settlement whatever the setting, and kind 6 does the same when
    // SaveDoc4Work is 10.
    for (const auto &[invoiceKind, saveDoc4Work] : {std::pair{62, 0}, std::pair{73, 0}, std::pair{6, 10}}) {
        SCOPED_TRACE(invoiceKind);
        invoiceId = voucherId = 0;
        SettlementModel m = model(invoiceKind, 1000);
        m.MemTable_4Work1_InCash << line(cashBox, u"صندوق"_s, 1000);
        EXPECT_EQ(save(m, saveDoc4Work), Outcome::Saved) << messages.join(u"\n"_s).toStdString();
        EXPECT_TRUE(m.PaymentWorkStuffDetails.TS4_SaveWork_OnThisForm);
        EXPECT_EQ(level, 14);
        EXPECT_NE(invoiceId, 0u);
        // The cash line is ignored without an error. The count covers the whole table, so it also
        // shows that no earlier round left a document.
        EXPECT_EQ(count(u"MainChek"_s), 0);
    }
}

TEST_P(SettlementSaveTest, AStoredChequeLineLeftIncompleteStopsTheSave)
{
    SettlementModel m = model(6, 1000);
    SettlementLine cheque;
    cheque.WorkDate = u"1403/09/01"_s;
    cheque.AccDesc = u"ملت"_s;
    cheque.ChekNumber = u"9"_s;
    cheque.Fee = 1000;
    m.MemTable_4Work_InChec << cheque;
    ASSERT_EQ(save(m), Outcome::Saved);
    SettlementModel again = reload(6, 1000);
    // Unlike a new incomplete line, which is skipped, this one already has a stored row. Skipping
    // it would quietly leave or lose a real cheque, so the save stops with a message.
    again.MemTable_4Work_InChec.first().ChekNumber.clear();
    messages.clear();
    EXPECT_EQ(save(again), Outcome::Stopped);
    EXPECT_EQ(messages, QStringList({u"خطا|ردیف چک نادرست است"_s}));
}

TEST_P(SettlementSaveTest, TheDifferenceQuestionComesWhenTheTotalsDiffer)
{
    SettlementModel m = model(6, 1000);
    // The value 11 turns the question on; the other tests leave it at the default and are not
    // asked.
    m.PaymentWorkStuffDetails.TS4_ShowErrorFalseFeePayment = 11;
    InstallmentPlan::Edits edits{u"1000"_s, u"2"_s, u"0"_s, u"1403/06/10"_s};
    m.MemTable4_Installment = InstallmentPlan(dates).build(edits, {0, customer});
    // The answer must be queued before the save, which asks in the middle of its run. With no as
    // the answer it stops before the invoice is stored.
    answers.enqueue(int(mrNo));
    EXPECT_EQ(save(m), Outcome::Stopped);
    // The plan covers the full 1000 and no other means is entered, and the question still comes.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(u"مبلغ فاکتور با مبلغ پرداختی اختلاف دارد"_s));
    EXPECT_EQ(finalSaves, 0);
}

// The fourth paid cheque on a bank with two free leaves takes the second.
TEST_P(SettlementSaveTest, APaidChequeTakesTheFreeLeafAtItsPosition)
{
    CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
    ASSERT_FALSE(sheets.create(bank, {2000, 2}, u"1403/05/01"_s).has_value());
    SettlementLine fourth;
    // Position 3 counts from zero and lies beyond the two leaves 2000 and 2001; pick still
    // succeeds and gives 2001.
    ASSERT_TRUE(PaidChequeLeaves::pick(env().connection(), ctx->prompts, fourth, 3, bank, 1201, u"بانک ملت"_s));
    EXPECT_EQ(fourth.ChekNumber, u"2001"_s);
    SettlementLine none;
    // This account got no cheque book here, so there is no leaf to take. The call returns false
    // and the line keeps its bank account at 0.
    EXPECT_FALSE(PaidChequeLeaves::pick(env().connection(), ctx->prompts, none, 0, third, 1301, u"فروشنده"_s));
    EXPECT_EQ(none.IDAcc_Main, 0);
}

// Line ids reach the cheque-row set whole, written ", id" as the
// settlement collects them or "id," as the cheque operations do.
TEST_P(SettlementSaveTest, LineListsOfEitherFormReachTheProcedureWhole)
{
    QString leading, trailing;
    for (int i = 0; i < 250; ++i) {
        // Each id belongs to a real received cheque, so the number of rows found equals the number
        // of ids that arrived.
        const qint64 id = receive(payerA, QString::number(100000 + i), 10);
        leading += u", "_s + QString::number(id);
        trailing += QString::number(id) + u","_s;
    }
    // Makes sure the list is long enough to matter: cut off at 1000 characters, it would lose ids
    // at its end.
    ASSERT_GT(leading.size(), 1000);
    for (const QString &list : {leading, trailing}) {
        // Document, unit and invoice are 0, so the id list is what selects the rows.
        const DataSet rows = env().connection().call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0},
                                                                            {u"@InpUnitCode"_s, 0},
                                                                            {u"@IdInpUnit"_s, 0},
                                                                            {u"@IDRow_4Sel"_s, list},
                                                                            {u"@YearsID_In"_s, kYears}});
        // Exactly 250 also shows that the empty item before the first or after the last comma adds
        // no row.
        EXPECT_EQ(rows.RecordCount(), 250);
    }
}

// TEST_P bodies run only for a suite that has been instantiated, so this line has to stay with the
// tests above.
VARDA_ON_BOTH_ENGINES(SettlementSaveTest);

} // namespace
