/*
 * Builds, once, the fixed list of groups and items from which the main form makes its work bar and
 * report bar. The small helpers turn literals into Item and Group values, build() puts them in
 * display order, and groups() hands out the shared list. TForm1::buildGroupBar walks that list
 * once for each bar and names each action after its group and the item's position, so the order of
 * items is part of the contract and not just their looks.
 */
#include "frame/main/GroupBarTable.h"

namespace {

using Item = GroupBarTable::Item;
using Group = GroupBarTable::Group;

// The caption is decoded as UTF-8 because it holds Persian text; the menu name is plain ASCII, for
// which Latin-1 is enough. That name must match a MenuEntry name exactly: TForm1 looks it up among
// its menu actions and disables the button when it finds none.
Item item(const char *caption, const char *menuItem)
{
    return {QString::fromUtf8(caption), QString::fromLatin1(menuItem), false};
}

// With an empty menu name buildGroupBar connects no handler and refreshAvailability keeps the
// button disabled, so the caption shows but cannot be clicked.
Item noAction(const char *caption)
{
    return {QString::fromUtf8(caption), QString(), false};
}

// reportBar picks the bar: false puts the group on the work bar, true on the report bar. The items
// come by value and are moved in.
Group group(const char *name, const char *caption, bool reportBar, QList<Item> items)
{
    return {QString::fromLatin1(name), QString::fromUtf8(caption), reportBar, std::move(items)};
}

QList<Group> build()
{
    // Item i of a group gets the object name "<group>Items<i>". The first item of RzGroup_RepAcc
    // is therefore RzGroup_RepAccItems0, the name refreshAvailability tests for, and must stay
    // first. It is written out in braces because item() and noAction() both set accountReport to
    // false. A menu item may stand in two groups, as N_Up_1050100 does; each place gets an action
    // of its own.
    return {
        group("RzGroup_CreateAcc", "حساب های کاربردی", false,
              {item("خریدار", "N_Up_2060100"), item("فروشنده", "N_Up_2060200"), item("بانک", "N_Up_2060400"),
               item("درامد", "N_Up_2060500"), item("هزینه", "N_Up_2060600"), item("بازاریاب فروش", "N_Up_2060800"),
               item("بازاریاب خرید", "N_Up_2060900")}),
        group("RzGroup_Doc", "حسابداری، دریافت و پرداخت", false,
              {item("- سند حسابداری               (Alt+S)", "N_Up_1010100"),
               item("جستجو، حذف یا ويرايش سند", "N_Up_1010200"),
               item("- دريافت نقدي از                (Alt+D)", "N_Up_1020300"),
               item("- پرداخت نقدی به              (Alt+P)", "N_Up_1020400"),
               item("- حواله دریافتی بانکی از", "N_Up_1020600"), item("- رسید پرداختی بانکی به", "N_Up_1020700"),
               item("جستجو،ویرایش یا حذف نقد و بانک", "N_Up_1020900"), noAction("پرداخت چک")}),
        group("RzGroup_Chek", "چک و خزانه", false,
              {item("- پرداخت چک                   (Alt+L)", "N_Up_1030100"),
               item("گزارش ،عمليات چک پرداختي", "N_Up_1030200"),
               item("عمليات گروهی روي چک پرداختي", "N_Up_1030300"),
               item("- دريافت چک                    (Alt+R)", "N_Up_1030500"),
               item("گزارش ،عمليات چک دریافتی", "N_Up_1030600"),
               item("عمليات گروهی روي چک دریافتی", "N_Up_1030700"), item("- راس گيري چک", "N_Up_1030900")}),
        group("RzGroup_Stuff", "عمليات کالا و انبار", false,
              {item("- فاکتور فروش                  (Alt+ 1)", "N_Up_1050100"),
               item("برگشت ازفروش             (Alt + 3)", "N_Up_1050200"),
               item("- فاکتور خريد                   (Alt + 2)", "N_Up_1050400"),
               item("برگشت از خريد               (Alt + 4)", "N_Up_1050500"),
               item("پیش فاکتور فروش           (Alt + 6)", "N_Up_1050700"),
               item("پیش فاکتور خرید             (Alt + 7)", "N_Up_1050800"),
               item("تسویه پیش فاکتور            (Alt+8)", "N_Up_1050900"),
               noAction("سفارش فروش                (Alt+O)"), noAction("سفارش خرید                   (Alt+K)"),
               item("حواله انبار", "N_Up_1060100"), item("رسید انبار", "N_Up_1060200"),
               item("تعدیلات انبار                   (Alt+H)", "N_Up_1060400"),
               item("جا به جابی بین انبار          (Alt+N)", "N_Up_1060600"),
               item(" جستجو، حذف یا ويرايش فاکتورها  (Alt+ 9)", "N_Up_1051100"),
               item("گردش کلی فاکتورها", "N_Up_4060200"),
               item("- جستجو، حذف یا ویرایش عملیات انبار", "N_Up_1061000")}),
        group("RzGroup_Movadian", "عملیات سامانه مودیان", false,
              {item("مشخصات شرکت (مودی)", "N_Up_1090100"), item("ساخت مشتری (خریدار)", "N_Up_2060100"),
               item("ویرایش گروهی مشخصات مشتریان", "N_Up_2010600"), item("ساخت کالا یا خدمات", "N_Up_3010200"),
               item("تعریف واحد کالا یا خدمات", "N_Up_3130100"),
               item("ویرایش گروهی مشخصات کالاها", "N_Up_3040200"),
               item("ورود فاکتور از فایل اکسل", "N_Up_1051500"), item("ثبت فاکتور فروش (Alt+1)", "N_Up_1050100"),
               item("ارسال به سامانه مودیان", "N_Up_1200100"),
               item("گزارش ریزگردش فاکتورها (Ctrl+5)", "N_Up_4060100"),
               item(" جستجو، حذف یا ويرايش فاکتورها  (Alt+ 9)", "N_Up_1051100")}),
        group("RzGroup1", "عملیات اسناد", false, {}),
        group("RzGroup_RepAcc", "گزارش تفصیل حساب ها", true,
              {{QStringLiteral("گزارش حساب      (Shift+1)"), QString(), true},
               item("مانده حساب ها    (Ctrl+2)", "N_Up_4020700")}),
        group("RzGroup_RepChek", "گزارش چک و خزانه", true,
              {item("چک هاي پرداختي   (Ctrl+6)", "N_Up_4040100"), item("چک هاي دريافتي   (Ctrl+7)", "N_Up_4040200")}),
        group("RzGroup_RepStuff", "گزارش کالا در فاکتورها", true,
              {item("کاردکس کالا           (Ctrl+4)", "N_Up_4070500"),
               item("ریزگردش فاکتور ها  (Ctrl+5)", "N_Up_4060100")}),
        group("RzGroup_RepTools", "اطلاعات", true,
              {item("تفصیل شناور          (Alt+C)", "N_Up_2010300"),
               item("دفتر تلفن              (Ctrl+N)", "N_Up_5020100")}),
    };
}

} // namespace

const QList<GroupBarTable::Group> &GroupBarTable::groups()
{
    // Built at the first call and kept until the program ends, so callers may hold references into
    // it.
    static const QList<Group> all = build();
    return all;
}
