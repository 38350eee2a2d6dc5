#pragma once

#include "invoices/counter/CounterListForm.h"

class QComboBox;

// "ساخت یا ویرایش نوع خودرو": the car types of one use (light or heavy)
// with their capacity and dimensions, edited in memory and saved together.
// Choosing the other use reloads the list; a save stamps every row it keeps
// with the chosen use.
class TForm_CarType : public CounterListForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 3333012;

    explicit TForm_CarType(CounterFormServices services, QWidget *parent = nullptr);

    // The chosen use: 10 light, 20 heavy.
    int chosenUse() const;

    void Bit_NewClick() override;
    void Bit_DelClick() override;
    void Bit_SaveClick() override;

protected:
    void showEvent(QShowEvent *event) override;
    void setListParameters(ProcParams &parameters) const override;
    void saveRows(CompanyConnection &company) override;
    QString printSubtitle() const override;

private:
    QComboBox *m_use = nullptr;
};
