#pragma once

#include "invoices/counter/CounterLinkForm.h"

// "ارتباط غرفه فروشگاه به گروه کالا": each booth's goods group.
class TForm_Booth2StuffGroup : public CounterLinkForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 2222012;
    static constexpr int kDataSetCode = 2222011;

    explicit TForm_Booth2StuffGroup(CounterFormServices services, QWidget *parent = nullptr);
};
