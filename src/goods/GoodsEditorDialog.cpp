/*
 * Shows one goods node, either a group head or an item below it, for creating or editing, and
 * hands the entry to GoodsEditorWork to be saved. The caller fills DetailsWork and calls prepare,
 * which clears the widgets, reads the node (or the parent of a new one) into the shared
 * GoodsRecords and shows the page that fits. save tidies the fields, gathers them with entry, asks
 * about repeated names and edits, and closes the dialog when the work reports no failure. The
 * one-store and multi-store layouts share this class; oneStore decides which widgets exist and
 * which rules apply. Focus and key handling runs through eventFilter.
 */
#include "goods/GoodsEditorDialog.h"

#include "goods/GoodsCodeScheme.h"
#include "goods/RoleAccountPicker.h"
#include "goods/RolePickerKeys.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentTraceRelay.h"
#include "hub/lookups/HubLookups.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/StoreRecords.h"
#include "hub/stock/StockServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRequired = u"داده های همه موارد ستاره دار را مشخص نمایید"_s;
const QString kSaveCaption = u"ذخیره"_s;
const QString kErrorCaption = u"خطا"_s;
const QString kBack = u"بازگشت"_s;
const QString kLine = u"\r"_s;
const QString kBlank = u"\r\r"_s;
// tickStores reads at most this many entries of a stored list; stores named after the hundredth
// entry stay unticked.
constexpr int kMaxStoresRead = 100;

QString grouped(qint64 value)
{
    // The English locale groups with commas, so 1234567 becomes 1,234,567. priceFocus and
    // openingPriceFocus strip exactly that character before they parse, so another locale here
    // would break the way back.
    return QLocale(QLocale::English).toString(value);
}

// The keypad modifier is left out of the test on purpose of use: Enter and the arrows on the
// number pad carry it and still count as plain keys.
bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

QString fourDecimals(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace

// Builds the widgets but shows no node; the fields get their contents from prepare. The hub
// objects are kept by reference, so they must outlive the dialog.
GoodsEditorDialog::GoodsEditorDialog(GoodsEditorWork::Layout layout, AccountHub &accounts, GoodsRecords &goods,
                                     StoreRecords &stores, StockServices &stock, QWidget *parent)
    : QDialog(parent), m_accounts(accounts), m_goods(goods), m_stores(stores), m_stock(stock),
      m_work(accounts.environment(), layout)
{
    setWindowTitle(u"مشخصات کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 640);
}

// Makes a digits field that takes part in the dialog's key handling through the event filter. The
// validator holds back typing but not setText, so values put in by the code are not checked by it.
// The length limit applies to both.
QLineEdit *GoodsEditorDialog::numberEdit(QWidget *parent, const QString &name, int maxLength, bool decimals)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    // Digits only; quantities and percentages also take the decimal point,
    // typed as "/" or ".".
    const QRegularExpression pattern(decimals ? u"[0-9./]*"_s : u"[0-9]*"_s);
    edit->setValidator(new QRegularExpressionValidator(pattern, edit));
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->installEventFilter(this);
    return edit;
}

void GoodsEditorDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl_Main"_s);
    m_groupPage = buildGroupPage();
    m_goodsPage = buildGoodsPage();
    m_accountsPage = buildAccountsPage();
    m_pages->addTab(m_groupPage, u"مشخصات سرگروه"_s);
    m_pages->addTab(m_goodsPage, u"مشخصات کالا"_s);
    m_pages->addTab(m_accountsPage, u"حساب برای سند های عملیات انبار و کالا"_s);
    layout->addWidget(m_pages, 1);

    // The working edit of the node's store list.
    m_storeList = new QLineEdit(this);
    m_storeList->setObjectName(u"Ed_IDStore"_s);
    m_storeList->setVisible(false);

    auto *actions = new QHBoxLayout;
    auto *run = new QPushButton(u"ذخيره F5"_s, this);
    run->setObjectName(u"Bit_Run"_s);
    // With autoDefault left on, Enter could press a button of the dialog. Here Enter moves to the
    // next field, so it is switched off for both buttons.
    run->setAutoDefault(false);
    connect(run, &QPushButton::clicked, this, &GoodsEditorDialog::save);
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    m_status = new QLabel(u"--"_s, this);
    m_status->setObjectName(u"Lab_Status"_s);
    actions->addWidget(run);
    actions->addWidget(exit);
    actions->addWidget(m_status, 1);
    layout->addLayout(actions);
}

// Builds the page for a group head. The one-store layout picks a single store from a combo, while
// the multi-store layout ticks stores in a tree. The combo exists in the one-store layout alone,
// so clear and chosenStoreKey test its pointer before use.
QWidget *GoodsEditorDialog::buildGroupPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    if (oneStore()) {
        m_storeCombo = new QComboBox(page);
        m_storeCombo->setObjectName(u"RzCombo_Store"_s);
        m_storeCombo->installEventFilter(this);
        // Fires for changes made by code too, so clear and showOneStoreGroup block the combo's
        // signals while they fill or empty it.
        connect(m_storeCombo, &QComboBox::currentIndexChanged, this, &GoodsEditorDialog::storeChanged);
        form->addRow(u"* انبار :"_s, m_storeCombo);
    }
    // Multi-store heads end at 999, so three digits are enough. One-store heads grow with the
    // store key: key 65535 has 6553599 as its last code, seven digits.
    m_groupCode = numberEdit(page, u"Ed_Code_Lv01"_s, oneStore() ? 8 : 3, false);
    m_groupShakhes = numberEdit(page, u"Ed_Shakhes_Lv01"_s, 9, false);
    m_groupName = new QLineEdit(page);
    m_groupName->setObjectName(u"Ed_Name_Lv01"_s);
    m_groupName->setMaxLength(100);
    m_groupName->installEventFilter(this);
    m_groupActive = new QCheckBox(u"فعال"_s, page);
    m_groupActive->setObjectName(u"RzCheck_Visable_Lv01"_s);
    // The clicked signal comes from the user's action, not from setChecked, so prepare and the
    // show methods can set the box without raising the notice.
    connect(m_groupActive, &QCheckBox::clicked, this, &GoodsEditorDialog::activeSwitchClicked);
    if (oneStore()) {
        // A one-store group's index code is the database's to give.
        m_groupShakhes->setVisible(false);
        m_groupActive->setText(u"گروه کالا فعال باشد"_s);
        form->addRow(u"*کد :"_s, m_groupCode);
        form->addRow(u"*نام :"_s, m_groupName);
        form->addRow(QString(), m_groupActive);
    } else {
        form->addRow(u"* کد"_s, m_groupCode);
        form->addRow(u"* شاخص"_s, m_groupShakhes);
        form->addRow(u"* نام"_s, m_groupName);
        form->addRow(QString(), m_groupActive);
        form->addRow(new QLabel(u"عدد کد و شاخص اختیاری است"_s, page));
    }
    m_storeLabel = new QLabel(page);
    m_storeTree = new QTreeWidget(page);
    m_storeTree->setObjectName(u"RzCheckTree_Store"_s);
    m_storeTree->setHeaderHidden(true);
    m_storeTree->setLayoutDirection(Qt::RightToLeft);
    form->addRow(m_storeLabel);
    form->addRow(m_storeTree);
    // The tree and its label are made in both layouts and merely hidden in the one-store one, so
    // clear and showGroupHead can use them without a null test.
    m_storeLabel->setVisible(!oneStore());
    m_storeTree->setVisible(!oneStore());
    return page;
}

// Builds the page for an item below a group head. Rows that belong together are put in group boxes
// and kept as members, because setDetailsShown shows or hides them as a whole for nodes with
// sub-items.
QWidget *GoodsEditorDialog::buildGoodsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);

    m_mainBox = new QGroupBox(page);
    auto *main = new QFormLayout(m_mainBox);
    m_parent = new QLineEdit(m_mainBox);
    m_parent->setObjectName(u"Ed_NameUp"_s);
    m_parent->setReadOnly(true);
    m_code = numberEdit(m_mainBox, u"Ed_Code"_s, 9, false);
    m_shakhes = numberEdit(m_mainBox, u"Ed_Shakhes"_s, 9, false);
    m_name = new QLineEdit(m_mainBox);
    m_name->setObjectName(u"Ed_Name"_s);
    m_name->setMaxLength(100);
    m_name->installEventFilter(this);
    m_active = new QCheckBox(u"فعال"_s, m_mainBox);
    m_active->setObjectName(u"RzCheck_Visable"_s);
    connect(m_active, &QCheckBox::clicked, this, &GoodsEditorDialog::activeSwitchClicked);
    m_autoBarcode = new QCheckBox(u"ساخت بارکد خودکار"_s, m_mainBox);
    m_autoBarcode->setObjectName(u"RzCheck_AutoBarCode"_s);
    // Ticking the box writes a fetched barcode over whatever the field holds; unticking leaves the
    // text as it is.
    connect(m_autoBarcode, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_barcode->setText(HubLookups(m_accounts.environment()).PRO_GetMaxBarCode_4Stuff(0));
    });
    m_barcode = new QLineEdit(m_mainBox);
    m_barcode->setObjectName(u"Ed_BarCode"_s);
    m_barcode->setMaxLength(4000);
    m_barcode->setLayoutDirection(Qt::LeftToRight);
    m_barcode->installEventFilter(this);
    auto *barcodeLabel = new QLabel(u"بارکد"_s, m_mainBox);
    auto *separatorLabel = new QLabel(u"جدا کننده بارکدها = '/'"_s, m_mainBox);
    // Kept so that setDetailsShown can hide the two labels together with the barcode field;
    // otherwise they would stand alone on the page.
    m_barcodeLabels = {barcodeLabel, separatorLabel};
    main->addRow(u"سرگروه"_s, m_parent);
    main->addRow(u"* کد"_s, m_code);
    main->addRow(u"* شاخص"_s, m_shakhes);
    main->addRow(u"* نام"_s, m_name);
    main->addRow(new QLabel(u"(مقدار کد و شاخص هر عددی به اختیار کاربر میباشد)"_s, m_mainBox));
    main->addRow(QString(), m_active);
    main->addRow(QString(), m_autoBarcode);
    main->addRow(barcodeLabel, m_barcode);
    main->addRow(separatorLabel);
    for (int i = 0; i < 3; ++i) {
        m_descs.at(i) = new QLineEdit(m_mainBox);
        // The number is padded to two digits, giving Ed_Desc01 to Ed_Desc03.
        m_descs.at(i)->setObjectName(u"Ed_Desc%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
        m_descs.at(i)->setMaxLength(100);
        m_descs.at(i)->installEventFilter(this);
        main->addRow(u"ویژگی (توضیح)"_s, m_descs.at(i));
    }
    grid->addWidget(m_mainBox, 0, 0, 3, 1);

    m_unitsBox = new QGroupBox(u"واحد"_s, page);
    auto *units = new QFormLayout(m_unitsBox);
    m_unit01 = new QComboBox(m_unitsBox);
    m_unit01->setObjectName(u"RzCombo_Unit01"_s);
    m_unit02 = new QComboBox(m_unitsBox);
    m_unit02->setObjectName(u"RzCombo_Unit02"_s);
    for (QComboBox *combo : {m_unit01, m_unit02}) {
        // The user may type a unit that is not listed. NoInsert keeps the combo from adding that
        // text by itself, since such an item would have no id; unitLeft adds it once it has one.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->installEventFilter(this);
    }
    m_respectUnit = numberEdit(m_unitsBox, u"Ed_RespectUnit"_s, 15, true);
    units->addRow(u"* واحدجزء (اصلی)"_s, m_unit01);
    units->addRow(u"واحدکل (فرعی)"_s, m_unit02);
    units->addRow(u"ضریب کل به جزء"_s, m_respectUnit);
    grid->addWidget(m_unitsBox, 0, 1);

    m_pricesBox = new QGroupBox(u"قیمت فروش"_s, page);
    auto *prices = new QFormLayout(m_pricesBox);
    for (int i = 0; i < 4; ++i) {
        QLineEdit *edit = numberEdit(m_pricesBox, u"Ed_Fee%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')), 12, false);
        // The separators come and go with the focus, so the filter is off.
        edit->setValidator(nullptr);
        m_prices.at(i) = edit;
        prices->addRow(u"فروش %1"_s.arg(i + 1), edit);
    }
    grid->addWidget(m_pricesBox, 1, 1);

    m_stockBox = new QGroupBox(u"موجودی"_s, page);
    auto *stock = new QFormLayout(m_stockBox);
    m_nowStore = new QLabel(u"0"_s, m_stockBox);
    m_nowStore->setObjectName(u"Lab_NowStore"_s);
    m_avgFee = new QLabel(u"0"_s, m_stockBox);
    m_avgFee->setObjectName(u"Lab_AvgFee"_s);
    m_maxStock = numberEdit(m_stockBox, u"Ed_MaxStore"_s, 15, true);
    m_minStock = numberEdit(m_stockBox, u"Ed_MinStore"_s, 15, true);
    stock->addRow(u"موجودی فعلی"_s, m_nowStore);
    stock->addRow(u"میانگین خرید"_s, m_avgFee);
    stock->addRow(u"بيشترين موجودي"_s, m_maxStock);
    stock->addRow(u"کمترين موجودي"_s, m_minStock);
    grid->addWidget(m_stockBox, 2, 1);
    // This must come after the stock box has its form layout and rows, because buildOneStoreStock
    // looks that layout up and inserts into it.
    if (oneStore())
        buildOneStoreStock(grid, page);

    m_percentsBox = new QGroupBox(u"درصد ها"_s, page);
    auto *percents = new QFormLayout(m_percentsBox);
    // The order here is the order of m_percents: profit, discount, tax, toll, seller. The captions
    // below, the figures in showGoods and the percents of the entry go by the same positions, so a
    // change to one needs a change to all.
    const QStringList names{u"Ed_ProfitCent"_s, u"Ed_DiscountCent"_s, u"Ed_TaxCent"_s, u"Ed_TollCent"_s,
                            u"Ed_SellerCent"_s};
    const QStringList captions{u"درصد سود فروش"_s, u"درصد تخفیف"_s, u"* درصد مالیات"_s, u"درصد عوارض"_s,
                               u"درصد همکاری / بازاریابی"_s};
    for (int i = 0; i < 5; ++i) {
        m_percents.at(i) = numberEdit(m_percentsBox, names.at(i), 4, true);
        percents->addRow(captions.at(i), m_percents.at(i));
    }
    grid->addWidget(m_percentsBox, 0, 2);

    auto *others = new QFormLayout;
    m_scaleLabel = new QLabel(u"شماره حافظه در ترازو / باسکول"_s, page);
    m_scale = numberEdit(page, u"Ed_Num4Tozin"_s, 4, false);
    others->addRow(m_scaleLabel, m_scale);
    m_finalFeeLabel = new QLabel(u"روش محاسبه بهای تمام شده"_s, page);
    m_finalFee = new QComboBox(page);
    m_finalFee->setObjectName(u"RzCombo_FinalWorkedFee"_s);
    // The numbers 1 to 3 are the stored method. prepare selects by position, method minus 1, and
    // entry reads the item's number, so items must stay in this order without gaps.
    m_finalFee->addItem(u"میانگین موزون"_s, 1);
    m_finalFee->addItem(u"فایفو"_s, 2);
    m_finalFee->addItem(u"لایفو"_s, 3);
    others->addRow(m_finalFeeLabel, m_finalFee);
    m_ntsw = numberEdit(page, u"Ed_NtswStuffID"_s, 20, false);
    others->addRow(u"شناسه در سامانه جامع تجارت"_s, m_ntsw);
    m_taxIdLabel = new QLabel(u"* شناسه در سامانه مودیان"_s, page);
    m_taxId = numberEdit(page, u"Ed_TaxStuffID"_s, 13, false);
    others->addRow(m_taxIdLabel, m_taxId);
    m_iranCode = numberEdit(page, u"Ed_IranCodeStuffID"_s, 20, false);
    others->addRow(u"شناسه در ایران کد"_s, m_iranCode);
    grid->addLayout(others, 1, 2, 2, 1);
    return page;
}

// Lays out one line for each account role. The one-store layout adds a header and a code column
// and lets the lines open the account picker; prepare disables the whole page in the multi-store
// layout.
QWidget *GoodsEditorDialog::buildAccountsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    int line = 0;
    if (oneStore()) {
        grid->addWidget(new QLabel(u"شاخص"_s, page), line, 1);
        grid->addWidget(new QLabel(u"نام"_s, page), line, 2);
        grid->addWidget(new QLabel(u"کد"_s, page), line, 3);
        ++line;
    }
    for (StoreAccountRoles::Role r : StoreAccountRoles::screenOrder()) {
        // The slot comes from the role's own value, not from its place on the screen: the role
        // with value 1 uses slot 0 wherever screenOrder puts it. This lets the account sets and
        // entry index the lines by role.
        const int role = int(r) - 1;
        RoleAccountLine &c = m_roles.at(std::size_t(role));
        c = RoleAccountLine::make(page, role, oneStore());
        if (oneStore()) {
            // Unticking a role empties it but for the code; its fields open
            // the picker.
            connect(c.check, &QCheckBox::toggled, this, [this, role](bool on) {
                if (!on)
                    setRoleAccount(role, 0);
            });
            for (QLineEdit *edit : {c.index, c.name, c.code})
                edit->installEventFilter(this);
            grid->addWidget(c.code, line, 3);
        }
        grid->addWidget(c.check, line, 0);
        grid->addWidget(c.index, line, 1);
        grid->addWidget(c.name, line, 2);
        ++line;
    }
    m_allSubRows = new QCheckBox(oneStore() ? u"اجرا برای همه زیر کالاهای این کالا"_s
                                            : u"انتخاب برای همه زیر کالاهای این کالا"_s,
                                 page);
    m_allSubRows->setObjectName(u"RzCheck_AllSubRow"_s);
    grid->addWidget(m_allSubRows, line, 0, 1, oneStore() ? 4 : 3);
    grid->setColumnStretch(2, 1);
    return page;
}

// ---- showing

void GoodsEditorDialog::clear()
{
    m_status->setText(u"--"_s);
    // The search goes through all levels of children, so it also empties the hidden store list and
    // the inner edits of the unit combos. A line edit added later is emptied without a change
    // here. Labels are not covered and are reset one by one below.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    m_nowStore->setText(u"0"_s);
    m_avgFee->setText(u"0"_s);
    for (int role = 0; role < StoreAccountRoles::kCount; ++role)
        setRoleAccount(role, 0);
    m_finalFee->setEnabled(true);
    m_finalFee->setCurrentIndex(0);
    m_storeTree->clear();
    if (m_storeCombo) {
        // Emptying the combo changes its index, which would run storeChanged in the middle of the
        // clearing and put a code and accounts back.
        const QSignalBlocker quiet(m_storeCombo);
        m_storeCombo->clear();
    }
    if (m_nowStore02)
        m_nowStore02->setText(u"0"_s);
    // These values describe the node shown before. Left in place, they would feed the name check,
    // the kept code and the parent id of the next one.
    m_storedName.clear();
    m_storedParent = 0;
    m_storedCode = 0;
    m_oldStoreKey = 0;
    m_parentLine.clear();
}

// The one-store editor marks the steps of its showing in the main form's
// trace list, so a showing that stops half way can be followed.
void GoodsEditorDialog::traceShow(int point) const
{
    if (oneStore())
        m_accounts.environment().documentTrace().traceLine(u"Sh_%1"_s.arg(point, 2, 10, QLatin1Char('0')));
}

// Shows the node DetailsWork asks for, and has to run before the dialog is used. Imp_ID_4NewOrEdit
// is the node itself when editing but the parent when creating, so the record read here means
// different things in the two branches below.
void GoodsEditorDialog::prepare()
{
    traceShow(1);
    clear();
    traceShow(2);
    const TInsEditStuff &w = DetailsWork;
    readNode(w.Imp_ID_4NewOrEdit);
    traceShow(3);
    const TMain1Stuff &m = m_goods.Main1Stuff;
    // Has to follow clear, which empties this field too. A new node thereby starts with its
    // parent's store list.
    m_storeList->setText(m.IDStore);
    traceShow(4);
    if (w.NewStuff) {
        m_groupActive->setChecked(true);
        m_active->setChecked(true);
        m_allSubRows->setChecked(true);
        // A node goes one level below its parent: under a parent at level 2 it gets level 3. With
        // no parent id it is a head at level 1.
        m_level = w.Imp_ID_4NewOrEdit != 0 ? m.Lv4Stuff + 1 : 1;
        if (w.Imp_ID_4NewOrEdit != 0)
            fillRolesFromRecord();   // a new item inherits its parent's accounts
        m_parentLine = QString::number(m.CodeStuff) + u"  |  "_s + QString::number(m.ShakhesStuff) + u"  |  "_s
                       + m.Nm4Stuff;
    } else {
        // A stored method outside 1 to 3 is shown as method 1, so the index set below stays within
        // the three items.
        const int method = m.ID4FinalWorkedFee >= 1 && m.ID4FinalWorkedFee <= 3 ? m.ID4FinalWorkedFee : 1;
        m_finalFee->setCurrentIndex(method - 1);
        // The lock is worked out from the stored node, so it is set here, after clear has enabled
        // the combo again.
        m_finalFee->setEnabled(!m_work.costMethodLocked(m.IDStuff, m.Ts4UseInRowWorkStuff));
        m_allSubRows->setChecked(true);
        m_level = m.Lv4Stuff;
        // When editing, the kind comes from the record and replaces what the caller put there; a
        // new node keeps the caller's value. Titles and the scale field depend on it.
        DetailsWork.StuffService = qint16(m.ID_StuffService);
        fillRolesFromRecord();
        // The stored name, parent and code are kept to tell later what the user changed: save
        // skips the name check for an unchanged name, and storeChanged gives back the stored code
        // for the original store.
        m_storedName = m.Nm4Stuff;
        m_storedParent = m.Id_Up;
        m_storedCode = m.CodeStuff;
        m_parentLine = m.NameUpFull;
    }
    traceShow(5);
    // Both show methods rely on what the branches above have set: showGoods uses the level to
    // propose a code and the parent line for its heading field, so neither can be called earlier.
    if (groupHead())
        showGroupHead();
    else
        showGoods();
    traceShow(6);
    // Only the one-store tree lets the editor choose the accounts.
    m_accountsPage->setEnabled(oneStore());
    traceShow(7);
    m_pages->setEnabled(true);
    traceShow(8);
}

// Each layout reads through its own procedure. The result is taken from the records Main1Stuff and
// Details1Stuff of m_goods, so a later read replaces what the show methods use.
void GoodsEditorDialog::readNode(quint32 id)
{
    if (oneStore())
        m_goods.PRO_Get_1Stuff_Of_MainStuff(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), 0);
    else
        m_goods.PRO_Get_1Stuff_Of_MainStuffNew(id, 0, 0, 0, 0, 2, 0, 2, 0, QString(), QString(), QString());
}

void GoodsEditorDialog::fillRolesFromRecord()
{
    const TMain1Stuff &m = m_goods.Main1Stuff;
    // The position in this list is the role's slot, the same order storeChanged uses for a store's
    // accounts. Swapping two entries would show and save accounts under the wrong roles without
    // any error.
    const StoreAccountRoles::AccountSet set{m.IdAcc4InpLv01_Buy, m.IdAcc4InpLv02_2Create, m.IdAcc4InpLv03_TrueCreated,
                                            m.IdAcc4Final_Sale,  m.IDAcc4BesInSale,       m.IDAcc4DisCountSale,
                                            m.IDAcc4TaxSale,     m.IDAcc4ReSale,          m.IDAcc4DisCountBuy,
                                            m.IDAcc4TaxBuy,      m.IDACC4ReBuy,           m.IDACC4CostSalary,
                                            m.IDACC4CostOverHead};
    setRolesFrom(set);
}

void GoodsEditorDialog::setRolesFrom(const StoreAccountRoles::AccountSet &set)
{
    // A negative stored account is treated as none and shown as 0.
    for (int role = 0; role < StoreAccountRoles::kCount; ++role)
        setRoleAccount(role, qMax(0, set.at(std::size_t(role))));
}

// Puts the group page in front and fills it. Both layouts share the titles and tabs, then part:
// the one-store layout leaves for showOneStoreGroup, which sets a title of its own.
void GoodsEditorDialog::showGroupHead()
{
    // Kind 2 means services; any other value is shown as goods.
    const bool goods = DetailsWork.StuffService != 2;
    setWindowTitle(goods ? u"ساخت سرگروه برای کالا ها"_s : u"ساخت سرگروه برای خدمات"_s);
    m_storeLabel->setText(goods ? u"* انبار های مورد استفاده این گروه کالا"_s
                                : u"* انبار های مورد استفاده این گروه خدمات"_s);
    m_pages->setTabVisible(m_pages->indexOf(m_groupPage), true);
    m_pages->setTabVisible(m_pages->indexOf(m_goodsPage), false);
    m_pages->setCurrentWidget(m_groupPage);
    if (oneStore()) {
        showOneStoreGroup();
        return;
    }
    // The tree must be filled before tickStores runs, as that method can tick just the items it
    // finds.
    fillStoreTree();
    if (DetailsWork.NewStuff) {
        // The index code starts out equal to the proposed code; the user may change either.
        const QString code = QString::number(m_work.proposeCode(1, 0));
        m_groupCode->setText(code);
        m_groupShakhes->setText(code);
    } else {
        const TMain1Stuff &m = m_goods.Main1Stuff;
        m_groupActive->setChecked(m.VisableRow == 1);
        m_groupCode->setText(QString::number(m.CodeStuff));
        m_groupShakhes->setText(QString::number(m.ShakhesStuff));
        m_groupName->setText(m.Nm4Stuff);
        tickStores(m.IDStore);
    }
    m_groupName->setFocus();
}

// Fills the goods page. A new item gets proposed codes and the first listed units, while an
// existing one is read from the main record and the details record side by side.
void GoodsEditorDialog::showGoods()
{
    const bool goods = DetailsWork.StuffService != 2;
    setWindowTitle(goods ? u"ساخت کالا"_s : u"ساخت خدمات"_s);
    if (oneStore())
        m_mainBox->setTitle(goods ? u"  کالا    "_s : u"  شرح کار یا خدمات    "_s);
    else
        m_mainBox->setTitle(goods ? u"  مشخصات اصلی کالا    "_s : u"  مشخصات اصلی خدمات    "_s);
    m_pages->setTabVisible(m_pages->indexOf(m_goodsPage), true);
    m_pages->setTabVisible(m_pages->indexOf(m_groupPage), false);
    m_pages->setCurrentWidget(m_goodsPage);
    {
        const QSignalBlocker quiet(m_autoBarcode);
        m_autoBarcode->setChecked(false);
    }
    // The lists have to be loaded before selectUnit looks for the stored ids. Each load also
    // selects the first unit, which is what a new item keeps.
    fillUnits(m_unit01);
    fillUnits(m_unit02);
    m_parent->setText(m_parentLine);
    const TMain1Stuff &m = m_goods.Main1Stuff;
    if (DetailsWork.NewStuff) {
        const QString code = QString::number(m_work.proposeCode(m_level, GoodsEditorWork::parentOf(m.IDStuff)));
        m_code->setText(code);
        m_shakhes->setText(code);
        setDetailsShown(true);
    } else {
        const TDetails1Stuff &d = m_goods.Details1Stuff;
        m_active->setChecked(m.VisableRow == 1);
        m_code->setText(QString::number(m.CodeStuff));
        m_shakhes->setText(QString::number(m.ShakhesStuff));
        m_name->setText(m.Nm4Stuff);
        m_barcode->setText(d.Barcode);
        const std::array<qint64, 4> fees{d.Fee01, d.Fee02, d.Fee03, d.Fee04};
        // Prices are shown with separators, as priceFocus leaves them; entering a field takes the
        // commas out again.
        for (int i = 0; i < 4; ++i)
            m_prices.at(i)->setText(grouped(fees.at(i)));
        selectUnit(m_unit01, d.IdUnit01);
        selectUnit(m_unit02, d.IdUnit02);
        m_respectUnit->setText(fourDecimals(d.RespectUnit));
        m_nowStore->setText(fourDecimals(d.NowStoreUn01));
        m_minStock->setText(fourDecimals(d.MinStoreUn01));
        m_maxStock->setText(fourDecimals(d.MaxStoreUn02));
        m_avgFee->setText(grouped(qint64(d.AvgFee)));
        const std::array<double, 5> cents{d.ProfitCent, d.DiscountCent, d.TaxCent, d.TollCent, d.SellerCent};
        for (int i = 0; i < 5; ++i)
            m_percents.at(i)->setText(QString::number(cents.at(i)));
        m_scale->setText(QString::number(d.Num4Tozin));
        m_descs.at(0)->setText(m.Desc01.trimmed());
        m_descs.at(1)->setText(m.Desc02.trimmed());
        m_descs.at(2)->setText(m.Desc03.trimmed());
        m_ntsw->setText(d.NtswStuffID);
        m_taxId->setText(d.TaxStuffID);
        m_iranCode->setText(d.IranCodeStuffID);
        if (oneStore())
            showOneStoreParticulars();
        // A node with sub-items keeps no particulars of its own to show.
        setDetailsShown(m.SubStuff != 2);
    }
    m_name->setFocus();
}

// ---- the one-store tree

void GoodsEditorDialog::buildOneStoreStock(QGridLayout *grid, QWidget *page)
{
    // Fetches the form that buildGoodsPage gave the stock box, so the opening quantity can go in
    // above the rows already there and the opening price below them.
    auto *small = qobject_cast<QFormLayout *>(m_stockBox->layout());
    m_stockBox->setTitle(u"  موجودی واحد جزء    "_s);
    m_openingStock01 = numberEdit(m_stockBox, u"Ed_FrStoreUn01"_s, 15, true);
    m_openingPrice = numberEdit(m_stockBox, u"Ed_FrFeeUn01"_s, 15, true);
    // The separators come and go with the focus when they are shown.
    m_openingPrice->setValidator(nullptr);
    small->insertRow(0, u"مقدار اول دوره"_s, m_openingStock01);
    small->addRow(u"بهاي واحد اول دوره"_s, m_openingPrice);

    m_largeStockBox = new QGroupBox(u"  موجودی واحد کل    "_s, page);
    auto *large = new QFormLayout(m_largeStockBox);
    // The existence of these opening fields marks the one-store layout: entry tests
    // m_openingStock01 before it reads the three opening values.
    m_openingStock02 = numberEdit(m_largeStockBox, u"Ed_FrStoreUn02"_s, 15, true);
    m_nowStore02 = new QLabel(u"0"_s, m_largeStockBox);
    m_nowStore02->setObjectName(u"Lab_NowStore02"_s);
    large->addRow(u"موجودي اول دوره"_s, m_openingStock02);
    large->addRow(u"موجودي فعلي :"_s, m_nowStore02);
    grid->addWidget(m_largeStockBox, 3, 1);
}

void GoodsEditorDialog::showOneStoreParticulars()
{
    const TDetails1Stuff &d = m_goods.Details1Stuff;
    m_openingStock01->setText(fourDecimals(d.FrStoreUn01));
    m_openingStock02->setText(fourDecimals(d.FrStoreUn02));
    m_nowStore02->setText(fourDecimals(d.NowStoreUn02));
    // With decimals in use the price is shown plain, because grouped takes whole numbers and the
    // focus handler leaves such a price alone.
    m_openingPrice->setText(openingPriceGrouped() ? grouped(d.FrFeeUn01) : QString::number(d.FrFeeUn01));
}

bool GoodsEditorDialog::openingPriceGrouped() const
{
    // With no function given for the number of decimals, prices count as whole and are grouped.
    return !m_decimalDigits || m_decimalDigits() == 0;
}

// Fills the combo of stores, finds the one the group belongs to and then lets storeChanged set the
// code and accounts. The steps before that call run with signals blocked, so it happens once, with
// everything in place.
void GoodsEditorDialog::showOneStoreGroup()
{
    setWindowTitle(u"ساخت سرگروه کالا یا خدمات"_s);
    const TMain1Stuff &m = m_goods.Main1Stuff;
    {
        const QSignalBlocker quiet(m_storeCombo);
        m_stores.PRO_Store_2RzCombo(m_storeCombo, false);
        m_storeCombo->setCurrentIndex(-1);
    }
    int index = -1;
    if (DetailsWork.NewStuff) {
        const quint32 root = DetailsWork.Imp_ID_4NewOrEdit;
        // A root id above kTreeTop carries the store key in the difference: kTreeTop + 3 selects
        // the store whose data is "3". An id at or below it, or a store not listed, leaves no
        // store chosen.
        if (root > GoodsEditorWork::kTreeTop)
            index = m_storeCombo->findData(QString::number(root - GoodsEditorWork::kTreeTop));
    } else {
        m_groupActive->setChecked(m.VisableRow == 1);
        m_groupCode->setText(QString::number(m.CodeStuff));
        m_groupShakhes->setText(QString::number(m.ShakhesStuff));
        m_groupName->setText(m.Nm4Stuff);
        // The store is read from the code, so group 305 belongs to store 3. It must be set before
        // storeChanged runs, which compares the chosen store with it.
        m_oldStoreKey = GoodsCodeScheme::storeOfGroup(m.CodeStuff);
        index = m_storeCombo->findData(QString::number(m_oldStoreKey));
    }
    {
        const QSignalBlocker quiet(m_storeCombo);
        m_storeCombo->setCurrentIndex(index);
    }
    // A new group and an existing one alike show the chosen store's set.
    storeChanged();
    m_groupName->setFocus();
}

// Gives 0 for no store: in the multi-store layout, with nothing selected, or when the item's data
// is not a number up to 65535. Callers treat 0 as no choice made.
quint16 GoodsEditorDialog::chosenStoreKey() const
{
    if (!m_storeCombo || m_storeCombo->currentIndex() < 0)
        return 0;
    bool ok = false;
    const uint key = m_storeCombo->currentData().toString().toUInt(&ok);
    return ok && key <= 0xFFFF ? quint16(key) : 0;
}

// Brings the group's code and its accounts in line with the chosen store. It runs on each change
// of the combo and once from showOneStoreGroup, and replaces any code or account the user has put
// in so far.
void GoodsEditorDialog::storeChanged()
{
    const quint16 key = chosenStoreKey();
    m_groupCode->clear();
    if (DetailsWork.NewStuff)
        m_groupCode->setText(QString::number(m_work.proposeGroupCode(key)));
    else if (m_storeCombo->currentIndex() >= 0)
        m_groupCode->setText(QString::number(key == m_oldStoreKey ? m_storedCode : m_work.proposeGroupCode(key)));
    if (key == 0) {
        // No store, no set: key 0 would read the first store of the list.
        setRolesFrom({});
        return;
    }
    // The call fills Main1Store, which is read right after it, so the two must stay together.
    m_stores.PRO_Get_1Store_Of_MainStore(key);
    const TMain1Store &st = m_stores.Main1Store;
    setRolesFrom({st.IdAcc4InpLv01_Buy, st.IdAcc4InpLv02_2Create, st.IdAcc4InpLv03_TrueCreated, st.IdAcc4Final_Sale,
                  st.IDAcc4BesInSale, st.IDAcc4DisCountSale, st.IDAcc4TaxSale, st.IDAcc4ReSale, st.IDAcc4DisCountBuy,
                  st.IDAcc4TaxBuy, st.IDACC4ReBuy, st.IDACC4CostSalary, st.IDACC4CostOverHead});
}

// Entering the field takes out the commas and selects the text, so that typing replaces the
// figure; leaving it puts the commas back. An empty field stays empty and does not turn into 0.
void GoodsEditorDialog::openingPriceFocus(bool entering)
{
    if (!openingPriceGrouped())
        return;
    QString digits = m_openingPrice->text();
    digits.remove(QLatin1Char(','));
    if (entering) {
        m_openingPrice->setText(digits);
        m_openingPrice->selectAll();
        return;
    }
    const std::optional<qint64> price = GoodsEditorWork::openingPriceOf(digits);
    // A figure that is no whole number of rials stays as typed; the save
    // refuses it.
    if (price && !digits.isEmpty())
        m_openingPrice->setText(grouped(*price));
}

// Decides whether save stops before any question is asked. The multi-store layout leaves this to
// GoodsEditorWork::missingRequired and save shows a status text; the one-store layout has the
// rules below and shows nothing.
bool GoodsEditorDialog::refusedSilently(const GoodsNodeEntry &e) const
{
    if (!oneStore())
        return GoodsEditorWork::missingRequired(e);
    if (e.name.trimmed().isEmpty())
        return true;
    if (!groupHead())
        return m_parent->text().trimmed().isEmpty();
    const QString shakhes = e.shakhes.trimmed();
    // A group needs a store or an index code, one of the two being enough. An index code of
    // exactly "0" is refused even when a store is chosen.
    return (e.storeKey == 0 && shakhes.isEmpty()) || shakhes == u"0"_s;
}

void GoodsEditorDialog::pickRoleAccount(int role, const QString &firstKey)
{
    RoleAccountLine &line = m_roles.at(std::size_t(role));
    // The picker gives no value when nothing was chosen, and the line then keeps its account. The
    // focus returns to the index field in both cases.
    if (const std::optional<qint32> account = RoleAccountPicker::pick(m_accounts, *this, role, firstKey))
        line.choose(m_accounts.record(), *account);
    line.index->setFocus();
}

// Shows or hides the particulars that a node with sub-items does not have. Hiding does not empty a
// field, so entry still reads the hidden ones. The one-store exceptions come after the loop
// because it sets the same widgets.
void GoodsEditorDialog::setDetailsShown(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(m_autoBarcode), static_cast<QWidget *>(m_barcode),
                       static_cast<QWidget *>(m_unitsBox), static_cast<QWidget *>(m_pricesBox),
                       static_cast<QWidget *>(m_stockBox), static_cast<QWidget *>(m_percentsBox),
                       static_cast<QWidget *>(m_finalFee), static_cast<QWidget *>(m_finalFeeLabel),
                       static_cast<QWidget *>(m_taxId), static_cast<QWidget *>(m_taxIdLabel)})
        w->setVisible(shown);
    for (QWidget *w : m_barcodeLabels)
        w->setVisible(shown);
    if (m_largeStockBox)
        m_largeStockBox->setVisible(shown);
    if (oneStore()) {
        // The cost method is always the weighted average here.
        m_finalFee->setVisible(false);
        m_finalFeeLabel->setVisible(false);
    }
    const bool goods = DetailsWork.StuffService != 2;
    // The one-store editor keeps a service's scale number in sight, only
    // disabled; the multi-store editor hides it.
    const bool scaleShown = shown && (goods || oneStore());
    m_scale->setVisible(scaleShown);
    m_scaleLabel->setVisible(scaleShown);
    m_scale->setEnabled(goods);
}

// Loads the stores as tickable items. A failed call is reported and leaves the tree empty, and the
// showing goes on.
void GoodsEditorDialog::fillStoreTree()
{
    m_storeTree->clear();
    DataSet stores;
    try {
        stores = m_accounts.environment().connection().call(
            u"AV_ReportStore"_s, {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
    } catch (const std::exception &e) {
        m_accounts.environment().reportError(&e, false, u"Listing the stores failed"_s,
                                             u"CreateEditNew_Stuff: stores"_s);
        return;
    }
    // Items are collected first so they can be sorted by numeric id, whatever order the rows come
    // in. They have no owner until addTopLevelItem hands them to the tree.
    QList<QPair<qint64, QTreeWidgetItem *>> byId;
    for (stores.First(); !stores.Eof(); stores.Next()) {
        auto *item = new QTreeWidgetItem(QStringList{stores.value(u"name"_s).toString()});
        // The id kept here is what tickStores compares and storeListFromTree writes; the key
        // number goes beside it in the next role.
        item->setData(0, Qt::UserRole, stores.value(u"id"_s));
        item->setData(0, Qt::UserRole + 1, stores.value(u"KeyNum"_s));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        byId.append({stores.value(u"id"_s).toLongLong(), item});
    }
    std::sort(byId.begin(), byId.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : byId)
        m_storeTree->addTopLevelItem(entry.second);
}

void GoodsEditorDialog::tickStores(const QString &list)
{
    // A list such as ",3,7," starts and ends with a comma; skipping empty parts leaves "3" and
    // "7".
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts).mid(0, kMaxStoresRead);
    for (const QString &part : parts) {
        const qint64 id = part.trimmed().toLongLong();
        // Text that is no number converts to 0, so the first bad entry ends the reading and the
        // entries after it are not ticked.
        if (id <= 0)
            break;
        for (int i = 0; i < m_storeTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = m_storeTree->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toLongLong() == id)
                item->setCheckState(0, Qt::Checked);
        }
    }
}

QString GoodsEditorDialog::storeListFromTree() const
{
    // Each id ends up between two commas: stores 3 and 7 give ",3,7,". With nothing ticked the
    // list is a single comma, not an empty text.
    QString list = u","_s;
    for (int i = 0; i < m_storeTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_storeTree->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            list += item->data(0, Qt::UserRole).toString() + u","_s;
    }
    return list.trimmed();
}

// Reloading drops the selection and goes to the first unit, or to none in an empty list. A caller
// that wants to keep the choice has to remember it, as unitLeft does.
void GoodsEditorDialog::fillUnits(QComboBox *combo)
{
    combo->clear();
    m_stores.PRO_StuffUnitName_2RzCombo(combo, false, 0, QString());
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void GoodsEditorDialog::selectUnit(QComboBox *combo, quint32 id)
{
    // An id of 0 or from 1000 up, like one that is not in the list, leaves the combo on the unit
    // it already shows.
    if (id == 0 || id >= 1000)
        return;
    const int index = combo->findData(QString::number(id));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Turns the typed text into a real item when the focus leaves a unit combo. A listed name is
// selected, an empty text is left alone, and a new name is sent to be created at that moment, not
// when the goods are saved.
void GoodsEditorDialog::unitLeft(QComboBox *combo)
{
    const QString text = combo->currentText().trimmed();
    combo->setEditText(text);
    // The match is exact and case-sensitive, so a name that differs only in case counts as a new
    // unit. Trimming first keeps stray blanks from doing the same.
    const int matching = combo->findText(text);
    if (matching >= 0) {
        combo->setCurrentIndex(matching);
        return;
    }
    if (text.isEmpty())
        return;
    const int id = m_stock.PRO_CreateEdit_StuffUnit(0, text);
    // Without an id the typed name cannot be saved with the goods, so the combo falls back to the
    // first unit.
    if (id <= 0) {
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        return;
    }
    combo->addItem(text, QString::number(id));
    combo->setCurrentIndex(combo->count() - 1);
    if (combo == m_unit01) {
        // The second combo must offer the new unit as well. Reloading it would lose its choice, so
        // the id is remembered and looked up again.
        const QString kept = m_unit02->currentData().toString();
        fillUnits(m_unit02);
        const int index = m_unit02->findData(kept);
        if (index >= 0)
            m_unit02->setCurrentIndex(index);
    }
}

void GoodsEditorDialog::setRoleAccount(int role, qint32 account)
{
    m_roles.at(std::size_t(role)).show(m_accounts.record(), account);
}

QString GoodsEditorDialog::parentLine() const
{
    return m_parentLine;
}

// ---- entry

GoodsNodeEntry GoodsEditorDialog::entry() const
{
    // Collects the widgets' contents mostly as typed text, leaving the reading of numbers to
    // GoodsEditorWork. The common part comes first; a group head returns early, so its item fields
    // keep their defaults.
    GoodsNodeEntry e;
    e.storeList = m_storeList->text();
    for (std::size_t role = 0; role < e.accounts.size(); ++role)
        e.accounts.at(role) = m_roles.at(role).account();
    e.accountsForAllSubRows = m_allSubRows->isChecked();
    e.storeKey = chosenStoreKey();
    e.parentId = DetailsWork.NewStuff ? GoodsEditorWork::parentOf(DetailsWork.Imp_ID_4NewOrEdit) : m_storedParent;
    // The value 0 marks a new node. For an existing one the stored code lets acceptsCode pass an
    // unchanged code even when it lies outside its range.
    e.storedCode = DetailsWork.NewStuff ? 0 : m_storedCode;
    if (m_openingStock01) {
        e.openingStock01 = m_openingStock01->text();
        e.openingStock02 = m_openingStock02->text();
        e.openingPrice = m_openingPrice->text();
    }
    if (groupHead()) {
        e.code = m_groupCode->text();
        e.shakhes = m_groupShakhes->text();
        e.name = m_groupName->text();
        e.active = m_groupActive->isChecked();
        // A group head has no field for the cost method and is given method 1, the weighted
        // average.
        e.finalWorkedFee = 1;
        return e;
    }
    e.code = m_code->text();
    e.shakhes = m_shakhes->text();
    e.name = m_name->text();
    e.active = m_active->isChecked();
    e.desc01 = m_descs.at(0)->text();
    e.desc02 = m_descs.at(1)->text();
    e.desc03 = m_descs.at(2)->text();
    e.finalWorkedFee = quint16(m_finalFee->currentData().toInt());
    // A combo with nothing selected has no data, which converts to an empty text and then to 0,
    // meaning no unit.
    e.unit01 = m_unit01->currentData().toString().toInt();
    e.unit02 = m_unit02->currentData().toString().toInt();
    e.respectUnit = m_respectUnit->text();
    e.maxStock = m_maxStock->text();
    e.minStock = m_minStock->text();
    e.barcode = m_barcode->text();
    e.autoBarcode = m_autoBarcode->isChecked();
    e.num4Tozin = m_scale->text();
    for (std::size_t i = 0; i < e.percents.size(); ++i)
        e.percents.at(i) = m_percents.at(i)->text();
    e.ntswStuffID = m_ntsw->text();
    e.taxStuffID = m_taxId->text();
    e.iranCodeStuffID = m_iranCode->text();
    for (std::size_t i = 0; i < e.prices.size(); ++i)
        e.prices.at(i) = m_prices.at(i)->text();
    return e;
}

// ---- saving

void GoodsEditorDialog::save()
{
    m_status->setText(u"--"_s);
    // The fields themselves are tidied before entry is called, because entry reads the widgets.
    // The user then sees the same values that are checked and saved.
    if (groupHead()) {
        m_groupCode->setText(GoodsEditorWork::integerText(m_groupCode->text()));
        m_groupName->setText(m_groupName->text().trimmed());
        if (oneStore()) {
            m_groupShakhes->setText(m_groupShakhes->text().trimmed());
        } else {
            m_groupShakhes->setText(GoodsEditorWork::integerText(m_groupShakhes->text()));
            // The multi-store layout rebuilds the list from the ticks. The one-store layout has no
            // ticks to read and keeps the list prepare loaded.
            m_storeList->setText(storeListFromTree());
        }
    } else {
        for (QLineEdit *edit : {m_code, m_shakhes, m_name})
            edit->setText(edit->text().trimmed());
    }
    const GoodsNodeEntry e = entry();
    if (refusedSilently(e)) {
        if (!oneStore())
            m_status->setText(kRequired);
        return;
    }
    const TInsEditStuff &w = DetailsWork;
    const QString name = e.name.trimmed();
    if (w.NewStuff) {
        // A new one-store group is named in its question as goods are.
        const QString word = groupHead() && oneStore() ? u"نام کالا"_s : u"نام "_s;
        // A repeated name under the same parent needs the user's consent; the later search for new
        // items is a notice and does not hold up the save.
        if (!nameCheckUnderParent(name, GoodsEditorWork::parentOf(w.Imp_ID_4NewOrEdit), word))
            return;
        if (!groupHead())
            wholeTableWarning(name, u"نام "_s);
    } else {
        // An unchanged name is not checked again: sameName is given no id by which to leave this
        // node out, so its own row could count as a repeat.
        if (name != m_storedName && !nameCheckUnderParent(name, m_storedParent, u"نام کالا"_s))
            return;
        if (!confirmEdit(e))
            return;
    }
    // Reset before the attempt, so after a failure the caller does not find the id of an earlier
    // save. The new id is set just before accept.
    DetailsWork.Exp_ID_4NewOrEdit = 0;
    const GoodsEditorWork::Outcome outcome =
        m_work.save(w, m_level, e, m_accounts.environment().details().Date4_StartThisYears);
    if (outcome.failure != GoodsEditorWork::Failure::None) {
        tellFailure(outcome.failure);
        // The dialog stays open with the entry as it is, so the user can correct it and save
        // again.
        return;
    }
    DetailsWork.Exp_ID_4NewOrEdit = outcome.id;
    accept();
}

// True means that the save may go on: the name is free, or the user agreed to use it twice. A
// failed check is reported and counts as a no, so nothing is saved unchecked.
bool GoodsEditorDialog::nameCheckUnderParent(const QString &name, quint32 parent, const QString &word)
{
    DataSet rows;
    try {
        rows = m_work.sameName(name, parent);
    } catch (const std::exception &e) {
        m_accounts.environment().reportError(&e, true, u"Checking the goods name failed"_s,
                                             u"CreateEditNew_Stuff: name"_s);
        return false;
    }
    if (rows.IsEmpty())
        return true;
    return m_accounts.prompts().ask(word + u"  تکراری است"_s + kBlank + u"همین نام ذخیره شود"_s, kSaveCaption,
                                    u"بله"_s, u"خیر"_s, mtConfirmation, true);
}

void GoodsEditorDialog::wholeTableWarning(const QString &name, const QString &word)
{
    DataSet rows;
    try {
        rows = m_work.sameName(name, 0);
    } catch (const std::exception &e) {
        m_accounts.environment().reportError(&e, true, u"Checking the goods name failed"_s,
                                             u"CreateEditNew_Stuff: name"_s);
        // Unlike in nameCheckUnderParent, a failed search is reported and the save goes on, since
        // this method returns nothing that could stop it.
        return;
    }
    rows.First();
    if (rows.IsEmpty())
        return;
    // Several goods may carry the name; the message gives the code, name and index code of the
    // first row.
    m_accounts.prompts().tell(word + u"  تکراری است"_s + kLine + u"این  "_s + word
                                  + u"  قبلا برای کالا با مشخصات زیر استفاده شده است"_s + kBlank + u"کد  :  "_s
                                  + rows.value(u"code"_s).toString() + kLine + u"نام   :  "_s
                                  + rows.value(u"name"_s).toString() + kLine + u"شاخص  :  "_s
                                  + rows.value(u"shakhes"_s).toString(),
                              u"هشدار"_s, u"ادامه"_s, mtError);
}

// Repeats what is about to be saved so the user can compare. The code goes through integerText, so
// the question shows it in the tidied form. An item names its parent, and a one-store group names
// its store.
bool GoodsEditorDialog::confirmEdit(const GoodsNodeEntry &e)
{
    QString text = groupHead() ? (oneStore() ? u"سرگروه کالا با مشخصات"_s : u"سرگروه با مشخصات"_s)
                               : u"کالا با مشخصات"_s;
    text += kBlank + u"کد  :  "_s + GoodsEditorWork::integerText(e.code) + kLine + u"نام  :  "_s + e.name.trimmed();
    if (!groupHead())
        text += kBlank + u"از سرگروه  :  "_s + parentLine();
    else if (oneStore())
        text += kBlank + u"برای انبار  :  "_s + m_storeCombo->currentText();
    text += kBlank + u"ویرایش شود"_s;
    return m_accounts.prompts().ask(text, kSaveCaption, u"بله"_s, u"خیر"_s, mtConfirmation, true);
}

// Failures the user can correct get a message of their own and return at once. The others end in a
// general text, which differs between editing and creating.
void GoodsEditorDialog::tellFailure(GoodsEditorWork::Failure failure)
{
    AccountPrompts &prompts = m_accounts.prompts();
    if (failure == GoodsEditorWork::Failure::CodeTaken) {
        // Codes stay unique: the user chooses another one.
        prompts.tell(u"کد  تکراری است"_s, kErrorCaption, kBack, mtError);
        return;
    }
    if (failure == GoodsEditorWork::Failure::CodeOutOfRange) {
        // outOfRangeText distinguishes just heads from the levels below, so 2 stands for any
        // deeper level here.
        prompts.tell(GoodsCodeScheme::outOfRangeText(groupHead() ? 1 : 2), kErrorCaption, kBack, mtError);
        return;
    }
    if (failure == GoodsEditorWork::Failure::FractionalPrice) {
        prompts.tell(u"بهای واحد اول دوره باید عدد صحیح (ریال) باشد"_s, kErrorCaption, kBack, mtError);
        return;
    }
    if (!DetailsWork.NewStuff) {
        prompts.tell(u"خطا در ویرایش کالا مورد نظر"_s, kErrorCaption, kBack, mtError);
        return;
    }
    // There is no return here: when creating, a failed call shows this message and then the
    // general one after it.
    if (failure == GoodsEditorWork::Failure::CallFailed)
        prompts.tell(u"خطا در فراخوانی رویه پایگاه داده"_s, kErrorCaption, kBack, mtError);
    prompts.tell(u"خطا در ساخت کالای مورد نظر"_s, kErrorCaption, kBack, mtError);
}

// ---- keys

void GoodsEditorDialog::activeSwitchClicked(bool on)
{
    // With fewer than three characters in both name fields there is hardly a node to speak of, so
    // no notice appears. The notice asks nothing, and the box has already changed when it shows.
    if (m_groupName->text().size() < 3 && m_name->text().size() < 3)
        return;
    const QString quote = u"\""_s;
    if (on)
        m_accounts.prompts().tell(u"این کالا یا خدمات "_s + quote + u"  فعال "_s + quote + u" میشود"_s,
                                  u"توضیح"_s, u"تایید"_s, mtConfirmation);
    else
        m_accounts.prompts().tell(u"هشدار:  این کالا یا خدمات  "_s + quote + u"  غیرفعال  "_s + quote + u"  میشود"_s,
                                  u"هشدار"_s, u"تایید"_s, mtError);
}

// Insert replaces the whole text with a fetched barcode. The Enter keys add the separator, so
// "123" becomes "123/" and the next barcode can be typed straight after it.
void GoodsEditorDialog::barcodeKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert) {
        m_barcode->setText(HubLookups(m_accounts.environment()).PRO_GetMaxBarCode_4Stuff(0));
        return;
    }
    m_barcode->setText(m_barcode->text() + u"/"_s);
    m_barcode->setCursorPosition(int(m_barcode->text().size()));
}

void GoodsEditorDialog::priceFocus(QLineEdit *edit, bool entering)
{
    QString digits = edit->text();
    digits.remove(QLatin1Char(','));
    if (entering) {
        edit->setText(digits);
        edit->selectAll();
        return;
    }
    // An empty price stays empty instead of becoming 0. priceOf may throw for a figure it cannot
    // take; the text is then unchanged, as setText has not run yet.
    edit->setText(digits.isEmpty() ? QString() : grouped(GoodsEditorWork::priceOf(digits)));
}

// Handles focus and keys for the fields that installed it. Focus changes return false, so the
// widget still gets them; a key acted on here returns true and goes no further. The order matters:
// role fields and the barcode come before the general Enter and arrow handling, which would
// otherwise move the focus first.
bool GoodsEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    const auto *price = std::find(m_prices.begin(), m_prices.end(), watched);
    if (price != m_prices.end() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The exception has to be caught here, as Qt does not support exceptions leaving an event
        // handler.
        try {
            priceFocus(*price, event->type() == QEvent::FocusIn);
        } catch (const std::exception &) {
            // A figure out of range stays as typed; the save refuses it.
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && (watched == m_unit01 || watched == m_unit02)) {
        unitLeft(static_cast<QComboBox *>(watched));
        return false;
    }
    if (watched == m_openingPrice && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        openingPriceFocus(event->type() == QEvent::FocusIn);
        return false;
    }
    // The role is negative for a field that is not part of a role line, and for any field in the
    // multi-store layout, which has no picker.
    if (const int role = oneStore() ? RoleAccountLine::roleOf(m_roles, watched) : -1; role >= 0) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            pickRoleAccount(role, QString());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A key that does not open the picker goes to the field itself. Returning here also
            // means that the Enter and arrow handling below is not reached from role fields.
            if (!RolePickerKeys::opensPicker(*key, m_roles.at(std::size_t(role)).index->text().isEmpty()))
                return false;
            pickRoleAccount(role, key->text());
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Combinations with Shift, Ctrl or Alt keep their usual meaning in the field, such as
    // selecting or copying.
    if (!plainKey(key))
        return QDialog::eventFilter(watched, event);
    if (watched == m_barcode && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                 || key->key() == Qt::Key_Insert)) {
        barcodeKey(key);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (watched == m_unit01 || watched == m_unit02) {
            // In a unit combo the Up and Down keys go on choosing from the list, while Enter moves
            // to the next field as elsewhere.
            if (key->key() == Qt::Key_Down)
                break;
        }
        focusNextChild();
        return true;
    case Qt::Key_Up:
        if (watched == m_unit01 || watched == m_unit02)
            break;
        focusPreviousChild();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Both accept and reject come through here, so the account record that the role lines share with
// the hub is set to account 0 on either way out.
void GoodsEditorDialog::done(int result)
{
    m_accounts.record().loadAccount(0);
    QDialog::done(result);
}

void GoodsEditorDialog::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event) && event->key() == Qt::Key_F5) {
        save();
        return;
    }
    if (plainKey(event) && event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Escape together with Shift, Ctrl or Alt stops here: it neither closes the dialog nor reaches
    // the base class.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
