#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/documents/EntryFormEngine.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/orders/TDetails4_PrivateOrderWork.h"
#include "invoices/orders/TDetailsThisOrderWorkStuff.h"
#include "platform/data/DataSet.h"

#include <QWidget>
#include <memory>

class AdditionLinesPanel;
class DBGridEh;
class MemoryTable;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct FinalSaveRequest;
struct TMain1WorkStuff;

// The purchase order "روباری" (kind 73): goods bought from a seller and
// handed on to a buyer while still on the carrier. Each row carries a buy
// and a sale price; the header names both parties, the receiver and the
// destination and the way and due date of buying and of selling; the order
// lists the cars that carry it and may carry additions and deductions. The
// hub's document engine runs its states (show, new, edit, cancel, browse
// with PgUp and PgDn, form keys) and its save, one transaction with the
// header, rows, additions, cars and the buy side's voucher rows.
class TForm_OrderWorkStuff : public QWidget
{
    Q_OBJECT

public:
    explicit TForm_OrderWorkStuff(InvoiceFormServices &services, QWidget *parent = nullptr);
    ~TForm_OrderWorkStuff() override;

    TDetailsThisOrderWorkStuff DetailsThisOrderWorkStuff;
    TDetails4_PrivateOrderWork Details4_PrivateOrderWork;
    bool TS4_DatePayment_IsValued = false;
    QString IDStuff4_EditWork;

    MemoryTable &rows() { return *MemTable_Work; }
    MemoryTable &additions() { return *MemTable_Detail01WorkStuff; }
    MemoryTable &cars() { return *MemTable_Detail02WorkStuff; }

    void FormShow();
    void Bit_NewClick();
    void Bit_EditClick();
    void Bit_CancelClick();
    void Bit_ConfigClick();
    void Bit_SaveClick();
    void Bit_PrintClick();
    void Bit_ExitClick();
    void Bit_AddNullRowClick();
    void Bit_AddCarClick();
    void PRO_CleanHeader();
    // The row computation of the engine's callback: every row when asked.
    bool PRO_Calculate_FeeRow(bool Calulate_FeeFinal);
    // Recomputes rows, additions and the foot; false when an amount leaves
    // the 64-bit range.
    bool PRO_FeeFinalWork(bool TS4_CalcuAllRow);
    // The save's voucher step: the buy side's rows of the order's voucher.
    bool PRO_Save_RowDoc();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Party { Seller, Buyer };

    void buildUi();
    QWidget *buildHeader();
    QWidget *buildDestination();
    QWidget *buildFoot();
    QWidget *buildButtons();
    QWidget *buildCarriers();
    void buildAdditions();
    void connectAll();
    QLabel *label(const QString &text, QWidget *parent);
    QLineEdit *lineEdit(const char *name, QWidget *parent, int maxLength = 0);
    QPushButton *button(const char *name, const QString &text, QWidget *parent);
    QLineEdit *edit(const char *name) const;

    EntryFormControls engineControls();
    void toEngine();
    void fromEngine();
    void readOpenRequest();
    void fillPaymentWays();
    void fillStates();
    void fillCities(int stateId);
    void loadRows();
    void loadHeader();
    void fillOrderFields(const TMain1WorkStuff &h);
    void setUpGrids();
    void showTotals();
    void pickParty(Party party, const QString &keyText);
    void showBalance(Party party, qint64 account);
    void pickGoods(const QString &keyText);
    bool partyKey(QObject *watched, QKeyEvent *event);
    bool gridKey(QKeyEvent *event);
    struct ItemField
    {
        QString name;
        QString caption;
        bool amount;
    };
    static const QList<ItemField> &itemFields();
    QWidget *buildItemPanel(QWidget *parent);
    void showItem();
    QList<QWidget *> headerChain() const;
    bool headerKey(QWidget *watched, QKeyEvent *event);
    void enterHeaderControl(QWidget *next);
    bool passesSaveChecks();
    void fillRequest(FinalSaveRequest &r);
    void showSaved(const FinalSaveRequest &r);
    void afterSave();
    void chooseCarType(int index);
    void error(const QString &text) const;
    void report(const std::exception &e, const QString &where) const;
    int kind() const { return DetailsThisOrderWorkStuff.Id4_InputDoc; }

    InvoiceFormServices &m_services;
    EntryFormEngine m_engine;
    EntryDocumentState m_state;
    bool m_shown = false;
    std::unique_ptr<MemoryTable> MemTable_Work;
    std::unique_ptr<MemoryTable> MemTable_Detail01WorkStuff;
    std::unique_ptr<MemoryTable> MemTable_Detail02WorkStuff;
    DataSet DataSet_Work;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QWidget *Panel4Object = nullptr;
    QGroupBox *Group_501 = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    DBGridEh *DBGrid_Details02 = nullptr;
    AdditionLinesPanel *RzPanel_PlussMinus = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *Ed_ShakhesSeller = nullptr;
    QLineEdit *Ed_NameSeller = nullptr;
    QLineEdit *Ed_ShakhesBuyer = nullptr;
    QLineEdit *Ed_NameBuyer = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLineEdit *MaskEdit_PaymentBuy = nullptr;
    QLineEdit *MaskEdit_PaymentSale = nullptr;
    QLineEdit *Ed_Fee_Final = nullptr;
    QCheckBox *RzCheckBox_PaymentBuy = nullptr;
    QCheckBox *RzCheckBox_PaymentSale = nullptr;
    QCheckBox *RzCheckBox_Saller = nullptr;
    QComboBox *RzCombo_PaymentBuy = nullptr;
    QComboBox *RzCombo_PaymentSale = nullptr;
    QComboBox *RzCombo_State = nullptr;
    QComboBox *RzCombo_City = nullptr;
    QComboBox *RzCombo_CarType = nullptr;
    QLabel *Label_305 = nullptr;
    QLabel *Lab_FeePluss = nullptr;
    QLabel *Lab_FeeMinus = nullptr;
    QLabel *Label_Fee_Grid = nullptr;
    QLabel *Label_Fee_OutGrid = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_MinusPluss = nullptr;
    QPushButton *Bit_FeeRowAndFinal = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    QPushButton *Bit_AddCar = nullptr;
};
