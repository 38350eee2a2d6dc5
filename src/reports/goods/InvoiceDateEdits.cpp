/*
 * Builds the two masked date edits of an invoice report inside a titled box and hands back their
 * pointers, all owned through the box's Qt parent.
 */
#include "reports/goods/InvoiceDateEdits.h"

#include "reports/common/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

InvoiceDateEdits InvoiceDateEdits::make(QWidget *parent, QObject *watcher, const QString &title, const Names &names,
                                        const QString &fromLabel)
{
    InvoiceDateEdits d;
    d.box = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(d.box);
    d.from = ReportControls::namedEdit(names.from, d.box);
    d.to = ReportControls::namedEdit(names.to, d.box);
    for (QLineEdit *edit : {d.from, d.to}) {
        // In a Qt mask 9 demands a digit and 0 merely permits one, so the day may stay short;
        // blanks show as underscores.
        edit->setInputMask(u"9999/99/00;_"_s);
        edit->setMaxLength(10);
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->installEventFilter(watcher);
    }
    row->addWidget(new QLabel(fromLabel, d.box));
    row->addWidget(d.from);
    row->addWidget(new QLabel(u"تا"_s, d.box));
    row->addWidget(d.to);
    return d;
}
