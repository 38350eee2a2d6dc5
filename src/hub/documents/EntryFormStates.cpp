/*
 * Decides two things for an entry form from plain values, without touching a widget: which
 * controls are on in a given state, and which caption the counterparty label gets for a kind. The
 * caption is settled in two steps, the detail-account mode first and then the plain captions,
 * where the kind ranges are tested before the fixed table. No state is kept between calls apart
 * from that constant table.
 */
#include "hub/documents/EntryFormStates.h"

#include <QHash>

namespace {

bool within(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// Kinds whose counterparty is a floating detail account in detail-account mode.
bool showsTafsili(int kind)
{
    // A kind missing from this list keeps its plain caption even in detail-account mode: 601702 is
    // listed, 67111 is not.
    return kind == 2 || kind == 3 || within(kind, 20, 39) || kind == 200201 || kind == 300301 || kind == 6
           || kind == 7 || kind == 15 || kind == 16 || within(kind, 60, 65) || within(kind, 70, 75) || kind == 601701
           || kind == 601702 || within(kind, 601720, 601729) || kind == 602701 || within(kind, 602720, 602729)
           || kind == 607706;
}

std::optional<QString> plainCaptionOf(int kind, int customerCaption)
{
    // Built on the first call and only read afterwards. The kinds covered by the range tests below
    // are not in it.
    static const QHash<int, QString> captions{
        {2, QStringLiteral("بانک")},
        {3, QStringLiteral("پرداخت کننده")},
        {1101, QStringLiteral("واریز به")},
        {1151, QStringLiteral("واریز به")},
        {1102, QStringLiteral("پرداخت از")},
        {1152, QStringLiteral("پرداخت از")},
        {601701, QStringLiteral("حساب")},
        {601702, QStringLiteral("ح/ بستانکار")},
        {602701, QStringLiteral("ح/ بدهکار")},
        {67001, QStringLiteral("کالا برای ساخت")},
        {67021, QStringLiteral("کالای برای قطعه")},
        {67002, QStringLiteral("کالای ساخته شده")},
        {67006, QStringLiteral("کالای ساخته شده")},
        {67022, QStringLiteral("کالای قطعه شده")},
        {67111, QStringLiteral("حساب")},
        {67221, QStringLiteral("کالا")},
        {67222, QStringLiteral("حساب")},
        {205202, QStringLiteral("پرداختی از")},
        {305101, QStringLiteral("واریزی به")},
    };
    // customerCaption counts for these kinds only; a value other than 1 or 2 gives the general
    // debtor caption.
    if (kind == 6 || kind == 15 || within(kind, 60, 65)) {
        if (customerCaption == 1)
            return QStringLiteral("خریدار");
        if (customerCaption == 2)
            return QStringLiteral("بیمار");
        return QStringLiteral("ح/ بدهکار");
    }
    if (kind == 7 || kind == 16 || within(kind, 70, 75))
        return QStringLiteral("فروشنده");
    if (within(kind, 601720, 601729))
        return QStringLiteral("ح/ بستانکار");
    if (within(kind, 602720, 602729))
        return QStringLiteral("ح/ بدهکار");
    const auto it = captions.constFind(kind);
    if (it != captions.cend())
        return *it;
    return std::nullopt;
}

} // namespace

EntryFormStates::Controls EntryFormStates::controlsOf(State state, bool showStep)
{
    Controls c;
    if (state == State::Browse) {
        // Browsing ignores showStep, since Print is on here in either case.
        c.New = c.Edit = c.Print = c.Exit = c.ReviewLabel = true;
        return c;
    }
    c.Save = c.Cancel = c.DocumentPanel = true;
    c.Print = showStep;
    return c;
}

std::optional<QString> EntryFormStates::workerCaptionOf(int kind, int customerCaption, int useTafsili)
{
    // The detail caption wins over the plain one, so kind 62 with useTafsili 11 ignores
    // customerCaption.
    if (useTafsili == 11 && showsTafsili(kind))
        return QStringLiteral("تفصیل");
    return plainCaptionOf(kind, customerCaption);
}
