/*
 * Builds a settings form from a layout description, loads the settings of one kind and one user
 * into its controls, and saves them as procedure parameters. While the pages are built, check
 * boxes, template files and printer lists are registered by column name; loading and saving then
 * walk those maps. buildUi() has to run before the form is first shown, because the first show
 * event fills the users, stores and printers and then loads the record. Choosing another kind or
 * user afterwards loads again and replaces what the controls held.
 */
#include "hub/settings/WorkSettingForm.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/settings/WorkSettingRules.h"
#include "hub/users/UserChoiceCombo.h"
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

using R = TSettingWorkStuff;

// The record's 16-bit switches by column.
const QHash<QString, qint16 R::*> &shortSwitches()
{
    // Pairs each column name with a pointer to the record's member. Loading reads the member
    // through switchOf(), while fillDefaults() needs just the keys, so a switch added here also
    // gets a default when saving. The table is built once, on the first call.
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
    return shorts;
}

// The two columns tested by name are not in the table. Any other column must be a key of
// shortSwitches(): value() answers a null member pointer for an unknown name, and the record must
// not be read through that. This binds every column registered in m_switches.
qint32 switchOf(const TSettingWorkStuff &s, const QString &column)
{
    if (column == u"SelectedAcc"_s)
        return s.SelectedAcc;
    if (column == u"ShowDefaultStoreKeyNum"_s)
        return s.ShowDefaultStoreKeyNum;
    return s.*shortSwitches().value(column);
}

const QHash<QString, QString R::*> &textFields()
{
    // Template files and printers share this table, since both are plain texts of the record. The
    // keys of m_files and m_printerRows must be listed here, because textOf() reads through the
    // pointer without checking it.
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
    return texts;
}

QString textOf(const TSettingWorkStuff &s, const QString &column)
{
    return s.*textFields().value(column);
}

// Gives the procedure parameter of a column: "ShowDesc" becomes "@ShowDesc_In".
QString parameterOf(const QString &column)
{
    return u"@"_s + column + u"_In"_s;
}

// What a form without a control for a value writes: switches off, texts
// empty, the order type and the thank-you SMS "no", no award amount.
void fillDefaults(ProcParams &p)
{
    // fillParameters() calls this first and then sets the values of the controls that exist,
    // relying on a later set() of the same name to replace the earlier one. Called last, it would
    // wipe out the user's choices.
    for (auto it = shortSwitches().cbegin(); it != shortSwitches().cend(); ++it)
        p.set(parameterOf(it.key()), 10);
    for (auto it = textFields().cbegin(); it != textFields().cend(); ++it)
        p.set(parameterOf(it.key()), QString(u""_s));
    p.set(u"@PrintPage_In"_s, 10);
    p.set(u"@Fee4Award_In"_s, 0);
    p.set(u"@OrderTypeSetting_Resturan_In"_s, 10);
    p.set(u"@SendSms_In"_s, 10);
}

QStringList priceSources()
{
    // The order is part of the stored data: saving writes the chosen position plus one, so the
    // fifth entry is stored as 5. Moving or inserting an entry would change what existing rows
    // mean.
    return {u"فروش 1"_s,      u"فروش 2"_s,       u"فروش 3"_s,        u"فروش 4"_s,
            u"آخرین فروش"_s, u"آخرین خرید"_s, u"میانگین خرید"_s};
}

} // namespace

// Creates no controls; that is left to buildUi(). NowKind has to be set here, because
// buildKindGroup() uses it to find the radio button to tick. A layout without kinds gives 0.
WorkSettingForm::WorkSettingForm(const WorkSettingLayout &layout, HubEnvironment &env, SettingsReader reader,
                                 const PrinterList &printers, StoreFiller stores, SavedHook saved, QWidget *parent)
    : QWidget(parent), m_layout(layout), m_env(env), m_reader(std::move(reader)), m_printers(printers),
      m_fillStores(std::move(stores)), m_saved(std::move(saved))
{
    setObjectName(layout.formName);
    setWindowTitle(layout.caption);
    NowKind = layout.kinds.isEmpty() ? 0 : layout.kinds.first().kind;
}

void WorkSettingForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_users = new UserChoiceCombo(m_env, [this] { userChanged(); }, this);
    layout->addWidget(m_users);
    layout->addWidget(buildKindGroup());
    layout->addWidget(buildRange());
    if (QWidget *extras = buildTopExtras())
        layout->addWidget(extras);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(m_layout.pagesName);
    pages->setTabPosition(QTabWidget::East);
    // Pages scroll where the screen is smaller than their content.
    const auto add = [pages](QWidget *page, const WorkSettingLayout::Page &names) {
        page->setObjectName(names.name);
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // The scroll area takes ownership of the page, and the tab widget that of the area, which
        // is why both are created without a parent.
        area->setWidget(page);
        pages->addTab(area, names.caption);
    };
    add(buildMainPage(), m_layout.mainPage);
    add(buildRowsPage(), m_layout.rowsPage);
    add(buildPrintPage(), m_layout.printPage);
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

    connect(save, &QPushButton::clicked, this, &WorkSettingForm::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(m_layout.size);
}

QWidget *WorkSettingForm::buildKindGroup()
{
    auto *group = new QGroupBox(m_layout.kindGroupCaption, this);
    group->setObjectName(m_layout.kindGroupName);
    auto *grid = new QGridLayout(group);
    // Counts the visible buttons only, so a hidden kind leaves no gap. The fifth visible button
    // has index 4 and goes to row 1, column 0.
    int index = 0;
    for (const WorkSettingLayout::Kind &k : m_layout.kinds) {
        auto *radio = new QRadioButton(k.caption, group);
        radio->setObjectName(k.radioName);
        // Hidden kinds are registered too, so chooseKind() can still select one that has no
        // visible button.
        m_radios.insert(k.kind, radio);
        // The clicked signal comes from the user and not from setChecked(), so chooseKind() can
        // tick the button itself without being called again.
        connect(radio, &QRadioButton::clicked, this, [this, kind = k.kind] { chooseKind(kind); });
        if (k.hidden) {
            radio->hide();
            continue;
        }
        grid->addWidget(radio, index / 4, index % 4);
        ++index;
    }
    if (QRadioButton *first = m_radios.value(NowKind))
        first->setChecked(true);
    return group;
}

QWidget *WorkSettingForm::buildRange()
{
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    m_range.box = new QCheckBox(m_layout.rangeCaption, row);
    m_range.box->setObjectName(u"RzCheck_StartDay4Report"_s);
    // The pattern alone would accept four characters such as "-123"; together with the maximum
    // length of 3 set below, the edits take values from -99 to 999. An empty text is accepted as
    // well.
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
    // Unticking puts back -1 and 0, the two values for which the handlers below leave the box
    // alone. setText() does not emit textEdited, so these assignments cannot tick the box again.
    connect(m_range.box, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            return;
        m_range.edit->setText(u"-1"_s);
        m_endDay->setText(u"0"_s);
    });
    // Typing any start other than -1 ticks the box. Typing -1 does not untick it, since the end
    // day may still hold a value of its own.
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

void WorkSettingForm::addSwitches(QWidget *page, QGridLayout *grid, const QList<WorkSettingLayout::Switch> &switches,
                                  int columns)
{
    int index = 0;
    for (const WorkSettingLayout::Switch &s : switches) {
        auto *box = new QCheckBox(s.caption, page);
        // Without a name in the layout the box is named after its column, for example
        // "RzCheck_ShowDesc".
        box->setObjectName(s.boxName.isEmpty() ? u"RzCheck_"_s + s.column : s.boxName);
        // Registered before the hidden test, so a hidden switch is loaded and saved like a visible
        // one. Left out of the map, it would be written with the off value from fillDefaults() at
        // each save.
        m_switches.insert(s.column, box);
        if (s.hidden) {
            box->hide();
            continue;
        }
        // index counts visible boxes only: with three columns, the fifth one has index 4 and lands
        // in row 1, column 1.
        grid->addWidget(box, index / columns, index % columns);
        ++index;
    }
}

QLineEdit *WorkSettingForm::addNumberEdit(QWidget *page, const QString &name, int digits)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    // Digits only, so no sign can be typed. The pattern also accepts an empty text, which matters
    // for Return: a line edit emits returnPressed only when its validator accepts the content, so
    // an empty edit can be left that way too.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return edit;
}

// Keeps a check box and its number in step: unticking writes 0, and typing a number above 0 ticks
// the box. Typing 0 leaves the tick as it was. Both signals come from the user only, so loading
// can set the two halves one after the other without one changing the other. The handlers capture
// the widget pointers, not the pair, which is a local returned by value.
WorkSettingForm::EditPair WorkSettingForm::addEditPair(QWidget *page, const WorkSettingLayout::Pair &names)
{
    EditPair pair{new QCheckBox(names.caption, page), addNumberEdit(page, names.editName, names.digits)};
    pair.box->setObjectName(names.boxName);
    connect(pair.box, &QCheckBox::clicked, this, [edit = pair.edit](bool on) {
        if (!on)
            edit->setText(u"0"_s);
    });
    connect(pair.edit, &QLineEdit::textEdited, this, [box = pair.box](const QString &text) {
        if (WorkSettingRules::numberOrZero(text) > 0)
            box->setChecked(true);
    });
    return pair;
}

WorkSettingForm::ListPair WorkSettingForm::addListPair(QWidget *page, const QString &boxName, const QString &caption,
                                                       const QString &listName, const QStringList &entries)
{
    ListPair pair{new QCheckBox(caption, page), new QComboBox(page)};
    pair.box->setObjectName(boxName);
    pair.list->setObjectName(listName);
    pair.list->addItems(entries);
    // Adding entries to an empty combo box selects the first one, so the selection is cleared to
    // show that nothing is chosen yet. The same reset follows wherever this form refills a list
    // itself.
    pair.list->setCurrentIndex(-1);
    connect(pair.box, &QCheckBox::clicked, this, [list = pair.list](bool on) {
        if (!on)
            list->setCurrentIndex(-1);
    });
    // activated is emitted for a choice made by the user, not for setCurrentIndex(), so loading a
    // list does not tick its box by itself.
    connect(pair.list, &QComboBox::activated, this, [box = pair.box] { box->setChecked(true); });
    return pair;
}

QWidget *WorkSettingForm::buildMainPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    addSwitches(page, grid, m_layout.mainSwitches, 3);
    // Continues below the switches: seven visible ones in three columns fill rows 0 to 2, and the
    // next control goes to row 3.
    int row = grid->rowCount();

    m_copyCount = addEditPair(page, m_layout.copyCount);
    grid->addWidget(m_copyCount.box, row, 0);
    // The box and its edit share a row, so row moves on only with the last control placed in it.
    grid->addWidget(m_copyCount.edit, row++, 1);
    m_autoNumber = addEditPair(page, m_layout.autoNumber);
    grid->addWidget(m_autoNumber.box, row, 0);
    grid->addWidget(m_autoNumber.edit, row, 1);
    grid->addWidget(new QLabel(m_layout.autoNumberNote, page), row++, 2);
    m_dueDays = addEditPair(page, m_layout.dueDays);
    // The due-days box is also the switch of the column ShowDatePayment. Registering it here lets
    // the common loops load and save its tick, so Bit_ViewClick() sets only the number beside it.
    m_switches.insert(u"ShowDatePayment"_s, m_dueDays.box);
    // When the box is hidden, a plain label takes its cell. The box still exists and still decides
    // what is saved, and rewriteNumberEdits() sets it from the number of days.
    m_dueDays.box->setHidden(m_layout.dueDaysBoxHidden);
    if (m_layout.dueDaysBoxHidden)
        grid->addWidget(new QLabel(m_layout.dueDays.caption, page), row, 0);
    else
        grid->addWidget(m_dueDays.box, row, 0);
    grid->addWidget(m_dueDays.edit, row++, 1);
    grid->addWidget(new QLabel(m_layout.roundCaption, page), row, 0);
    m_fee4Round = addNumberEdit(page, u"Ed_Fee4Round"_s, 1);
    grid->addWidget(m_fee4Round, row++, 1);
    addMainExtras(page, grid, row);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *WorkSettingForm::buildRowsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    addSwitches(page, grid, m_layout.rowSwitches, 3);
    int row = grid->rowCount();
    m_priceSource = addListPair(page, u"RzCheck_AutoFeeStuff"_s, u"بهای کالای خودکار"_s,
                                u"RzCombo_WhatLvFee4Stuff"_s, priceSources());
    grid->addWidget(m_priceSource.box, row, 0);
    grid->addWidget(m_priceSource.list, row++, 1);
    m_decimals = addEditPair(page, {u"رقم اعشار در بهای کالا"_s, u"RzCheck_RealNumber"_s, u"Ed_RealNumber"_s, 1});
    grid->addWidget(m_decimals.box, row, 0);
    grid->addWidget(m_decimals.edit, row++, 1);
    m_store = new QComboBox(page);
    m_store->setObjectName(u"RzCombo_DefaultStoreKeyNum"_s);
    grid->addWidget(m_store, row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *WorkSettingForm::addFileRow(QWidget *page, const QString &column, const QString &caption)
{
    auto *row = new QWidget(page);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(caption, row);
    button->setObjectName(u"Bit_"_s + column);
    auto *edit = new QLineEdit(row);
    edit->setObjectName(u"Ed_"_s + column);
    // Read-only, so the user changes the name through the file dialog and cannot type one.
    edit->setReadOnly(true);
    line->addWidget(button);
    line->addWidget(edit, 1);
    m_files.insert(column, edit);
    connect(button, &QPushButton::clicked, this, [this, edit] { chooseTemplateFile(edit); });
    if (m_layout.designButtons) {
        // The designer opens on the template shown, for the kind chosen.
        auto *design = new QPushButton(u"طراحی چاپ"_s, row);
        design->setObjectName(u"Bit_Design_"_s + column);
        line->addWidget(design);
        // The designer is tested when the button is clicked, not when it is built, so it may be
        // set after buildUi(). NowKind is read at that moment too, and so follows a later change
        // of kind.
        connect(design, &QPushButton::clicked, this, [this, edit, column] {
            if (m_designer && !edit->text().trimmed().isEmpty())
                m_designer(NowKind, column, edit->text().trimmed());
        });
    }
    return row;
}

QWidget *WorkSettingForm::addPrinterRow(QWidget *page, const WorkSettingLayout::Printer &printer)
{
    auto *row = new QWidget(page);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The list starts empty; FormShow() fills it with the printer names.
    const ListPair pair = addListPair(row, printer.boxName, printer.caption, u"RzCombo_"_s + printer.column, {});
    line->addWidget(pair.box);
    line->addWidget(pair.list, 1);
    m_printerRows.insert(printer.column, pair);
    return row;
}

QWidget *WorkSettingForm::buildPrintPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *switches = new QGridLayout;
    addSwitches(page, switches, m_layout.printSwitches, 2);
    layout->addLayout(switches);

    auto *numbers = new QGridLayout;
    // The entries run from 1 to 9 without gaps, so position plus one is the count: "3" sits at
    // index 2. fillParameters() depends on this.
    QStringList counts;
    for (int n = 1; n <= 9; ++n)
        counts << QString::number(n);
    m_printCount = addListPair(page, u"RzCheck_PrintCount"_s, u"تعداد برگ چاپ"_s, u"RzCombo_PrintCount"_s, counts);
    numbers->addWidget(m_printCount.box, 0, 0);
    numbers->addWidget(m_printCount.list, 0, 1);
    numbers->addWidget(new QLabel(u"مبلغ پایه برای چاپ فاکتور"_s, page), 1, 0);
    m_fee4Print = addNumberEdit(page, u"Ed_Fee4Print"_s, 11);
    // Replaces the digits-only validator from addNumberEdit(), because this amount is shown with
    // separators. The 11 characters include the commas, so 999,999,999 just fits.
    m_fee4Print->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), m_fee4Print));
    numbers->addWidget(m_fee4Print, 1, 1);
    layout->addLayout(numbers);

    for (const WorkSettingLayout::Switch &f : m_layout.files)
        layout->addWidget(addFileRow(page, f.column, f.caption));
    for (const WorkSettingLayout::Printer &p : m_layout.printers)
        layout->addWidget(addPrinterRow(page, p));
    addPrintExtras(page, layout);
    layout->addStretch(1);
    return page;
}

void WorkSettingForm::registerSwitch(const QString &column, QCheckBox *box)
{
    // Brings a check box made elsewhere into the common loading and saving. The column must be one
    // that switchOf() knows, and a box registered earlier for the same column is replaced in the
    // map.
    m_switches.insert(column, box);
}

void WorkSettingForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag limits the filling and
    // loading to the first, so a form that was only hidden keeps what the user entered.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void WorkSettingForm::FormShow()
{
    // Holds back the reloads in chooseKind() and userChanged() while the lists are being filled.
    // The record is then loaded once, at the end, when there are entries to select.
    m_loaded = false;
    // Takes the kind from the ticked button, so that NowKind and the buttons agree before the
    // load.
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it)
        if (it.value()->isChecked())
            chooseKind(it.key());
    m_users->fillWithLoggedInUser();
    m_store->clear();
    // The filler has to store each store's key as the item data of its entry, since loading and
    // saving both read the key from there.
    if (m_fillStores)
        m_fillStores(m_store);
    // loadPrinters() looks a printer up in a new names() list and uses the position found as an
    // index into these lists, so the entries must stay in the order names() gives.
    const QStringList printers = m_printers.names();
    for (const ListPair &p : std::as_const(m_printerRows)) {
        p.list->clear();
        p.list->addItems(printers);
        p.list->setCurrentIndex(-1);
    }
    // Set directly rather than through userChanged(), which compares later choices with this
    // value.
    UserID_4WorkThis = m_env.pro().DetailsApp.UserID;
    m_loaded = true;
    Bit_ViewClick();
}

void WorkSettingForm::chooseKind(int kind)
{
    const bool changed = kind != NowKind;
    NowKind = kind;
    if (QRadioButton *radio = m_radios.value(kind))
        radio->setChecked(true);
    // Choosing the kind already shown loads nothing, so changes not yet saved stay. Choosing
    // another kind loads its record over them.
    if (changed && m_loaded)
        Bit_ViewClick();
}

void WorkSettingForm::userChanged()
{
    const int user = m_users->user();
    // The same user chosen again is ignored, which keeps unsaved changes in the controls.
    if (user == UserID_4WorkThis)
        return;
    UserID_4WorkThis = user;
    if (m_loaded)
        Bit_ViewClick();
}

void WorkSettingForm::Bit_ViewClick()
{
    m_store->setCurrentIndex(-1);
    m_priceSource.list->clear();
    m_priceSource.list->addItems(priceSources());
    m_priceSource.list->setCurrentIndex(-1);
    m_status->setText(u"--"_s);
    const TSettingWorkStuff s = m_reader(NowKind, UserID_4WorkThis);
    // Runs before the lines for the single pairs, so where a box is registered as a switch and
    // also set below, the value set below stands. setChecked() does not emit clicked, so no
    // handler resets a number or a list here.
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        it.value()->setChecked(WorkSettingRules::ticked(switchOf(s, it.key())));
    // The count has no switch column of its own; the tick follows from the number. A stored 3
    // shows "3" with the box ticked, a stored 0 leaves it off.
    m_copyCount.edit->setText(QString::number(s.CopyCount));
    m_copyCount.box->setChecked(s.CopyCount > 0);
    m_dueDays.edit->setText(QString::number(s.Day4Payment));
    m_decimals.edit->setText(QString::number(s.RealNumber));
    m_decimals.box->setChecked(s.RealNumber >= 1);
    m_fee4Round->setText(WorkSettingRules::withSeparators(s.Fee4Round));
    m_fee4Print->setText(WorkSettingRules::withSeparators(s.Fee4Print));
    m_range.edit->setText(QString::number(s.StartDay4Report));
    m_endDay->setText(QString::number(s.EndDay4Report));
    m_range.box->setChecked(WorkSettingRules::rangeBoxOn(s.StartDay4Report, s.EndDay4Report));
    // The stored number is shown only when the switch holds 11; with any other value the edit
    // reads 0, whatever number the record carries.
    const bool autoNumber = s.AutoPapaerNumber == 11;
    m_autoNumber.box->setChecked(autoNumber);
    m_autoNumber.edit->setText(autoNumber ? QString::number(s.Number4AutoPapaerNumber) : u"0"_s);
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        it.value()->setText(textOf(s, it.key()).trimmed());
    loadLists(s);
    loadPrinters(s);
    // Enables every control below the form. loadExtras() comes after it, so a control disabled
    // there stays disabled.
    for (QWidget *w : findChildren<QWidget *>())
        w->setEnabled(true);
    loadExtras(s);
}

void WorkSettingForm::loadLists(const TSettingWorkStuff &s)
{
    // Levels 1 to 9 count as on. fillParameters() writes 10 for an unticked box, which falls
    // outside that range and so loads as off.
    m_priceSource.box->setChecked(s.WhatLvFee4Stuff >= 1 && s.WhatLvFee4Stuff <= 9);
    m_priceSource.list->setCurrentIndex(WorkSettingRules::priceSourceEntry(
        s.WhatLvFee4Stuff, m_priceSource.list->count(), m_layout.highestShownLevel));
    m_printCount.box->setChecked(s.PrintCount >= 1);
    m_printCount.list->setCurrentIndex(WorkSettingRules::entryOf(s.PrintCount, 1, m_printCount.list->count()));
    // The keys are collected in list order, so the position storeEntry() answers can serve
    // directly as the index in the combo box.
    QList<int> keys;
    for (int i = 0; i < m_store->count(); ++i)
        keys << m_store->itemData(i).toInt();
    m_store->setCurrentIndex(WorkSettingRules::storeEntry(keys, s.DefaultStoreKeyNum));
}

void WorkSettingForm::loadPrinters(const TSettingWorkStuff &s)
{
    const QStringList printers = m_printers.names();
    // Collects the registered boxes so that a printer's box can be looked up by its pointer.
    const QList<QCheckBox *> switches = m_switches.values();
    for (auto it = m_printerRows.cbegin(); it != m_printerRows.cend(); ++it) {
        // A printer tick that is a switch of its own is already loaded.
        it.value().list->setCurrentIndex(-1);
        if (!switches.contains(it.value().box))
            it.value().box->setChecked(false);
        // With no printer stored, the list stays without a selection and the box keeps the state
        // it has by now: cleared, or loaded as a switch.
        const QString stored = textOf(s, it.key());
        if (stored.trimmed().isEmpty())
            continue;
        const int entry = WorkSettingRules::printerEntry(printers, stored);
        it.value().list->setCurrentIndex(entry);
        // The tick follows the lookup: it is set only when the stored printer was found among the
        // present names, and this also overrides a box loaded as a switch.
        it.value().box->setChecked(entry >= 0);
    }
}

// Brings the edits into the form in which they are saved. It must run before fillParameters(),
// which reads the same edits again, and it leaves the user looking at the numbers that are
// written. With a hidden due-days box, 30 days tick it here; without that step, fillParameters()
// could write 0 days because of an outdated tick.
void WorkSettingForm::rewriteNumberEdits()
{
    const WorkSettingRules::Range range =
        WorkSettingRules::rangeToSave(m_range.box->isChecked(), m_range.edit->text(), m_endDay->text());
    m_range.edit->setText(QString::number(range.start));
    m_endDay->setText(QString::number(range.end));
    for (QLineEdit *edit : {m_dueDays.edit, m_autoNumber.edit, m_copyCount.edit})
        edit->setText(QString::number(WorkSettingRules::numberOrZero(edit->text())));
    // Where the due-date box is not shown, the days alone say whether it is on.
    if (m_layout.dueDaysBoxHidden)
        m_dueDays.box->setChecked(WorkSettingRules::numberOrZero(m_dueDays.edit->text()) > 0);
}

void WorkSettingForm::Bit_SaveClick()
{
    rewriteNumberEdits();
    DataSet ds;
    // Without a configured data set nothing is written, the status text stays as it was and
    // m_saved is not called.
    if (!DataSetCatalogue(m_env).configure(kDataSetCode, ds))
        return;
    // Called before the parameters are filled, so a control it changes still reaches
    // fillParameters() with its new value.
    saveExtras();
    try {
        ds.Close();
        fillParameters(ds.Parameters());
        // The save is carried out by opening the data set with the parameters just filled. An
        // exception from it skips both the success message and the m_saved call.
        ds.Open();
    } catch (const std::exception &error) {
        // The class name is taken from the object's meta object, so the report names the actual
        // form class where that class declares Q_OBJECT.
        m_env.reportError(&error, true, QString::fromUtf8(error.what()),
                          QString::fromLatin1(metaObject()->className()) + u".Bit_SaveClick"_s);
        return;
    }
    m_status->setText(u"تغییرات ذخیره شد"_s);
    if (m_saved)
        m_saved(NowKind);
}

// Works from the general to the particular: defaults for every column first, then the registered
// controls, then the pairs and lists with rules of their own, and the extras almost last, so that
// they can replace what was set before them.
void WorkSettingForm::fillParameters(ProcParams &p)
{
    using W = WorkSettingRules;
    fillDefaults(p);
    p.set(u"@ID_In"_s, 0);
    p.set(u"@IdUser_In"_s, UserID_4WorkThis);
    p.set(u"@ID_Input_In"_s, NowKind);
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        p.set(parameterOf(it.key()), W::tick(it.value()->isChecked()));
    p.set(u"@AutoFeeStuff_In"_s, W::tick(m_priceSource.box->isChecked()));
    // The position is stored plus one: the fifth source, at index 4, is written as 5. An unticked
    // box writes 10.
    p.set(u"@WhatLvFee4Stuff_In"_s,
          m_priceSource.box->isChecked() ? m_priceSource.list->currentIndex() + 1 : 10);
    // The box decides here, not the edit: unticked, the days are written as 0 whatever number is
    // shown.
    p.set(u"@Day4Payment_In"_s, m_dueDays.box->isChecked() ? W::numberOrZero(m_dueDays.edit->text()) : 0);
    // An entry at index 2 is saved as 3 sheets; 0 stands for an unticked box, matching the test
    // for at least 1 in loadLists().
    p.set(u"@PrintCount_In"_s, m_printCount.box->isChecked() ? m_printCount.list->currentIndex() + 1 : 0);
    p.set(u"@Fee4Round_In"_s, W::amountOf(m_fee4Round->text()));
    p.set(u"@Fee4Print_In"_s, W::amountOf(m_fee4Print->text()));
    const bool autoNumber = m_autoNumber.box->isChecked();
    p.set(u"@AutoPapaerNumber_In"_s, W::tick(autoNumber));
    p.set(u"@Number4AutoPapaerNumber_In"_s, autoNumber ? W::numberOrZero(m_autoNumber.edit->text()) : 0);
    p.set(u"@CopyCount_In"_s, m_copyCount.box->isChecked() ? W::numberOrZero(m_copyCount.edit->text()) : 0);
    // Reads the edit without asking the box, since unticking the box already puts 0 into the edit.
    p.set(u"@RealNumber_In"_s, W::numberOrZero(m_decimals.edit->text()));
    // No store selected is written as key 0.
    p.set(u"@DefaultStoreKeyNum_In"_s, m_store->currentIndex() >= 0 ? m_store->currentData().toInt() : 0);
    p.set(u"@StartDay4Report_In"_s, W::numberOrZero(m_range.edit->text()));
    p.set(u"@EndDay4Report_In"_s, W::numberOrZero(m_endDay->text()));
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        p.set(parameterOf(it.key()), it.value()->text().trimmed());
    // The list decides, not the box: unticking a printer's box clears the selection, and a list
    // without a selection writes an empty name.
    for (auto it = m_printerRows.cbegin(); it != m_printerRows.cend(); ++it)
        p.set(parameterOf(it.key()), it.value().list->currentIndex() >= 0
                                         ? it.value().list->currentText().trimmed()
                                         : QString(u""_s));
    fillExtras(p);
    p.set(u"@Work_ID"_s, kWorkId);
}

void WorkSettingForm::chooseTemplateFile(QLineEdit *edit)
{
    const QString folder = m_env.pro().DetailsApp.PrintFolder;
    const QString file = QFileDialog::getOpenFileName(this, QString(), folder, u"Print(*.fr3)"_s);
    // Only the file name is kept, so "C:/Print/a4.fr3" is shown and saved as "a4.fr3". A cancelled
    // dialog answers an empty text and leaves the former name in place.
    if (!file.isEmpty())
        edit->setText(QFileInfo(file).fileName());
}

void WorkSettingForm::keyPressEvent(QKeyEvent *event)
{
    // Only Shift, Alt and Ctrl count as modifiers. Shift+F5 or Ctrl+Escape therefore goes on to
    // QWidget, while plain F5 runs the same save as the button.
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
