/*
 * Edits the company's record: load fills the tabs from AV_Employer when the form is shown, and
 * save gathers the fields and sends them back through AA_CreateEdit_Employer. Plain text columns
 * travel by a table pairing a column with an edit's name, which is looked up in m_edits; combos,
 * keys and the SMS password are handled one by one. Secrets are held in their stored form apart
 * from what the screen shows, so an untouched one can go back without being typed again. m_filling
 * keeps the province handler from refilling the cities while load does so itself. Key files, tax
 * checks and SMS templates go through callbacks in m_services, which are tested before use because
 * they may be unset.
 */
#include "frame/settings/TForm_Employer.h"

#include "database/vocabulary/EmployerColumns.h"
#include "frame/settings/CompanyProfileRules.h"
#include "frame/settings/WorkstationAccessPanel.h"
#include "hub/HubEnvironment.h"
#include "hub/company/CompanySecrets.h"
#include "hub/lookups/HubLookups.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/text/SmsPartCounter.h"
#include "platform/widgets/KeyboardLayout.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;
namespace Rules = CompanyProfileRules;

namespace {

const QString kNoStatus = u"-"_s;
// Written as CountryID by each save; the form offers no choice of country.
constexpr int kIran = 98;
// Mode handed to PRO_GetIDState_FromCity, whose answer fillCity takes as a province id.
constexpr int kStateOfCity = 4;

// Tests Shift, Ctrl and Alt alone: the keypad sets a modifier of its own, and its Enter must still
// count as plain.
bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The company tab's edits: name, width the user may type, caption.
struct EditRow
{
    // Both the object name and the key in m_edits, so kTextColumns and the calls to text and
    // setText must spell it the same way.
    const char *name;
    int maxLength;
    const char *caption;
};

// The order here is the order of the rows on the tab; the combos follow below them.
const EditRow kCompanyEdits[] = {
    {"Ed_Name", 100, "نام شرکت :"},          {"MaskDate", 10, "تاريخ ثبت :"},
    {"Ed_EconomicCode", 15, "شماره ثبت:"},   {"Ed_TejaratWorkedCode", 15, "ش. کسب و کار:"},
    {"Ed_MainMan", 50, "مدیر عامل :"},        {"Ed_MelliCode", 15, "شناسه ملی :"},
    {"Ed_EconomyID", 15, "شماره اقتصادی :"}, {"Ed_PostCode", 10, "کد پستی :"},
    {"Ed_Adress01", 100, "نشانی :"},          {"Ed_Adress02", 100, "نشانی :"},
    {"Ed_Tel01", 15, "تلفن :"},               {"Ed_Tel02", 15, "تلفن :"},
    {"Ed_Email01", 50, "E.Mail :"},           {"Ed_WebSite01", 50, "Web Site :"},
    {"Ed_Instagram", 50, "Instagram :"},      {"Ed_Bank01", 50, "کارت بانکی1 :"},
    {"Ed_Bank02", 50, "کارت بانکی2 :"},       {"Ed_Bank03", 50, "کارت بانکی3 :"},
    {"Ed_Desc", 50, "توضيح :"},
};

// Each plain text column and the edit that holds it.
const QPair<const char *, const char *> kTextColumns[] = {
    {"Name", "Ed_Name"},           {"CreateDate", "MaskDate"},   {"EconomicCode", "Ed_EconomicCode"},
    {"TejaratWorkedCode", "Ed_TejaratWorkedCode"},               {"MainMan", "Ed_MainMan"},
    {"SecondMan", "Ed_SecondMan"}, {"Adress01", "Ed_Adress01"},  {"Adress02", "Ed_Adress02"},
    {"Tel01", "Ed_Tel01"},         {"Tel02", "Ed_Tel02"},        {"Email01", "Ed_Email01"},
    {"WebSite01", "Ed_WebSite01"}, {"WebSite02", "Ed_Instagram"}, {"MelliCode", "Ed_MelliCode"},
    {"EconomyID", "Ed_EconomyID"}, {"PostCode", "Ed_PostCode"},  {"CardBank01", "Ed_Bank01"},
    {"CardBank02", "Ed_Bank02"},   {"CardBank03", "Ed_Bank03"},  {"CardBank04", "Ed_Bank04"},
    {"DescCo", "Ed_Desc"},         {"TaxMemID", "Ed_TaxMemID"},  {"TaxOrgKeyID", "Ed_TaxOrgKeyID"},
    {"TaxURLBase", "Ed_TaxURLBase"}, {"SmsUser", "Ed_SmsUser"},
};

// Web, e-mail, tax-identity and SMS edits take Latin text.
const char *const kLatinEdits[] = {
    "Ed_Email01", "Ed_WebSite01", "Ed_Instagram", "Ed_TaxMemID", "Ed_TaxOrgKeyID",
    "Ed_TaxURLBase", "Ed_SmsUser", "Ed_SmsPass", "Ed_SmsSite",
};

// Maintenance installations show the form at its design size.
constexpr int kDesignWidth = 1390;
constexpr int kDesignHeight = 900;

// Qt gives the main Enter key and the keypad's one different codes.
bool enterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Position matters: entry 0 captions memo 01, which is loaded and uploaded under id 1.
const char *const kTemplateCaptions[Rules::kTemplateCount] = {
    "تشکر خرید", "فرستادن خرید", "وضعیت حساب", "عضویت باشگاه",
    "تاییدیه توزین", "تاییده آزمایشگاه", "خروج کارکنان", "ورود کارکنان",
};

} // namespace

// Qt::Window makes this a window of its own even when it is given a parent.
TForm_Employer::TForm_Employer(HubEnvironment &env, EmployerServices services, QWidget *parent)
    : QWidget(parent, Qt::Window), m_env(env), m_services(std::move(services))
{
    setObjectName(className());
    setWindowTitle(u"مشخصات شرکت"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    // Must follow buildUi, which registers the edits; before that each lookup would give a null
    // pointer.
    for (const char *name : kLatinEdits)
        KeyboardLayout::latinWhileFocused(m_edits.value(QLatin1String(name)));
    resize(900, 640);
}

// Makes an edit, enters it in m_edits and puts it under the form's key filter in one step. A
// maxLength of 0 keeps Qt's own limit. m_uploadResult is made without this method, so it is
// neither found by name nor filtered.
QLineEdit *TForm_Employer::edit(const QString &name, int maxLength)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->installEventFilter(this);
    m_edits.insert(name, e);
    return e;
}

// An unknown name gives empty text and no error, so a misspelt control in kTextColumns would make
// save write an empty column.
QString TForm_Employer::text(const QString &name) const
{
    const QLineEdit *e = m_edits.value(name);
    return e ? e->text() : QString();
}

// An unknown name is passed over silently, as in text.
void TForm_Employer::setText(const QString &name, const QString &value)
{
    if (QLineEdit *e = m_edits.value(name))
        e->setText(value);
}

void TForm_Employer::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"RzPage_Employer"_s);
    // The scroll area takes ownership of the page, so the tab builders can create their pages
    // without a parent.
    const auto scrolled = [this](QWidget *page) {
        auto *area = new QScrollArea(this);
        area->setWidgetResizable(true);
        area->setWidget(page);
        return area;
    };
    m_pages->addTab(scrolled(buildCompanyTab()), u"اطلاعات شرکت"_s);
    m_pages->addTab(scrolled(buildTaxTab()), u"اطلاعات سامانه مودیان"_s);
    m_pages->addTab(scrolled(buildSmsTab()), u"سامانه پیامکی"_s);
    // The user name is asked for through a callback, so the panel gets the one in force at the
    // time of the call, not the one at construction.
    m_access = new WorkstationAccessPanel(m_services.secrets, [this] { return m_env.details().UserName; });
    m_access->setObjectName(u"Panel_WorkstationAccess"_s);
    m_pages->addTab(scrolled(m_access), u"دسترسی ایستگاه های کاری"_s);
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخيره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    for (QPushButton *b : {save, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    m_status = new QLabel(kNoStatus, this);
    m_status->setObjectName(u"Label12"_s);
    buttons->addWidget(m_status);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TForm_Employer::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

QWidget *TForm_Employer::buildCompanyTab()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    for (const EditRow &row : kCompanyEdits) {
        QLineEdit *e = edit(QLatin1String(row.name), row.maxLength);
        form->addRow(QString::fromUtf8(row.caption), e);
    }
    // The mask supplies the slashes and shows an underscore for each missing digit. text() drops
    // the underscores but keeps the slashes, so an untouched date reads as "//" and not as empty.
    m_edits.value(u"MaskDate"_s)->setInputMask(u"9999/99/99;_"_s);
    // Kept in the record but not shown on the panel.
    for (const char *hidden : {"Ed_IdEmp", "Ed_SecondMan", "Ed_Bank04", "Ed_Ts4NewCodeAcc"})
        edit(QLatin1String(hidden), 0)->hide();

    m_statusType = new QComboBox(page);
    m_statusType->setObjectName(u"RzCombo_StatusType"_s);
    m_statusType->addItems({u"حقیقی"_s, u"حقوقی دولتی"_s, u"حقوقی غیر دولتی"_s});
    form->addRow(u"نوع شرکت :"_s, m_statusType);
    m_state = new QComboBox(page);
    m_state->setObjectName(u"RzCombo_State"_s);
    form->addRow(u"استان :"_s, m_state);
    m_city = new QComboBox(page);
    m_city->setObjectName(u"RzCombo_City"_s);
    form->addRow(u"شهر :"_s, m_city);
    m_structure = new QComboBox(page);
    m_structure->setObjectName(u"RzComboTafsili"_s);
    m_structure->addItems({u"تفصیلی ثابت"_s, u"تفصیلی شناور"_s});
    // Shown for information: the user cannot change it, and save writes back the structure that
    // load selected.
    m_structure->setEnabled(false);
    form->addRow(u"ساختار تفصیلی"_s, m_structure);

    // A new province makes the old city list wrong, so the cities are fetched again for the id
    // kept as the item's data. During load this is skipped, because fillCity fills the list and
    // then selects the stored city.
    connect(m_state, &QComboBox::currentIndexChanged, this, [this] {
        m_status->setText(kNoStatus);
        if (m_filling)
            return;
        m_city->clear();
        if (m_state->currentIndex() >= 0)
            HubLookups(m_env).PRO_Add2_CityStat_2Combo(m_city, 2, m_state->currentData().toInt(), 0, QString(), 0,
                                                       QString(), QString(), false);
        // Adding items to an empty combo selects the first one. Clearing that leaves the city
        // unchosen, and save sends CityID 0 until the user picks one.
        m_city->setCurrentIndex(-1);
    });
    for (QComboBox *combo : {m_city, m_statusType})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { m_status->setText(kNoStatus); });
    // Puts these lists under the same filter as the edits, so Enter moves on from them too.
    for (QComboBox *combo : {m_statusType, m_state, m_city})
        combo->installEventFilter(this);
    return page;
}

QWidget *TForm_Employer::buildTaxTab()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(u"* شناسه یکتا حافظه مالیاتی"_s, edit(u"Ed_TaxMemID"_s, 10));
    form->addRow(u"شناسه کلید امضا"_s, edit(u"Ed_TaxOrgKeyID"_s, 100));
    m_portal = new QComboBox(page);
    m_portal->setObjectName(u"RzCombo_TaxURLMainOrSanBox"_s);
    m_portal->addItems({u"کارپوشه اصلی"_s, u"کارپوشه آزمایشی (سندباکس)"_s});
    form->addRow(u"* نوع کارپوشه"_s, m_portal);
    QLineEdit *base = edit(u"Ed_TaxURLBase"_s, 100);
    // The address is derived from the portal chosen above it, by showPortal, and is not typed.
    base->setReadOnly(true);
    form->addRow(u"درگاه سامانه مودیان"_s, base);
    connect(m_portal, &QComboBox::currentIndexChanged, this, &TForm_Employer::showPortal);
    m_portal->installEventFilter(this);

    const auto memo = [page](const QString &name) {
        auto *m = new QPlainTextEdit(page);
        m->setObjectName(name);
        m->setReadOnly(true);
        m->setMaximumHeight(90);
        return m;
    };
    // One maker for both key buttons: the flag is captured by value and later decides whether
    // readKeyFile hands the text to takePrivateKey or takePublicKey.
    const auto fileButton = [this, page](const QString &name, bool privateKey) {
        auto *b = new QPushButton(u"خواندن از فایل ..."_s, page);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, privateKey] { readKeyFile(privateKey); });
        return b;
    };
    m_privateKey = memo(u"Memo_TaxPrivateKey"_s);
    form->addRow(u"* کلید خصوصی"_s, m_privateKey);
    form->addRow(QString(), fileButton(u"Bit_PrivateKeyFile"_s, true));
    m_publicKey = memo(u"Memo_TaxPublicKey"_s);
    form->addRow(u"کلید عمومی"_s, m_publicKey);
    form->addRow(QString(), fileButton(u"Bit_PublicKeyFile"_s, false));

    auto *national = new QPushButton(u"بررسی با سازمان مالیاتی"_s, page);
    national->setObjectName(u"Bit_TaxMelliCode"_s);
    connect(national, &QPushButton::clicked, this, &TForm_Employer::lookUpNationalId);
    m_nationalIdResult = memo(u"Memo4_TaxResult4MelliCode"_s);
    form->addRow(national, m_nationalIdResult);
    auto *fiscal = new QPushButton(u"بررسی با سامانه مودیان"_s, page);
    fiscal->setObjectName(u"Bit_TaxFiscal"_s);
    connect(fiscal, &QPushButton::clicked, this, &TForm_Employer::checkFiscalMemory);
    m_fiscalResult = memo(u"Memo4_GET_FISCAL_INFORMATION"_s);
    form->addRow(fiscal, m_fiscalResult);
    return page;
}

QWidget *TForm_Employer::buildSmsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *account = new QFormLayout;
    account->addRow(u"نام کاربری"_s, edit(u"Ed_SmsUser"_s, 20));
    QLineEdit *pass = edit(u"Ed_SmsPass"_s, 20);
    pass->setEchoMode(QLineEdit::Password);
    account->addRow(u"رمز"_s, pass);
    account->addRow(u"سایت"_s, edit(u"Ed_SmsSite"_s, 0));
    layout->addLayout(account);

    auto *grid = new QGridLayout;
    for (int n = 0; n < Rules::kTemplateCount; ++n) {
        // Object names count from 01 while the lists count from 0: n = 0 gives
        // Memo4_TextMessage01.
        const QString number = QString::number(n + 1).rightJustified(2, u'0');
        auto *memo = new QPlainTextEdit(page);
        memo->setObjectName(u"Memo4_TextMessage"_s + number);
        memo->setReadOnly(true);
        memo->setMaximumHeight(60);
        auto *count = new QLabel(u"0,160,GSM"_s, page);
        count->setObjectName(u"Laberl4_CountSMSText"_s + number);
        m_templates << memo;
        m_counts << count;
        // Two templates stand side by side, each taking two grid rows and two columns. For n = 5
        // the row is (5 / 2) * 2 = 4 and the column (5 % 2) * 2 = 2: caption at 4,2, count at 4,3
        // and the memo below at 5,2 across both columns.
        const int row = (n / 2) * 2;
        const int column = (n % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(kTemplateCaptions[n]), page), row, column);
        auto *countRow = new QHBoxLayout;
        countRow->addWidget(new QLabel(u"تعداد حروف و صفحه :"_s, page));
        countRow->addWidget(count, 1);
        grid->addLayout(countRow, row, column + 1);
        grid->addWidget(memo, row + 1, column, 1, 2);
        // n is captured by value, so each memo updates the count label at its own index.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, n] { countTemplate(n); });
    }
    layout->addLayout(grid);

    auto *check = new QHBoxLayout;
    auto *load = new QPushButton(u"بررسی با سامانه"_s, page);
    load->setObjectName(u"Bit_SmsSiteValidate"_s);
    connect(load, &QPushButton::clicked, this, &TForm_Employer::loadTemplates);
    check->addWidget(load);
    m_smsStatus = new QLabel(page);
    m_smsStatus->setObjectName(u"Label_SmsSiteValidate"_s);
    check->addWidget(m_smsStatus, 1);
    layout->addLayout(check);

    m_uploadPanel = new QWidget(page);
    m_uploadPanel->setObjectName(u"Panel02"_s);
    auto *upload = new QHBoxLayout(m_uploadPanel);
    auto *send = new QPushButton(u"ارسال الگوها"_s, m_uploadPanel);
    send->setObjectName(u"BitBtn02"_s);
    connect(send, &QPushButton::clicked, this, &TForm_Employer::uploadTemplates);
    upload->addWidget(send);
    m_uploadResult = new QLineEdit(m_uploadPanel);
    m_uploadResult->setObjectName(u"Edit02"_s);
    m_uploadResult->setReadOnly(true);
    upload->addWidget(m_uploadResult);
    // Stays hidden until showEvent finds upload mode on.
    m_uploadPanel->hide();
    layout->addWidget(m_uploadPanel);
    layout->addStretch(1);
    return page;
}

void TForm_Employer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The design size is set before ScreenFit runs, so that the fitting works on the larger size.
    if (m_env.pro().PRO_MaintenanceMarker())
        resize(kDesignWidth, kDesignHeight);
    ScreenFit::fit(this);
    // Without the callback upload mode is off: the panel is hidden and the templates are
    // read-only. It is asked again on each show, so a change takes effect the next time the form
    // opens.
    const bool upload = m_services.uploadMode && m_services.uploadMode();
    m_uploadPanel->setVisible(upload);
    for (QPlainTextEdit *memo : m_templates)
        memo->setReadOnly(!upload);
    m_status->setText(kNoStatus);
    m_nationalIdResult->clear();
    m_fiscalResult->clear();
    m_pages->setCurrentIndex(0);
    // Comes after the status and result fields are reset, and reads the record again on each show.
    load();
    m_edits.value(u"Ed_Name"_s)->setFocus();
}

// Runs for the button, Esc and the title bar alike, and asks nothing about unsaved edits. The
// identity is reloaded here as well as after a save.
void TForm_Employer::closeEvent(QCloseEvent *event)
{
    if (m_services.closeCentral)
        m_services.closeCentral();
    if (m_services.reloadIdentity)
        m_services.reloadIdentity();
    QWidget::closeEvent(event);
}

void TForm_Employer::load()
{
    // Each way out of this method must clear the flag again; left set, it would stop a later
    // change of province from refilling the cities.
    m_filling = true;
    m_state->clear();
    m_city->clear();
    // A first number of 1 lists provinces; 2, used elsewhere with a province id, lists the cities
    // of that province.
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(m_state, 1, 0, 0, QString(), 0, QString(), QString(), false);
    m_state->setCurrentIndex(-1);
    // Forgets a key that was read from a file but never saved, along with the secrets of the
    // previous load, so none of them can be taken for part of the record read next.
    m_newPrivateKey.clear();
    m_storedPrivateKey.clear();
    m_storedSmsPass.clear();
    m_shownSmsPass.clear();
    m_access->refresh();
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_Employer"_s, {{u"@Id_In"_s, 1}, {u"@EconomicCode_In"_s, QString()}});
    } catch (const std::exception &) {
        // An unreadable record leaves the form empty, without a message.
        m_filling = false;
        return;
    }
    // With no record yet the sandbox portal is preselected. The portal numbers start at 1 and the
    // combo's indexes at 0, hence the subtraction.
    if (row.IsEmpty()) {
        m_portal->setCurrentIndex(Rules::kSandboxPortal - 1);
        showPortal();
        showPrivateKeyState();
        m_filling = false;
        return;
    }
    // Both helpers read the one row fetched above and are captured by reference, so they are of
    // use only inside this method.
    const auto value = [&row](const char *column) { return row.FieldByName(QLatin1String(column)).AsString(); };
    const auto number = [&row](const char *column) { return row.FieldByName(QLatin1String(column)).AsInteger(); };
    setText(u"Ed_IdEmp"_s, value("id"));
    for (const auto &[column, control] : kTextColumns)
        setText(QLatin1String(control), value(column));
    // Stored types 1 to 3 become indexes 0 to 2. A stored 0 gives -1, no selection, and save's + 1
    // turns that back into 0.
    m_statusType->setCurrentIndex(number("AccStatusType") - 1);
    fillCity(number("CityID"));
    m_portal->setCurrentIndex(Rules::portalOf(number("TaxURLMainOrSanBox")) - 1);
    // Called outright because setCurrentIndex signals nothing when the index stays the same. It
    // must also follow the loop over kTextColumns, which has just put the stored TaxURLBase in the
    // edit; the chosen portal's address replaces it.
    showPortal();
    // Kept as stored, not opened, so that save can hand it back; showPrivateKeyState relies on it
    // being set first.
    m_storedPrivateKey = value("TaxPrivateKey");
    showPrivateKeyState();
    m_publicKey->setPlainText(value("TaxPublicKey"));
    setText(u"Ed_Ts4NewCodeAcc"_s, QString::number(Rules::newCodeAccOf(number("Ts4NewCodeAcc"))));
    m_structure->setCurrentIndex(Rules::structureIndexOf(number("Ts4UseTafsili")));
    m_storedSmsPass = value("SmsPass");
    const CompanySecrets::Opened smsPass = opened(m_storedSmsPass);
    // The yardstick for save: the password counts as changed only if the edit then differs from
    // this text. A password that could not be opened is therefore left alone unless the user types
    // a new one.
    m_shownSmsPass = smsPass.plain;
    setText(u"Ed_SmsPass"_s, smsPass.plain);
    if (!smsPass.ok())
        m_access->showProblem(smsPass.problem);
    // Comes from the services and not from the record; save does not gather it.
    setText(u"Ed_SmsSite"_s, m_services.smsSite);
    for (QPlainTextEdit *memo : m_templates)
        memo->clear();
    m_filling = false;
}

// The record holds only the city, so the province is worked out from it and selected first. The
// city list is then filled by hand, since m_filling mutes the province handler. A city id of 0
// leaves both combos unselected.
void TForm_Employer::fillCity(int cityId)
{
    if (cityId == 0)
        return;
    const int state = HubLookups(m_env).PRO_GetIDState_FromCity(cityId, QString(), QString(), 0, kStateOfCity).toInt();
    m_state->setCurrentIndex(m_state->findData(state));
    m_city->clear();
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(m_city, 2, state, 0, QString(), 0, QString(), QString(), false);
    // findData gives -1 for a city not in the list, which leaves the combo empty.
    m_city->setCurrentIndex(m_city->findData(cityId));
}

// Portal numbers are one above the index: the first item, index 0, is portal 1.
void TForm_Employer::showPortal()
{
    setText(u"Ed_TaxURLBase"_s, Rules::portalAddress(m_portal->currentIndex() + 1));
}

// The key itself never goes on the screen: only whether one of the expected
// form is kept.
void TForm_Employer::showPrivateKeyState()
{
    // A key just read comes before the stored one, because it is the one save will write and the
    // fiscal check will use. Its form is not judged at this point.
    if (!m_newPrivateKey.isEmpty()) {
        m_privateKey->setPlainText(u"کلید خصوصی تازه خوانده شد و با ذخیره جایگزین می شود"_s);
        return;
    }
    if (m_storedPrivateKey.isEmpty()) {
        m_privateKey->setPlainText(u"کلید خصوصی ثبت نشده است"_s);
        return;
    }
    // The key is opened only to test its form; what reaches the memo is the problem text or the
    // verdict.
    const CompanySecrets::Opened key = privateKey();
    if (!key.ok()) {
        m_privateKey->setPlainText(key.problem);
        return;
    }
    m_privateKey->setPlainText(Rules::isPrivateKeyPem(key.plain)
                                   ? u"کلید خصوصی با ساختار درست ثبت شده است؛ برای جایگزینی از فایل بخوانید"_s
                                   : u"کلید خصوصی ثبت شده ساختار درست ندارد؛ از فایل دوباره بخوانید"_s);
}

// The key in clear, for the tax client only.
CompanySecrets::Opened TForm_Employer::privateKey()
{
    // An unsaved key takes precedence, so it can be tried with the tax system before it replaces
    // the stored one.
    if (!m_newPrivateKey.isEmpty())
        return {m_newPrivateKey, {}};
    return opened(m_storedPrivateKey);
}

CompanySecrets::Opened TForm_Employer::opened(const QString &stored)
{
    // Nothing stored, or no secrets service, gives a default result and reveal is not called.
    if (stored.isEmpty() || !m_services.secrets)
        return {};
    return m_services.secrets->reveal(stored);
}

// What goes back into a secret's column: a new value sealed, an unchanged
// one as it was stored (sealed again under the company key when it was
// still under this installation's own), so a secret this workstation cannot
// open is never overwritten with the empty text it shows.
QString TForm_Employer::storedSecret(const QString &stored, bool changed, const QString &value)
{
    // A value the user has emptied goes back as empty text, unsealed, which is how a password is
    // removed. The secrets service must exist by now; save tests for it before calling.
    if (changed)
        return value.isEmpty() ? QString() : m_services.secrets->seal(value);
    // Text stored in clear is sealed here even if the user did not touch it, so the next save of
    // such a record protects it.
    if (!stored.isEmpty() && !CompanySecrets::isSealed(stored))
        return m_services.secrets->seal(stored);
    return m_services.secrets->resealed(stored);
}

void TForm_Employer::takePrivateKey(const QString &text)
{
    // Held in memory until save. A file holding nothing but white space leaves this empty, which
    // counts as no new key.
    m_newPrivateKey = text.trimmed();
    showPrivateKeyState();
    m_status->setText(kNoStatus);
}

void TForm_Employer::takePublicKey(const QString &text)
{
    // The memo itself holds the public key: save reads it from there, so no copy is kept as with
    // the private key.
    m_publicKey->setPlainText(text.trimmed());
    m_status->setText(kNoStatus);
}

void TForm_Employer::readKeyFile(bool privateKey)
{
    if (!m_services.chooseKeyFile)
        return;
    try {
        const QString path = m_services.chooseKeyFile(this);
        // An empty path means no file was chosen; the keys and the status stay as they were.
        if (path.isEmpty())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("The key file cannot be opened");
        // Reads at most 65,536 bytes, so picking some huge file by mistake does not load it whole;
        // anything beyond that is dropped.
        const QString text = QString::fromUtf8(file.read(64 * 1024));
        privateKey ? takePrivateKey(text) : takePublicKey(text);
    } catch (const std::exception &e) {
        m_status->setText(u"مشکل در بازکردن پنجره"_s);
        m_env.reportError(&e, false, u"Can Not Read The Key File"_s, u"TForm_Employer.Bit_KeyFileClick"_s);
    }
}

void TForm_Employer::save()
{
    const QString name = text(u"Ed_Name"_s).trimmed();
    // A company without a name is not saved, and no message is shown; the identity reload at the
    // end is skipped as well.
    if (name.isEmpty())
        return;
    setText(u"Ed_Name"_s, name);
    for (const char *trimmed : {"Ed_TaxMemID", "Ed_TaxOrgKeyID", "Ed_TaxURLBase"})
        setText(QLatin1String(trimmed), text(QLatin1String(trimmed)).trimmed());
    try {
        // Tested before anything is gathered, since storedSecret uses the service without a check
        // of its own. The exception goes to the general handler below, so nothing is written.
        if (!m_services.secrets)
            throw std::runtime_error("No installation key to protect the company's secrets");
        QVariantMap values;
        // The values are keyed by column name here; the order of the procedure's parameters is
        // settled further down by EmployerColumns.
        for (const auto &[column, control] : kTextColumns)
            values.insert(QLatin1String(column), text(QLatin1String(control)));
        // The second e-mail column is a copy of the first.
        values.insert(u"Email02"_s, text(u"Ed_Email01"_s));
        values.insert(u"AccStatusType"_s, m_statusType->currentIndex() + 1);
        values.insert(u"CountryID"_s, kIran);
        // An unselected city is sent as 0, the value fillCity takes to mean none.
        values.insert(u"CityID"_s, m_city->currentIndex() >= 0 ? m_city->currentData().toInt() : 0);
        values.insert(u"TaxURLMainOrSanBox"_s, m_portal->currentIndex() + 1);
        values.insert(u"TaxPrivateKey"_s,
                      storedSecret(m_storedPrivateKey, !m_newPrivateKey.isEmpty(), m_newPrivateKey));
        values.insert(u"TaxPublicKey"_s, m_publicKey->toPlainText());
        values.insert(u"Ts4NewCodeAcc"_s, Rules::newCodeAccOf(text(u"Ed_Ts4NewCodeAcc"_s).toInt()));
        // An unselected structure, index -1, is raised to 0 and so saved as the first one.
        values.insert(u"Ts4UseTafsili"_s, Rules::structureValueOf(qMax(0, m_structure->currentIndex())));
        const QString smsPass = text(u"Ed_SmsPass"_s);
        values.insert(u"SmsPass"_s, storedSecret(m_storedSmsPass, smsPass != m_shownSmsPass, smsPass));

        ProcParams params;
        // An empty id converts to 0.
        params.add(u"@Id_In"_s, text(u"Ed_IdEmp"_s).toInt());
        // The column list decides which parameters are sent. A column with no entry in values gets
        // an invalid QVariant, so a new column also needs a line above or a pair in kTextColumns.
        for (const EmployerColumns::Column &column : EmployerColumns::all())
            params.add(EmployerColumns::parameterOf(column), values.value(QLatin1String(column.name)));
        params.add(u"@IDWork"_s, Rules::kWriteOperation);
        const DataSet answer = m_env.connection().call(u"AA_CreateEdit_Employer"_s, params);
        // The first cell of the answer is taken as the record's id, so a second save in the same
        // session refers to that record.
        if (!answer.IsEmpty())
            setText(u"Ed_IdEmp"_s, answer.allRows().first().value(0).toString());
        // What was sent becomes the new stored state, but only once the call has returned: after a
        // failure the newly read key is still pending and the password still counts as changed, so
        // the user can save again.
        m_storedPrivateKey = values.value(u"TaxPrivateKey"_s).toString();
        m_newPrivateKey.clear();
        m_storedSmsPass = values.value(u"SmsPass"_s).toString();
        m_shownSmsPass = smsPass;
        showPrivateKeyState();
        m_status->setText(u"بروزرسانی انجام شد"_s);
        if (m_services.rebuildCaption)
            m_services.rebuildCaption();
    } catch (const CompanySecrets::Refused &e) {
        // Refused is caught ahead of the general handler because it carries a text of its own,
        // which is shown on the workstation access panel.
        m_env.reportError(&e, false, u"The company's secrets cannot be sealed on this workstation"_s,
                          u"TForm_Employer.Bit_SaveClick"_s);
        m_status->setText(u"خطا در بروزرسانی"_s);
        m_access->showProblem(e.text());
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Can Not Save The Company Details"_s, u"TForm_Employer.Bit_SaveClick"_s);
        m_status->setText(u"خطا در بروزرسانی"_s);
    }
    // Reached after a failed write as well as after a good one.
    if (m_services.reloadIdentity)
        m_services.reloadIdentity();
}

// Runs on each change of the memo, whether typed, loaded or cleared, so the label keeps step with
// the text.
void TForm_Employer::countTemplate(int index)
{
    m_counts.at(index)->setText(SmsPartCounter::shortText(m_templates.at(index)->toPlainText()));
}

void TForm_Employer::loadTemplates()
{
    // Emptied before the connection is tested, so when offline no texts from an earlier load stay
    // on the screen.
    for (QPlainTextEdit *memo : m_templates)
        memo->clear();
    if (!m_services.online || !m_services.online()) {
        m_smsStatus->setText(u"ارتباط با اینترنت و فضای ابری قطع است"_s);
        return;
    }
    if (!m_services.loadTemplates)
        return;
    try {
        // The texts are fetched whole before any memo is filled, so a failed fetch leaves them all
        // empty. Id 1 goes to index 0; ids outside 1 to kTemplateCount are skipped, as they have
        // no memo.
        const QMap<int, QString> texts = m_services.loadTemplates();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (it.key() >= 1 && it.key() <= Rules::kTemplateCount)
                m_templates.at(it.key() - 1)->setPlainText(it.value());
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"AV_TBTextMessage: "_s, u"TForm_Employer.Bit_SmsSiteValidateClick"_s);
    }
}

// Template n goes under id n, replacing what the server held there.
void TForm_Employer::uploadTemplates()
{
    if (m_uploadPanel->isHidden())
        return;
    if (!m_services.online || !m_services.online()) {
        m_uploadResult->setText(u"-11"_s);
        return;
    }
    if (!m_services.putTemplate)
        return;
    try {
        // Memo 0 goes out as id 1, and empty memos are sent too. The templates go one at a time,
        // so a failure midway leaves the earlier ones already replaced.
        for (int n = 0; n < Rules::kTemplateCount; ++n)
            m_services.putTemplate(n + 1, m_templates.at(n)->toPlainText());
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Ac_TBTextMessage: "_s, u"TForm_Employer.BitBtn02Click"_s);
    }
    m_uploadResult->setText(u"9"_s);
}

void TForm_Employer::lookUpNationalId()
{
    const QString id = text(u"Ed_MelliCode"_s).trimmed();
    // Cleared first, so an old answer never stands beside a new number.
    m_nationalIdResult->clear();
    if (!m_services.lookUpNationalId)
        return;
    m_nationalIdResult->setPlainText(m_services.lookUpNationalId(id).join(u'\n').trimmed());
}

void TForm_Employer::checkFiscalMemory()
{
    const QString memoryId = text(u"Ed_TaxMemID"_s).trimmed();
    // Written back so that the edit shows exactly the id that is checked.
    setText(u"Ed_TaxMemID"_s, memoryId);
    m_fiscalResult->clear();
    const CompanySecrets::Opened opened = privateKey();
    // A key this workstation cannot open is never sent as an empty one.
    if (!opened.ok()) {
        m_fiscalResult->setPlainText(opened.problem);
        return;
    }
    const QString key = opened.plain.trimmed();
    // Stops an unready id or key here, before the service is called.
    if (!Rules::fiscalCheckReady(memoryId, key)) {
        m_fiscalResult->setPlainText(u"شناسه یکتا و کلید خصوصی را درست وارد نمایید"_s);
        return;
    }
    if (!m_services.fiscalInformation)
        return;
    // Portal, address and key are taken as they stand on the form, saved or not, so settings can
    // be tried before they are stored.
    const EmployerServices::FiscalAnswer answer = m_services.fiscalInformation(
        {memoryId, m_portal->currentIndex() + 1, text(u"Ed_TaxURLBase"_s), key});
    // An error text of up to 10 characters counts as none: with 10 the result is shown, with 11
    // the error is.
    m_fiscalResult->setPlainText(answer.error.size() <= 10 ? answer.result : answer.error);
}

// Shortcuts for the two buttons. With Shift, Ctrl or Alt held the key falls through to QWidget.
void TForm_Employer::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event) && event->key() == Qt::Key_F5)
        return save();
    if (plainKey(event) && event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

bool TForm_Employer::eventFilter(QObject *watched, QEvent *event)
{
    // The filter acts on key presses in edits and combos; everything else takes the normal path.
    const bool control = qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched);
    if (event->type() != QEvent::KeyPress || !control)
        return QWidget::eventFilter(watched, event);
    // The message of the last save goes away at the next key press in a watched field. F5 passes
    // here first, so the message of the new save is set afterwards and stays.
    m_status->setText(kNoStatus);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter moves on; in a list Up and Down keep choosing items.
    if (qobject_cast<QComboBox *>(watched) && !enterKey(key->key()))
        return false;
    // Down counts as moving on for edits alone, since a combo has already returned above for keys
    // other than Enter.
    const bool forward = enterKey(key->key()) || key->key() == Qt::Key_Down;
    // Returning true swallows the key, so Enter or Down keeps the cursor in the date until
    // dateAccepted agrees.
    if (watched == m_edits.value(u"MaskDate"_s) && forward && plainKey(key) && !dateAccepted())
        return true;
    // The helper's answer is passed on as the filter's own: true ends the key here, false lets the
    // control have it.
    return TForm_Pro::PRO_KeyDown_EnterSimulate(this, watched, key->key(), key->modifiers());
}

// The registration date must be a real solar date (month and day); it is no
// document date, so neither the fiscal period nor today bounds it.
bool TForm_Employer::dateAccepted()
{
    return m_env.pro().PRO_Ts_Tarikh(QString(), text(u"MaskDate"_s), false, false, false, true, false);
}
