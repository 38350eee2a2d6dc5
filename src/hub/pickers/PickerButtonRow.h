#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

// The buttons under a picker's list: single choice (also a double click
// and Enter), group choice with its own caption, and close. None of them is
// pressed by Enter in the dialog. The caller connects the two choices.
struct PickerButtonRow
{
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_GroupSelect = nullptr;
    QPushButton *Bit_Exit = nullptr;

    static PickerButtonRow add(QDialog *picker, QBoxLayout *layout, const QString &groupCaption);
};
