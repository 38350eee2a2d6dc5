#pragma once

#include "accounts/VoucherToolServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;

// The rows of the period's vouchers whose debit and credit differ, grouped
// by voucher, so that each can be opened and mended.
class TForm_DocNoBalance : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 4010200;

    explicit TForm_DocNoBalance(VoucherToolServices services, QWidget *parent = nullptr);

    // "نمايش F5": a failure leaves the list empty without a message.
    void showRows();
    // "ویرایش F2".
    void editCurrent();
    MemoryTable &rows() { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();

    VoucherToolServices m_services;
    MemoryTable m_rows;
    DBGridEh *m_grid = nullptr;
};
