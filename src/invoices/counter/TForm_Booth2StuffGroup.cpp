/*
 * Gives the link form for booths its texts, list and columns; CounterLinkForm supplies the
 * behaviour.
 */
#include "invoices/counter/TForm_Booth2StuffGroup.h"

using namespace Qt::Literals::StringLiterals;

// Spec is filled by position: the last four values are gridEditable, hasNew, deleteCaption and
// keyPreview, so their order matters.
TForm_Booth2StuffGroup::TForm_Booth2StuffGroup(CounterFormServices services, QWidget *parent)
    : CounterLinkForm(std::move(services),
                      Spec{u"Form_Booth2StuffGroup"_s,
                           u"ارتباط غرفه فروشگاه به گروه کالا"_s,
                           kDataSetCode,
                           CounterListRules::List::Booths,
                           {column(u"BoothCode"_s, u"غرفه|شماره"_s, 60), column(u"BoothName"_s, u"غرفه|نام"_s, 180),
                            column(u"StuffName"_s, u"گروه کالا"_s, 220)},
                           false, true, u"پاک کردن F8"_s, true},
                      parent)
{
}
