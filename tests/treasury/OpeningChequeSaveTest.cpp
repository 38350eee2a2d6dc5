#include "treasury/ChequeFixture.h"

#include "treasury/cheques/OpeningChequeSave.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Outcome = OpeningChequeSave::Outcome;

constexpr int kReceived = 300301;
constexpr int kPaid = 200201;

// A company at the start of its period: the sheets of received and paid
// opening cheques as their forms load and fill them.
class OpeningChequeSaveTest : public ChequeFixture
{
protected:
    void load(int kind)
    {
        rows.load(env().connection().call(u"AC_ConfigFirstCheck"_s,
                                          {{u"@IDInput_In"_s, kind}, {u"@YearsID_In"_s, kYears}}));
    }

    // A cheque row as the sheet's pickers and cells leave it.
    void type(qint64 headerAccount, const QString &number, qint64 fee, const QString &bankName = u"ملت"_s,
              qint64 rowAccount = 0)
    {
        rows.Append();
        rows.setValue(u"ID"_s, 0);
        rows.setValue(u"Id_Main"_s, 0);
        rows.setValue(u"IDAcc_Main"_s, headerAccount);
        rows.setValue(u"NameAcc_Main"_s, headerAccount == bank ? u"بانک ملت"_s : u"علی"_s);
        rows.setValue(u"AccDesc_Main"_s, headerAccount == bank ? u"بانک ملت"_s : u"علی"_s);
        rows.setValue(u"WorkDate"_s, u"1403/03/01"_s);
        rows.setValue(u"AccDesc"_s, bankName);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        rows.setValue(u"Id_Acc"_s, rowAccount);
        rows.setValue(u"Id_Status"_s, 1);
        rows.Post();
    }

    void typeReceived()
    {
        load(kReceived);
        type(payerA, u"11"_s, 100);
        type(payerA, u"12"_s, 200);
        type(0, u"13"_s, 300);        // no payer: dropped
        type(payerA, u"14"_s, 0);     // no amount: dropped
        type(payerA, u"  "_s, 50);    // no number: dropped
        type(payerB, u"15"_s, 400);
    }

    Outcome save(int kind, ChequeVoucherOption option = ChequeVoucherOption::Full, bool isNew = true)
    {
        sheet = OpeningChequeSheet();
        sheet.kind = kind;
        sheet.date = u"1403/01/01"_s;
        sheet.paperNum = u"7"_s;
        sheet.explanation = u"مانده اول دوره"_s;
        sheet.isNew = isNew;
        sheet.option = option;
        return OpeningChequeSave(*ctx, rolesOf(*ctx)).save(sheet, rows, [this, kind] { load(kind); });
    }

    QStringList voucherRows(int kind)
    {
        const DataSet r = db().query(u"SELECT d.Id_Acc, d.RialBed, d.RialBes, d.RowDesc, d.IdCostCentral FROM RowDoc d "
                                      "JOIN MainDoc m ON m.id = d.Id_Main WHERE m.DocType = 11 AND "
                                      "d.InpUnit_Code = :k ORDER BY d.id"_s,
                                     {{u"k"_s, kind}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1|%2|%3|%4|%5"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                           row.at(3).toString(), row.at(4).toString());
        return out;
    }

    QStringList headerIds()
    {
        QStringList out;
        const DataSet headers = db().query(u"SELECT id FROM MainChek ORDER BY id"_s);
        for (const QVariantList &row : headers.allRows())
            out << row.at(0).toString();
        return out;
    }

    qint64 openingVoucher() { return db().scalar(u"SELECT id FROM MainDoc WHERE DocType = 11"_s).toLongLong(); }

    qint64 chequeId(const QString &number)
    {
        return db().scalar(u"SELECT ID FROM RowChekLv01 WHERE ChekNumber = :n"_s, {{u"n"_s, number}}).toLongLong();
    }

    void removeRow(const QString &number)
    {
        for (int pos = 1; pos <= rows.RecordCount(); ++pos) {
            rows.setRecNo(pos);
            if (rows.value(u"ChekNumber"_s).toString() == number) {
                rows.Delete();
                return;
            }
        }
        ADD_FAILURE() << "no row " << number.toStdString();
    }

    MemoryTable rows;
    OpeningChequeSheet sheet;
};

// The sheet's complete rows become received cheques of the opening voucher,
// which the first save makes: one header of kind 3 a cheque, each at its
// start and held by the received-notes account, and the pair of each.
TEST_P(OpeningChequeSaveTest, ReceivedChequesJoinTheOpeningVoucherItMakes)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    const qint64 voucher = openingVoucher();
    ASSERT_GT(voucher, 0);
    EXPECT_EQ(sheet.voucherId, voucher);
    EXPECT_EQ(count(u"MainDoc"_s), 1);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 3 AND ID_Doc = %1 AND PaperNum = '7'"_s.arg(voucher)), 3);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Status = 1 AND InpUnit_Code = 300301 AND CommericalType = 1 AND "
                                      "DateLastWork = '1403/01/01' AND Id_AccLast = %1"_s.arg(notes[1])),
              3);
    EXPECT_EQ(count(u"RowChekLv01"_s), 3);
    const QString no11 = u"چک ش: 11- ت: 1403/03/01-ملت"_s;
    EXPECT_EQ(voucherRows(kReceived).mid(0, 2),
              (QStringList{u"%1|100|0|%2- علی- ابتدای دوره|0"_s.arg(notes[1]).arg(no11),
                           u"%1|0|100|%2- ابتدای دوره|0"_s.arg(payerA).arg(no11)}));
    EXPECT_EQ(voucherRows(kReceived).size(), 6);
    // The sheet reloads with the stored cheques and their headers.
    EXPECT_EQ(rows.RecordCount(), 3);
    rows.First();
    EXPECT_GT(MemoryTable::wholeNumberOf(rows.value(u"Id_Main"_s)), 0);
}

// Saving the same sheet again rewrites the kind's rows: still one pair a
// cheque, the cheques' headers kept; a row's comment ends its texts.
TEST_P(OpeningChequeSaveTest, SavingTwiceKeepsOnePairPerCheque)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    const QStringList headers = headerIds();
    rows.First();
    rows.Edit();
    rows.setValue(u"Explanation"_s, u" وصول نشده "_s);
    rows.Post();
    ASSERT_EQ(save(kReceived, ChequeVoucherOption::Full, false), Outcome::Saved);
    EXPECT_EQ(voucherRows(kReceived).size(), 6);
    EXPECT_EQ(headerIds(), headers);
    EXPECT_TRUE(voucherRows(kReceived).first().endsWith(u"- ابتدای دوره- وصول نشده|0"_s));
    EXPECT_EQ(count(u"MainDoc"_s), 1);
}

// Each voucher option: both sides, the notes side only, no rows at all;
// the opening voucher is made in every case.
TEST_P(OpeningChequeSaveTest, EachVoucherOption)
{
    struct Case
    {
        ChequeVoucherOption option;
        int voucherRows;
    };
    for (const Case &c : {Case{ChequeVoucherOption::Full, 6}, Case{ChequeVoucherOption::NotesSideOnly, 3},
                          Case{ChequeVoucherOption::None, 0}}) {
        for (const char *t : {"RowDoc", "RowChekLv01", "MainChek", "MainDoc"})
            db().exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        typeReceived();
        ASSERT_EQ(save(kReceived, c.option), Outcome::Saved);
        EXPECT_EQ(count(u"MainDoc"_s, u"DocType = 11"_s), 1);
        const QStringList written = voucherRows(kReceived);
        EXPECT_EQ(written.size(), c.voucherRows) << int(c.option);
        for (const QString &row : written)
            if (c.option == ChequeVoucherOption::NotesSideOnly)
                EXPECT_TRUE(row.startsWith(QString::number(notes[1]) + u"|"_s)) << row.toStdString();
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Status = 1"_s), 3);
    }
}

// An opening voucher the period has is used, and the rows other sources
// wrote into it stay.
TEST_P(OpeningChequeSaveTest, AnExistingOpeningVoucherIsUsed)
{
    const qint64 voucher = db().insert(u"INSERT INTO MainDoc (DocType, DocDate, YearsID) VALUES (11, '1403/01/01', :y)"_s,
                                       {{u"y"_s, kYears}}, u"id"_s);
    db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code) VALUES (:v, :a, 999, 6)"_s,
              {{u"v"_s, voucher}, {u"a"_s, third}});
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    EXPECT_EQ(count(u"MainDoc"_s), 1);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND InpUnit_Code = 300301"_s.arg(voucher)), 6);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND InpUnit_Code = 6"_s.arg(voucher)), 1);
}

// A cheque taken off the sheet goes at the next save with its header and
// its voucher rows.
TEST_P(OpeningChequeSaveTest, ARemovedChequeLosesItsHeaderAndVoucherRows)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    const qint64 gone = chequeId(u"12"_s);
    const qint64 header = db().scalar(u"SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, gone}}).toLongLong();
    removeRow(u"12"_s);
    ASSERT_EQ(save(kReceived, ChequeVoucherOption::Full, false), Outcome::Saved);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"ID = %1"_s.arg(gone)), 0);
    EXPECT_EQ(count(u"MainChek"_s, u"id = %1"_s.arg(header)), 0);
    EXPECT_EQ(count(u"MainChek"_s), 2);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_InpUnit = %1"_s.arg(gone)), 0);
    EXPECT_EQ(voucherRows(kReceived).size(), 4);
}

// A cheque deleted from the received-cheque list (its line alone) takes its
// pair out of the opening voucher and its header with it; the other
// cheques and the voucher stay.
TEST_P(OpeningChequeSaveTest, AChequeDeletedFromTheListTakesItsPairOutOfTheOpeningVoucher)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    const qint64 gone = chequeId(u"12"_s);
    const qint64 header = db().scalar(u"SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, gone}}).toLongLong();
    EXPECT_EQ(env().connection()
                  .call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, gone},
                                               {u"@ID_MainChek"_s, 0},
                                               {u"@Force2Del"_s, 0},
                                               {u"@Del_WhatPart"_s, 0}})
                  .Expr1(),
              1);
    EXPECT_EQ(count(u"RowChekLv01"_s), 2);
    EXPECT_EQ(count(u"MainChek"_s, u"id = %1"_s.arg(header)), 0);
    EXPECT_EQ(voucherRows(kReceived).size(), 4);
    EXPECT_EQ(count(u"RowDoc"_s, u"RialBed = 200 OR RialBes = 200"_s), 0);
    EXPECT_GT(openingVoucher(), 0);
}

// A cheque an operation has moved stays: taking it off the sheet fails the
// save, which leaves the database and the sheet as they were.
TEST_P(OpeningChequeSaveTest, AMovedChequeCannotBeRemoved)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2 WHERE ChekNumber = '12'"_s);
    load(kReceived);
    const QStringList before = snapshot();
    removeRow(u"12"_s);
    EXPECT_EQ(save(kReceived, ChequeVoucherOption::Full, false), Outcome::Failed);
    EXPECT_EQ(snapshot(), before);
    // The sheet stays as the user left it.
    EXPECT_EQ(rows.RecordCount(), 2);
    EXPECT_FALSE(errors.isEmpty());
}

// A moved cheque left on the sheet keeps its status and holder, and its
// pair is still written.
TEST_P(OpeningChequeSaveTest, AMovedChequeKeepsItsStatusAndPair)
{
    typeReceived();
    ASSERT_EQ(save(kReceived), Outcome::Saved);
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2, Id_AccLast = :c WHERE ChekNumber = '12'"_s,
              {{u"c"_s, collection}});
    load(kReceived);
    ASSERT_EQ(save(kReceived, ChequeVoucherOption::Full, false), Outcome::Saved);
    const Cheque moved = cheque(chequeId(u"12"_s));
    EXPECT_EQ(moved.status, 2);
    EXPECT_EQ(moved.holder, collection);
    EXPECT_EQ(voucherRows(kReceived).size(), 6);
}

// A failure after the headers are written (a voucher row refused, a cheque
// row refused) leaves the opening voucher and the cheques as they were,
// both for a first save and for a later one.
TEST_P(OpeningChequeSaveTest, AFailureAfterTheHeadersLeavesEverythingAsItWas)
{
    for (const QString &breaking : {u"AC_ConfigRowDoc_InsertRows"_s, u"AC_ConfigChekLv01_InsertRows"_s}) {
        for (const char *t : {"RowDoc", "RowChekLv01", "MainChek", "MainDoc"})
            db().exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        procedures->breaking.clear();
        typeReceived();
        ASSERT_EQ(save(kReceived), Outcome::Saved);
        type(payerB, u"16"_s, 500);
        const QStringList before = snapshot();
        procedures->breaking = breaking;
        EXPECT_EQ(save(kReceived, ChequeVoucherOption::Full, false), Outcome::Failed) << breaking.toStdString();
        EXPECT_EQ(snapshot(), before) << breaking.toStdString();
        EXPECT_EQ(rows.RecordCount(), 4);
        rows.Last();
        EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Id_Main"_s)), 0);
    }
    // A first save that fails makes no opening voucher.
    for (const char *t : {"RowDoc", "RowChekLv01", "MainChek", "MainDoc"})
        db().exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
    procedures->breaking = u"AC_ConfigRowDoc_InsertRows"_s;
    typeReceived();
    EXPECT_EQ(save(kReceived), Outcome::Failed);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(count(u"MainChek"_s), 0);
    EXPECT_EQ(rows.RecordCount(), 6);
}

// A paid cheque: its bank heads a kind-2 header, the payee is debited with
// the row's cost centre, the paid-notes account credited; a row without a
// payee is dropped. With the notes side only, only the credit is written.
TEST_P(OpeningChequeSaveTest, PaidChequesPostThePayeeAgainstThePaidNotes)
{
    const qint64 cost = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (7, 71, 'تولید')"_s,
                                    {}, u"ID"_s);
    load(kPaid);
    type(bank, u"21"_s, 700, u"فروشنده"_s, third);
    rows.Edit();
    rows.setValue(u"IdCostCentral"_s, cost);
    rows.Post();
    type(bank, u"22"_s, 800, u"علی"_s, 0);   // no payee: dropped
    ASSERT_EQ(save(kPaid), Outcome::Saved);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 2 AND Id_Acc = %1"_s.arg(bank)), 1);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"InpUnit_Code = 200201 AND Id_AccLast = %1"_s.arg(paidNotes[1])), 1);
    const QString no21 = u"چک ش: 21- ت: 1403/03/01"_s;
    EXPECT_EQ(voucherRows(kPaid),
              (QStringList{u"%1|700|0|%2- بانک ملت- ابتدای دوره|%3"_s.arg(third).arg(no21).arg(cost),
                           u"%1|0|700|%2-بانک ملت-فروشنده- ابتدای دوره|0"_s.arg(paidNotes[1]).arg(no21)}));
    ASSERT_EQ(save(kPaid, ChequeVoucherOption::NotesSideOnly, false), Outcome::Saved);
    EXPECT_EQ(voucherRows(kPaid), QStringList{u"%1|0|700|%2-بانک ملت-فروشنده- ابتدای دوره|0"_s.arg(paidNotes[1]).arg(no21)});
}

// Without the notes account of the sheet nothing is written.
TEST_P(OpeningChequeSaveTest, NoNotesAccountWritesNothing)
{
    db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 3"_s);
    typeReceived();
    EXPECT_EQ(save(kReceived), Outcome::NoNotesAccount);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(messages, QStringList{u"خطا|حساب اسناد دریافتنی در نرم افزار مشخص نشده است"_s});
}

// A company that keeps floating detail accounts: the sheet names no detail
// account, so a cheque whose party account takes one is refused, naming the
// cheque and the account, and nothing is written; the rows stay as typed.
// Parties without floating detail accounts save as in any company, and a
// company without detail accounts never asks.
TEST_P(OpeningChequeSaveTest, APartyTakingAFloatingDetailAccountIsRefusedInADetailCompany)
{
    db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id IN (:b, :t)"_s, {{u"b"_s, payerB}, {u"t"_s, third}});
    struct Case
    {
        int kind;
        bool detailCompany;
        bool detailParty;
        Outcome outcome;
    };
    const QList<Case> cases{
        {kReceived, true, true, Outcome::PartyNeedsDetail}, {kPaid, true, true, Outcome::PartyNeedsDetail},
        {kReceived, true, false, Outcome::Saved},           {kReceived, false, true, Outcome::Saved},
        {kPaid, false, true, Outcome::Saved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.detailCompany * 10 + c.detailParty);
        app.Employer2_Ts4UseTafsili = c.detailCompany ? 11 : 0;
        messages.clear();
        load(c.kind);
        if (c.kind == kReceived)
            type(c.detailParty ? payerB : payerA, u"31"_s, 100);
        else
            type(bank, u"31"_s, 100, u"فروشنده"_s, c.detailParty ? third : payerA);
        type(0, u"32"_s, 300);   // dropped by the save
        const qint64 headers = count(u"MainChek"_s), vouchers = count(u"RowDoc"_s);
        ASSERT_EQ(save(c.kind), c.outcome);
        if (c.outcome == Outcome::Saved) {
            for (const int kind : {kReceived, kPaid})
                db().exec(u"DELETE FROM RowChekLv01 WHERE InpUnit_Code = :k"_s, {{u"k"_s, kind}});
            db().exec(u"DELETE FROM MainChek"_s);
            db().exec(u"DELETE FROM RowDoc"_s);
            continue;
        }
        EXPECT_EQ(count(u"MainChek"_s), headers);
        EXPECT_EQ(count(u"RowDoc"_s), vouchers);
        EXPECT_EQ(rows.RecordCount(), 2);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(u"چک شماره 31"_s)) << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains(c.kind == kReceived ? u"رضا"_s : u"فروشنده"_s));
        EXPECT_TRUE(messages.first().contains(u"حساب تفصیلی شناور"_s));
    }
}

VARDA_ON_BOTH_ENGINES(OpeningChequeSaveTest);

} // namespace
