/*
 * Builds the named widgets of the cheque forms and holds the small steps those forms share:
 * reading a number, showing an account and posting the row being typed. Each builder gives its
 * widget a parent, which owns and deletes it, and an object name by which it can be found.
 * showAccount and postEditedRow answer with a bool, so a caller can stop when the account was not
 * read or the row did not post.
 */
#include "treasury/cheques/ChequeFormControls.h"

#include "platform/data/MemoryTable.h"

#include "hub/accounts/AccountRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace ChequeFormControls {

QLineEdit *edit(const char *name, QWidget *parent, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A maxLength of 0 or less keeps Qt's own limit; passing 0 on would block all typing.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QRadioButton *radio(const char *name, const QString &caption, QWidget *parent)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QLineEdit *dateEdit(const char *name, QWidget *parent)
{
    QLineEdit *e = edit(name, parent);
    // With this mask an untouched edit's text() is "//", not an empty string, so emptyOrZero
    // answers false for it.
    e->setInputMask(u"9999/99/99;_"_s);
    e->setLayoutDirection(Qt::LeftToRight);
    return e;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

qint64 numberIn(const QLineEdit *e)
{
    // " 120 " reads as 120, while "1,000" reads as 0 because toLongLong takes no group separators.
    return e->text().trimmed().toLongLong();
}

bool emptyOrZero(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    // The text is compared, not its value: "00" answers false here although numberIn reads it as
    // 0.
    return t.isEmpty() || t == u"0"_s;
}

bool showAccount(AccountRecord &record, quint32 accountId, const AccountEdits &edits)
{
    if (accountId == 0 || !record.loadAccount(accountId)) {
        for (QLineEdit *e : {edits.id, edits.index, edits.name})
            e->clear();
        return false;
    }
    const TMain1Acc &acc = record.Main1Acc;
    edits.id->setText(QString::number(acc.IdAcc));
    edits.index->setText(QString::number(acc.ShakhesAcc));
    edits.name->setText(acc.Nm4Acc);
    edits.balance->setText(acc.StatusBedBes);
    constexpr int kOn = 11;
    // The two flag edits are the only ones tested for null; id, index, name and balance must be
    // set. A switch of 11 shows "11", any other value shows "0".
    if (edits.costFlag)
        edits.costFlag->setText(acc.CostCentral == kOn ? u"11"_s : u"0"_s);
    if (edits.projectFlag)
        edits.projectFlag->setText(acc.ProjectCentral == kOn ? u"11"_s : u"0"_s);
    return true;
}

bool postEditedRow(MemoryTable &table, const std::function<void(const QString &)> &tell)
{
    // A closed table or a row in Browse has nothing pending, which counts as success.
    if (!table.Active() || table.state() == MemoryTable::State::Browse)
        return true;
    try {
        table.Post();
        return true;
    } catch (const std::exception &) {
        tell(QStringLiteral("داده ورودی نادرست است"));
        return false;
    }
}

} // namespace ChequeFormControls
