/*
 * Fixes the shared goods picker dialog to the multi-store tree and names the form, adding no
 * behaviour of its own.
 */
#include "goods/TForm_1GridStuffNew.h"

using namespace Qt::Literals::StringLiterals;

TForm_1GridStuffNew::TForm_1GridStuffNew(AccountHub &hub, HubRecords &records, bool &scaleFlag, Choice choose,
                                         QWidget *mainForm, QWidget *parent)
    : GoodsPickerDialog(Tree::MultiStore, hub, records, scaleFlag, std::move(choose), mainForm, parent)
{
    setObjectName(u"Form_1GridStuffNew"_s);
}
