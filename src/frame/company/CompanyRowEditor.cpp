#include "CompanyRowEditor.h"

#include "frame/company/CompanyFormStyle.h"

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
    makePasswordEdit(Ed_EdSqlUserPass, 20);
    Label_EdLocalPcName = namedLabel(QStringLiteral("Label_EdLocalPcName"), QString(), this);
    BitBtn_EdTSDB = namedButton(QStringLiteral("BitBtn_EdTSDB"), QStringLiteral("بررسی DB"), this);
    Label_EdTSDB = namedLabel(QStringLiteral("Label_EdTSDB"), QStringLiteral("-"), this);
    Bit_EditNewGridCo = namedButton(QStringLiteral("Bit_EditNewGridCo"), QStringLiteral("ذخیره"), this);
    Bit_Cancel = namedButton(QStringLiteral("Bit_Cancel"), QStringLiteral("بستن"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("نام شرکت"), Ed_EdCompanyName);
    form->addRow(QStringLiteral("شناسه"), Ed_EdCompanyID);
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

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(test);
    layout->addLayout(buttons);
}
