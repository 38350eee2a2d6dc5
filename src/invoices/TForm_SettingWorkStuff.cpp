#include "invoices/TForm_SettingWorkStuff.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/users/TableKUsers.h"
#include "invoices/InvoiceSettingRules.h"
#include "platform/data/DataSet.h"
#include "platform/report/PrinterList.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDataSetCode = 687851;
constexpr int kWorkId = 885544;

struct KindRadio
{
    int kind;
    const char16_t *caption;
};

const KindRadio kKindRadios[] = {
    {6, u"فروش"},         {7, u"خريد"},         {15, u"برگشت فروش"}, {16, u"برگشت خريد"},
    {62, u"پیش ف. فروش"}, {72, u"پیش ف. خرید"}, {63, u"سفارش فروش"}, {73, u"سفارش خرید"},
};

struct SwitchRow
{
    const char *column;
    const char16_t *caption;
};

const SwitchRow kMainSwitches[] = {
    {"ShowPaperNum", u"شماره حواله"},
    {"ChangeDate", u"تاریخ"},
    {"ShowShakhesNameAcc", u"شاخص و نام حساب"},
    {"ShowDescAcc", u"شرح حساب"},
    {"SelectedAcc", u"طرف حساب پیش فرض"},
    {"ShowTelAddressAcc", u"تلفن و نشانی حساب"},
    {"ShowRemainAcc", u"آخرین وضعیت حساب"},
    {"ShowPicAcc", u"تصویر دارنده حساب"},
    {"ShowPhoneAdd", u"دکمه باشگاه مشتریان"},
    {"ShowCreateAcc", u"دکمه ساخت حساب"},
    {"ShowCopyWorkStuff", u"کپی / انتقال عملیات"},
    {"ShowSeller", u"همکار فاکتور (بازاریاب)"},
    {"AutoNewFactore", u"فاکتور جدید خودکار"},
    {"SaveFromGrid", u"ذخیره مستقیم از جدول"},
    {"ShowDesc", u"توضیح"},
    {"ShowTrans", u"تحویل گیرنده"},
    {"ShowDriverCar", u"راننده"},
    {"ShowDistribution", u"پخش کننده"},
    {"ShowCarNum", u"شماره  پلاک خودرو"},
    {"ShowCentFinal", u"تخفیف در پایان"},
    {"ShowTaxFinal", u"مالیات در پایان"},
    {"ShowMinusPluss", u"اضافات و کسورات"},
    {"ShowDecisiveNum", u"شماره قطعی"},
    {"ShowIDWorkInput", u"شناسه"},
    {"ShowInsFromCallerID", u"دکمه دریافت از تلفن"},
    {"SaveDoc4Work", u"ثبت سند حسابداری"},
    {"SeparationDoc4Acc", u"ردیف سند حسابداری جداگانه برای هر جزئیات فاکتور"},
    {"DecisiveTypeDoc", u"ثبت سند برای بهای تمام شده"},
    {"SmsPhoneAdd", u"پیامک عضویت باشگاه"},
    {"SmsOrderTime", u"پیامک زمان انتظار"},
};

const SwitchRow kRowSwitches[] = {
    {"AutoPlussValued", u"بیشتر شدن خودکار مقدار"},
    {"ShowStuffNoValue", u"نمایش کالای بدون موجودی"},
    {"ValueNegative", u"ثبت کالاباموجودی منفی"},
    {"FeeNegative", u"کالابا بها کمتر ازمیانگین .خ"},
    {"ShowTollRow", u"عوارض در جدول"},
    {"ShowTaxRow", u"مالیات در جدول"},
    {"ShowCentRow", u"تخفیف در جدول"},
    {"ShowStuffSerial", u"سریال کالا در جدول"},
    {"ShowUnit02", u"نمایش واحد دو"},
    {"EditFeeUnit01", u"ویرایش بهای کالا"},
    {"ShowSellerRow", u"بازاریاب در جدول"},
    {"ShowRowDesc", u"توضیح در جدول"},
    {"ShowProfitLosses_AVG", u"سود و زیان(میانگین.خ)"},
    {"ShowProfitLosses_LastBuy", u"سود وزیان(آخرین خرید)"},
    {"ShowPlusMinusValueRow", u"کم و زیاد مقدار در جدول"},
    {"ShowDetailStuff", u"نمایش جزئیات کالا"},
    {"ShowDefaultStoreKeyNum", u"نمایش انبار کالا پیش فرض"},
};

const SwitchRow kPrintSwitches[] = {
    {"ShowPayment", u"نمایش تسویه فاکتور"},
    {"ShowErrorFalseFeePayment", u"هشدار ناهمخوانی مبلغ در تسویه با جمع فاکتور"},
    {"PrintAfterSave", u"چاپ خودکار فاکتور"},
    {"ShowPreview", u"پیش نمایش چاپ"},
    {"ChoicePrinter", u"انتخاب چاپگر"},
    {"ShowPrint", u"پرسش برای چاپ"},
};

const SwitchRow kFileRows[] = {
    {"PrintFileNameA4", u"فایل برگه A4"},         {"PrintFileNameA5", u"فایل برگه A5"},
    {"PrintFileNameA6", u"فایل برگه فیش"},        {"PrintFileNameLegal", u"فایل فاکتورقانونی"},
    {"PrintFileName4Booth", u"فایل رسید غرفه"},   {"PrintFileName4Award", u"فایل جایزه خرید"},
    {"PrintPaper4TouchGroupStuff", u"فایل رسیدسفارش"},
};

struct PrinterRow
{
    const char *box;
    const char16_t *caption;
    const char *column;
};

const PrinterRow kPrinterRows[] = {
    {"RzCheck_PrinterFileNameA4", u"چاپگر برگه A4", "PrinterFileNameA4"},
    {"RzCheck_PrinterFileNameA5", u"چاپگر برگه A5", "PrinterFileNameA5"},
    {"RzCheck_PrinterFileNameA6", u"چاپگر فیش", "PrinterFileNameA6"},
    {"RzCheck_PrinterFileNameLegal", u"چاپگر قانونی", "PrinterFileNameLegal"},
    {"RzCheck_PrintPayment4Booth", u"چاپگر رسید غرفه", "PrinterFileName4Booth"},
    {"RzCheck_PrintAward", u"چاپگر جایزه خرید", "PrinterFileName4Award"},
    {"RzCheck_PrinterPaper4TouchGroupStuff", u"چاپگر سفارش", "PrinterPaper4TouchGroupStuff"},
};

// The record's numeric fields by column, for the plain switches.
qint32 switchOf(const TSettingWorkStuff &s, const QString &column)
{
    using R = TSettingWorkStuff;
    static const QHash<QString, qint16 R::*> shorts{
        {u"SaveDoc4Work"_s, &R::SaveDoc4Work}, {u"DecisiveTypeDoc"_s, &R::DecisiveTypeDoc},
        {u"SeparationDoc4Acc"_s, &R::SeparationDoc4Acc}, {u"ShowPaperNum"_s, &R::ShowPaperNum},
        {u"ChangeDate"_s, &R::ChangeDate}, {u"ShowShakhesNameAcc"_s, &R::ShowShakhesNameAcc},
        {u"ShowDescAcc"_s, &R::ShowDescAcc}, {u"ShowTelAddressAcc"_s, &R::ShowTelAddressAcc},
        {u"ShowPicAcc"_s, &R::ShowPicAcc}, {u"ShowPhoneAdd"_s, &R::ShowPhoneAdd},
        {u"ShowCreateAcc"_s, &R::ShowCreateAcc}, {u"ShowCopyWorkStuff"_s, &R::ShowCopyWorkStuff},
        {u"AutoNewFactore"_s, &R::AutoNewFactore}, {u"ShowRemainAcc"_s, &R::ShowRemainAcc},
        {u"ShowSeller"_s, &R::ShowSeller}, {u"ShowDistribution"_s, &R::ShowDistribution},
        {u"ShowDriverCar"_s, &R::ShowDriverCar}, {u"ShowStuffNoValue"_s, &R::ShowStuffNoValue},
        {u"AutoPlussValued"_s, &R::AutoPlussValued}, {u"ValueNegative"_s, &R::ValueNegative},
        {u"FeeNegative"_s, &R::FeeNegative}, {u"ShowUnit02"_s, &R::ShowUnit02},
        {u"EditFeeUnit01"_s, &R::EditFeeUnit01}, {u"ShowStuffSerial"_s, &R::ShowStuffSerial},
        {u"ShowCentRow"_s, &R::ShowCentRow}, {u"ShowTaxRow"_s, &R::ShowTaxRow},
        {u"ShowTollRow"_s, &R::ShowTollRow}, {u"ShowSellerRow"_s, &R::ShowSellerRow},
        {u"ShowProfitLosses_AVG"_s, &R::ShowProfitLosses_AVG},
        {u"ShowProfitLosses_LastBuy"_s, &R::ShowProfitLosses_LastBuy},
        {u"ShowPlusMinusValueRow"_s, &R::ShowPlusMinusValueRow}, {u"ShowRowDesc"_s, &R::ShowRowDesc},
        {u"ShowDesc"_s, &R::ShowDesc}, {u"ShowTrans"_s, &R::ShowTrans}, {u"ShowCarNum"_s, &R::ShowCarNum},
        {u"ShowDatePayment"_s, &R::ShowDatePayment}, {u"ShowCentFinal"_s, &R::ShowCentFinal},
        {u"ShowTaxFinal"_s, &R::ShowTaxFinal}, {u"ShowMinusPluss"_s, &R::ShowMinusPluss},
        {u"ShowDetailStuff"_s, &R::ShowDetailStuff}, {u"ShowPayment"_s, &R::ShowPayment},
        {u"ShowErrorFalseFeePayment"_s, &R::ShowErrorFalseFeePayment}, {u"SaveFromGrid"_s, &R::SaveFromGrid},
        {u"PrintAfterSave"_s, &R::PrintAfterSave}, {u"ShowPreview"_s, &R::ShowPreview},
        {u"ChoicePrinter"_s, &R::ChoicePrinter}, {u"ShowPrint"_s, &R::ShowPrint},
        {u"PrintAward"_s, &R::PrintAward}, {u"PrintPayment4Booth"_s, &R::PrintPayment4Booth},
        {u"ShowDecisiveNum"_s, &R::ShowDecisiveNum}, {u"ShowIDWorkInput"_s, &R::ShowIDWorkInput},
        {u"AutoPapaerNumber"_s, &R::AutoPapaerNumber}, {u"ShowInsFromCallerID"_s, &R::ShowInsFromCallerID},
        {u"AutoFeeStuff"_s, &R::AutoFeeStuff}, {u"SmsPhoneAdd"_s, &R::SmsPhoneAdd},
        {u"SmsOrderTime"_s, &R::SmsOrderTime}};
    if (column == u"SelectedAcc"_s)
        return s.SelectedAcc;
    if (column == u"ShowDefaultStoreKeyNum"_s)
        return s.ShowDefaultStoreKeyNum;
    return s.*shorts.value(column);
}

QString textOf(const TSettingWorkStuff &s, const QString &column)
{
    using R = TSettingWorkStuff;
    static const QHash<QString, QString R::*> texts{
        {u"PrintFileNameA4"_s, &R::PrintFileNameA4},
        {u"PrintFileNameA5"_s, &R::PrintFileNameA5},
        {u"PrintFileNameA6"_s, &R::PrintFileNameA6},
        {u"PrintFileNameLegal"_s, &R::PrintFileNameLegal},
        {u"PrintFileName4Booth"_s, &R::PrintFileName4Booth},
        {u"PrintFileName4Award"_s, &R::PrintFileName4Award},
        {u"PrintPaper4TouchGroupStuff"_s, &R::PrintPaper4TouchGroupStuff},
        {u"PrinterFileNameA4"_s, &R::PrinterFileNameA4},
        {u"PrinterFileNameA5"_s, &R::PrinterFileNameA5},
        {u"PrinterFileNameA6"_s, &R::PrinterFileNameA6},
        {u"PrinterFileNameLegal"_s, &R::PrinterFileNameLegal},
        {u"PrinterFileName4Booth"_s, &R::PrinterFileName4Booth},
        {u"PrinterFileName4Award"_s, &R::PrinterFileName4Award},
        {u"PrinterPaper4TouchGroupStuff"_s, &R::PrinterPaper4TouchGroupStuff}};
    return s.*texts.value(column);
}

QString parameterOf(const QString &column)
{
    return u"@"_s + column + u"_In"_s;
}

QStringList priceSources()
{
    return {u"فروش 1"_s,      u"فروش 2"_s,       u"فروش 3"_s,        u"فروش 4"_s,
            u"آخرین فروش"_s, u"آخرین خرید"_s, u"میانگین خرید"_s};
}

} // namespace

TForm_SettingWorkStuff::TForm_SettingWorkStuff(HubEnvironment &env, SettingsReader reader,
                                               const PrinterList &printers, StoreFiller stores, SavedHook saved,
                                               QWidget *parent)
    : QWidget(parent), m_env(env), m_reader(std::move(reader)), m_printers(printers),
      m_fillStores(std::move(stores)), m_saved(std::move(saved))
{
    setObjectName(u"Form_SettingWorkStuff"_s);
    setWindowTitle(u"تنظيمات پنجره فاکتورها"_s);
    buildUi();
}

void TForm_SettingWorkStuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_users = new QComboBox(this);
    m_users->setObjectName(u"RzCombo_User"_s);
    top->addWidget(m_users, 1);
    layout->addLayout(top);
    layout->addWidget(buildKindGroup());
    layout->addWidget(buildRange());

    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"RzPageControl_Main"_s);
    pages->setTabPosition(QTabWidget::East);
    // Pages scroll where the screen is smaller than their content.
    const auto scrolled = [](QWidget *page) {
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        return area;
    };
    pages->addTab(scrolled(buildMainPage()), u"گزینه های اصلی"_s);
    pages->addTab(scrolled(buildRowsPage()), u"ردیف کالا و جدول"_s);
    pages->addTab(scrolled(buildPrintPage()), u"چاپ و تسویه"_s);
    layout->addWidget(pages, 1);

    auto *commands = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    m_status = new QLabel(u"--"_s, this);
    m_status->setObjectName(u"Lab_Status"_s);
    commands->addWidget(save);
    commands->addWidget(close);
    commands->addWidget(m_status, 1);
    layout->addLayout(commands);

    connect(save, &QPushButton::clicked, this, &TForm_SettingWorkStuff::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_users, &QComboBox::activated, this, &TForm_SettingWorkStuff::userChanged);
    resize(760, 620);
}

QWidget *TForm_SettingWorkStuff::buildKindGroup()
{
    auto *group = new QGroupBox(u"  نوع فاکتور    "_s, this);
    group->setObjectName(u"RzRadioGroup_Kind"_s);
    auto *grid = new QGridLayout(group);
    int index = 0;
    for (const KindRadio &k : kKindRadios) {
        auto *radio = new QRadioButton(QString::fromUtf16(k.caption), group);
        radio->setObjectName(u"Radio_Kind%1"_s.arg(k.kind));
        grid->addWidget(radio, index / 4, index % 4);
        m_radios.insert(k.kind, radio);
        connect(radio, &QRadioButton::clicked, this, [this, kind = k.kind] { chooseKind(kind); });
        ++index;
    }
    m_radios.value(6)->setChecked(true);
    return group;
}

QWidget *TForm_SettingWorkStuff::buildRange()
{
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    m_range.box = new QCheckBox(u"پیش فرض بازه تاریخ در گزارش فاکتورها از"_s, row);
    m_range.box->setObjectName(u"RzCheck_StartDay4Report"_s);
    auto *signedDays = new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]{0,3}"_s), row);
    m_range.edit = new QLineEdit(row);
    m_range.edit->setObjectName(u"Ed_StartDay4Report"_s);
    m_endDay = new QLineEdit(row);
    m_endDay->setObjectName(u"Ed_EndDay4Report"_s);
    for (QLineEdit *edit : {m_range.edit, m_endDay}) {
        edit->setMaxLength(3);
        edit->setValidator(signedDays);
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    line->addWidget(m_range.box);
    line->addWidget(m_range.edit);
    line->addWidget(new QLabel(u"روز پیش"_s, row));
    line->addWidget(m_endDay);
    line->addWidget(new QLabel(u"روز تا"_s, row));
    line->addStretch(1);
    connect(m_range.box, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            return;
        m_range.edit->setText(u"-1"_s);
        m_endDay->setText(u"0"_s);
    });
    connect(m_range.edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != u"-1"_s)
            m_range.box->setChecked(true);
    });
    connect(m_endDay, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != u"0"_s)
            m_range.box->setChecked(true);
    });
    return row;
}

QCheckBox *TForm_SettingWorkStuff::addSwitch(QWidget *page, const QString &column, const QString &caption)
{
    auto *box = new QCheckBox(caption, page);
    box->setObjectName(u"RzCheck_"_s + column);
    m_switches.insert(column, box);
    return box;
}

QLineEdit *TForm_SettingWorkStuff::addNumberEdit(QWidget *page, const QString &name, int digits)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return edit;
}

TForm_SettingWorkStuff::EditPair TForm_SettingWorkStuff::addEditPair(QWidget *page, const QString &column,
                                                                     const QString &caption,
                                                                     const QString &editName, int digits)
{
    EditPair pair{new QCheckBox(caption, page), addNumberEdit(page, editName, digits)};
    pair.box->setObjectName(u"RzCheck_"_s + column);
    connect(pair.box, &QCheckBox::clicked, this, [edit = pair.edit](bool on) {
        if (!on)
            edit->setText(u"0"_s);
    });
    connect(pair.edit, &QLineEdit::textEdited, this, [box = pair.box](const QString &text) {
        if (InvoiceSettingRules::numberOrZero(text) > 0)
            box->setChecked(true);
    });
    return pair;
}

TForm_SettingWorkStuff::ListPair TForm_SettingWorkStuff::addListPair(QWidget *page, const QString &boxName,
                                                                     const QString &caption,
                                                                     const QString &listName,
                                                                     const QStringList &entries)
{
    ListPair pair{new QCheckBox(caption, page), new QComboBox(page)};
    pair.box->setObjectName(boxName);
    pair.list->setObjectName(listName);
    pair.list->addItems(entries);
    pair.list->setCurrentIndex(-1);
    connect(pair.box, &QCheckBox::clicked, this, [list = pair.list](bool on) {
        if (!on)
            list->setCurrentIndex(-1);
    });
    connect(pair.list, &QComboBox::activated, this, [box = pair.box] { box->setChecked(true); });
    return pair;
}

QWidget *TForm_SettingWorkStuff::buildMainPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int index = 0;
    for (const SwitchRow &s : kMainSwitches) {
        grid->addWidget(addSwitch(page, QString::fromLatin1(s.column), QString::fromUtf16(s.caption)), index / 3,
                        index % 3);
        ++index;
    }
    // Kept in the row and written back as read; the user never sees it.
    m_switches.value(u"SmsOrderTime"_s)->hide();
    int row = (index + 2) / 3;

    m_copyCount = addEditPair(page, u"CopyCount"_s, u"محدودیت تعداد کپی  به عملیات دیگر"_s, u"Ed_CopyCount"_s, 4);
    grid->addWidget(m_copyCount.box, row, 0);
    grid->addWidget(m_copyCount.edit, row++, 1);
    m_autoNumber = addEditPair(page, u"AutoPapaerNumber"_s, u"شروع شماره حواله خودکار"_s,
                               u"Ed_Number4AutoPapaerNumber"_s, 7);
    grid->addWidget(m_autoNumber.box, row, 0);
    grid->addWidget(m_autoNumber.edit, row, 1);
    grid->addWidget(new QLabel(u"(شروع شماره از شماره وارده و یا بزرگترین شماره حواله ثبت شده، میباشد )"_s, page),
                    row++, 2);
    m_dueDays = addEditPair(page, u"ShowDatePayment"_s, u"سررسید تسویه(روزه)"_s, u"Ed_Day4Payment"_s, 3);
    m_switches.insert(u"ShowDatePayment"_s, m_dueDays.box);
    grid->addWidget(m_dueDays.box, row, 0);
    grid->addWidget(m_dueDays.edit, row++, 1);
    grid->addWidget(new QLabel(u"تعداد رقم گرد شدن مبلغ"_s, page), row, 0);
    m_fee4Round = addNumberEdit(page, u"Ed_Fee4Round"_s, 1);
    grid->addWidget(m_fee4Round, row++, 1);
    m_orderType = addListPair(page, u"RzCheck_OrderTypeSetting_Resturan"_s, u"نوع سفارش (کترینگ)"_s,
                              u"RzCombo_OrderTypeSetting_Resturan"_s,
                              {u"عادی"_s, u"سالن"_s, u"بیرون بر"_s, u"پیک"_s});
    grid->addWidget(m_orderType.box, row, 0);
    grid->addWidget(m_orderType.list, row++, 1);
    grid->addWidget(new QLabel(u"پیامک تشکر"_s, page), row, 0);
    m_sms = new QComboBox(page);
    m_sms->setObjectName(u"RzCombo_SendSms"_s);
    m_sms->addItems({u"خیر"_s, u"همیشه"_s, u"اولین خرید"_s, QString(), QString()});
    grid->addWidget(m_sms, row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *TForm_SettingWorkStuff::buildRowsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int index = 0;
    for (const SwitchRow &s : kRowSwitches) {
        grid->addWidget(addSwitch(page, QString::fromLatin1(s.column), QString::fromUtf16(s.caption)), index / 3,
                        index % 3);
        ++index;
    }
    int row = (index + 2) / 3;
    m_priceSource = addListPair(page, u"RzCheck_AutoFeeStuff"_s, u"بهای کالای خودکار"_s,
                                u"RzCombo_WhatLvFee4Stuff"_s, priceSources());
    grid->addWidget(m_priceSource.box, row, 0);
    grid->addWidget(m_priceSource.list, row++, 1);
    m_decimals = addEditPair(page, u"RealNumber"_s, u"رقم اعشار در بهای کالا"_s, u"Ed_RealNumber"_s, 1);
    grid->addWidget(m_decimals.box, row, 0);
    grid->addWidget(m_decimals.edit, row++, 1);
    m_store = new QComboBox(page);
    m_store->setObjectName(u"RzCombo_DefaultStoreKeyNum"_s);
    grid->addWidget(m_store, row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *TForm_SettingWorkStuff::addFileRow(QWidget *page, const QString &column, const QString &caption)
{
    auto *row = new QWidget(page);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(caption, row);
    button->setObjectName(u"Bit_"_s + column);
    auto *edit = new QLineEdit(row);
    edit->setObjectName(u"Ed_"_s + column);
    edit->setReadOnly(true);
    line->addWidget(button);
    line->addWidget(edit, 1);
    m_files.insert(column, edit);
    connect(button, &QPushButton::clicked, this, [this, edit] { chooseTemplateFile(edit); });
    return row;
}

QWidget *TForm_SettingWorkStuff::addPrinterRow(QWidget *page, const QString &boxName, const QString &caption,
                                               const QString &column)
{
    auto *row = new QWidget(page);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const ListPair pair = addListPair(row, boxName, caption, u"RzCombo_"_s + column, {});
    line->addWidget(pair.box);
    line->addWidget(pair.list, 1);
    m_printerRows.insert(column, pair);
    return row;
}

QWidget *TForm_SettingWorkStuff::buildPrintPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *switches = new QGridLayout;
    int index = 0;
    for (const SwitchRow &s : kPrintSwitches) {
        switches->addWidget(addSwitch(page, QString::fromLatin1(s.column), QString::fromUtf16(s.caption)),
                            index / 2, index % 2);
        ++index;
    }
    layout->addLayout(switches);

    auto *numbers = new QGridLayout;
    QStringList counts;
    for (int n = 1; n <= 9; ++n)
        counts << QString::number(n);
    m_printCount = addListPair(page, u"RzCheck_PrintCount"_s, u"تعداد برگ چاپ"_s, u"RzCombo_PrintCount"_s, counts);
    numbers->addWidget(m_printCount.box, 0, 0);
    numbers->addWidget(m_printCount.list, 0, 1);
    numbers->addWidget(new QLabel(u"مبلغ پایه برای چاپ فاکتور"_s, page), 1, 0);
    m_fee4Print = addNumberEdit(page, u"Ed_Fee4Print"_s, 11);
    numbers->addWidget(m_fee4Print, 1, 1);
    numbers->addWidget(new QLabel(u"مبلغ برای چاپ برگه جایزه"_s, page), 2, 0);
    m_fee4Award = addNumberEdit(page, u"Ed_Fee4Award"_s, 11);
    numbers->addWidget(m_fee4Award, 2, 1);
    for (QLineEdit *amount : {m_fee4Print, m_fee4Award})
        amount->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), amount));
    layout->addLayout(numbers);

    for (const SwitchRow &f : kFileRows)
        layout->addWidget(addFileRow(page, QString::fromLatin1(f.column), QString::fromUtf16(f.caption)));
    for (const PrinterRow &p : kPrinterRows)
        layout->addWidget(addPrinterRow(page, QString::fromLatin1(p.box), QString::fromUtf16(p.caption),
                                        QString::fromLatin1(p.column)));
    m_switches.insert(u"PrintPayment4Booth"_s, m_printerRows.value(u"PrinterFileName4Booth"_s).box);
    const ListPair award = m_printerRows.value(u"PrinterFileName4Award"_s);
    connect(award.box, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            m_fee4Award->setText(u"0"_s);
    });
    layout->addStretch(1);
    return page;
}

void TForm_SettingWorkStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm_SettingWorkStuff::FormShow()
{
    m_loaded = false;
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it)
        if (it.value()->isChecked())
            chooseKind(it.key());
    TableKUsers(m_env).PRO_TableK_2RzCombo(m_users, false);
    m_store->clear();
    if (m_fillStores)
        m_fillStores(m_store);
    const QStringList printers = m_printers.names();
    for (const ListPair &p : std::as_const(m_printerRows)) {
        p.list->clear();
        p.list->addItems(printers);
        p.list->setCurrentIndex(-1);
    }
    UserID_4WorkThis = m_env.pro().DetailsApp.UserID;
    for (int i = 0; i < m_users->count(); ++i)
        if (m_users->itemData(i).toInt() == UserID_4WorkThis)
            m_users->setCurrentIndex(i);
    m_loaded = true;
    Bit_ViewClick();
}

void TForm_SettingWorkStuff::chooseKind(int kind)
{
    const bool changed = kind != NowKind;
    NowKind = kind;
    m_radios.value(kind)->setChecked(true);
    if (changed && m_loaded)
        Bit_ViewClick();
}

void TForm_SettingWorkStuff::userChanged()
{
    const int user = m_users->currentData().toInt();
    if (user == UserID_4WorkThis)
        return;
    UserID_4WorkThis = user;
    if (m_loaded)
        Bit_ViewClick();
}

void TForm_SettingWorkStuff::Bit_ViewClick()
{
    m_store->setCurrentIndex(-1);
    m_priceSource.list->clear();
    m_priceSource.list->addItems(priceSources());
    m_priceSource.list->setCurrentIndex(-1);
    m_status->setText(u"--"_s);
    const TSettingWorkStuff s = m_reader(NowKind, UserID_4WorkThis);
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        it.value()->setChecked(InvoiceSettingRules::ticked(switchOf(s, it.key())));
    m_copyCount.edit->setText(QString::number(s.CopyCount));
    m_copyCount.box->setChecked(s.CopyCount > 0);
    m_dueDays.edit->setText(QString::number(s.Day4Payment));
    m_decimals.edit->setText(QString::number(s.RealNumber));
    m_decimals.box->setChecked(s.RealNumber >= 1);
    m_fee4Round->setText(InvoiceSettingRules::withSeparators(s.Fee4Round));
    m_fee4Print->setText(InvoiceSettingRules::withSeparators(s.Fee4Print));
    m_fee4Award->setText(InvoiceSettingRules::withSeparators(s.Fee4Award));
    m_range.edit->setText(QString::number(s.StartDay4Report));
    m_endDay->setText(QString::number(s.EndDay4Report));
    m_range.box->setChecked(InvoiceSettingRules::rangeBoxOn(s.StartDay4Report, s.EndDay4Report));
    const bool autoNumber = s.AutoPapaerNumber == 11;
    m_autoNumber.box->setChecked(autoNumber);
    m_autoNumber.edit->setText(autoNumber ? QString::number(s.Number4AutoPapaerNumber) : u"0"_s);
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        it.value()->setText(textOf(s, it.key()));
    loadLists(s);
    loadPrinters(s);
    for (QWidget *w : findChildren<QWidget *>())
        w->setEnabled(true);
    m_printerRows.value(u"PrinterFileName4Award"_s).box->setEnabled(false);
}

void TForm_SettingWorkStuff::loadLists(const TSettingWorkStuff &s)
{
    const int source = s.WhatLvFee4Stuff >= 1 && s.WhatLvFee4Stuff <= 9 ? s.WhatLvFee4Stuff - 1 : -1;
    m_priceSource.box->setChecked(source >= 0);
    m_priceSource.list->setCurrentIndex(source < m_priceSource.list->count() ? source : -1);
    const int copies = InvoiceSettingRules::entryOf(s.PrintCount, 1, m_printCount.list->count());
    m_printCount.box->setChecked(s.PrintCount >= 1);
    m_printCount.list->setCurrentIndex(copies);
    m_orderType.list->setCurrentIndex(
        InvoiceSettingRules::entryOf(s.OrderTypeSetting_Resturan, 10, m_orderType.list->count()));
    m_orderType.box->setChecked(s.OrderTypeSetting_Resturan >= 11);
    m_sms->setCurrentIndex(InvoiceSettingRules::entryOf(s.SendSms, 10, m_sms->count()));
    QList<int> keys;
    for (int i = 0; i < m_store->count(); ++i)
        keys << m_store->itemData(i).toInt();
    m_store->setCurrentIndex(InvoiceSettingRules::storeEntry(keys, s.DefaultStoreKeyNum));
}

void TForm_SettingWorkStuff::loadPrinters(const TSettingWorkStuff &s)
{
    const QStringList printers = m_printers.names();
    for (auto it = m_printerRows.cbegin(); it != m_printerRows.cend(); ++it) {
        // The booth slip's tick is a switch of its own, already loaded.
        it.value().list->setCurrentIndex(-1);
        if (!m_switches.values().contains(it.value().box))
            it.value().box->setChecked(false);
        const QString stored = textOf(s, it.key());
        if (stored.trimmed().isEmpty())
            continue;
        const int entry = InvoiceSettingRules::printerEntry(printers, stored);
        it.value().list->setCurrentIndex(entry);
        it.value().box->setChecked(entry >= 0);
    }
}

void TForm_SettingWorkStuff::rewriteNumberEdits()
{
    const InvoiceSettingRules::Range range =
        InvoiceSettingRules::rangeToSave(m_range.box->isChecked(), m_range.edit->text(), m_endDay->text());
    m_range.edit->setText(QString::number(range.start));
    m_endDay->setText(QString::number(range.end));
    for (QLineEdit *edit : {m_dueDays.edit, m_autoNumber.edit, m_copyCount.edit})
        edit->setText(QString::number(InvoiceSettingRules::numberOrZero(edit->text())));
}

void TForm_SettingWorkStuff::Bit_SaveClick()
{
    rewriteNumberEdits();
    DataSet ds;
    if (!DataSetCatalogue(m_env).configure(kDataSetCode, ds))
        return;
    try {
        ds.Close();
        fillParameters(ds.Parameters());
        ds.Open();
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".Bit_SaveClick"_s);
        return;
    }
    m_status->setText(u"تغییرات ذخیره شد"_s);
    if (m_saved)
        m_saved(NowKind);
}

void TForm_SettingWorkStuff::fillParameters(ProcParams &p)
{
    using R = InvoiceSettingRules;
    p.set(u"@ID_In"_s, 0);
    p.set(u"@IdUser_In"_s, UserID_4WorkThis);
    p.set(u"@ID_Input_In"_s, NowKind);
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        p.set(parameterOf(it.key()), R::tick(it.value()->isChecked()));
    p.set(u"@AutoFeeStuff_In"_s, R::tick(m_priceSource.box->isChecked()));
    p.set(u"@WhatLvFee4Stuff_In"_s,
          m_priceSource.box->isChecked() ? m_priceSource.list->currentIndex() + 1 : 10);
    p.set(u"@Day4Payment_In"_s, m_dueDays.box->isChecked() ? R::numberOrZero(m_dueDays.edit->text()) : 0);
    p.set(u"@PrintCount_In"_s, m_printCount.box->isChecked() ? m_printCount.list->currentIndex() + 1 : 0);
    p.set(u"@PrintPage_In"_s, 10);
    p.set(u"@PrintAward_In"_s, 10);
    p.set(u"@Fee4Award_In"_s, R::amountOf(m_fee4Award->text()));
    p.set(u"@Fee4Round_In"_s, R::amountOf(m_fee4Round->text()));
    p.set(u"@Fee4Print_In"_s, R::amountOf(m_fee4Print->text()));
    const bool autoNumber = m_autoNumber.box->isChecked();
    p.set(u"@AutoPapaerNumber_In"_s, R::tick(autoNumber));
    p.set(u"@Number4AutoPapaerNumber_In"_s, autoNumber ? R::numberOrZero(m_autoNumber.edit->text()) : 0);
    p.set(u"@CopyCount_In"_s, m_copyCount.box->isChecked() ? R::numberOrZero(m_copyCount.edit->text()) : 0);
    p.set(u"@OrderTypeSetting_Resturan_In"_s,
          m_orderType.box->isChecked() ? m_orderType.list->currentIndex() + 10 : 10);
    p.set(u"@RealNumber_In"_s, R::numberOrZero(m_decimals.edit->text()));
    p.set(u"@DefaultStoreKeyNum_In"_s, m_store->currentIndex() >= 0 ? m_store->currentData().toInt() : 0);
    // An unchosen list stores "no" rather than a value below the list.
    p.set(u"@SendSms_In"_s, qMax(m_sms->currentIndex(), 0) + 10);
    p.set(u"@StartDay4Report_In"_s, R::numberOrZero(m_range.edit->text()));
    p.set(u"@EndDay4Report_In"_s, R::numberOrZero(m_endDay->text()));
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        p.set(parameterOf(it.key()), it.value()->text().trimmed());
    for (auto it = m_printerRows.cbegin(); it != m_printerRows.cend(); ++it)
        p.set(parameterOf(it.key()), it.value().list->currentIndex() >= 0
                                         ? it.value().list->currentText().trimmed()
                                         : QString(u""_s));
    p.set(u"@Work_ID"_s, kWorkId);
}

void TForm_SettingWorkStuff::chooseTemplateFile(QLineEdit *edit)
{
    const QString folder = m_env.pro().DetailsApp.PrintFolder;
    const QString file = QFileDialog::getOpenFileName(this, QString(), folder, u"Print(*.fr3)"_s);
    if (!file.isEmpty())
        edit->setText(QFileInfo(file).fileName());
}

void TForm_SettingWorkStuff::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
    if (event->key() == Qt::Key_Escape && plain) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F5 && plain) {
        Bit_SaveClick();
        return;
    }
    QWidget::keyPressEvent(event);
}
