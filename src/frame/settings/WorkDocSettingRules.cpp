/*
 * Pure functions over plain values: a document kind, a tick or the edits' texts go in, and a
 * stored value or a layout comes out. Nothing is kept between calls except the constant tables.
 */
#include "frame/settings/WorkDocSettingRules.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

const QList<int> &WorkDocSettingRules::kinds()
{
    static const QList<int> list{1, 3, 2, 1101, 1102, 1151, 1152};
    return list;
}

qint16 WorkDocSettingRules::storedSwitch(const QString &column, bool isTicked)
{
    if (isTicked)
        return 11;
    return column == u"ShowTrans"_s ? 0 : 10;
}

WorkDocSettingRules::Range WorkDocSettingRules::rangeToSave(bool boxOn, const QString &startText,
                                                            const QString &endText)
{
    // Starts as -1 and 0, so a text rejected below leaves its default in place and the two ends
    // are judged independently.
    Range range;
    if (!boxOn)
        return range;
    bool ok = false;
    const int start = startText.trimmed().toInt(&ok);
    // The bounds are those of qint16, checked before narrowing so that a large number cannot wrap.
    // For example, "40000" and "7" give start -1 and end 7.
    if (ok && start >= -32768 && start <= 32767)
        range.start = qint16(start);
    const int end = endText.trimmed().toInt(&ok);
    if (ok && end >= -32768 && end <= 32767)
        range.end = qint16(end);
    return range;
}

bool WorkDocSettingRules::rangeBoxOn(const QString &startText, const QString &endText)
{
    // Compares the exact texts, without trimming: "-1" with "0" is off, while "-1" with "5" is on.
    return !(startText == u"-1"_s && endText == u"0"_s);
}

namespace {

QString rangeCaptionOf(int kind)
{
    static const QHash<int, QString> captions{
        {1, u"پیش فرض تاریخ در گزارش حساب ها"_s},
        {3, u"پیش فرض تاریخ در گزارش چک دریافتی"_s},
        {2, u"پیش فرض تاریخ در گزارش چک پرداختی"_s},
        {1101, u"پیش فرض تاریخ در گزارش دریافت نقدی"_s},
        {1102, u"پیش فرض تاریخ در گزارش پرداخت نقدی"_s},
        {1151, u"پیش فرض تاریخ در گزارش دریافت دریافت بانک"_s},
        {1152, u"پیش فرض تاریخ در گزارش پرداخت بانک"_s},
    };
    // A kind outside the table yields an empty caption.
    return captions.value(kind);
}

} // namespace

WorkDocSettingRules::Layout WorkDocSettingRules::layoutOf(int kind, const QString &radioCaption)
{
    Layout layout;
    layout.rangeCaption = rangeCaptionOf(kind);
    if (isVoucher(kind)) {
        layout.hiddenSwitches = {u"ShowPaperNum"_s, u"ShowSpecialDoc"_s, u"ShowSpecialDoc4AccType"_s, u"ShowTrans"_s};
        layout.captionA4 = u"چاپ سند ساده"_s;
        layout.captionA6 = u"چاپ سند مرکب"_s;
        return layout;
    }
    layout.hiddenSwitches = {u"ShowCopyDoc"_s, u"ShowNumberType"_s, u"ShowNoBalance"_s};
    layout.captionA4 = u"چاپ "_s + radioCaption;
    if (isCheque(kind)) {
        layout.captionA6 = u"چاپ عملیات "_s + radioCaption;
        // With the radio caption X, kind 2 fills all three template captions, kind 3 fills A4 and
        // A6, and 1101 fills A4 alone.
        if (kind == 2)
            layout.captionA5 = u"چاپ "_s + radioCaption + u" صیاد"_s;
    }
    return layout;
}
