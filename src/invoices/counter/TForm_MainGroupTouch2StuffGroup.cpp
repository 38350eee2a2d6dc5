/*
 * Describes the list linking touch groups to goods groups; the behaviour comes from
 * CounterLinkForm.
 */
#include "invoices/counter/TForm_MainGroupTouch2StuffGroup.h"

using namespace Qt::Literals::StringLiterals;

// The Spec takes kDataSetCode, 2222016, and not this form's own 2222017. It is the same number as
// kFormCode in TForm_MainGroupStuffTouch, and both forms pass List::TouchGroups.
TForm_MainGroupTouch2StuffGroup::TForm_MainGroupTouch2StuffGroup(CounterFormServices services, QWidget *parent)
    : CounterLinkForm(std::move(services),
                      Spec{u"Form_MainGroupTouch2StuffGroup"_s,
                           u"گروه دسترسی به کالای سریع"_s,
                           kDataSetCode,
                           CounterListRules::List::TouchGroups,
                           {column(u"GroupCode"_s, u"گروه نمایش|شماره"_s, 60),
                            column(u"GroupName"_s, u"گروه نمایش|نام"_s, 160),
                            column(u"StrTs4SubGroup"_s, u"گروه نمایش|وضعیت"_s, 80),
                            column(u"StuffName"_s, u"گروه کالا"_s, 200)},
                           false, false, u"پاک کردن گروه کالا F8"_s, true},
                      parent)
{
}
