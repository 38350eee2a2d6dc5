/*
 * Adds a use selector to the shared list form and makes the list depend on it. The chosen use goes
 * out as a query parameter on loading, is stamped on new rows, and goes along with the rows when
 * they are stored. Changing the selector calls Bit_ConfigClick, so the rows shown and the use they
 * are saved under stay in step.
 */
#include "invoices/counter/TForm_CarType.h"

#include "invoices/counter/CarListRules.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<GridColumn> typeColumns()
{
    return {CounterListForm::column(u"CarName"_s, u"نام"_s, 160),
            CounterListForm::column(u"CarTonnage"_s, u"ظرفیت(تن)"_s, 80),
            CounterListForm::column(u"CarLength"_s, u"طول(متر)"_s, 80),
            CounterListForm::column(u"CarWidth"_s, u"عرض(متر)"_s, 80),
            CounterListForm::column(u"CarHeight"_s, u"ارتفاع(متر)"_s, 80)};
}

} // namespace

TForm_CarType::TForm_CarType(CounterFormServices services, QWidget *parent)
    : CounterListForm(std::move(services),
                      Spec{u"Form_CarType"_s, u"ساخت یا ویرایش نوع خودرو"_s, kFormCode,
                           CounterListRules::List::Booths, typeColumns()},
                      parent)
{
    grid().setFooterVisible(true);
    grid().dataModel()->setFooterTextOf(u"CarWidth"_s, u"جمع :"_s);

    auto *useRow = new QHBoxLayout;
    auto *caption = new QLabel(u"رسته کاربری خودرو :"_s, this);
    m_use = new QComboBox(this);
    m_use->setObjectName(u"RzCombo_Type4Work"_s);
    m_use->addItems(CarListRules::useTexts());
    m_use->setCurrentIndex(0);
    caption->setBuddy(m_use);
    useRow->addWidget(caption);
    useRow->addWidget(m_use);
    useRow->addStretch(1);
    // The cast relies on the base having installed a QVBoxLayout as the top layout; index 0 puts
    // the selector above everything already in it.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, useRow);
    // Connected last: addItems on an empty combo box moves the index from -1 to 0 and emits this
    // signal, which would start a load from inside the constructor.
    connect(m_use, &QComboBox::currentIndexChanged, this, [this] { Bit_ConfigClick(); });
}

int TForm_CarType::chosenUse() const
{
    // A combo box without a selection reports -1, which qMax turns into 0, so the first use, light
    // (10), is returned rather than an invalid index being looked up.
    return CarListRules::useOfIndex(qMax(m_use->currentIndex(), 0));
}

void TForm_CarType::showEvent(QShowEvent *event)
{
    // Every showing starts with the light cars, quietly: the base loads the
    // list once.
    const QSignalBlocker quiet(m_use);
    m_use->setCurrentIndex(0);
    CounterListForm::showEvent(event);
}

void TForm_CarType::setListParameters(ProcParams &parameters) const
{
    parameters.set(u"@ID_In"_s, 0);
    parameters.set(u"@Type4Work_In"_s, chosenUse());
    parameters.set(u"@CarName_In"_s, QString());
}

void TForm_CarType::saveRows(CompanyConnection &company)
{
    CarListRules::saveTypes(rows(), company, chosenUse());
}

QString TForm_CarType::printSubtitle() const
{
    return u"رسته کاربری خودرو :"_s + u"  :  "_s + m_use->currentText();
}

void TForm_CarType::Bit_NewClick()
{
    if (!postBeforeNew())
        return;
    rows().Last();
    rows().Append();
    // Written after Append, so that it lands on the new row, and before Post, so that the row is
    // never posted without its use.
    rows().setValue(u"Type4Work"_s, chosenUse());
    rows().Post();
    grid().setCurrentField(u"CarName"_s);
    grid().setFocus();
}

void TForm_CarType::Bit_DelClick()
{
    deleteSavedRow(u"CarName"_s, CarListRules::deleteQuestion);
}

void TForm_CarType::Bit_SaveClick()
{
    saveWhenRowsOrChanges();
}
