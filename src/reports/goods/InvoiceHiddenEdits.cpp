/*
 * Builds a hidden panel with six edits and a label, each under a fixed objectName, and returns
 * plain pointers to them. The panel belongs to the given parent and the fields to the panel, so Qt
 * deletes them together and the returned struct must not be used after that.
 */
#include "reports/goods/InvoiceHiddenEdits.h"

#include "reports/common/ReportControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

InvoiceHiddenEdits InvoiceHiddenEdits::make(QWidget *parent)
{
    using ReportControls::namedEdit;
    InvoiceHiddenEdits h;
    h.panel = new QWidget(parent);
    h.panel->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(h.panel);
    h.Ed_IdAcc = namedEdit("Ed_IdAcc", h.panel);
    h.Ed_SallerID = namedEdit("Ed_SallerID", h.panel);
    h.Ed_IdStuff = namedEdit("Ed_IdStuff", h.panel);
    h.Ed_Free = namedEdit("Ed_Free", h.panel);
    h.Ed_ShakhStuff = namedEdit("Ed_ShakhStuff", h.panel);
    h.Ed_Shakh = namedEdit("Ed_Shakh", h.panel);
    h.Label_ViewAccFee = new QLabel(h.panel);
    h.Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    // The list type is spelled out because edits and a label are different pointer types, from
    // which no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{h.Ed_IdAcc, h.Ed_SallerID, h.Ed_IdStuff, h.Ed_Free,
                                                       h.Ed_ShakhStuff, h.Ed_Shakh, h.Label_ViewAccFee})
        row->addWidget(w);
    h.panel->hide();
    return h;
}
