/*
 * Edits the settings of one document kind for one user. The pair NowDocType and UserID_4WorkThis
 * selects the record: changing either runs Bit_ViewClick, which reads the record through the
 * reader and spreads it over the widgets, and Bit_SaveClick collects the widgets into procedure
 * parameters for the same pair. Switches and template rows are kept in hashes keyed by column
 * name, and that name also gives the record field and the parameter, so loading and saving are
 * plain loops. FormShow holds loading back until the user list is filled.
 */
#include "frame/settings/TForm_SettingWorkDoc.h"

#include "frame/settings/WorkDocSettingRules.h"
#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/DataSet.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Catalogue code of the data set that Bit_SaveClick configures and opens to store the settings.
constexpr int kDataSetCode = 1020301;

struct KindRadio
{
    // Key of the radio in m_radios, and the value handed to the reader and sent as @ID_Input_In.
    int kind;
    const char *name;
    const char16_t *caption;
};

// The order here is the order on screen, four to a line: entry 4 (kind 1102) lands at row 1,
// column 0.
const KindRadio kKindRadios[] = {
    {1, "Radio_TDoc", u"سند حسابداری"},          {3, "Radio_TCheckInp", u"دریافت چک"},
    {2, "Radio_TCheckOut", u"پرداخت چک"},        {1101, "Radio_TCashInp", u"دریافت نقدی"},
    {1102, "Radio_TCashOut", u"پرداخت نقدی"},    {1151, "Radio_TBankInp", u"حواله دریافتی بانک"},
    {1152, "Radio_TBankOut", u"حواله پرداختی بانک"},
};

struct SwitchRow
{
    // One name with four uses: key in m_switches, suffix of the object name, key in switchOf and
    // stem of the parameter name. A new switch therefore needs an entry in switchOf as well.
    const char *column;
    const char16_t *caption;
};

const SwitchRow kMainSwitches[] = {
    {"AutoNewDoc", u"سند جدید خودکار"},         {"ShowPaperNum", u"شماره برگه"},
    {"ChangeDate", u"تاریخ"},                   {"ShowCopyDoc", u"کپی سند"},
    {"ShowNumberType", u"شماره موقت و قطعی"},   {"ShowRemainAcc", u"آخرین وضعیت حساب"},
    {"ShowDesc", u"توضیح سند"},                 {"ShowNoBalance", u"ذخیره سند بدون تراز"},
    {"ShowSpecialDoc", u"ثبت سند حسابداری خاص"}, {"ShowSpecialDoc4AccType", u"ماهیت چک"},
    {"ShowTrans", u"تحویل گیرنده"},             {"SaveFromGrid", u"ذخیره مستقیم از جدول"},
};

const SwitchRow kPrintSwitches[] = {
    {"PrintAfterSave", u"چاپ خودکار سند"}, {"ShowPreview", u"پیش نمایش چاپ"},
    {"ChoicePrinter", u"انتخاب چاپگر"},    {"ShowPrint", u"پرسش برای چاپ"},
    {"FishPrint", u"چاپ روی فیش"},
};

// These rows get a choose and a design button, and chooseKind sets their captions and visibility
// by kind.
const char *const kTemplateColumns[] = {"PrintFileNameA4", "PrintFileNameA5", "PrintFileNameA6"};
const char *const kReportColumns[] = {"PrintReport01", "PrintReport02", "PrintReport03", "PrintReport04"};

// The record's value of a column, by name.
qint16 switchOf(const TSettingWorkDoc &s, const QString &column)
{
    // Maps a column to a member pointer. The column must be listed, because a missing key yields a
    // null member pointer that cannot be applied to the record.
    static const QHash<QString, qint16 TSettingWorkDoc::*> fields{
        {u"AutoNewDoc"_s, &TSettingWorkDoc::AutoNewDoc},
        {u"ShowPaperNum"_s, &TSettingWorkDoc::ShowPaperNum},
        {u"ChangeDate"_s, &TSettingWorkDoc::ChangeDate},
        {u"ShowCopyDoc"_s, &TSettingWorkDoc::ShowCopyDoc},
        {u"ShowNumberType"_s, &TSettingWorkDoc::ShowNumberType},
        {u"ShowRemainAcc"_s, &TSettingWorkDoc::ShowRemainAcc},
        {u"ShowDesc"_s, &TSettingWorkDoc::ShowDesc},
        {u"ShowNoBalance"_s, &TSettingWorkDoc::ShowNoBalance},
        {u"ShowSpecialDoc"_s, &TSettingWorkDoc::ShowSpecialDoc},
        {u"ShowSpecialDoc4AccType"_s, &TSettingWorkDoc::ShowSpecialDoc4AccType},
        {u"ShowTrans"_s, &TSettingWorkDoc::ShowTrans},
        {u"SaveFromGrid"_s, &TSettingWorkDoc::SaveFromGrid},
        {u"PrintAfterSave"_s, &TSettingWorkDoc::PrintAfterSave},
        {u"ShowPreview"_s, &TSettingWorkDoc::ShowPreview},
        {u"ChoicePrinter"_s, &TSettingWorkDoc::ChoicePrinter},
        {u"ShowPrint"_s, &TSettingWorkDoc::ShowPrint},
        {u"FishPrint"_s, &TSettingWorkDoc::FishPrint},
    };
    return s.*fields.value(column);
}

// The text counterpart of switchOf, with the same precondition: each column in kTemplateColumns
// and kReportColumns needs an entry here.
QString textOf(const TSettingWorkDoc &s, const QString &column)
{
    static const QHash<QString, QString TSettingWorkDoc::*> fields{
        {u"PrintFileNameA4"_s, &TSettingWorkDoc::PrintFileNameA4},
        {u"PrintFileNameA5"_s, &TSettingWorkDoc::PrintFileNameA5},
        {u"PrintFileNameA6"_s, &TSettingWorkDoc::PrintFileNameA6},
        {u"PrintReport01"_s, &TSettingWorkDoc::PrintReport01},
        {u"PrintReport02"_s, &TSettingWorkDoc::PrintReport02},
        {u"PrintReport03"_s, &TSettingWorkDoc::PrintReport03},
        {u"PrintReport04"_s, &TSettingWorkDoc::PrintReport04},
    };
    return s.*fields.value(column);
}

// ShowDesc becomes @ShowDesc_In.
QString parameterOf(const QString &column)
{
    return u"@"_s + column + u"_In"_s;
}

} // namespace

TForm_SettingWorkDoc::TForm_SettingWorkDoc(HubEnvironment &env, SettingsReader reader, QWidget *parent)
    : QWidget(parent), m_env(env), m_reader(std::move(reader))
{
    setObjectName(u"Form_SettingWorkDoc"_s);
    setWindowTitle(u"تنظیمات سند ها"_s);
    buildUi();
}

void TForm_SettingWorkDoc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_users = new QComboBox(this);
    m_users->setObjectName(u"RzCombo_User"_s);
    top->addWidget(m_users, 1);
    auto *view = new QPushButton(u"نمایش"_s, this);
    view->setObjectName(u"Bit_View"_s);
    top->addWidget(view);
    layout->addLayout(top);

    auto *kindBox = new QGroupBox(u"  سند با ساختار    "_s, this);
    kindBox->setObjectName(u"RzRadioGroup_DocType"_s);
    auto *kinds = new QGridLayout(kindBox);
    int index = 0;
    for (const KindRadio &k : kKindRadios) {
        auto *radio = new QRadioButton(QString::fromUtf16(k.caption), kindBox);
        radio->setObjectName(QString::fromLatin1(k.name));
        kinds->addWidget(radio, index / 4, index % 4);
        m_radios.insert(k.kind, radio);
        // clicked comes from the user and not from setChecked, so chooseKind can tick the radio
        // without calling itself again.
        connect(radio, &QRadioButton::clicked, this, [this, kind = k.kind] { chooseKind(kind); });
        ++index;
    }
    layout->addWidget(kindBox);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"RzPageControl_Main"_s);
    pages->addTab(buildMainPage(), u"گزینه های اصلی"_s);
    pages->addTab(buildPrintPage(), u"ابزار چاپ"_s);
    layout->addWidget(pages, 1);

    auto *commands = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    m_status = new QLabel(this);
    m_status->setObjectName(u"Lab_Status"_s);
    commands->addWidget(save);
    commands->addWidget(close);
    commands->addWidget(m_status, 1);
    layout->addLayout(commands);

    connect(view, &QPushButton::clicked, this, &TForm_SettingWorkDoc::Bit_ViewClick);
    connect(save, &QPushButton::clicked, this, &TForm_SettingWorkDoc::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // activated fires for the user's picks only; FormShow can select an entry without triggering a
    // load.
    connect(m_users, &QComboBox::activated, this, &TForm_SettingWorkDoc::userChanged);
    resize(640, 560);
}

QWidget *TForm_SettingWorkDoc::buildMainPage()
{
    // Created without a parent; addTab in buildUi gives the page to the tab widget, which then
    // owns it.
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int row = 0;
    for (const SwitchRow &s : kMainSwitches) {
        grid->addWidget(addSwitch(QString::fromLatin1(s.column), QString::fromUtf16(s.caption)), row / 2, row % 2);
        ++row;
    }
    m_rangeBox = new QCheckBox(page);
    m_rangeBox->setObjectName(u"RzCheck_StartDay4Report"_s);
    // An optional minus and up to three digits. With the length limit of 3 the user can type from
    // -99 to 999.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]{0,3}"_s), page);
    m_startDay = new QLineEdit(page);
    m_startDay->setObjectName(u"Ed_StartDay4Report"_s);
    m_endDay = new QLineEdit(page);
    m_endDay->setObjectName(u"Ed_EndDay4Report"_s);
    for (QLineEdit *edit : {m_startDay, m_endDay}) {
        edit->setMaxLength(3);
        edit->setValidator(digits);
        edit->installEventFilter(this);
    }
    m_rangeBox->installEventFilter(this);
    auto *range = new QHBoxLayout;
    range->addWidget(m_rangeBox);
    range->addWidget(m_startDay);
    range->addWidget(new QLabel(u"روز پیش"_s, page));
    range->addWidget(m_endDay);
    range->addWidget(new QLabel(u"روز تا"_s, page));
    // The extra row keeps the range clear of the switches for an odd count too. Twelve switches
    // fill rows 0 to 5 and the range goes to row 7; thirteen would fill row 6 and the range would
    // still be on row 7.
    grid->addLayout(range, row / 2 + 1, 0, 1, 2);
    grid->setRowStretch(row / 2 + 2, 1);

    connect(m_rangeBox, &QCheckBox::toggled, this, &TForm_SettingWorkDoc::rangeBoxToggled);
    // textEdited reports typing and not setText, so loading or resetting the fields does not tick
    // the box. -1 is left out because it is the start value rangeBoxToggled writes for a range
    // that is off.
    connect(m_startDay, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty() && text != u"-1"_s)
            m_rangeBox->setChecked(true);
    });
    // The same rule for the end day, whose value for a range that is off is 0.
    connect(m_endDay, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty() && text != u"0"_s)
            m_rangeBox->setChecked(true);
    });
    return page;
}

QWidget *TForm_SettingWorkDoc::buildPrintPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *switches = new QGridLayout;
    int index = 0;
    for (const SwitchRow &s : kPrintSwitches) {
        switches->addWidget(addSwitch(QString::fromLatin1(s.column), QString::fromUtf16(s.caption)), index / 2,
                            index % 2);
        ++index;
    }
    layout->addLayout(switches);

    auto *count = new QHBoxLayout;
    m_printCountBox = new QCheckBox(u"تعداد چاپ"_s, page);
    m_printCountBox->setObjectName(u"RzCheck_PrintCount"_s);
    m_printCountBox->installEventFilter(this);
    m_printCount = new QComboBox(page);
    m_printCount->setObjectName(u"RzCombo_PrintCount"_s);
    for (int n = 1; n <= 9; ++n)
        m_printCount->addItem(QString::number(n));
    // Adding the first item to an empty combo selects it, so the selection is removed to start
    // with no count.
    m_printCount->setCurrentIndex(-1);
    count->addWidget(m_printCountBox);
    count->addWidget(m_printCount);
    count->addStretch(1);
    layout->addLayout(count);
    // Unticking drops the number, while ticking picks none; until the user chooses one,
    // fillParameters sends 0.
    connect(m_printCountBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_printCount->setCurrentIndex(-1);
    });

    for (const char *column : kTemplateColumns) {
        TemplateRow row = addTemplateRow(QString::fromLatin1(column), true);
        layout->addWidget(row.row);
    }
    // The account reports keep their template names here; the rows stay hidden.
    for (const char *column : kReportColumns) {
        // Hidden rows are still in m_templates, so Bit_ViewClick loads their names and
        // fillParameters sends them back. Without them a save would have no values for these four
        // columns.
        TemplateRow row = addTemplateRow(QString::fromLatin1(column), false);
        row.row->hide();
        layout->addWidget(row.row);
    }
    layout->addStretch(1);
    return page;
}

QCheckBox *TForm_SettingWorkDoc::addSwitch(const QString &column, const QString &caption)
{
    // The form is only the first parent; the page's layout takes the box over when it is added.
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(u"RzCheck_"_s + column);
    m_switches.insert(column, box);
    box->installEventFilter(this);
    return box;
}

// Builds one template row and ties its box to its name: unticking clears the name, and a name
// ticks the box. The two connections do not chase each other, because clearing the name emits an
// empty text, which the second one ignores.
TForm_SettingWorkDoc::TemplateRow TForm_SettingWorkDoc::addTemplateRow(const QString &column, bool withChooser)
{
    TemplateRow t;
    t.row = new QWidget(this);
    t.row->setObjectName(u"Panel_"_s + column);
    auto *line = new QHBoxLayout(t.row);
    line->setContentsMargins(0, 0, 0, 0);
    t.box = new QCheckBox(t.row);
    t.box->setObjectName(u"RzCheck_"_s + column);
    t.edit = new QLineEdit(t.row);
    t.edit->setObjectName(u"Ed_"_s + column);
    t.edit->setReadOnly(true);
    t.box->installEventFilter(this);
    line->addWidget(t.box);
    line->addWidget(t.edit, 1);
    // The hash stores a copy, but both copies hold the same widget pointers, so the caller's
    // returned row and the stored one act on the same controls.
    m_templates.insert(column, t);
    connect(t.box, &QCheckBox::toggled, this, [edit = t.edit](bool on) {
        if (!on)
            edit->clear();
    });
    connect(t.edit, &QLineEdit::textChanged, this, [box = t.box](const QString &text) {
        if (!text.isEmpty())
            box->setChecked(true);
    });
    if (withChooser) {
        auto *choose = new QPushButton(u"انتخاب"_s, t.row);
        choose->setObjectName(u"Bit_Choice_"_s + column);
        line->addWidget(choose);
        // The row is looked up at the click by its column. A reference taken now could dangle once
        // later inserts make the hash grow.
        connect(choose, &QPushButton::clicked, this, [this, column] { chooseTemplateFile(m_templates[column]); });
        // A click on the read-only name opens the same dialog.
        t.edit->installEventFilter(this);
        // eventFilter receives only the watched object, so this map leads from the edit back to
        // its column.
        m_chooserEdits.insert(t.edit, column);
        // The designer opens on the template the logged-in user's settings name.
        auto *design = new QPushButton(u"طراحی چاپ"_s, t.row);
        design->setObjectName(u"Bit_Design_"_s + column);
        // The name is empty at this point, and textChanged enables the button once there is one.
        design->setEnabled(false);
        line->addWidget(design);
        connect(t.edit, &QLineEdit::textChanged, design,
                [design](const QString &text) { design->setEnabled(!text.isEmpty()); });
        // NowDocType is read at the click, so the designer gets the kind selected then and not the
        // one at building time.
        connect(design, &QPushButton::clicked, this, [this, column] {
            if (m_designer)
                m_designer(NowDocType, column);
        });
    }
    return t;
}

void TForm_SettingWorkDoc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm_SettingWorkDoc::FormShow()
{
    // While this is 0, Bit_ViewClick stops before the reader, so nothing is read for a user who
    // has not been set yet.
    CanShow4_Report = 0;
    chooseKind(1);
    TableKUsers(m_env).PRO_TableK_2RzCombo(m_users, false);
    UserID_4WorkThis = m_env.pro().DetailsApp.UserID;
    // A user missing from the list gives index -1 and an empty combo, but UserID_4WorkThis still
    // names the logged-in user for the load below.
    m_users->setCurrentIndex(m_users->findData(UserID_4WorkThis));
    CanShow4_Report = 1;
    Bit_ViewClick();
}

// Switches the window to a kind: radio, captions and visible rows first, then the stored values.
// The kind must be one from kKindRadios, because its radio is used directly.
void TForm_SettingWorkDoc::chooseKind(int kind)
{
    // Compared before NowDocType is overwritten. Clicking the kind already shown does not reload,
    // so edits in progress stay.
    const bool changed = kind != NowDocType;
    NowDocType = kind;
    QRadioButton *radio = m_radios.value(kind);
    radio->setChecked(true);
    const WorkDocSettingRules::Layout layout = WorkDocSettingRules::layoutOf(kind, radio->text());
    m_rangeBox->setText(layout.rangeCaption);
    // Hiding affects the display only: hidden switches are still loaded, and fillParameters still
    // sends their state.
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        it.value()->setVisible(!layout.hiddenSwitches.contains(it.key()));
    const QPair<QString, QString> rows[] = {{u"PrintFileNameA4"_s, layout.captionA4},
                                            {u"PrintFileNameA5"_s, layout.captionA5},
                                            {u"PrintFileNameA6"_s, layout.captionA6}};
    for (const auto &[column, caption] : rows) {
        m_templates[column].box->setText(caption);
        // An empty caption from the layout means that the kind has no template of this size.
        m_templates[column].row->setVisible(!caption.isEmpty());
    }
    if (WorkDocSettingRules::isVoucher(kind)) {
        m_templates[u"PrintReport01"_s].box->setText(u"چاپ گزارش حساب"_s);
        m_templates[u"PrintReport02"_s].box->setText(u"گزارش با جزئیات 1 واحد"_s);
        m_templates[u"PrintReport03"_s].box->setText(u"گزارش با جزئیات 2 واحد"_s);
        m_templates[u"PrintReport04"_s].box->setText(u"گزارش با ردیف عملیات"_s);
    }
    if (changed)
        Bit_ViewClick();
}

void TForm_SettingWorkDoc::userChanged()
{
    UserID_4WorkThis = m_users->currentData().toInt();
    Bit_ViewClick();
}

void TForm_SettingWorkDoc::Bit_ViewClick()
{
    m_status->setText(u"--"_s);
    if (CanShow4_Report != 1)
        return;
    // Reads one record for the current pair; all widgets below are filled from this copy.
    const TSettingWorkDoc s = m_reader(NowDocType, UserID_4WorkThis);
    ID_4Setting = s.Id;
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        it.value()->setChecked(WorkDocSettingRules::ticked(switchOf(s, it.key())));
    // Index 0 holds count 1, so a stored 3 selects index 2. A value outside 1 to 9 selects
    // nothing.
    m_printCount->setCurrentIndex(s.PrintCount >= 1 && s.PrintCount <= 9 ? s.PrintCount - 1 : -1);
    m_printCountBox->setChecked(s.PrintCount >= 1);
    for (auto it = m_templates.begin(); it != m_templates.end(); ++it)
        loadTemplate(it.value(), textOf(s, it.key()));
    m_startDay->setText(QString::number(s.StartDay4Report));
    m_endDay->setText(QString::number(s.EndDay4Report));
    // Done after both texts are set, since the box is derived from them. If it goes from on to off
    // here, rangeBoxToggled also puts -1 and 0 into the fields.
    m_rangeBox->setChecked(WorkDocSettingRules::rangeBoxOn(m_startDay->text(), m_endDay->text()));
}

void TForm_SettingWorkDoc::loadTemplate(TemplateRow &row, const QString &name)
{
    // A name made only of spaces counts as no template.
    if (name.trimmed().isEmpty()) {
        row.box->setChecked(false);
        // Needed besides the unticking: a box that was already off emits no toggled signal, and so
        // would not clear the name.
        row.edit->clear();
        return;
    }
    row.box->setChecked(true);
    row.edit->setText(name);
}

// Turning the range off writes the pair -1 and 0; turning it on leaves the days as they are.
void TForm_SettingWorkDoc::rangeBoxToggled(bool on)
{
    if (on)
        return;
    m_startDay->setText(u"-1"_s);
    m_endDay->setText(u"0"_s);
}

void TForm_SettingWorkDoc::Bit_SaveClick()
{
    const bool rangeOn = m_rangeBox->isChecked() && m_rangeBox->isEnabled();
    // The range is settled first and written back into the fields, because fillParameters reads
    // the days from there. The user also sees the values that are sent.
    const WorkDocSettingRules::Range range =
        WorkDocSettingRules::rangeToSave(rangeOn, m_startDay->text(), m_endDay->text());
    m_startDay->setText(QString::number(range.start));
    m_endDay->setText(QString::number(range.end));

    HubEnvironment &env = m_env;
    DataSet ds;
    if (!DataSetCatalogue(env).configure(kDataSetCode, ds))
        return;
    fillParameters(ds);
    try {
        // Opening the data set is what runs the save. On an error the method returns with the
        // widgets untouched, before the success text and the range reload.
        ds.Open();
    } catch (const std::exception &error) {
        env.reportError(&error, true, QString::fromUtf8(error.what()), className() + u".Bit_SaveClick"_s);
        return;
    }
    m_status->setText(u"تغییرات ذخیره شد"_s);
    // The callback is optional and gets only the kind, not the user that was saved.
    if (m_reloadRange)
        m_reloadRange(NowDocType);
}

// Collects the widgets into the procedure's parameters. Bit_SaveClick must have written the
// settled range into the day fields beforehand.
void TForm_SettingWorkDoc::fillParameters(DataSet &ds)
{
    ProcParams &p = ds.Parameters();
    p.set(u"@ID_In"_s, 0);
    p.set(u"@ID_Input_In"_s, NowDocType);
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        p.set(parameterOf(it.key()), WorkDocSettingRules::storedSwitch(it.key(), it.value()->isChecked()));
    // The reverse of the loading step: index 2 is sent as 3. A ticked box with no number chosen
    // gives -1 + 1 = 0, the same as an unticked one.
    p.set(u"@PrintCount_In"_s, m_printCountBox->isChecked() ? m_printCount->currentIndex() + 1 : 0);
    // The box decides: an unticked row sends an empty name. Report rows go through this loop
    // together with the A4, A5 and A6 rows.
    for (auto it = m_templates.cbegin(); it != m_templates.cend(); ++it)
        p.set(parameterOf(it.key()), it.value().box->isChecked() ? it.value().edit->text() : QString(u""_s));
    p.set(u"@PrintFileNameLegal_In"_s, u""_s);
    p.set(u"@StartDay4Report_In"_s, m_startDay->text().toInt());
    p.set(u"@EndDay4Report_In"_s, m_endDay->text().toInt());
    p.set(u"@IdUser_In"_s, UserID_4WorkThis);
    p.set(u"@Work_ID"_s, 1);
}

void TForm_SettingWorkDoc::chooseTemplateFile(TemplateRow &row)
{
    const QString folder = m_env.pro().DetailsApp.PrintFolder;
    const QString file = QFileDialog::getOpenFileName(this, QString(), folder, u"Print(*.fr3)"_s);
    // A cancelled dialog returns an empty string and leaves the row alone. Only the bare name is
    // kept, so reports/voucher.fr3 becomes voucher.fr3; setting it also ticks the box and enables
    // the design button.
    if (!file.isEmpty())
        row.edit->setText(QFileInfo(file).fileName());
}

// Serves two groups of widgets: a mouse press on a template name opens its file dialog, and Enter
// on a filtered widget goes to the shared key handling.
bool TForm_SettingWorkDoc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && m_chooserEdits.contains(watched)) {
        chooseTemplateFile(m_templates[m_chooserEdits.value(watched)]);
        // The press is consumed, so the edit does not process a click that has already opened the
        // dialog.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter is swallowed only if the shared handler reports it as handled; otherwise the
        // widget gets it as usual.
        if (enter && TForm_Pro::PRO_KeyDown_EnterSimulate(this, watched, key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_SettingWorkDoc::keyPressEvent(QKeyEvent *event)
{
    // Only Shift, Alt and Ctrl are tested, so other modifier flags, such as the keypad's, do not
    // block F5.
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F5 && plain) {
        Bit_SaveClick();
        return;
    }
    QWidget::keyPressEvent(event);
}
