/*
 * Carries the common parts of a settings form that edits one record at a time: two in-memory
 * tables with their data sources, named buttons, function keys and the write-back of cached
 * changes. configure sets up both sources from one catalogue code. Derived forms supply the click
 * methods that the keys call, and pass applyWork a writer that stores one change.
 */
#include "personnel/WorkSetForm.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "platform/data/CompanyConnection.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

WorkSetForm::WorkSetForm(PersonnelServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setLayoutDirection(Qt::RightToLeft);
    m_list.setObjectName(u"MemTable4_List"_s);
    // The tables are given the addresses of the sources, which the class declares first, so the
    // sources are destroyed after the tables.
    m_list.setDataSet(&m_listSource);
    m_work.setObjectName(u"MemTable4_Work"_s);
    m_work.setDataSet(&m_workSource);
}

WorkSetForm::~WorkSetForm() = default;

void WorkSetForm::configure(int code)
{
    if (!m_services.env)
        return;
    DataSetCatalogue(*m_services.env).configure(code, m_listSource);
    DataSetCatalogue(*m_services.env).configure(code, m_workSource);
}

QPushButton *WorkSetForm::addButton(QBoxLayout *row, const QString &name, const QString &caption,
                                    std::function<void()> run)
{
    auto *b = new QPushButton(caption, row->parentWidget());
    b->setObjectName(name);
    if (run)
        connect(b, &QPushButton::clicked, this, std::move(run));
    row->addWidget(b);
    return b;
}

QPushButton *WorkSetForm::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void WorkSetForm::applyWork(const Writer &writer)
{
    // The connection lives until this function returns, so the lambda can hold it by reference
    // during ApplyUpdates; a null one becomes an exception before a change is written.
    const std::unique_ptr<CompanyConnection> company = companyConnection(*m_services.env);
    if (!company)
        throw std::runtime_error("No company is open");
    CompanyConnection &c = *company;
    m_work.ApplyUpdates(c, [&c, &writer](const MemoryTable::Change &change) { writer(c, change); });
}

void WorkSetForm::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // Derived forms must add Bit_Cancel, because its enabled state tells a running edit,
            // which Esc cancels, from an idle form, which it closes.
            if (button(u"Bit_Cancel"_s)->isEnabled())
                Bit_CancelClick();
            else
                close();
            return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F4: Bit_NewClick(); return;
        case Qt::Key_F5: Bit_SaveClick(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
