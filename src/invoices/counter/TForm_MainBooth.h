#pragma once

#include "invoices/counter/CounterListForm.h"

// "ساخت یا ویرایش غرفه های فروشگاه": the shop's booths, each with its
// number, name, line of work and responsible user, edited in memory and
// saved together.
class TForm_MainBooth : public CounterListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 2222011;

    explicit TForm_MainBooth(CounterFormServices services, QWidget *parent = nullptr);

    void Bit_NewClick() override;
    void Bit_DelClick() override;
    void Bit_SaveClick() override;
};
