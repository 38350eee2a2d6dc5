#pragma once

#include "accounts/VoucherToolServices.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

// Voucher merging: the vouchers of each day, or of one day, become one
// voucher, or one per subject, as the choices say.
class TForm_DocManage : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_DocManage(VoucherToolServices services, QWidget *parent = nullptr);

    void prepare();
    // "ادغام اسناد F6"; answers whether the merge ran.
    bool runMerge();
    // PgUp (up) and PgDn in the date field.
    void browseDate(bool up);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QString summary() const;

    VoucherToolServices m_services;
    QRadioButton *m_dateToOne = nullptr;
    QRadioButton *m_typeToOne = nullptr;
    QRadioButton *m_allInYear = nullptr;
    QRadioButton *m_oneDate = nullptr;
    QRadioButton *m_allDocs = nullptr;
    QRadioButton *m_newDocs = nullptr;
    QLineEdit *m_date = nullptr;
    QLabel *m_result = nullptr;
};
