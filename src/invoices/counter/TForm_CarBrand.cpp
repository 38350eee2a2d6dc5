/*
 * Supplies CounterListForm with the title, the single name column, the query parameter and the
 * store call for car brands. The button methods work on the base's in-memory rows, and saveRows
 * passes those rows to CarListRules with the connection it is given.
 */
#include "invoices/counter/TForm_CarBrand.h"

#include "invoices/counter/CarListRules.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

TForm_CarBrand::TForm_CarBrand(CounterFormServices services, QWidget *parent)
    : CounterListForm(std::move(services),
                      Spec{u"Form_CarBrand"_s, u"نام های تجاری خودرو ساز"_s, kFormCode,
                           CounterListRules::List::Booths, {column(u"Brand"_s, u"نام"_s, 300)}},
                      parent)
{
}

void TForm_CarBrand::setListParameters(ProcParams &parameters) const
{
    parameters.set(u"@ID_In"_s, 0);
}

void TForm_CarBrand::saveRows(CompanyConnection &company)
{
    CarListRules::saveBrands(rows(), company);
}

void TForm_CarBrand::Bit_NewClick()
{
    // A false from postBeforeNew ends the command before the cursor moves, so the row being edited
    // keeps its place.
    if (!postBeforeNew())
        return;
    rows().Last();
    rows().Append();   // left in edit for the name
    grid().setCurrentField(u"Brand"_s);
    grid().setFocus();
}

void TForm_CarBrand::Bit_DelClick()
{
    deleteSavedRow(u"Brand"_s, CarListRules::deleteQuestion);
}

void TForm_CarBrand::Bit_SaveClick()
{
    saveWhenRowsOrChanges();
}
