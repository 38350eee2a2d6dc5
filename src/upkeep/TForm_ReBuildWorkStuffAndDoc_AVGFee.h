#pragma once

#include "upkeep/ConfirmedRepairForm.h"

// Posting the vouchers of the goods operations again at moving average cost
// and recomputing the stock of every goods item (router code 1110800),
// after a backup.
class TForm_ReBuildWorkStuffAndDoc_AVGFee : public ConfirmedRepairForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_ReBuildWorkStuffAndDoc_AVGFee"); }

    explicit TForm_ReBuildWorkStuffAndDoc_AVGFee(RepairFormLinks links, QWidget *parent = nullptr);

protected:
    void runWork() override;
};
