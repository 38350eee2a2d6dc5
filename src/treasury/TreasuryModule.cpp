#include "treasury/TreasuryModule.h"

#include "treasury/cash/CashForms.h"
#include "treasury/cash/TForm_Edit4CashOrBank.h"
#include "treasury/cash/TForm_Edit4CashOrBankNew.h"
#include "treasury/cheques/ChequeForms.h"
#include "treasury/cheques/TForm_BasicInpCheckNew.h"
#include "treasury/cheques/TForm_BasicOutCheckNew.h"
#include "treasury/cheques/TForm_CheckBookNew.h"
#include "treasury/cheques/TForm_CheckRais.h"
#include "treasury/cheques/TForm_FirstInpCheck.h"
#include "treasury/cheques/TForm_FirstOutCheck.h"
#include "treasury/cheques/TForm_ReportChekOnDay.h"
#include "treasury/cheques/TForm_ReportGroupInpCheck01.h"
#include "treasury/cheques/TForm_ReportGroupOutCheck01.h"
#include "treasury/cheques/TForm_WorkOutChekNew.h"
#include "treasury/cheques/lists/ChequePanelServices.h"
#include "treasury/cheques/lists/PaidChequeOperationPanel.h"
#include "treasury/cheques/lists/ReceivedChequeOperationPanel.h"
#include "treasury/cheques/lists/TForm_ReportInpChek.h"
#include "treasury/cheques/lists/TForm_ReportInpChekTafsili.h"
#include "treasury/cheques/lists/TForm_ReportOutChek.h"
#include "treasury/cheques/lists/TForm_ReportOutChekTafsili.h"
#include "treasury/installments/GroupPaymentLink.h"
#include "treasury/installments/TForm_ReportInstallment.h"
#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatch.h"
#include "hub/pickers/HubPickers.h"
#include "hub/printing/ChequeReportPrints.h"
#include "hub/printing/GroupChequePrint.h"
#include "hub/printing/PrintHub.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"
#include "platform/report/ReportTable.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The hub's prints of cheque documents, cheque leaves and cheque operations,
// as the cheque windows of both company modes call them.
ChequeForms::Prints chequePrints(TForm_1View &view)
{
    ChequeForms::Prints prints;
    prints.receipt = [&view](qint64 header, const TSettingWorkDoc &settings) {
        view.printing().chequeDocuments().PRO_PrintOneChekLv01(int(header), true, qint16(settings.ShowPreview),
                                                               qint16(settings.PrintCount), 0, false);
    };
    prints.documentLeaves = [&view](qint64 header) {
        view.printing().chequeDocuments().PRO_PrintChekSayadLv01(int(header), 0, false);
    };
    prints.chequeLeaf = [&view](qint64 chequeRow) {
        view.printing().chequeDocuments().PRO_PrintChekSayadLv01(0, int(chequeRow), false);
    };
    prints.operationSheet = [&view](int operationId) {
        view.printing().chequeOperations().PRO_PrintOneChekLv02(operationId, false);
    };
    return prints;
}

// The sheet of a stored cheque operation, without a question or the designer.
std::function<void(qint64)> chosenOperationSheet(TForm_1View &view)
{
    return [&view](qint64 operationId) {
        view.printing().chequeOperations().PRO_Print_ChekInLv02(int(operationId), 0, true, false);
    };
}

// The cheque books' list print: the leaves through the hub's cheque-book list.
std::function<void(const MemoryTable &, const QString &, bool)> checkBookListPrint(TForm_1View &view)
{
    return [&view](const MemoryTable &leaves, const QString &caption, bool design) {
        ChequeReportPrints(view.printing().routine())
            .PRO_PrintReportCheckBook(ReportTable::fromMemoryTable(leaves), caption, design);
    };
}

} // namespace

TreasuryModule::TreasuryModule(HubBundle &hub)
    : m_env(hub.env), m_accounts(&hub.accounts), m_records(&hub.records), m_pickers(&hub.pickers),
      m_dispatch(&hub.dispatch)
{
    Router &router = hub.router;
    FormRegistry &forms = hub.forms;
    TForm_1View &view = hub.view;
    RightsSource &rights = hub.rights;
    m_chequeForms = std::make_unique<ChequeForms>(*m_accounts, *m_records, m_pickers);
    m_chequeForms->setEntryServices(
        [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        },
        [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
    m_chequeForms->setCheckBookListPrint(checkBookListPrint(view));
    m_chequeForms->setPrints(chequePrints(view));
    m_chequeForms->registerForms(router);
    registerCashSheets(router, view);
    registerChequeReports(router, view);
    registerOpeningCheques(router, view);
    registerDetailCheques(router, view);
    registerChequeDueReports(router, view, rights);
    registerCashSearch(router, view, rights);
    registerPaidChequeOperationDocument(router, view);
    registerChequeLists(router, view, rights);
    registerDetailReceivedCheques(router, view);
    registerInstallmentsAndPaidSummary(router, forms, view, rights);
    registerDetailPaidCheques(router, view);
}

TreasuryModule::~TreasuryModule() = default;

// The cash and bank sheets, which print their slip (PRO_PrintCashBankInpOut:
// no question, preview and copies as the user's settings of the kind say)
// and their voucher.
void TreasuryModule::registerCashSheets(Router &router, TForm_1View &view)
{
    m_cashForms = std::make_unique<CashForms>(*m_accounts, *m_records, m_pickers);
    m_cashForms->setServices(
        [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        },
        [&view](qint64 sheet, const TSettingWorkDoc &settings) {
            view.printing().chequeDocuments().PRO_PrintCashBankInpOut(int(sheet), true, qint16(settings.ShowPreview),
                                                                      qint16(settings.PrintCount), 0, false);
        },
        [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
    m_cashForms->registerForms(router);
}

// The cheque reports and the due-date calculator, which prints a side
// through the hub's due-date sheet. The calculator's invoice pickers are not
// wired yet: its menu items for them do nothing until they are.
void TreasuryModule::registerChequeReports(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_CheckRais"_s, [this, &view] {
        auto *form = new TForm_CheckRais(*m_accounts, m_records, m_pickers);
        form->setPrint([&view](const MemoryTable &rows, const QString &baseDate, const QString &finalDate,
                               qint64 finalFee, const QString &accountName, bool design) {
            ChequeReportPrints(view.printing().routine())
                .PRO_PrintCheckRais(ReportTable::fromMemoryTable(rows), baseDate, finalDate, finalFee, accountName,
                                    design);
        });
        return form;
    });
}

// The received and paid cheques a fiscal period starts with, each one
// window kept by the router, with the user's document settings of its kind.
// Their sheet prints through the hub's opening-cheque sheet without its
// question, previewed or printed as the settings say.
void TreasuryModule::registerOpeningCheques(Router &router, TForm_1View &view)
{
    const auto settings = [&view](int kind, int user) {
        view.PRO_GetSettingWorkDoc(kind, user);
        return view.SettingWorkDoc;
    };
    const auto sheetPrint = [&view](int kind, bool design, const TSettingWorkDoc &s) {
        ChequeReportPrints(view.printing().routine())
            .PRO_PrintFirstCheckInp(kind, true, s.ShowPreview, s.PrintCount, design);
    };
    router.registerForm(u"TForm_FirstInpCheck"_s, [this, settings, sheetPrint] {
        auto *form = new TForm_FirstInpCheck(*m_accounts, *m_records);
        form->setSettingsReader(settings);
        form->setSheetPrint(sheetPrint);
        form->setPickers(m_pickers);
        return form;
    });
    router.registerForm(u"TForm_FirstOutCheck"_s, [this, settings, sheetPrint] {
        auto *form = new TForm_FirstOutCheck(*m_accounts, *m_records);
        form->setSettingsReader(settings);
        form->setSheetPrint(sheetPrint);
        form->setPickers(m_pickers);
        return form;
    });
}

// The cheque forms of a company that keeps detail accounts; the router
// picks them instead of the plain ones by the company's option. The cheque
// books print their list and the cheque written on a leaf through the hub.
void TreasuryModule::registerDetailCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_CheckBookNew"_s, [this, &view] {
        auto *form = new TForm_CheckBookNew(*m_accounts, *m_records, m_pickers);
        form->setListPrint(checkBookListPrint(view));
        form->setChequePrint(chequePrints(view).chequeLeaf);
        return form;
    });
}

// The cheques of the day and the received cheques by status, which prints
// through the hub's grouped cheque list.
void TreasuryModule::registerChequeDueReports(Router &router, TForm_1View &view, RightsSource &rights)
{
    router.registerForm(TForm_ReportChekOnDay::className(), [this, &view, &rights] {
        return new TForm_ReportChekOnDay(view.environment(), *m_records, rights);
    });
    router.registerForm(TForm_ReportGroupInpCheck01::className(), [this, &view] {
        auto *form = new TForm_ReportGroupInpCheck01(*m_accounts, *m_records, m_pickers);
        form->setReportDays([&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_InpCheck, days.EndDay4Report_InpCheck);
        });
        form->setPrint([&view](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            GroupChequePrint(view.printing().routine())
                .PRO_PrintReportGroupInpOutchek(TForm_ReportGroupInpCheck01::kFormCode,
                                                ReportTable::fromMemoryTable(lines), title, range, design);
        });
        return form;
    });
}

// The search of cash and bank lines by day, in both company modes: edit and
// delete go through the hub's dispatch, the averaging through the due-date
// chain, the sheet print through the hub's slip (no question, preview, one
// copy).
void TreasuryModule::registerCashSearch(Router &router, TForm_1View &view, RightsSource &rights)
{
    const auto services = [this, &view, &rights] {
        CashSearchServices s;
        s.accounts = m_accounts;
        s.records = m_records;
        s.rights = &rights;
        s.editLine = [this](int kind, quint32 line) { m_dispatch->editDocument(kind, line, 0, 0); };
        s.deleteLine = [this](int kind, int line) { return m_dispatch->deleteChequeCashBank(kind, line, 0, 0); };
        s.printSheet = [&view](quint32 sheet) {
            view.printing().chequeDocuments().PRO_PrintCashBankInpOut(int(sheet), true, 11, 1, 0, false);
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        return s;
    };
    router.registerForm(u"TForm_Edit4CashOrBank"_s, [services] { return new TForm_Edit4CashOrBank(services()); });
    router.registerForm(u"TForm_Edit4CashOrBankNew"_s, [services] { return new TForm_Edit4CashOrBankNew(services()); });
}

// The paid-cheque operation document of the detail-account mode, which
// prints its operation sheet.
void TreasuryModule::registerPaidChequeOperationDocument(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_WorkOutChekNew"_s, [this, &view] {
        auto *form = new TForm_WorkOutChekNew(*m_accounts, *m_records, m_pickers);
        form->setPrint(chequePrints(view).operationSheet);
        return form;
    });
}

// The received and paid cheque lists of both company modes (the router picks
// the variant by the company's option): edit and delete through the hub's
// dispatch, the averaging through the due-date chain, F6 through the side's
// operation panel, whose saved operations print their sheets; the list
// prints through the hub's cheque list, a line its last operation's sheet
// (or its own document's receipt sheet) and its cheque leaf.
void TreasuryModule::registerChequeLists(Router &router, TForm_1View &view, RightsSource &rights)
{
    ChequePanelServices panel;
    panel.accounts = m_accounts;
    panel.records = m_records;
    panel.pickers = m_pickers;
    panel.rights = &rights;
    panel.printSheet = chosenOperationSheet(view);
    const auto services = [this, &view, panel](bool received) {
        ChequeListServices s;
        s.operationPanel = [panel, received](bool detail, QWidget *parent) -> ChequeListOperationPanel * {
            if (received)
                return new ReceivedChequeOperationPanel(panel, detail, parent);
            return new PaidChequeOperationPanel(panel, detail, parent);
        };
        s.accounts = m_accounts;
        s.records = m_records;
        s.pickers = m_pickers;
        s.reportDays = [&view, received] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return received ? std::make_pair(days.StartDay4Report_InpCheck, days.EndDay4Report_InpCheck)
                            : std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        };
        s.editDocument = [this](int kind, quint32 id) { m_dispatch->editDocument(kind, id, 0, 0); };
        s.deleteDocument = [this](int kind, quint32 id) {
            return m_dispatch->deleteChequeCashBank(kind, int(id), 0, 0);
        };
        s.printList = [&view](int side, const MemoryTable &rows, const QString &title, const QString &range,
                              bool design) {
            ChequeReportPrints(view.printing().routine())
                .PRO_PrintReportInpOutchek(side, ReportTable::fromMemoryTable(rows), title, range, design);
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        s.printOperation = chosenOperationSheet(view);
        s.printChequeDocument = [&view](qint64 header) {
            view.printing().chequeDocuments().PRO_PrintOneChekLv01(int(header), true, 11, 1, 0, false);
        };
        s.printLeaf = chequePrints(view).chequeLeaf;
        return s;
    };
    router.registerForm(TForm_ReportInpChek::className(), [services] { return new TForm_ReportInpChek(services(true)); });
    router.registerForm(TForm_ReportInpChekTafsili::className(),
                        [services] { return new TForm_ReportInpChekTafsili(services(true)); });
    router.registerForm(TForm_ReportOutChek::className(), [services] { return new TForm_ReportOutChek(services(false)); });
    router.registerForm(TForm_ReportOutChekTafsili::className(),
                        [services] { return new TForm_ReportOutChekTafsili(services(false)); });
}

// The received-cheque window of the detail-account mode, which the hub's
// opener numbers (form code 3 when the company keeps detail accounts), with
// its voucher and receipt-sheet prints.
void TreasuryModule::registerDetailReceivedCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_BasicInpCheckNew"_s, [this, &view] {
        auto *form = new TForm_BasicInpCheckNew(*m_accounts, *m_records);
        form->setSettingsReader([&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
        form->setVoucherPrint(
            [&view](qint64 voucher) { view.PRO_PrintOneDocMulti(0, int(voucher), 11, false, 1, false, false, QString()); });
        form->setReceiptPrint(chequePrints(view).receipt);
        form->setPickers(m_pickers);
        return form;
    });
}

// The installment list: the lines of both sides under their cheque rights,
// paid through the group payment dialog, which is found by its class name
// once the payments side registers it; the averaging through the due-date
// chain. The paid cheques by receiver print through the hub's grouped
// cheque list.
void TreasuryModule::registerInstallmentsAndPaidSummary(Router &router, FormRegistry &forms, TForm_1View &view,
                                                        RightsSource &rights)
{
    router.registerForm(TForm_ReportInstallment::className(), [this, &forms, &view, &rights] {
        InstallmentListServices s;
        s.accounts = m_accounts;
        s.records = m_records;
        s.rights = &rights;
        s.reportDays = [&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        };
        s.payInstallment = [this, &forms](InstallmentPaymentHandOver &handOver) {
            GroupPaymentLink::pay(&forms, handOver, ServicePrompts::of(m_env.pro()));
        };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            m_pickers->dueDates.PRO_RaisSelected(
                side, grid, {u"Fee"_s, QString(), u"WorkDate"_s, u"InpUnit_Code"_s, u"ID_Input"_s, QString(), u"id"_s});
        };
        return new TForm_ReportInstallment(std::move(s));
    });
    router.registerForm(TForm_ReportGroupOutCheck01::className(), [this, &view] {
        auto *form = new TForm_ReportGroupOutCheck01(*m_accounts, *m_records, m_pickers);
        form->setReportDays([&view] {
            const TSetting4DayDate4Report &days = view.Setting4_DayDate4Report();
            return std::make_pair(days.StartDay4Report_OutCheck, days.EndDay4Report_OutCheck);
        });
        form->setPrint([&view](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            GroupChequePrint(view.printing().routine())
                .PRO_PrintReportGroupInpOutchek(TForm_ReportGroupOutCheck01::kFormCode,
                                                ReportTable::fromMemoryTable(lines), title, range, design);
        });
        return form;
    });
}

// The paid-cheque window of the detail-account mode, which the hub's opener
// numbers (form code 2 when the company keeps detail accounts), with its
// receipt sheet and the leaves of its cheques.
void TreasuryModule::registerDetailPaidCheques(Router &router, TForm_1View &view)
{
    router.registerForm(u"TForm_BasicOutCheckNew"_s, [this, &view] {
        auto *form = new TForm_BasicOutCheckNew(*m_accounts, *m_records);
        form->setSettingsReader([&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
        const ChequeForms::Prints prints = chequePrints(view);
        form->setReceiptPrint(prints.receipt);
        form->setChequePrint(prints.documentLeaves);
        form->setPickers(m_pickers);
        return form;
    });
}
