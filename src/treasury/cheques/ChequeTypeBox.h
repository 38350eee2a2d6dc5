#pragma once

#include <QGroupBox>

class QRadioButton;

// The commercial-type filter of the cheque reports ("ماهیت چک"): every
// type, or commercial, non-commercial or guarantee cheques only.
class ChequeTypeBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit ChequeTypeBox(QWidget *parent);

    // The chosen type; 0 for every type.
    int commercialType() const;

private:
    QRadioButton *RzRadio_AllCommerical = nullptr;
    QRadioButton *RzRadio_Commerical = nullptr;
    QRadioButton *RzRadio_NonCommerical = nullptr;
    QRadioButton *RzRadio_Guarantee = nullptr;
};
