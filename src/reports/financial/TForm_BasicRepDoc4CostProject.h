#pragma once

#include "reports/financial/TForm_RepDoc4CostProject.h"

// The centre turnover as the report opener opens it (code 4030100): every
// window of it is one of these.
class TForm_BasicRepDoc4CostProject : public TForm_RepDoc4CostProject
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicRepDoc4CostProject"); }

    explicit TForm_BasicRepDoc4CostProject(CentreTurnoverServices services, QWidget *parent = nullptr)
        : TForm_RepDoc4CostProject(std::move(services), parent)
    {
    }
};
