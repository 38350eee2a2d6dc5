/*
 * Turns a mode number into the document kinds, title and caption the group payment works with.
 * Each listed mode applies one of two presets, receiving or paying, over a copy of the previous
 * kinds and then sets its title. Both presets fill the same fields, so nothing of the other
 * direction survives a change of mode.
 */
#include "treasury/settlement/group/GroupPaymentMode.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void receiving(GroupPaymentMode &m)
{
    m.cash = 1101;
    m.cheque = 3;
    m.bank = 1151;
    m.other = 1111;
    m.installment = 320001;
    m.groupCaption = u"  جزئیات روش دریافت مبلغ    "_s;
}

void paying(GroupPaymentMode &m)
{
    m.cash = 1102;
    m.cheque = 2;
    m.bank = 1152;
    m.other = 1112;
    m.installment = 230001;
    m.groupCaption = u"  جزئیات روش پرداخت مبلغ    "_s;
}

} // namespace

GroupPaymentMode GroupPaymentMode::of(int mode, const GroupPaymentMode &previous)
{
    GroupPaymentMode m = previous;
    m.mode = mode;
    m.groupListKind = mode;
    switch (mode) {
    case 6: receiving(m); m.title = u"پرداختی فروش"_s; break;
    case 16: receiving(m); m.title = u"پرداختی برگشت از خرید"_s; break;
    case 7: paying(m); m.title = u"پرداختی خرید"_s; break;
    case 15: paying(m); m.title = u"پرداختی برگشت از فروش"_s; break;
    case 320001:
        receiving(m);
        m.title = u"دریافت قسط"_s;
        // The cash and bank list is read under the group kind of the same direction, so here it
        // differs from the mode.
        m.groupListKind = 1020100;
        break;
    case 230001:
        paying(m);
        m.title = u"پرداخت قسط"_s;
        m.groupListKind = 1020200;
        break;
    case 1020100: receiving(m); m.title = u"دریافت یکپارچه"_s; break;
    case 1020200: paying(m); m.title = u"پرداخت یکپارچه"_s; break;
    default: m.title = u"عملیات یکپارچه"_s; break;
    }
    return m;
}

int GroupPaymentMode::balanceSign() const
{
    if (mode == 6 || mode == 16)
        return 1;
    if (mode == 7 || mode == 15)
        return -1;
    return 0;
}
