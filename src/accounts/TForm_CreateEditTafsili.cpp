/*
 * Runs the modal form that creates or edits one detail account together with its ledger links,
 * limits, identity data and phone book entry. The constructor builds the tabs; open() then stores
 * the mode and id and calls prepare(), which clears the form, loads the ledger tree, reads the
 * account record and fills the boxes. On a save, gather() turns the boxes into one value set for
 * m_flow, and the phone book is written afterwards under the id the flow reports. DetailsWork and
 * m_records.Main1Tafsili carry the state between these steps, so prepare() has to run before
 * save().
 */
#include "accounts/TForm_CreateEditTafsili.h"

#include "accounts/AccountEditorLinks.h"
#include "accounts/AccountLinkKeys.h"
#include "accounts/AccountPlaceLists.h"
#include "accounts/AnalysisCodeProposal.h"
#include "accounts/EconomicCodeCheck.h"
#include "accounts/EditorDialogKeys.h"
#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace AccountCodes;

namespace {

// Item data role under which a tree node keeps its ledger id; fillLedgerTree() writes it, and
// ledgerNode() and tickedLedgers() read it back.
constexpr int kIdRole = Qt::UserRole;
constexpr quint16 kLatinKeyboard = 1;
constexpr quint16 kPersianKeyboard = 2;

// The position in this list plus one is the value stored as the account's status type, so the
// order must not change. A further entry also needs the 1 to 6 range check in fillFromAccount()
// widened.
const char *const kPartyTypes[] = {"حقیقی", "حقوقی دولتی", "حقوقی غیر دولتی", "مشارکت مدنی", "اتباع غیرایرانی",
                                   "مصرف کننده نهایی"};

// Reads a limit box whose digits may be grouped: "1,250,000" loses its commas and gives 1250000.
// An empty box gives 0, as does text that is no number, because toLongLong() returns 0 when it
// fails.
qint64 amountIn(const QLineEdit *e)
{
    QString digits = e->text();
    digits.remove(QLatin1Char(','));
    return digits.trimmed().toLongLong();
}

} // namespace

// The links object is made before the body runs, and buildUi() comes last, so the widgets exist
// once the constructor returns. No account is loaded yet; that is the work of open().
TForm_CreateEditTafsili::TForm_CreateEditTafsili(AccountHub &hub, DetailAccountRecords &records, QWidget *parent)
    : QDialog(parent), m_hub(hub), m_records(records), m_flow(hub.analysisTrees(), records, hub.prompts()),
      m_links(std::make_unique<AccountEditorLinks>(hub))
{
    setObjectName(u"Form_CreateEditTafsili"_s);
    setWindowTitle(u"ساخت یا ویرایش تفصیلی"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    buildUi();
}

// Defined here, where AccountEditorLinks is a complete type, because destroying the unique_ptr
// member needs its full definition.
TForm_CreateEditTafsili::~TForm_CreateEditTafsili() = default;

// Hands the lookup on to the check widget, which buildIdentityPage() has created by the time the
// constructor ends.
void TForm_CreateEditTafsili::setTaxCheck(TaxCheck check)
{
    m_taxCheck->setLookup(std::move(check));
}

// Makes a named line edit owned by the dialog; a layout that takes it in later gives it its new
// parent. A maxLength of 0 keeps Qt's own default limit. The digit rule accepts empty text and
// restrains typing, while setText() is not checked against it.
QLineEdit *TForm_CreateEditTafsili::edit(const char *name, int maxLength, bool digits)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (digits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), e));
    return e;
}

void TForm_CreateEditTafsili::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl_Main"_s);
    // This page must stay the first tab: prepare() writes the level caption on tab 0, and
    // clearAll() returns to tab 0 before the name box gets the focus.
    m_pages->addTab(buildAccountPage(), u"مشخصات حساب"_s);
    m_pages->addTab(buildLedgerPage(), u"* ارتباط با سرفصل حساب ها *"_s);
    m_pages->addTab(buildIdentityPage(), u"مشخصات اقتصادی"_s);
    m_pages->addTab(buildPhonePage(), u"دفتر تلفن"_s);
    layout->addWidget(m_pages, 1);
    auto *buttons = new QHBoxLayout;
    Bit_Save = new QPushButton(u"ذخیره F5"_s, this);
    Bit_Save->setObjectName(u"Bit_Save"_s);
    Bit_Exit = new QPushButton(u"بستن Esc"_s, this);
    Bit_Exit->setObjectName(u"Bit_Exit"_s);
    for (QPushButton *b : {Bit_Save, Bit_Exit}) {
        // A QDialog would otherwise let Enter in a line edit press an auto-default button, so
        // Enter could save or close the form by accident.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_CreateEditTafsili::save);
    connect(Bit_Exit, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    Ed_ShowGroupAcc_In = edit("Ed_ShowGroupAcc_In", 0);
    Ed_IDAccTafsili = edit("Ed_IDAccTafsili", 0);
    Ed_ImpID4_NewOrEdit = edit("Ed_ImpID4_NewOrEdit", 0);
    Ed_New4Row = edit("Ed_New4Row", 0);
    // These edits carry values and sit in no layout. Left visible, they would be drawn over the
    // tabs in the corner of the dialog.
    for (QLineEdit *e : {Ed_ShowGroupAcc_In, Ed_IDAccTafsili, Ed_ImpID4_NewOrEdit, Ed_New4Row})
        e->hide();
}

QWidget *TForm_CreateEditTafsili::buildAccountPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *account = new QGroupBox(u"  حساب    "_s, page);
    auto *form = new QFormLayout(account);
    Ed_Detail_UpAccLv02 = edit("Ed_Detail_UpAccLv02", 0);
    Ed_Detail_UpAccLv02->setReadOnly(true);
    Ed_CreatAccAll_NameLv02 = edit("Ed_CreatAccAll_NameLv02", 100);
    Ed_CreatAccAll_CodeLv02 = edit("Ed_CreatAccAll_CodeLv02", 13, true);
    Ed_CreatAccAll_ShakhesLv02 = edit("Ed_CreatAccAll_ShakhesLv02", 9, true);
    form->addRow(u"سرگروه :"_s, Ed_Detail_UpAccLv02);
    form->addRow(u"* نام :"_s, Ed_CreatAccAll_NameLv02);
    form->addRow(u"* کد :"_s, Ed_CreatAccAll_CodeLv02);
    form->addRow(u"* شاخص :"_s, Ed_CreatAccAll_ShakhesLv02);
    RzCheck_VisableRow = new QCheckBox(u"حساب این دوره مالی فعال است"_s, account);
    RzCheck_VisableRow->setObjectName(u"RzCheck_VisableRow"_s);
    RzCheck_DeleteRow = new QCheckBox(u"حساب از این دوره مالی پاک (حذف) شود"_s, account);
    RzCheck_DeleteRow->setObjectName(u"RzCheck_DeleteRow"_s);
    m_deleteWarning = new QLabel(u"*اخطار ... امکان بازیابی حساب پاک شده وجود * ندارد *"_s, account);
    form->addRow(RzCheck_VisableRow);
    form->addRow(RzCheck_DeleteRow);
    form->addRow(m_deleteWarning);
    layout->addWidget(account);
    // Leaving the name copies it into an empty phone-book last name.
    connect(Ed_CreatAccAll_NameLv02, &QLineEdit::editingFinished, this, [this] {
        // Ed_LName is created later, by buildPhonePage(); reading it through the captured this is
        // fine because the signal comes after construction. A last name already present is left
        // alone. The last name holds 50 characters, so a name of 60 is cut to its first 50.
        if (Ed_LName->text().trimmed().isEmpty())
            Ed_LName->setText(Ed_CreatAccAll_NameLv02->text().trimmed());
    });

    m_limits = new QGroupBox(u"    شرایط حدمجاز مانده حساب  "_s, page);
    auto *limits = new QFormLayout(m_limits);
    Ed_MaxBed = edit("Ed_MaxBed", 15, true);
    Ed_MaxBedWithDoc = edit("Ed_MaxBedWithDoc", 15, true);
    Ed_MaxBesWithDoc = edit("Ed_MaxBesWithDoc", 15, true);
    Ed_MaxBes = edit("Ed_MaxBes", 15, true);
    Ed_MaxCheckP = edit("Ed_MaxCheckP", 15, true);
    Ed_MaxChekD = edit("Ed_MaxChekD", 15, true);
    // The filter brings the focus changes of these boxes to eventFilter(), which reformats the
    // number on entering and leaving. It must follow the six edit() calls above, since
    // limitEdits() returns the pointers they set.
    for (QLineEdit *e : limitEdits())
        e->installEventFilter(this);
    limits->addRow(u"سقف بدهکاري :"_s, Ed_MaxBed);
    limits->addRow(u"بدهکاري با اسناد :"_s, Ed_MaxBedWithDoc);
    limits->addRow(u"بستانکاري با سند :"_s, Ed_MaxBesWithDoc);
    limits->addRow(u"سقف بستانکاري :"_s, Ed_MaxBes);
    limits->addRow(u"سقف چک پرداختی:"_s, Ed_MaxCheckP);
    limits->addRow(u"سقف چک دريافتي:"_s, Ed_MaxChekD);
    layout->addWidget(m_limits);

    Group_OtherSettingLv02 =
        new QGroupBox(u"  نقش های کاربردی حساب (متصل به سرفصل های حسابداری خودکار)    "_s, page);
    Group_OtherSettingLv02->setObjectName(u"Group_OtherSettingLv02"_s);
    auto *roles = new QVBoxLayout(Group_OtherSettingLv02);
    roles->addWidget(new QLabel(u"پس از ثبت هرگونه سند برای این تفصیل،  دیگر نمی توانید این بخش راویرایش نمایید"_s,
                                Group_OtherSettingLv02));
    // The order is fixed by use: fillFromAccount() and gather() reach the cost and project boxes
    // as m_roles[5] and m_roles[6]. A unit of 0 means that no automatic ledger account is looked
    // up for the role. The table must have at least as many rows as m_roles.
    const struct
    {
        const char *name;
        const char *caption;
        int unit;
    } roleBoxes[] = {{"RzCheck_BuyGroup", "مشتری (خریدار)", kUnitBuy},
                     {"RzCheck_SaleGroup", "تامین کننده کالا (فروشنده)", kUnitSale},
                     {"RzCheck_Fund", "صندوق", kUnitFund},
                     {"RzCheck_Capital", "تنخواه", kUnitCapital},
                     {"RzCheck_Bank", "بانک", kUnitBank},
                     {"RzCheck_CostCentral", "هزینه", 0},
                     {"RzCheck_ProjectCentral", "پروژه", 0}};
    for (size_t i = 0; i < m_roles.size(); ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(roleBoxes[i].caption), Group_OtherSettingLv02);
        box->setObjectName(QString::fromLatin1(roleBoxes[i].name));
        roles->addWidget(box);
        // The account stays 0 until setupRoles() looks it up for the opened form.
        m_roles[i] = Role{box, roleBoxes[i].unit, 0};
        // A role box ticks the tree node of its ledger account.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            // The signal is clicked, which setChecked() does not emit, so tickLedgers() can set
            // the boxes without coming back here. The tree is what gets saved: tickedLedgers()
            // reads the nodes and not these boxes. A role without a node changes nothing.
            if (QTreeWidgetItem *node = ledgerNode(m_roles[i].account))
                node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        });
    }
    layout->addWidget(Group_OtherSettingLv02);

    m_periodGroup = new QGroupBox(u"  ایجاد در دوره مالی    "_s, page);
    auto *periods = new QHBoxLayout(m_periodGroup);
    Radio_AllYears = new QRadioButton(u"همه دوره های مالی"_s, m_periodGroup);
    Radio_AllYears->setObjectName(u"Radio_AllYears"_s);
    Radio_ThisYear = new QRadioButton(u"این دوره مالی"_s, m_periodGroup);
    Radio_ThisYear->setObjectName(u"Radio_ThisYear"_s);
    Radio_AllYears->setChecked(true);
    periods->addWidget(Radio_AllYears);
    periods->addWidget(Radio_ThisYear);
    layout->addWidget(m_periodGroup);
    layout->addStretch();
    return page;
}

QWidget *TForm_CreateEditTafsili::buildLedgerPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(u"* انتخاب سرفصل های سرگروه این حساب"_s, page));
    RzCheckTree_TafsiliAcc = new QTreeWidget(page);
    RzCheckTree_TafsiliAcc->setObjectName(u"RzCheckTree_TafsiliAcc"_s);
    RzCheckTree_TafsiliAcc->setHeaderHidden(true);
    layout->addWidget(RzCheckTree_TafsiliAcc, 1);
    return page;
}

QWidget *TForm_CreateEditTafsili::buildIdentityPage()
{
    m_identityPage = new QWidget(this);
    auto *layout = new QVBoxLayout(m_identityPage);
    auto *form = new QFormLayout;
    Ed_MelliCode = edit("Ed_MelliCode", 15, true);
    Ed_EconomyCode = edit("Ed_EconomyCode", 15, true);
    Ed_PostCode = edit("Ed_PostCode", 10, true);
    RzCombo_State = new QComboBox(m_identityPage);
    RzCombo_State->setObjectName(u"RzCombo_State"_s);
    RzCombo_City = new QComboBox(m_identityPage);
    RzCombo_City->setObjectName(u"RzCombo_City"_s);
    // The signal activated fires on a choice by the user and not when code sets the index, so
    // filling the boxes for a loaded account does not run this. The city list is rebuilt for the
    // chosen state.
    connect(RzCombo_State, &QComboBox::activated, this, [this] {
        AccountPlaceLists(m_hub.environment()).fillCities(RzCombo_City, AccountPlaceLists::chosenId(RzCombo_State));
    });
    RzCombo_StatusType = new QComboBox(m_identityPage);
    RzCombo_StatusType->setObjectName(u"RzCombo_StatusType"_s);
    for (const char *type : kPartyTypes)
        RzCombo_StatusType->addItem(QString::fromUtf8(type));
    form->addRow(u"* شناسه ملی"_s, Ed_MelliCode);
    form->addRow(u"شماره اقتصادی :"_s, Ed_EconomyCode);
    form->addRow(u"* کد پستی"_s, Ed_PostCode);
    form->addRow(u"استان :"_s, RzCombo_State);
    form->addRow(u"شهر :"_s, RzCombo_City);
    form->addRow(u"* نوع طرف حساب"_s, RzCombo_StatusType);
    const char *const cardNames[] = {"Ed_Bank01", "Ed_Bank02", "Ed_Bank03", "Ed_Bank04"};
    for (size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i] = edit(cardNames[i], 50);
        form->addRow(u"شماره کارت %1 :"_s.arg(i + 1), m_cards[i]);
    }
    Ed_Desc = edit("Ed_Desc", 100);
    form->addRow(u"توضیحات :"_s, Ed_Desc);
    layout->addLayout(form);
    // The check is given the national id box, so that box has to exist first.
    m_taxCheck = new EconomicCodeCheck(Ed_MelliCode, m_identityPage);
    layout->addWidget(m_taxCheck);
    auto *links = new QGroupBox(u"    بازاریاب و پخش کننده کالاهای این حساب  "_s, m_identityPage);
    auto *linkForm = new QFormLayout(links);
    const char *const boxNames[] = {"RzCheck_Seller", "RzCheck_Distribution", "RzCheck_DriverCar"};
    const char *const captions[] = {"بازاریاب", "پخش کننده", "راننده"};
    const char *const nameEdits[] = {"Ed_SellerName", "Ed_DistributionName", "Ed_DriverCarName"};
    const char *const idEdits[] = {"Ed_SellerID", "Ed_DistributionID", "Ed_DriverCarID"};
    for (size_t i = 0; i < m_linkBoxes.size(); ++i) {
        m_linkBoxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), links);
        m_linkBoxes[i]->setObjectName(QString::fromLatin1(boxNames[i]));
        m_linkNames[i] = edit(nameEdits[i], 0);
        m_linkNames[i]->setReadOnly(true);
        m_linkNames[i]->installEventFilter(this);
        m_linkIds[i] = edit(idEdits[i], 0);
        // The id edit is in no layout and serves as storage: gather() reads the link from it, and
        // its textChanged signal drives the check box.
        m_linkIds[i]->hide();
        linkForm->addRow(m_linkBoxes[i], m_linkNames[i]);
        // The id is the truth: an id other than "0" ticks the box, and
        // unticking the box forgets the account.
        connect(m_linkIds[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            const QString id = text.trimmed();
            m_linkBoxes[i]->setChecked(!id.isEmpty() && id != u"0"_s);
        });
        // The two handlers cannot chase each other, because both signals fire on a real change.
        // Unticking writes "0"; the id handler then finds the box already off and stops. Ticking
        // by hand sets no id, so the link remains 0 until an account is picked.
        connect(m_linkBoxes[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (!on) {
                m_linkIds[i]->setText(u"0"_s);
                m_linkNames[i]->clear();
            }
        });
    }
    layout->addWidget(links);
    return m_identityPage;
}

QWidget *TForm_CreateEditTafsili::buildPhonePage()
{
    m_phonePage = new QWidget(this);
    auto *form = new QFormLayout(m_phonePage);
    Ed_FName = edit("Ed_FName", 50);
    Ed_LName = edit("Ed_LName", 50);
    Ed_WorkName = edit("Ed_WorkName", 100);
    Mask_BirthDate = edit("Mask_BirthDate", 0);
    // With this mask an unfilled box does not read as empty: the blanks drop out but the
    // separators stay, giving "//". clearAll() therefore puts a full date in.
    Mask_BirthDate->setInputMask(u"9999/99/99;_"_s);
    // Set on the box itself because it would otherwise inherit the dialog's right-to-left
    // direction and show the date parts in the wrong order.
    Mask_BirthDate->setLayoutDirection(Qt::LeftToRight);
    form->addRow(u"نام :"_s, Ed_FName);
    form->addRow(u"نام خانوادگی :"_s, Ed_LName);
    form->addRow(u"نام محل کار :"_s, Ed_WorkName);
    form->addRow(u"تاریخ تولد :"_s, Mask_BirthDate);
    const char *const phoneNames[] = {"Ed_Tel01", "Ed_Tel02", "Ed_Fax01", "Ed_Fax02", "Ed_Mobile01", "Ed_Mobile02"};
    const char *const phoneCaptions[] = {"تلفن 1 :", "تلفن 2 :", "فکس 1 :", "فکس 2 :", "موبایل 1 :", "موبایل 2 :"};
    for (size_t i = 0; i < m_phones.size(); ++i) {
        // Replaces the plain digit validator of edit(), which is why the digits argument is left
        // out above. The trailing ? keeps an empty box acceptable.
        m_phones[i] = edit(phoneNames[i], 10);
        // Numbers are kept without their leading zero: a first 0 is not taken.
        m_phones[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(u"([1-9][0-9]*)?"_s), m_phones[i]));
        form->addRow(QString::fromUtf8(phoneCaptions[i]), m_phones[i]);
    }
    const char *const addressNames[] = {"Ed_Address01", "Ed_Address02"};
    for (size_t i = 0; i < m_addresses.size(); ++i) {
        m_addresses[i] = edit(addressNames[i], 200);
        form->addRow(u"آدرس %1 :"_s.arg(i + 1), m_addresses[i]);
    }
    const char *const webNames[] = {"Ed_Web01", "Ed_Web02", "Ed_Email01", "Ed_Email02"};
    const char *const webCaptions[] = {"وب سایت 1 :", "وب سایت 2 :", "پست الکترونیک 1 :", "پست الکترونیک 2 :"};
    for (size_t i = 0; i < m_webMail.size(); ++i) {
        m_webMail[i] = edit(webNames[i], 50);
        m_webMail[i]->setLayoutDirection(Qt::LeftToRight);
        // Lets eventFilter() switch the keyboard language when the focus enters or leaves the box.
        m_webMail[i]->installEventFilter(this);
        form->addRow(QString::fromUtf8(webCaptions[i]), m_webMail[i]);
    }
    return m_phonePage;
}

// Sets up the form for one run without showing it. For a new account id is the parent, for an edit
// it is the account itself. The mode is kept twice, as "11" or "12" in a hidden edit and as NewAcc
// in DetailsWork; prepare() and gather() use DetailsWork, which must be set before prepare() is
// called.
void TForm_CreateEditTafsili::open(bool NewAcc, quint32 id, const QString &ShowGroupAcc_In)
{
    Ed_ImpID4_NewOrEdit->setText(QString::number(id));
    Ed_New4Row->setText(NewAcc ? u"11"_s : u"12"_s);
    Ed_ShowGroupAcc_In->setText(ShowGroupAcc_In);
    DetailsWork = TInsEditAcc{NewAcc, id, 0};
    prepare();
}

// Brings the form back to its blank state so that nothing from an earlier account shows through.
// It relies on findChildren() reaching the edits on all the tabs.
void TForm_CreateEditTafsili::clearAll()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != Ed_ShowGroupAcc_In && e != Ed_ImpID4_NewOrEdit && e != Ed_New4Row)
            e->clear();
    m_taxCheck->clear();
    RzCombo_State->setCurrentIndex(-1);
    RzCombo_City->setCurrentIndex(-1);
    RzCombo_StatusType->setCurrentIndex(-1);
    RzCheck_VisableRow->setChecked(true);
    RzCheck_DeleteRow->setChecked(false);
    for (size_t i = 0; i < m_linkIds.size(); ++i) {
        m_linkBoxes[i]->setChecked(false);
        // The loop above emptied the id edits, and a box that was already off sends no toggled
        // signal to restore the "0". It is therefore written here in either case.
        m_linkIds[i]->setText(u"0"_s);
    }
    Mask_BirthDate->setText(u"1300/01/01"_s);
    // The group belongs to the phone entry read earlier. For a new account nothing reads it again,
    // so without this the old group would go into the new entry.
    GroupPhone.clear();
    m_pages->setCurrentIndex(0);
}

// Loads the selectable ledger accounts as a flat list of checkable nodes, none of them ticked. An
// error is reported and not passed on: prepare() continues with the nodes read so far, and roles
// whose node is absent end up disabled.
void TForm_CreateEditTafsili::fillLedgerTree()
{
    RzCheckTree_TafsiliAcc->clear();
    try {
        DataSet rows = m_hub.environment().connection().call(
            u"AV_MainAcc"_s, {{u"@IdAcc_In"_s, 0}, {u"@ShakhesAcc_In"_s, 0}, {u"@SubAcc_In"_s, 0}, {u"@LvAcc_In"_s, 0},
                              {u"@IdUpAcc_In"_s, 0}, {u"@ShowGroupAcc_In"_s, 2}, {u"@VisableRow_In"_s, 0},
                              {u"@ShowAllCol"_s, kShowAllCol}, {u"@Ts4Tafsili_In"_s, kYes}, {u"@IDYears_In"_s, 0}});
        for (rows.First(); !rows.Eof(); rows.Next()) {
            auto *node = new QTreeWidgetItem(RzCheckTree_TafsiliAcc);
            node->setText(0, rows.value(u"CodeAcc"_s).toString() + u"  "_s + rows.value(u"nameacc"_s).toString());
            node->setData(0, kIdRole, rows.value(u"id"_s).toLongLong());
            node->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, false, u"Reading the ledger accounts of the detail editor failed"_s,
                                        u"TForm_CreateEditTafsili"_s);
    }
}

// Searches the top level, which is enough because fillLedgerTree() adds no child nodes. Id 0
// stands for "no account" and gives nullptr, as does an id that is not listed, so callers have to
// test the result.
QTreeWidgetItem *TForm_CreateEditTafsili::ledgerNode(qint64 id) const
{
    if (id == 0)
        return nullptr;
    for (int i = 0; i < RzCheckTree_TafsiliAcc->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = RzCheckTree_TafsiliAcc->topLevelItem(i);
        if (node->data(0, kIdRole).toLongLong() == id)
            return node;
    }
    return nullptr;
}

// Ticks the nodes of the given ids and then the matching role boxes; ids without a node are passed
// over. It needs both the tree and the role accounts, so it follows fillLedgerTree() and
// setupRoles().
void TForm_CreateEditTafsili::tickLedgers(const QList<qint64> &ids)
{
    for (qint64 id : ids)
        if (QTreeWidgetItem *node = ledgerNode(id))
            node->setCheckState(0, Qt::Checked);
    for (Role &role : m_roles)
        if (role.box->isEnabled() && ids.contains(role.account))
            role.box->setChecked(true);
}

// Returns the ids in tree order. The role boxes need no look of their own, since a click on one
// has already changed its node.
QList<qint64> TForm_CreateEditTafsili::tickedLedgers() const
{
    QList<qint64> ids;
    for (int i = 0; i < RzCheckTree_TafsiliAcc->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = RzCheckTree_TafsiliAcc->topLevelItem(i);
        if (node->checkState(0) == Qt::Checked)
            ids << node->data(0, kIdRole).toLongLong();
    }
    return ids;
}

// Looks up the ledger account behind each role and allows the role only if that account is in the
// tree, so the tree must be filled first. Roles with unit 0 get account 0, find no node and stay
// disabled; their boxes just display the stored flags.
void TForm_CreateEditTafsili::setupRoles()
{
    for (Role &role : m_roles) {
        role.account = role.unit != 0 ? m_links->autoAccount(role.unit) : 0;
        role.box->setChecked(false);
        role.box->setEnabled(ledgerNode(role.account) != nullptr);
    }
}

// The order matters here: clear, fill the tree, set up the roles, load the record, then tick.
// DetailsWork must already hold the mode and the id.
void TForm_CreateEditTafsili::prepare()
{
    clearAll();
    fillLedgerTree();
    setupRoles();
    for (QCheckBox *box : m_linkBoxes)
        box->parentWidget()->setEnabled(true);
    QString caller = Ed_ShowGroupAcc_In->text().trimmed();
    // A single id is brought into list form, so "7" becomes ",7,". Text that already contains a
    // comma is taken as a list and kept, and empty text stays empty.
    if (!caller.isEmpty() && !caller.contains(QLatin1Char(',')))
        caller = u","_s + caller + u","_s;
    Ed_ShowGroupAcc_In->setText(caller);
    // Loads the parent for a new account and the account itself for an edit. Everything below,
    // fillFromAccount() included, reads the one shared record Main1Tafsili, so another load in
    // between would change what is shown.
    m_records.PRO_Get_1Tafsili_Of_MainTafsili(int(DetailsWork.Imp_ID_4NewOrEdit));
    const TMain1Tafsili &account = m_records.Main1Tafsili;
    // Joins the ledgers of the record with those of the caller, without duplicates: 3 and 5 joined
    // with 5 and 7 give 3, 5, 7. A new account thus starts with the ledgers of its parent.
    QList<qint64> ledgers = DetailAccountEditorFlow::parseLedgerList(account.IdGroup);
    for (qint64 id : DetailAccountEditorFlow::parseLedgerList(caller))
        if (!ledgers.contains(id))
            ledgers << id;
    tickLedgers(ledgers);
    const bool create = DetailsWork.NewAcc;
    m_periodGroup->setVisible(create);
    RzCheck_DeleteRow->setVisible(!create);
    m_deleteWarning->setVisible(!create);
    // A new account lies one level below the loaded parent, so a parent on level 2 gives 3. In an
    // edit the record is the account itself and its level is used unchanged.
    ThisLvAcc_4CreateEdit = quint16(create ? account.Lv4Acc + 1 : account.Lv4Acc);
    // The roles stay open for a new account, where the record and its document mark belong to the
    // parent, and for an account with no document row.
    Group_OtherSettingLv02->setEnabled(create || account.ID4RowDoc <= 0);
    const QString caption = DetailAccountEditorFlow::captionOf(ThisLvAcc_4CreateEdit);
    setWindowTitle(caption);
    m_pages->setTabText(0, caption);
    if (create) {
        Ed_Detail_UpAccLv02->setText(QString::number(account.CodeAcc) + u"  |  "_s + account.Nm4Acc);
        // Only the code is proposed from the parent's id, code and level. The index box stays
        // empty here; save() passes it to the flow and displays what comes back.
        Ed_CreatAccAll_CodeLv02->setText(AnalysisCodeProposal(m_hub.analysisTrees(), m_hub.prompts(), 0)
                                             .propose({qint64(account.IdAcc), account.CodeAcc, account.Lv4Acc})
                                             .code);
    } else {
        fillFromAccount();
    }
    Ed_CreatAccAll_NameLv02->setFocus();
}

// Copies the loaded record into the boxes. It expects the form to be cleared and the roles to be
// set up, because setupRoles() unticks the two flag boxes that are set here.
void TForm_CreateEditTafsili::fillFromAccount()
{
    const TMain1Tafsili &a = m_records.Main1Tafsili;
    Ed_Detail_UpAccLv02->setText(a.NameUpOnly);
    Ed_CreatAccAll_CodeLv02->setText(QString::number(a.CodeAcc));
    Ed_CreatAccAll_ShakhesLv02->setText(QString::number(a.ShakhesAcc));
    Ed_CreatAccAll_NameLv02->setText(a.Nm4Acc);
    RzCheck_VisableRow->setChecked(a.VisableRow != kInactive);
    // Both boxes are disabled, having unit 0, but still hold their state, and gather() reads it
    // back. An edit therefore keeps the stored cost and project flags.
    m_roles[5].box->setChecked(a.CostCentral == kYes);
    m_roles[6].box->setChecked(a.ProjectCentral == kYes);
    const std::pair<QLineEdit *, qint64> limits[] = {{Ed_MaxBed, a.MaxBed},         {Ed_MaxBes, a.MaxBes},
                                                     {Ed_MaxBedWithDoc, a.MaxBedWithDoc}, {Ed_MaxBesWithDoc, a.MaxBesWithdoc},
                                                     {Ed_MaxChekD, a.MaxChekD},     {Ed_MaxCheckP, a.MaxChekP}};
    for (const auto &[box, value] : limits)
        box->setText(TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value)));
    Ed_MelliCode->setText(a.MelliCode);
    Ed_EconomyCode->setText(a.EconomyID);
    // Stored types count from 1 and list positions from 0: type 3 selects index 2. A value outside
    // 1 to 6 selects nothing, which gather() turns into 0.
    RzCombo_StatusType->setCurrentIndex(a.AccStatusType >= 1 && a.AccStatusType <= 6 ? a.AccStatusType - 1 : -1);
    Ed_PostCode->setText(a.PostCode);
    const QString cards[] = {a.CardBank01, a.CardBank02, a.CardBank03, a.CardBank04};
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setText(cards[i]);
    Ed_Desc->setText(a.DescAcc);
    const qint32 linkIds[] = {a.ID4Seller, a.ID4Distribution, a.ID4DriverCar};
    const QString linkNames[] = {a.Seller_Name, a.Distribution_Name, a.DriverCar_Name};
    for (size_t i = 0; i < m_linkIds.size(); ++i) {
        // The name has to be set last. If the box goes from on to off, its handler clears the name
        // and writes "0" as the id, so a name set earlier could be lost.
        m_linkBoxes[i]->setChecked(linkIds[i] != 0);
        m_linkIds[i]->setText(QString::number(linkIds[i]));
        m_linkNames[i]->setText(linkNames[i]);
    }
    const AccountPlaceLists places(m_hub.environment());
    // The states come first, so that the choice below has a filled list to work on. Without a
    // stored city the choice is skipped.
    places.fillStates(RzCombo_State);
    if (a.CityID != 0)
        places.choose(RzCombo_State, RzCombo_City, a.CityID);
    fillPhoneBook();
    // An account with sub-accounts keeps no limits, identity or phone book.
    const bool final = a.SubAcc == kLeaf;
    m_limits->setVisible(final);
    m_identityPage->setEnabled(final);
    m_phonePage->setEnabled(final);
}

// Fills the phone page from the entry of the edited account, replacing the blank values and the
// default birth date of clearAll(). The group of the entry is kept aside in GroupPhone, as no box
// shows it, and goes back with writePhoneBook().
void TForm_CreateEditTafsili::fillPhoneBook()
{
    const TPhoneDetailsAcc p = m_links->readPhoneBook(DetailsWork.Imp_ID_4NewOrEdit);
    GroupPhone = p.IdGroup;
    Ed_FName->setText(p.FName);
    Ed_LName->setText(p.LName);
    Ed_WorkName->setText(p.WorkName);
    Mask_BirthDate->setText(p.BirthDate);
    const QString phones[] = {p.Tel01, p.Tel02, p.Fax01, p.Fax02, p.Mobile01, p.Mobile02};
    for (size_t i = 0; i < m_phones.size(); ++i)
        m_phones[i]->setText(phones[i]);
    m_addresses[0]->setText(p.Address01);
    m_addresses[1]->setText(p.Address02);
    const QString web[] = {p.Web01, p.Web02, p.Email01, p.Email02};
    for (size_t i = 0; i < m_webMail.size(); ++i)
        m_webMail[i]->setText(web[i]);
}

// Collects the form without changing it. The code and the index are left out on purpose of this
// set: save() passes them to the flow separately, as texts it writes back into their boxes.
DetailAccountEditorFlow::Values TForm_CreateEditTafsili::gather() const
{
    DetailAccountEditorFlow::Values v;
    v.create = DetailsWork.NewAcc;
    v.id = DetailsWork.Imp_ID_4NewOrEdit;
    v.parentBox = Ed_Detail_UpAccLv02->text();
    v.removeFromPeriod = !v.create && RzCheck_DeleteRow->isVisible() && RzCheck_DeleteRow->isChecked();
    v.allPeriods = Radio_AllYears->isChecked();
    v.ledgers = tickedLedgers();
    TMainTafsiliWrite &w = v.write;
    w.Name4_In = Ed_CreatAccAll_NameLv02->text();
    w.MaxBed_In = amountIn(Ed_MaxBed);
    w.MaxBes_In = amountIn(Ed_MaxBes);
    w.MaxBedWithDoc_In = amountIn(Ed_MaxBedWithDoc);
    w.MaxBesWithdoc_In = amountIn(Ed_MaxBesWithDoc);
    w.MaxChekD_In = amountIn(Ed_MaxChekD);
    w.MaxChekP_In = amountIn(Ed_MaxCheckP);
    // No selection is index -1 and becomes 0; the six types become 1 to 6, the reverse of the step
    // in fillFromAccount().
    w.AccStatusType_In = qint16(RzCombo_StatusType->currentIndex() + 1);
    w.MelliCode_In = Ed_MelliCode->text().trimmed();
    w.EconomyID_In = Ed_EconomyCode->text().trimmed();
    w.PostCode_In = Ed_PostCode->text().trimmed();
    w.CityID_In = AccountPlaceLists::chosenId(RzCombo_City);
    w.CardBank01_In = m_cards[0]->text().trimmed();
    w.CardBank02_In = m_cards[1]->text().trimmed();
    w.CardBank03_In = m_cards[2]->text().trimmed();
    w.CardBank04_In = m_cards[3]->text().trimmed();
    w.DescAcc_In = Ed_Desc->text();
    // An unticked link holds "0" and is saved as 0. The id edit decides here and not the check
    // box.
    w.ID4Seller_In = m_linkIds[0]->text().toInt();
    w.ID4Distribution_In = m_linkIds[1]->text().toInt();
    w.ID4DriverCar_In = m_linkIds[2]->text().toInt();
    w.VisableRow4_In = qint16(RzCheck_VisableRow->isChecked() ? kActive : kInactive);
    w.CostCentral_In = m_roles[5].box->isChecked() ? kYes : kNo;
    w.ProjectCentral_In = m_roles[6].box->isChecked() ? kYes : kNo;
    return v;
}

// Gathers the form, lets the flow save it and closes the dialog on success. With another outcome
// the dialog stays open with its contents, so the user can correct them and save again.
void TForm_CreateEditTafsili::save()
{
    DetailAccountEditorFlow::Values values = gather();
    QString code = Ed_CreatAccAll_CodeLv02->text();
    QString index = Ed_CreatAccAll_ShakhesLv02->text();
    const DetailAccountEditorFlow::Outcome outcome = m_flow.save(values, code, index);
    // The code, index, name and ledger list go back into the form before the outcome is looked at,
    // so the boxes agree with the values the flow worked with even if nothing was saved.
    Ed_CreatAccAll_CodeLv02->setText(code);
    Ed_CreatAccAll_ShakhesLv02->setText(index);
    Ed_CreatAccAll_NameLv02->setText(values.write.Name4_In);
    Ed_IDAccTafsili->setText(DetailAccountEditorFlow::ledgerList(values.ledgers));
    if (outcome == DetailAccountEditorFlow::Outcome::NameMissing) {
        Ed_CreatAccAll_NameLv02->setFocus();
        return;
    }
    if (outcome != DetailAccountEditorFlow::Outcome::Saved)
        return;
    // The id is stored before accept(), so that it is in place when the dialog closes and the
    // opener goes on. The phone book also needs it, since a new account has no id until the flow
    // has saved it. An account being removed from the period gets no phone entry.
    DetailsWork.Exp_ID_4NewOrEdit = m_flow.savedId();
    if (!values.removeFromPeriod)
        writePhoneBook(m_flow.savedId());
    accept();
}

// Stores the phone page under the given account. The fields that decide whether an entry is wanted
// are trimmed first, so that a box holding just spaces counts as empty.
void TForm_CreateEditTafsili::writePhoneBook(quint32 accountId)
{
    for (QLineEdit *e : {Ed_FName, Ed_LName, m_phones[0], m_phones[4], m_addresses[0]})
        e->setText(e->text().trimmed());
    // The first phone, the first mobile and the first address decide. If the flow does not want an
    // entry, the method ends without writing, whatever the other boxes hold.
    if (!DetailAccountEditorFlow::phoneBookWanted(m_phones[0]->text(), m_phones[4]->text(), m_addresses[0]->text()))
        return;
    TPhoneBookWrite entry;
    // For an edit this is the group read by fillPhoneBook(); for a new account it is the blank
    // value left by clearAll().
    entry.IdGroup_In = GroupPhone;
    entry.MelliCode_In = Ed_MelliCode->text().trimmed();
    entry.EconomyID_In = Ed_EconomyCode->text().trimmed();
    entry.Id_Acc_In = qint32(accountId);
    entry.FName_In = Ed_FName->text();
    entry.LName_In = Ed_LName->text();
    entry.BirthDate_In = Mask_BirthDate->text();
    entry.WorkName_In = Ed_WorkName->text();
    entry.PostCode_In = Ed_PostCode->text().trimmed();
    entry.CountryID_In = 98;
    entry.CityID_In = AccountPlaceLists::chosenId(RzCombo_City);
    entry.Tel01_In = m_phones[0]->text();
    entry.Tel02_In = m_phones[1]->text();
    entry.Fax01_In = m_phones[2]->text();
    entry.Fax02_In = m_phones[3]->text();
    entry.Mobile01_In = m_phones[4]->text();
    entry.Mobile02_In = m_phones[5]->text();
    entry.Address01_In = m_addresses[0]->text();
    entry.Address02_In = m_addresses[1]->text();
    entry.web01_In = m_webMail[0]->text();
    entry.web02_In = m_webMail[1]->text();
    entry.email01_In = m_webMail[2]->text();
    entry.email02_In = m_webMail[3]->text();
    entry.Descr_In = Ed_Desc->text();
    entry.Num4BankAcc01_In = m_cards[0]->text().trimmed();
    entry.Num4BankAcc02_In = m_cards[1]->text().trimmed();
    m_links->writePhoneBook(entry);
}

std::array<QLineEdit *, 6> TForm_CreateEditTafsili::limitEdits() const
{
    return {Ed_MaxBed, Ed_MaxBedWithDoc, Ed_MaxBesWithDoc, Ed_MaxBes, Ed_MaxCheckP, Ed_MaxChekD};
}

// Asks the picker for an account and links it to the given row. Without a picker nothing happens,
// and an id of 0 or less leaves the present link as it was. Writing the id also ticks the row's
// box through its textChanged handler.
void TForm_CreateEditTafsili::pickLink(size_t row, const QString &keyText)
{
    if (!m_linkPicker)
        return;
    const auto [id, name] = m_linkPicker(keyText);
    if (id <= 0)
        return;
    m_linkIds[row]->setText(QString::number(id));
    m_linkNames[row]->setText(name);
}

// Opens the lookup from a read-only name box, by mouse press or by typing. True means the event is
// used up and the box does not see it; false lets it take its normal course.
bool TForm_CreateEditTafsili::linkEvent(size_t row, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        pickLink(row, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Combinations with Ctrl or Alt pass through, so shortcuts such as copying still reach the box
    // instead of opening the lookup.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
        || !AccountLinkKeys::opensLookup(key->key(), key->modifiers(), key->text()))
        return false;
    // The typed key goes along as the start of the search, whereas a mouse press starts with an
    // empty text.
    pickLink(row, AccountLinkKeys::searchText(key->text()));
    return true;
}

// Serves three groups of boxes: link names open the lookup, limits are reformatted, and web and
// mail boxes switch the keyboard. Link events may be consumed; focus events are passed on, because
// the line edit needs them for its own cursor and selection.
bool TForm_CreateEditTafsili::eventFilter(QObject *watched, QEvent *event)
{
    for (size_t i = 0; i < m_linkNames.size(); ++i)
        if (watched == m_linkNames[i] && linkEvent(i, event))
            return true;
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        for (QLineEdit *e : limitEdits())
            if (watched == e)
                TForm_Pro::PRO_NumberText_InEnterExit_Edit(e, in, in);
        // Web sites and e-mail addresses are typed in Latin.
        for (QLineEdit *e : m_webMail)
            if (watched == e)
                TForm_Pro::PRO_ChangLanguage(in ? kLatinKeyboard : kPersianKeyboard);
    }
    return QDialog::eventFilter(watched, event);
}

// The shared key handler gets the first chance and calls save() through the lambda. Keys it does
// not handle go to QDialog, which keeps the usual dialog keys working.
void TForm_CreateEditTafsili::keyPressEvent(QKeyEvent *event)
{
    if (!EditorDialogKeys::handle(*this, *event, [this] { save(); }))
        QDialog::keyPressEvent(event);
}
