#pragma once

#include "invoices/counter/CounterListForm.h"

// "ساخت یا ویرایش گروه": the touch groups of the sale counter, each with its
// number, name and kind (main items or additions), edited in memory and
// saved together. Space on the state column switches the kind.
class TForm_MainGroupStuffTouch : public CounterListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 2222016;

    explicit TForm_MainGroupStuffTouch(CounterFormServices services, QWidget *parent = nullptr);

    void Bit_NewClick() override;
    void Bit_DelClick() override;
    void Bit_SaveClick() override;

protected:
    bool gridKey(QKeyEvent *event) override;

private:
    void switchKind();
    void downKey();
};
