/*
 * Builds and drives the invoice entry form in two variants, plain and detail, which differ in
 * object names, header and foot pages and account fields. The constructor makes the widgets and
 * memory tables and wires them to helpers for rows, arithmetic, additions and printing. The first
 * show reads hidden carrier edits as the open request, loads the settings and hands over to the
 * document engine. Button and key handlers copy the form's record into the engine state, call the
 * engine and copy the state back, so that order has to be kept around an engine call.
 */
#include "invoices/InvoiceFormBase.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryControlTests.h"
#include "hub/documents/EntryFormFiller.h"
#include "hub/documents/SaveTrace.h"
#include "hub/documents/StoredTextsPanel.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/GoodsDetailsText.h"
#include "invoices/InvoiceFormGeometry.h"
#include "invoices/copy/InvoiceCopyAndPrint.h"
#include "invoices/InvoiceFormStates.h"
#include "invoices/InvoiceKinds.h"
#include "invoices/InvoiceSettingSwitches.h"
#include "invoices/InvoiceSettlementDialog.h"
#include "invoices/header/InvoiceHeaderEntry.h"
#include "invoices/grid/RowGridMenu.h"
#include "invoices/grid/RowGridRules.h"
#include "invoices/grid/RowWarningDelegate.h"
#include "invoices/grid/StoreCellDelegate.h"
#include "invoices/load/InvoiceLoadRules.h"
#include "invoices/lines/InvoiceLineEntry.h"
#include "invoices/prices/InvoiceRowPrices.h"
#include "invoices/arithmetic/AdditionLinesPanel.h"
#include "invoices/arithmetic/InvoiceFootEdits.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/arithmetic/InvoiceOptionBoxes.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The engine's form keys are the Windows key codes.
int engineKeyOf(int qtKey)
{
    // An unmapped key gives 0, which keyPressEvent takes as not meant for the engine. A key added
    // here reaches the engine only when pressed without Shift, Ctrl or Alt.
    switch (qtKey) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_F2: return 113;
    case Qt::Key_F4: return 115;
    case Qt::Key_F5: return 116;
    case Qt::Key_F7: return 118;
    case Qt::Key_F11: return 122;
    default: return 0;
    }
}

// A carrier edit that holds no number counts as 0.
qint64 numberIn(const QLineEdit *edit)
{
    // A null edit leaves ok false and gives 0, as unreadable text does: " 12 " gives 12, while
    // "12.5" and empty text give 0.
    bool ok = false;
    const qint64 n = edit ? edit->text().trimmed().toLongLong(&ok) : 0;
    return ok ? n : 0;
}

// Visible, showing and enabled.
bool usable(QWidget *w)
{
    return EntryControlTests::usable(w) && w->isEnabled();
}

// This compares text, not numbers: a null edit, blanks and "0" hold no id, but "00" or "-1" would
// count as one.
bool holdsId(const QLineEdit *edit)
{
    const QString text = edit ? edit->text().trimmed() : QString();
    return !text.isEmpty() && text != QLatin1String("0");
}

// The delivery radios' captions, for OrderTypeSetting_Resturan 10 to 13.
const QStringList &orderTypeCaptions()
{
    // The order is a rule: buildFoot makes the radios in this order, and both the settings and a
    // loaded invoice choose one of them by its index.
    static const QStringList captions{u"عادی"_s, u"سالن"_s, u"بیرون بر"_s, u"پیک"_s};
    return captions;
}

} // namespace

InvoiceFormBase::InvoiceFormBase(InvoiceFormServices &services, bool detailTwin, QWidget *parent)
    : QWidget(parent), m_services(services), m_engine(services.ctx), m_detail(detailTwin),
      m_names(detailTwin ? InvoiceTwinNames::detail() : InvoiceTwinNames::plain())
{
    setWindowTitle(u"فاکتور"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Only the detail twin presets this height; the plain twin takes it from the grid itself in
    // applyCounterLayout.
    if (m_detail)
        DBGrid_Work2FixedHeight = 340;
    // The tables come before the build and connect steps, which take raw pointers out of these
    // unique_ptrs. The row hooks touch m_arithmetic only when they are called, so it can be made
    // last.
    MemTable_Work = std::make_unique<MemoryTable>();
    MemTable_Detail01WorkStuff = std::make_unique<MemoryTable>();
    MemTable4_RowSubWorkStuff = std::make_unique<MemoryTable>();
    buildUi();
    buildRowParts();
    connectButtons();
    connectArithmetic();
    // This is only the opening size; FormResize turns it into a hard minimum for a form without a
    // parent.
    const QSize least = InvoiceFormGeometry::minimumFormSize();
    resize(least);
}

// The foot edits and the line panel compute when they lose the focus, as
// the form goes; they go first, while the arithmetic is still there.
InvoiceFormBase::~InvoiceFormBase()
{
    // The grid's keys go first too: the grid loses the focus as it goes,
    // and the keys would answer that over a form half taken down.
    delete findChild<RowGridKeys *>();
    // m_arithmetic is a member, so it outlives this body but is gone before the QWidget base
    // deletes the remaining children. Left to the base, these two would compute on an arithmetic
    // that no longer exists.
    delete m_footEdits;
    delete RzPanel_PlussMinus;
}

// ---------------------------------------------------------------- layout

QLabel *InvoiceFormBase::label(const char *name, const QString &text, QWidget *parent)
{
    // The object name is the key by which edit(), applySettings and applyCounterLayout find a
    // widget later, so a name changed at a call site has to change in their strings as well.
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *InvoiceFormBase::lineEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QCheckBox *InvoiceFormBase::checkBox(const char *name, const QString &text, QWidget *parent)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QPushButton *InvoiceFormBase::button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Inside a QDialog a push button is auto-default, and Enter in another field could press it;
    // switched off, Enter stays with the fields.
    b->setAutoDefault(false);
    return b;
}

void InvoiceFormBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // Made without a parent because the scroll area takes ownership in setWidget below; it has to
    // exist first, as the header, grid and foot are built as its children.
    Panel_Work = new QWidget;
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->addWidget(buildHeader());
    auto *middle = new QHBoxLayout;
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(QLatin1String(m_names.grid));
    DBGrid_Work->setAmountsGroupedWhileTyping(true);
    middle->addWidget(DBGrid_Work, 1);
    // The touch pages beside the grid; their buttons come with the touch
    // order screens.
    RzPage_521 = new QTabWidget(Panel_Work);
    RzPage_521->setObjectName(u"RzPage_521"_s);
    RzPage_521->setTabPosition(QTabWidget::East);
    // Stays hidden until applyCounterLayout shows it, and FormShow hides it again unless
    // PRO_GroupTouchControl() returns 11.
    RzPage_521->hide();
    middle->addWidget(RzPage_521);
    work->addLayout(middle, 1);
    work->addWidget(buildFoot());
    // The work panel scrolls inside a tab too small for it; the buttons
    // below stay in sight.
    ScrollBox_Work = new QScrollArea(this);
    ScrollBox_Work->setObjectName(u"ScrollBox_Work"_s);
    // The scroll area stretches the panel to its viewport, so the panel's minimum size decides
    // when it scrolls; FormResize sets the minimum height.
    ScrollBox_Work->setWidgetResizable(true);
    ScrollBox_Work->setFrameShape(QFrame::NoFrame);
    ScrollBox_Work->setWidget(Panel_Work);
    layout->addWidget(ScrollBox_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(buildCarriers());
}

QWidget *InvoiceFormBase::buildHeader()
{
    auto *header = new QWidget(Panel_Work);
    header->setObjectName(u"Panel_Header"_s);
    auto *h = new QGridLayout(header);
    // The detail twin keeps the default store, the group accounts and the
    // cost centre and project on a settings page of its header.
    QTabWidget *pages = nullptr;
    QWidget *settingsPage = nullptr;
    // In the plain twin this is the header grid itself, so the calls below need no branch. That is
    // why the store takes columns 6 and 7 of row 0, between the number in 5 and the copy button in
    // 8.
    QGridLayout *settings = h;
    if (m_detail) {
        pages = new QTabWidget(Panel_Work);
        pages->setObjectName(u"RzPage_Header"_s);
        pages->setTabPosition(QTabWidget::East);
        pages->addTab(header, u"سر برگ"_s);
        settingsPage = new QWidget(pages);
        settingsPage->setObjectName(u"TabSheet_HeaderSetting"_s);
        settings = new QGridLayout(settingsPage);
        pages->addTab(settingsPage, u"تنظیمات"_s);
    }
    Label_003 = label("Label_003", QString::fromUtf8(m_names.paperNumCaption), header);
    Ed_PaperNum = lineEdit("Ed_PaperNum", header);
    Ed_PaperNum->setMaxLength(10);
    MaskDate = lineEdit("MaskDate", header);
    // With a mask, text() keeps the slashes and drops the blanks: an untouched date reads "//", so
    // isEmpty() does not detect it. MaskEdit_Payment has the same mask.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    // No member points to this edit; PRO_CleanAll, fillHeader and Bit_EditClick find it by its
    // name, and editing is refused while it holds no id.
    auto *number = lineEdit("Ed_IDWokInput", header);
    number->setReadOnly(true);
    number->setMaxLength(9);
    auto *decisive = lineEdit("Ed_DecisiveNum", header);
    decisive->setReadOnly(true);
    decisive->setMaxLength(9);
    QWidget *storeParent = m_detail ? settingsPage : header;
    Label_DefaultStoreKeyNum = label("Label_DefaultStoreKeyNum", u"انبار"_s, storeParent);
    StoreCombo = new QComboBox(storeParent);
    StoreCombo->setObjectName(QLatin1String(m_names.storeCombo));
    Bit_CopyWorkStuff = button("Bit_CopyWorkStuff", m_detail ? u"کپی از عملیات"_s : u"کپی عملیات"_s, header);
    h->addWidget(Label_003, 0, 0);
    h->addWidget(Ed_PaperNum, 0, 1);
    h->addWidget(label("Label_004", u"تاريخ"_s, header), 0, 2);
    h->addWidget(MaskDate, 0, 3);
    h->addWidget(label("Label_005", u"شناسه"_s, header), 0, 4);
    h->addWidget(number, 0, 5);
    settings->addWidget(Label_DefaultStoreKeyNum, 0, 6);
    settings->addWidget(StoreCombo, 0, 7);
    h->addWidget(Bit_CopyWorkStuff, 0, 8);
    h->addWidget(label("Label_006", m_detail ? u"ش. قطعی"_s : u"شماره"_s, header), 0, 9);
    h->addWidget(decisive, 0, 10);

    // Members such as Ed_Code serve both twins, but their object names come from m_names and can
    // differ. A lookup by string has to use the twin's name or try both, as applyCounterLayout's
    // lists do.
    Label_Counterparty = label(m_names.counterpartyLabel, u"تفصیل"_s, header);
    Ed_Code = lineEdit(m_names.code, header);
    Ed_Code->setReadOnly(true);
    Ed_Code->setMaxLength(7);
    Ed_NameAcc = lineEdit(m_names.name, header);
    Ed_NameAcc->setReadOnly(true);
    Ed_NameAcc->setMaxLength(50);
    RzCheckBox_401 = checkBox("RzCheckBox_401", u"مانده"_s, header);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, header);
    Bit_PhoneAdd = button("Bit_PhoneAdd", u"باشگاه مشتریCtrl+Space"_s, header);
    Bit_CreateAcc = button("Bit_CreateAcc", m_detail ? u"س حسابCtrl+S"_s : u"ساخت حساب Ctrl+S"_s, header);
    Bit_InsFromCallerID = button("Bit_InsFromCallerID", u"از تلفن"_s, header);
    h->addWidget(Label_Counterparty, 1, 0);
    h->addWidget(Ed_Code, 1, 1);
    h->addWidget(Ed_NameAcc, 1, 2, 1, 3);
    h->addWidget(RzCheckBox_401, 1, 5);
    h->addWidget(Label_ViewAccFee, 1, 6);
    h->addWidget(Bit_PhoneAdd, 1, 7);
    h->addWidget(Bit_CreateAcc, 1, 8);
    h->addWidget(Bit_InsFromCallerID, 1, 9);

    Label_008 = label("Label_008", QString::fromUtf8(m_names.descriptionCaption), header);
    Ed_Desc = lineEdit(m_names.description, header);
    Ed_Desc->setMaxLength(50);
    Label_015 = label("Label_015", u"---"_s, header);
    Label_016 = label("Label_016", u"---"_s, header);
    RzCheckBox_402 = checkBox("RzCheckBox_402", QString::fromUtf8(m_names.sallerCaption), header);
    Ed_SallerName = lineEdit(m_names.sallerName, header);
    Ed_SallerName->setReadOnly(true);
    Ed_SallerName->setMaxLength(50);
    auto *sallerRemain = label(m_detail ? "Lab_TafsiliSallerViewRemain" : "Lab_SallerViewRemain", u"0"_s, header);
    h->addWidget(sallerRemain, 2, 10);
    h->addWidget(Label_008, 2, 0);
    h->addWidget(Ed_Desc, 2, 1, 1, 4);
    h->addWidget(Label_015, 2, 5, 1, 2);
    h->addWidget(Label_016, 2, 7);
    h->addWidget(RzCheckBox_402, 2, 8);
    h->addWidget(Ed_SallerName, 2, 9);

    Label_DescAcc = label("Label_DescAcc", u"شرح حساب"_s, header);
    Label_AlphaFee = label("Label_AlphaFee", u"---"_s, header);
    QWidget *centreParent = m_detail ? settingsPage : header;
    auto *cost = checkBox("RzCheckBox_406", m_detail ? u"مرکزهزینه"_s : u"هزینه"_s, centreParent);
    auto *costName = lineEdit("Ed_NameCostCentral", centreParent);
    auto *project = checkBox("RzCheckBox_407", u"پروژه"_s, centreParent);
    auto *projectName = lineEdit("Ed_NameProjectCentral", centreParent);
    for (QLineEdit *e : {costName, projectName})
        e->setReadOnly(true);
    h->addWidget(Label_DescAcc, 3, 0);
    h->addWidget(Label_AlphaFee, 3, 1, 1, 4);
    settings->addWidget(cost, 3, 5);
    settings->addWidget(costName, 3, 6);
    settings->addWidget(project, 3, 7);
    settings->addWidget(projectName, 3, 8);
    if (m_detail)
        buildGroupAccounts(header, h, settingsPage, settings);
    // The number editor whose display format the price column borrows.
    QLineEdit *numberFormat = lineEdit("DBNumberEditEh1", header);
    numberFormat->hide();
    // addTab has already moved the header into the tab widget. Returning the header in the detail
    // twin would let buildUi's layout pull it out of its page again.
    return pages ? static_cast<QWidget *>(pages) : header;
}

// The detail twin's group accounts: the counterparty's on the first page,
// the marketer's, driver's, distributor's, discount's and tax's on the
// settings page; each a read-only name beside its hidden id carrier.
void InvoiceFormBase::buildGroupAccounts(QWidget *header, QGridLayout *h, QWidget *settingsPage,
                                         QGridLayout *settings)
{
    auto *group = lineEdit("Ed_NameAcc4_GroupTafsili", header);
    group->setReadOnly(true);
    h->addWidget(label("Label_GroupTafsili", u"حساب"_s, header), 4, 0);
    h->addWidget(group, 4, 1, 1, 4);
    const struct
    {
        const char *label;
        const char *caption;
        const char *edit;
    } groups[] = {
        {"Label_GroupSaller", "سرفصل همکار", "Ed_NameAcc4GroupSaller"},
        {"Label_GroupDriver", "سرفصل راننده", "Ed_NameAcc4GroupDriver"},
        {"Label_GroupDistribution", "سرفصل پخش", "Ed_NameAcc4GroupDistribution"},
        {"Label_GroupDisCount", "سرفصل تخفیف", "Ed_NameAcc4GroupDisCount"},
        {"Label_GroupTax", "سرفصل مالیات", "Ed_NameAcc4GroupTax"},
    };
    // The names take columns 0 to 4 of rows 1 to 5; the store in row 0 and the centres in row 3
    // start at columns 6 and 5, so nothing overlaps.
    int row = 1;
    for (const auto &g : groups) {
        settings->addWidget(label(g.label, QString::fromUtf8(g.caption), settingsPage), row, 0);
        QLineEdit *name = lineEdit(g.edit, settingsPage);
        name->setReadOnly(true);
        settings->addWidget(name, row, 1, 1, 4);
        ++row;
    }
}

QWidget *InvoiceFormBase::buildFoot()
{
    auto *foot = new QWidget(Panel_Work);
    auto *f = new QGridLayout(foot);
    // The detail twin splits the foot into a page of the description and the
    // amounts and a page of the transport transportGrid.
    QGridLayout *explainGrid = f;
    QGridLayout *transportGrid = f;
    QWidget *detailsPage = foot;
    if (m_detail) {
        auto *pages = new QTabWidget(foot);
        pages->setObjectName(u"RzPage_SubPaper"_s);
        pages->setTabPosition(QTabWidget::East);
        auto *explainPage = new QWidget(pages);
        explainPage->setObjectName(u"TabSheet_Explan"_s);
        detailsPage = new QWidget(pages);
        detailsPage->setObjectName(u"TabSheet_Details"_s);
        explainGrid = new QGridLayout(explainPage);
        transportGrid = new QGridLayout(detailsPage);
        pages->addTab(explainPage, u"توضیح"_s);
        pages->addTab(detailsPage, u"جزئیات"_s);
        // The pages cover rows 0 to 3 and columns 0 to 6, which leaves columns 7 and 8 to the sums
        // and the rows from 4 on to the goods box, delivery radios and hint.
        f->addWidget(pages, 0, 0, 4, 7);
        // From here foot means the first page, so the edits and labels below become its children;
        // f->parentWidget() brings the outer widget back before the sums are placed.
        foot = explainPage;
    }
    Ed_Explan = lineEdit("Ed_Explan", foot);
    Ed_Explan->setMaxLength(100);
    Ed_Trans = lineEdit("Ed_Trans", detailsPage);
    Ed_Trans->setMaxLength(50);
    Ed_CarNum = lineEdit("Ed_CarNum", detailsPage);
    Ed_CarNum->setMaxLength(15);
    RzCheckBox_404 = checkBox("RzCheckBox_404", m_detail ? u"راننده"_s : u"راننده:"_s, detailsPage);
    Ed_DriverCarName = lineEdit("Ed_DriverCarName", detailsPage);
    Ed_DriverCarName->setMaxLength(50);
    RzCheckBox_405 = checkBox("RzCheckBox_405", m_detail ? u"پخش کننده"_s : u"پخش کننده :"_s, detailsPage);
    Ed_DistributionName = lineEdit("Ed_DistributionName", detailsPage);
    Ed_DistributionName->setMaxLength(15);
    RzCheckBox_403 = checkBox("RzCheckBox_403", m_detail ? u"سررسید"_s : u"سررسید:"_s, detailsPage);
    MaskEdit_Payment = lineEdit("MaskEdit_Payment", detailsPage);
    MaskEdit_Payment->setInputMask(u"9999/99/99;_"_s);
    explainGrid->addWidget(label("Label_009", m_detail ? u"توضيح"_s : u"توضيح :"_s, foot), 0, 0);
    explainGrid->addWidget(Ed_Explan, 0, 1, 1, 3);
    transportGrid->addWidget(label("Label_010", m_detail ? u"تحويل گيرنده"_s : u"تحويل گيرنده :"_s, detailsPage), 1, 0);
    transportGrid->addWidget(Ed_Trans, 1, 1);
    transportGrid->addWidget(label("Label_011", m_detail ? u"ش. پ خودرو"_s : u"ش. پ خودرو :"_s, detailsPage), 1, 2);
    transportGrid->addWidget(Ed_CarNum, 1, 3);
    transportGrid->addWidget(RzCheckBox_404, 2, 0);
    transportGrid->addWidget(Ed_DriverCarName, 2, 1);
    transportGrid->addWidget(RzCheckBox_405, 2, 2);
    transportGrid->addWidget(Ed_DistributionName, 2, 3);
    transportGrid->addWidget(RzCheckBox_403, 3, 0);
    transportGrid->addWidget(MaskEdit_Payment, 3, 1);

    Ed_Discount01 = lineEdit("Ed_Discount01", foot);
    Ed_Discount02 = lineEdit("Ed_Discount02", foot);
    Ed_Tax02 = lineEdit("Ed_Tax02", foot);
    Ed_Fee_Final = lineEdit("Ed_Fee_Final", foot);
    Ed_Fee_Final->setReadOnly(true);
    Bit_MinusPluss = button("Bit_MinusPluss", u"اضافات و کسورات F7"_s, detailsPage);
    // These two are placed later by the sums loop, where f->addWidget moves them from the page to
    // the outer widget in the detail twin.
    Lab_FeePluss = label("Lab_FeePluss", u"0"_s, foot);
    Lab_FeeMinus = label("Lab_FeeMinus", u"0"_s, foot);
    explainGrid->addWidget(label("Label_012", u"تخفيف (%)"_s, foot), 0, 4);
    explainGrid->addWidget(Ed_Discount02, 0, 5);
    explainGrid->addWidget(Ed_Discount01, 0, 6);
    explainGrid->addWidget(label("Label_013", u"ارزش افزوده (%)"_s, foot), 1, 4);
    explainGrid->addWidget(Ed_Tax02, 1, 5);
    transportGrid->addWidget(Bit_MinusPluss, 2, 4, 1, 2);
    explainGrid->addWidget(label("Label_014", u"قابل پرداخت :"_s, foot), 3, 4);
    explainGrid->addWidget(Ed_Fee_Final, 3, 5, 1, 2);
    foot = f->parentWidget();

    const struct
    {
        const char *caption;
        const char *captionText;
        const char *value;
    } sums[] = {
        {"Label_101", "جمع تخفيف :", "Label_SumDisCount_Fee"},
        {"Label_102", "جمع ماليات :", "Label_SumTax_Fee"},
        {"Label_103", "جمع اضافات :", nullptr},
        {"Label_104", "جمع کسورات :", nullptr},
        {"Label_151", "سود و زیان(م.خ):", "Label_ProfitLosses_AVG_Fee"},
        {"Label_152", "سود و زیان(آ.خ):", "Label_ProfitLosses_LastBuy_Fee"},
        {"Label_161", "بازاریاب :", "Label_SallerCent_Fee"},
    };
    int row = 0;
    for (const auto &s : sums) {
        f->addWidget(label(s.caption, QString::fromUtf8(s.captionText), foot), row, 7);
        // A null value name marks the two sums whose labels already exist as members. The choice
        // goes by row number, so these entries have to stay third and fourth in the table.
        QLabel *value = s.value ? label(s.value, u"0"_s, foot) : (row == 2 ? Lab_FeePluss : Lab_FeeMinus);
        f->addWidget(value, row, 8);
        ++row;
    }

    Group_501 = new QGroupBox(u"جزئیات کالا"_s, foot);
    Group_501->setObjectName(u"Group_501"_s);
    auto *details = new QHBoxLayout(Group_501);
    details->addWidget(label("DBText_ValueUnit01", QString(), Group_501));
    details->addWidget(label("DBText_ValueUnit02", QString(), Group_501));
    for (const char *price : {"RzLabel_Fee4Lv1", "RzLabel_FeeAVG", "RzLabel_FeeLastBuy", "RzLabel_FeeLastSale"})
        details->addWidget(label(price, u"0"_s, Group_501));
    f->addWidget(Group_501, 4, 0, 1, 4);

    RzGroup_506 = new QGroupBox(foot);
    RzGroup_506->setObjectName(u"RzGroup_506"_s);
    auto *delivery = new QHBoxLayout(RzGroup_506);
    static const char *const radioNames[] = {"RzRadio_OrderNone", "RzRadio_OrderUseInp", "RzRadio_OrderUseOut",
                                             "RzRadio_OrderWithPost"};
    for (const QString &caption : orderTypeCaptions()) {
        auto *radio = new QRadioButton(caption, RzGroup_506);
        // The list grows by one in each pass, so its size is the index of the radio being made;
        // radioNames needs a name for each caption.
        radio->setObjectName(QLatin1String(radioNames[m_orderTypes.size()]));
        delivery->addWidget(radio);
        m_orderTypes << radio;
    }
    f->addWidget(RzGroup_506, 4, 4, 1, 3);

    Label_305 = label("Label_305", u"مرورفاکتور ها= PgUp, PgDown"_s, foot);
    f->addWidget(Label_305, 5, 0, 1, 4);
    return foot;
}

QWidget *InvoiceFormBase::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *b = new QHBoxLayout(Panel_App);
    // The key names in the captions are only text. keyPressEvent maps the keys through engineKeyOf
    // and passes them to the engine, so a caption and its key have to be changed together.
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخیره F5"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_PrintMulti = button("Bit_PrintMulti", u"سند حسابداری"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *w : {Bit_New, Bit_Edit, Bit_Cancel, Bit_Save, Bit_Print, Bit_PrintMulti, Bit_Exit})
        b->addWidget(w);
    b->addStretch(1);
    return Panel_App;
}

// The edits an opener writes before the form shows, the ids the header
// entry keeps, and the hidden buttons the engine presses.
QWidget *InvoiceFormBase::buildCarriers()
{
    Panel4Object = new QWidget(this);
    Panel4Object->setObjectName(u"Panel4Object"_s);
    auto *p = new QHBoxLayout(Panel4Object);
    // The starting text matters: "0" reads as "nothing" in both numberIn and holdsId until an
    // opener writes a value. The panel is hidden, yet edit() still finds its children, as
    // findChild ignores visibility.
    const auto carrier = [this, p](const char *name, const QString &text) {
        QLineEdit *e = lineEdit(name, Panel4Object);
        e->setText(text);
        p->addWidget(e);
        return e;
    };
    carrier("Ed_Id_InputDoc", u"0"_s);
    carrier("Ed_IdMain", u"0"_s);
    // The open request's flags: readOpenRequest looks for 1 in this one and for the text "11" in
    // the two copy flags below, so the "0" written here leaves its defaults standing.
    carrier("Ed_TsEdit", u"0"_s);
    carrier("Ed4_TSCopyWorkStuff", u"0"_s);
    carrier("Ed4_TS4CopyWorkStuffRowOnly", u"0"_s);
    // fillHeader has the filler write this edit as the account id in the plain twin and as the
    // detail account id in the detail twin; rememberLoaded reads it in both.
    Ed_IdAcc = carrier(m_names.id, u"0"_s);
    Ed_SallerID = carrier(m_names.sallerId, u"0"_s);
    Ed_SallerDesc = carrier(m_names.sallerDesc, QString());
    Ed_SallerFee = carrier(m_names.sallerFee, u"0"_s);
    Ed_DriverCarID = carrier("Ed_DriverCarID", u"0"_s);
    Ed_DistributionID = carrier("Ed_DistributionID", u"0"_s);
    // The fees of the hidden addition and deduction edits, whose Enter moves
    // on as the receiver's does.
    carrier("Ed_Pluss_Fee1", u"0"_s);
    carrier("Ed_Minus_Fee1", u"0"_s);
    for (const char *name : {"Ed_IdCostCentral", "Ed_IdProjectCentral", "Ed_CostCentral", "Ed_ProjectCentral",
                             "Ed_Ts4Print", "Ed_IdStatus", "Ed_IDRow_4EditDoc"})
        carrier(name, u"0"_s);
    for (const char *name : {"Ed_IdReference", "Ed_Free"})
        carrier(name, QString());
    if (m_detail) {
        for (const char *name : {"Ed_IDAcc4GroupTafsili", "Ed_Ts4Tafsili_GroupTafsili", "Ed_IDAcc4GroupSaller",
                                 "Ed_IDAcc4GroupDriver", "Ed_IDAcc4GroupDistribution", "Ed_IDAcc4GroupDicCount",
                                 "Ed_IDAcc4GroupTax", "Ed_ID_Doc"})
            carrier(name, u"0"_s);
    }
    // click() works on a hidden button as long as it is enabled, which is how the engine and the
    // form's own code run these slots without showing them.
    Bit_Config = button("Bit_Config", QString(), Panel4Object);
    Bit_AddNullRow = button("Bit_AddNullRow", QString(), Panel4Object);
    Bit_FeeRowAndFinal = button("Bit_FeeRowAndFinal", QString(), Panel4Object);
    Bit_FinalSave = button("Bit_FinalSave", QString(), Panel4Object);
    p->addWidget(Bit_FinalSave);
    p->addWidget(Bit_Config);
    p->addWidget(Bit_AddNullRow);
    p->addWidget(Bit_FeeRowAndFinal);
    Panel4Object->hide();
    return Panel4Object;
}

void InvoiceFormBase::buildRowParts()
{
    InvoiceRowSite site;
    site.form = this;
    site.detailTwin = m_detail;
    site.services = &m_services;
    site.grid = DBGrid_Work;
    site.rows = MemTable_Work.get();
    site.storeBox = StoreCombo;
    site.touchPages = RzPage_521;
    site.addNullRow = Bit_AddNullRow;
    site.date = MaskDate;
    site.counterpartyId = Ed_IdAcc;
    site.marketerId = Ed_SallerID;
    // The site carries addresses, not copies, so the helpers see settings loaded in FormShow and
    // totals reset in PRO_CleanAll without being told. It also means that they must not outlive
    // the form.
    site.settings = &SettingThisWorkStuff;
    site.sale = &Details4Sale;
    site.work = &DetailsThisWorkStuff;
    site.parentRowId = &IdRowUp4_SubRow;
    site.parentRowName = &NameRowUp4_SubRow;
    site.storeIndexNow = &RzComboDefaultStoreKeyNum_IDNow;
    site.reportStart = &StartDate4Report;
    // A filled or repriced row computes with the invoice's totals.
    site.calculateRow = [this] { return PRO_Calculate_FeeRow(true); };
    m_lineEntry = new InvoiceLineEntry(site, this);
    m_rowPrices = new InvoiceRowPrices(site, this);
    auto *keys = new RowGridKeys(site, rowGridHooks(), this);
    new RowGridMenu(DBGrid_Work, *keys, m_detail);
    RowWarningDelegate::Context colours;
    colours.rows = MemTable_Work.get();
    // These are callbacks rather than values because the kind, the date and the button states are
    // not settled yet when the constructor runs.
    colours.active = [this] {
        return !RzPage_521->isVisible() && RowGridRules::drawsWarnings(kind(), !Bit_New->isEnabled());
    };
    colours.counterLayout = [this] { return counterLayout(); };
    colours.datedTodayOrLater = [this] {
        return RowGridRules::warnsByDate(MaskDate->text(), m_services.ctx.app.Tarikh_Main);
    };
    if (m_detail) {
        // The detail delegate also edits the store cell: fillStoreCell fills its list from the
        // stores read at show, and the choice goes to the grid keys instead of straight into the
        // table.
        DBGrid_Work->setItemDelegate(new StoreCellDelegate(
            colours, [this](QComboBox *list) { fillStoreCell(list); },
            [keys](qint64 storeKey, const QString &name) { keys->storeChosen(storeKey, name); }, DBGrid_Work));
    } else {
        DBGrid_Work->setItemDelegate(new RowWarningDelegate(colours, DBGrid_Work));
    }
}

// What the row grid's keys reach: the goods picker, the row prices, the
// arithmetic, and the goods editor and kardex through the router.
RowGridKeys::Hooks InvoiceFormBase::rowGridHooks()
{
    RowGridKeys::Hooks k;
    k.showStuff = [this](quint16 last, const QString &keyText) { m_lineEntry->PRO_ShowStuff(0, 0, last, keyText); };
    k.calculateRow = [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); };
    k.feeFinalWork = [this](bool allRows) { PRO_FeeFinalWork(allRows); };
    k.priceList = [this] { m_rowPrices->PRO_Show_PriceList(); };
    // Looked up at each call, as the list need not exist yet; a missing list counts as not shown.
    k.priceListShown = [this] {
        const QWidget *list = findChild<QWidget *>(u"ListBox_FeeView"_s);
        return list && list->isVisible();
    };
    k.fromFinalFee = [this] { m_rowPrices->PRO_SetFeeOrValue_FromFinalFee(); };
    k.warnFeeBelowAverage = [this] { m_rowPrices->PRO_WarnFeeBelowAverage(); };
    k.lastFees = [this] { m_rowPrices->N4LastFeeClick(); };
    // A host may leave a service unset; the test then makes the key do nothing. The same holds for
    // the other service hooks below.
    k.editGoods = [this](bool create, qint64 goods) {
        if (m_services.ctx.editGoods)
            m_services.ctx.editGoods(create, quint32(goods));
    };
    k.openForm = [this](int code, const QString &caption, qint64 object) {
        if (m_services.ctx.showForm)
            m_services.ctx.showForm(code, caption, quint32(object));
    };
    k.message = [this](const QString &text, const QString &caption, const QString &button, int type) {
        if (m_services.ctx.prompts.message)
            m_services.ctx.prompts.message(text, caption, button, type);
    };
    k.report = [this](const std::exception &e, const QString &where) { reportQuietly(e, where); };
    k.finalWorkRow = [this] { PRO_Go2_FinalWorkRow(); };
    k.printBarcode = [this](qint64 goods) {
        if (m_services.printBarcode)
            m_services.printBarcode(goods);
    };
    // Set in the detail twin only. The plain twin answers these keys in ctrlKey, which returns
    // false for the detail twin, so each twin has one route to the buttons.
    if (m_detail) {
        k.customerClub = [this] {
            if (usable(Bit_PhoneAdd))
                Bit_PhoneAdd->click();
        };
        k.createCounterparty = [this] {
            // Testing visibility is enough here, since click() does nothing on a disabled button.
            if (Bit_CreateAcc->isVisible())
                Bit_CreateAcc->click();
        };
    }
    return k;
}

void InvoiceFormBase::connectButtons()
{
    connect(Bit_New, &QPushButton::clicked, this, &InvoiceFormBase::Bit_NewClick);
    connect(Bit_Edit, &QPushButton::clicked, this, &InvoiceFormBase::Bit_EditClick);
    connect(Bit_Cancel, &QPushButton::clicked, this, &InvoiceFormBase::Bit_CancelClick);
    connect(Bit_Exit, &QPushButton::clicked, this, &InvoiceFormBase::Bit_ExitClick);
    connect(Bit_Config, &QPushButton::clicked, this, &InvoiceFormBase::Bit_ConfigClick);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &InvoiceFormBase::Bit_AddNullRowClick);
    // The prints and the copy are routines of their own, reached by name.
    connect(Bit_Save, &QPushButton::clicked, this, &InvoiceFormBase::Bit_SaveClick);
    connect(Bit_FinalSave, &QPushButton::clicked, this, &InvoiceFormBase::Bit_FinalSaveClick);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { runRoutine(u"Bit_PrintClick"_s); });
    connect(Bit_PrintMulti, &QPushButton::clicked, this, [this] { runRoutine(u"Bit_PrintMultiClick"_s); });
    connect(Bit_CopyWorkStuff, &QPushButton::clicked, this, [this] { runRoutine(u"Bit_CopyWorkStuffClick"_s); });
    // The lambdas above look at this pointer only on a click, so it can be made after them. Kind,
    // id and print count go in as callbacks because they are filled at show or on loading.
    m_copyAndPrint = new InvoiceCopyAndPrint(
        m_services, {this, MemTable_Work.get(), Bit_CopyWorkStuff, Bit_Save,
                     m_detail ? InvoiceTwin::Detail : InvoiceTwin::Plain, [this] { return kind(); },
                     [this] { return edit("Ed_IdMain")->text(); }, [this] { return int(SettingThisWorkStuff.PrintCount); }});
    // Both signals lead to the goods details, so the box is refreshed when the cursor moves and
    // also when prices are filled into the row it already stands on.
    connect(MemTable_Work.get(), &MemoryTable::currentChanged, this, &InvoiceFormBase::MemTable_WorkAfterScroll);
    connect(MemTable_Work.get(), &MemoryTable::rowChanged, this, &InvoiceFormBase::MemTable_WorkAfterScroll);
}

// The row and invoice arithmetic, the foot edits that feed it and the
// header's option boxes.
void InvoiceFormBase::connectArithmetic()
{
    InvoiceFormArithmetic::Form f;
    f.form = this;
    f.rows = MemTable_Work.get();
    f.lines = MemTable_Detail01WorkStuff.get();
    f.twin = m_detail ? InvoiceTwin::Detail : InvoiceTwin::Plain;
    f.names = &m_names;
    f.totals = &Details4Sale;
    f.settings = &SettingThisWorkStuff;
    f.services = &m_services;
    f.report = [this](const std::exception &e, const QString &where) { report(e, where); };
    // Made before the foot edits, whose callback ends in PRO_FeeFinalWork and dereferences this
    // pointer.
    m_arithmetic = std::make_unique<InvoiceFormArithmetic>(f);
    m_footEdits = new InvoiceFootEdits(this, [this] { PRO_FeeFinalWork(false); });
    // The date and Day4Payment are read when the callback runs, as neither is known in the
    // constructor. Without a dateIncDec service the invoice date itself is returned.
    new InvoiceOptionBoxes(this, m_names, [this] {
        return m_services.dateIncDec ? m_services.dateIncDec(invoiceDate(), SettingThisWorkStuff.Day4Payment)
                                     : invoiceDate();
    });
    connect(Bit_FeeRowAndFinal, &QPushButton::clicked, this, &InvoiceFormBase::Bit_FeeRowAndFinalClick);
    connectAdditionLines();
}

// The panel of additions and deductions over the row grid, opened by its
// button (F7). The detail form opens it only with a counterparty account.
void InvoiceFormBase::connectAdditionLines()
{
    AdditionLinesPanel::Hooks h;
    h.computeAll = [this] { m_arithmetic->PRO_SumFeeMinusPluss(); };
    h.computeCurrent = [this] { m_arithmetic->PRO_SumFeeMinusPlussCurrent(); };
    h.pickAccount = [this](const QString &keyText, InvoiceAdditionLine &chosen) {
        AccountHub *hub = m_services.ctx.accounts;
        if (!hub)
            return false;
        AccountHub::PickRequest request;
        request.keyText = keyText;
        request.visible = 1;
        const QPoint at = RzPanel_PlussMinus->mapToGlobal(QPoint(0, 0));
        request.left = at.x();
        request.top = at.y();
        hub->PRO_Views_Acc(request);
        if (!hub->SelectNewRow_From_ViewForms)
            return false;
        // This is a reference into the hub's record, which loadAccount(0) clears below; the fields
        // have to be copied before that call.
        const TMain1Acc &a = hub->record().Main1Acc;
        chosen.Id_Acc = a.IdAcc;
        chosen.Shakhes = a.ShakhesAcc;
        chosen.NameAcc = a.Nm4Acc;
        chosen.Ts4Tafsili = a.Ts4Tafsili;
        hub->record().loadAccount(0);   // clears the hub's current account
        // An id of 0 or less counts as no choice, although chosen has been written by then, so the
        // caller has to go by the returned value.
        return chosen.Id_Acc > 0;
    };
    h.pickTafsili = [this](qint64 account, const QString &keyText, InvoiceAdditionLine &chosen) {
        return pickLineTafsili(account, keyText, chosen);
    };
    h.counterpartySide = [this](InvoiceAdditionLine &line) { m_arithmetic->fillCounterpartySide(line); };
    h.error = [this](const QString &text) {
        if (m_services.ctx.prompts.message)
            m_services.ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
    };
    h.leave = [this] {
        // The focus goes to the explanation in the plain twin and to the grid in the detail twin.
        // The counter layout hides the explanation, and then the plain twin uses the grid too.
        QWidget *target = !m_detail && Ed_Explan->isVisible() ? static_cast<QWidget *>(Ed_Explan) : DBGrid_Work;
        target->setFocus();
    };
    h.report = [this](const std::exception &e, const QString &where) { reportQuietly(e, where); };
    h.templates = [this](bool ownTexts) { PRO_ShowTmpDesc(ownTexts); };
    h.templatesShown = [this] { return Panel_TmpDesc->isVisible(); };
    RzPanel_PlussMinus = new AdditionLinesPanel(Panel_Work, *MemTable_Detail01WorkStuff,
                                                m_detail ? InvoiceTwin::Detail : InvoiceTwin::Plain, h);
    // Qt stacks later siblings above earlier ones, so making this panel after the lines panel lets
    // it lie over the lines. The hooks above reach it only when called.
    Panel_TmpDesc = new StoredTextsPanel(false, Panel_Work);
    connect(Panel_TmpDesc, &StoredTextsPanel::left, RzPanel_PlussMinus, &AdditionLinesPanel::templatesLeft);
    QPushButton *addNull = button("Bit_AddNull4MinusPluss", QString(), Panel4Object);
    Panel4Object->layout()->addWidget(addNull);
    connect(addNull, &QPushButton::clicked, RzPanel_PlussMinus, &AdditionLinesPanel::Bit_AddNull4MinusPlussClick);
    connect(Bit_MinusPluss, &QPushButton::clicked, this, [this] {
        if (m_detail && !holdsId(edit("Ed_IDAcc4GroupTafsili")))
            return;
        RzPanel_PlussMinus->Bit_MinusPlussClick(DBGrid_Work);
    });
}

// The floating detail account of an addition line's side: the active
// detail accounts of the side's ledger account, for use in documents.
bool InvoiceFormBase::pickLineTafsili(qint64 account, const QString &keyText, InvoiceAdditionLine &chosen)
{
    AccountHub *hub = m_services.ctx.accounts;
    if (!hub || !m_services.pickers || !m_services.records)
        return false;
    constexpr qint16 kActiveRows = 1;
    constexpr quint16 kUsableInDocuments = 11;
    // The ledger account goes in as a text list with a comma on both sides: account 57 is passed
    // as ",57,".
    m_services.pickers->PRO_Views_MainTafsili(x() + 850, y() + RzPanel_PlussMinus->grid()->y() + 70,
                                              u","_s + QString::number(account) + u","_s, 0, 0, 0, kActiveRows, 0,
                                              kUsableInDocuments, 0, 0, QString(), 0, keyText);
    // A reference into the shared records, which the last call of this function clears; both
    // picked and the copied fields have to be taken before it.
    DetailAccountRecords &records = m_services.records->detailAccounts;
    const bool picked = hub->SelectNewRow_From_ViewForms && records.Main1Tafsili.IdAcc > 0;
    if (picked) {
        chosen.IdTafsili = records.Main1Tafsili.IdAcc;
        chosen.NameTafsili = records.Main1Tafsili.Nm4Acc;
        chosen.shakhesTafsili = records.Main1Tafsili.ShakhesAcc;
    }
    records.PRO_Get_1Tafsili_Of_MainTafsili(0);   // clears the hub's current detail account
    return picked;
}

// The description templates of the additions and deductions: the
// ready-made ones of the invoices, or this invoice's own line descriptions,
// in a panel over the lines; the chosen text goes into the current line.
void InvoiceFormBase::PRO_ShowTmpDesc(bool ownTexts)
{
    StoredTextsPanel::Target target;
    target.grid = RzPanel_PlussMinus->grid();
    target.rows = MemTable_Detail01WorkStuff.get();
    target.field = u"RowDesc"_s;
    target.kind = kind();
    target.stayOnColumn = true;
    const bool shown = ownTexts ? Panel_TmpDesc->openOwn(m_services.ctx, target, *MemTable_Detail01WorkStuff)
                                : Panel_TmpDesc->open(m_services.ctx, target, 1);
    // Both panels are placed within Panel_Work, so their positions share one coordinate system and
    // the offset can be added directly. Nothing is moved when no texts were shown.
    if (shown)
        Panel_TmpDesc->move(RzPanel_PlussMinus->pos() + QPoint(300, 50));
}

void InvoiceFormBase::Bit_FeeRowAndFinalClick()
{
    // The result is dropped: whoever clicks the hidden button, such as F5 in keyPressEvent, goes
    // on whatever the calculation returned.
    PRO_Calculate_FeeRow(true);
}

bool InvoiceFormBase::PRO_Calculate_FeeRow(bool Calulate_FeeFinal)
{
    return m_arithmetic->PRO_Calculate_FeeRow(Calulate_FeeFinal);
}

void InvoiceFormBase::PRO_FeeFinalWork(bool TS4_CalcuAllRow)
{
    m_arithmetic->PRO_FeeFinalWork(TS4_CalcuAllRow);
}

void InvoiceFormBase::runRoutine(const QString &name)
{
    // A true result means that the name was handled here. Other names go to the host's routine
    // service, and without one the click has no effect.
    if (m_copyAndPrint->run(name))
        return;
    if (m_services.routine)
        m_services.routine(name, this);
}

QLineEdit *InvoiceFormBase::edit(const char *name) const
{
    // The search covers the whole subtree and gives null for an unknown name. Ed_ID_Doc and the
    // group account edits exist only in the detail twin, so they have to be asked for under
    // m_detail.
    return findChild<QLineEdit *>(QLatin1String(name));
}

QString InvoiceFormBase::invoiceDate() const
{
    return MaskDate->text();
}

// ---------------------------------------------------------------- engine

EntryFormControls InvoiceFormBase::engineControls()
{
    // Filled anew on each call, so Bit_NewClick and Bit_EditClick can set FocusObj in their own
    // copy without affecting later engine calls.
    EntryFormControls c;
    c.FormObj = this;
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.Edt_Shakh = Ed_Code;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Bitt_MinusPluss = Bit_MinusPluss;
    c.Label_ReView = Label_305;
    c.Label_CaptWorkerAcc = Label_Counterparty;
    c.Label_DescAcc = Label_DescAcc;
    c.Label_AlphaFee = Label_AlphaFee;
    c.Check4_AccDoc = RzCheckBox_401;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = MemTable_Work.get();
    c.AdoDataSet_Doc = &DataSet_Work;
    return c;
}

void InvoiceFormBase::toEngine()
{
    // Pairs with fromEngine around an engine call. ID_Input travels only this way, since the kind
    // is settled by readKind and the engine's copy is not read back.
    m_state.Ts_NewDoc = DetailsThisWorkStuff.Ts4_NewWork;
    m_state.IDDoc_4Work = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    m_state.TableName = DetailsThisWorkStuff.TableName;
    m_state.ID_Input = DetailsThisWorkStuff.Id_InputDoc;
}

void InvoiceFormBase::fromEngine()
{
    DetailsThisWorkStuff.Ts4_NewWork = m_state.Ts_NewDoc;
    // The cast to unsigned would turn -1 into 4294967295; qMax makes such an id 0, which means no
    // stored invoice.
    DetailsThisWorkStuff.IDMain_4Work_OnIt = quint32(qMax<qint64>(0, m_state.IDDoc_4Work));
    DetailsThisWorkStuff.TableName = m_state.TableName;
}

void InvoiceFormBase::followPrint()
{
    // engineControls does not hand Bit_PrintMulti to the engine, so its state has to be copied
    // after a step that may have changed Bit_Print.
    Bit_PrintMulti->setEnabled(Bit_Print->isEnabled());
}

void InvoiceFormBase::trace(const QString &caption) const
{
    SaveTrace(m_services.ctx.trace).gr04Caption(caption);
}

void InvoiceFormBase::reportQuietly(const std::exception &e, const QString &where) const
{
    // Differs from report only in the flag. In both, an error is dropped when no reportError
    // prompt is set.
    if (m_services.ctx.prompts.reportError)
        m_services.ctx.prompts.reportError(&e, false, QString(), where);
}

void InvoiceFormBase::report(const std::exception &e, const QString &where) const
{
    if (m_services.ctx.prompts.reportError)
        m_services.ctx.prompts.reportError(&e, true, QString(), where);
}

// ---------------------------------------------------------------- show

void InvoiceFormBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the form reappears, for example on return to its tab. The
    // flag keeps FormShow, which clears the form, from wiping an invoice being entered; it is set
    // first so that a nested show cannot enter again.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void InvoiceFormBase::readKind()
{
    // The kind comes from the carrier that the opener filled. FormShow runs this before captions,
    // settings and stores, which depend on it.
    DetailsThisWorkStuff.Id_InputDoc = InvoiceKinds::normalize(edit("Ed_Id_InputDoc")->text());
}

void InvoiceFormBase::showReportRange()
{
    // Without a range service the start of the application's year is used. The row helpers hold a
    // pointer to this field, so they need no further call.
    StartDate4Report = m_services.reportRangeStart ? m_services.reportRangeStart(kind())
                                                   : m_services.ctx.app.Date4_StartThisYears;
}

void InvoiceFormBase::PRO_CaptionConfig()
{
    CaptionItem.PRO_CaptionConfig(kind(), Label_Counterparty->text());
}

void InvoiceFormBase::loadSettings()
{
    TSettingWorkStuff hub;
    if (m_services.settings)
        hub = m_services.settings(kind(), m_services.ctx.app.UserID);
    // Assigned in place, which keeps the pointers to it that the row helpers and the arithmetic
    // hold valid. Without a settings service the values come from a default-made record.
    SettingThisWorkStuff = TSettingThisWorkStuff::fromHub(hub, !m_detail);
}

void InvoiceFormBase::fillStores()
{
    StoreCombo->clear();
    if (m_services.stores)
        m_services.stores(StoreCombo);
    if (StoreCombo->count() == 0)
        return;
    // A user whose settings name no store (made before the company had
    // stores) starts on the first store, the one the settings form shows
    // for him; a named store that is gone leaves the last one.
    const qint32 preset = SettingThisWorkStuff.DefaultStoreKeyNum;
    // A preset of 0 gives index 0. With stores 3 and 5 in the box, preset 5 gives index 1, while
    // preset 7 is not found (-1) and so gives the last index, also 1.
    const int at = preset < 1 ? 0 : StoreCombo->findData(preset);
    StoreCombo->setCurrentIndex(at >= 0 ? at : StoreCombo->count() - 1);
}

// The detail form reads the stores once at show; the rows' store cell
// offers them.
void InvoiceFormBase::openStoreList()
{
    DataSet4_AV_ReportStore.Close();
    try {
        DataSet4_AV_ReportStore = m_services.ctx.caller.call(
            u"AV_ReportStore"_s, {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
    } catch (const std::exception &e) {
        // An empty data set has neither of the two fields that fillStoreCell asks for, so the cell
        // offers no stores and the form still opens.
        DataSet4_AV_ReportStore = DataSet();
        report(e, u"گزارش انبار"_s);
    }
}

// The store cell lists the stores by name; a row keeps its store by key
// number, as the goods lines fill it.
void InvoiceFormBase::fillStoreCell(QComboBox *list) const
{
    const int name = DataSet4_AV_ReportStore.fieldIndex(u"name"_s);
    const int key = DataSet4_AV_ReportStore.fieldIndex(u"KeyNum"_s);
    if (name < 0 || key < 0)
        return;
    // The key number travels as item data, so two stores with the same name stay apart.
    for (const QVariantList &store : DataSet4_AV_ReportStore.allRows())
        list->addItem(store.at(name).toString(), store.at(key));
}

void InvoiceFormBase::applySettings()
{
    // Runs after FormShow has hidden the customer buttons, since a true entry here can show a
    // control again. A name that this twin did not build is passed over.
    const QHash<QString, bool> shown = InvoiceSettingSwitches::controlsShown(SettingThisWorkStuff, m_names);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (QWidget *w = findChild<QWidget *>(it.key()))
            w->setVisible(it.value());
    // Only 11 locks the number here; loadHeader also locks it when a copy has brought one along.
    Ed_PaperNum->setReadOnly(SettingThisWorkStuff.AutoPapaerNumber == 11);
}

void InvoiceFormBase::readOpenRequest()
{
    // The defaults describe a new, empty invoice. A rows-only flag of true together with new work
    // makes Bit_ConfigClick leave the header out.
    DetailsThisWorkStuff.Ts4_NewWork = true;
    TS4CopyWorkStuff = false;
    TS4CopyWorkStuffRowOnly = true;
    DetailsThisWorkStuff.IDMain_4Work_OnIt = 0;
    const qint64 id = numberIn(edit("Ed_IdMain"));
    if (id <= 0)
        return;
    // With id 42, a 1 here opens invoice 42 for editing. With the first copy flag at "11" instead,
    // a new invoice takes the rows of 42; with the second at "11" too, it also takes its header.
    if (numberIn(edit("Ed_TsEdit")) == 1)
        DetailsThisWorkStuff.Ts4_NewWork = false;
    if (edit("Ed4_TSCopyWorkStuff")->text() == QLatin1String("11"))
        TS4CopyWorkStuff = true;
    if (edit("Ed4_TS4CopyWorkStuffRowOnly")->text() == QLatin1String("11"))
        TS4CopyWorkStuffRowOnly = false;
    DetailsThisWorkStuff.IDMain_4Work_OnIt = quint32(id);
}

void InvoiceFormBase::configureDataSets()
{
    // The settings change a copy of the list, and the grid then takes it whole. setUpRowGrid and
    // applyCounterLayout start from the grid's own list later, so they build on what is set here.
    QList<GridColumn> columns = workColumns();
    InvoiceSettingSwitches::applyToColumns(columns, SettingThisWorkStuff);
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setTable(MemTable_Work.get());
    Details4Sale.FeeAccLV_4Sale = 0;
    Details4Sale.CentFee_4Acc = 0;
}

bool InvoiceFormBase::counterLayout() const
{
    return m_services.counterSales && (kind() == InvoiceKinds::kSale || kind() == InvoiceKinds::kReSale);
}

// The compact layout of counter sales: the header keeps the paper number,
// date, counterparty and description, the foot keeps the discount, tax and
// payable amount, and the grid shows the code, description, quantity, price
// and the two quantity buttons.
void InvoiceFormBase::applyCounterLayout()
{
    // The lists hold the names of both twins, so one pass serves either. Whatever is not listed
    // gets hidden: a new edit that counter sales need has to be added here.
    static const QStringList keptEdits{u"Ed_PaperNum"_s, u"Ed_Shakh"_s, u"Ed_Name"_s, u"Ed_DescAcc"_s,
                                       u"Ed_ShakhTafsili"_s, u"Ed_NameTafsili"_s, u"Ed_DescTafsili"_s,
                                       u"Ed_Discount01"_s, u"Ed_Discount02"_s, u"Ed_Tax02"_s, u"Ed_Fee_Final"_s,
                                       u"MaskDate"_s};
    static const QStringList keptLabels{u"Label_003"_s, u"Label_004"_s, u"Label_007"_s, u"Label_00701"_s,
                                        u"Label_008"_s, u"Label_015"_s, u"Label_016"_s, u"Label_014"_s,
                                        u"Label_012"_s, u"Label_013"_s, u"Label_ViewAccFee"_s};
    // Edits that sit directly on the grid are left alone, as they belong to it and not to the
    // header or foot.
    for (QLineEdit *e : Panel_Work->findChildren<QLineEdit *>())
        if (!keptEdits.contains(e->objectName()) && !qobject_cast<DBGridEh *>(e->parentWidget()))
            e->hide();
    // label() gives its labels a name, so one without a name was not made by this form's helper
    // and is not touched.
    for (QLabel *l : Panel_Work->findChildren<QLabel *>())
        if (!keptLabels.contains(l->objectName()) && !l->objectName().isEmpty())
            l->hide();
    for (QCheckBox *c : Panel_Work->findChildren<QCheckBox *>())
        if (c != RzCheckBox_401)
            c->hide();
    // The panels over the grid and the touch pages keep their own buttons.
    const auto ownedByPanel = [this](const QWidget *w) {
        return RzPanel_PlussMinus->isAncestorOf(w) || Panel_TmpDesc->isAncestorOf(w) || RzPage_521->isAncestorOf(w);
    };
    const QList<QPushButton *> keptButtons{Bit_PhoneAdd, Bit_CreateAcc, Bit_InsFromCallerID, Bit_MinusPluss};
    for (QPushButton *b : Panel_Work->findChildren<QPushButton *>())
        if (!keptButtons.contains(b) && !ownedByPanel(b))
            b->hide();
    // RzGroup_506 is hidden with the others and shown again near the end of this function, so that
    // call has to stay after this loop.
    for (QGroupBox *g : Panel_Work->findChildren<QGroupBox *>())
        g->hide();
    Label_003->setText(u"شماره"_s);
    Label_003->show();
    Label_008->setText(u"توضیح"_s);
    const struct
    {
        QWidget *control;
        int width;
        QString text;
    } sized[] = {{Ed_PaperNum, 60, {}},
                 {Ed_NameAcc, 240, {}},
                 {Ed_Desc, 305, {}},
                 {Bit_PhoneAdd, 100, u"باشگاه"_s},
                 {Bit_CreateAcc, 100, u"ساخت. ح"_s},
                 {Bit_InsFromCallerID, 100, u"از تلفن"_s}};
    // The detail form keeps its widths and captions.
    for (const auto &c : sized) {
        if (m_detail)
            break;
        c.control->setFixedWidth(c.width);
        if (auto *b = qobject_cast<QPushButton *>(c.control))
            b->setText(c.text);
    }
    QList<GridColumn> columns = DBGrid_Work->gridColumns();
    static const QStringList keptFields{u"Shakhes"_s, u"StuffDesc"_s, u"ValueUnit01"_s, u"Fee"_s,
                                        u"Minus4ValueUnit01"_s, u"Pluss4ValueUnit01"_s};
    for (GridColumn &c : columns) {
        // An assignment, not a combination with the old value: a kept field becomes visible here
        // even if the settings had hidden its column.
        c.Visible = keptFields.contains(c.FieldName);
        if (c.FieldName == QLatin1String("Shakhes"))
            c.Width = 40;
        else if (c.FieldName == QLatin1String("StuffDesc"))
            c.Width = 150;
        else if (c.FieldName == QLatin1String("ValueUnit01"))
            c.Width = 45, c.Title = u"مقدار"_s;
        else if (c.FieldName == QLatin1String("Fee"))
            c.Width = 65;
    }
    DBGrid_Work->setGridColumns(columns);
    RzGroup_506->show();
    RzPage_521->show();
    if (!m_detail) {
        // FormShow still blocks FormResize at this point, so these are the grid's sizes before the
        // touch layout narrows it.
        DBGrid_Work2FixedWidth = DBGrid_Work->width();
        DBGrid_Work2FixedHeight = DBGrid_Work->height();
    }
}

void InvoiceFormBase::FormShow()
{
    // Any value but 11 makes FormResize return at once, so showing and hiding controls below
    // causes no layout work; the value 11 near the end lets the closing call through.
    TS4_CanReSize = 10;
    BitbtnCountLast = 4;
    Panel4Object->hide();
    // The centre controls start hidden and disabled. takeAccountCentres enables and shows them for
    // an account that has the switch on, and loadHeader ticks the box of a centre that the invoice
    // names.
    for (const char *name : {"RzCheckBox_406", "Ed_NameCostCentral", "RzCheckBox_407", "Ed_NameProjectCentral"}) {
        QWidget *w = findChild<QWidget *>(QLatin1String(name));
        w->hide();
        w->setEnabled(false);
    }
    edit("DBNumberEditEh1")->hide();
    readKind();
    kindSteps();
    trace(u"ED2- IDInp: "_s + QString::number(kind()));
    for (QWidget *w : {Bit_PhoneAdd, Bit_CreateAcc, Bit_InsFromCallerID})
        w->hide();
    showReportRange();
    PRO_CaptionConfig();
    // The order counts from here: fillStores takes its preset from these settings, applySettings
    // shows controls by them, and PRO_CleanAll chooses the delivery radio from them.
    loadSettings();
    fillStores();
    if (m_detail)
        openStoreList();
    applySettings();
    settingsSteps();
    if (!m_detail && m_services.acc4UserInUnit) {
        // Unit 0 means that this kind has no branch unit; AccUp4UserInUnit then keeps the value it
        // had.
        const int unit = InvoiceKinds::userBranchUnit(kind());
        if (unit != 0)
            AccUp4UserInUnit = m_services.acc4UserInUnit(unit);
    }
    readOpenRequest();
    PRO_CleanAll();
    for (const char *name : {"ListBox_FeeView", "RzPanel_PlussMinus"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    Panel_TmpDesc->leave();
    configureDataSets();
    // Keeps the box position the form opened with; the row helpers read it through the pointer
    // given in buildRowParts.
    if (!m_detail)
        RzComboDefaultStoreKeyNum_IDNow = qint16(StoreCombo->currentIndex());
    // The engine can press hidden buttons such as Bit_Config during its call, so the state has to
    // be complete before it starts.
    toEngine();
    m_engine.PRO_OnShow_InForm_SaveDoc(engineControls(), m_state, DetailsThisWorkStuff.Ts4_NewWork, false,
                                       SettingThisWorkStuff.SelectedAcc, TS4CopyWorkStuff);
    fromEngine();
    followPrint();
    const bool codeAndName = SettingThisWorkStuff.ShowShakhesNameAcc == 11;
    Ed_Code->setEnabled(codeAndName);
    Ed_NameAcc->setEnabled(codeAndName);
    if (counterLayout())
        applyCounterLayout();
    // Comes after applyCounterLayout, which shows both the touch pages and the delivery group;
    // before it, hiding them would be undone.
    if (PRO_GroupTouchControl() != 11) {
        RzPage_521->hide();
        RzGroup_506->hide();
    }
    // A form with a parent lives in a host, where Bit_ExitClick does nothing, so the button is
    // shown only on a standalone form.
    Bit_Exit->setVisible(parentWidget() == nullptr);
    m_copyAndPrint->rebuildMenu();
    TS4_CanReSize = 11;
    FormResize();
}

// ---------------------------------------------------------------- size

void InvoiceFormBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// A standalone form keeps the work panel's design height; in a tab the panel
// takes the height the tab gives it, its grid giving way first, and scrolls
// only below what its own parts need: held to the design height it ran past
// the bottom of a host on a laptop's screen, the foot cut off. The panel
// takes the form's width: held to its design width it ran past the left edge
// of a host the screen leaves narrower, the header cut off. With the touch
// pages in use the grid keeps 47.5 per cent of the panel's width.
void InvoiceFormBase::FormResize()
{
    // Resize events that arrive while FormShow is still arranging the controls are ignored; it
    // calls this function itself when it is done.
    if (TS4_CanReSize != 11)
        return;
    const bool inTab = parentWidget() != nullptr;
    if (!inTab)
        setMinimumSize(InvoiceFormGeometry::minimumFormSize());
    // isVisibleTo asks whether the pages would show if the form did, so a form in a background tab
    // is laid out correctly too. isEnabledTo leaves a disabled work panel out of the question in
    // the same way.
    const bool touch = RzPage_521->isVisibleTo(this) && RzPage_521->isEnabledTo(Panel_Work);
    const InvoiceFormGeometry::Layout l = InvoiceFormGeometry::layoutFor(size(), inTab, touch);
    Panel_Work->setMinimumHeight(inTab ? 0 : l.panelHeight);
    if (touch) {
        DBGrid_Work->setFixedWidth(l.gridWidth);
        RzPage_521->setFixedWidth(l.touchWidth);
        if (!m_detail)
            PRO_GroupTouchControl4Bitbtn4BoothStuff();
    } else {
        // setFixedWidth sets the lower and the upper limit alike, so both have to be released or
        // the grid would keep the width of the touch layout.
        DBGrid_Work->setMinimumWidth(0);
        DBGrid_Work->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

// ---------------------------------------------------------------- clean

void InvoiceFormBase::PRO_CleanAll()
{
    // The open request is left alone: Ed_IdMain and the flags stay, and so does Ed_IDRow_4EditDoc,
    // which setUpRowGrid reads after this has run.
    for (QLineEdit *e : {Ed_PaperNum, Ed_Code, Ed_NameAcc, Ed_Desc, Ed_Explan})
        e->clear();
    // Ids go back to "0" instead of empty text, because rememberLoaded parses this edit and
    // reports text that is not a number.
    Ed_IdAcc->setText(u"0"_s);
    MaskDate->setText(m_services.ctx.app.Tarikh_Main);
    Label_ViewAccFee->setText(u"0"_s);
    Label_015->setText(u"---"_s);
    Label_016->setText(u"---"_s);
    edit("Ed_IdReference")->clear();
    IdRowUp4_SubRow = -1;
    NameRowUp4_SubRow.clear();
    for (const char *flag : {"Ed_CostCentral", "Ed_ProjectCentral", "Ed_IdCostCentral", "Ed_IdProjectCentral"})
        edit(flag)->setText(u"0"_s);
    for (const char *box : {"RzCheckBox_406", "RzCheckBox_407"})
        findChild<QCheckBox *>(QLatin1String(box))->setChecked(false);
    edit("Ed_NameCostCentral")->clear();
    edit("Ed_NameProjectCentral")->clear();
    for (QLineEdit *e : {edit("Ed_IDWokInput"), Ed_CarNum, Ed_Trans, Ed_Discount01, Ed_Discount02, Ed_Tax02,
                         Ed_Fee_Final, Ed_SallerName, Ed_SallerDesc, Ed_DistributionName, Ed_DriverCarName})
        e->clear();
    for (const char *sum : {"Label_SumDisCount_Fee", "Label_SumTax_Fee", "Label_ProfitLosses_AVG_Fee",
                            "Label_ProfitLosses_LastBuy_Fee", "Label_SallerCent_Fee"})
        findChild<QLabel *>(QLatin1String(sum))->setText(u"0"_s);
    for (QLineEdit *e : {Ed_SallerID, Ed_SallerFee, Ed_DistributionID, Ed_DriverCarID})
        e->setText(u"0"_s);
    edit("Ed_Ts4Print")->setText(u"0"_s);
    edit("Ed_IdStatus")->setText(u"0"_s);
    // While this is false, keyPressEvent passes the form's keys by the engine; cleaning the form
    // therefore also turns them on again.
    DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey = true;
    DetailsThisWorkStuff.IDWokInput_4Work_OnIt = 0;
    Details4Sale.Fee_AllPluss = 0;
    Details4Sale.Fee_AllMinus = 0;
    Lab_FeePluss->setText(u"0"_s);
    Lab_FeeMinus->setText(u"0"_s);
    Details4Sale.FeeAccLV_4Sale = 0;
    Details4Sale.CentFee_4Acc = 0;
    // The settings 10 to 13 become the indexes 0 to 3, so 12 ticks the third radio. Any other
    // value leaves the radios as they stand.
    const int orderType = SettingThisWorkStuff.OrderTypeSetting_Resturan - 10;
    if (orderType >= 0 && orderType < m_orderTypes.size())
        m_orderTypes.at(orderType)->setChecked(true);
}

// ---------------------------------------------------------------- load

void InvoiceFormBase::loadRows()
{
    const QVariant id = qint64(DetailsThisWorkStuff.IDMain_4Work_OnIt);
    ProcedureCaller &caller = m_services.ctx.caller;
    // A table is closed before its call, so a throw leaves it closed instead of showing old rows;
    // the catch in Bit_ConfigClick then ends the loading.
    MemTable_Work->Close();
    MemTable_Work->load(caller.call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, id}, {u"@Id_WokInput"_s, 0},
                                                                 {u"@DecisiveNum"_s, 0},
                                                                 {u"@YearsID_In"_s, m_services.ctx.app.YearsID}}));
    MemTable4_RowSubWorkStuff->Close();
    MemTable4_RowSubWorkStuff->load(caller.call(u"AC_ConfigRowSubWorkOnStuff"_s, {{u"@Id_Main"_s, id}}));
}

// The additions and deductions of the invoice (none for a new one). In the
// detail form a first line without its counterparty side takes the
// counterparty's accounts from the header.
void InvoiceFormBase::Bit_Config4MinusPlussClick()
{
    MemTable_Detail01WorkStuff->Close();
    MemTable_Detail01WorkStuff->load(m_services.ctx.caller.call(
        u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, qint64(DetailsThisWorkStuff.IDMain_4Work_OnIt)}}));
    // The empty test guards the first() calls below, which need at least one line.
    if (!m_detail || MemTable_Detail01WorkStuff->IsEmpty() || !holdsId(edit("Ed_IDAcc4GroupTafsili")))
        return;
    // A failure in here is caught apart from the load, so the lines already read stay usable. The
    // filled side reaches the table only through writeLines, since readLines returns copies.
    try {
        QVector<InvoiceAdditionLine> lines = InvoiceTables::readLines(*MemTable_Detail01WorkStuff);
        if (lines.first().Id_Acc02 != 0)
            return;
        m_arithmetic->fillCounterpartySide(lines.first());
        InvoiceTables::writeLines(*MemTable_Detail01WorkStuff, lines);
    } catch (const std::exception &e) {
        reportQuietly(e, u"پیاده سازی اضافات و کسورات"_s);
    }
}

// The stored header (the source's when copying) fills the header and foot
// controls; the rows come without their amounts, so the callback the filler
// runs afterwards computes every row before the totals.
const TMain1WorkStuff &InvoiceFormBase::fillHeader(qint64 headerId, bool notCopy, EntryFormFiller &filler)
{
    EntryFormFiller::Controls c;
    c.Edt_IdMain = edit("Ed_IdMain");
    c.Edt_IDWokInput = edit("Ed_IDWokInput");
    c.Edt_PaperNum = Ed_PaperNum;
    c.MaskDate = MaskDate;
    c.Edt_DescAcc = Ed_Desc;
    c.Edt_Explan = Ed_Explan;
    c.Edt_Trans = Ed_Trans;
    c.Edt_CarNum = Ed_CarNum;
    c.Edt_Ts4Print = edit("Ed_Ts4Print");
    c.Edt_IdStatus = edit("Ed_IdStatus");
    c.MaskEdit_Payment = MaskEdit_Payment;
    c.Check_Payment = RzCheckBox_403;
    c.Lab_Tel = Label_016;
    c.Lab_Address = Label_015;
    c.Lab_ViewAccFee = Label_ViewAccFee;
    c.Edt_DisCount01 = Ed_Discount01;
    c.Edt_DisCount02 = Ed_Discount02;
    c.Edt_Tax02 = Ed_Tax02;
    c.Edt_IDSallerOrCostTieCreate = Ed_SallerID;
    c.Edt_SallerName = Ed_SallerName;
    c.RzCheckBox_Saller = RzCheckBox_402;
    c.Edt_DriverCarID = Ed_DriverCarID;
    c.Edt_DriverCarName = Ed_DriverCarName;
    c.RzCheckBox_DriverCar = RzCheckBox_404;
    c.Edt_DistributionID = Ed_DistributionID;
    c.Edt_DistributionName = Ed_DistributionName;
    c.RzCheckBox_Distribution = RzCheckBox_405;
    c.Edt_IdCostCentral = edit("Ed_IdCostCentral");
    c.Edt_NameCostCentral = edit("Ed_NameCostCentral");
    c.Edt_IdProjectCentral = edit("Ed_IdProjectCentral");
    c.Edt_NameProjectCentral = edit("Ed_NameProjectCentral");
    if (m_detail) {
        c.Edt_IDTafsili = Ed_IdAcc;
        c.Edt_ShakhesTafsili = Ed_Code;
        c.Edt_NameTafsili = Ed_NameAcc;
        c.Object4IDDoc = edit("Ed_ID_Doc");
    } else {
        c.Edt_IDAcc = Ed_IdAcc;
        c.Edt_Shakhes = Ed_Code;
        c.Edt_NameAcc = Ed_NameAcc;
    }
    filler.PRO_FillForm_FromEditMain(c, headerId, kind(), [this](bool) { PRO_FeeFinalWork(true); }, notCopy);
    // Read back from the edit that the filler has just filled; text that is no number, or a
    // negative one, becomes 0 before the unsigned cast.
    DetailsThisWorkStuff.IDWokInput_4Work_OnIt = quint32(qMax<qint64>(0, numberIn(edit("Ed_IDWokInput"))));
    // The record belongs to the filler, so the caller has to keep the filler alive as long as it
    // uses the reference.
    return filler.Main1WorkStuff();
}

// Loads the invoice the form points at (none for a new one, the source's
// rows for a copy): its rows and their serials, its additions and
// deductions, its header with what the save must know of it as loaded, the
// counterparty's price terms, and the row grid set up for it.
void InvoiceFormBase::Bit_ConfigClick()
{
    // The engine may have changed its state before pressing the button that leads here, so its id
    // and new-work flag are fetched first.
    fromEngine();
    PRO_CleanAll();
    // Kept before the id is set to 0 for new work: in a copy it names the source invoice, which
    // the rows and the header are still taken from.
    const quint32 sourceId = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    DetailsThisWorkStuff.IDMain4CopyFromIt = 0;
    if (DetailsThisWorkStuff.Ts4_NewWork) {
        DetailsThisWorkStuff.IDMain_4Work_OnIt = 0;
        DetailsThisWorkStuff.IDMnDoc_4Work_OnIt = 0;
        edit("Ed_IDRow_4EditDoc")->setText(u"0"_s);
    }
    if (m_detail)
        DBGrid_Work->setFooterVisible(false);
    try {
        loadRows();
        // For a copy made as new work loadRows asked for id 0, so the rows come from the source
        // here instead.
        if (TS4CopyWorkStuff) {
            DetailsThisWorkStuff.IDMain4CopyFromIt = sourceId;
            m_copyAndPrint->PRO_CopyWorkStuff(sourceId);
        }
        Bit_Config4MinusPlussClick();
    } catch (const std::exception &e) {
        report(e, u"TForm_SaleStuff.Bit_ConfigClick"_s);
        return;
    }
    // A shown invoice keeps its stored rounding line, so that it shows the
    // payable it stored and posted; an edit takes the line away and the
    // save makes it again from the figures it then has.
    MemTable_WorkAfterScroll();
    IDAcc4LastWorkStuffInEditMode = 0;
    FeeFinal4LastWorkStuffInEditMode = 0;
    IDStuff_4EditWork.clear();
    // The header is read for a stored invoice and for a copy that is not rows-only. A blank new
    // invoice and a rows-only copy keep the values set by PRO_CleanAll.
    if (!(DetailsThisWorkStuff.Ts4_NewWork && TS4CopyWorkStuffRowOnly))
        loadHeader(TS4CopyWorkStuff ? sourceId : DetailsThisWorkStuff.IDMain_4Work_OnIt);
    DBGrid_Work->setFooterVisible(true);
    // The engine call that led here is followed by fromEngine, which would bring the old id back
    // if the state still held it; new work has to stay at 0.
    m_state.IDDoc_4Work = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    setUpRowGrid();
    m_arithmetic->PRO_SumFeeMinusPluss();
    if (!m_detail && !DetailsThisWorkStuff.Ts4_NewWork && !TS4CopyWorkStuff)
        appendEmptyLastRow();
    if (m_detail && DetailsThisWorkStuff.Ts4_NewWork && TS4CopyWorkStuffRowOnly)
        takeAccountCentres();
}

// The header and what the save compares against: the counterparty and the
// payable amount as loaded, the goods of the loaded rows, the centre boxes,
// the delivery type, the counterparty's price terms and the store box.
void InvoiceFormBase::loadHeader(qint64 headerId)
{
    EntryFormFiller filler(m_services.ctx);
    const TMain1WorkStuff &header = fillHeader(headerId, !TS4CopyWorkStuff, filler);
    if (TS4CopyWorkStuff && !Ed_PaperNum->text().isEmpty())
        Ed_PaperNum->setReadOnly(true);
    // Only a stored invoice has earlier values to compare with; new work keeps the zeros that
    // Bit_ConfigClick has set.
    if (!DetailsThisWorkStuff.Ts4_NewWork)
        rememberLoaded();
    for (const auto &[idName, boxName] : {std::pair{"Ed_IdCostCentral", "RzCheckBox_406"},
                                          std::pair{"Ed_IdProjectCentral", "RzCheckBox_407"}}) {
        if (!InvoiceLoadRules::namesCentre(edit(idName)->text()))
            continue;
        auto *box = findChild<QCheckBox *>(QLatin1String(boxName));
        box->setChecked(true);
        // FormShow disabled both boxes. The detail twin opens the one whose centre the invoice
        // names, while the plain twin only ticks it.
        if (m_detail)
            box->setEnabled(true);
    }
    // A result outside the list leaves the radio that PRO_CleanAll took from the settings.
    const int radio = InvoiceLoadRules::deliveryRadioOf(header.OrderUse);
    if (radio >= 0 && radio < m_orderTypes.size())
        m_orderTypes.at(radio)->setChecked(true);
    if (InvoiceLoadRules::remembersLoadedGoods(kind()))
        IDStuff_4EditWork = InvoiceLoadRules::loadedGoodsText(loadedGoods());
    m_rowPrices->PRO_ReadCounterpartyTerms(true);
    // followFirstRowStore reads the store of the current row, so the cursor has to stand on the
    // first one.
    MemTable_Work->First();
    if (!m_detail && !MemTable_Work->IsEmpty())
        followFirstRowStore();
}

void InvoiceFormBase::rememberLoaded()
{
    bool ok = false;
    IDAcc4LastWorkStuffInEditMode = Ed_IdAcc->text().trimmed().toInt(&ok);
    const std::optional<qint64> payable = InvoiceLoadRules::payableOf(Ed_Fee_Final->text());
    // Both values have to be readable for the amount to be kept. If only the amount is bad, the
    // account stays and the amount remains 0; if the account is bad, both end as 0.
    if (ok && payable) {
        FeeFinal4LastWorkStuffInEditMode = *payable;
        return;
    }
    if (!ok)
        IDAcc4LastWorkStuffInEditMode = 0;
    reportQuietly(std::runtime_error("The loaded counterparty or payable amount is not a number"),
                  m_detail ? u"خواندن حساب گذشته"_s : u"TForm_SaleStuff.Bit_ConfigClick"_s);
}

QList<qint64> InvoiceFormBase::loadedGoods()
{
    QList<qint64> goods;
    MemoryTable &rows = *MemTable_Work;
    // An edit or insert still open is posted first, so the goods of that row are read from a
    // finished record.
    if (rows.state() == MemoryTable::State::Edit || rows.state() == MemoryTable::State::Insert)
        rows.Post();
    // Read by position: walking the cursor would move the grid and the goods
    // details with it at every row.
    const int field = rows.fieldIndex(u"Id_Stuff"_s);
    // The field test stands in the loop condition: rows without that field give an empty list.
    for (int pos = 0; field >= 0 && pos < rows.RecordCount(); ++pos)
        goods << rows.valueAt(pos, field).toLongLong();
    return goods;
}

// The store box follows the first row's store; a store the box does not
// hold leaves its choice.
void InvoiceFormBase::followFirstRowStore()
{
    // The keys are gathered in box order, so a position in this list is also an index of the box:
    // with keys 3, 5 and 8, a row with store 5 selects index 1.
    QList<int> keys;
    for (int i = 0; i < StoreCombo->count(); ++i)
        keys << StoreCombo->itemData(i).toInt();
    const int at = InvoiceLoadRules::storeIndexOf(keys, MemTable_Work->value(u"StoreKeyNum"_s).toInt());
    if (at < 0)
        return;
    StoreCombo->setCurrentIndex(at);
    if (StoreCombo->currentIndex() != at && StoreCombo->count() > 0)
        StoreCombo->setCurrentIndex(StoreCombo->count() - 1);
}

// The row grid for the loaded invoice: titles, alignment, footers, the price
// format, the row to stand on, and the optional controls and columns a
// loaded invoice always offers.
void InvoiceFormBase::setUpRowGrid()
{
    // The footer stays off while the columns are exchanged and comes back once they carry their
    // footer settings.
    DBGrid_Work->setFooterVisible(false);
    QList<GridColumn> columns = DBGrid_Work->gridColumns();
    InvoiceLoadRules::setUpColumns(columns, SettingThisWorkStuff.RealNumber);
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
    // QLineEdit has no such property, so Qt stores it as a dynamic one: the edit's own text is not
    // formatted by it, and code that needs the format has to read it back.
    edit("DBNumberEditEh1")->setProperty("displayFormat", InvoiceLoadRules::priceFormat(SettingThisWorkStuff.RealNumber));
    // New work has "0" here from Bit_ConfigClick, so the cursor is not moved; an opener that wants
    // a certain row writes its id into this carrier.
    const QString rowId = edit("Ed_IDRow_4EditDoc")->text();
    if (rowId != QLatin1String("0") && !rowId.isEmpty())
        MemTable_Work->Locate(u"Id"_s, rowId.toLongLong());
    // This enables but does not show: a control that the settings have hidden stays hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_SallerID, RzCheckBox_402, Ed_SallerName, Ed_Trans,
                                                       Ed_DriverCarName, Ed_DistributionName, Ed_CarNum,
                                                       RzCheckBox_403, MaskEdit_Payment, Bit_MinusPluss})
        w->setEnabled(true);
    if (!m_detail)
        for (QWidget *w : {Bit_InsFromCallerID, Bit_CopyWorkStuff, Bit_PhoneAdd})
            w->setEnabled(true);
}

// A stored invoice in the plain form ends in an empty row, where the cursor
// waits in the index column.
void InvoiceFormBase::appendEmptyLastRow()
{
    MemTable_Work->Last();
    // The hidden button adds the row through Bit_AddNullRowClick. Last() follows once more so that
    // the cursor ends on the added row and not on the last stored one.
    if (MemTable_Work->RecNo() == MemTable_Work->RecordCount())
        Bit_AddNullRow->click();
    MemTable_Work->Last();
    DBGrid_Work->setCurrentField(u"Shakhes"_s);
}

// A new detail invoice that copies rows only takes the cost-centre and
// project switches of the hub's current account.
void InvoiceFormBase::takeAccountCentres()
{
    for (const char *name : {"Ed_NameCostCentral", "Ed_NameProjectCentral", "RzCheckBox_406", "RzCheckBox_407"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(false);
    // Taken as a copy; without an account hub a default-made account stands in, and its switch
    // values are used.
    const TMain1Acc account = m_services.ctx.accounts ? m_services.ctx.accounts->record().Main1Acc : TMain1Acc();
    const struct
    {
        const char *flag;
        qint16 value;
        const char *name;
        const char *box;
    } centres[] = {{"Ed_CostCentral", account.CostCentral, "Ed_NameCostCentral", "RzCheckBox_406"},
                   {"Ed_ProjectCentral", account.ProjectCentral, "Ed_NameProjectCentral", "RzCheckBox_407"}};
    for (const auto &c : centres) {
        edit(c.flag)->setText(QString::number(c.value));
        // With CostCentral at 11 and ProjectCentral at 10, both numbers go into their flag edits,
        // but only the cost-centre name and box are enabled and shown.
        if (c.value != 11)
            continue;
        for (const char *name : {c.name, c.box}) {
            QWidget *w = findChild<QWidget *>(QLatin1String(name));
            w->setEnabled(true);
            w->show();
        }
    }
}

void InvoiceFormBase::Bit_AddNullRowClick()
{
    m_lineEntry->Bit_AddNullRowClick();
}

// The goods-details box shows the current row's stock in both units and
// its level-1, average, last purchase and last sale prices.
void InvoiceFormBase::MemTable_WorkAfterScroll()
{
    auto *unit1 = findChild<QLabel *>(u"DBText_ValueUnit01"_s);
    auto *unit2 = findChild<QLabel *>(u"DBText_ValueUnit02"_s);
    const MemoryTable &rows = *MemTable_Work;
    // Runs on the table's signals and also straight from Bit_ConfigClick, so a closed or empty
    // table has to be ruled out before a value is read.
    const bool row = rows.Active() && !rows.IsEmpty();
    const bool stock = row && rows.hasField(u"NowStoreUnit01"_s);
    unit1->setText(stock ? QString::number(rows.value(u"NowStoreUnit01"_s).toDouble()) : QString());
    unit2->setText(stock ? QString::number(rows.value(u"NowStoreUnit02"_s).toDouble()) : QString());
    if (!row)
        return;
    // A field that the rows do not have gives an invalid QVariant, which GoodsDetailsText turns
    // into "0".
    const auto field = [&rows](const QString &name) { return rows.hasField(name) ? rows.value(name) : QVariant(); };
    findChild<QLabel *>(u"RzLabel_Fee4Lv1"_s)->setText(GoodsDetailsText::price(field(u"Fee4Lv1"_s)));
    findChild<QLabel *>(u"RzLabel_FeeAVG"_s)->setText(GoodsDetailsText::average(field(u"FeeAVG"_s)));
    findChild<QLabel *>(u"RzLabel_FeeLastBuy"_s)->setText(GoodsDetailsText::price(field(u"FeeLastBuy"_s)));
    findChild<QLabel *>(u"RzLabel_FeeLastSale"_s)->setText(GoodsDetailsText::price(field(u"FeeLastSale"_s)));
}

// ---------------------------------------------------------------- commands

QWidget *InvoiceFormBase::firstShowing(std::initializer_list<QWidget *> candidates, bool needEnabled)
{
    // The order of the candidates is the order of preference. isVisible() is false for a control
    // on a tab page that is not in front, so the focus is not sent there.
    for (QWidget *w : candidates)
        if (w && w->isVisible() && (!needEnabled || w->isEnabled()))
            return w;
    return nullptr;
}

QWidget *InvoiceFormBase::newFocusTarget() const
{
    // With SelectedAcc at 11 the header fields are passed over and entry starts in the grid;
    // FormShow gives the same setting to the engine.
    if (SettingThisWorkStuff.SelectedAcc == 11)
        return DBGrid_Work;
    // Being enabled is not asked for: the target is chosen before the engine's call, when the
    // fields may still be disabled.
    QWidget *target = firstShowing({Ed_PaperNum, MaskDate, Ed_Code, Ed_NameAcc, DBGrid_Work}, false);
    return target ? target : DBGrid_Work;
}

QWidget *InvoiceFormBase::editFocusTarget() const
{
    // The paper number and the date count only when enabled; after them the code, the name and the
    // grid need only be visible. The grid is the last resort, so the result is not null.
    if (QWidget *w = firstShowing({Ed_PaperNum, MaskDate}, true))
        return w;
    QWidget *target = firstShowing({Ed_Code, Ed_NameAcc, DBGrid_Work}, false);
    return target ? target : DBGrid_Work;
}

void InvoiceFormBase::Bit_NewClick()
{
    trace(u"New01"_s);
    trace(u"New02"_s);
    EntryFormControls c = engineControls();
    c.FocusObj = newFocusTarget();
    trace(u"New03"_s);
    toEngine();
    m_engine.PRO_BitNew_SaveDoc(c, m_state);
    fromEngine();
    // An enabled save button shows that the engine has really started entry; only then does the
    // hint about paging through invoices go away.
    if (Bit_Save->isEnabled())
        Label_305->hide();
    followPrint();
    trace(u"New04"_s);
    // Comes after the engine's call, which can run Bit_ConfigClick and with it PRO_CleanAll;
    // values set earlier could be cleared again.
    if (m_header)
        m_header->newInvoice();
    newInvoiceSteps();
}

void InvoiceFormBase::Bit_EditClick()
{
    // Without a stored id and number there is nothing to edit, so a click on a blank form has no
    // effect.
    if (!holdsId(edit("Ed_IdMain")) || !holdsId(edit("Ed_IDWokInput")))
        return;
    EntryFormControls c = engineControls();
    c.FocusObj = editFocusTarget();
    toEngine();
    m_engine.PRO_BitEdit_SaveDoc(c, m_state, DetailsThisWorkStuff.IDMain_4Work_OnIt, false);
    fromEngine();
    // Takes the stored rounding line away, but only once the engine has entered editing; a refused
    // edit leaves the shown payable as it was stored.
    if (Bit_Save->isEnabled())
        m_arithmetic->PRO_DelOrAdd_Fee4RoundInMinusPluss(2);
    // A saved invoice in entry may still be printed.
    if (!DetailsThisWorkStuff.Ts4_NewWork && Bit_Save->isEnabled())
        Bit_Print->setEnabled(InvoiceFormStates::buttonsOf(InvoiceFormStates::State::EditEntry).print);
    // Stands last so that Bit_PrintMulti takes over the print state that was set just above.
    followPrint();
}

void InvoiceFormBase::Bit_CancelClick()
{
    toEngine();
    // A false result means that the entry goes on; the form is then neither closed nor are its
    // print buttons touched.
    const bool cancelled = m_engine.PRO_BitCancel_SaveDoc(engineControls(), kind(), true);
    fromEngine();
    if (!cancelled)
        return;
    // A standalone form opened on a stored invoice closes with the cancel; a new invoice, or a
    // form in a host, stays open. The flag is read after fromEngine and so is the engine's latest.
    if (parentWidget() == nullptr && !DetailsThisWorkStuff.Ts4_NewWork) {
        close();
        return;
    }
    followPrint();
}

void InvoiceFormBase::Bit_ExitClick()
{
    if (parentWidget() == nullptr)
        close();
}

// ---------------------------------------------------------------- keys, close

// The plain form's Ctrl keys while an invoice is entered: Ctrl+Space the
// customer club when its button can be pressed (and then no other Ctrl
// key), else Ctrl+S a new counterparty account.
bool InvoiceFormBase::ctrlKey(const QKeyEvent *event)
{
    // The keypad bit is masked out before the comparison, and the rest has to be Ctrl alone, so
    // Ctrl+Shift+S is not taken.
    if (m_detail || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier || !Panel_Work->isEnabled())
        return false;
    if (usable(Bit_PhoneAdd)) {
        if (event->key() != Qt::Key_Space)
            return false;
        Bit_PhoneAdd->click();
        return true;
    }
    if (event->key() != Qt::Key_S || !EntryControlTests::usable(Bit_CreateAcc))
        return false;
    Bit_CreateAcc->click();
    return true;
}

// The price list, the additions and deductions and the last prices keep
// their keys while one of them is showing.
bool InvoiceFormBase::panelShowing() const
{
    // Looked up by name because not all of these panels need exist yet; a missing one counts as
    // hidden.
    for (const char *name : {"ListBox_FeeView", "RzPanel_PlussMinus", "RzPanel4LastFee"})
        if (const QWidget *w = findChild<QWidget *>(QLatin1String(name)); w && w->isVisible())
            return true;
    return false;
}

void InvoiceFormBase::keyPressEvent(QKeyEvent *event)
{
    // The base class ignores a key it has no use for, and the event then travels on to the parent
    // widget; a blocked form thus leaves its keys to the host.
    if (!DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey || panelShowing()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (ctrlKey(event)) {
        event->accept();
        return;
    }
    const int key = engineKeyOf(event->key());
    // F4 is mapped for the engine, so without the modifier test Alt+F4 would start a new invoice;
    // Shift+F5 does not save for the same reason.
    if (key == 0 || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The current row and the totals are fresh before the save starts.
    if (event->key() == Qt::Key_F5)
        Bit_FeeRowAndFinal->click();
    int engineKey = key;
    toEngine();
    m_engine.PRO_KeyDown_InForm_SaveDoc(engineControls(), m_state, engineKey, SettingThisWorkStuff.SaveFromGrid);
    fromEngine();
    followPrint();
    // Accepted whether or not the engine acted on the key, so the host does not answer the same
    // press again.
    event->accept();
}

// The form asks nothing on close: the host guards unsaved work. Its size
// is kept under its menu code and its tables are closed.
void InvoiceFormBase::closeEvent(QCloseEvent *event)
{
    if (m_services.env)
        m_services.env->pro().PRO_SaveSettingForm(this, quint32(FormNUpMenu));
    // The footers and the template panel work on the tables closed below, so they are put away
    // first.
    DBGrid_Work->setFooterVisible(false);
    RzPanel_PlussMinus->grid()->setFooterVisible(false);
    Panel_TmpDesc->leave();
    MemTable_Work->Close();
    MemTable_Detail01WorkStuff->Close();
    MemTable4_RowSubWorkStuff->Close();
    DataSet4_AV_ReportStore.Close();
    QWidget::closeEvent(event);
}

QString InvoiceFormBase::settlementDialogClass() const
{
    // Only the class name is worked out here, from the twin and the program folder; no dialog is
    // made.
    return InvoiceSettlementDialog::classFor(m_detail, m_services.programFolder);
}
