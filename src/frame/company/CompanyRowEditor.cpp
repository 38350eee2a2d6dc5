/*
 * Builds the panel in which one company row is edited: name, id, server and login, with buttons
 * for testing, saving and closing. The constructor creates the controls as named children and lays
 * them out, but connects only the id list; the buttons get no action here. showServerForm switches
 * the hints in the server and login edits, and offerServerCompanies fills the id list, from which
 * a pick is copied into the id edit.
 */
#include "CompanyRowEditor.h"

#include "frame/company/CompanyFormStyle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CompanyFormStyle;

CompanyRowEditor::CompanyRowEditor(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_EdStringGrid"));
    setFrameShape(QFrame::StyledPanel);
    paintMoneyGreen(this);

    Ed_EdCompanyName = namedEdit(QStringLiteral("Ed_EdCompanyName"), 100, this);
    Ed_EdCompanyID = namedEdit(QStringLiteral("Ed_EdCompanyID"), 4, this);
    makeIdEdit(Ed_EdCompanyID);
    Ed_EdCompanySrv = namedEdit(QStringLiteral("Ed_EdCompanySrv"), 100, this);
    Ed_EdSqlUserName = namedEdit(QStringLiteral("Ed_EdSqlUserName"), 20, this);
    Ed_EdSqlUserPass = namedEdit(QStringLiteral("Ed_EdSqlUserPass"), 20, this);
    // Sets the length limit again, so the number must match the one given to namedEdit above.
    makePasswordEdit(Ed_EdSqlUserPass, 20);
    Bit_EdServerCompanies = namedButton(QStringLiteral("Bit_EdServerCompanies"), QStringLiteral("شرکت های سرور"), this);
    RzCombo_EdServerCompanies = new QComboBox(this);
    RzCombo_EdServerCompanies->setObjectName(QStringLiteral("RzCombo_EdServerCompanies"));
    // There is nothing to pick until offerServerCompanies brings at least one id.
    RzCombo_EdServerCompanies->setEnabled(false);
    // The activated signal comes from a user's choice and not from changes made by code, so
    // refilling the list leaves a typed id alone. The id edit cuts the copied text at four
    // characters.
    connect(RzCombo_EdServerCompanies, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            Ed_EdCompanyID->setText(RzCombo_EdServerCompanies->itemText(index));
    });
    Label_EdLocalPcName = namedLabel(QStringLiteral("Label_EdLocalPcName"), QString(), this);
    BitBtn_EdTSDB = namedButton(QStringLiteral("BitBtn_EdTSDB"), QStringLiteral("بررسی DB"), this);
    Label_EdTSDB = namedLabel(QStringLiteral("Label_EdTSDB"), QStringLiteral("-"), this);
    Bit_EditNewGridCo = namedButton(QStringLiteral("Bit_EditNewGridCo"), QStringLiteral("ذخیره"), this);
    Bit_Cancel = namedButton(QStringLiteral("Bit_Cancel"), QStringLiteral("بستن"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("نام شرکت"), Ed_EdCompanyName);
    auto *id = new QHBoxLayout;
    id->addWidget(Ed_EdCompanyID);
    id->addWidget(RzCombo_EdServerCompanies, 1);
    id->addWidget(Bit_EdServerCompanies);
    form->addRow(QStringLiteral("شناسه"), id);
    form->addRow(QStringLiteral("سرور پایگاه داده"), Ed_EdCompanySrv);
    form->addRow(QStringLiteral("کاربر پایگاه داده"), Ed_EdSqlUserName);
    form->addRow(QStringLiteral("رمز"), Ed_EdSqlUserPass);
    form->addRow(QStringLiteral("نام کامپیوتر"), Label_EdLocalPcName);

    auto *test = new QHBoxLayout;
    test->addWidget(BitBtn_EdTSDB);
    test->addWidget(Label_EdTSDB, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Bit_EditNewGridCo);
    buttons->addWidget(Bit_Cancel);

    // Giving the layout this panel as parent installs it, and the nested layouts are taken over
    // with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(test);
    layout->addLayout(buttons);
}

// Placeholders show only while an edit is empty, so switching never alters typed text. The null
// string removes a hint left from an earlier call.
void CompanyRowEditor::showServerForm(bool postgres)
{
    Ed_EdCompanySrv->setPlaceholderText(postgres ? CompanyFormStyle::serverPlaceholder() : QString());
    Ed_EdSqlUserName->setPlaceholderText(postgres ? CompanyFormStyle::loginPlaceholder() : QString());
    Ed_EdSqlUserPass->setPlaceholderText(postgres ? CompanyFormStyle::passwordPlaceholder() : QString());
}

void CompanyRowEditor::offerServerCompanies(const QStringList &ids)
{
    RzCombo_EdServerCompanies->clear();
    RzCombo_EdServerCompanies->addItems(ids);
    // Adding items to an empty combo box selects the first one; clearing that avoids showing an id
    // that nobody picked and that the id edit does not hold.
    RzCombo_EdServerCompanies->setCurrentIndex(-1);
    RzCombo_EdServerCompanies->setEnabled(!ids.isEmpty());
}
