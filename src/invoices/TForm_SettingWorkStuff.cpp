/*
 * Sets up the settings window of the invoice forms and adds the options that the shared settings
 * body lacks. invoiceLayout describes the window as data (kinds, pages, switches, templates and
 * printers), and the constructor hands it to WorkSettingForm before asking for the widgets to be
 * built. The add methods create the extra widgets, loadExtras shows a stored record in them and
 * fillExtras turns them back into procedure parameters. The two lists are stored as the entry's
 * index plus 10, so the order of their entries is part of the stored format.
 */
#include "invoices/TForm_SettingWorkStuff.h"

#include "hub/settings/WorkSettingRules.h"
#include "platform/data/DataSet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

using S = WorkSettingLayout::Switch;

// The names in the layout are plain strings, so a spelling mistake compiles and shows only at run
// time. Lists taken from the WorkSettingLayout helpers are assigned first and extended afterwards,
// since a later assignment would throw the added entries away.
WorkSettingLayout invoiceLayout()
{
    WorkSettingLayout l;
    l.formName = u"Form_SettingWorkStuff"_s;
    l.caption = u"تنظيمات پنجره فاکتورها"_s;
    l.kindGroupName = u"RzRadioGroup_Kind"_s;
    l.kindGroupCaption = u"  نوع فاکتور    "_s;
    const QList<QPair<int, QString>> kinds{
        {6, u"فروش"_s},         {7, u"خريد"_s},         {15, u"برگشت فروش"_s}, {16, u"برگشت خريد"_s},
        {62, u"پیش ف. فروش"_s}, {72, u"پیش ف. خرید"_s}, {63, u"سفارش فروش"_s}, {73, u"سفارش خرید"_s}};
    for (const auto &[kind, caption] : kinds)
        l.kinds << WorkSettingLayout::Kind{kind, caption, u"Radio_Kind%1"_s.arg(kind)};
    l.rangeCaption = u"پیش فرض بازه تاریخ در گزارش فاکتورها از"_s;
    l.pagesName = u"RzPageControl_Main"_s;
    l.mainPage = {u"TabSheet_Main"_s, u"گزینه های اصلی"_s};
    l.rowsPage = {u"TabSheet_Rows"_s, u"ردیف کالا و جدول"_s};
    l.printPage = {u"TabSheet_Print"_s, u"چاپ و تسویه"_s};
    l.mainSwitches = {
        S{u"ShowPaperNum"_s, u"شماره حواله"_s},
        S{u"ChangeDate"_s, u"تاریخ"_s},
        S{u"ShowShakhesNameAcc"_s, u"شاخص و نام حساب"_s},
        S{u"ShowDescAcc"_s, u"شرح حساب"_s},
        S{u"SelectedAcc"_s, u"طرف حساب پیش فرض"_s},
        S{u"ShowTelAddressAcc"_s, u"تلفن و نشانی حساب"_s},
        S{u"ShowRemainAcc"_s, u"آخرین وضعیت حساب"_s},
        S{u"ShowPicAcc"_s, u"تصویر دارنده حساب"_s},
        S{u"ShowPhoneAdd"_s, u"دکمه باشگاه مشتریان"_s},
        S{u"ShowCreateAcc"_s, u"دکمه ساخت حساب"_s},
        S{u"ShowCopyWorkStuff"_s, u"کپی / انتقال عملیات"_s},
        S{u"ShowSeller"_s, u"همکار فاکتور (بازاریاب)"_s},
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
        S{u"ShowIDWorkInput"_s, u"شناسه"_s},
        S{u"ShowInsFromCallerID"_s, u"دکمه دریافت از تلفن"_s},
        S{u"SaveDoc4Work"_s, u"ثبت سند حسابداری"_s},
        S{u"SeparationDoc4Acc"_s, u"ردیف سند حسابداری جداگانه برای هر جزئیات فاکتور"_s},
        S{u"DecisiveTypeDoc"_s, u"ثبت سند برای بهای تمام شده"_s},
        S{u"SmsPhoneAdd"_s, u"پیامک عضویت باشگاه"_s},
        // Kept in the row and written back as read; the user never sees it.
        S{u"SmsOrderTime"_s, u"پیامک زمان انتظار"_s, {}, true},
    };
    l.rowSwitches = WorkSettingLayout::rowTabSwitches(u"RzCheck_ShowDefaultStoreKeyNum"_s);
    l.printSwitches = WorkSettingLayout::printTabSwitches();
    l.copyCount = {u"محدودیت تعداد کپی  به عملیات دیگر"_s, u"RzCheck_CopyCount"_s, u"Ed_CopyCount"_s, 4};
    l.autoNumber = {u"شروع شماره حواله خودکار"_s, u"RzCheck_AutoPapaerNumber"_s, u"Ed_Number4AutoPapaerNumber"_s, 7};
    l.autoNumberNote = u"(شروع شماره از شماره وارده و یا بزرگترین شماره حواله ثبت شده، میباشد )"_s;
    l.dueDays = {u"سررسید تسویه(روزه)"_s, u"RzCheck_ShowDatePayment"_s, u"Ed_Day4Payment"_s, 3};
    l.roundCaption = u"تعداد رقم گرد شدن مبلغ"_s;
    l.files = WorkSettingLayout::paperFiles();
    l.files << S{u"PrintFileName4Booth"_s, u"فایل رسید غرفه"_s} << S{u"PrintFileName4Award"_s, u"فایل جایزه خرید"_s}
            << S{u"PrintPaper4TouchGroupStuff"_s, u"فایل رسیدسفارش"_s};
    l.designButtons = true;
    l.printers = WorkSettingLayout::paperPrinters(u"چاپگر فیش"_s);
    // addPrintExtras and loadExtras find their rows by the first string of these entries, so
    // PrinterFileName4Booth and PrinterFileName4Award have to stay spelled the same in both
    // places.
    l.printers << WorkSettingLayout::Printer{u"PrinterFileName4Booth"_s, u"چاپگر رسید غرفه"_s,
                                             u"RzCheck_PrintPayment4Booth"_s}
               << WorkSettingLayout::Printer{u"PrinterFileName4Award"_s, u"چاپگر جایزه خرید"_s, u"RzCheck_PrintAward"_s}
               << WorkSettingLayout::Printer{u"PrinterPaper4TouchGroupStuff"_s, u"چاپگر سفارش"_s,
                                             u"RzCheck_PrinterPaper4TouchGroupStuff"_s};
    l.size = QSize(760, 620);
    return l;
}

} // namespace

TForm_SettingWorkStuff::TForm_SettingWorkStuff(HubEnvironment &env, SettingsReader reader,
                                               const PrinterList &printers, StoreFiller stores, SavedHook saved,
                                               QWidget *parent)
    : WorkSettingForm(invoiceLayout(), env, std::move(reader), printers, std::move(stores), std::move(saved), parent)
{
    // Building waits for this constructor's body because virtual calls reach the overrides below
    // only once the base part is complete; made from the base constructor, they would not arrive
    // here.
    buildUi();
}

// Each pair takes one grid row, and row is advanced through the reference so that whatever the
// caller adds next can start below these two.
void TForm_SettingWorkStuff::addMainExtras(QWidget *page, QGridLayout *grid, int &row)
{
    // The entries are stored as 10 to 13 in this order, so a new one belongs at the end; inserting
    // it earlier would change the meaning of saved settings.
    m_orderType = addListPair(page, u"RzCheck_OrderTypeSetting_Resturan"_s, u"نوع سفارش (کترینگ)"_s,
                              u"RzCombo_OrderTypeSetting_Resturan"_s,
                              {u"عادی"_s, u"سالن"_s, u"بیرون بر"_s, u"پیک"_s});
    grid->addWidget(m_orderType.box, row, 0);
    grid->addWidget(m_orderType.list, row++, 1);
    grid->addWidget(new QLabel(u"پیامک تشکر"_s, page), row, 0);
    m_sms = new QComboBox(page);
    m_sms->setObjectName(u"RzCombo_SendSms"_s);
    // The two blank entries can be chosen too and are then saved as 13 and 14; they also raise the
    // count that loadExtras passes to entryOf to 5.
    m_sms->addItems({u"خیر"_s, u"همیشه"_s, u"اولین خرید"_s, QString(), QString()});
    grid->addWidget(m_sms, row++, 1);
}

void TForm_SettingWorkStuff::addPrintExtras(QWidget *page, QBoxLayout *layout)
{
    auto *line = new QHBoxLayout;
    line->addWidget(new QLabel(u"مبلغ برای چاپ برگه جایزه"_s, page));
    m_fee4Award = addNumberEdit(page, u"Ed_Fee4Award"_s, 11);
    // The pattern admits commas beside digits because loadExtras fills the field with a grouped
    // amount, and it accepts an empty field as well.
    m_fee4Award->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), m_fee4Award));
    line->addWidget(m_fee4Award, 1);
    layout->addLayout(line);
    // The booth slip's printer tick is a stored switch of its own.
    registerSwitch(u"PrintPayment4Booth"_s, printerRow(u"PrinterFileName4Booth"_s).box);
    // The clicked signal comes from the user's press and not from setChecked, so ticking or
    // unticking the box in code leaves the amount alone.
    connect(printerRow(u"PrinterFileName4Award"_s).box, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            m_fee4Award->setText(u"0"_s);
    });
}

void TForm_SettingWorkStuff::loadExtras(const TSettingWorkStuff &s)
{
    m_fee4Award->setText(WorkSettingRules::withSeparators(s.Fee4Award));
    m_orderType.list->setCurrentIndex(
        WorkSettingRules::entryOf(s.OrderTypeSetting_Resturan, 10, m_orderType.list->count()));
    // Values from 11 up tick the box, as 10 is what fillExtras writes for an unticked one. A
    // stored 12 was saved from the third entry and comes back ticked.
    m_orderType.box->setChecked(s.OrderTypeSetting_Resturan >= 11);
    m_sms->setCurrentIndex(WorkSettingRules::entryOf(s.SendSms, 10, m_sms->count()));
    printerRow(u"PrinterFileName4Award"_s).box->setEnabled(false);
}

void TForm_SettingWorkStuff::fillExtras(ProcParams &p)
{
    using W = WorkSettingRules;
    p.set(u"@Fee4Award_In"_s, W::amountOf(m_fee4Award->text()));
    // Unticked and ticked on the first entry both give 10; ticked on the fourth gives 3 + 10 = 13.
    p.set(u"@OrderTypeSetting_Resturan_In"_s,
          m_orderType.box->isChecked() ? m_orderType.list->currentIndex() + 10 : 10);
    // An unchosen list stores "no" rather than a value below the list.
    p.set(u"@SendSms_In"_s, qMax(m_sms->currentIndex(), 0) + 10);
}
