/*
 * Adds a choice of five purchase-cost compositions to the price grid and feeds the chosen number
 * into the base form's reading of rows. A click reloads the grid at once, while each preparation
 * of the form presets the choice from the goods setting.
 */
#include "invoices/pricing/CostPriceForm.h"

#include "hub/records/HubRecords.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

CostPriceForm::CostPriceForm(const PriceGridSetup &setup, AccountHub &hub, HubRecords &records, HubPickers *pickers,
                             StockServices *stock, QWidget *parent)
    : PriceGridForm(setup, hub, records, pickers, stock, parent), m_goodsRecords(records)
{
    auto *box = new QGroupBox(u"ترکیب بهای خرید"_s, this);
    box->setObjectName(u"RadioGroup_TypeFee"_s);
    auto *row = new QVBoxLayout(box);
    m_compositions = new QButtonGroup(box);
    const QStringList captions = compositionCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions.at(i), box);
        option->setObjectName(u"Radio_TypeFee%1"_s.arg(i + 1));
        // Ids start at 1 so that a button's id is the composition number itself.
        m_compositions->addButton(option, i + 1);
        row->addWidget(option);
    }
    m_compositions->button(1)->setChecked(true);
    topRow()->addWidget(box);
    // idClicked fires on user clicks only, so presetting an option in code reads no rows.
    connect(m_compositions, &QButtonGroup::idClicked, this, [this] { loadRows(); });
}

QStringList CostPriceForm::compositionCaptions()
{
    return {u"بهای فاکتور"_s, u"تخفیف فاکتور"_s, u"تخفیف و مالیات فاکتور"_s, u"تخفیف و اضافات با کسورات فاکتور"_s,
            u"تخفیف، مالیات و اضافات با کسورات"_s};
}

void CostPriceForm::setComposition(int value)
{
    // Values outside 1 to 5 fall back to 1.
    if (QAbstractButton *option = m_compositions->button(value >= 1 && value <= 5 ? value : 1))
        option->setChecked(true);
}

int CostPriceForm::composition() const
{
    // checkedId is -1 when nothing is checked; that becomes 1.
    return qMax(1, m_compositions->checkedId());
}

void CostPriceForm::prepare()
{
    PriceGridForm::prepare();
    setComposition(m_goodsRecords.goods.Setting4_Stuff.ID_TypeFee);
}
