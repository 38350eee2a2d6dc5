#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class SolarDateProcedures;
struct DocumentEngineContext;
struct GroupPaymentModel;
struct GroupPaymentRow;
struct SettlementLine;

// The save of the group payment (F5): the checks in their order, then in
// one transaction the opener's final save (as a savepoint) and the payment's
// documents: one cash or bank document per list row with an amount (the
// row's earlier line removed first), one per paid cheque, one for the
// received cheques, one for the other accounts and the plan, each but the
// plan with its voucher built by the database in the voucher it shares
// with the invoice, or in a voucher of its own for an installment payment,
// whose picked installments then turn paid. A check that fails stops before
// anything is written and the dialog stays open; a stage that fails rolls
// everything back with a message and the dialog stays open too.
class GroupPaymentSave
{
public:
    enum class Outcome { Saved, Stopped, Failed };

    struct Hooks
    {
        // The invoice settings' SaveDoc4Work (10: invoices post no voucher).
        int SaveDoc4Work = 0;
        // Called as each stage begins with the progress it reaches (100 the
        // voucher, 200 cash, 300 bank, 400 cheques, 500 other accounts, 600
        // the plan, 700 the cheque books); a test makes a stage fail by
        // throwing from here.
        std::function<void(int level)> stageHook;
    };

    GroupPaymentSave(DocumentEngineContext &ctx, SolarDateProcedures &dates, Hooks hooks);

    // Bit_SavePayClick. Saved sets the hand-over's TS4_SaveWork_OnThisForm.
    Outcome save(GroupPaymentModel &model);
    // TS4_LVInSave_Payment
    int level() const { return m_level; }

    static QString noVoucherMessage() { return QStringLiteral("سند حسابداری فاکتور یافت نشد"); }

private:
    bool checksPass(GroupPaymentModel &m);
    bool chequesReady(GroupPaymentModel &m);
    bool totalsAccepted(GroupPaymentModel &m);
    void PRO_Save_CashRowDoc(GroupPaymentModel &m);
    void findVoucher(GroupPaymentModel &m);
    void storeGroupRow(GroupPaymentModel &m, GroupPaymentRow &row);
    void storePaidCheques(GroupPaymentModel &m);
    void storeReceivedCheques(GroupPaymentModel &m);
    void storeOthers(GroupPaymentModel &m);
    void storePlan(GroupPaymentModel &m);
    void removeLines(GroupPaymentModel &m);
    void updateCheckBooks(const GroupPaymentModel &m);
    qint64 writeHeader(const GroupPaymentModel &m, qint64 id, int kind, qint64 account, qint64 tafsili,
                       const QString &accountDesc, const QString &explanation, double profit = 0);
    void writeLine(SettlementLine &line);
    void markInstallmentsPaid(const GroupPaymentModel &m, qint64 account, qint64 tafsili);
    void buildVoucher(qint64 header);
    void deleteDocument(qint64 &header);
    void stage(int level);
    int lineKind(const GroupPaymentModel &m, int meansKind) const;
    QString withPaymentText(const GroupPaymentModel &m, const QString &text) const;
    void say(const QString &text, const QString &button = QStringLiteral("بازگشت")) const;

    DocumentEngineContext &m_ctx;
    SolarDateProcedures &m_dates;
    Hooks m_hooks;
    int m_level = 0;
    qint64 m_voucher = 0;
    qint64 m_invoice = 0;
    quint32 m_number = 0;
};
