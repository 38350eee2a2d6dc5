#pragma once

#include "invoices/pricing/PriceGridForm.h"

class QComboBox;
class QLabel;

// The four sale price levels of all goods of one store or goods group in
// one grid. Opened under 29003 it prices (save shown); under 4071600 it is
// the price list (no save, F5 does nothing): rows may be taken out of the
// grid with F8 and the list prints at the level chosen in "بهای برای چاپ".
class TForm_Fee4StuffAll : public PriceGridForm
{
    Q_OBJECT
public:
    static constexpr int kPricingCode = 29003;
    static constexpr int kPriceListCode = 4071600;

    // The price-list print: the rows, the level (1-4), the store or group
    // text and whether the designer was asked for.
    using PriceListPrint = std::function<void(const MemoryTable &rows, int level, const QString &header, bool design)>;

    TForm_Fee4StuffAll(AccountHub &hub, HubRecords &records, HubPickers *pickers, StockServices *stock,
                       QWidget *parent = nullptr);

    void setPriceListPrint(PriceListPrint print) { m_priceListPrint = std::move(print); }
    int FormNUpMenu() const { return m_formNUpMenu; }
    bool priceListMode() const { return m_formNUpMenu == kPriceListCode; }

protected:
    bool saveAllowed() const override { return !priceListMode(); }
    void print() override;
    void prepare() override;
    // Pricing and price-list modes keep their sizes apart.
    quint32 settingsCode() const override { return quint32(m_formNUpMenu); }

private:
    void printPriceList(bool design);

    int m_formNUpMenu = kPricingCode;
    PriceListPrint m_priceListPrint;
    QPushButton *m_design = nullptr;
    QLabel *m_levelLabel = nullptr;
    QComboBox *m_level = nullptr;
};
