#include "reports/financial/TrialBalanceLayout.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMoreThan = 3;

} // namespace

QStringList TrialBalanceLayout::amountFields()
{
    return {u"OpenedDocBed"_s, u"OpenedDocBes"_s, u"BefPeriodBed"_s, u"BefPeriodBes"_s,
            u"PeriodBed"_s,    u"PeriodBes"_s,    u"RemainAllBed"_s, u"RemainAllBes"_s};
}

QStringList TrialBalanceLayout::shownFields(int layout)
{
    QStringList out;
    if (layout >= Eight)
        out << u"OpenedDocBed"_s << u"OpenedDocBes"_s;
    if (layout >= Six)
        out << u"BefPeriodBed"_s << u"BefPeriodBes"_s;
    if (layout >= Four)
        out << u"PeriodBed"_s << u"PeriodBes"_s;
    return out << u"RemainAllBed"_s << u"RemainAllBes"_s;
}

QString TrialBalanceLayout::titleOf(const TitleParts &parts)
{
    if (parts.balanceStatus)
        return u"وضعیت حساب (ها): "_s + parts.chosenNames;
    if (parts.all)
        return u"سطح "_s + parts.levelText + u" -همه حساب ها"_s;
    QString title = u"سطح "_s + parts.levelText;
    if (parts.chosenNames.size() > kMoreThan)
        title += u" از حساب(ها) "_s + parts.chosenLevelText + u": "_s + parts.chosenNames;
    return title;
}

int TrialBalanceLayout::printTypeOf(int layout, bool fromPeriodStart)
{
    if (layout < Eight)
        return layout + 1;
    return fromPeriodStart ? 5 : 4;
}
