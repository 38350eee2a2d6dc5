#pragma once

#include "hub/documents/DocumentEngineTest.h"
#include "accounts/VoucherFormServices.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/InvoiceFormServices.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureRegistry.h"
#include "hub/printing/TSettingWorkStuff.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <memory>

class Database;

// One company for a walk: the program's procedures over a database, the
// document engine's context with every box answered yes and recorded, the
// invoice forms' services, and a small chart, two stores and a few goods
// made through the program's own account and goods writers. The company
// posts either on plain accounts or on floating detail accounts.
class BooksCompany
{
public:
    static constexpr int kUser = 7;
    static constexpr int kYears = 1;

    enum class Mode { Plain, Detail };

    BooksCompany(Database &db, Mode mode);
    ~BooksCompany();

    Database &db() { return m_db; }
    Mode mode() const { return m_mode; }
    bool detail() const { return m_mode == Mode::Detail; }
    DocumentEngineContext &ctx() { return *m_ctx; }
    InvoiceFormServices &invoiceServices() { return *m_invoiceServices; }
    VoucherFormServices &voucherServices() { return *m_voucherServices; }
    CompanyConnection &connection() { return *m_connection; }
    TAppDetail &app() { return m_app; }
    // The program's solar calendar and date tests.
    SolarDateProcedures &dates() { return m_pro; }
    // The account side's questions, answered yes.
    AccountPrompts &prompts() { return m_accountPrompts; }
    AccountHub &accounts() { return *m_accounts; }
    HubRecords &records() { return *m_records; }
    HubPickers &pickers() { return *m_pickers; }
    // Set when a picker handed a choice over.
    bool &selectFlag() { return m_selectFlag; }
    // The settings of each kind, as the settings form would have stored them.
    TSettingWorkStuff &settingsOf(int kind) { return m_settings[kind]; }

    // The posting role of an automatic account, by its unit; 0 for any
    // other account.
    int unitOf(qint64 account) const { return m_unitOfAccount.value(account, 0); }
    qint64 accountOfUnit(int unit) const { return m_accountOfUnit.value(unit, 0); }

    struct Party
    {
        qint64 account = 0;   // the ledger account (the group account in the detail mode)
        qint64 detail = 0;    // the floating detail account, 0 in the plain mode
        QString index;        // the account's index code
        QString name;
    };
    const QList<Party> &customers() const { return m_customers; }
    const QList<Party> &suppliers() const { return m_suppliers; }
    const QList<Party> &marketers() const { return m_marketers; }
    // The cash box and the banks that cash and bank sheets and cheques use.
    qint64 cashBox() const { return m_cashBox; }
    const QList<qint64> &banks() const { return m_banks; }
    // Binds the cash boxes (the cash box and the voucher's "صندوق") and the
    // banks as the user's automatic accounts of cash and bank, the accounts
    // the group payment lists; once.
    void bindPaymentAccounts();
    // Ledger accounts that typed vouchers move amounts between.
    const QList<qint64> &voucherAccounts() const { return m_voucherAccounts; }
    // Ledger accounts that addition and deduction lines post on.
    const QList<qint64> &lineAccounts() const { return m_lineAccounts; }
    const QList<qint64> &goods() const { return m_goods; }
    // The stores' stock account (their first role: goods bought or taken
    // in) and cost-of-sales account (the fourth), the same for both.
    qint64 stockAccount() const { return m_stockAccount; }
    qint64 costOfSalesAccount() const { return m_costOfSalesAccount; }
    // The stores' account of goods made (their third role), which a
    // production debits with what it made as it credits the stock account.
    qint64 madeAccount() const { return m_madeAccount; }
    const QList<int> &storeKeys() const { return m_storeKeys; }
    qint64 goodsIndex(qint64 goods) const { return m_goodsIndex.value(goods); }

    // The boxes the program raised since the last call, as "caption|text".
    QStringList takeMessages();
    QStringList errors() const { return m_errors; }

private:
    void setUpProcedures();
    void storeProfile();
    void setUpServices();
    void makeChart();
    void makeStores();
    void bindStoreAccounts(int key);
    void makeGoods();
    qint64 ledgerAccount(const QString &name, qint64 code, int tafsili);
    qint64 detailAccount(const QString &name, qint64 code);
    Party party(const QString &name, qint64 code, int groupUnit);

    Database &m_db;
    Mode m_mode;
    TAppDetail m_app;
    ProcedureRegistry m_registry;
    TForm_Pro m_pro;
    std::unique_ptr<CompanyConnection> m_connection;
    std::unique_ptr<HubEnvironment> m_env;
    RecordingTrace m_trace;
    FlagRights m_rights;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    // The account side's questions, all answered yes.
    struct YesPrompts : AccountPrompts
    {
        bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override
        {
            return true;
        }
        void tell(const QString &, const QString &, const QString &, int) override {}
    } m_accountPrompts;
    bool m_selectFlag = false;
    AccountHub::IdBuffer m_chosenIds{};
    AccountHub::NameBuffer m_chosenNames{};
    std::unique_ptr<AccountHub> m_accounts;
    std::unique_ptr<InvoiceFormServices> m_invoiceServices;
    QHash<int, TSettingWorkStuff> m_settings;
    QHash<qint64, int> m_unitOfAccount;
    QHash<int, qint64> m_accountOfUnit;
    QList<Party> m_customers;
    QList<Party> m_suppliers;
    QList<Party> m_marketers;
    QList<qint64> m_lineAccounts;
    QList<qint64> m_voucherAccounts;
    qint64 m_cashBox = 0;
    qint64 m_stockAccount = 0;
    qint64 m_costOfSalesAccount = 0;
    qint64 m_madeAccount = 0;
    QList<qint64> m_banks;
    bool m_scaleFlag = false;
    bool m_paymentAccountsBound = false;
    std::unique_ptr<HubRecords> m_records;
    std::unique_ptr<HubPickers> m_pickers;
    std::unique_ptr<VoucherFormServices> m_voucherServices;
    QList<qint64> m_goods;
    QHash<qint64, qint64> m_goodsIndex;
    QList<int> m_storeKeys;
    QStringList m_messages;
    QStringList m_errors;
    qint64 m_nextCode = 100;
};
