#pragma once

#include "hub/settings/WorkSettingForm.h"

class QComboBox;
class QLineEdit;

// Invoice-window settings per user and kind: which header fields and grid
// columns the invoice form shows, how rows fill, whether the invoice posts
// its voucher and how it prints. Beyond the shared settings body it keeps
// the catering order type, the thank-you SMS, the award amount and the
// booth, award and order-receipt templates and printers.
class TForm_SettingWorkStuff : public WorkSettingForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingWorkStuff"); }

    TForm_SettingWorkStuff(HubEnvironment &env, SettingsReader reader, const PrinterList &printers,
                           StoreFiller stores, SavedHook saved, QWidget *parent = nullptr);

protected:
    void addMainExtras(QWidget *page, QGridLayout *grid, int &row) override;
    void addPrintExtras(QWidget *page, QBoxLayout *layout) override;
    void loadExtras(const TSettingWorkStuff &s) override;
    void fillExtras(ProcParams &p) override;

private:
    ListPair m_orderType;
    QComboBox *m_sms = nullptr;
    QLineEdit *m_fee4Award = nullptr;
};
