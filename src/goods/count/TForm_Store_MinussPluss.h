#pragma once

#include "goods/count/StockCountHeader.h"
#include "goods/count/StockCountPriceList.h"
#include "goods/count/StockCountServices.h"
#include "goods/count/StockCountValuation.h"
#include "hub/documents/EntryFormControls.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <memory>

class DBGridEh;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A store adjustment (kind 601701, "اضافات و کسورات انبار"): the user picks a
// store or a goods group and a date, the window lists every goods item with
// its recorded stock in both units, the user types what was counted, and
// each difference is valued at its price with discount and tax. The save
// stores the header, the rows with a difference, the voucher pairs and the
// recomputed stock in one transaction.
class TForm_Store_MinussPluss : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 601701;

    explicit TForm_Store_MinussPluss(StockCountServices services, QWidget *parent = nullptr);
    ~TForm_Store_MinussPluss() override;

    MemoryTable &rows() { return MemTable_Work; }
    MemoryTable &additions() { return MemTable_Detail01WorkStuff; }
    qint64 headerId() const { return m_header.idMain; }
    const StockCountValuation::Totals &totals() const { return m_totals; }

    // Bit_Stuff2Row: the rows of the chosen store or group at the date.
    void loadRows();
    // F5; true when the count was stored.
    bool save();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool focusInGrid() const;
    void buildUi();
    QWidget *buildHeader();
    void buildGrid();
    void buildGoodsMenu();
    void buildPriceList();
    void showPriceList();
    void pickPrice();
    void hidePriceList();
    bool priceListKey(QObject *watched, QKeyEvent *key);
    void paymentDate();
    QWidget *buildFoot();
    QWidget *buildButtons();
    QWidget *buildHidden();
    EntryFormControls controls() const;
    bool ensureContext();
    void firstShow();
    void applySettings();
    void configure();
    void bindGrid();
    void clearTotals();
    void loadAdditions();
    void pick(bool store, const QString &keyText);
    void recalculate();
    void showTotals();
    bool postRow();
    int column() const;
    void goTo(int column);
    bool gridKey(QKeyEvent *key);
    bool enterInGrid();
    void nextRowStart();
    void deleteRow();
    void openKardex();
    void editGoods(bool create);
    bool headerKey(QObject *watched, QKeyEvent *key);
    void tell(const QString &text);
    qint64 whole(const QString &field) const;

    StockCountServices m_services;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    TSettingWorkStuff SettingThisWorkStuff;
    EntryDocumentState m_state;
    StockCountHeader m_header;
    StockCountValuation::Totals m_totals;
    StockCountPriceList::Prices m_prices;   // of the goods item the price list shows
    MemoryTable MemTable_Work;
    // The additions and deductions: loaded, recomputed, stored and posted
    // with the count; this window offers no panel to edit them.
    MemoryTable MemTable_Detail01WorkStuff;
    QString DateInMask;
    bool m_loadRows = false;
    bool m_shown = false;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLabel *Label_PaperNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_DescAcc = nullptr;
    QCheckBox *Check_ViewAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QWidget *Group_Store = nullptr;
    QRadioButton *Radio_Store = nullptr;
    QLineEdit *Ed_Store = nullptr;
    QRadioButton *Radio_Stuff = nullptr;
    QLineEdit *Ed_UpStuff = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
    QListWidget *ListBox_FeeView = nullptr;
    QLineEdit *Ed_FeeAVG = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLabel *Label_Discount = nullptr;
    QLineEdit *Ed_Discount01 = nullptr;
    QLineEdit *Ed_Discount02 = nullptr;
    QLabel *Label_SumDisCount_Fee = nullptr;
    QLabel *Label_SumTax_Fee = nullptr;
    QLineEdit *Ed_Fee_Final = nullptr;
    QLabel *Label_ReViewSale = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QWidget *RzPanel_Hidden = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_IDACC = nullptr;
    QLineEdit *Ed_DecisiveNum = nullptr;
    QLineEdit *Ed_Ts4Print = nullptr;
    QLineEdit *Ed_IdStatus = nullptr;
    QLineEdit *MaskEdit_Payment = nullptr;
    QLineEdit *Ed_StoreID = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffLv = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
    QPushButton *Bit_Stuff2Row = nullptr;
};
