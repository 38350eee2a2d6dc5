#pragma once

#include <QList>
#include <QString>

using namespace Qt::Literals::StringLiterals;

// The goods a small shop starts with: each counted in a unit and sold also
// by the pack, with its first sale price in rials.
struct DayGoods
{
    QString name;
    QString unit;
    QString pack;
    int perPack = 1;
    qint64 price = 0;
};

struct DayGoodsGroup
{
    QString name;
    QList<DayGoods> goods;
};

inline QList<DayGoodsGroup> dayGoods()
{
    return {
        {u"نوشیدنی"_s,
         {{u"آب معدنی"_s, u"بطری"_s, u"شل"_s, 12, 150000},
          {u"نوشابه"_s, u"قوطی"_s, u"کارتن"_s, 24, 250000},
          {u"دوغ"_s, u"بطری"_s, u"شل"_s, 6, 180000}}},
        {u"خشکبار"_s,
         {{u"پسته"_s, u"بسته"_s, u"کیسه"_s, 10, 3500000},
          {u"بادام"_s, u"بسته"_s, u"کیسه"_s, 10, 2800000}}},
    };
}
