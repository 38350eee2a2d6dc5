/*
 * Builds and fills the row of controls for one posting role. The hidden id edit holds the line's
 * state: show writes it, account reads it back, and the check box is set from it. choose builds on
 * show, adding the code and keeping the user's tick.
 */
#include "goods/RoleAccountLine.h"

#include "database/vocabulary/StoreAccountRoles.h"
#include "hub/accounts/AccountRecord.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace {

// Roles count from 0 here but from 1 in the vocabulary, hence the "- 1". The two cost roles have
// names of their own; any other is numbered, so role 0 gives Ed_IDAcc_Lv01.
QString idEditName(int role)
{
    if (role == StoreAccountRoles::CostSalary - 1)
        return u"Ed_ID4CostSalary"_s;
    if (role == StoreAccountRoles::CostOverHead - 1)
        return u"Ed_ID4CostOverHead"_s;
    return u"Ed_IDAcc_Lv%1"_s.arg(role + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

RoleAccountLine RoleAccountLine::make(QWidget *panel, int role, bool withCode)
{
    const QString suffix = u"%1"_s.arg(role + 1, 2, 10, QLatin1Char('0'));
    const StoreAccountRoles::RoleInfo &info = StoreAccountRoles::info(StoreAccountRoles::Role(role + 1));
    RoleAccountLine line;
    line.check = new QCheckBox(QString::fromUtf8(info.caption), panel);
    line.check->setObjectName(u"RzCheck_Role"_s + suffix);
    line.index = new QLineEdit(panel);
    line.index->setObjectName(u"Ed_Shakhes_Role"_s + suffix);
    line.name = new QLineEdit(panel);
    line.name->setObjectName(u"Ed_Name_Role"_s + suffix);
    // Starts at "0", which account() reports as no account.
    line.id = new QLineEdit(u"0"_s, panel);
    line.id->setObjectName(idEditName(role));
    line.id->setVisible(false);
    for (QLineEdit *edit : {line.index, line.name})
        edit->setReadOnly(true);
    if (withCode) {
        line.code = new QLineEdit(panel);
        line.code->setObjectName(u"Ed_Code_Role"_s + suffix);
        line.code->setReadOnly(true);
    }
    return line;
}

void RoleAccountLine::show(AccountRecord &accounts, qint32 account)
{
    QString shownIndex;
    QString shownName;
    qint32 shownId = 0;
    // If this fails, the blank defaults above are shown, which clears whatever the line held
    // before.
    if (account > 0 && accounts.loadAccount(account)) {
        const TMain1Acc &a = accounts.Main1Acc;
        shownId = qint32(a.IdAcc);
        shownIndex = QString::number(a.ShakhesAcc);
        shownName = a.Nm4Acc;
    }
    index->setText(shownIndex);
    name->setText(shownName);
    id->setText(QString::number(shownId));
    // Keeps handlers of the check box from taking this programmatic change for a click by the
    // user.
    const QSignalBlocker quiet(check);
    check->setChecked(shownId > 0);
}

void RoleAccountLine::choose(AccountRecord &accounts, qint32 chosen)
{
    // Remembered because show sets the tick from the account.
    const bool ticked = check->isChecked();
    show(accounts, chosen);
    // The record is read only if show loaded the account; otherwise it could still describe an
    // earlier one.
    if (code)
        code->setText(account() > 0 ? QString::number(accounts.Main1Acc.CodeAcc) : QString());
    const QSignalBlocker quiet(check);
    check->setChecked(ticked);
}

qint32 RoleAccountLine::account() const
{
    return id->text().toInt();
}
