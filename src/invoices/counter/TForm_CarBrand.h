#pragma once

#include "invoices/counter/CounterListForm.h"

// "نام های تجاری خودرو ساز": the car makers' brand names, edited in memory
// and saved together.
class TForm_CarBrand : public CounterListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 3333011;

    explicit TForm_CarBrand(CounterFormServices services, QWidget *parent = nullptr);

    void Bit_NewClick() override;
    void Bit_DelClick() override;
    void Bit_SaveClick() override;

protected:
    void setListParameters(ProcParams &parameters) const override;
    void saveRows(CompanyConnection &company) override;
};
