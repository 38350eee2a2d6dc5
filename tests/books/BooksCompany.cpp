/*
 * Builds a small company in a database for the test walk and hands the forms the services they
 * need. The constructor runs the steps in a fixed order: schema, procedures and session values,
 * profile, year, accounts, stores, goods, then services. Later steps read what earlier ones left:
 * the stores are bound to accounts of the chart, and the goods are assigned to the store keys. The
 * rows come mostly from stored procedures called through one connection, and a refused account,
 * store or goods item throws, which ends construction. Messages and errors raised by the services
 * are gathered in lists instead of being shown.
 */
#include "BooksCompany.h"

#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "database/vocabulary/EmployerColumns.h"
#include "database/vocabulary/StoreAccountRoles.h"
#include "platform/data/Database.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QComboBox>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two ID_Input values under which automatic accounts are stored. They share their numbers with
// kYes and kNo below but are a separate set, so the pairs must not be swapped for one another.
constexpr int kPlainMode = 11;
constexpr int kDetailMode = 12;
// Flag values as the procedures and session fields take them here: 11 and 12, not 1 and 0, so a
// C++ bool has to be translated before it is passed.
constexpr int kYes = 11;
constexpr int kNo = 12;
// These four units also appear as plain numbers in postingUnits(), which is what makes makeChart()
// create their accounts. A number changed here has to change there too.
constexpr int kSaleGroup = 157;
constexpr int kPurchaseGroup = 156;
constexpr int kStoreReceiptGroup = 67113;
constexpr int kStoreIssueGroup = 67112;

// The detail mode's group accounts that take the counterparties' floating
// detail accounts.
bool groupUnit(int unit)
{
    // Both makeChart() and the accAutoNew service ask this, so the flag an account was created
    // with and the flag the forms are told agree.
    return unit == kSaleGroup || unit == kPurchaseGroup || unit == kStoreReceiptGroup || unit == kStoreIssueGroup;
}

// The automatic-account units the invoices post on: the kinds' values, the
// sale and purchase discounts and taxes, the marketers' shares, the detail
// mode's group accounts of both sides and every posting sub-code.
QList<int> postingUnits()
{
    // 632: the rounding line's account; 67111, 67112 and 67113: the
    // accounts of store issues and receipts.
    QList<int> units{6, 7, 15, 16, 9, 10, 12, 13, 61, 71, 156, 157, 632, 67111, 67112, 67113};
    // The values of sale and purchase pre-invoices and orders.
    units << 62 << 63 << 72 << 73;
    // The cheques' notes of both sides and every commercial type, the
    // cheques in collection and the bounced ones.
    units << 2 << 22202 << 22203 << 3 << 33302 << 33303 << 4 << 5;
    // Gives 611 to 617, 621 to 627, 711 to 717 and 721 to 727. None of them repeats a unit listed
    // above; a repeat would make makeChart() create a second account with the same code.
    for (int base : {610, 620, 710, 720})
        for (int i = 1; i <= 7; ++i)
            units << base + i;
    return units;
}

} // namespace

BooksCompany::BooksCompany(Database &db, Mode mode) : m_db(db), m_mode(mode)
{
    // The schema comes first because every later step writes to its tables. setUpProcedures() must
    // precede storeProfile(), which needs the connection and the mode flag set there.
    CompanySchema::upgrade(m_db);
    setUpProcedures();
    storeProfile();
    // 1403 is a leap year of the Solar Hijri calendar, so its twelfth month ends on day 30.
    m_db.exec(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (:y, '1403/01/01', '1403/12/30')"_s,
              {{u"y"_s, kYears}});
    makeChart();
    makeStores();
    makeGoods();
    setUpServices();
}

BooksCompany::~BooksCompany() = default;

void BooksCompany::setUpProcedures()
{
    // The registry is filled before the connection and the environment are built on it.
    registerDatabaseProcedures(m_registry);
    m_connection = std::make_unique<CompanyConnection>(m_registry, m_db);
    m_env = std::make_unique<HubEnvironment>(*m_connection, m_registry, m_pro);
    // Each error becomes one entry of the form what|english|where. The exception pointer may be
    // null, and the first part is then empty.
    m_env->setErrorReporter([this](const std::exception *e, bool, const QString &english, const QString &where) {
        m_errors << (e ? QString::fromUtf8(e->what()) : QString()) + u'|' + english + u'|' + where;
    });
    // The session values are set before the document context is built from m_app. User, year and
    // the detail-account flag are kept in both m_app and the environment's details, so a change to
    // one must be made in the other. The working date, 1403/05/10, lies inside the year the
    // constructor inserts.
    m_app.UserID = kUser;
    m_app.YearsID = kYears;
    m_app.Tarikh_Main = u"1403/05/10"_s;
    m_app.Date4_StartThisYears = u"1403/01/01"_s;
    m_app.Employer2_Ts4UseTafsili = detail() ? kYes : kNo;
    m_env->details().Employer2_Ts4UseTafsili = m_app.Employer2_Ts4UseTafsili;
    m_env->details().UserID = kUser;
    m_env->details().YearsID = kYears;
    m_ctx = std::make_unique<DocumentEngineContext>(m_db, *m_connection, m_app);
    m_ctx->registry = &m_registry;
    m_ctx->trace = &m_trace;
    m_ctx->rights = &m_rights;
    // A message is stored as caption|text and answered at once with mrOk, so a run never waits for
    // a person. takeMessages() hands the stored texts over.
    m_ctx->prompts.message = [this](const QString &text, const QString &caption, const QString &, int) {
        m_messages << caption + u'|' + text;
        return int(mrOk);
    };
    // Every question is answered yes: the walk does what it asks for.
    m_ctx->prompts.question = [](const QString &, const QString &, const QString &, const QString &, int, quint16) {
        return int(mrOk);
    };
    // The hub is built after the environment it works on, and the context gets only a plain
    // pointer to it; m_accounts keeps the ownership.
    m_accounts = std::make_unique<AccountHub>(*m_env, m_rights, m_selectFlag, m_chosenIds, m_chosenNames,
                                              &m_accountPrompts);
    m_ctx->accounts = m_accounts.get();
    m_ctx->prompts.reportError = [this](const std::exception *e, bool, const QString &, const QString &where) {
        m_errors << where + u'|' + (e ? QString::fromUtf8(e->what()) : QString());
    };
}

// The company's profile row, as company creation writes it: the mode of
// its accounts is read from there by whatever runs outside a form (the
// re-posting, the year's closing).
void BooksCompany::storeProfile()
{
    // Every profile column first gets a neutral value, 0 where its width is 0 and an empty string
    // otherwise. The three real values are set after the loop so that the defaults do not replace
    // them.
    ProcParams p;
    p.add(u"@Id_In"_s, 0);
    for (const EmployerColumns::Column &column : EmployerColumns::all())
        p.add(EmployerColumns::parameterOf(column), column.width == 0 ? QVariant(0) : QVariant(QString()));
    p.set(u"@Name_In"_s, u"شرکت دفاتر"_s);
    p.set(u"@Ts4NewCodeAcc_In"_s, kYes);
    p.set(u"@Ts4UseTafsili_In"_s, m_app.Employer2_Ts4UseTafsili);
    p.add(u"@IDWork"_s, 0);
    m_connection->call(u"AA_CreateEdit_Employer"_s, p);
}

void BooksCompany::setUpServices()
{
    // The lambdas below capture this and the services hold plain pointers to members, so the
    // company must outlive every form that uses them.
    m_invoiceServices = std::make_unique<InvoiceFormServices>(*m_ctx);
    InvoiceFormServices &s = *m_invoiceServices;
    s.env = m_env.get();
    // The setting is looked up at each call, so a value changed after construction reaches the
    // next form that asks.
    s.settings = [this](int kind, int) { return m_settings.value(kind); };
    // The store's key goes in as the item's user data, so a form can read the key from the
    // selection without parsing the label.
    s.stores = [this](QComboBox *list) {
        for (int key : m_storeKeys)
            list->addItem(u"انبار %1"_s.arg(key), key);
    };
    s.accAuto = [this](int unit) { return quint32(accountOfUnit(unit)); };
    s.account = [this](quint32 id, QString &code, QString &name) {
        // Loading fills the hub's shared record, replacing what it held. The id is compared
        // afterwards so that code and name are taken only from the account asked for; otherwise
        // both outputs stay untouched.
        if (!m_accounts->record().loadAccount(id) || m_accounts->record().Main1Acc.IdAcc != id)
            return false;
        code = QString::number(m_accounts->record().Main1Acc.ShakhesAcc);
        name = m_accounts->record().Main1Acc.Nm4Acc;
        return true;
    };
    // The records share the account hub's record and the selection flag. They must exist before
    // the pickers, which are built on them.
    m_records = std::make_unique<HubRecords>(*m_env, m_accounts->record(), m_selectFlag, m_scaleFlag);
    // The invoice forms read a store's posting accounts through the records.
    s.records = m_records.get();
    m_pickers = std::make_unique<HubPickers>(*m_env, m_rights, *m_accounts, *m_records);
    m_voucherServices = std::make_unique<VoucherFormServices>(*m_ctx);
    VoucherFormServices &v = *m_voucherServices;
    v.accounts = m_accounts.get();
    v.pickers = m_pickers.get();
    v.records = m_records.get();
    v.env = m_env.get();
    // Every voucher kind gets the same fixed settings; the kind passed in is ignored.
    v.settings = [](int) {
        TSettingWorkDoc settings;
        settings.ShowDesc = 11;
        settings.ChangeDate = 11;
        return settings;
    };
    v.print = [](int, int, qint16, qint16) {};
    // The detail mode's counterparties sit under the group account the
    // user keeps for each side; that account takes floating detail accounts.
    s.accAutoNew = [this](int unit, InvoiceFormServices::AutoAccount &answer) {
        // A unit without an account answers false and leaves the answer as the caller passed it.
        const qint64 account = accountOfUnit(unit);
        if (account == 0)
            return false;
        answer.account = qint32(account);
        answer.detail = 0;
        // In the detail mode unit 157 answers kYes and unit 6 answers kNo; in the plain mode both
        // answer kNo.
        answer.ts4Tafsili = detail() && groupUnit(unit) ? kYes : kNo;
        answer.accountName = u"حساب خودکار %1"_s.arg(unit);
        return true;
    };
}

QStringList BooksCompany::takeMessages()
{
    // The swap empties the stored list, so each call returns only the messages gathered since the
    // previous one.
    QStringList out;
    out.swap(m_messages);
    return out;
}

qint64 BooksCompany::ledgerAccount(const QString &name, qint64 code, int tafsili)
{
    // The account is created at level 1 with the same number as index and code, and tafsili (kYes
    // or kNo) decides whether it takes floating detail accounts.
    const DataSet answer = m_connection->call(
        u"AA_CreateEdit_Acc"_s, {{u"@Id_In"_s, 0},
                                 {u"@Shakhes_In"_s, code},
                                 {u"@CodeAcc_In"_s, code},
                                 {u"@NameAcc_In"_s, name},
                                 {u"@LvAcc_In"_s, 1},
                                 {u"@SubAcc_In"_s, 0},
                                 {u"@ID_Up_In"_s, AccountCodes::kGroupRowBase + 1},
                                 {u"@VisableRow_In"_s, 1},
                                 {u"@CodeGroup4Acc01"_s, 1},
                                 {u"@Ts4StatusType_In"_s, 11},
                                 {u"@Ts4Nature_In"_s, 21},
                                 {u"@Ts4Tafsili_In"_s, tafsili},
                                 {u"@CostCentral_In"_s, kNo},
                                 {u"@ProjectCentral_In"_s, kNo},
                                 {u"@IDYears_In"_s, kYears},
                                 {u"@Work_ID"_s, AccountCodes::kCreate}});
    // The new id is the first column of the first row. An answer without rows counts as 0, and 0
    // or less is treated as a refusal.
    const qint64 id = answer.allRows().isEmpty() ? 0 : answer.allRows().first().first().toLongLong();
    if (id <= 0)
        throw std::runtime_error("the account writer refused an account of the walk's chart");
    return id;
}

qint64 BooksCompany::detailAccount(const QString &name, qint64 code)
{
    // The parameters that do not matter to the walk are filled with 0 or an empty string by type,
    // so the call passes them explicitly; the ones that do follow below.
    ProcParams p;
    for (const char *zero : {"@Id4_In", "@Lv4_In", "@Sub4_In", "@IDUp4_In", "@MaxBed_In", "@MaxBes_In",
                             "@MaxBedWithDoc_In", "@MaxBesWithdoc_In", "@MaxChekD_In", "@MaxChekP_In",
                             "@AccStatusType_In", "@CountryID_In", "@CityID_In", "@ID4Seller_In",
                             "@ID4Distribution_In", "@ID4DriverCar_In"})
        p.set(QString::fromLatin1(zero), 0);
    for (const char *empty : {"@IdGroup4_In", "@MelliCode_In", "@EconomyID_In", "@PostCode_In", "@CardBank01_In",
                              "@CardBank02_In", "@CardBank03_In", "@CardBank04_In", "@DescAcc_In"})
        p.set(QString::fromLatin1(empty), QString());
    p.set(u"@Shakhes4_In"_s, code);
    p.set(u"@Code4_In"_s, code);
    p.set(u"@Name4_In"_s, name);
    p.set(u"@VisableRow4_In"_s, 1);
    p.set(u"@CostCentral_In"_s, kNo);
    p.set(u"@ProjectCentral_In"_s, kNo);
    p.set(u"@IDYears_In"_s, kYears);
    p.set(u"@Work_ID"_s, AnalysisTreeCodes::kCreate);
    const DataSet answer = m_connection->call(u"AA_CreateEdit_MainTafsili"_s, p);
    const qint64 id = answer.allRows().isEmpty() ? 0 : answer.allRows().first().first().toLongLong();
    if (id <= 0)
        throw std::runtime_error("the detail-account writer refused a detail account of the walk");
    return id;
}

BooksCompany::Party BooksCompany::party(const QString &name, qint64 code, int groupUnit)
{
    // The int parameter groupUnit hides the helper function of that name inside this method. For
    // the second customer, code 3001, the plain mode creates a ledger account 3001 of its own; the
    // detail mode uses unit 157's account, shared by the whole side, and creates detail account
    // 3001 to tell the party apart.
    Party p;
    p.index = QString::number(code);
    p.name = name;
    if (detail()) {
        // The party is a floating detail account under its side's group.
        p.account = accountOfUnit(groupUnit);
        p.detail = detailAccount(name, code);
    } else {
        p.account = ledgerAccount(name, code, kNo);
    }
    return p;
}

void BooksCompany::makeChart()
{
    // Unit accounts come first because party() looks up the group accounts among them in the
    // detail mode.
    for (int unit : postingUnits()) {
        const bool group = detail() && groupUnit(unit);
        // The code is 1000 plus the unit, so unit 157 gets 1157 and unit 67113 gets 68113. These
        // codes stay clear of the 3000 to 6303 range used for the accounts below.
        const qint64 account = ledgerAccount(u"حساب خودکار %1"_s.arg(unit), 1000 + unit, group ? kYes : kNo);
        m_accountOfUnit.insert(unit, account);
        m_unitOfAccount.insert(account, unit);
        // The same account is stored under both input modes, so a lookup finds it whichever of the
        // two it asks for.
        for (int mode : {kPlainMode, kDetailMode})
            m_db.exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, :m)"_s,
                      {{u"u"_s, kUser}, {u"n"_s, unit}, {u"a"_s, account}, {u"m"_s, mode}});
    }
    for (int i = 0; i < 3; ++i) {
        m_customers << party(u"مشتری %1"_s.arg(i + 1), 3000 + i, kSaleGroup);
        m_suppliers << party(u"تامین کننده %1"_s.arg(i + 1), 4000 + i, kPurchaseGroup);
    }
    // The order counts: bindPaymentAccounts() takes the first entry as a cash account.
    m_voucherAccounts << ledgerAccount(u"صندوق"_s, 6101, kNo) << ledgerAccount(u"بانک"_s, 6102, kNo)
                      << ledgerAccount(u"هزینه های اداری"_s, 6103, kNo) << ledgerAccount(u"سرمایه"_s, 6104, kNo);
    m_cashBox = ledgerAccount(u"صندوق ریالی"_s, 6201, kNo);
    m_banks << ledgerAccount(u"بانک ملت"_s, 6202, kNo) << ledgerAccount(u"بانک ملی"_s, 6203, kNo);
    m_stockAccount = ledgerAccount(u"موجودی کالا"_s, 6301, kNo);
    m_costOfSalesAccount = ledgerAccount(u"بهای تمام شده کالای فروش رفته"_s, 6302, kNo);
    m_madeAccount = ledgerAccount(u"کالای ساخته شده"_s, 6303, kNo);
    m_lineAccounts << ledgerAccount(u"هزینه حمل"_s, 6001, kNo) << ledgerAccount(u"کسورات متفرقه"_s, 6002, kNo);
    // Marketers are parties of the sale side, so in the detail mode they share the customers'
    // group account.
    for (int i = 0; i < 2; ++i)
        m_marketers << party(u"بازاریاب %1"_s.arg(i + 1), 5000 + i, kSaleGroup);
}

void BooksCompany::bindPaymentAccounts()
{
    // The flag keeps a second call from inserting the same rows again.
    if (m_paymentAccountsBound)
        return;
    m_paymentAccountsBound = true;
    // Each of these units gets two accounts, and with both modes that makes eight rows. They go
    // only into the table, not into m_accountOfUnit, which holds one account per unit.
    const QList<QPair<int, qint64>> bindings{
        {1, m_cashBox}, {1, m_voucherAccounts.at(0)}, {1151, m_banks.at(0)}, {1151, m_banks.at(1)}};
    for (const auto &[unit, account] : bindings)
        for (int mode : {kPlainMode, kDetailMode})
            m_db.exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :n, :a, :m)"_s,
                      {{u"u"_s, kUser}, {u"n"_s, unit}, {u"a"_s, account}, {u"m"_s, mode}});
}

void BooksCompany::makeStores()
{
    for (int key : {1, 2}) {
        const DataSet answer = m_connection->call(u"AA_CreateEdit_Store"_s, {{u"@ID_In"_s, 0},
                                                                             {u"@KeyNum_In"_s, key},
                                                                             {u"@Name_In"_s, u"انبار %1"_s.arg(key)},
                                                                             {u"@Creator_In"_s, 1},
                                                                             {u"@Work_ID"_s, 1}});
        // The writer has to answer with the very key passed in, since the role set's id and the
        // goods' store are both worked out from that key.
        if (answer.allRows().isEmpty() || answer.allRows().first().first().toInt() != key)
            throw std::runtime_error("the store writer refused a store of the walk");
        m_storeKeys << key;
        bindStoreAccounts(key);
    }
}

// The store editor's save of the role set: the stock, goods-made and
// cost-of-sales roles bound, the other ten left to the user's automatic
// accounts.
void BooksCompany::bindStoreAccounts(int key)
{
    constexpr qint64 kStoreIdBase = 2000000000;
    constexpr int kRoleSetWrite = 405020;
    // The role constants count from 1 and the list from 0, hence the minus 1. A role left at 0 is
    // one the store does not bind itself.
    QList<qint64> roles(StoreAccountRoles::kCount, 0);
    roles[StoreAccountRoles::InpLv01_Buy - 1] = m_stockAccount;
    roles[StoreAccountRoles::InpLv03_TrueCreated - 1] = m_madeAccount;
    roles[StoreAccountRoles::Final_Sale - 1] = m_costOfSalesAccount;
    // The parameters in their order: the id, the switch, roles 1 to 4, the
    // apply-to-all switch, roles 5 to 13, the thirteen detail accounts (the
    // editor passes the account ids there too), the operation.
    const QStringList names = m_registry.parameters(u"AA_CreateEdit_IDAcc4StoreStuff"_s);
    QList<qint64> values{kStoreIdBase + key, 1};
    // With thirteen roles this makes 2 + 4 + 1 + 9 + 13 + 1 = 30 values. They are matched to the
    // registered names by position, and the check below compares only the counts, so the order
    // here must follow the procedure's.
    values << roles.mid(0, 4) << 1 << roles.mid(4) << roles << kRoleSetWrite;
    if (names.size() != values.size())
        throw std::runtime_error("the store's role set takes other parameters than the walk passes");
    ProcParams p;
    for (int i = 0; i < names.size(); ++i)
        p.set(names.at(i), values.at(i));
    m_connection->call(u"AA_CreateEdit_IDAcc4StoreStuff"_s, p);
}

void BooksCompany::makeGoods()
{
    // The goods alternate between the two stores: 7000 and 7002 go to store 1, 7001 and 7003 to
    // store 2. makeStores() must have filled m_storeKeys with both keys by then.
    for (int i = 0; i < 4; ++i) {
        const qint64 code = 7000 + i;
        const DataSet answer = m_connection->call(u"AA_CreateEdit_Stuff"_s,
                                                  {{u"@Id_In"_s, 0},
                                                   {u"@Shakhes_In"_s, code},
                                                   {u"@Code_In"_s, code},
                                                   {u"@LvStuff_In"_s, 1},
                                                   {u"@Name_In"_s, u"کالا %1"_s.arg(i + 1)},
                                                   {u"@SubStuff_In"_s, 1},
                                                   {u"@IDUp_In"_s, 0},
                                                   {u"@IDStuffService_In"_s, 1},
                                                   {u"@CodeAnbar4Stuff01"_s, m_storeKeys.at(i % 2)},
                                                   {u"@VisableRow_In"_s, 1},
                                                   {u"@Desc01_In"_s, QString()},
                                                   {u"@Desc02_In"_s, QString()},
                                                   {u"@Desc03_In"_s, QString()},
                                                   {u"@ID4FinalWorkedFee_In"_s, 1},
                                                   {u"@Work_ID"_s, 1}});
        const qint64 id = answer.allRows().isEmpty() ? 0 : answer.allRows().first().first().toLongLong();
        if (id <= 0)
            throw std::runtime_error("the goods writer refused a goods item of the walk");
        m_goods << id;
        // Maps the id the database assigned back to the code the item was created with.
        m_goodsIndex.insert(id, code);
    }
}
