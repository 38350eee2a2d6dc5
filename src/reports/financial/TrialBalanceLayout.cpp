/*
 * Derives the field list, grid columns, title and print type from the chosen layout and accounts.
 * Amount fields run in debit and credit pairs, and columnsOf depends on that order to put two
 * neighbouring fields under one group title.
 */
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
    // Each wider layout adds one pair in front of the closing one, so the comparisons rely on the
    // enum's rising order: Four gives the period pair and the closing pair, four fields in all.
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
        return u"سطح "_s + parts.levelText + parts.allSuffix;
    QString title = u"سطح "_s + parts.levelText;
    // This measures the length of the text, not the number of accounts: names of three characters
    // or fewer leave the title at its level alone.
    if (parts.chosenNames.size() > kMoreThan)
        title += parts.chosenLead + parts.chosenLevelText + u": "_s + parts.chosenNames;
    return title;
}

QList<GridColumn> TrialBalanceLayout::columnsOf(const QString &head, const QStringList &groups,
                                                const QStringList &fields)
{
    const auto column = [](const QString &field, const QString &title, int width, GridColumn::Footer footer) {
        GridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.ReadOnly = true;
        c.FooterKind = footer;
        if (footer == GridColumn::Footer::Sum)
            c.DisplayFormat = u"###,"_s;
        return c;
    };
    QList<GridColumn> out{column(u"CodeAcc"_s, head + u"|کد"_s, 80, GridColumn::Footer::Count),
                          column(u"NameAcc"_s, head + u"|نام"_s, 260, GridColumn::Footer::None)};
    // i / 2 picks the group and i % 2 the side, so field 3 is the credit column of groups[1]. A
    // group missing from the list gives an empty title part, as value() does not fail past the
    // end.
    for (qsizetype i = 0; i < fields.size(); ++i)
        out << column(fields[i], groups.value(i / 2) + (i % 2 ? u"|بستانکار"_s : u"|بدهکار"_s), 115,
                      GridColumn::Footer::Sum);
    return out;
}

int TrialBalanceLayout::printTypeOf(int layout, bool fromPeriodStart)
{
    if (layout < Eight)
        return layout + 1;
    return fromPeriodStart ? 5 : 4;
}
