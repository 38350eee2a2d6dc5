/*
 * Gives the settlement save tests a database with accounts, an invoice save that can be made to
 * fail in several ways, and helpers that read back what was stored. model() remembers the invoice
 * kind and fee and hands the model a callback to finalSave() and pointers to invoiceId and
 * voucherId. save() runs SettlementSave, which calls back into finalSave() to store the invoice
 * and its voucher before the settlement is attached. The fixture's members are therefore shared by
 * each model it makes: the latest model() or reload() decides what finalSave() writes, and no
 * model may outlive the fixture.
 */
#pragma once

#include "treasury/ChequeFixture.h"

#include "hub/documents/FinalSave.h"
#include "hub/documents/InvoiceRows.h"

#include "shared/SolarDateProcedures.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/PaidChequeLeaves.h"
#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/SettlementLoader.h"
#include "treasury/settlement/SettlementSave.h"

namespace settlement_test {

using namespace Qt::Literals::StringLiterals;
using Outcome = SettlementSave::Outcome;

// A solar calendar fixed on 1403/05/10 whose boxes answer yes and are
// recorded.
class SaveDates : public SolarDateProcedures
{
public:
    QStringList shown;

protected:
    QString todaySolar() const override { return u"1403/05/10"_s; }
    QString periodStartDate() const override { return u"1403/01/01"_s; }
    QString periodEndDate() const override { return u"1403/12/30"_s; }
    int showMessage(const QString &text, const QString &, const QString &, int) override
    {
        shown << text;
        return 1;
    }
    void reportError(const QString &, const QString &) override {}
};

// A customer and a supplier, a cash box and two card accounts, and the
// invoice form's final save, which stores invoice number 12 with its
// voucher through the document engine.
class SettlementSaveFixture : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        customer = account(3101, u"علی"_s);
        cashBox = account(1001, u"صندوق"_s);
        card = account(1002, u"کارت ملت"_s);
        sales = account(6001, u"فروش کالا"_s);
        // These roles equal the invoice kinds the tests use, and all share one account, so an
        // invoice of any of them finds an account to post to.
        for (int role : {6, 7, 62, 73})
            bindAccount(role, sales);
        // Earlier invoices, so that the one saved here is number 12.
        for (int earlier : {6, 7, 62, 73})
            db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) VALUES (:k, 11, "
                      "'1403/05/01', :y)"_s,
                      {{u"k"_s, earlier}, {u"y"_s, kYears}});
        other = account(1701, u"حساب واسط"_s);
    }

    // The invoice form's final save: the document engine stores the invoice
    // with one line and its voucher, or stores it again once it has ids.
    bool finalSave()
    {
        // Counted before any exit, so refused attempts count too and 0 means the save stopped
        // before reaching the invoice.
        ++finalSaves;
        if (!invoiceSaves)
            return false;
        // Stores a bare invoice row and leaves voucherId as it was, which gives the settlement an
        // invoice with no voucher to attach to. The id guard prevents a second insert when saved
        // again.
        if (!withVoucher) {
            if (invoiceId == 0)
                invoiceId = quint32(db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate) VALUES "
                                                "(:k, 12, '1403/05/10')"_s,
                                                {{u"k"_s, kind}}, u"id"_s));
            return true;
        }
        InvoiceRows rows(db(), *ctx);
        rows.addLine(11, 1, invoiceFee);
        FinalSaveRequest &r = rows.request(kind, customer);
        // Id 0 stands for an invoice not stored yet. Otherwise both ids are passed back in, so the
        // same invoice and voucher are rewritten instead of new ones being added.
        r.Ts_NewDoc = invoiceId == 0;
        r.Details4ThisWork_Ts4NewWork = r.Ts_NewDoc;
        r.IdMain_4Work = invoiceId;
        r.IDMnDoc_UseInSave = voucherId;
        r.Edt_PaperNum = u"77"_s;
        r.Edt_Explan.clear();
        // Reports success without writing, which leaves a voucher that has a header but no rows.
        if (!voucherWithRow)
            r.PRO_SaveRowDoc = [] { return true; };
        if (!FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
            return false;
        // The ids are taken over only after a successful save; a refused one leaves the members
        // unchanged.
        invoiceId = quint32(r.IdMain_4Work);
        voucherId = quint32(r.IDMnDoc_UseInSave);
        return true;
    }

    SettlementModel model(int invoiceKind, qint64 fee)
    {
        // finalSave() reads these two later, so a model must be saved before another one with a
        // different kind or fee is made.
        kind = invoiceKind;
        invoiceFee = fee;
        SettlementModel m;
        TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
        h.InpUnit_Code_WorkStuff2Payment = invoiceKind;
        h.Fee_Final = fee;
        h.AccName = u"علی"_s;
        h.Edt_4IDACC = QString::number(customer);
        h.Edt_4PaperNum = u"77"_s;
        h.Bit_4FinalSave = [this] { return finalSave(); };
        // The save works on the fixture's own ids through these pointers. After a failure that
        // follows the invoice save, invoiceId is back at 0, so the next attempt starts as a new
        // invoice.
        h.Point2_IDMain_4Work_OnIt = &invoiceId;
        h.Point2_IDMnDoc_4Work_OnIt = &voucherId;
        // Decided when the model is made: a model built after a successful save is an edit of that
        // invoice.
        h.Ts_4NewDoc = invoiceId == 0;
        m.Caption4Item_In.WorkCaption = SettlementKinds::invoiceCaption(invoiceKind);
        m.Caption4Item_In.PaperNumCaption = u"ش حواله "_s;
        m.DocDate4_WorkStuff = u"1403/05/10"_s;
        m.MaskDate4_WorkDoc = u"1403/05/10"_s;
        m.accountCaption = u"علی - "_s;
        m.setKinds();
        return m;
    }

    // Leaves the line id at its default, so the line counts as new. Account 0 with fee 0 gives the
    // kind of empty line a grid keeps at its end.
    static SettlementLine line(qint64 acc, const QString &name, qint64 fee)
    {
        SettlementLine l;
        l.Id_Acc = acc;
        l.AccDesc = name;
        l.Fee = fee;
        return l;
    }

    Outcome save(SettlementModel &m, int saveDoc4Work = 0)
    {
        SettlementSave::Hooks hooks;
        hooks.accAuto = rolesOf(*ctx);
        hooks.SaveDoc4Work = saveDoc4Work;
        // Throwing from a stage imitates a failure in the middle of the save. The default
        // failingStage of 0 matches none of the stages reached in the ordinary tests.
        hooks.stageHook = [this](int stage) {
            if (stage == failingStage)
                throw std::runtime_error("injected failure");
        };
        SettlementSave s(*ctx, dates, hooks);
        const Outcome outcome = s.save(m);
        level = s.level();
        return outcome;
    }

    // The settlement's rows of the invoice's voucher, as account|debit|credit|text.
    QStringList settlementRows()
    {
        // The invoice's own rows lie in the same voucher, so the code list keeps them out.
        // Ordering by id makes the comparison follow the order of writing.
        const DataSet r = db().query(u"SELECT Id_Acc, RialBed, RialBes, RowDesc FROM RowDoc WHERE Id_Main = :v AND "
                                     "InpUnit_Code IN (1101, 1102, 1153, 1152, 1111, 1112, 2, 3) ORDER BY id"_s,
                                     {{u"v"_s, voucherId}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1|%2|%3|%4"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                        row.at(3).toString());
        return out;
    }

    QList<int> headerKinds()
    {
        QList<int> kinds;
        // Reads the whole table, not one invoice, so leftover or duplicated documents show up as
        // extra entries; two cheques give 2, 2.
        for (const QVariantList &row : db().query(u"SELECT ID_Input FROM MainChek ORDER BY ID_Input, id"_s).allRows())
            kinds << row.at(0).toInt();
        return kinds;
    }

    SettlementModel reload(int invoiceKind, qint64 fee)
    {
        // Starts from a fresh model that carries the stored ids, so what it holds afterwards comes
        // from the database and not from the model saved before.
        SettlementModel m = model(invoiceKind, fee);
        SettlementLoader(env().connection()).load(m);
        return m;
    }

    SaveDates dates;
    qint64 customer = 0, cashBox = 0, card = 0, sales = 0, other = 0;
    // 0 means not stored. Tests that save a second new invoice must reset both, or finalSave()
    // treats it as an edit.
    quint32 invoiceId = 0, voucherId = 0;
    int kind = 6;
    qint64 invoiceFee = 0;
    int finalSaves = 0;
    int level = 0;
    // The stage at which save() throws; 0 for none.
    int failingStage = 0;
    // These three shape finalSave(): refuse outright, leave the voucher without rows, or store no
    // voucher. The refusal is checked first, so it wins over the others.
    bool invoiceSaves = true;
    bool voucherWithRow = true;
    bool withVoucher = true;
};

} // namespace settlement_test
