/*
 * Runs one price grid in two modes, pricing and price list, chosen by the code in the form code
 * box. prepare() reads that code into m_formNUpMenu, and the save permission, the settings code,
 * the visible controls and the print path all follow from it. Printing the list goes through a
 * callback that the owner sets after construction.
 */
#include "invoices/pricing/TForm_Fee4StuffAll.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets no basis or percentage field, unlike the cost-based forms, and turns the amount operations
// on instead.
PriceGridSetup bulkSetup()
{
    PriceGridSetup s;
    s.objectName = u"Form_Fee4StuffAll"_s;
    s.formCode = 29003;
    s.caption = u"قیمت گذاری کالا"_s;
    s.operation = 400;
    s.sheetName = u"Fee4Stuff"_s;
    s.amountOperations = true;
    return s;
}

} // namespace

TForm_Fee4StuffAll::TForm_Fee4StuffAll(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                       StockServices *stock, QWidget *parent)
    : PriceGridForm(bulkSetup(), hub, records, pickers, stock, parent)
{
    m_levelLabel = new QLabel(u"بهای برای چاپ"_s, this);
    m_levelLabel->setObjectName(u"Label_FeeLv"_s);
    m_level = new QComboBox(this);
    m_level->setObjectName(u"ComboBox_FeeLv"_s);
    // Items are added in level order, so index 0 is level 1; printPriceList() relies on this when
    // it adds 1.
    for (int level = 1; level <= 4; ++level)
        m_level->addItem(u"بهای فروش %1"_s.arg(level));
    m_design = new QPushButton(u"طراحی برگه"_s, this);
    m_design->setObjectName(u"Bit_Design"_s);
    m_design->setAutoDefault(false);
    connect(m_design, &QPushButton::clicked, this, [this] { printPriceList(true); });
    buttonRow()->insertWidget(0, m_levelLabel);
    buttonRow()->insertWidget(1, m_level);
    buttonRow()->insertWidget(2, m_design);
}

void TForm_Fee4StuffAll::prepare()
{
    bool ok = false;
    const int code = formCodeEdit()->text().trimmed().toInt(&ok);
    // Text that is no number falls back to pricing. Another number is kept as it is: 123 would
    // show the save button like 29003, but have 123 as its settings code.
    m_formNUpMenu = ok ? code : kPricingCode;
    const bool list = priceListMode();
    saveButton()->setVisible(!list);
    removeRowAction()->setVisible(list);
    m_design->setVisible(list);
    m_levelLabel->setVisible(list);
    m_level->setVisible(list);
    m_level->setCurrentIndex(0);
    // Comes last so that the base class, when it asks settingsCode() or saveAllowed(), already
    // gets the answer for the new mode.
    PriceGridForm::prepare();
}

void TForm_Fee4StuffAll::print()
{
    if (priceListMode())
        printPriceList(false);
    else
        printGrid();
}

void TForm_Fee4StuffAll::printPriceList(bool design)
{
    // Without an open grid, rows or a print callback the request ends silently.
    if (!rows().Active() || rows().IsEmpty() || !m_priceListPrint)
        return;
    m_priceListPrint(rows(), m_level->currentIndex() + 1, headerText(), design);
}
