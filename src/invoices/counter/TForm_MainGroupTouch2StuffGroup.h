#pragma once

#include "invoices/counter/CounterLinkForm.h"

// "گروه دسترسی به کالای سریع": each touch group's goods group.
class TForm_MainGroupTouch2StuffGroup : public CounterLinkForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 2222017;
    static constexpr int kDataSetCode = 2222016;

    explicit TForm_MainGroupTouch2StuffGroup(CounterFormServices services, QWidget *parent = nullptr);
};
