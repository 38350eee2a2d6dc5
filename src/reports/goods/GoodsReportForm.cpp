/*
 * Gives goods reports their shared keys, date boxes and row actions, which start from the goods id
 * that GoodsRowLinks reads out of the current row.
 */
#include "reports/goods/GoodsReportForm.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/goods/GoodsRowLinks.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// The base class is initialised before the members, so services.report is read before services is
// moved into m_stock.
GoodsReportForm::GoodsReportForm(StockReportServices services, const Design &design, const QString &idField,
                                 QWidget *parent)
    : ReportForm(services.report, design, parent), m_stock(std::move(services)), m_idField(idField)
{
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
}

void GoodsReportForm::addDateEdits(QGridLayout *grid, const QString &startLabel)
{
    QWidget *box = grid->parentWidget();
    grid->addWidget(new QLabel(startLabel, box), 0, 0);
    grid->addWidget(startEdit(), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("تا"), box), 0, 2);
    grid->addWidget(endEdit(), 0, 3);
    for (QLineEdit *date : {startEdit(), endEdit()}) {
        // A 9 in the mask demands a digit, and text() leaves the blanks out, so an untouched box
        // reads "//".
        date->setInputMask(QStringLiteral("9999/99/99;_"));
        date->setLayoutDirection(Qt::LeftToRight);
        date->installEventFilter(this);
    }
}

GoodsReportForm::~GoodsReportForm() = default;

qint64 GoodsReportForm::currentGoods() const
{
    return GoodsRowLinks::currentGoods(reportTable(), m_idField);
}

void GoodsReportForm::openKardex()
{
    GoodsRowLinks::openKardex(services(), this, currentGoods(), startEdit()->text(), endEdit()->text());
}

void GoodsReportForm::editGoods()
{
    const qint64 id = currentGoods();
    // Without a current row the id is 0, and nothing opens.
    if (id > 0 && m_stock.editGoods)
        m_stock.editGoods(quint32(id));
}

void GoodsReportForm::searchColumn()
{
    // m_grid is null until setGoodsGrid is called, so F4 does nothing before that.
    if (m_grid && reportTable().Active() && !reportTable().IsEmpty() && m_grid->searchPanel())
        m_grid->searchPanel()->setFocus();
}
