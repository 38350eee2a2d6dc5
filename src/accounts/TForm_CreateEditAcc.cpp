/*
 * Creates, edits or removes one account of the chart in a single dialog that changes its pages
 * with the account's level. The caller fills DetailsWork and calls prepare(), which empties the
 * form, works out the level and loads either the level-one page or the lower-level pages. save()
 * checks the input, asks where needed, and then removes the account or turns the widgets into
 * parameter lists that are written together. The saved id goes back in
 * DetailsWork.Exp_ID_4NewOrEdit. The hub's account record is shared and every loadAccount call
 * replaces its content, so values needed later are copied first.
 */
#include "accounts/TForm_CreateEditAcc.h"

#include "accounts/AccountEditorSave.h"

#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AccountPartyTypes.h"
#include "accounts/AccountChartQueries.h"
#include "accounts/AccountEditorLinks.h"
#include "accounts/AccountLinkKeys.h"
#include "accounts/AccountCodeScheme.h"
#include "accounts/AccountPlaceLists.h"
#include "accounts/EconomicCodeCheck.h"
#include "platform/dates/SolarCalendar.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/EntryHeaderControls.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace AccountCodes;

namespace {

// The index is the position of a radio button and the entry is the stored code, so the third
// status button stands for 21. Loading and saving both go through this table; its order must match
// the captions in buildLevelOnePage.
const int kStatusValues[3] = {11, 12, 21};
// Same pairing for the nature buttons. The codes are not ascending: the third button is 21 and the
// fourth is 13, so a code can't be worked out from the position.
const int kNatureValues[5] = {11, 12, 21, 13, 14};
const QString kBlank = QStringLiteral("\r\r");
const QString kLine = QStringLiteral("\r");
// Shown when no birth date is known. It fits the input mask of the date edit, and phoneBookEntry
// sends it like any other date if the user leaves it.
const QString kNoBirthDate = QStringLiteral("1300/01/01");

// The edit owns its validator. A validator limits what is typed but not what setText puts in,
// which is why limit edits can show separators that their pattern doesn't accept.
void acceptOnly(QLineEdit *e, const char *pattern)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), e));
}

QLineEdit *edit(const char *name, int maxLength, bool digits, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The maximum length also cuts text set by the program, so a stored value longer than this
    // would be loaded shortened.
    e->setMaxLength(maxLength);
    if (digits)
        acceptOnly(e, "[0-9]*");
    return e;
}

// Telephone, fax and mobile numbers: digits without a leading "0".
QLineEdit *phoneEdit(const char *name, QWidget *parent)
{
    QLineEdit *e = edit(name, 10, false, parent);
    acceptOnly(e, "([1-9][0-9]*)?");
    return e;
}

// Limits are typed as up to 15 digits and shown with thousands separators,
// which the room of 19 characters leaves space for.
QLineEdit *limitEdit(const char *name, QWidget *parent)
{
    // The largest limit, 999,999,999,999,999, has 15 digits and 4 separators, which makes 19
    // characters.
    QLineEdit *e = edit(name, 19, false, parent);
    acceptOnly(e, "[0-9]{0,15}");
    return e;
}

QCheckBox *check(const char *name, const QString &text, QWidget *parent)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Tells "no limit" from a limit of zero: an empty edit gives a null value, "0" gives 0, and
// "1,250,000" gives 1250000 once the separators are gone.
QVariant amountOrNull(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(QLatin1Char(','));
    t = t.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t.toLongLong());
}

QString today()
{
    return SolarCalendar::format(SolarCalendar::today());
}

} // namespace

// The hub is kept by reference and must outlive the dialog. The constructor only builds the
// widgets; prepare() has to run before the form shows an account.
TForm_CreateEditAcc::TForm_CreateEditAcc(AccountHub &hub, QWidget *parent)
    : QDialog(parent), m_hub(hub), m_links(std::make_unique<AccountEditorLinks>(hub))
{
    setObjectName(QStringLiteral("Form_CreateEditAcc"));
    setWindowTitle(QStringLiteral("مشخصات حساب"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    buildUi();
}

// Defined here, where AccountEditorLinks is a complete type, because the unique_ptr member needs
// that to delete it.
TForm_CreateEditAcc::~TForm_CreateEditAcc() = default;

void TForm_CreateEditAcc::setTaxCheck(std::function<QStringList(const QString &nationalId)> check)
{
    m_taxCheck->setLookup(std::move(check));
}

void TForm_CreateEditAcc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // The order of the addTab calls fixes the tab numbers 0 to 3, which loadLevelOne, loadSubLevel
    // and applyFloatingBox use to show, hide and disable pages.
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("PageControl_Acc"));
    Pages->addTab(buildLevelOnePage(), QStringLiteral("مشخصات حساب کل"));
    Pages->addTab(buildSubPage(), QStringLiteral("حساب معین"));
    Pages->addTab(buildEconomicPage(), QStringLiteral("مشخصات اقتصادی"));
    Pages->addTab(buildPhonePage(), QStringLiteral("ارتباط و تلفن"));
    layout->addWidget(Pages);
    auto *bottom = new QHBoxLayout;
    Ed_CreateDate = edit("Ed_CreateDate", 10, false, this);
    Ed_EditDate = edit("Ed_EditDate", 10, false, this);
    Ed_CreateDate->setReadOnly(true);
    Ed_EditDate->setReadOnly(true);
    Bit_Save = new QPushButton(QStringLiteral("ذخیره F5"), this);
    Bit_Save->setObjectName(QStringLiteral("Bit_Save"));
    Bit_Close = new QPushButton(QStringLiteral("بستن Esc"), this);
    Bit_Close->setObjectName(QStringLiteral("Bit_Close"));
    // With auto-default on, Enter on a focused button would press it. Switched off, the key
    // reaches keyPressEvent, which moves the focus on.
    for (QPushButton *b : {Bit_Save, Bit_Close})
        b->setAutoDefault(false);
    bottom->addWidget(Ed_CreateDate);
    bottom->addWidget(Ed_EditDate);
    bottom->addStretch();
    bottom->addWidget(Bit_Save);
    bottom->addWidget(Bit_Close);
    layout->addLayout(bottom);
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_CreateEditAcc::save);
    connect(Bit_Close, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget *TForm_CreateEditAcc::buildLevelOnePage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    RzCombo_AccGroup = new QComboBox(page);
    RzCombo_AccGroup->setObjectName(QStringLiteral("RzCombo_AccGroup"));
    // Holds just the two digits inside the group; accountParams puts the group number in front of
    // them.
    Ed_CreatAccCodeLv01 = edit("Ed_CreatAccCodeLv01", 2, true, page);
    Ed_CreatAccNameLv01 = edit("Ed_CreatAccNameLv01", 50, false, page);
    Ed_CreatAccShakhesLv01 = edit("Ed_CreatAccShakhesLv01", 9, true, page);
    // The index isn't shown at level one, but accountParams still reads it from this edit, so it
    // has to exist and be filled.
    Ed_CreatAccShakhesLv01->hide();
    Check_ActiveLv01 = check("Check_ActiveLv01", QStringLiteral("حساب این دوره مالی فعال است"), page);
    Check_RemoveLv01 = check("Check_RemoveLv01", QStringLiteral("حساب از این دوره مالی پاک (حذف) شود"), page);
    form->addRow(QStringLiteral("گروه"), RzCombo_AccGroup);
    form->addRow(QStringLiteral("کد"), Ed_CreatAccCodeLv01);
    form->addRow(QStringLiteral("نام"), Ed_CreatAccNameLv01);
    form->addRow(Check_ActiveLv01);
    form->addRow(Check_RemoveLv01);
    const QStringList statuses{QStringLiteral("ترازنامه ای (دائمی)"), QStringLiteral("سود و زیانی (موقت)"),
                               QStringLiteral("انتظامی و کنترلی")};
    const QStringList natures{QStringLiteral("گردش بدهکار"), QStringLiteral("گردش بستانکار"), QStringLiteral("بدون ماهیت"),
                              QStringLiteral("مانده بدهکار"), QStringLiteral("مانده بستانکار")};
    // Radio buttons exclude each other within one parent widget. The separate boxes keep status,
    // nature and period as three independent choices.
    auto *statusBox = new QGroupBox(page);
    auto *statusRow = new QHBoxLayout(statusBox);
    for (int i = 0; i < 3; ++i) {
        Radio_Status[i] = new QRadioButton(statuses.at(i), statusBox);
        Radio_Status[i]->setObjectName(QStringLiteral("Radio_Status%1").arg(i + 1));
        statusRow->addWidget(Radio_Status[i]);
    }
    auto *natureBox = new QGroupBox(page);
    auto *natureRow = new QHBoxLayout(natureBox);
    for (int i = 0; i < 5; ++i) {
        Radio_Nature[i] = new QRadioButton(natures.at(i), natureBox);
        Radio_Nature[i]->setObjectName(QStringLiteral("Radio_Nature%1").arg(i + 1));
        natureRow->addWidget(Radio_Nature[i]);
    }
    // One button in each box starts checked, so accountParams finds a code for both: 11 for the
    // status and 21 for the nature.
    Radio_Status[0]->setChecked(true);
    Radio_Nature[2]->setChecked(true);
    form->addRow(statusBox);
    form->addRow(natureBox);
    auto *periodBox = new QGroupBox(page);
    // prepare() finds this box by its object name and uses the result without a null check, so the
    // name must stay the same in both places. The same goes for Group_YearsLv02.
    periodBox->setObjectName(QStringLiteral("Group_YearsLv01"));
    auto *periodRow = new QHBoxLayout(periodBox);
    Radio_AllYearsLv01 = new QRadioButton(QStringLiteral("همه دوره های مالی"), periodBox);
    Radio_ThisYearLv01 = new QRadioButton(QStringLiteral("این دوره مالی"), periodBox);
    Radio_AllYearsLv01->setChecked(true);
    periodRow->addWidget(Radio_AllYearsLv01);
    periodRow->addWidget(Radio_ThisYearLv01);
    form->addRow(periodBox);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // loading an account does not overwrite its number, status and nature.
    connect(RzCombo_AccGroup, qOverload<int>(&QComboBox::activated), this, [this] { proposeFromGroup(); });
    return page;
}

QWidget *TForm_CreateEditAcc::buildSubPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    Ed_Detail_UpAccLv02 = edit("Ed_Detail_UpAccLv02", 200, false, page);
    Ed_Detail_UpAccLv02->setReadOnly(true);
    Ed_CreatAccAll_CodeLv02 = edit("Ed_CreatAccAll_CodeLv02", 13, true, page);
    Ed_CreatAccAll_ShakhesLv02 = edit("Ed_CreatAccAll_ShakhesLv02", 9, true, page);
    Ed_CreatAccAll_NameLv02 = edit("Ed_CreatAccAll_NameLv02", 100, false, page);
    Check_ActiveLv02 = check("Check_ActiveLv02", QStringLiteral("حساب در این دوره مالی فعال است"), page);
    Check_RemoveLv02 = check("Check_RemoveLv02", QStringLiteral("* حساب از این دوره مالی پاک (حذف) شود"), page);
    form->addRow(QStringLiteral("سرگروه"), Ed_Detail_UpAccLv02);
    form->addRow(QStringLiteral("کد"), Ed_CreatAccAll_CodeLv02);
    form->addRow(QStringLiteral("شاخص"), Ed_CreatAccAll_ShakhesLv02);
    form->addRow(QStringLiteral("نام"), Ed_CreatAccAll_NameLv02);
    form->addRow(Check_ActiveLv02);
    form->addRow(Check_RemoveLv02);
    Group_Limits = new QGroupBox(QStringLiteral("    شرایط حدمجاز مانده حساب  "), page);
    Group_Limits->setObjectName(QStringLiteral("Group_Limits"));
    auto *limits = new QFormLayout(Group_Limits);
    Ed_MaxBed = limitEdit("Ed_MaxBed", Group_Limits);
    Ed_MaxBedWithDoc = limitEdit("Ed_MaxBedWithDoc", Group_Limits);
    Ed_MaxBes = limitEdit("Ed_MaxBes", Group_Limits);
    Ed_MaxBesWithdoc = limitEdit("Ed_MaxBesWithdoc", Group_Limits);
    Ed_MaxChekD = limitEdit("Ed_MaxChekD", Group_Limits);
    Ed_MaxChekP = limitEdit("Ed_MaxChekP", Group_Limits);
    // The filter sees focus entering and leaving, which is when an amount is reformatted. The six
    // edits must have been created by now, since limitEdits() returns their pointers.
    for (QLineEdit *e : limitEdits())
        e->installEventFilter(this);
    // Hidden but still created, because limitEdits() and particularsParams() read them too.
    Ed_MaxChekD->hide();
    Ed_MaxChekP->hide();
    limits->addRow(QStringLiteral("سقف بدهکاري"), Ed_MaxBed);
    limits->addRow(QStringLiteral("بدهکاري با اسناد"), Ed_MaxBedWithDoc);
    limits->addRow(QStringLiteral("سقف بستانکاري"), Ed_MaxBes);
    limits->addRow(QStringLiteral("بستانکاري با سند"), Ed_MaxBesWithdoc);
    form->addRow(Group_Limits);
    auto *links = new QGroupBox(QStringLiteral("  جزئیات ارتباط حساب    "), page);
    auto *linkRow = new QVBoxLayout(links);
    Check_Project = check("Check_Project", QStringLiteral("پروژه"), links);
    Check_CostCentral = check("Check_CostCentral", QStringLiteral("مرکز هزینه"), links);
    Check_Tafsili = check("Check_Tafsili", QStringLiteral("استفاده به عنوان سرفصل در بخش تفصیلی های شناور "), links);
    for (QCheckBox *c : {Check_Project, Check_CostCentral, Check_Tafsili})
        linkRow->addWidget(c);
    form->addRow(links);
    auto *periodBox = new QGroupBox(page);
    periodBox->setObjectName(QStringLiteral("Group_YearsLv02"));
    auto *periodRow = new QHBoxLayout(periodBox);
    Radio_AllYearsLv02 = new QRadioButton(QStringLiteral("همه دوره های مالی"), periodBox);
    Radio_ThisYearLv02 = new QRadioButton(QStringLiteral("این دوره مالی"), periodBox);
    Radio_AllYearsLv02->setChecked(true);
    periodRow->addWidget(Radio_AllYearsLv02);
    periodRow->addWidget(Radio_ThisYearLv02);
    form->addRow(periodBox);
    // The signal also fires when the program changes the box, but not when the state stays the
    // same. The loaders therefore call applyFloatingBox() themselves as well.
    connect(Check_Tafsili, &QCheckBox::toggled, this, [this] { applyFloatingBox(); });
    // On leaving the name, the filter offers it as the last name of the phone-book entry.
    Ed_CreatAccAll_NameLv02->installEventFilter(this);
    return page;
}

QWidget *TForm_CreateEditAcc::buildEconomicPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    Ed_MelliCode = edit("Ed_MelliCode", 15, true, page);
    Ed_EconomyCode = edit("Ed_EconomyCode", 15, true, page);
    Ed_PostCode = edit("Ed_PostCode", 10, true, page);
    RzCombo_AccStatusType = new QComboBox(page);
    RzCombo_AccStatusType->setObjectName(QStringLiteral("RzCombo_AccStatusType"));
    // The stored type is the list position plus one: loadSubLevel selects AccStatusType - 1 and
    // particularsParams sends currentIndex + 1. The order of the names therefore matters, and no
    // selection is sent as 0.
    RzCombo_AccStatusType->addItems(AccountPartyTypes::names());
    form->addRow(QStringLiteral("شناسه ملی"), Ed_MelliCode);
    form->addRow(QStringLiteral("شماره اقتصادی"), Ed_EconomyCode);
    RzCombo_State = new QComboBox(page);
    RzCombo_State->setObjectName(QStringLiteral("RzCombo_State"));
    RzCombo_City = new QComboBox(page);
    RzCombo_City->setObjectName(QStringLiteral("RzCombo_City"));
    form->addRow(QStringLiteral("استان"), RzCombo_State);
    form->addRow(QStringLiteral("شهر"), RzCombo_City);
    // A province chosen by the user refills the cities. When an account is loaded, loadPlaces sets
    // both lists instead.
    connect(RzCombo_State, qOverload<int>(&QComboBox::activated), this, [this] {
        AccountPlaceLists(m_hub.environment()).fillCities(RzCombo_City, AccountPlaceLists::chosenId(RzCombo_State));
    });
    form->addRow(QStringLiteral("کدپستی"), Ed_PostCode);
    form->addRow(QStringLiteral("نوع"), RzCombo_AccStatusType);
    for (int i = 0; i < 4; ++i) {
        Ed_CardBank[i] = edit("Ed_CardBank", 50, false, page);
        // Replaces the common name given by edit(), so that the four edits are told apart as
        // Ed_CardBank01 to Ed_CardBank04.
        Ed_CardBank[i]->setObjectName(QStringLiteral("Ed_CardBank0%1").arg(i + 1));
        form->addRow(QStringLiteral("کارت بانکی 0%1").arg(i + 1), Ed_CardBank[i]);
    }
    Ed_Desc = edit("Ed_Desc", 100, false, page);
    form->addRow(QStringLiteral("توضیحات"), Ed_Desc);
    m_taxCheck = new EconomicCodeCheck(Ed_MelliCode, page);
    form->addRow(m_taxCheck);
    return page;
}

QWidget *TForm_CreateEditAcc::buildPhonePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buildLinksGroup(page));
    layout->addWidget(buildPhoneBookGroup(page));
    layout->addStretch();
    return page;
}

QGroupBox *TForm_CreateEditAcc::buildLinksGroup(QWidget *page)
{
    Group_Links = new QGroupBox(page);
    Group_Links->setObjectName(QStringLiteral("Group_Links"));
    auto *form = new QFormLayout(Group_Links);
    // The id edits are created before the rows because addLink takes them, hides them and ties
    // each one to its box.
    Ed_ID4Seller = edit("Ed_ID4Seller", 10, true, Group_Links);
    Ed_ID4Distribution = edit("Ed_ID4Distribution", 10, true, Group_Links);
    Ed_ID4DriverCar = edit("Ed_ID4DriverCar", 10, true, Group_Links);
    addLink(m_linkRows[0], "Check_Seller", QStringLiteral("بازاریاب"), "Ed_SellerName", Ed_ID4Seller, kUnitSeller, form);
    addLink(m_linkRows[1], "Check_Distribution", QStringLiteral("پخش کننده"), "Ed_DistributionName", Ed_ID4Distribution,
            kUnitDistribution, form);
    addLink(m_linkRows[2], "Check_DriverCar", QStringLiteral("راننده"), "Ed_DriverCarName", Ed_ID4DriverCar,
            kUnitDriverCar, form);
    // The rows own the logic, while these members are shortcuts to the same widgets. They can be
    // set only after addLink has created the boxes and names.
    Check_Seller = m_linkRows[0].box;
    Check_Distribution = m_linkRows[1].box;
    Check_DriverCar = m_linkRows[2].box;
    Ed_SellerName = m_linkRows[0].name;
    Ed_DistributionName = m_linkRows[1].name;
    Ed_DriverCarName = m_linkRows[2].name;
    // Sets where the focus target lies after a lookup: seller, then distribution, then driver. The
    // last row gets no successor here, and openLink falls back to Ed_FName for a null one.
    m_linkRows[0].next = Ed_DistributionName;
    m_linkRows[1].next = Ed_DriverCarName;
    return Group_Links;
}

// The id edit is the truth: an id other than "0" ticks the box, and
// unticking the box drops the account.
void TForm_CreateEditAcc::addLink(LinkRow &row, const char *boxName, const QString &caption, const char *nameEdit,
                                  QLineEdit *id, int unitCode, QFormLayout *layout)
{
    QWidget *parent = layout->parentWidget();
    row.box = check(boxName, caption, parent);
    row.name = edit(nameEdit, 100, false, parent);
    row.name->setReadOnly(true);
    // The name is read-only, so the filter is what turns a click or key on it into a lookup.
    row.name->installEventFilter(this);
    row.id = id;
    row.id->hide();
    row.unitCode = unitCode;
    auto *line = new QHBoxLayout;
    line->addWidget(row.box);
    line->addWidget(row.name, 1);
    line->addWidget(row.id);
    layout->addRow(line);
    QCheckBox *box = row.box;
    QLineEdit *name = row.name;
    // The two connections feed each other but come to rest. Unticking a box whose id is "42" sets
    // the id to "0", which unticks the box again; as its state doesn't change, no further signal
    // follows.
    connect(id, &QLineEdit::textChanged, box, [box](const QString &text) {
        const QString t = text.trimmed();
        box->setChecked(!t.isEmpty() && t != QLatin1String("0"));
    });
    connect(box, &QCheckBox::toggled, id, [id, name](bool on) {
        if (on)
            return;
        id->setText(QStringLiteral("0"));
        name->clear();
    });
}

QGroupBox *TForm_CreateEditAcc::buildPhoneBookGroup(QWidget *page)
{
    Group_PhoneBook = new QGroupBox(
        QStringLiteral("    دفترچه تلفن (برای ذخیره در دفترچه تلفن یکی از موارد ستاره دار باید وارد شود) * (شماره تلفن باید 10 رقم باید)***    "),
        page);
    Group_PhoneBook->setObjectName(QStringLiteral("Group_PhoneBook"));
    auto *form = new QFormLayout(Group_PhoneBook);
    QWidget *g = Group_PhoneBook;
    Ed_FName = edit("Ed_FName", 50, false, g);
    Ed_LName = edit("Ed_LName", 50, false, g);
    Ed_WorkName = edit("Ed_WorkName", 50, false, g);
    MaskEd_BirthDate = edit("MaskEd_BirthDate", 10, false, g);
    // The mask comes before the text, so that the date is laid into its positions and text()
    // returns it with the slashes.
    MaskEd_BirthDate->setInputMask(QStringLiteral("9999/99/99"));
    MaskEd_BirthDate->setText(kNoBirthDate);
    Ed_Tel01 = phoneEdit("Ed_Tel01", g);
    Ed_Tel02 = phoneEdit("Ed_Tel02", g);
    Ed_Fax01 = phoneEdit("Ed_Fax01", g);
    Ed_Fax02 = phoneEdit("Ed_Fax02", g);
    Ed_Mobile01 = phoneEdit("Ed_Mobile01", g);
    Ed_Mobile02 = phoneEdit("Ed_Mobile02", g);
    Ed_Email01 = edit("Ed_Email01", 50, false, g);
    Ed_Email02 = edit("Ed_Email02", 50, false, g);
    Ed_Web01 = edit("Ed_Web01", 50, false, g);
    Ed_Web02 = edit("Ed_Web02", 50, false, g);
    Ed_Address01 = edit("Ed_Address01", 200, false, g);
    Ed_Address02 = edit("Ed_Address02", 200, false, g);
    form->addRow(QStringLiteral("نام"), Ed_FName);
    form->addRow(QStringLiteral("نام خانوادگی"), Ed_LName);
    form->addRow(QStringLiteral("محل کار"), Ed_WorkName);
    form->addRow(QStringLiteral("تاریخ تولد"), MaskEd_BirthDate);
    form->addRow(QStringLiteral("تلفن 1 *"), Ed_Tel01);
    form->addRow(QStringLiteral("تلفن 2"), Ed_Tel02);
    form->addRow(QStringLiteral("فکس 1"), Ed_Fax01);
    form->addRow(QStringLiteral("فکس 2"), Ed_Fax02);
    form->addRow(QStringLiteral("همراه 1 *"), Ed_Mobile01);
    form->addRow(QStringLiteral("همراه 2"), Ed_Mobile02);
    form->addRow(QStringLiteral("ایمیل 1"), Ed_Email01);
    form->addRow(QStringLiteral("ایمیل 2"), Ed_Email02);
    form->addRow(QStringLiteral("وب سایت 1"), Ed_Web01);
    form->addRow(QStringLiteral("وب سایت 2"), Ed_Web02);
    form->addRow(QStringLiteral("آدرس 1 *"), Ed_Address01);
    form->addRow(QStringLiteral("آدرس 2"), Ed_Address02);
    return Group_PhoneBook;
}

void TForm_CreateEditAcc::tell(const QString &text, const QString &caption)
{
    m_hub.prompts().tell(text, caption, QStringLiteral("بازگشت"), mtError);
}

// Puts the form into the state of an empty new account. It must run before either loader, because
// they fill in only what their account has and rely on the rest being blank.
void TForm_CreateEditAcc::reset()
{
    // Reaches the line edits of all pages, including read-only and hidden ones, so those that need
    // a starting value are set again below.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    // "0" means no linked account. An id edit whose box was already unticked is blank after
    // clear(), so the value is put back for all three.
    for (QLineEdit *e : {Ed_ID4Seller, Ed_ID4Distribution, Ed_ID4DriverCar})
        e->setText(QStringLiteral("0"));
    // Clearing a masked edit leaves just the slashes, so the placeholder date is written again.
    MaskEd_BirthDate->setText(kNoBirthDate);
    Group_Links->setEnabled(true);
    Check_ActiveLv01->setChecked(true);
    Check_ActiveLv02->setChecked(true);
    Check_RemoveLv01->setChecked(false);
    Check_RemoveLv02->setChecked(false);
    for (QCheckBox *c : {Check_Project, Check_CostCentral, Check_Tafsili}) {
        // loadSubLevel can lock the floating-heading box for one account; the lock must not carry
        // over to the next.
        c->setEnabled(true);
        c->setChecked(false);
    }
    RzCombo_AccStatusType->setCurrentIndex(-1);
    RzCombo_State->setCurrentIndex(-1);
    RzCombo_City->clear();
    m_taxCheck->clear();
    // Both dates start as today. For an existing account loadSubLevel replaces the creation date
    // with the stored one, while the edit date stays today.
    Ed_CreateDate->setText(today());
    Ed_EditDate->setText(today());
    GroupPhone.clear();
    // Has to be 0 until an entry is read: phoneBookEntry updates the entry with this id, so a
    // leftover value would overwrite another account's entry.
    m_phoneBookId = 0;
    m_parentId = 0;
    m_parentText.clear();
    m_hasVoucherRows = false;
}

// The entry point for each opening. It reads NewAcc and Imp_ID_4NewOrEdit from DetailsWork, and
// save() reads them again, so they must not change while the dialog is open.
void TForm_CreateEditAcc::prepare()
{
    reset();
    const bool create = DetailsWork.NewAcc;
    const quint32 id = DetailsWork.Imp_ID_4NewOrEdit;
    // Removal makes sense for an existing account, and the choice of periods for a new one, so
    // either the remove boxes or the period boxes are shown.
    for (QWidget *w : {static_cast<QWidget *>(Check_RemoveLv01), static_cast<QWidget *>(Check_RemoveLv02)})
        w->setVisible(!create);
    findChild<QGroupBox *>(QStringLiteral("Group_YearsLv01"))->setVisible(create);
    findChild<QGroupBox *>(QStringLiteral("Group_YearsLv02"))->setVisible(create);
    AccountRecord &record = m_hub.record();
    // A new account made without a parent, or on one of the group rows, is a level-one account.
    // There is no account to load for it.
    if (create && (id == 0 || isGroupRow(id))) {
        ThisLvAcc_4CreateEdit = 1;
    } else {
        record.loadAccount(id);
        // For a new account the id is the parent's, so its level is one more: under a level 2
        // parent it is 3. For an edit the level is the account's own. The result is held between 1
        // and kMaxLevel.
        ThisLvAcc_4CreateEdit = quint16(qBound(1, record.Main1Acc.Lv4Acc + (create ? 1 : 0), kMaxLevel));
    }
    if (ThisLvAcc_4CreateEdit == 1)
        loadLevelOne();
    else
        loadSubLevel();
}

void TForm_CreateEditAcc::loadLevelOne()
{
    setWindowTitle(QStringLiteral("حساب کل"));
    Pages->setTabVisible(0, true);
    Pages->setTabVisible(1, false);
    Pages->setTabVisible(2, false);
    // The phone page is disabled as well as hidden here, which is why loadSubLevel both shows and
    // enables it.
    Pages->setTabEnabled(3, false);
    Pages->setTabVisible(3, false);
    RzCombo_AccGroup->clear();
    DataSet groups = AccountChartQueries(m_hub.environment()).groups();
    // Each entry carries its KeyNum as data, which is what groupNumber() returns, and not the
    // position in the list.
    for (groups.First(); !groups.Eof(); groups.Next())
        RzCombo_AccGroup->addItem(groups.value(QStringLiteral("name")).toString(), groups.value(QStringLiteral("KeyNum")).toInt());
    const quint32 id = DetailsWork.Imp_ID_4NewOrEdit;
    if (DetailsWork.NewAcc) {
        // Group rows are numbered from kGroupRowBase, so the row kGroupRowBase + 3 selects the
        // group with number 3. With id 0 nothing is selected and the user has to choose.
        RzCombo_AccGroup->setCurrentIndex(id >= kGroupRowBase + 1 ? RzCombo_AccGroup->findData(int(id - kGroupRowBase)) : -1);
        // The group the account is made in proposes its status and nature,
        // as choosing it from the list does.
        proposeFromGroup();
        Ed_CreatAccShakhesLv01->setText(Ed_CreatAccCodeLv01->text());
        return;
    }
    const TMain1Acc &acc = m_hub.record().Main1Acc;
    // The hundreds of the code are the group: 312 gives 3, which is list position 2. This relies
    // on the groups being listed in order from 1 without gaps.
    RzCombo_AccGroup->setCurrentIndex(int(acc.CodeAcc / 100) - 1);
    // The last two digits are the number inside the group, so 312 shows "12"; accountParams joins
    // the two parts again.
    Ed_CreatAccCodeLv01->setText(QString::number(acc.CodeAcc).right(2));
    Ed_CreatAccShakhesLv01->setText(QString::number(acc.ShakhesAcc));
    Ed_CreatAccNameLv01->setText(acc.Nm4Acc);
    Check_ActiveLv01->setChecked(acc.VisableRow != kInactive);
    // Looks up the position of the stored code in the table; a status of 21, for example, checks
    // the third button.
    for (int i = 0; i < 3; ++i)
        if (kStatusValues[i] == acc.Ts4StatusType)
            Radio_Status[i]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        if (kNatureValues[i] == acc.Ts4Nature)
            Radio_Nature[i]->setChecked(true);
}

void TForm_CreateEditAcc::loadSubLevel()
{
    const int level = ThisLvAcc_4CreateEdit;
    // The first level below level one has its own name and deeper ones count from there, so level
    // 3 is called 1 and level 4 is called 2.
    const QString caption = level == 2 ? QStringLiteral("حساب معین")
                                       : QStringLiteral("حساب جزء معین سطح ") + QString::number(level - 2);
    setWindowTitle(caption);
    Pages->setTabText(1, caption);
    Pages->setTabVisible(0, false);
    Pages->setTabVisible(1, true);
    // Particulars and phone book belong to accounts from level 3 down; a level 2 account shows its
    // own page alone.
    Pages->setTabVisible(2, level >= 3);
    Pages->setTabVisible(3, level >= 3);
    Pages->setTabEnabled(3, true);
    Pages->setCurrentIndex(1);
    for (QGroupBox *g : {Group_Limits, Group_Links, Group_PhoneBook})
        g->setVisible(level >= 3);
    AccountRecord &record = m_hub.record();
    const bool create = DetailsWork.NewAcc;
    // Copies, not references: loading the parent below replaces what the shared record holds.
    const TMain1Acc edited = record.Main1Acc;
    const TDetail1Acc details = record.Details1Acc;
    // For a new account the incoming id is the parent itself, while an existing account names its
    // parent in Id_Up.
    m_parentId = create ? DetailsWork.Imp_ID_4NewOrEdit : edited.Id_Up;
    record.loadAccount(m_parentId);
    const TMain1Acc parent = record.Main1Acc;
    m_parentText = QString::number(parent.CodeAcc) + QStringLiteral("  |  ") + parent.Nm4Acc;
    Ed_Detail_UpAccLv02->setText(m_parentText);
    if (create) {
        // The proposed code is worked out from the parent's code and level and the highest code
        // among its children.
        const QList<qint64> siblings = AccountChartQueries(m_hub.environment()).childCodes(qint64(m_parentId));
        Ed_CreatAccAll_CodeLv02->setText(QString::number(
            AccountCodeScheme::proposeSubCode(parent.CodeAcc, parent.Lv4Acc, AccountCodeScheme::highest(siblings))));
        // reset() clears the selection but keeps the provinces, so a new account fills the list
        // just once. The list is refilled whenever an existing account's particulars are loaded.
        if (RzCombo_State->count() == 0)
            loadPlaces(0);
        // The box may have been unticked all along, in which case no signal has come, so the pages
        // are set here.
        applyFloatingBox();
        return;
    }
    Ed_CreatAccAll_CodeLv02->setText(QString::number(edited.CodeAcc));
    Ed_CreatAccAll_ShakhesLv02->setText(QString::number(edited.ShakhesAcc));
    Ed_CreatAccAll_NameLv02->setText(edited.Nm4Acc);
    Check_ActiveLv02->setChecked(edited.VisableRow != kInactive);
    Check_Project->setChecked(edited.ProjectCentral == kYes);
    Check_CostCentral->setChecked(edited.CostCentral == kYes);
    m_hasVoucherRows = edited.ID4RowDoc > 0;
    const bool heads = edited.Ts4Tafsili == kYes;
    // An account with voucher rows or children can't become a floating heading, so the box is
    // cleared and locked. Otherwise it stays free, unless the account already is a heading with
    // ID4Tafsili above 0; then the tick is locked in place.
    if (m_hasVoucherRows || edited.SubAcc == kHasChildren) {
        Check_Tafsili->setChecked(false);
        Check_Tafsili->setEnabled(false);
    } else {
        Check_Tafsili->setChecked(heads);
        Check_Tafsili->setEnabled(!(heads && edited.ID4Tafsili > 0));
    }
    // A floating heading has no particulars of its own, so its fields keep the blank state from
    // reset().
    if (!heads) {
        // 1500000 is shown as "1,500,000". Zero and below show as blank, which amountOrNull later
        // turns into a null value.
        const auto amount = [](qint64 v) { return v > 0 ? QLocale(QLocale::English).toString(v) : QString(); };
        Ed_MaxBed->setText(amount(details.MaxBed));
        Ed_MaxBes->setText(amount(details.MaxBes));
        Ed_MaxBedWithDoc->setText(amount(details.MaxBedWithDoc));
        Ed_MaxBesWithdoc->setText(amount(details.MaxBesWithdoc));
        Ed_MelliCode->setText(details.MelliCode);
        Ed_EconomyCode->setText(details.EconomyID);
        Ed_PostCode->setText(details.PostCode);
        // A stored 0 becomes -1, which is no selection.
        RzCombo_AccStatusType->setCurrentIndex(int(details.AccStatusType) - 1);
        loadPlaces(details.CityID);
        for (int i = 0; i < 4; ++i)
            Ed_CardBank[i]->setText(QStringList{details.CardBank01, details.CardBank02, details.CardBank03, details.CardBank04}.at(i));
        Ed_Desc->setText(details.DescAcc);
        Ed_SellerName->setText(details.Seller_Name);
        Ed_DistributionName->setText(details.Distribution_Name);
        Ed_DriverCarName->setText(details.DriverCar_Name);
        // Setting an id other than 0 ticks the row's box through the connection made in addLink,
        // so the boxes aren't set here.
        Ed_ID4Seller->setText(QString::number(details.ID4Seller));
        Ed_ID4Distribution->setText(QString::number(details.ID4Distribution));
        Ed_ID4DriverCar->setText(QString::number(details.ID4DriverCar));
        // Without a stored date the one from reset(), today, remains.
        if (!details.DateCreate.isEmpty())
            Ed_CreateDate->setText(details.DateCreate);
        loadPhoneBook(edited.IdAcc);
    }
    applyFloatingBox();
    // Limits, particulars and phone book can be changed on an account without children only. This
    // follows applyFloatingBox() on purpose: setTabEnabled also enables the page itself and would
    // undo the lock if it ran later.
    const bool leaf = edited.SubAcc == kLeaf;
    Group_Limits->setVisible(leaf && ThisLvAcc_4CreateEdit >= 3);
    Pages->widget(2)->setEnabled(leaf);
    Pages->widget(3)->setEnabled(leaf);
    // The record still holds the parent loaded above, so the edited account is loaded again for
    // whoever reads the shared record next.
    record.loadAccount(edited.IdAcc);
}

// The province list is refilled so that provinces added since the last
// opening can be chosen.
void TForm_CreateEditAcc::loadPlaces(qint32 cityId)
{
    const AccountPlaceLists places(m_hub.environment());
    places.fillStates(RzCombo_State);
    places.choose(RzCombo_State, RzCombo_City, cityId);
}

// Keeps the form in step with saving: PRO_InsertEditAcc_InDB leaves out particulars and phone book
// when the box is ticked, so their fields are closed to input.
void TForm_CreateEditAcc::applyFloatingBox()
{
    const bool floating = Check_Tafsili->isChecked();
    for (QGroupBox *g : {Group_Limits, Group_Links, Group_PhoneBook})
        g->setEnabled(!floating);
    Pages->setTabEnabled(2, !floating);
    Pages->setTabEnabled(3, !floating);
}

// Returns 0 when no group is chosen, which save() refuses and PRO_GetCode4AccLv01 answers with
// "00".
int TForm_CreateEditAcc::groupNumber() const
{
    return RzCombo_AccGroup->currentIndex() >= 0 ? RzCombo_AccGroup->currentData().toInt() : 0;
}

QString TForm_CreateEditAcc::PRO_GetCode4AccLv01()
{
    const int group = groupNumber();
    if (group <= 0)
        return QStringLiteral("00");
    return AccountCodeScheme::proposeLedgerNumber(group, AccountChartQueries(m_hub.environment()).ledgerCodes());
}

// The group proposes the number, the status and the nature again.
void TForm_CreateEditAcc::proposeFromGroup()
{
    // The number depends on the ledger codes that exist now, so it is asked for anew with each
    // group. Without a group it is "00", which save() does not accept.
    Ed_CreatAccCodeLv01->setText(PRO_GetCode4AccLv01());
    const int g = groupNumber();
    // These are button positions, not stored codes. Group 4 gives status 0 and nature 1, which are
    // saved as 11 and 12. A group outside 1 to 9 leaves -1, and the buttons stay as they are.
    int status = -1;
    int nature = -1;
    if (g == 1 || g == 2) { status = 0; nature = 0; }
    else if (g >= 3 && g <= 5) { status = 0; nature = 1; }
    else if (g == 6) { status = 1; nature = 1; }
    else if (g == 7 || g == 8) { status = 1; nature = 0; }
    else if (g == 9) { status = 2; nature = 2; }
    if (status >= 0) {
        Radio_Status[status]->setChecked(true);
        Radio_Nature[nature]->setChecked(true);
    }
}

// For a new account this is the incoming id as it stands, so it can also be a group row or 0.
qint64 TForm_CreateEditAcc::parentForTests() const
{
    return DetailsWork.NewAcc ? qint64(DetailsWork.Imp_ID_4NewOrEdit) : m_parentId;
}

bool TForm_CreateEditAcc::PRO_Ts_NoRepeat_NameOrCodeAcc_InIDUp(const QString &caption, const QString &name)
{
    qint64 parent = parentForTests();
    // The group can be changed while a level-one account is edited, so the name is tested in the
    // group chosen now, written as its row number: group 3 gives kGroupRowBase + 3.
    if (ThisLvAcc_4CreateEdit == 1 && !DetailsWork.NewAcc)
        parent = kGroupRowBase + groupNumber();
    // The account's own id is passed for an edit, so that it isn't reported as its own duplicate.
    // A new account has none and passes 0.
    const qint64 self = DetailsWork.NewAcc ? 0 : DetailsWork.Imp_ID_4NewOrEdit;
    if (AccountChartQueries(m_hub.environment()).sameName(name, parent, self, parent == 0).IsEmpty())
        return true;
    tell(caption + QStringLiteral("  تکراری است"));
    return false;
}

// Warns without refusing: the same name may exist under another parent, so this returns true in
// either case and save() ignores the result. The message describes just the first account found.
bool TForm_CreateEditAcc::PRO_Ts_NoRepeat_NameOrCodeAcc_InAllAcc(const QString &, const QString &name)
{
    DataSet found = AccountChartQueries(m_hub.environment()).sameName(name, 0, 0, true);
    if (found.IsEmpty())
        return true;
    found.First();
    QString text = QStringLiteral("نام وارده  تکراری است") + kLine + QStringLiteral("این نام قبلا برای حساب با مشخصات زیر استفاده شده است")
                   + kBlank + QStringLiteral("کد  :  ") + found.value(QStringLiteral("CodeAcc")).toString() + kLine
                   + QStringLiteral("نام   :  ") + found.value(QStringLiteral("nameacc")).toString() + kLine
                   + QStringLiteral("شاخص  :  ") + found.value(QStringLiteral("shakhes")).toString() + kLine
                   + QStringLiteral("دارای سرگروه به نام   :  ") + found.value(QStringLiteral("NameUp")).toString();
    m_hub.prompts().tell(text, QStringLiteral("هشدار"), QStringLiteral("ادامه"), mtError);
    return true;
}

QString TForm_CreateEditAcc::summary() const
{
    // The questions show what is in the edits now, not what is stored, so the user confirms the
    // values about to be written.
    if (ThisLvAcc_4CreateEdit == 1)
        return QStringLiteral("حساب کل با مشخصات") + kBlank + QStringLiteral("کد  :  ") + Ed_CreatAccCodeLv01->text() + kLine
               + QStringLiteral("نام  :  ") + Ed_CreatAccNameLv01->text() + kBlank + QStringLiteral("از گروه  :  ")
               + RzCombo_AccGroup->currentText() + kBlank;
    return QStringLiteral("حساب با مشخصات") + kBlank + QStringLiteral("کد  :  ") + Ed_CreatAccAll_CodeLv02->text() + kLine
           + QStringLiteral("نام  :  ") + Ed_CreatAccAll_NameLv02->text() + kBlank + QStringLiteral("از سرگروه  :  ")
           + m_parentText + kBlank;
}

bool TForm_CreateEditAcc::confirmRemoval()
{
    AccountPrompts &p = m_hub.prompts();
    // Two questions in a row, because a removed account can't be brought back. The second appears
    // after a yes to the first, and a no to either ends the removal.
    return p.ask(summary() + QStringLiteral("از این دوره مالی پاک (حذف) شود"), QStringLiteral("پاک (حذف) حساب"),
                 QStringLiteral("پاک"), QStringLiteral("خیر"), mtWarning, false)
           && p.ask(QStringLiteral("حساب پاک شده امکان بازیابی ندارد") + kBlank + QStringLiteral("حساب پاک شود"),
                    QStringLiteral("پاک (حذف) حساب"), QStringLiteral("پاک"), QStringLiteral("خیر"), mtWarning, false);
}

// Leaves early on missing input or a repeated name, and closes the dialog only when the write or
// removal succeeded. In the other cases the form stays open with its content.
void TForm_CreateEditAcc::save()
{
    const bool one = ThisLvAcc_4CreateEdit == 1;
    // Picks the three edits of the visible page, so that the checks below are written once for all
    // levels.
    QLineEdit *code = one ? Ed_CreatAccCodeLv01 : Ed_CreatAccAll_CodeLv02;
    QLineEdit *index = one ? Ed_CreatAccShakhesLv01 : Ed_CreatAccAll_ShakhesLv02;
    QLineEdit *name = one ? Ed_CreatAccNameLv01 : Ed_CreatAccAll_NameLv02;
    // Trimmed in place, since the tests, the questions and the parameter lists read these edits
    // again later.
    for (QLineEdit *e : {code, index, name})
        e->setText(e->text().trimmed());
    for (QLineEdit *e : {code, index})
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    // A level-one account needs a number of at least 1, a name and a group. An untouched "00"
    // fails here because it reads as 0.
    if (one && (code->text().toInt() < 1 || name->text().isEmpty() || groupNumber() <= 0)) {
        tell(QStringLiteral("همه موارد را وارد نمایید"));
        name->setFocus();
        return;
    }
    if (!one && name->text().isEmpty()) {
        tell(QStringLiteral("موارد ستاره دار را وارد نمایید"));
        name->setFocus();
        return;
    }
    const QString caption = QStringLiteral("نام حساب");
    bool done = false;
    if (DetailsWork.NewAcc) {
        // The same name under the same parent stops the save, while the same name elsewhere in the
        // chart is just reported.
        if (!PRO_Ts_NoRepeat_NameOrCodeAcc_InIDUp(caption, name->text()))
            return;
        if (!one)
            PRO_Ts_NoRepeat_NameOrCodeAcc_InAllAcc(caption, name->text());
        done = PRO_InsertEditAcc_InDB();
    } else if ((one ? Check_RemoveLv01 : Check_RemoveLv02)->isChecked()) {
        // The order of the operands matters: the removal call is reached only after both questions
        // are answered with yes.
        done = confirmRemoval()
               && m_hub.services().PRO_Del1AccWithID(DetailsWork.Imp_ID_4NewOrEdit, quint32(kRemoveFromPeriod));
    } else {
        // Loaded anew to compare the typed name with the stored one. An unchanged name skips the
        // duplicate test.
        m_hub.record().loadAccount(DetailsWork.Imp_ID_4NewOrEdit);
        if (m_hub.record().Main1Acc.Nm4Acc != name->text() && !PRO_Ts_NoRepeat_NameOrCodeAcc_InIDUp(caption, name->text()))
            return;
        if (m_hub.prompts().ask(summary() + QStringLiteral("ویرایش شود"), QStringLiteral("ذخیره"), QStringLiteral("بله"),
                                QStringLiteral("خیر"), mtConfirmation, true))
            done = PRO_InsertEditAcc_InDB();
    }
    if (done)
        accept();
}

// The account, its particulars and its phone-book entry are saved as one
// act: when any of them is refused nothing is written and the dialog stays
// open with what the user typed.
bool TForm_CreateEditAcc::PRO_InsertEditAcc_InDB()
{
    // Cleared first, so that a refused save leaves 0 for the caller and not the id of an earlier
    // one.
    DetailsWork.Exp_ID_4NewOrEdit = 0;
    const bool create = DetailsWork.NewAcc;
    AccountEditorValues values;
    values.account = accountParams();
    // A new account gets particulars from level 3 on, but an edited one already from level 2.
    const bool particulars = create ? ThisLvAcc_4CreateEdit >= 3 : ThisLvAcc_4CreateEdit >= 2;
    if (!Check_Tafsili->isChecked() && particulars) {
        values.particulars = particularsParams();
        // Can be empty even when particulars are given, as phoneBookEntry decides on its own
        // whether there is enough to store.
        values.phoneBook = phoneBookEntry();
    }
    // The saver writes the phone-book entry by calling back into m_links. The lambda holds this,
    // which is fine because the saver doesn't outlive the method.
    AccountEditorSave saver(m_hub.environment(),
                            [this](const TPhoneBookWrite &entry) { return m_links->writePhoneBook(entry); });
    const AccountEditorSave::Result saved = saver.save(values);
    if (saved.accountId == 0) {
        // Code and id are taken from the values that were sent, so the reason is about exactly the
        // refused account.
        tell(QStringLiteral("خطا در عملیات برای حساب")
             + refusalReason(values.account.value(QStringLiteral("@CodeAcc_In")).toLongLong(),
                             values.account.value(QStringLiteral("@Id_In")).toLongLong()));
        return false;
    }
    DetailsWork.Exp_ID_4NewOrEdit = saved.accountId;
    // Remembered so that saving again from this form updates the entry instead of adding a second
    // one.
    if (saved.phoneBookId > 0)
        m_phoneBookId = saved.phoneBookId;
    return true;
}

// The procedure refuses without saying why; a code another account holds is
// the refusal a user meets, so it is named after the message.
QString TForm_CreateEditAcc::refusalReason(qint64 code, qint64 self) const
{
    // The reason is an extra. If the query throws, the error is swallowed and the user still gets
    // the message about the refused save.
    try {
        const QString holder = AccountChartQueries(m_hub.environment()).holderOfCode(code, self);
        if (!holder.isEmpty())
            return QStringLiteral("\rکد ") + QString::number(code) + QStringLiteral(" پیش از این برای حساب «") + holder
                   + QStringLiteral("» ثبت شده است");
    } catch (const std::exception &) {
        // The plain message stands alone.
    }
    return QString();
}

ProcParams TForm_CreateEditAcc::accountParams() const
{
    const bool one = ThisLvAcc_4CreateEdit == 1;
    const bool create = DetailsWork.NewAcc;
    const quint32 imp = DetailsWork.Imp_ID_4NewOrEdit;
    int status = 0;
    int nature = 0;
    for (int i = 0; i < 3; ++i)
        if (Radio_Status[i]->isChecked())
            status = kStatusValues[i];
    for (int i = 0; i < 5; ++i)
        if (Radio_Nature[i]->isChecked())
            nature = kNatureValues[i];
    // Each level has its own pair of period buttons. The answer counts for a new account only; an
    // edit goes to the current period.
    const bool allYears = one ? Radio_AllYearsLv01->isChecked() : Radio_AllYearsLv02->isChecked();
    const int period = m_hub.environment().details().YearsID;
    // Pads the number to two digits behind the group: group 3 and "7" give "007", of which "07" is
    // kept, so the code is 307. Lower levels send the whole code as typed.
    const qint64 code = one ? (QString::number(groupNumber()) + (QStringLiteral("00") + Ed_CreatAccCodeLv01->text()).right(2)).toLongLong()
                            : Ed_CreatAccAll_CodeLv02->text().toLongLong();
    // A parent is sent just for a new account made under a real account. A group row is not an
    // account, so it is sent as 0 and the group number goes in its own parameter. For an edit the
    // parent is 0 as well.
    return {
        {QStringLiteral("@Id_In"), create ? 0 : imp},
        {QStringLiteral("@Shakhes_In"), (one ? Ed_CreatAccShakhesLv01 : Ed_CreatAccAll_ShakhesLv02)->text().toLongLong()},
        {QStringLiteral("@CodeAcc_In"), code},
        {QStringLiteral("@NameAcc_In"), (one ? Ed_CreatAccNameLv01 : Ed_CreatAccAll_NameLv02)->text()},
        {QStringLiteral("@LvAcc_In"), 0},
        {QStringLiteral("@SubAcc_In"), 0},
        {QStringLiteral("@ID_Up_In"), create && imp > 0 && !isGroupRow(imp) ? imp : 0},
        {QStringLiteral("@VisableRow_In"), (one ? Check_ActiveLv01 : Check_ActiveLv02)->isChecked() ? kActive : kInactive},
        {QStringLiteral("@CodeGroup4Acc01"), one ? groupNumber() : 0},
        {QStringLiteral("@Ts4StatusType_In"), status},
        {QStringLiteral("@Ts4Nature_In"), nature},
        {QStringLiteral("@Ts4Tafsili_In"), Check_Tafsili->isChecked() ? kYes : kNo},
        {QStringLiteral("@CostCentral_In"), Check_CostCentral->isChecked() ? kYes : kNo},
        {QStringLiteral("@ProjectCentral_In"), Check_Project->isChecked() ? kYes : kNo},
        {QStringLiteral("@IDYears_In"), create && allYears ? kAllPeriods : period},
        {QStringLiteral("@Work_ID"), create ? kCreate : kEditOrMove}};
}

ProcParams TForm_CreateEditAcc::particularsParams() const
{
    const auto text = [](const QLineEdit *e) { return QVariant(e->text().trimmed()); };
    // An empty or unreadable id turns into 0, the value for no linked account.
    const auto id = [](const QLineEdit *e) { return e->text().trimmed().toLongLong(); };
    // A blank limit is sent as null and not as 0, so that "no limit" stays different from a limit
    // of zero.
    return {
        {QStringLiteral("@NatureAcc_In"), 0},
        {QStringLiteral("@MaxBed_In"), amountOrNull(Ed_MaxBed)}, {QStringLiteral("@MaxBes_In"), amountOrNull(Ed_MaxBes)},
        {QStringLiteral("@MaxBedWithDoc_In"), amountOrNull(Ed_MaxBedWithDoc)},
        {QStringLiteral("@MaxBesWithdoc_In"), amountOrNull(Ed_MaxBesWithdoc)},
        {QStringLiteral("@MaxChekD_In"), amountOrNull(Ed_MaxChekD)}, {QStringLiteral("@MaxChekP_In"), amountOrNull(Ed_MaxChekP)},
        {QStringLiteral("@AccStatusType_In"), RzCombo_AccStatusType->currentIndex() + 1},
        {QStringLiteral("@MelliCode_In"), text(Ed_MelliCode)}, {QStringLiteral("@EconomyID_In"), text(Ed_EconomyCode)},
        {QStringLiteral("@PostCode_In"), text(Ed_PostCode)}, {QStringLiteral("@CountryID_In"), 98},
        {QStringLiteral("@CityID_In"), AccountPlaceLists::chosenId(RzCombo_City)}, {QStringLiteral("@CardBank01_In"), text(Ed_CardBank[0])},
        {QStringLiteral("@CardBank02_In"), text(Ed_CardBank[1])}, {QStringLiteral("@CardBank03_In"), text(Ed_CardBank[2])},
        {QStringLiteral("@CardBank04_In"), text(Ed_CardBank[3])}, {QStringLiteral("@DescAcc_In"), text(Ed_Desc)},
        {QStringLiteral("@ID4Seller_In"), id(Ed_ID4Seller)}, {QStringLiteral("@ID4Distribution_In"), id(Ed_ID4Distribution)},
        {QStringLiteral("@ID4DriverCar_In"), id(Ed_ID4DriverCar)}, {QStringLiteral("@CreateDate_In"), Ed_CreateDate->text()},
        {QStringLiteral("@EditDate_In"), Ed_EditDate->text()}, {QStringLiteral("@WorkID"), kDetailWork}};
}

// The phone-book entry is written only when a way to reach the party is
// given. An edited account whose entry was read updates that entry: a second
// entry would hide the changes, since the account's first entry is the one
// read back.
std::optional<TPhoneBookWrite> TForm_CreateEditAcc::phoneBookEntry()
{
    // Trimmed before the length test, so spaces don't count as a phone number or address.
    for (QLineEdit *e : {Ed_FName, Ed_LName, Ed_Tel01, Ed_Mobile01, Ed_Address01})
        e->setText(e->text().trimmed());
    // One sufficient item is enough: a telephone of 8 digits, a mobile number of 10 or an address
    // of 6 characters. With 7, 9 and 5 no entry is written.
    if (Ed_Tel01->text().size() < 8 && Ed_Mobile01->text().size() < 10 && Ed_Address01->text().size() < 6)
        return std::nullopt;
    TPhoneBookWrite w;
    w.Id_In = m_phoneBookId;
    // 2 goes with the id of an entry that was read or saved before; 1 goes with id 0 and makes a
    // new one.
    w.Work_ID = m_phoneBookId > 0 ? 2 : 1;
    // Sent back as it was read by loadPhoneBook; the form has no field for it.
    w.IdGroup_In = GroupPhone;
    w.MelliCode_In = Ed_MelliCode->text().trimmed();
    w.EconomyID_In = Ed_EconomyCode->text().trimmed();
    w.FName_In = Ed_FName->text();
    w.LName_In = Ed_LName->text();
    w.BirthDate_In = MaskEd_BirthDate->text();
    w.WorkName_In = Ed_WorkName->text();
    w.PostCode_In = Ed_PostCode->text().trimmed();
    w.CountryID_In = 98;
    w.CityID_In = AccountPlaceLists::chosenId(RzCombo_City);
    w.Tel01_In = Ed_Tel01->text();
    w.Tel02_In = Ed_Tel02->text();
    w.Fax01_In = Ed_Fax01->text();
    w.Fax02_In = Ed_Fax02->text();
    w.Mobile01_In = Ed_Mobile01->text();
    w.Mobile02_In = Ed_Mobile02->text();
    w.Address01_In = Ed_Address01->text();
    w.Address02_In = Ed_Address02->text();
    w.web01_In = Ed_Web01->text();
    w.web02_In = Ed_Web02->text();
    w.email01_In = Ed_Email01->text();
    w.email02_In = Ed_Email02->text();
    w.Descr_In = Ed_Desc->text();
    w.Num4BankAcc01_In = Ed_CardBank[0]->text();
    w.Num4BankAcc02_In = Ed_CardBank[1]->text();
    w.DelimiterChar = QStringLiteral(",");
    w.VisableRow = 1;
    return w;
}

void TForm_CreateEditAcc::loadPhoneBook(quint32 accountId)
{
    const TPhoneDetailsAcc entry = m_links->readPhoneBook(accountId);
    // Both are taken over before the test below, so an account without an entry also replaces the
    // values of the one before.
    m_phoneBookId = entry.Id;
    GroupPhone = entry.IdGroup;
    if (entry.Id <= 0)
        return;
    Ed_FName->setText(entry.FName);
    Ed_LName->setText(entry.LName);
    Ed_WorkName->setText(entry.WorkName);
    // A blank date is shown as the placeholder, because the masked edit would otherwise hold
    // nothing but slashes.
    MaskEd_BirthDate->setText(entry.BirthDate.trimmed().isEmpty() ? kNoBirthDate : entry.BirthDate);
    const QList<std::pair<QLineEdit *, QString>> texts{
        {Ed_Tel01, entry.Tel01},         {Ed_Tel02, entry.Tel02},       {Ed_Fax01, entry.Fax01},
        {Ed_Fax02, entry.Fax02},         {Ed_Mobile01, entry.Mobile01}, {Ed_Mobile02, entry.Mobile02},
        {Ed_Email01, entry.Email01},     {Ed_Email02, entry.Email02},   {Ed_Web01, entry.Web01},
        {Ed_Web02, entry.Web02},         {Ed_Address01, entry.Address01}, {Ed_Address02, entry.Address02}};
    for (const auto &[e, text] : texts)
        e->setText(text);
}

std::array<QLineEdit *, 6> TForm_CreateEditAcc::limitEdits() const
{
    // Built from the members at each call, so it must not be used before buildSubPage has created
    // them.
    return {Ed_MaxBed, Ed_MaxBedWithDoc, Ed_MaxBes, Ed_MaxBesWithdoc, Ed_MaxChekD, Ed_MaxChekP};
}

// A sub-account's name is the natural last name of its phone-book entry.
void TForm_CreateEditAcc::copyNameToLastName()
{
    const QString name = Ed_CreatAccAll_NameLv02->text().trimmed();
    // Fills an empty last name only, so what the user typed or what was loaded is kept.
    if (ThisLvAcc_4CreateEdit >= 2 && !name.isEmpty() && Ed_LName->text().trimmed().isEmpty())
        Ed_LName->setText(name);
}

// Hands the row's own id and name edits to the lookup. keyText carries the character that opened
// it, and is empty after a mouse click.
void TForm_CreateEditAcc::openLink(const LinkRow &row, const QString &keyText)
{
    HeaderLookupTarget target;
    target.Ed_IdAcc = row.id;
    target.Ed_Name = row.name;
    target.PriorObj = row.name;
    target.NextObj = row.next ? row.next : static_cast<QWidget *>(Ed_FName);
    target.kindCode = row.unitCode;
    m_links->showAccount(this, target, keyText);
}

// The pointer leads into the dialog's own row array, so it is valid as long as the dialog. Null
// means the watched object isn't one of the link names.
const TForm_CreateEditAcc::LinkRow *TForm_CreateEditAcc::linkOfNameEdit(QObject *watched) const
{
    for (const LinkRow &row : m_linkRows)
        if (row.name == watched)
            return &row;
    return nullptr;
}

bool TForm_CreateEditAcc::linkEvent(const LinkRow &row, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        openLink(row, QString());
        // Returning true consumes the event, so the read-only edit doesn't handle it as well.
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys that do not open a lookup are left alone, so that moving the focus from the keyboard
    // keeps working.
    if (!AccountLinkKeys::opensLookup(key->key(), key->modifiers(), key->text()))
        return false;
    openLink(row, AccountLinkKeys::searchText(key->text()));
    return true;
}

bool TForm_CreateEditAcc::eventFilter(QObject *watched, QEvent *event)
{
    // Link names are handled first and don't reach the focus code below.
    if (const LinkRow *row = linkOfNameEdit(watched))
        return linkEvent(*row, event) || QDialog::eventFilter(watched, event);
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    if (watched == Ed_CreatAccAll_NameLv02 && out)
        copyNameToLastName();
    // Focus events are acted on but not consumed, since the edit still needs them for its cursor
    // and selection.
    for (QLineEdit *e : limitEdits())
        if (watched == e && (in || out))
            TForm_Pro::PRO_NumberText_InEnterExit_Edit(e, in, in);
    return QDialog::eventFilter(watched, event);
}

void TForm_CreateEditAcc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

void TForm_CreateEditAcc::keyPressEvent(QKeyEvent *event)
{
    // Combinations with Shift skip the shortcuts below and get the normal dialog handling.
    if (event->modifiers() & Qt::ShiftModifier)
        return QDialog::keyPressEvent(event);
    if (event->key() == Qt::Key_F5) {
        // Goes through the button, so the key does the same as the mouse and does nothing while
        // the button is disabled.
        Bit_Save->click();
        return;
    }
    // Enter moves to the next field like the down arrow. It has to be caught here, because QDialog
    // would use it to press a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down) {
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Up) {
        focusPreviousChild();
        return;
    }
    // The remaining keys go to QDialog, which closes the dialog on Esc, as the caption of the
    // close button promises.
    QDialog::keyPressEvent(event);
}
