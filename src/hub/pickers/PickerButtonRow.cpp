/*
 * Creates the three buttons, appends them as one row to the given layout and returns their
 * pointers, with only the close button connected, to the dialog's reject.
 */
#include "hub/pickers/PickerButtonRow.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

PickerButtonRow PickerButtonRow::add(QDialog *picker, QBoxLayout *layout, const QString &groupCaption)
{
    PickerButtonRow row;
    // The picker is each button's parent and deletes it, so the returned struct owns nothing and
    // its pointers must not be used after the dialog is gone.
    const auto button = [picker](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, picker);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    row.Bit_Select = button("Bit_Select", u"انتخاب = 2کلیک و Enter"_s);
    row.Bit_GroupSelect = button("Bit_GroupSelect", groupCaption);
    row.Bit_Exit = button("Bit_Exit", u"بستن Esc"_s);
    QObject::connect(row.Bit_Exit, &QPushButton::clicked, picker, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {row.Bit_Select, row.Bit_GroupSelect, row.Bit_Exit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return row;
}
