#include "frame/settings/MainFormItemList.h"

#include "frame/main/GroupBarTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Item = MainFormItemList::Item;
using Page = MainFormItemList::Page;

QString itemName(const QString &group, int index)
{
    return group + u"_%1"_s.arg(index, 2, 10, QLatin1Char('0'));
}

// An item's design caption is that of the main form's item at the same
// position in its group; the name stands in where the main form has none.
QString itemCaption(const QString &group, int index)
{
    for (const GroupBarTable::Group &g : GroupBarTable::groups())
        if (g.name == group && index < g.items.size())
            return g.items.at(index).caption;
    return itemName(group, index);
}

void addGroup(QList<Item> &list, Page page, const QString &group, const QString &caption,
              std::initializer_list<int> indexes)
{
    list.append({group, caption, page, false});
    for (int index : indexes)
        list.append({itemName(group, index), itemCaption(group, index), page, true});
}

QList<Item> buildItems()
{
    QList<Item> list;
    list.append({u"RzGroupBar_Work"_s, u"گروه عملیات"_s, Page::Operations, false});
    addGroup(list, Page::Operations, u"RzGroup_Doc"_s, u"عملیات سند"_s, {0, 1, 2, 3, 5, 6, 8});
    addGroup(list, Page::Operations, u"RzGroup_Chek"_s, u"عملیات خزانه داری"_s, {0, 1, 2, 3, 4, 5, 6});
    addGroup(list, Page::Operations, u"RzGroup_Stuff"_s, u"عملیات کالا و انبار"_s,
             {0, 1, 2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 15, 17, 19});
    addGroup(list, Page::Operations, u"RzGroup_CreateAcc"_s, u"ساخت و ویرایش حساب"_s, {0, 1, 3, 4, 5, 7, 8, 9});
    list.append({u"RzGroupBar_ReportAll"_s, u"گروه گزارش ها"_s, Page::Reports, false});
    addGroup(list, Page::Reports, u"RzGroup_RepAcc"_s, u"گزارش حساب ها"_s, {0, 1});
    addGroup(list, Page::Reports, u"RzGroup_RepChek"_s, u"گزارش خزانه داری"_s, {0, 1});
    addGroup(list, Page::Reports, u"RzGroup_RepStuff"_s, u"گزارش کالا و فاکتورها"_s, {0, 1});
    addGroup(list, Page::Reports, u"RzGroup_RepTools"_s, u"گروه ابزار"_s, {0});
    list.append({u"RzPanel_ShowChek"_s, u"چک های سررسید"_s, Page::Reports, false});
    list.append({u"RzPanel_StuffDetails"_s, u"گزارش کالا"_s, Page::Reports, false});
    list.append({u"RzPanel_DateTime"_s, u"تاریخ و زمان"_s, Page::Reports, false});
    list.append({u"RzPanel_DateTime_00"_s, u"روز و ساعت"_s, Page::Reports, true});
    list.append({u"RzPanel_DateTime_01"_s, u"سالنامه"_s, Page::Reports, true});
    return list;
}

} // namespace

const QList<MainFormItemList::Item> &MainFormItemList::items()
{
    static const QList<Item> list = buildItems();
    return list;
}
