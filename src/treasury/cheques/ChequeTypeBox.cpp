/*
 * Builds a group box with a row of four radio buttons and translates the checked one into the
 * number a cheque filter takes. The constructor checks the button for all types, so
 * commercialType() answers 0 until another is chosen.
 */
#include "treasury/cheques/ChequeTypeBox.h"

#include "database/vocabulary/ChequeCodes.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using ChequeFormControls::radio;

ChequeTypeBox::ChequeTypeBox(QWidget *parent) : QGroupBox(u"    ماهیت چک  "_s, parent)
{
    setObjectName(u"RzGroup_Commerical"_s);
    auto *row = new QHBoxLayout(this);
    RzRadio_AllCommerical = radio("RzRadio_AllCommerical", u"همه"_s, this);
    RzRadio_Commerical = radio("RzRadio_Commerical", u"تجاری"_s, this);
    RzRadio_NonCommerical = radio("RzRadio_NonCommerical", u"غیرتجاری"_s, this);
    RzRadio_Guarantee = radio("RzRadio_Guarantee", u"ضمانتی"_s, this);
    for (QRadioButton *r : {RzRadio_AllCommerical, RzRadio_Commerical, RzRadio_NonCommerical, RzRadio_Guarantee})
        row->addWidget(r);
    RzRadio_AllCommerical->setChecked(true);
}

int ChequeTypeBox::commercialType() const
{
    if (RzRadio_Commerical->isChecked())
        return ChequeCodes::Commercial;
    if (RzRadio_NonCommerical->isChecked())
        return ChequeCodes::NonCommercial;
    if (RzRadio_Guarantee->isChecked())
        return ChequeCodes::Guarantee;
    // Reached by elimination: the button for all types is not tested, so a box with nothing
    // checked would also filter nothing.
    return 0;
}
