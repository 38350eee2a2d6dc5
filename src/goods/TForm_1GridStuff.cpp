/*
 * Fixes the shared goods picker dialog to the one-store tree and gives it its own object name.
 */
#include "goods/TForm_1GridStuff.h"

using namespace Qt::Literals::StringLiterals;

TForm_1GridStuff::TForm_1GridStuff(AccountHub &hub, HubRecords &records, bool &scaleFlag, Choice choose,
                                   QWidget *mainForm, QWidget *parent)
    : GoodsPickerDialog(Tree::OneStore, hub, records, scaleFlag, std::move(choose), mainForm, parent)
{
    setObjectName(u"Form_1GridStuff"_s);
}
