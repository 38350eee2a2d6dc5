#pragma once

#include "DayGoods.h"
#include "DayUser.h"

#include <QString>
#include <QStringList>

class DayBooks;
struct DayGoods;
class DBGridEh;
class QAbstractItemView;
class QComboBox;
class QWidget;

// One business day of a new company, as its owner runs it: from the first
// start of the program through the menus only, to closing it with its
// backup and finding everything there after the next start. Each step
// checks what the screen shows and what the company's books then hold.
class BusinessDay
{
public:
    BusinessDay(DayUser &user, const QString &programFolder);

    // The whole day; throws DayFailure at the first check that fails.
    void run();
    // Set once the user is done and the program may stay closed.
    bool over() const { return m_over; }

private:
    // The first start: the terms of use, the company form, a new company.
    void createCompany();
    void logIn();
    // The chart of accounts, built account by account in its tree.
    void buildChart();
    void openEveryNodeOfTheChart();
    // Two stores, made in the store list.
    void createStores();
    // Five goods items in two groups, made in the goods tree, with two
    // units each and their prices.
    void createGoods();
    // The user's stores: both, picked one after the other, saved.
    void giveTheUserTheStores();
    // The accounts the user's invoices post to.
    void giveTheUserTheInvoiceAccounts();
    // The opening stock of the five goods in the central store, with its
    // value in the opening voucher.
    void enterOpeningStock();
    // Water moved from the central store into the shop's store, where the
    // shop keeps an item of its own.
    void moveGoodsToTheShop();
    // A stock count of the central store: one item short, one over.
    void countTheCentralStore();
    // A made goods item, its bill of material and one production run.
    void makeMixedNuts();
    void giveTheStoreItsProductionAccounts();
    // A purchase of the five goods from a supplier into the central store.
    void buyGoods();
    void checkPurchaseBooks(const QList<DayGoods> &goods);
    // A sale of three goods to a customer, paid all in cash as it is saved.
    void sellForCash();
    // The cash sale's first line brought back, a sale return.
    void takeBackASaleLine();
    // A sale of a pack to the customer, part paid in cash and the rest
    // spread over monthly installments with a profit.
    void sellInInstallments();
    // The kardex of the goods item bought, sold, taken back and sold again:
    // its rows and running cost as worked out by hand.
    void readTheKardex();
    void readTheCashTurnover();
    void exportTheTurnover(QAbstractItemView *grid, qint64 capital);
    // The first installment of that sale brought by the customer, ticked in
    // the installment list and paid in the group payment.
    void payAnInstallmentInTheGroupPayment();
    void createCounterparty(const QStringList &path, const QString &name);
    void pickCounterparty(QWidget *invoice, const QString &name);
    void pickGoods(const QString &name);
    void enterGoodsLine(QAbstractItemView *rows, const DayGoods &item, bool openPicker, bool inUnits, int quantity,
                        qint64 fee);
    // The owner's capital paid into the cash box, a cash receipt.
    void receiveCapitalInCash();
    // The shop's rent paid from the bank, a bank payment.
    void payRentFromTheBank();
    // A customer's cheque received; the accounts the cheques move through
    // are made and bound to their roles first.
    void receiveChequeFromCustomer();
    // That cheque sent to the bank for collection, then collected.
    void collectTheChequeThroughTheBank();
    // A second cheque received, sent for collection and bounced.
    void bounceASecondCheque();
    // A cheque book for the bank, a cheque from it paid to a supplier and
    // passed by the bank.
    void payASupplierByCheque();
    // The card-terminal settings looked at, tested and saved.
    void lookAtTheCardTerminals();
    void bindTheBankToATerminal();
    // The tax system's hidden work form, made at the login.
    void findTheTaxWorkForm();
    // The list of vouchers out of balance is empty, and so say the books.
    void findNoUnbalancedVoucher();
    // The trial balance of the first level, its closing columns equal.
    void readTheTrialBalance();
    // The invoice payments list of the sales: what was paid in cash and
    // what the instalment plan still owes.
    void readHowTheSalesWerePaid();
    void readTheInvoiceReports();
    void readTheTradeTotals();
    void readTheSalesPerGoodsItem();
    void readTheSalesPerUser();
    QWidget *openForTheYear(const QString &menuItem, const QString &window);
    // The day's sales in the invoice list, the tax list, the seasonal
    // statement and the electronic ledger (DayInvoiceList.cpp).
    void listTheDaysInvoices();
    // The statements and balances (DayStatements.cpp).
    void readTheStatements();
    // Which accounts owe and are owed (DayBalanceStatus.cpp).
    void readTheBalanceStatus();
    void readTheAccountsWithABalance();
    void readTheDailyTurnover();
    void readTheDetailAccountTurnover();
    void readTheFinalProfitAndLoss();
    void readTheBalanceSheet();
    void readTheProfitAndLossByOperation();
    // The turnover of cost centres and projects from its menu item (DayLedgers.cpp).
    void readTheCentreTurnover();
    void readTheCentreBalances();
    void readTheLedgerBook();
    void readTheJournal();
    void readTheIndexLedger();
    void readTheStockOnHand();
    void readTheCostOfGoodsSold();
    // Goods movement, by operation and the stock-taking list (DayGoodsMovement.cpp).
    void readTheGoodsMovement();
    // The goods details, the made goods and their costs (DayProductionReports.cpp).
    void readTheProductionReports();
    void backUpTheCompany();
    void lookAtTheUpgradeWindow();
    void lookAfterThePeriodsAndTheDatabase();
    void copyTheDaysRowsToTheBranch();
    void copyADaysSaleToTheBranch();
    // The first employee, the year's salary items, rates and months, the
    // attendance device and a work group.
    void keepThePersonnel();
    // The messaging forms: caller display, ring log, blocked numbers, phone
    // book and the customer club (DayMessaging.cpp).
    void useTheMessagingForms();
    void readTheCustomerClub();
    void watchTheCallerDisplay();
    void readTheRingLog();
    void blockANumber();
    void keepAContact();
    // Sales, accounts and goods imported from spreadsheets, each from its
    // menu item (DayImports.cpp).
    void importFromSpreadsheets();
    void importSalesFromASheet();
    void importCustomersFromASheet();
    void importGoodsFromASheet();
    void readSheetIntoImport(QWidget *form, const QString &path, const QList<std::pair<QString, QString>> &columns);
    QString transferImport(QWidget *form);
    void closeProgram();
    void findEverythingAfterRestart();

    QWidget *mainForm();
    // Makes an account under the row that shows parent in the chart's tree.
    void createAccount(QWidget *chart, const QString &parent, const QString &name);
    QWidget *openChart();
    void openEveryNode(DBGridEh *grid);
    void saveGoodsEditor(QWidget *editor, const QString &name);
    void createGoodsItem(QAbstractItemView *grid, const QString &group, const DayGoods &goods);
    // Picks a row in the picker that the last key opened.
    void pickInPicker(const QString &text);
    void typeUnit(QWidget *editor, const QString &field, const QString &unit);
    void typeIntoCell(QAbstractItemView *grid, const QString &text);
    // The cash or bank sheet window now on the screen.
    QWidget *cashSheet();
    void giveAccountAnIndex(const QString &name, int index, const QStringList &path = {});
    void pickAccount(const QString &name);
    void enterCashSheet(QWidget *sheet, const QString &header, const QString &line, qint64 amount);
    void checkSheetVoucher(int kind, const QString &debited, const QString &credited, qint64 amount);
    void closeWindow(QWidget *window, const QString &button);
    // The print lists, the closing text of sale invoices and the label list,
    // each from its menu item.
    void printTheDaysLists();
    // The work lists over the day's invoices, each from its menu item
    // (DayInvoiceWork.cpp).
    void workThroughTheInvoices();
    void printTheInvoicesOfEachUser(DayBooks &books);
    void completeTheDeliveryDetails(DayBooks &books);
    void gatherTheGoodsForLoading(DayBooks &books);
    QWidget *numberedWindow(const QString &prefix);
    void clickCell(DBGridEh *grid, int row, const QString &field);
    qint64 balanceOf(const QString &account);
    void checkCheque(const QString &number, int status, const QString &holder);
    void bindRole(QWidget *settings, const QString &role, const QString &account);
    void setUpChequeAccounts();
    void enterReceivedCheque(const QString &number, const QString &bank, qint64 amount);
    void pickCheque(const QString &number);
    void operateOnCheque(const QString &menuItem, const QString &window, const QString &radio,
                         const QString &account, const QString &number);
    void defineChequeBook();
    void issueChequeToSupplier();
    void clickCell(DBGridEh *grid, const QString &field);
    void waitForCell(DBGridEh *grid, const QString &field);
    void typeFigure(DBGridEh *grid, const QString &field, const QString &figure);
    double unitsHeld(DayBooks &books, const QString &name, qint64 storeKey);
    void checkStock(DayBooks &books, const QString &name, qint64 storeKey, double units);
    void chooseInList(QComboBox *box, const QString &text);
    QWidget *windowOfClass(const char *className);

    DayUser &m_user;
    QString m_folder;
    QString m_companyName;
    QString m_firstUser;
    QString m_firstPassword;
    bool m_over = false;
};
