#pragma once

#include "hub/settings/WorkSettingForm.h"

class GoodsRecords;
class QComboBox;

// "تنظیمات عملیات کالا در انبار": the store-document settings per user and
// kind (receipts, issues, adjustments, transfers) in the rows of the invoice
// settings, and above them the company's goods cost settings: the average
// cost method and what makes up a purchase cost, written through
// PRO_CreateEdit_Setting4_Stuff with the chosen user.
class TForm_SettingWorkStore : public WorkSettingForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingWorkStore"); }

    static constexpr int kReceiptKind = 601720;
    static constexpr int kOrderKind = 602720;
    static constexpr int kAdjustmentKind = 601701;
    static constexpr int kRequestKind = 63;     // offered by the kind table, never shown
    static constexpr int kTransferKind = 607706;

    TForm_SettingWorkStore(HubEnvironment &env, GoodsRecords &goods, SettingsReader reader,
                           const PrinterList &printers, StoreFiller stores, SavedHook saved,
                           QWidget *parent = nullptr);

protected:
    QWidget *buildTopExtras() override;
    void loadExtras(const TSettingWorkStuff &s) override;
    void saveExtras() override;

private:
    GoodsRecords &m_goods;
    QComboBox *m_avgFee = nullptr;
    QComboBox *m_typeFee = nullptr;
};
