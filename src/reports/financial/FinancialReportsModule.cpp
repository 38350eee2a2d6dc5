/*
 * Connects the financial report forms to the hub. On construction the module builds one set of
 * service hooks per report family and registers a factory with the router for each form, which
 * hands the form its family's set. When a form calls a hook, the lambda behind it goes to the
 * hub's view, pickers, records or document dispatch. Several of these leave their result in shared
 * hub records, so a hook reads it out straight after the call. The hub must outlive the module and
 * its forms, because the hooks hold plain pointers into it.
 */
#include "reports/financial/FinancialReportsModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/pickers/HubPickers.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/Router.h"
#include "platform/report/ReportTable.h"
#include "reports/financial/TForm_BasicBalanceAccFinal.h"
#include "reports/financial/TForm_BasicBalanceAccLv.h"
#include "reports/financial/TForm_BasicBalanceCostProjectFinal.h"
#include "reports/financial/TForm_BasicReportAcc.h"
#include "reports/financial/TForm_BasicReportAcc_Shakhes.h"
#include "reports/financial/TForm_BasicRepDoc4CostProject.h"
#include "reports/financial/TForm_BasicReportAccWith.h"
#include "reports/financial/TForm_BasicReportTaxSeason169.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"
#include "reports/financial/TForm_BasicReportAccWith_Tafsili.h"
#include "reports/financial/TForm_ProfitLoss.h"
#include "reports/financial/TForm_ProfitLossFinalDecisive.h"
#include "reports/financial/TForm_PeriodAcc_InDate.h"
#include "reports/financial/TForm_RemainStatusAccNew.h"
#include "hub/users/TableKUsers.h"
#include "reports/financial/TForm_BasicReportTotalAccKol.h"
#include "reports/financial/TForm_Doc4DaySum.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kVoucherReports = 1;
constexpr int kPreview = 11;
// Has the same number as kPreview but another use: this one is compared with ShowUnit02, while
// kPreview is passed to PRO_PrintOneDoc. Changing one must leave the other alone.
constexpr int kShownMainUnit = 11;
// PRO_Views_MainTafsili for a report: not in a document, the custom list 10.
constexpr quint16 kNotForDocument = 12;
constexpr quint16 kReportList = 10;
const QPoint kPickerPlace(100, 200);

// PRO_CreateEditAcc_From_WorkAcc, the one account editor of every report.
std::function<void(bool create, quint32 account)> accountEditor(AccountHub *accounts)
{
    // services() is asked for at each call and not when the hook is built; only the AccountHub
    // pointer is kept.
    return [accounts](bool create, quint32 id) { accounts->services().PRO_CreateEditAcc_From_WorkAcc(create, id); };
}

// Brings the hub's account record into the form's own type. The values are given by position as
// id, name, code and index, so their order has to follow the declaration of DetailAccountChoice.
DetailAccountChoice choiceOf(const TMain1Tafsili &account, const QString &code)
{
    return {qint64(account.IdAcc), account.Nm4Acc, code, QString::number(account.ShakhesAcc)};
}

} // namespace

// The builders work from the hub and from each other and read no member of the module, so the
// order in which the members are initialised does not matter to them. The factories capture this
// and read their service member only when a form is made; the module must therefore stay alive, at
// the same address, as long as the router can open these forms.
FinancialReportsModule::FinancialReportsModule(HubBundle &hub)
    : m_turnover(turnoverServices(hub)), m_trial(trialBalanceServices(hub)), m_season(taxSeasonServices(hub)),
      m_statement(statementServices(hub)), m_centres(centreTurnoverServices(hub)),
      m_centreBalances(centreBalanceServices(hub)), m_ledgerBook(ledgerBookServices(hub)),
      m_journal(journalServices(hub)), m_daily(dailyTurnoverServices(hub)),
      m_indexLedger(indexLedgerServices(hub))
{
    hub.router.registerForm(TForm_PeriodAcc_InDate::className(),
                            [this] { return new TForm_PeriodAcc_InDate(m_daily); });
    // Both season forms get the same m_season, so a hook changed in taxSeasonServices() changes
    // both.
    hub.router.registerForm(TForm_ReportTaxSeason169::className(),
                            [this] { return new TForm_ReportTaxSeason169(m_season); });
    hub.router.registerForm(TForm_BasicReportTaxSeason169::className(),
                            [this] { return new TForm_BasicReportTaxSeason169(m_season); });
    hub.router.registerForm(TForm_Doc4DaySum::className(), [this] { return new TForm_Doc4DaySum(m_journal); });
    // Registered under a literal name where its neighbours use className(); whoever opens the form
    // has to ask for exactly this text.
    hub.router.registerForm(u"TForm_ReportTotalAccKol"_s, [this] { return new TForm_ReportTotalAccKol(m_ledgerBook); });
    hub.router.registerForm(TForm_BasicReportTotalAccKol::className(),
                            [this] { return new TForm_BasicReportTotalAccKol(m_ledgerBook); });
    hub.router.registerForm(TForm_BalanceCostProjectLv::className(),
                            [this] { return new TForm_BalanceCostProjectLv(m_centreBalances); });
    hub.router.registerForm(TForm_BasicBalanceCostProjectFinal::className(),
                            [this] { return new TForm_BasicBalanceCostProjectFinal(m_centreBalances); });
    hub.router.registerForm(TForm_BasicRepDoc4CostProject::className(),
                            [this] { return new TForm_BasicRepDoc4CostProject(m_centres); });
    hub.router.registerForm(TForm_BalanceAccLv::className(), [this] { return new TForm_BalanceAccLv(m_trial); });
    hub.router.registerForm(TForm_BasicBalanceAccLv::className(),
                            [this] { return new TForm_BasicBalanceAccLv(m_trial); });
    // This form and the two "With" forms below share m_turnover, while the index ledger takes
    // m_indexLedger, whose print has other parameters.
    hub.router.registerForm(TForm_BasicReportAcc::className(),
                            [this] { return new TForm_BasicReportAcc(m_turnover); });
    hub.router.registerForm(TForm_BasicReportAcc_Shakhes::className(),
                            [this] { return new TForm_BasicReportAcc_Shakhes(m_indexLedger); });
    hub.router.registerForm(TForm_BasicReportAccWith::className(),
                            [this] { return new TForm_BasicReportAccWith(m_turnover); });
    hub.router.registerForm(TForm_BasicReportAccWith_Tafsili::className(),
                            [this] { return new TForm_BasicReportAccWith_Tafsili(m_turnover); });
    // From here on the forms share m_statement, although each uses its own print hook from that
    // set.
    hub.router.registerForm(TForm_BasicBalanceAccFinal::className(),
                            [this] { return new TForm_BasicBalanceAccFinal(m_statement); });
    hub.router.registerForm(TForm_ProfitLoss::className(), [this] { return new TForm_ProfitLoss(m_statement); });
    hub.router.registerForm(TForm_ProfitLossFinalDecisive::className(),
                            [this] { return new TForm_ProfitLossFinalDecisive(m_statement); });
    hub.router.registerForm(TForm_RemainStatusAcc::className(),
                            [this] { return new TForm_RemainStatusAcc(m_statement); });
    hub.router.registerForm(TForm_RemainStatusAccNew::className(),
                            [this] { return new TForm_RemainStatusAccNew(m_statement); });
}

FinancialReportsModule::~FinancialReportsModule() = default;

// Also the base of the centre balances, which take this whole set as their trial member; a hook
// added here reaches them as well.
TrialBalanceServices FinancialReportsModule::trialBalanceServices(HubBundle &hub) const
{
    TrialBalanceServices s;
    s.report = ReportFormServices::fromHub(hub);
    AccountHub *accounts = &hub.accounts;
    s.editAccount = accountEditor(accounts);
    TForm_1View *view = &hub.view;
    // The rows are turned into a ReportTable at the moment of printing, so the print shows the
    // table as it then stands. The form's int type is narrowed to the qint16 the print expects.
    s.print = [view](const MemoryTable &rows, const QString &start, const QString &end, const QString &title, int type,
                     bool design) {
        view->printing().balanceReports().PRO_PrintBalanceAcc(ReportTable::fromMemoryTable(rows), start, end, title,
                                                              true, qint16(type), design);
    };
    return s;
}

TaxSeasonServices FinancialReportsModule::taxSeasonServices(HubBundle &hub) const
{
    TaxSeasonServices s;
    s.report = ReportFormServices::fromHub(hub);
    HubEnvironment *env = &hub.env;
    s.userAccountOf = [env](int unit) {
        TaxSeasonServices::Pick pick;
        // The call returns the id and fills pick.name through its argument, so both halves of the
        // pick come from one lookup.
        pick.id = AccAutoLookup::userAccountOf(*env, quint32(unit), pick.name);
        return pick;
    };
    AccountHub *accounts = &hub.accounts;
    HubPickers *pickers = &hub.pickers;
    HubRecords *records = &hub.records;
    // The choice does not come back from the picker call itself: the flag
    // SelectNewRow_From_ViewForms tells whether a row was taken, and goods.Main1Stuff holds it.
    // Both are shared by the hub, so they are read at once, before another picker can change them.
    s.pickGoods = [accounts, pickers, records](const QString &keyText) {
        StuffPickerShow request;
        request.VisableRow_4View = 1;
        request.keyText = keyText;
        pickers->PRO_Views_Stuff(request);
        TaxSeasonServices::Pick pick;
        // Both tests are needed: the record may still hold goods from an earlier pick when the
        // flag is unset, and an id of 0 is no goods at all. In either case the default Pick goes
        // back.
        if (accounts->SelectNewRow_From_ViewForms && records->goods.Main1Stuff.IDStuff > 0)
            pick = {records->goods.Main1Stuff.IDStuff, records->goods.Main1Stuff.Nm4Stuff};
        return pick;
    };
    // Looking up a name loads the account into the hub's shared record and so replaces the one
    // held there. An id that fails to load gives an empty name.
    s.accountName = [accounts](qint64 id) {
        AccountRecord &record = accounts->record();
        return record.loadAccount(id) ? record.Main1Acc.Nm4Acc : QString();
    };
    // The flag is fixed to false, so this hook edits an existing account and never asks for a new
    // one, unlike accountEditor(), which leaves that to the caller.
    s.editAccount = [accounts](quint32 id) { accounts->services().PRO_CreateEditAcc_From_WorkAcc(false, id); };
    s.ask = [](const QString &text, const QString &caption) {
        // Only mrOk counts as a yes; whatever else the dialog returns is taken as no.
        return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
    };
    s.tell = [](const QString &text, const QString &caption, const QString &button) {
        TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, mtError);
    };
    s.printGrid = [](DBGridEh *grid, const QString &title) { return GridPrinter::printOrPreview(grid, title, false); };
    return s;
}

StatementServices FinancialReportsModule::statementServices(HubBundle &hub) const
{
    StatementServices s;
    s.report = ReportFormServices::fromHub(hub);
    AccountHub *accounts = &hub.accounts;
    s.editAccount = accountEditor(accounts);
    // The print object is fetched once, while the module is being built, where the other builders
    // ask view->printing() at each print. The hub's printing must therefore be ready before this
    // module is constructed, and the object must stay in place afterwards.
    BalanceReportPrints *prints = &hub.view.printing().balanceReports();
    s.printFinalProfitLoss = [prints](const MemoryTable &rows, const QString &details, bool design) {
        prints->PRO_PrintProfitLossFinal(ReportTable::fromMemoryTable(rows), details, design);
    };
    s.printBalanceSheet = [prints](const MemoryTable &rows, const QString &endDate, bool design) {
        prints->PRO_PrintBalanceAccFinal(ReportTable::fromMemoryTable(rows), endDate, design);
    };
    s.printProfitLoss = [prints](const MemoryTable &rows, const QString &endDate, bool design) {
        prints->PRO_PrintProfitLoss(ReportTable::fromMemoryTable(rows), endDate, design);
    };
    s.printBalanceStatus = [prints](const MemoryTable &rows, const QString &start, const QString &end,
                                    const QString &title, int type, bool design) {
        prints->PRO_PrintRemainAcc(ReportTable::fromMemoryTable(rows), start, end, title, true, qint16(type), design);
    };
    // Detail accounts have their own editor in the analysis trees, so this does not go through
    // accountEditor(). The false asks for an edit of the given id, not an insert.
    s.editDetailAccount = [accounts](quint32 id) {
        accounts->analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(false, id, QString());
    };
    s.tell = [](const QString &text, const QString &caption, const QString &button) {
        TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, mtError);
    };
    return s;
}

// Called for the plain turnover, the centre turnover and the index ledger. Each call returns a
// separate set, so replacing a hook in one leaves the others as they were.
TurnoverServices FinancialReportsModule::turnoverServices(HubBundle &hub) const
{
    TurnoverServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    AccountHub *accounts = &hub.accounts;
    s.settings = [view] {
        // The day range has to be loaded first, since the lines below read what this call leaves
        // in the view. Running it inside the hook means a form gets the settings as they are when
        // it asks, not as they were at start-up.
        view->PRO_GetDayDate4Report(kVoucherReports);
        const TSetting4DayDate4Report &days = view->Setting4_DayDate4Report();
        const TSettingWorkDoc &doc = view->SettingWorkDoc;
        return TurnoverSettings{days.StartDay4Report_Doc, days.EndDay4Report_Doc, doc.PrintReport01,
                                doc.PrintReport02, doc.PrintReport03,
                                view->SettingWorkStuff.ShowUnit02 == kShownMainUnit};
    };
    HubPickers *pickers = &hub.pickers;
    DetailAccountRecords *details = &hub.records.detailAccounts;
    s.pickDetailAccount = [pickers, details, accounts](bool allRows, const QString &keyText) {
        // allRows turns into 0 and a restricted list into 1, so the sense of the flag is reversed
        // on the way to the picker.
        pickers->PRO_Views_MainTafsili(kPickerPlace.x(), kPickerPlace.y(), QString(), 0, 0, 0, allRows ? 0 : 1, 0,
                                       kNotForDocument, 0, kReportList, QString(), 0, keyText);
        DetailAccountChoice chosen;
        // As with the goods picker, the result is taken from shared state: without the flag, an
        // account left over from an earlier call would pass as the choice. No choice gives a
        // default DetailAccountChoice.
        if (accounts->SelectNewRow_From_ViewForms && details->Main1Tafsili.IdAcc > 0)
            chosen = choiceOf(details->Main1Tafsili, QString::number(details->Main1Tafsili.CodeAcc));
        return chosen;
    };
    s.readDetailAccount = [details](qint64 id) {
        // Loads into the same Main1Tafsili the picker fills, so reading an account replaces the
        // last one picked there. The choice is built right after the load for that reason. The id
        // is narrowed to int for the call.
        details->PRO_Get_1Tafsili_Of_MainTafsili(int(id));
        return choiceOf(details->Main1Tafsili, QString::number(details->Main1Tafsili.CodeAcc));
    };
    DocumentDispatch *dispatch = &hub.dispatch;
    s.editDocument = [dispatch](int kind, quint32 source, quint32 voucher, quint32 row) {
        dispatch->editDocument(kind, source, voucher, row);
    };
    s.editAccount = accountEditor(accounts);
    s.showVoucher = [view](int decisive, quint32 voucher) {
        view->PRO_PrintOneDoc(decisive, int(voucher), kPreview, false, 1, false);
    };
    s.print = [view](bool withGoods, const MemoryTable &rows, const QString &name, const QString &range,
                     const QString &file, bool design) {
        // Both branches take the same arguments, and withGoods alone decides which print receives
        // them; a new argument has to be added to both, and to the centre version of this hook.
        AccountReportPrints &prints = view->printing().accountReports();
        if (withGoods)
            prints.PRO_PrintReportAccWithWorkStuff(ReportTable::fromMemoryTable(rows), name, range, file, design);
        else
            prints.PRO_PrintReportDoc4Acc(ReportTable::fromMemoryTable(rows), name, range, file, design);
    };
    s.averageSelected = [pickers](DBGridEh *grid) {
        // The columns are named by position, debit before credit and then the date. The names must
        // match the fields of the grid's table, where RialBed and RialBes are also the defaults of
        // RunningBalance.
        pickers->dueDates.PRO_RaisSelected(
            1, grid, {u"RialBed"_s, u"RialBes"_s, u"DocDate"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s, QString(), QString()});
    };
    return s;
}

// The turnover's services, printing through the centre prints, with the
// hub's centre lookup and record.
CentreTurnoverServices FinancialReportsModule::centreTurnoverServices(HubBundle &hub) const
{
    CentreTurnoverServices s;
    s.turnover = turnoverServices(hub);
    TForm_1View *view = &hub.view;
    // Replaces the print that turnoverServices() has just set, so it must come after that
    // assignment; the other way round the centre turnover would print as an ordinary account
    // turnover.
    s.turnover.print = [view](bool withGoods, const MemoryTable &rows, const QString &name, const QString &range,
                              const QString &file, bool design) {
        AccountReportPrints &prints = view->printing().accountReports();
        if (withGoods)
            prints.PRO_PrintRepDoc4CostProjectWithWorkStuff(ReportTable::fromMemoryTable(rows), name, range, file,
                                                            design);
        else
            prints.PRO_PrintRepDoc4CostProject(ReportTable::fromMemoryTable(rows), name, range, file, design);
    };
    s.lookup = centreLookup(hub);
    s.centre = centreReader(hub);
    return s;
}

// The turnover's services; the print is the index ledger's own.
IndexLedgerServices FinancialReportsModule::indexLedgerServices(HubBundle &hub) const
{
    IndexLedgerServices s;
    s.turnover = turnoverServices(hub);
    TForm_1View *view = &hub.view;
    // This sets the print of the ledger's own set, which also takes a title, an index and a mode.
    // The print inside s.turnover stays the ordinary account print.
    s.print = [view](const MemoryTable &rows, const QString &title, const QString &name, const QString &index,
                     const QString &range, int mode, bool design) {
        view->printing().accountReports().PRO_PrintReportDoc4Acc_Shakhes(ReportTable::fromMemoryTable(rows), title,
                                                                         name, index, range, qint16(mode), design);
    };
    return s;
}

CentreBalanceServices FinancialReportsModule::centreBalanceServices(HubBundle &hub) const
{
    CentreBalanceServices s;
    // The trial set keeps its own print; the centre print goes into s.print beside it, so a form
    // has to call the outer one to print centres.
    s.trial = trialBalanceServices(hub);
    s.lookup = centreLookup(hub);
    s.centre = centreReader(hub);
    TForm_1View *view = &hub.view;
    s.print = [view](const MemoryTable &rows, const QString &start, const QString &end, const QString &levelText,
                     int type, bool design, const QString &title) {
        // The title comes third from the start in the trial balance print but last here, and
        // levelText stands in a similar place. All are strings, so the compiler would not notice a
        // swap.
        view->printing().balanceReports().PRO_PrintBalanceCostProject(ReportTable::fromMemoryTable(rows), start, end,
                                                                      levelText, true, qint16(type), design, title);
    };
    return s;
}

ReportCentreLookup FinancialReportsModule::centreLookup(HubBundle &hub)
{
    HubPickers *pickers = &hub.pickers;
    // Holds only the pickers' pointer, and passes the edits and the lookup on by reference without
    // keeping them.
    return [pickers](const LookupEdits &edits, const HubPickers::WorkCentralLookup &lookup) {
        pickers->PRO_ShowMainWorkCentral(edits, lookup);
    };
}

ReportCentreReader FinancialReportsModule::centreReader(HubBundle &hub)
{
    HubRecords *records = &hub.records;
    return [records](qint64 id) {
        DetailAccountRecords &r = records->detailAccounts;
        // The centre is loaded into the shared record first and then copied out field by field, so
        // the form's ReportCentre does not change when another centre is loaded later.
        r.PRO_Get_1MainWorkCentral(int(id));
        const TMain1WorkCentral &w = r.Main1WorkCentral;
        // The first value tells whether a centre was found: a record with id 0 gives false, and
        // its other fields then mean nothing. The values follow the declared order of
        // ReportCentre.
        return ReportCentre{w.Id > 0,          int(w.IdGroup),  qint64(w.shakhes), qint64(w.CodeAcc),
                            w.NameAcc,         qint64(w.Id_Up), int(w.Lv_Acc),     int(w.SubAcc)};
    };
}

// The book's prints: the whole book, and one ledger account into a PDF
// file of the export folder.
LedgerBookServices FinancialReportsModule::ledgerBookServices(HubBundle &hub)
{
    LedgerBookServices s;
    s.report = ReportFormServices::fromHub(hub);
    TForm_1View *view = &hub.view;
    // Takes no start and end but a ready range text, which is printed as the form worded it.
    s.printBook = [view](const MemoryTable &rows, const QString &range, bool design) {
        view->printing().accountReports().PRO_PrintReportTotalAccKol_4_All(ReportTable::fromMemoryTable(rows), range,
                                                                           design);
    };
    // Meant to be called once per ledger account: the rows, the code and the target folder come
    // with each call, and nothing is kept between calls.
    s.exportLedger = [view](const MemoryTable &rows, const QString &range, const QString &code,
                            const QString &folder) {
        view->printing().accountReports().PRO_PrintReportTotalAccKol_1_Acc(ReportTable::fromMemoryTable(rows), range,
                                                                           false, code, true, folder);
    };
    return s;
}

// The journal's prints: the whole journal, and one group into a PDF file
// of the export folder, the group as the month code.
LedgerBookServices FinancialReportsModule::journalServices(HubBundle &hub)
{
    // Starts from the book's set to take over its report services, then replaces both prints. A
    // further hook added to ledgerBookServices() would reach the journal unchanged unless it is
    // replaced here too.
    LedgerBookServices s = ledgerBookServices(hub);
    TForm_1View *view = &hub.view;
    s.printBook = [view](const MemoryTable &rows, const QString &range, bool design) {
        view->printing().accountReports().PRO_PrintDoc4Day4Sum(ReportTable::fromMemoryTable(rows), range, design);
    };
    s.exportLedger = [view](const MemoryTable &rows, const QString &range, const QString &group,
                            const QString &folder) {
        // The group arrives as text because the hook is shared with the ledger book, where it is
        // an account code. toInt() makes "7" into 7, and gives 0 for a text that is no number.
        view->printing().accountReports().PRO_PrintDoc4Day4Sum_1Month(ReportTable::fromMemoryTable(rows), range,
                                                                      false, group.toInt(), true, folder);
    };
    return s;
}

// The daily turnover's services: the account editor, the users, the
// question and the grid printer.
DailyTurnoverServices FinancialReportsModule::dailyTurnoverServices(HubBundle &hub)
{
    DailyTurnoverServices s;
    s.report = ReportFormServices::fromHub(hub);
    s.editAccount = accountEditor(&hub.accounts);
    HubEnvironment *env = &hub.env;
    // A fresh TableKUsers is made for each call and dropped after it, so only the environment
    // pointer has to last.
    s.fillUsers = [env](QComboBox *list) { TableKUsers(*env).PRO_TableK_2RzCombo(list, true); };
    s.ask = [](const QString &text, const QString &caption) {
        // The same question as in taxSeasonServices(): mrOk is yes, and closing the dialog any
        // other way is no.
        return TForm_Pro::PRO_FarsiMsg_OkNo(text, caption, u"خیر"_s, u"بله"_s, mtConfirmation, 1) == mrOk;
    };
    s.tell = [](const QString &text, const QString &caption, const QString &button) {
        TForm_Pro::PRO_FarsiMsg_Ok(text, caption, button, mtError);
    };
    // The printer's own result is handed back, so the form can tell its user when printing failed.
    s.printGrid = [](DBGridEh *grid, const QString &title) { return GridPrinter::printOrPreview(grid, title, false); };
    return s;
}
