/*
 * Builds the settings window for store documents by handing one filled-in layout description to
 * the shared WorkSettingForm base, and puts two goods-cost lists on top of it. The constructor
 * gives the layout to the base and then starts buildUi; after that buildTopExtras supplies the two
 * lists, loadExtras selects their items from the goods records and saveExtras writes the selection
 * back. A stored cost code is the item's position plus one, so the order of the items is part of
 * the data format.
 */
#include "goods/TForm_SettingWorkStore.h"

#include "hub/records/GoodsRecords.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

using S = WorkSettingLayout::Switch;

// Without a stored row the hub costs goods by the purchase price alone and
// the floating average, so the lists show those.
constexpr int kDefaultTypeFee = 1;
// Both defaults are codes counted from 1, not list positions: 2 becomes position 1, the floating
// average.
constexpr int kDefaultAvgFee = 2;

// Runs while the constructor is still preparing the base, before any member of the form exists, so
// it must stay independent of the form object and use only its static constants.
WorkSettingLayout storeLayout()
{
    WorkSettingLayout l;
    l.formName = u"Form_SettingWorkStore"_s;
    l.caption = u"تنظیمات عملیات کالا در انبار"_s;
    l.kindGroupName = u"RzGroup_KindStore"_s;
    l.kindGroupCaption = u"نوع عملیات انبار"_s;
    // Each entry ties a kind code to the caption and object name of its radio button; the request
    // kind alone sets the fourth value.
    l.kinds = {
        {TForm_SettingWorkStore::kReceiptKind, u"رسید ورود به انبار"_s, u"Radio_TReceiptStore"_s},
        {TForm_SettingWorkStore::kOrderKind, u"حواله خروج از انبار"_s, u"Radio_TOrderStore"_s},
        {TForm_SettingWorkStore::kAdjustmentKind, u"تعدیلات انبار"_s, u"Radio_TMinussPluss"_s},
        {TForm_SettingWorkStore::kRequestKind, u"درخواست کالا از انبار"_s, u"Radio_TOrderSale"_s, true},
        {TForm_SettingWorkStore::kTransferKind, u"جابه جایی انبار"_s, u"Radio_TStoreInpOut"_s},
    };
    l.rangeCaption = u"پیش فرض بازه تاریخ در گزارش عملیات انبار از"_s;
    l.pagesName = u"RzPage_WorkStuffSetting"_s;
    l.mainPage = {u"TabSheet_MainStuff"_s, u"گزینه های اصلی"_s};
    l.rowsPage = {u"TabSheet_RowDetails"_s, u" کالا و جدول"_s};
    l.printPage = {u"TabSheet_PrintPayment"_s, u"چاپ و تسویه"_s};
    // The first string of a switch names the setting and the second is its caption. A third string
    // gives the check box an object name of its own, as ShowIDWorkInput does, and an empty {}
    // skips it where only the fourth value is to be set.
    l.mainSwitches = {
        S{u"SeparationDoc4Acc"_s, u"ردیف سند حسابداری جداگانه برای هر جزئیات فاکتور"_s},
        S{u"ShowPaperNum"_s, u"شماره حواله"_s},
        S{u"ChangeDate"_s, u"تاریخ"_s},
        S{u"ShowShakhesNameAcc"_s, u"شاخص و نام حساب"_s},
        S{u"ShowDescAcc"_s, u"شرح حساب"_s},
        S{u"SelectedAcc"_s, u"طرف حساب پیش فرض"_s},
        S{u"ShowTelAddressAcc"_s, u"تلفن و نشانی حساب"_s},
        S{u"ShowRemainAcc"_s, u"آخرین وضعیت حساب"_s},
        S{u"ShowPicAcc"_s, u"تصویر دارنده حساب"_s},
        S{u"ShowPhoneAdd"_s, u"دکمه باشگاه مشتریان"_s, {}, true},
        S{u"ShowCreateAcc"_s, u"دکمه ساخت حساب"_s},
        S{u"ShowCopyWorkStuff"_s, u"رونوشت (کپی / انتقال) عملیات"_s},
        S{u"ShowSeller"_s, u"بازاریاب"_s},
        S{u"AutoNewFactore"_s, u"فاکتور جدید خودکار"_s},
        S{u"SaveFromGrid"_s, u"ذخیره مستقیم از جدول"_s},
        S{u"ShowDesc"_s, u"توضیح"_s},
        S{u"ShowTrans"_s, u"تحویل گیرنده"_s},
        S{u"ShowDriverCar"_s, u"راننده"_s},
        S{u"ShowDistribution"_s, u"پخش کننده"_s},
        S{u"ShowCarNum"_s, u"شماره  پلاک خودرو"_s},
        S{u"ShowCentFinal"_s, u"تخفیف در پایان"_s},
        S{u"ShowTaxFinal"_s, u"مالیات در پایان"_s},
        S{u"ShowMinusPluss"_s, u"اضافات و کسورات"_s},
        S{u"ShowDecisiveNum"_s, u"شماره قطعی"_s},
        S{u"ShowIDWorkInput"_s, u"شناسه"_s, u"RzCheck_ShowIDWokInput"_s},
        S{u"ShowInsFromCallerID"_s, u"دکمه از تلفن"_s, {}, true},
        S{u"SaveDoc4Work"_s, u"ثبت سند حسابداری"_s},
        S{u"DecisiveTypeDoc"_s, u"ثبت سند برای بهای تمام شده"_s},
    };
    l.rowSwitches = WorkSettingLayout::rowTabSwitches(u"RzChec_DefaultStoreKeyNum"_s);
    l.printSwitches = WorkSettingLayout::printTabSwitches();
    l.copyCount = {u"محدودیت در انجام رونوشت (انتقال عملیات) به عملیات دیگر به تعداد"_s, u"RzCheck_CopyCount"_s,
                   u"Ed_CopyCount"_s, 4};
    l.autoNumber = {u"شماره حواله خودکار"_s, u"RzCheck_PaperNumAuto"_s, u"Ed_PaperNumAuto"_s, 7};
    l.autoNumberNote =
        u"(شماره حواله براساس شماره وارده در این بخش و یا بزرگترین شماره حواله ثبت شده، خودکار بیشتر میشود )"_s;
    l.dueDays = {u"سررسید تسویه(روزه)"_s, u"RzCheck_ShowDatePayment"_s, u"Ed_ShowDatePayment"_s, 3};
    l.dueDaysBoxHidden = true;
    l.roundCaption = u"تعداد رقم برای گرد شدن مبلغ فاکتور"_s;
    l.files = WorkSettingLayout::paperFiles();
    l.designButtons = true;
    l.printers = WorkSettingLayout::paperPrinters(u"چاپگر برگه فیش"_s);
    l.highestShownLevel = 7;
    l.size = QSize(760, 660);
    return l;
}

} // namespace

// The callbacks are moved into the base, while goods is kept by reference and must outlive the
// form.
TForm_SettingWorkStore::TForm_SettingWorkStore(HubEnvironment &env, GoodsRecords &goods, SettingsReader reader,
                                               const PrinterList &printers, StoreFiller stores, SavedHook saved,
                                               QWidget *parent)
    : WorkSettingForm(storeLayout(), env, std::move(reader), printers, std::move(stores), std::move(saved), parent),
      m_goods(goods)
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Called here and not left to the base constructor: while the base is being constructed, a
    // virtual call such as buildTopExtras would not reach this class's override.
    buildUi();
}

// The lists are children of the returned box and go away with it. loadExtras and saveExtras use
// both pointers unchecked, so this has to run before either of them.
QWidget *TForm_SettingWorkStore::buildTopExtras()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_avgFee = new QComboBox(box);
    m_avgFee->setObjectName(u"RzCombo_AvgFee"_s);
    // By position these are the codes 1 last purchase, 2 floating average and 3 last sale. Sorting
    // the items or inserting one in between would change the meaning of values already stored.
    m_avgFee->addItems({u"آخرین خرید"_s, u"میانگین شناور"_s, u"آخرین فروش"_s});
    m_typeFee = new QComboBox(box);
    m_typeFee->setObjectName(u"RzCombo_TypeFee"_s);
    // Codes 1 to 5. The later items read on from the first, the purchase price: 2 adds the
    // discount, 3 discount and tax, 4 discount with additions and deductions, 5 all of them.
    m_typeFee->addItems({u"بهای خرید"_s, u"و تخفیف"_s, u"و تخفیف و مالیات"_s, u"و تخفیف، اضافات و کسورات"_s,
                         u"و تخفیف، مالیات، اضافات و کسورات"_s});
    grid->addWidget(new QLabel(u"روش بهای میانگین کالا"_s, box), 0, 0);
    grid->addWidget(m_avgFee, 0, 1);
    grid->addWidget(new QLabel(u"گزینه های تاثیر گذار در بهای میانگین"_s, box), 1, 0);
    grid->addWidget(m_typeFee, 1, 1);
    // The empty third column takes the spare width, so the lists are not stretched across the
    // form.
    grid->setColumnStretch(2, 1);
    return box;
}

// The cost settings are the company's: every user reads the same values.
void TForm_SettingWorkStore::loadExtras(const TSettingWorkStuff &)
{
    m_goods.PRO_Setting4_Stuff();
    const TSetting4_Stuff &cost = m_goods.Setting4_Stuff;
    // Code 3 selects position 2; a code of 0 falls back to the default 1 and so to position 0. A
    // code past the last item leaves the list without a selection, which saveExtras then passes on
    // as 0.
    m_typeFee->setCurrentIndex((cost.ID_TypeFee > 0 ? cost.ID_TypeFee : kDefaultTypeFee) - 1);
    m_avgFee->setCurrentIndex((cost.ID_AvgFee > 0 ? cost.ID_AvgFee : kDefaultAvgFee) - 1);
}

// An unchosen list passes 0, which keeps the stored value.
void TForm_SettingWorkStore::saveExtras()
{
    // A list without a selection reports -1, hence the 0; its first item reports 0 and is written
    // as 1. The chosen user goes along with the write, although loadExtras reads without naming
    // one.
    m_goods.PRO_CreateEdit_Setting4_Stuff(m_typeFee->currentIndex() + 1, QString(), m_avgFee->currentIndex() + 1,
                                          UserID_4WorkThis);
    // Repeats the read that loadExtras starts with, so that the shared Setting4_Stuff record is
    // refreshed after the write.
    m_goods.PRO_Setting4_Stuff();
}
