#pragma once

#include "accounts/VoucherToolServices.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;

// Final numbering of the vouchers, or of the sale or purchase invoices, of a
// date range from a start number.
class TForm_DecisiveNum4Doc : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_DecisiveNum4Doc(VoucherToolServices services, QWidget *parent = nullptr);

    void prepare();
    // "انجام"; answers whether the numbering was done.
    bool runNumbering();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    int kind() const;

    VoucherToolServices m_services;
    QRadioButton *m_buy = nullptr;
    QRadioButton *m_sale = nullptr;
    QRadioButton *m_doc = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QLineEdit *m_first = nullptr;
};
