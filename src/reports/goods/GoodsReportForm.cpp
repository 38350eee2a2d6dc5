#include "reports/goods/GoodsReportForm.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/goods/GoodsRowLinks.h"

#include <QLineEdit>

GoodsReportForm::GoodsReportForm(StockReportServices services, const Design &design, const QString &idField,
                                 QWidget *parent)
    : ReportForm(services.report, design, parent), m_stock(std::move(services)), m_idField(idField)
{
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
    if (id > 0 && m_stock.editGoods)
        m_stock.editGoods(quint32(id));
}

void GoodsReportForm::searchColumn()
{
    if (m_grid && reportTable().Active() && !reportTable().IsEmpty() && m_grid->searchPanel())
        m_grid->searchPanel()->setFocus();
}
