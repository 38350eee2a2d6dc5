/*
 * Pairs an "all" radio button with a "chosen" one for a report filter, and turns the choice into
 * the id text for the query and the name for titles. Ids live in an edit the caller supplies,
 * which must exist before make is called.
 */
#include "reports/goods/InvoiceFilterGroup.h"

#include "hub/accounts/AccountHub.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoiceRowRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

InvoiceFilterGroup InvoiceFilterGroup::make(QWidget *parent, QObject *watcher, const QString &title,
                                            const Names &names, const QString &chosenCaption, QLineEdit *id)
{
    InvoiceFilterGroup g;
    g.id = id;
    g.box = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(g.box);
    g.all = new QRadioButton(u"همه"_s, g.box);
    g.all->setObjectName(QString::fromLatin1(names.all));
    g.chosen = new QRadioButton(chosenCaption, g.box);
    g.chosen->setObjectName(QString::fromLatin1(names.chosen));
    g.name = ReportControls::namedEdit(names.name, g.box);
    g.name->setReadOnly(true);
    g.name->setMaxLength(40);
    row->addWidget(g.all);
    row->addWidget(g.chosen);
    row->addWidget(g.name, 1);
    // The struct is returned by value, so the slot captures the edits' pointers and not the local
    // g. It hangs on clicked, which setChecked does not emit, so checking the button from code
    // leaves both edits filled.
    QLineEdit *nameEdit = g.name;
    QObject::connect(g.all, &QRadioButton::clicked, g.box, [nameEdit, id] {
        nameEdit->clear();
        id->clear();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{g.all, g.chosen, g.name})
        w->installEventFilter(watcher);
    return g;
}

bool InvoiceFilterGroup::takeGroupPick(const AccountHub &accounts) const
{
    // The hub's arrays are read from slot 1; without a positive id there, both edits stay
    // untouched.
    if (accounts.IDArray_4SelecedRow[1] <= 0)
        return false;
    QList<qint64> ids;
    QStringList names;
    for (int i = 1; i <= AccountHub::kBufferSize; ++i) {
        ids << accounts.IDArray_4SelecedRow[i];
        names << accounts.NameArray_4SelectedRow[i];
    }
    const InvoiceRowRules::GroupPick pick = InvoiceRowRules::groupPickOf(ids, names);
    id->setText(pick.ids);
    name->setText(pick.name);
    return true;
}

QString InvoiceFilterGroup::sentIds() const
{
    // The button decides, not the edit, so a leftover id is not sent while "all" is checked.
    return all->isChecked() ? QString() : id->text();
}

QString InvoiceFilterGroup::shownName() const
{
    return all->isChecked() ? QString() : name->text();
}
