#pragma once

#include "reports/goods/InvoiceWorkForm.h"

class QLineEdit;

// "کالاهای اماده بارگیری" (code 6002, one window for the run): the sale
// invoices of a date range, yesterday and today at first; F6 sums the
// goods of the ticked invoices per goods item, in the whole and the part
// unit, as the store's loading list; F7 unticks them and empties the goods.
class TForm_ExportStuff_FromStore_IDMn : public InvoiceWorkForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 6002;
    static constexpr int kLayoutTopic = 601701;
    static constexpr int kAccountReport = 255;
    static constexpr int kKardex = 6070;
    // The id list is one text parameter of this many characters.
    static constexpr int kIdListLength = 4000;
    static QString className() { return QStringLiteral("TForm_ExportStuff_FromStore_IDMn"); }

    explicit TForm_ExportStuff_FromStore_IDMn(InvoiceWorkServices services, QWidget *parent = nullptr);
    ~TForm_ExportStuff_FromStore_IDMn() override;

    void Bit_F5Click();
    void Bit_F6Click();
    void Bit_F7Click();
    void printGoods();
    void printThisInvoice();
    void editAccount();
    void accountReport();
    void kardex();
    QString exportInvoices();
    QString exportGoods();
    DBGridEh *invoiceGrid() const { return DBGridEh_MainWork; }
    DBGridEh *goodsGrid() const { return DBGrid_SelectedWork; }
    MemoryTable &goods() { return m_goods; }
    // The lists the last F6 sent and printed.
    const QString &idList() const { return m_idList; }
    const QString &numberList() const { return m_numberList; }

protected:
    void prepare() override;
    void finish() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildButtons();
    void buildGoodsGrid();
    void addMenus();
    void addKeys();
    bool invoiceKey(const class QKeyEvent *key);
    bool goodsKey(const class QKeyEvent *key);
    void closeGoods();
    QString rangeText() const;
    void tickAll(DBGridEh *grid, bool ticked);

    bool m_shown = false;
    MemoryTable m_goods;
    QString m_idList;
    QString m_numberList;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    DBGridEh *DBGridEh_MainWork = nullptr;
    DBGridEh *DBGrid_SelectedWork = nullptr;
};
