#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <QObject>
#include <QString>
#include <initializer_list>

class InvoiceFormBase;
class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
struct InvoiceFormServices;
class TForm_SaleStuffNew;

// How the invoice header and the transport fields of the foot are filled:
// the counterparty through its picker (an account of the chart, or in the
// detail twin a floating detail account under its group account) with the
// marketer, distributor and driver recorded on it, its price level and
// discount percent, balance, phone and address; the description's phone
// lookup; the marketer; the cost centre and project; driver and
// distributor; the Enter, Up and Ctrl chains through these fields; the
// context menus and the customer-club, create-account and caller-number
// buttons. It watches the form's edits by their names; the form keeps the
// records it writes.
class InvoiceHeaderEntry : public QObject
{
    Q_OBJECT

public:
    // detail: the detail twin, whose group accounts it reads and writes;
    // nullptr for the plain twin.
    InvoiceHeaderEntry(InvoiceFormBase &form, InvoiceFormServices &services, TForm_SaleStuffNew *detail);

    // The pseudo-key of a refresh by id: any key code above 9999.
    static constexpr int kRefreshKey = 10000;

    // Ed_ShakhKeyDown / Ed_ShakhTafsiliKeyDown: the header handling of the
    // date, paper number, code and name edits (and the plain explanation),
    // then the counterparty-change steps when the id changed.
    void Ed_ShakhKeyDown(QWidget *sender, int key, Qt::KeyboardModifiers shift, const QString &keyText = QString());
    void PRO_PhoneAdd();
    void Bit_PhoneAddClick();
    void N_CreateAccClick();
    void Bit_InsFromCallerIDClick();
    void PRO_ShowMainWorkCentral(int group);
    void PRO_ShowCreateEditTafsili(qint64 id);
    // A new invoice drops what the hub last picked, so the first key of the
    // new header cannot take a stale account.
    void newInvoice();
    // Whether the phone-book form the customer club opens exists yet.
    void setPhoneBookAvailable(bool available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void findControls();
    void watch();
    void buildMenus();
    QLineEdit *edit(const char *name) const;
    bool keyPress(QWidget *w, QKeyEvent *event);
    bool ctrlCommand(QKeyEvent *event);
    EntryHeaderControls headerControls() const;
    QWidget *controlAfterExplan() const;
    void handleHeaderKey(QWidget *sender, const EntryHeaderControls &h, int key, Qt::KeyboardModifiers shift);
    void gridEntry(int key);
    void focusFirst(std::initializer_list<QWidget *> chain);

    void refreshById();
    void counterpartyChanged();
    void applyRecordedParties(qint32 seller, const QString &sellerName, qint32 distribution,
                              const QString &distributionName, qint32 driver, const QString &driverName);
    void readPricing(qint64 id);
    void showPhoneWithAddress();

    void Ed_DescAccKeyDown(QKeyEvent *event);
    void descriptionEnter(int key);
    void Ed_SallerNameKeyDown(QKeyEvent *event);
    void detailSallerLookup(int key, const QString &keyText);
    void Ed_NameCostCentralKeyDown(QWidget *sender, QKeyEvent *event);
    void driverOrDistributionEnter(bool driver);
    bool chainEnter(QWidget *sender);
    void groupKeyDown(QLineEdit *nameEdit, QKeyEvent *event);
    void groupChosen(QLineEdit *nameEdit);

    void N_EditAccClick();
    void N_ReportAccClick();
    void N_EditSallerClick();
    void N_CreateSallerClick();
    void N_ReportSallerClick();
    void putAccount(qint64 accountId);

    InvoiceFormBase &m_form;
    InvoiceFormServices &m_s;
    TForm_SaleStuffNew *m_detail;
    bool m_phoneBook = false;

    QWidget *m_grid = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_paperNum = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_explan = nullptr;
    QLineEdit *m_idMain = nullptr;
    QLineEdit *m_workId = nullptr;
    QLineEdit *m_decisive = nullptr;
    QLineEdit *m_sallerName = nullptr;
    QLineEdit *m_sallerId = nullptr;
    QLineEdit *m_sallerDesc = nullptr;
    QLabel *m_sallerRemain = nullptr;
    QLabel *m_balance = nullptr;
    QLabel *m_phone = nullptr;
    QLabel *m_address = nullptr;
    QCheckBox *m_balanceBox = nullptr;
    QCheckBox *m_sallerBox = nullptr;
    QCheckBox *m_driverBox = nullptr;
    QCheckBox *m_distributionBox = nullptr;
    QLineEdit *m_driverName = nullptr;
    QLineEdit *m_driverId = nullptr;
    QLineEdit *m_distributionName = nullptr;
    QLineEdit *m_distributionId = nullptr;
    QLineEdit *m_trans = nullptr;
    QLineEdit *m_carNum = nullptr;
    QLineEdit *m_payment = nullptr;
    QLineEdit *m_discount01 = nullptr;
    QLineEdit *m_discount02 = nullptr;
    QLineEdit *m_tax02 = nullptr;
    QLineEdit *m_costName = nullptr;
    QLineEdit *m_projectName = nullptr;
    QCheckBox *m_costBox = nullptr;
    QCheckBox *m_projectBox = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_club = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_caller = nullptr;
    QTabWidget *m_headerPages = nullptr;
    QMenu *m_accMenu = nullptr;
    QMenu *m_sallerMenu = nullptr;
};
