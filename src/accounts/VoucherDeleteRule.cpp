/*
 * Sorts a voucher's rows by their source kind into manual, warning and refusal, and builds the
 * text for the user.
 */
#include "accounts/VoucherDeleteRule.h"

using namespace Qt::Literals::StringLiterals;

bool VoucherDeleteRule::refusesDelete(int kind)
{
    return kind == 6 || kind == 7 || kind == 15 || kind == 16 || (kind >= 60 && kind <= 66)
           || (kind >= 70 && kind <= 76) || (kind >= 600 && kind <= 800) || kind == 601702
           || (kind >= 601720 && kind <= 601729) || kind == 602701 || (kind >= 602720 && kind <= 602729);
}

// Kinds 0, 5 and 62 in turn: 0 is skipped, 5 sets Warn, and 62 returns Refuse with its own row at
// once. Without a refusal the first warning row is kept, because later ones no longer find Manual.
VoucherDeleteRule::Decision VoucherDeleteRule::judge(const QList<Row> &rows)
{
    Decision decision;
    for (const Row &row : rows) {
        if (row.kind <= 0)
            continue;
        if (refusesDelete(row.kind))
            return {Verdict::Refuse, row};
        if (decision.verdict == Verdict::Manual)
            decision = {Verdict::Warn, row};
    }
    return decision;
}

QString VoucherDeleteRule::message(const Decision &decision, qint64 voucherId)
{
    QString text = u"سند به شناسه:  "_s + QString::number(voucherId) + u"  درحالت خودکار ثبت شده است"_s + u'\r'
                   + decision.row.title;
    if (decision.verdict == Verdict::Refuse)
        return text + u"\r\rتوانایی پاک کردن این سند را ندارید\rسند های خودکار باید از بخش خود ویرایش یا پاک شوند"_s;
    // Every verdict but Refuse gets this milder text.
    return text + u"\r\rسند های بانک و خزانه بهتر است از بخش خودشات پاک شودن"_s;
}
