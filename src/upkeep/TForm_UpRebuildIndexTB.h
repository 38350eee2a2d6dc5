#pragma once

#include "upkeep/ConfirmedRepairForm.h"

// Rebuilding the indexes of the company database and refreshing its
// statistics (router code 5110100), after a backup.
class TForm_UpRebuildIndexTB : public ConfirmedRepairForm
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_UpRebuildIndexTB"); }

    explicit TForm_UpRebuildIndexTB(RepairFormLinks links, QWidget *parent = nullptr);

protected:
    void runWork() override;
};
