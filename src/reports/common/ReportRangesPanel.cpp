/*
 * Lays out three optional ranges, for dates, ids and numbers, each a check box with a first and a
 * last edit. The constructor hands each trio to a helper that governs it, reset puts all three
 * into their starting state, and describe turns the ticked ones into text for a heading.
 */
#include "reports/common/ReportRangesPanel.h"

#include "reports/common/ReportControls.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/common/ReportRangeBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

ReportRangesPanel::ReportRangesPanel(QWidget *parent) : QWidget(parent)
{
    using ReportControls::namedBox;
    using ReportControls::namedEdit;
    auto *grid = new QGridLayout(this);
    RzCheck_Date = namedBox("RzCheck_Date", u"تاریخ"_s, this);
    MaskEdit01 = namedEdit("MaskEdit01", this);
    MaskEdit02 = namedEdit("MaskEdit02", this);
    m_dates = new ReportDateBoxes(RzCheck_Date, MaskEdit01, MaskEdit02, this);
    RzCheck_IDDoc = namedBox("RzCheck_IDDoc", u"شناسه"_s, this);
    Ed_IDDoc01 = namedEdit("Ed_IDDoc01", this);
    Ed_IDDoc02 = namedEdit("Ed_IDDoc02", this);
    // A range box is no QObject and takes no parent, so the panel owns it through the pointer,
    // while the widgets belong to the panel as children.
    m_ids = std::make_unique<ReportRangeBox>(RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02);
    RzCheck_NumDoc = namedBox("RzCheck_NumDoc", u"شماره"_s, this);
    Ed_NumDoc01 = namedEdit("Ed_NumDoc01", this);
    Ed_NumDoc02 = namedEdit("Ed_NumDoc02", this);
    m_numbers = std::make_unique<ReportRangeBox>(RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02);
    const QList<QList<QWidget *>> lines{{RzCheck_Date, MaskEdit01, MaskEdit02},
                                        {RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02},
                                        {RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02}};
    for (qsizetype r = 0; r < lines.size(); ++r) {
        grid->addWidget(lines[r][0], int(r), 0);
        grid->addWidget(lines[r][1], int(r), 1);
        grid->addWidget(new QLabel(u"تا"_s, this), int(r), 2);
        grid->addWidget(lines[r][2], int(r), 3);
    }
}

// Defined here, where ReportRangeBox is a complete type, as deleting through unique_ptr requires.
ReportRangesPanel::~ReportRangesPanel() = default;

void ReportRangesPanel::reset(const QString &start, const QString &end)
{
    m_dates->setPeriod(start, end);
    RzCheck_Date->setChecked(true);
    // Written after the tick, so that nothing the toggling sets off can replace the two dates.
    MaskEdit01->setText(start);
    MaskEdit02->setText(end);
    m_ids->reset();
    m_numbers->reset();
}

QString ReportRangesPanel::describe(const Leads &leads) const
{
    const struct
    {
        // A reference, not a copy: the array must not outlive leads.
        const QString &lead;
        const QCheckBox *box;
        const QLineEdit *first;
        const QLineEdit *second;
    } parts[] = {{leads.dates, RzCheck_Date, MaskEdit01, MaskEdit02},
                 {leads.numbers, RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02},
                 {leads.ids, RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02}};
    QString text;
    for (const auto &p : parts) {
        // An empty lead leaves its range out even when the box is ticked.
        if (p.lead.isEmpty() || !p.box->isChecked())
            continue;
        // Lead "No. " and between " to " with edits 5 and 9 give "No. 5 to 9"; nothing separates
        // one range from the next except what the leads contain.
        text += p.lead + p.first->text() + leads.between + p.second->text();
    }
    return text;
}
