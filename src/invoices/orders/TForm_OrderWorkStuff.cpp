/*
 * Runs the purchase order form: it builds its widgets in code, loads and edits one order in three
 * memory tables (goods rows, addition lines, cars) and saves it with its voucher rows. New, edit,
 * cancel and function keys go to a shared document engine, and the form copies its document state
 * into m_state before such a call and back after it. PRO_FeeFinalWork recomputes the tables and
 * leaves the totals in Details4_PrivateOrderWork, where the labels and the voucher read them.
 * Saving runs checks, fills a request with callbacks, lets FinalSave work and only then adopts the
 * new ids.
 */
#include "invoices/orders/TForm_OrderWorkStuff.h"

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "database/vocabulary/InvoiceVoucherTexts.h"
#include "database/vocabulary/OrderPaymentWays.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/CarCombos.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryFormFiller.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveTrace.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "invoices/arithmetic/AdditionLinesPanel.h"
#include "invoices/header/HeaderKeyCodes.h"
#include "invoices/lines/GoodsLineFill.h"
#include "invoices/orders/OrderRowTables.h"
#include "invoices/save/InvoiceRowWriters.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The document kind used when the opener names none.
constexpr int kOrderBuy = 73;
// Compared with the user's SeparationDoc4Acc setting when the voucher rows are built.
constexpr int kSeparated = 11;
constexpr int kNoVoucher = 10;
// Stands for "no due date" in the date edits and in the saved header, and serves as the lower end
// of the balance period in showBalance.
const QString kNoDate = u"1300/01/01"_s;

// The form keys the engine acts on (Windows key codes): Esc, PgUp, PgDn,
// F2, F4, F5, F7 and F11.
bool engineKey(int key)
{
    return key == 27 || key == 33 || key == 34 || key == 113 || key == 115 || key == 116 || key == 118 || key == 122;
}

// A missing edit, empty text or text that is not a whole number gives 0, which the callers read as
// "no id". So "12a" is 0, not 12.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit ? edit->text().trimmed().toLongLong(&ok) : 0;
    return ok ? n : 0;
}

QString separated(qint64 amount)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(amount));
}

// A value of 0 or less, or one the list does not hold, leaves nothing selected, since findData
// answers -1 for an unknown value.
void selectData(QComboBox *box, qint64 value)
{
    box->setCurrentIndex(value > 0 ? box->findData(value) : -1);
}

// The inverse of selectData: no selection reads as 0, so an unset choice survives loading and
// saving as 0.
qint64 chosen(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentData().toLongLong() : 0;
}

QList<GridColumn> rowColumns()
{
    QList<GridColumn> c{GridColumn::of("Shakhes", u"کالا|شاخص"_s, 60, true),
                        GridColumn::of("StuffDesc", u"کالا|شرح"_s, 200),
                        GridColumn::of("ValueUnit02", u"واحد کل|مقدار"_s, 60),
                        GridColumn::of("NameUnit02", u"واحد کل|نام"_s, 50, true),
                        GridColumn::of("ValueUnit01", u"واحد جزء|مقدار"_s, 60),
                        GridColumn::of("NameUnit01", u"واحد جزء|نام"_s, 50, true),
                        GridColumn::of("Fee", u"خرید|بهای واحد"_s, 90),
                        GridColumn::of("FeeTrueRow", u"خرید|جمع"_s, 100, true),
                        GridColumn::of("FeeOut", u"فروش|بهای واحد"_s, 90),
                        GridColumn::of("FeeOutTrueRow", u"فروش|جمع"_s, 100, true),
                        GridColumn::of("Serial", u"شماره سریال"_s, 80),
                        GridColumn::of("RowDesc", u"توضیح"_s, 100),
                        GridColumn::of("ProfitLosses_AVG_Cent", u"سود و زیان|میانگین خرید|درصد"_s, 60, true),
                        GridColumn::of("ProfitLosses_AVG_Fee", u"سود و زیان|میانگین خرید|بها"_s, 80, true),
                        GridColumn::of("ProfitLosses_LastBuy_Cent", u"سود و زیان|آخرین خرید|درصد"_s, 60, true),
                        GridColumn::of("ProfitLosses_LastBuy_Fee", u"سود و زیان|آخرین خرید|بها"_s, 80, true)};
    // Columns whose name starts with Fee show grouped digits. Of these only the read-only ones,
    // FeeTrueRow and FeeOutTrueRow, get a footer sum; adding up the unit prices Fee and FeeOut
    // would mean nothing.
    for (GridColumn &col : c) {
        if (col.FieldName.startsWith(u"Fee"_s)) {
            col.DisplayFormat = u"###,"_s;
            if (col.ReadOnly)
                col.FooterKind = GridColumn::Footer::Sum;
        }
        // The profit columns, the serial and the row description are part of the grid but start
        // hidden.
        col.Visible = !col.FieldName.startsWith(u"Profit"_s) && col.FieldName != u"Serial"_s
                      && col.FieldName != u"RowDesc"_s;
    }
    return c;
}

QList<GridColumn> carColumns()
{
    // The type name is read-only because it comes from the car type list through Bit_AddCarClick
    // and chooseCarType, which set the type's id along with it.
    return {GridColumn::of("CarPlaque", u"خودرو|شماره پلاک"_s, 100),
            GridColumn::of("CarTypeName", u"خودرو|نوع"_s, 100, true),
            GridColumn::of("CarDriverName", u"خودرو|نام راننده"_s, 140),
            GridColumn::of("CarDriversTel", u"خودرو|شماره همراه"_s, 100),
            GridColumn::of("ValueUnit02", u"واحد کل|مقدار"_s, 60),
            GridColumn::of("NameUnit02", u"واحد کل|نام"_s, 50, true),
            GridColumn::of("ValueUnit01", u"واحد جزء|مقدار"_s, 60),
            GridColumn::of("NameUnit01", u"واحد جزء|نام"_s, 50, true)};
}

// A car line that names no plate, driver or telephone carries nothing.
bool blankCar(const MemoryTable &cars, int pos)
{
    // The type and the quantities do not count: a line with a car type and 20 units but no plate,
    // driver or telephone is still blank, and passesSaveChecks deletes it. A field the table lacks
    // is treated as empty.
    for (const char *field : {"CarPlaque", "CarDriverName", "CarDriversTel"}) {
        const int f = cars.fieldIndex(QString::fromLatin1(field));
        if (f >= 0 && !cars.valueAt(pos, f).toString().trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

TForm_OrderWorkStuff::TForm_OrderWorkStuff(InvoiceFormServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_engine(services.ctx)
{
    setWindowTitle(u"سفارش کالا - سفارش اولیه"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The tables must exist before buildUi, because buildAdditions hands a reference to the
    // additions table to its panel, and connectAll then connects to signals of the goods table.
    MemTable_Work = std::make_unique<MemoryTable>();
    MemTable_Detail01WorkStuff = std::make_unique<MemoryTable>();
    MemTable_Detail02WorkStuff = std::make_unique<MemoryTable>();
    buildUi();
    connectAll();
    resize(1000, 660);
}

// The panel computes when it loses the focus; it goes while the tables are there.
TForm_OrderWorkStuff::~TForm_OrderWorkStuff()
{
    // The unique_ptr members die right after this body, and QWidget deletes its children only
    // after that. Left to QWidget, the panel would outlive the additions table it refers to.
    delete RzPanel_PlussMinus;
}

// ---------------------------------------------------------------- layout

QLabel *TForm_OrderWorkStuff::label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// The object name given here is the key that edit() searches by, so names must be unique within
// the form. A maxLength of 0 or less sets no limit.
QLineEdit *TForm_OrderWorkStuff::lineEdit(const char *name, QWidget *parent, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QPushButton *TForm_OrderWorkStuff::button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // In a dialog Qt makes push buttons auto-default, and Enter in a field would then press one.
    // Here Enter has to walk the header fields instead.
    b->setAutoDefault(false);
    return b;
}

// Looks through the whole widget tree, hidden carriers included, and answers null for an unknown
// name. Most callers use the result directly, so renaming a field means changing each place that
// names it.
QLineEdit *TForm_OrderWorkStuff::edit(const char *name) const
{
    return findChild<QLineEdit *>(QLatin1String(name));
}

void TForm_OrderWorkStuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // Created without a parent; the scroll area takes ownership in setWidget below.
    Panel_Work = new QWidget;
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->addWidget(buildHeader());
    work->addWidget(buildDestination());
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setMinimumHeight(140);
    work->addWidget(DBGrid_Work, 2);
    auto *carBar = new QHBoxLayout;
    carBar->addWidget(label(u"نوع خودرو :"_s, Panel_Work));
    RzCombo_CarType = new QComboBox(Panel_Work);
    RzCombo_CarType->setObjectName(u"RzCombo_CarType"_s);
    carBar->addWidget(RzCombo_CarType);
    Bit_AddCar = button("Bit_AddCar", u"خودرو تازه"_s, Panel_Work);
    carBar->addWidget(Bit_AddCar);
    carBar->addStretch(1);
    work->addLayout(carBar);
    DBGrid_Details02 = new DBGridEh(Panel_Work);
    DBGrid_Details02->setObjectName(u"DBGrid_Details02"_s);
    DBGrid_Details02->setMinimumHeight(80);
    work->addWidget(DBGrid_Details02, 1);
    work->addWidget(buildFoot());
    // Only the document panel scrolls. The button bar is added to the outer layout, so it stays in
    // view however small the window is.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"ScrollBox_Work"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(Panel_Work);
    layout->addWidget(scroll, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(buildCarriers());
    // Comes last because the panel's extra button is placed in Panel4Object, which buildCarriers
    // creates.
    buildAdditions();
}

QWidget *TForm_OrderWorkStuff::buildHeader()
{
    auto *header = new QWidget(Panel_Work);
    auto *h = new QGridLayout(header);
    // Accepts digits or nothing at all. Validators restrict typing only; text set by the program
    // passes unchecked.
    const auto digits = [](QLineEdit *e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), e));
    };
    h->addWidget(label(u"ش. قطعی :"_s, header), 0, 0);
    auto *decisive = lineEdit("Ed_DecisiveNum", header);
    decisive->setReadOnly(true);
    h->addWidget(decisive, 0, 1);
    h->addWidget(label(u"شناسه :"_s, header), 0, 2);
    auto *number = lineEdit("Ed_IDWokInput", header);
    number->setReadOnly(true);
    digits(number);
    h->addWidget(number, 0, 3);
    h->addWidget(label(u"ش. حواله :"_s, header), 0, 4);
    Ed_PaperNum = lineEdit("Ed_PaperNum", header, 10);
    digits(Ed_PaperNum);
    h->addWidget(Ed_PaperNum, 0, 5);
    h->addWidget(label(u"تاريخ :"_s, header), 0, 6);
    MaskDate = lineEdit("MaskDate", header);
    // With this mask text() keeps the slashes, so a complete date such as 1403/05/12 is 10
    // characters long, while an empty field still gives "//".
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    h->addWidget(MaskDate, 0, 7);

    // Builds one party row: code, name, address, balance check box and balance label. Seller and
    // buyer share it, so they differ only in grid row, caption and object names.
    const auto party = [&](int row, const QString &caption, const char *code, const char *name, const char *address,
                           const char *balance, const char *box) {
        h->addWidget(label(caption, header), row, 0);
        auto *c = lineEdit(code, header);
        c->setReadOnly(true);
        h->addWidget(c, row, 1);
        auto *n = lineEdit(name, header);
        n->setReadOnly(true);
        h->addWidget(n, row, 2, 1, 2);
        h->addWidget(label(u"نشانی"_s, header), row, 4);
        h->addWidget(lineEdit(address, header, 50), row, 5);
        auto *check = new QCheckBox(u"وضعيت حساب :"_s, header);
        check->setObjectName(QLatin1String(box));
        h->addWidget(check, row, 6);
        auto *fee = new QLabel(u"0"_s, header);
        fee->setObjectName(QLatin1String(balance));
        h->addWidget(fee, row, 7);
        // The code and name edits are read-only, so typing cannot change them. The filter sends
        // their keys to partyKey, which opens the account picker instead.
        c->installEventFilter(this);
        n->installEventFilter(this);
    };
    party(1, u"فروشنده:"_s, "Ed_ShakhesSeller", "Ed_NameSeller", "Ed_AddressSeller", "Label_ViewSellerFee",
          "RzCheckBox_SellerFee");
    party(2, u"خریدار:"_s, "Ed_ShakhesBuyer", "Ed_NameBuyer", "Ed_AddressBuyer", "Label_ViewBuyerFee",
          "RzCheckBox_BuyerFee");
    // The lambdas create the widgets under their names, and the members are bound by looking those
    // names up again. A name must therefore be the same in both places, or the member is null.
    Ed_ShakhesSeller = header->findChild<QLineEdit *>(u"Ed_ShakhesSeller"_s);
    Ed_NameSeller = header->findChild<QLineEdit *>(u"Ed_NameSeller"_s);
    Ed_ShakhesBuyer = header->findChild<QLineEdit *>(u"Ed_ShakhesBuyer"_s);
    Ed_NameBuyer = header->findChild<QLineEdit *>(u"Ed_NameBuyer"_s);

    // Builds one payment row: the list of ways, a check box and the due date. The check box
    // decides on saving whether the date counts; see fillRequest.
    const auto payment = [&](int row, const QString &caption, const char *list, const QString &dueCaption,
                             const char *box, const char *date) {
        h->addWidget(label(caption, header), row, 0);
        auto *combo = new QComboBox(header);
        combo->setObjectName(QLatin1String(list));
        h->addWidget(combo, row, 1, 1, 2);
        auto *check = new QCheckBox(dueCaption, header);
        check->setObjectName(QLatin1String(box));
        h->addWidget(check, row, 4);
        auto *due = lineEdit(date, header);
        due->setInputMask(u"9999/99/99;_"_s);
        h->addWidget(due, row, 5);
    };
    payment(3, u"روش خرید:"_s, "RzCombo_PaymentBuy", u"سررسید خرید:"_s, "RzCheckBox_PaymentBuy",
            "MaskEdit_PaymentBuy");
    payment(4, u"روش فروش:"_s, "RzCombo_PaymentSale", u"سررسید فروش:"_s, "RzCheckBox_PaymentSale",
            "MaskEdit_PaymentSale");
    RzCombo_PaymentBuy = header->findChild<QComboBox *>(u"RzCombo_PaymentBuy"_s);
    RzCombo_PaymentSale = header->findChild<QComboBox *>(u"RzCombo_PaymentSale"_s);
    RzCheckBox_PaymentBuy = header->findChild<QCheckBox *>(u"RzCheckBox_PaymentBuy"_s);
    RzCheckBox_PaymentSale = header->findChild<QCheckBox *>(u"RzCheckBox_PaymentSale"_s);
    MaskEdit_PaymentBuy = header->findChild<QLineEdit *>(u"MaskEdit_PaymentBuy"_s);
    MaskEdit_PaymentSale = header->findChild<QLineEdit *>(u"MaskEdit_PaymentSale"_s);
    return header;
}

QWidget *TForm_OrderWorkStuff::buildDestination()
{
    auto *box = new QWidget(Panel_Work);
    auto *d = new QGridLayout(box);
    d->addWidget(label(u"استان :"_s, box), 0, 0);
    RzCombo_State = new QComboBox(box);
    RzCombo_State->setObjectName(u"RzCombo_State"_s);
    d->addWidget(RzCombo_State, 0, 1);
    d->addWidget(label(u"شهر :"_s, box), 0, 2);
    RzCombo_City = new QComboBox(box);
    RzCombo_City->setObjectName(u"RzCombo_City"_s);
    d->addWidget(RzCombo_City, 0, 3);
    d->addWidget(label(u"گیرنده :"_s, box), 0, 4);
    d->addWidget(lineEdit("Ed_DestinationName", box, 100), 0, 5);
    d->addWidget(label(u"تلفن :"_s, box), 0, 6);
    d->addWidget(lineEdit("Ed_DestinationTel", box, 20), 0, 7);
    d->addWidget(label(u"کد پستی :"_s, box), 1, 0);
    d->addWidget(lineEdit("Ed_DestinationPostcode", box, 10), 1, 1);
    d->addWidget(label(u"شناسه ملی :"_s, box), 1, 2);
    d->addWidget(lineEdit("Ed_DestinationMelicode", box, 12), 1, 3);
    d->addWidget(label(u"شماره اقتصادی :"_s, box), 1, 4);
    d->addWidget(lineEdit("Ed_DestinationEcoCode", box, 15), 1, 5);
    d->addWidget(label(u"نشانی:"_s, box), 2, 0);
    d->addWidget(lineEdit("Ed_DestinationAddress", box, 500), 2, 1, 1, 5);
    d->addWidget(label(u"توضيح :"_s, box), 3, 0);
    Ed_Explan = lineEdit("Ed_Explan", box, 100);
    d->addWidget(Ed_Explan, 3, 1, 1, 5);
    // Disabled for the user: loading an order ticks it and PRO_CleanHeader unticks it. Its caption
    // also goes into the voucher rows as the marketer's caption, so changing the text here changes
    // that too.
    RzCheckBox_Saller = new QCheckBox(u"بازاریاب :"_s, box);
    RzCheckBox_Saller->setObjectName(u"RzCheckBox_Saller"_s);
    RzCheckBox_Saller->setEnabled(false);
    d->addWidget(RzCheckBox_Saller, 3, 6);
    auto *marketer = lineEdit("Ed_SallerName", box);
    marketer->setReadOnly(true);
    d->addWidget(marketer, 3, 7);
    return box;
}

QWidget *TForm_OrderWorkStuff::buildFoot()
{
    auto *foot = new QWidget(Panel_Work);
    auto *v = new QVBoxLayout(foot);
    v->setContentsMargins(0, 0, 0, 0);
    auto *f = new QHBoxLayout;
    v->addLayout(f);
    // Adds a caption and a label starting at 0 and answers the label, so that showTotals can
    // refill it through the member.
    const auto total = [&](const QString &caption, const char *name) {
        f->addWidget(label(caption, foot));
        auto *l = new QLabel(u"0"_s, foot);
        l->setObjectName(QLatin1String(name));
        f->addWidget(l);
        return l;
    };
    Label_Fee_Grid = total(u"جمع خرید :"_s, "Label_Fee_Grid");
    Label_Fee_OutGrid = total(u"جمع فروش :"_s, "Label_Fee_OutGrid");
    Lab_FeePluss = total(u"جمع اضافات :"_s, "Lab_FeePluss");
    Lab_FeeMinus = total(u"جمع کسورات :"_s, "Lab_FeeMinus");
    f->addWidget(label(u"قابل پرداخت :"_s, foot));
    Ed_Fee_Final = lineEdit("Ed_Fee_Final", foot);
    Ed_Fee_Final->setReadOnly(true);
    f->addWidget(Ed_Fee_Final);
    v->addWidget(buildItemPanel(foot));
    return foot;
}

// The current row's goods item: its stock in both units and its prices.
QWidget *TForm_OrderWorkStuff::buildItemPanel(QWidget *parent)
{
    Group_501 = new QGroupBox(u"جزئیات کالا"_s, parent);
    Group_501->setObjectName(u"Group_501"_s);
    auto *g = new QHBoxLayout(Group_501);
    // Each value label is named "DBText_" plus the field's name, for example DBText_FeeAVG, and
    // showItem finds it again by that name.
    for (const ItemField &field : itemFields()) {
        g->addWidget(label(field.caption, Group_501));
        auto *value = new QLabel(Group_501);
        value->setObjectName(u"DBText_"_s + field.name);
        g->addWidget(value);
    }
    g->addStretch(1);
    return Group_501;
}

// One list serves both buildItemPanel and showItem, so a field added here gets its label and its
// value together. The last member marks amounts, shown as whole rials with separators; the stock
// quantities are shown as plain numbers.
const QList<TForm_OrderWorkStuff::ItemField> &TForm_OrderWorkStuff::itemFields()
{
    static const QList<ItemField> fields{
        {u"NowStoreUnit01"_s, u"موجودی جزء :"_s, false}, {u"NowStoreUnit02"_s, u"موجودی کل :"_s, false},
        {u"Fee4Lv1"_s, u"قیمت فروش :"_s, true},          {u"FeeAVG"_s, u"میانگین خرید :"_s, true},
        {u"FeeLastBuy"_s, u"آخرین خرید :"_s, true},      {u"FeeLastSale"_s, u"آخرین فروش :"_s, true}};
    return fields;
}

// Runs when the goods table's cursor moves or a row changes. Without a row, or in a row without
// goods, the labels are emptied, so the previous item's stock and prices do not stay on screen.
void TForm_OrderWorkStuff::showItem()
{
    const MemoryTable &t = *MemTable_Work;
    const bool row = t.Active() && !t.IsEmpty() && MemoryTable::wholeNumberOf(t.value(u"Id_Stuff"_s)) > 0;
    for (const ItemField &field : itemFields()) {
        auto *value = Group_501->findChild<QLabel *>(u"DBText_"_s + field.name);
        if (!row || t.fieldIndex(field.name) < 0) {
            value->clear();
            continue;
        }
        const double number = t.value(field.name).toDouble();
        // qRound64 takes a half upwards for positive amounts, so 2.5 shows as 3, whereas the
        // order's own amounts round a half to the even neighbour. These figures are for display
        // only.
        value->setText(field.amount ? separated(qRound64(number)) : QString::number(number));
    }
}

QWidget *TForm_OrderWorkStuff::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *b = new QHBoxLayout(Panel_App);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخیره F5"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_MinusPluss = button("Bit_MinusPluss", u"اضافات و کسورات F7"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_FeeRowAndFinal = button("Bit_FeeRowAndFinal", u"محاسبه ردیف ها"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن"_s, Panel_App);
    for (QPushButton *w : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_MinusPluss, Bit_Print, Bit_FeeRowAndFinal,
                           Bit_Exit})
        b->addWidget(w);
    Label_305 = new QLabel(u"مرور"_s, Panel_App);
    Label_305->setObjectName(u"Label_305"_s);
    b->addWidget(Label_305);
    b->addStretch(1);
    return Panel_App;
}

// The hidden carriers of ids and flags, and the engine's hidden buttons.
QWidget *TForm_OrderWorkStuff::buildCarriers()
{
    // Whoever opens the form writes Ed_Id_InputDoc, Ed_IdMain and Ed_TsEdit before the first show,
    // when readOpenRequest reads them. Hiding the panel changes nothing for the code: findChild
    // still finds the edits, and click() works on a hidden button that is enabled.
    Panel4Object = new QWidget(this);
    Panel4Object->setObjectName(u"Panel4Object"_s);
    auto *c = new QHBoxLayout(Panel4Object);
    for (const char *name : {"Ed_Id_InputDoc", "Ed_IDACCSeller", "Ed_IDACCBuyer", "Ed_IdMain", "Ed_TsEdit",
                             "Ed_IdReference", "Ed_DestinationCityID", "Ed_PaymentTypeBuy", "Ed_PaymentTypeSale",
                             "Ed_Ts4Print", "Ed_IdStatus", "Ed_IDRow_4EditDoc", "Ed_SallerID", "Ed_SallerShakhes"})
        c->addWidget(lineEdit(name, Panel4Object));
    Bit_Config = button("Bit_Config", QString(), Panel4Object);
    Bit_AddNullRow = button("Bit_AddNullRow", QString(), Panel4Object);
    c->addWidget(Bit_Config);
    c->addWidget(Bit_AddNullRow);
    Panel4Object->hide();
    return Panel4Object;
}

void TForm_OrderWorkStuff::buildAdditions()
{
    AdditionLinesPanel::Hooks h;
    // The argument has no effect, since PRO_FeeFinalWork recomputes the whole order either way.
    h.computeAll = [this] { PRO_FeeFinalWork(false); };
    // The percentages of a line are taken of the goods sum, so the line uses Fee_Grid as the last
    // full computation left it.
    h.computeCurrent = [this] {
        OrderRowTables::computeLine(*MemTable_Detail01WorkStuff, Details4_PrivateOrderWork.Fee_Grid);
    };
    // Answers true only when the user picked an account with a valid id. Without an account hub,
    // or when the picker was left without a choice, chosen stays untouched.
    h.pickAccount = [this](const QString &keyText, InvoiceAdditionLine &chosen) {
        AccountHub *hub = m_services.ctx.accounts;
        if (!hub)
            return false;
        AccountHub::PickRequest request;
        request.keyText = keyText;
        request.visible = 1;
        hub->PRO_Views_Acc(request);
        if (!hub->SelectNewRow_From_ViewForms)
            return false;
        const TMain1Acc &a = hub->record().Main1Acc;
        chosen.Id_Acc = a.IdAcc;
        chosen.Shakhes = a.ShakhesAcc;
        chosen.NameAcc = a.Nm4Acc;
        chosen.Ts4Tafsili = a.Ts4Tafsili;
        return chosen.Id_Acc > 0;
    };
    // An order does nothing for this hook, but the panel is still given something to call.
    h.counterpartySide = [](InvoiceAdditionLine &) {};
    h.error = [this](const QString &text) { error(text); };
    h.leave = [this] { Ed_Explan->setFocus(); };
    RzPanel_PlussMinus = new AdditionLinesPanel(Panel_Work, *MemTable_Detail01WorkStuff, InvoiceTwin::Plain, h);
    RzPanel_PlussMinus->hide();
    QPushButton *addNull = button("Bit_AddNull4MinusPluss", QString(), Panel4Object);
    Panel4Object->layout()->addWidget(addNull);
    connect(addNull, &QPushButton::clicked, RzPanel_PlussMinus, &AdditionLinesPanel::Bit_AddNull4MinusPlussClick);
}

void TForm_OrderWorkStuff::connectAll()
{
    connect(Bit_New, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_NewClick);
    connect(Bit_Edit, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_EditClick);
    connect(Bit_Cancel, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_CancelClick);
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_SaveClick);
    // Both signals are needed: moving to another row and changing the current one, as when goods
    // are picked into it, each call for new item figures.
    connect(MemTable_Work.get(), &MemoryTable::currentChanged, this, &TForm_OrderWorkStuff::showItem);
    connect(MemTable_Work.get(), &MemoryTable::rowChanged, this, &TForm_OrderWorkStuff::showItem);
    connect(Bit_Print, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_PrintClick);
    connect(Bit_Exit, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_ExitClick);
    connect(Bit_Config, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_ConfigClick);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_AddNullRowClick);
    connect(Bit_AddCar, &QPushButton::clicked, this, &TForm_OrderWorkStuff::Bit_AddCarClick);
    connect(Bit_FeeRowAndFinal, &QPushButton::clicked, this, [this] { PRO_Calculate_FeeRow(true); });
    connect(Bit_MinusPluss, &QPushButton::clicked, this, [this] { RzPanel_PlussMinus->Bit_MinusPlussClick(DBGrid_Work); });
    // activated is sent only for a choice by the user, not for setCurrentIndex. Loading an order
    // can therefore select the state and fill the cities itself without this slot running too.
    connect(RzCombo_State, &QComboBox::activated, this, [this] { fillCities(int(chosen(RzCombo_State))); });
    connect(RzCombo_CarType, &QComboBox::activated, this, &TForm_OrderWorkStuff::chooseCarType);
    DBGrid_Work->installEventFilter(this);
    // The two party code edits are left out because buildHeader has already installed the filter
    // on them.
    for (QWidget *w : headerChain())
        if (w != Ed_ShakhesSeller && w != Ed_ShakhesBuyer)
            w->installEventFilter(this);
}

// ---------------------------------------------------------------- engine

EntryFormControls TForm_OrderWorkStuff::engineControls()
{
    // Collected afresh for each engine call. The result is the caller's own copy, so Bit_NewClick
    // and Bit_EditClick can set FocusObj in it without affecting later calls.
    EntryFormControls c;
    c.FormObj = this;
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.Edt_Shakh = Ed_ShakhesSeller;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Bit_FeeRowAndFinal = Bit_FeeRowAndFinal;
    c.Bitt_MinusPluss = Bit_MinusPluss;
    c.Label_ReView = Label_305;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = MemTable_Work.get();
    c.AdoDataSet_Doc = &DataSet_Work;
    return c;
}

// Must run before an engine call that reads m_state, with fromEngine after it; otherwise the form
// and the engine disagree on which order is open and whether it is new.
void TForm_OrderWorkStuff::toEngine()
{
    m_state.Ts_NewDoc = DetailsThisOrderWorkStuff.Ts4_NewWork;
    m_state.IDDoc_4Work = DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
    m_state.TableName = DetailsThisOrderWorkStuff.TableName;
    m_state.ID_Input = kind();
}

// The document kind is not taken back, as the form decides it. A negative id becomes 0 before the
// cast, because as an unsigned number it would turn into a huge id.
void TForm_OrderWorkStuff::fromEngine()
{
    DetailsThisOrderWorkStuff.Ts4_NewWork = m_state.Ts_NewDoc;
    DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = quint32(qMax<qint64>(0, m_state.IDDoc_4Work));
    DetailsThisOrderWorkStuff.TableName = m_state.TableName;
}

void TForm_OrderWorkStuff::error(const QString &text) const
{
    if (m_services.ctx.prompts.message)
        m_services.ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_OrderWorkStuff::report(const std::exception &e, const QString &where) const
{
    if (m_services.ctx.prompts.reportError)
        m_services.ctx.prompts.reportError(&e, true, QString(), where);
}

// ---------------------------------------------------------------- show

void TForm_OrderWorkStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show sets the form up. When it is hidden and shown again, as in a tab of a
    // host, the order being entered stays as it was.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// An existing order is opened only when Ed_IdMain holds an id and Ed_TsEdit is 1. So 512 with 1
// opens order 512, while 512 with 0, or 1 without an id, starts a new order. A kind that is
// missing or not above 0 becomes 73.
void TForm_OrderWorkStuff::readOpenRequest()
{
    bool ok = false;
    const int k = edit("Ed_Id_InputDoc")->text().trimmed().toInt(&ok);
    DetailsThisOrderWorkStuff.Id4_InputDoc = ok && k > 0 ? k : kOrderBuy;
    DetailsThisOrderWorkStuff.TableName = u"MainWorkOnStuff"_s;
    DetailsThisOrderWorkStuff.Ts4_NewWork = true;
    DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = 0;
    const qint64 id = numberIn(edit("Ed_IdMain"));
    if (id > 0 && numberIn(edit("Ed_TsEdit")) == 1) {
        DetailsThisOrderWorkStuff.Ts4_NewWork = false;
        DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = quint32(id);
    }
}

void TForm_OrderWorkStuff::fillPaymentWays()
{
    for (QComboBox *box : {RzCombo_PaymentBuy, RzCombo_PaymentSale}) {
        box->clear();
        for (const OrderPaymentWays::Way &w : OrderPaymentWays::all())
            box->addItem(w.name, w.id);
        // Qt selects the first item added to an empty list, which would look like a payment way
        // the user had chosen.
        box->setCurrentIndex(-1);
    }
}

void TForm_OrderWorkStuff::fillStates()
{
    // Lookup level 1 fills the states; fillCities uses level 2 together with the state's id.
    if (m_services.env)
        HubLookups(*m_services.env).PRO_Add2_CityStat_2Combo(RzCombo_State, 1, 0, 0, QString(), 0, QString(),
                                                              QString(), false);
    RzCombo_State->setCurrentIndex(-1);
    // The cities belong to a state, so with no state selected the list is empty.
    RzCombo_City->clear();
}

// A state id of 0 or less leaves an empty city list, so the cities of the previous state cannot be
// picked for the new one.
void TForm_OrderWorkStuff::fillCities(int stateId)
{
    RzCombo_City->clear();
    if (m_services.env && stateId > 0)
        HubLookups(*m_services.env).PRO_Add2_CityStat_2Combo(RzCombo_City, 2, stateId, 0, QString(), 0, QString(),
                                                             QString(), false);
    RzCombo_City->setCurrentIndex(-1);
}

void TForm_OrderWorkStuff::setUpGrids()
{
    DBGrid_Work->setGridColumns(rowColumns());
    DBGrid_Work->setTable(MemTable_Work.get());
    DBGrid_Work->setFooterVisible(true);
    DBGrid_Details02->setGridColumns(carColumns());
    DBGrid_Details02->setTable(MemTable_Detail02WorkStuff.get());
}

void TForm_OrderWorkStuff::FormShow()
{
    // The request is read first because the steps below, toEngine among them, depend on the order
    // id and the new-order flag it sets.
    readOpenRequest();
    PRO_CleanHeader();
    RzPanel_PlussMinus->hide();
    setUpGrids();
    // The lists are filled before the engine starts, since loading an order selects entries in
    // them, and selectData finds nothing in an empty list.
    fillStates();
    fillPaymentWays();
    RzCombo_CarType->clear();
    if (m_services.env)
        CarCombos(*m_services.env).PRO_CarType2Combo(0, RzCombo_CarType, false);
    toEngine();
    m_engine.PRO_OnShow_InForm_SaveDoc(engineControls(), m_state, DetailsThisOrderWorkStuff.Ts4_NewWork, false, 10,
                                       false);
    fromEngine();
    // Only a top-level window can be closed by its own button; Bit_ExitClick tests the same
    // condition.
    Bit_Exit->setVisible(parentWidget() == nullptr);
}

// Empties the header for a new order or before loading another. Ed_IdMain, Ed_TsEdit,
// Ed_Id_InputDoc and Ed_IDRow_4EditDoc are left alone, because they say what to open and which row
// to go to.
void TForm_OrderWorkStuff::PRO_CleanHeader()
{
    for (const char *name : {"Ed_DecisiveNum", "Ed_IDWokInput", "Ed_PaperNum", "Ed_ShakhesSeller", "Ed_NameSeller",
                             "Ed_AddressSeller", "Ed_ShakhesBuyer", "Ed_NameBuyer", "Ed_AddressBuyer",
                             "Ed_IdReference", "Ed_DestinationName", "Ed_DestinationTel", "Ed_DestinationPostcode",
                             "Ed_DestinationMelicode", "Ed_DestinationEcoCode", "Ed_DestinationAddress", "Ed_Explan",
                             "Ed_SallerName", "Ed_SallerShakhes", "Ed_Fee_Final"})
        edit(name)->clear();
    // These carriers hold ids and flags and are reset to 0 instead of being emptied.
    for (const char *name : {"Ed_IDACCSeller", "Ed_IDACCBuyer", "Ed_DestinationCityID", "Ed_PaymentTypeBuy",
                             "Ed_PaymentTypeSale", "Ed_Ts4Print", "Ed_IdStatus", "Ed_SallerID"})
        edit(name)->setText(u"0"_s);
    MaskDate->setText(m_services.ctx.app.Tarikh_Main);
    for (const char *name : {"Label_ViewSellerFee", "Label_ViewBuyerFee"})
        findChild<QLabel *>(QLatin1String(name))->setText(u"0"_s);
    RzCheckBox_PaymentBuy->setChecked(false);
    RzCheckBox_PaymentBuy->setText(u"سررسید خرید:"_s);
    MaskEdit_PaymentBuy->setText(kNoDate);
    RzCheckBox_PaymentSale->setChecked(false);
    RzCheckBox_PaymentSale->setText(u"سررسید فروش:"_s);
    MaskEdit_PaymentSale->setText(kNoDate);
    RzCombo_PaymentBuy->setCurrentIndex(-1);
    RzCombo_PaymentSale->setCurrentIndex(-1);
    RzCombo_State->setCurrentIndex(-1);
    RzCombo_City->clear();
    RzCheckBox_Saller->setChecked(false);
    // The amounts are reset together with the labels that show them, so neither can keep the
    // figures of the order shown before.
    Details4_PrivateOrderWork = {};
    for (QLabel *l : {Label_Fee_Grid, Label_Fee_OutGrid, Lab_FeePluss, Lab_FeeMinus})
        l->setText(u"0"_s);
    TS4_DatePayment_IsValued = false;
}

// ---------------------------------------------------------------- load

void TForm_OrderWorkStuff::loadRows()
{
    // For a new order the id is 0 and the same three procedures are called with it. Whatever they
    // throw is caught in Bit_ConfigClick.
    const qint64 id = DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
    ProcedureCaller &caller = m_services.ctx.caller;
    MemTable_Work->Close();
    MemTable_Work->load(caller.call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, id}, {u"@Id_WokInput"_s, 0},
                                                                 {u"@DecisiveNum"_s, 0},
                                                                 {u"@YearsID_In"_s, m_services.ctx.app.YearsID}}));
    MemTable_Detail01WorkStuff->Close();
    MemTable_Detail01WorkStuff->load(caller.call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, id}}));
    MemTable_Detail02WorkStuff->Close();
    MemTable_Detail02WorkStuff->load(caller.call(u"AV_ConfigDetail02WorkStuff"_s, {{u"@IdMain_In"_s, id}}));
}

// The shared filler knows one party and one due date, so it is given the seller's edits and the
// purchase due date. The header record it has read then goes to fillOrderFields for the rest,
// which is why the filler must run first.
void TForm_OrderWorkStuff::loadHeader()
{
    EntryFormFiller filler(m_services.ctx);
    EntryFormFiller::Controls c;
    c.Edt_IdMain = edit("Ed_IdMain");
    c.Edt_IDWokInput = edit("Ed_IDWokInput");
    c.Edt_PaperNum = Ed_PaperNum;
    c.MaskDate = MaskDate;
    c.Edt_IDAcc = edit("Ed_IDACCSeller");
    c.Edt_Shakhes = Ed_ShakhesSeller;
    c.Edt_NameAcc = Ed_NameSeller;
    c.Edt_DescAcc = edit("Ed_AddressSeller");
    c.Edt_Explan = Ed_Explan;
    c.Edt_Ts4Print = edit("Ed_Ts4Print");
    c.Edt_IdStatus = edit("Ed_IdStatus");
    c.MaskEdit_Payment = MaskEdit_PaymentBuy;
    c.Check_Payment = RzCheckBox_PaymentBuy;
    c.Lab_ViewAccFee = findChild<QLabel *>(u"Label_ViewSellerFee"_s);
    c.Edt_IDSallerOrCostTieCreate = edit("Ed_SallerID");
    c.Edt_SallerName = edit("Ed_SallerName");
    c.RzCheckBox_Saller = RzCheckBox_Saller;
    filler.PRO_FillForm_FromEditMain(c, DetailsThisOrderWorkStuff.IDMain_4Work_OnIt, kind(),
                                     [this](bool) { PRO_FeeFinalWork(true); }, true);
    fillOrderFields(filler.Main1WorkStuff());
    TS4_DatePayment_IsValued = true;
}

// What the filler leaves to the order: the buyer, the selling due date, the
// destination, the two payment ways and the reference.
void TForm_OrderWorkStuff::fillOrderFields(const TMain1WorkStuff &h)
{
    // A stored voucher id below 0 counts as no voucher.
    DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt = quint32(qMax<qint64>(0, h.ID_Doc));
    // The seller as the stored header names it, where the account side left
    // the edits empty.
    if (Ed_NameSeller->text().isEmpty() && h.Id_Acc > 0) {
        Ed_ShakhesSeller->setText(QString::number(h.ShakhesAcc));
        Ed_NameSeller->setText(h.NameAcc);
    }
    edit("Ed_DecisiveNum")->setText(QString::number(h.DecisiveNum));
    edit("Ed_IDACCBuyer")->setText(QString::number(h.Id_Acc02));
    Ed_ShakhesBuyer->setText(h.Id_Acc02 > 0 ? QString::number(h.shakhesAcc02) : QString());
    Ed_NameBuyer->setText(h.NameAcc02);
    edit("Ed_AddressBuyer")->setText(h.AccDesc02);
    showBalance(Party::Buyer, h.Id_Acc02);
    // A due date counts when it is a full 10 characters and is not kNoDate. So 1403/05/12 ticks
    // the box, while an empty text or 1300/01/01 leaves it unticked and puts kNoDate in the edit.
    const bool buyDue = h.WorkDate.trimmed().size() > 9 && h.WorkDate != kNoDate;
    RzCheckBox_PaymentBuy->setChecked(buyDue);
    MaskEdit_PaymentBuy->setText(buyDue ? h.WorkDate : kNoDate);
    const bool saleDue = h.WorkDate02.trimmed().size() > 9 && h.WorkDate02 != kNoDate;
    RzCheckBox_PaymentSale->setChecked(saleDue);
    MaskEdit_PaymentSale->setText(saleDue ? h.WorkDate02 : kNoDate);
    edit("Ed_IdReference")->setText(h.IdReference > 0 ? QString::number(h.IdReference) : QString());
    edit("Ed_DestinationName")->setText(h.DestinationName);
    edit("Ed_DestinationTel")->setText(h.DestinationTel);
    edit("Ed_DestinationPostcode")->setText(h.DestinationPostcode);
    edit("Ed_DestinationMelicode")->setText(h.DestinationMelicode);
    edit("Ed_DestinationEcoCode")->setText(h.DestinationEcoCode);
    edit("Ed_DestinationAddress")->setText(h.DestinationAddress);
    edit("Ed_DestinationCityID")->setText(QString::number(h.DestinationCityID));
    Details4_PrivateOrderWork.DestinationCityID = h.DestinationCityID;
    // The header stores only the city, so its state is looked up first. The order matters: select
    // the state, fill the cities of that state, then select the city; the city cannot be selected
    // before its list is filled.
    if (h.DestinationCityID > 0) {
        const DataSet city = m_services.ctx.caller.call(u"AV_City"_s, {{u"@ID_In"_s, qint64(h.DestinationCityID)}});
        if (!city.IsEmpty()) {
            selectData(RzCombo_State, city.value(u"StateID"_s).toLongLong());
            fillCities(int(chosen(RzCombo_State)));
            selectData(RzCombo_City, h.DestinationCityID);
        }
    }
    // The payment ways go into the amounts record, the hidden carriers and the lists alike. On
    // saving, the lists are what counts: fillRequest reads them back into the record.
    Details4_PrivateOrderWork.PaymentTypeBuy = h.PaymentTypeBuy;
    Details4_PrivateOrderWork.PaymentTypeSale = h.PaymentTypeSale;
    edit("Ed_PaymentTypeBuy")->setText(QString::number(h.PaymentTypeBuy));
    edit("Ed_PaymentTypeSale")->setText(QString::number(h.PaymentTypeSale));
    selectData(RzCombo_PaymentBuy, h.PaymentTypeBuy);
    selectData(RzCombo_PaymentSale, h.PaymentTypeSale);
    if (h.IDSaller > 0) {
        RzCheckBox_Saller->setChecked(true);
        edit("Ed_SallerShakhes")->setText(QString::number(h.IDSaller));
    }
}

// Loads the order the form points at (none for a new one): its rows,
// additions and deductions and cars, and for a saved order its header.
void TForm_OrderWorkStuff::Bit_ConfigClick()
{
    // The engine may have changed which order is open, so its state is taken over before anything
    // is cleared or loaded.
    fromEngine();
    PRO_CleanHeader();
    // The ids are zeroed before loadRows, which reads the order id from this record.
    if (DetailsThisOrderWorkStuff.Ts4_NewWork) {
        DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = 0;
        DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt = 0;
        edit("Ed_IDRow_4EditDoc")->setText(u"0"_s);
    }
    // The rows come before the header because the filler is given a callback that recomputes the
    // amounts over these tables. After a failure the error is reported and the steps below are
    // skipped.
    try {
        loadRows();
        if (!DetailsThisOrderWorkStuff.Ts4_NewWork)
            loadHeader();
    } catch (const std::exception &e) {
        report(e, u"TForm_OrderWorkStuff.Bit_ConfigClick"_s);
        return;
    }
    // PRO_CleanHeader has set the totals to zero, so they are computed anew here for both new and
    // stored orders.
    PRO_FeeFinalWork(true);
    m_state.IDDoc_4Work = DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
    // An opener can name the row to land on by its id; with none named, or 0, the first row
    // becomes current.
    const QString rowId = edit("Ed_IDRow_4EditDoc")->text();
    if (!rowId.isEmpty() && rowId != u"0"_s)
        MemTable_Work->Locate(u"id"_s, rowId.toLongLong());
    else
        MemTable_Work->First();
}

// ---------------------------------------------------------------- amounts

bool TForm_OrderWorkStuff::PRO_Calculate_FeeRow(bool Calulate_FeeFinal)
{
    // The flag exists for the callers' signature. Rows and totals are computed together, and the
    // result is false when that failed.
    Q_UNUSED(Calulate_FeeFinal)
    return PRO_FeeFinalWork(true);
}

// The one place where the form's totals are set. It is false when the tables cannot be read or an
// amount has no valid result. The totals on screen and in Details4_PrivateOrderWork then stay as
// they were, so a caller about to save must heed the result.
bool TForm_OrderWorkStuff::PRO_FeeFinalWork(bool TS4_CalcuAllRow)
{
    Q_UNUSED(TS4_CalcuAllRow)
    std::optional<OrderAmounts::Totals> totals;
    try {
        totals = OrderRowTables::recompute(*MemTable_Work, *MemTable_Detail01WorkStuff);
    } catch (const std::exception &e) {
        report(e, u"PRO_FeeFinalWork"_s);
        return false;
    }
    if (!totals)
        return false;
    // All seven totals are taken from the same result, so the payable amount always belongs to the
    // additions and deductions stored beside it.
    TDetails4_PrivateOrderWork &d = Details4_PrivateOrderWork;
    d.Fee_Grid = totals->feeGrid;
    d.Fee_SaleTrue = totals->feeSaleTrue;
    d.Fee_OutGrid = totals->feeOutGrid;
    d.Fee_FinalThisPage = totals->feeFinalThisPage;
    d.Fee_AllPluss = totals->feeAllPluss;
    d.Fee_AllMinus = totals->feeAllMinus;
    d.Fee_FinalForPayment = totals->feeFinalForPayment;
    showTotals();
    return true;
}

void TForm_OrderWorkStuff::showTotals()
{
    const TDetails4_PrivateOrderWork &d = Details4_PrivateOrderWork;
    Label_Fee_Grid->setText(separated(d.Fee_Grid));
    Label_Fee_OutGrid->setText(separated(d.Fee_OutGrid));
    Lab_FeePluss->setText(separated(d.Fee_AllPluss));
    Lab_FeeMinus->setText(separated(d.Fee_AllMinus));
    Ed_Fee_Final->setText(separated(d.Fee_FinalForPayment));
}

// ---------------------------------------------------------------- entry

void TForm_OrderWorkStuff::Bit_AddNullRowClick()
{
    MemoryTable &t = *MemTable_Work;
    if (!t.Active())
        return;
    // A row still being edited is posted first, so that its values are kept before the new row is
    // appended.
    if (t.state() != MemoryTable::State::Browse)
        t.Post();
    t.Append();
    t.setValue(u"Id_Main"_s, 0);
    t.setValue(u"Id_Unit01"_s, 0);
    t.setValue(u"Fee"_s, 0.0);
    t.setValue(u"FeeOut"_s, 0.0);
    t.Post();
    // The new row has no goods yet, so with the cursor in this column the next Enter or typed
    // character opens the goods picker through gridKey.
    DBGrid_Work->setCurrentField(u"Shakhes"_s);
}

// A car takes the type chosen in the list and the unit names of the
// order's first goods row.
void TForm_OrderWorkStuff::Bit_AddCarClick()
{
    MemoryTable &c = *MemTable_Detail02WorkStuff;
    if (!c.Active())
        return;
    if (c.state() != MemoryTable::State::Browse)
        c.Post();
    QString unit01;
    QString unit02;
    MemoryTable &r = *MemTable_Work;
    // The first row with a goods id decides, and blank rows before it are passed over. If no row
    // has goods, both unit names stay empty.
    for (int pos = 0; pos < r.RecordCount(); ++pos) {
        if (MemoryTable::wholeNumberOf(r.valueAt(pos, r.fieldIndex(u"Id_Stuff"_s))) > 0) {
            unit01 = r.valueAt(pos, r.fieldIndex(u"NameUnit01"_s)).toString();
            unit02 = r.valueAt(pos, r.fieldIndex(u"NameUnit02"_s)).toString();
            break;
        }
    }
    c.Append();
    // For an order not yet saved this is 0.
    c.setValue(u"Id_Main"_s, qint64(DetailsThisOrderWorkStuff.IDMain_4Work_OnIt));
    c.setValue(u"IDCarType"_s, chosen(RzCombo_CarType));
    c.setValue(u"CarTypeName"_s, RzCombo_CarType->currentIndex() >= 0 ? RzCombo_CarType->currentText() : QString());
    c.setValue(u"NameUnit01"_s, unit01);
    c.setValue(u"NameUnit02"_s, unit02);
    c.setValue(u"ValueUnit01"_s, 0.0);
    c.setValue(u"ValueUnit02"_s, 0.0);
    c.Post();
    DBGrid_Details02->setFocus();
    // The cursor goes to the plate because a line left without plate, driver and telephone is
    // removed on saving.
    DBGrid_Details02->setCurrentField(u"CarPlaque"_s);
}

// Changes the type of the car line the cursor is on and posts it at once. With no car lines the
// choice only stays in the list, where Bit_AddCarClick takes it for the next car.
void TForm_OrderWorkStuff::chooseCarType(int index)
{
    MemoryTable &c = *MemTable_Detail02WorkStuff;
    if (index < 0 || !c.Active() || c.IsEmpty())
        return;
    if (c.state() == MemoryTable::State::Browse)
        c.Edit();
    c.setValue(u"IDCarType"_s, RzCombo_CarType->itemData(index).toLongLong());
    c.setValue(u"CarTypeName"_s, RzCombo_CarType->itemText(index));
    c.Post();
}

void TForm_OrderWorkStuff::pickParty(Party party, const QString &keyText)
{
    AccountHub *hub = m_services.ctx.accounts;
    if (!hub)
        return;
    AccountHub::PickRequest request;
    request.keyText = keyText;
    request.visible = 1;
    hub->PRO_Views_Acc(request);
    // Leaving the picker without a choice keeps the party that was there.
    if (!hub->SelectNewRow_From_ViewForms)
        return;
    const TMain1Acc &a = hub->record().Main1Acc;
    const bool seller = party == Party::Seller;
    // The id in the hidden carrier is what the checks and the save use; code and name are there
    // for the user to read. All three have to change together.
    edit(seller ? "Ed_IDACCSeller" : "Ed_IDACCBuyer")->setText(QString::number(a.IdAcc));
    (seller ? Ed_ShakhesSeller : Ed_ShakhesBuyer)->setText(QString::number(a.ShakhesAcc));
    (seller ? Ed_NameSeller : Ed_NameBuyer)->setText(a.Nm4Acc);
    (seller ? Ed_NameSeller : Ed_NameBuyer)->setFocus();
    showBalance(party, a.IdAcc);
}

// The party's balance over all its documents, as the account side states it.
void TForm_OrderWorkStuff::showBalance(Party party, qint64 account)
{
    AccountHub *hub = m_services.ctx.accounts;
    auto *label = findChild<QLabel *>(party == Party::Seller ? u"Label_ViewSellerFee"_s : u"Label_ViewBuyerFee"_s);
    // Without an account the label is not touched; PRO_CleanHeader has set it to 0 before an order
    // is loaded.
    if (!hub || account <= 0)
        return;
    // The two dates span 1300 to 1500, wide enough to take in every document date of the calendar
    // in use.
    label->setText(hub->record().PRO_GetStr_StatusBedBesAcc(quint32(account), kNoDate, u"1500/01/01"_s, 1, 0));
}

void TForm_OrderWorkStuff::pickGoods(const QString &keyText)
{
    if (!m_services.goodsPicker || !m_services.records)
        return;
    StuffPickerShow request;
    request.VisableRow_4View = 1;
    request.StartLv_4View = 2;
    request.SubStuff_4View = 1;
    request.RemainStuff_4View = 1;
    request.Ts4AVGFloat_4View = 1;
    // Both ends of the picker's date range are the order's own date, not today's.
    request.DateUse01_4View = MaskDate->text();
    request.DateUse02_4View = MaskDate->text();
    request.keyText = keyText.trimmed();
    // The flag is shared, so it is cleared first; one left set by an earlier picker would make a
    // cancelled choice look like a new one.
    if (m_services.ctx.selectFlag)
        *m_services.ctx.selectFlag = false;
    m_services.goodsPicker(request, false);
    if (!m_services.ctx.selectFlag || !*m_services.ctx.selectFlag)
        return;
    GoodsLineFill::Goods goods;
    // The picker leaves the chosen item in the shared records, so it is copied from there right
    // after the flag confirms a choice.
    goods.main = m_services.records->goods.Main1Stuff;
    goods.details = m_services.records->goods.Details1Stuff;
    GoodsLineFill::Context context;
    context.kind = kind();
    MemoryTable &t = *MemTable_Work;
    try {
        GoodsLineFill::fill(t, goods, context);
        // An order's amounts are quantity times price: no tax on its rows.
        t.setValue(u"Tax02"_s, 0.0);
        t.Post();
    } catch (const std::exception &e) {
        report(e, u"PRO_ShowStuff"_s);
        return;
    }
    // Filling the row can change its prices, so the totals follow at once. The cursor then moves
    // to the parts quantity, the next thing to enter.
    PRO_FeeFinalWork(true);
    DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
}

// ---------------------------------------------------------------- keys

bool TForm_OrderWorkStuff::partyKey(QObject *watched, QKeyEvent *event)
{
    // The filter passes on four edits: the seller's two are named here and the others are the
    // buyer's.
    const Party party = watched == Ed_ShakhesSeller || watched == Ed_NameSeller ? Party::Seller : Party::Buyer;
    auto *e = static_cast<QLineEdit *>(watched);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        // Enter or Down in an empty edit asks for the account; once a party is there, the same
        // keys go on to its address.
        if (e->text().isEmpty()) {
            pickParty(party, QString());
        } else {
            QWidget *next = party == Party::Seller ? static_cast<QWidget *>(edit("Ed_AddressSeller"))
                                                   : static_cast<QWidget *>(edit("Ed_AddressBuyer"));
            next->setFocus();
        }
        return true;
    }
    const int code = HeaderKeyCodes::windowsKeyOf(*event);
    // A typed character, Backspace or Delete opens the picker to replace the party, with the key's
    // text as the search text. The edit itself is read-only and changes only through pickParty.
    if (code == HeaderKeyCodes::kBackspace || code == HeaderKeyCodes::kDelete || HeaderKeyCodes::typingKey(code)) {
        pickParty(party, event->text());
        return true;
    }
    // Other keys, Tab and Up among them, keep their normal effect.
    return false;
}

// In the goods columns of a row without goods, Enter or a typed key opens
// the goods picker with the key as its first search text.
bool TForm_OrderWorkStuff::gridKey(QKeyEvent *event)
{
    const QString field = DBGrid_Work->currentFieldName();
    if (field != u"Shakhes"_s && field != u"StuffDesc"_s)
        return false;
    MemoryTable &t = *MemTable_Work;
    // A row that already has goods is left to the grid, so typing there edits the description
    // instead of replacing the item.
    if (!t.Active() || t.IsEmpty() || MemoryTable::wholeNumberOf(t.value(u"Id_Stuff"_s)) > 0)
        return false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter carries a control character as its text, which is not printable, so it opens the
    // picker with an empty search, while typing "k" opens it searching for "k".
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (!enter && !typed)
        return false;
    pickGoods(typed ? event->text() : QString());
    return true;
}

bool TForm_OrderWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Combinations with Ctrl or Alt are shortcuts such as copy and go their normal way.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QWidget::eventFilter(watched, event);
    // Tested before the header chain, because the two code edits are also members of that chain
    // and would otherwise lose their picker keys to headerKey.
    if (watched == Ed_ShakhesSeller || watched == Ed_NameSeller || watched == Ed_ShakhesBuyer
        || watched == Ed_NameBuyer)
        return partyKey(watched, key);
    if (watched == DBGrid_Work)
        return gridKey(key);
    if (auto *w = qobject_cast<QWidget *>(watched); w && headerChain().contains(w))
        return headerKey(w, key);
    return QWidget::eventFilter(watched, event);
}

// The header's fields in the order Enter and Down walk them and Up walks
// back; the party edits keep their own keys and hand on to their address.
QList<QWidget *> TForm_OrderWorkStuff::headerChain() const
{
    QList<QWidget *> chain{Ed_PaperNum, MaskDate, Ed_ShakhesSeller, edit("Ed_AddressSeller"), Ed_ShakhesBuyer,
                           edit("Ed_AddressBuyer"), RzCombo_PaymentBuy, MaskEdit_PaymentBuy, RzCombo_PaymentSale,
                           MaskEdit_PaymentSale, RzCombo_State, RzCombo_City};
    for (const char *name : {"Ed_DestinationName", "Ed_DestinationTel", "Ed_DestinationPostcode",
                             "Ed_DestinationMelicode", "Ed_DestinationEcoCode", "Ed_DestinationAddress"})
        chain << edit(name);
    chain << Ed_Explan;
    return chain;
}

bool TForm_OrderWorkStuff::headerKey(QWidget *watched, QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool combo = qobject_cast<QComboBox *>(watched) != nullptr;
    // Enter and Up are handled in every header field, Down only outside the lists, where it has to
    // move through the entries.
    if (!enter && key != Qt::Key_Up && (combo || key != Qt::Key_Down))
        return false;
    if (enter && watched == Ed_PaperNum && m_services.ctx.paperNumCheck)
        m_services.ctx.paperNumCheck(this, edit("Ed_IdMain"), Ed_PaperNum, DetailsThisOrderWorkStuff.TableName,
                                     kind(), DetailsThisOrderWorkStuff.Ts4_NewWork, QString());
    // A rejected date swallows the key, so the cursor stays in the date until it is accepted. Up
    // is not held back by this.
    if (enter && watched == MaskDate && m_services.ctx.dateCheck && !m_services.ctx.dateCheck(MaskDate->text()))
        return true;
    const QList<QWidget *> chain = headerChain();
    const bool back = key == Qt::Key_Up;
    // Visibility is judged inside the window and not on the screen, and disabled fields are passed
    // over as well.
    const auto usable = [](QWidget *w) { return w->isVisibleTo(w->window()) && w->isEnabled(); };
    // Starts one place beside the current field and goes on until a usable one turns up. From
    // index 0, Enter tries 1, then 2 and so on, while Up starts at -1 and ends at once, leaving
    // the focus where it is.
    for (qsizetype i = chain.indexOf(watched) + (back ? -1 : 1); i >= 0 && i < chain.size(); i += back ? -1 : 1) {
        if (usable(chain.at(i))) {
            // Going back only sets the focus. Going forward passes through enterHeaderControl,
            // which may open the account picker, so walking up past an empty party does not bring
            // up a picker.
            back ? chain.at(i)->setFocus() : enterHeaderControl(chain.at(i));
            return true;
        }
    }
    // Past the last field Enter ends on the save button, provided saving is possible at the
    // moment.
    if (!back && Bit_Save->isEnabled())
        Bit_Save->setFocus();
    return true;
}

// Entering an empty party index opens the account picker at once, as the
// invoice header does.
void TForm_OrderWorkStuff::enterHeaderControl(QWidget *next)
{
    // The focus moves before the picker opens, so if the user picks nothing the cursor is on the
    // party field and not on the field before it.
    next->setFocus();
    if (next == Ed_ShakhesSeller && Ed_ShakhesSeller->text().isEmpty())
        pickParty(Party::Seller, QString());
    else if (next == Ed_ShakhesBuyer && Ed_ShakhesBuyer->text().isEmpty())
        pickParty(Party::Buyer, QString());
}

void TForm_OrderWorkStuff::keyPressEvent(QKeyEvent *event)
{
    const int key = HeaderKeyCodes::windowsKeyOf(*event);
    // Keys the engine does not act on, and its own keys with Alt, Ctrl or Shift held, get Qt's
    // normal handling.
    if (!engineKey(key) || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // From here on the name means this variable and no longer the function of the same name above.
    int engineKey = key;
    toEngine();
    m_engine.PRO_KeyDown_InForm_SaveDoc(engineControls(), m_state, engineKey, 11);
    fromEngine();
    event->accept();
}

// ---------------------------------------------------------------- commands

void TForm_OrderWorkStuff::Bit_NewClick()
{
    EntryFormControls c = engineControls();
    // The focus for the new order goes to the first of these fields that is visible; if none is,
    // FocusObj keeps its default.
    for (QWidget *w : {static_cast<QWidget *>(Ed_PaperNum), static_cast<QWidget *>(MaskDate),
                       static_cast<QWidget *>(Ed_ShakhesSeller)})
        if (w->isVisible()) {
            c.FocusObj = w;
            break;
        }
    toEngine();
    m_engine.PRO_BitNew_SaveDoc(c, m_state);
    fromEngine();
    // An enabled save button shows that entry has begun, so the label marking the browse state
    // goes.
    if (Bit_Save->isEnabled())
        Label_305->hide();
}

void TForm_OrderWorkStuff::Bit_EditClick()
{
    // Without a saved order there is nothing to edit.
    if (DetailsThisOrderWorkStuff.IDMain_4Work_OnIt == 0)
        return;
    EntryFormControls c = engineControls();
    c.FocusObj = Ed_PaperNum;
    toEngine();
    m_engine.PRO_BitEdit_SaveDoc(c, m_state, DetailsThisOrderWorkStuff.IDMain_4Work_OnIt, false);
    fromEngine();
}

void TForm_OrderWorkStuff::Bit_CancelClick()
{
    toEngine();
    const bool cancelled = m_engine.PRO_BitCancel_SaveDoc(engineControls(), kind(), true);
    fromEngine();
    // When the engine did not cancel, the order is still being edited and the additions panel
    // stays open.
    if (cancelled)
        RzPanel_PlussMinus->hide();
}

void TForm_OrderWorkStuff::Bit_PrintClick()
{
    const qint64 id = DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
    // Prints only an order that has an id, that is, one that has been saved.
    if (id > 0 && m_services.printWorkStuff)
        m_services.printWorkStuff(int(id), kind(), 0, 0, 0, false, true, QString());
}

void TForm_OrderWorkStuff::Bit_ExitClick()
{
    // As a child widget the form is closed by its host.
    if (parentWidget() == nullptr)
        close();
}

// ---------------------------------------------------------------- save

// The parties, a date inside the fiscal period, rows that pass the goods
// test, amounts inside the 64-bit range; car lines that carry nothing go.
bool TForm_OrderWorkStuff::passesSaveChecks()
{
    // The order of the tests decides which complaint the user sees first. A failed test ends the
    // method, and for a missing party it also puts the focus where the party is entered.
    if (m_services.ctx.dateCheck && !m_services.ctx.dateCheck(MaskDate->text()))
        return false;
    if (numberIn(edit("Ed_IDACCSeller")) < 1) {
        error(u"فروشنده را مشخص نمایید"_s);
        Ed_NameSeller->setFocus();
        return false;
    }
    if (numberIn(edit("Ed_IDACCBuyer")) < 1) {
        error(u"خریدار را مشخص نمایید"_s);
        Ed_NameBuyer->setFocus();
        return false;
    }
    if (!PRO_FeeFinalWork(true)) {
        error(u"مبلغ سفارش از حد مجاز بیشتر است"_s);
        return false;
    }
    RowCheck check(m_services.ctx);
    // The row check gets two callbacks, one to recompute the amounts and one to bring the focus
    // back to the grid.
    if (!check.PRO_RowUpdate_SaveDoc(
            MemTable_Work.get(), DetailsThisOrderWorkStuff.IDMain_4Work_OnIt,
            [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); }, kind(), true, true,
            [this] { DBGrid_Work->setFocus(); })) {
        // When the goods table turns out empty, a blank row is added so that the user has
        // somewhere to enter goods.
        if (MemTable_Work->Active() && MemTable_Work->IsEmpty())
            Bit_AddNullRow->click();
        return false;
    }
    MemoryTable &cars = *MemTable_Detail02WorkStuff;
    if (cars.state() != MemoryTable::State::Browse)
        cars.Post();
    for (int pos = cars.RecordCount() - 1; pos >= 0; --pos)
        if (blankCar(cars, pos)) {
            cars.setRecNo(pos + 1);
            cars.Delete();
        }
    // Computed again after the row check, so that the totals used for the voucher belong to the
    // rows as they are about to be saved.
    return PRO_FeeFinalWork(true);
}

void TForm_OrderWorkStuff::Bit_SaveClick()
{
    // The button's state is the sign that the order is being edited, so nothing is saved in browse
    // state.
    if (!Bit_Save->isEnabled() || !passesSaveChecks())
        return;
    FinalSaveRequest r;
    fillRequest(r);
    FinalSave save(m_services.ctx);
    // After a failed save the form keeps its old ids and its new-order flag, and the user can
    // correct the entry and save again.
    if (!save.PRO_SaveFinalLV_OtherSaveDoc(r))
        return;
    showSaved(r);
    afterSave();
}

void TForm_OrderWorkStuff::fillRequest(FinalSaveRequest &r)
{
    DocumentEngineContext &ctx = m_services.ctx;
    const TDetailsThisOrderWorkStuff &d = DetailsThisOrderWorkStuff;
    r.Details4ThisWork_Ts4NewWork = d.Ts4_NewWork;
    r.Ts_NewDoc = d.Ts4_NewWork;
    r.IdMain_4Work = d.IDMain_4Work_OnIt;
    r.IDMnDoc_UseInSave = d.IDMnDoc_4Work_OnIt;
    r.ID_Input = kind();
    // Trimmed in the edits themselves, so that the screen shows exactly what is stored.
    for (const char *name : {"Ed_PaperNum", "Ed_AddressSeller", "Ed_AddressBuyer", "Ed_Explan", "Ed_DestinationName",
                             "Ed_DestinationTel", "Ed_DestinationPostcode", "Ed_DestinationMelicode",
                             "Ed_DestinationEcoCode", "Ed_DestinationAddress"}) {
        QLineEdit *e = edit(name);
        e->setText(e->text().trimmed());
    }
    r.Edt_PaperNum = Ed_PaperNum->text();
    r.MaskDate = MaskDate->text();
    r.Edt_IDAcc = edit("Ed_IDACCSeller")->text();
    r.Edt_DescName = edit("Ed_AddressSeller")->text();
    r.Edt_Explan = Ed_Explan->text();
    r.Edt_IDSaller = edit("Ed_SallerID")->text();
    r.IdAcc02_4In = numberIn(edit("Ed_IDACCBuyer"));
    r.AccDesc02_4In = edit("Ed_AddressBuyer")->text();
    // An unticked box saves kNoDate whatever the edit shows, and fillOrderFields reads that back
    // as no due date.
    r.DatePayment_4WorkStuff = RzCheckBox_PaymentBuy->isChecked() ? MaskEdit_PaymentBuy->text() : kNoDate;
    r.WorkDate02_4In = RzCheckBox_PaymentSale->isChecked() ? MaskEdit_PaymentSale->text() : kNoDate;
    r.IdReference_4In = numberIn(edit("Ed_IdReference"));
    // The lists are read here for good: 0 where nothing is selected. The request below takes the
    // values from the record, so both hold the same.
    Details4_PrivateOrderWork.DestinationCityID = chosen(RzCombo_City);
    Details4_PrivateOrderWork.PaymentTypeBuy = chosen(RzCombo_PaymentBuy);
    Details4_PrivateOrderWork.PaymentTypeSale = chosen(RzCombo_PaymentSale);
    r.DestinationCityID_4In = Details4_PrivateOrderWork.DestinationCityID;
    r.DestinationName_4In = edit("Ed_DestinationName")->text();
    r.DestinationTel_4In = edit("Ed_DestinationTel")->text();
    r.DestinationEcoCode_4In = edit("Ed_DestinationEcoCode")->text();
    r.DestinationPostcode_4In = edit("Ed_DestinationPostcode")->text();
    r.DestinationMelicode_4In = edit("Ed_DestinationMelicode")->text();
    r.DestinationAddress_4In = edit("Ed_DestinationAddress")->text();
    r.PaymentTypeBuy_4In = Details4_PrivateOrderWork.PaymentTypeBuy;
    r.PaymentTypeSale_4In = Details4_PrivateOrderWork.PaymentTypeSale;
    r.Ts4Print_4In = int(numberIn(edit("Ed_Ts4Print")));
    r.IdStatus_4In = int(numberIn(edit("Ed_IdStatus")));
    // Each of the three tables travels with the writer that stores its rows. The request holds
    // plain pointers, so the tables must stay alive for the whole save.
    r.MemTableEh_Work = MemTable_Work.get();
    r.RowsWriter = InvoiceRowWriters::allGoodsRows(ctx);
    r.MemTb_4Detail01WorkStuff = MemTable_Detail01WorkStuff.get();
    r.DetailWriter = InvoiceRowWriters::additionLines(ctx);
    r.MemTb_4Detail02WorkStuff = MemTable_Detail02WorkStuff.get();
    r.Detail02Writer = InvoiceRowWriters::orderCars(ctx);
    r.TS4_WorkOn_MemTable = true;
    // The callback holds the request by reference, because the ids it needs are put there during
    // the save. The request is a local of Bit_SaveClick and must not be used beyond it.
    r.PRO_SaveRowDoc = [this, &r] {
        // The voucher rows go under the ids the engine has just given; the
        // form takes them for good only once the whole save has held.
        const quint32 header = DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
        // For a new order both ids are 0 here. If the engine gives header 812, PRO_Save_RowDoc
        // works with 812 and the form then returns to 0, so when a later step of the save fails
        // the order still counts as unsaved.
        const quint32 voucher = DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt;
        DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = quint32(r.IdMain_4Work);
        DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt = quint32(r.IDMnDoc_UseInSave);
        const bool written = PRO_Save_RowDoc();
        DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = header;
        DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt = voucher;
        return written;
    };
    r.PRO_CalculateFeeRow_WorkStuff = [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); };
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.CommericalTypeCheck = 1;
}

void TForm_OrderWorkStuff::showSaved(const FinalSaveRequest &r)
{
    // Called only after the save has succeeded; from here on the form stands on the stored order.
    DetailsThisOrderWorkStuff.IDMain_4Work_OnIt = quint32(r.IdMain_4Work);
    DetailsThisOrderWorkStuff.IDMnDoc_4Work_OnIt = quint32(r.IDMnDoc_UseInSave);
    const std::pair<const std::optional<QString> *, const char *> shown[] = {
        {&r.shown.Edt_IDWokInput, "Ed_IDWokInput"},
        {&r.shown.Edt_PaperNum, "Ed_PaperNum"},
        {&r.shown.Edt_IdMain, "Ed_IdMain"},
        {&r.shown.Edt_DecisiveNum, "Ed_DecisiveNum"}};
    // Only the values the save has supplied are shown; a field without one keeps its text.
    for (const auto &[value, name] : shown)
        if (value->has_value())
            edit(name)->setText(**value);
}

// Browse state over the saved order, reloaded, with the print the user's
// settings of the kind ask for.
void TForm_OrderWorkStuff::afterSave()
{
    // Without a settings hook the defaults of the settings record apply.
    TSettingWorkStuff settings;
    if (m_services.settings)
        settings = m_services.settings(kind(), m_services.ctx.app.UserID);
    // Cleared before toEngine, so that the engine treats the order as a stored one and not as
    // another new one.
    DetailsThisOrderWorkStuff.Ts4_NewWork = false;
    toEngine();
    m_engine.PRO_StatusObject_AfterSaveDoc(engineControls(), m_state, settings.PrintAfterSave, settings.PrintCount,
                                           settings.ShowPrint);
    fromEngine();
    RzPanel_PlussMinus->hide();
}

// The buy side's rows of the order's voucher (kind 73): the seller credited
// with the payable amount, the purchase value debited, the additions and
// deductions on their accounts and the marketer's share when the order
// names one. The user's setting SaveDoc4Work 10 writes no rows.
bool TForm_OrderWorkStuff::PRO_Save_RowDoc()
{
    DocumentEngineContext &ctx = m_services.ctx;
    const SaveTrace trace(ctx.trace);
    trace.line(u"SvFn: 403-F: 00"_s);
    TSettingWorkStuff settings;
    if (m_services.settings)
        settings = m_services.settings(kind(), ctx.app.UserID);
    // Writing no rows by the user's setting counts as success, so the rest of the save goes on.
    if (settings.SaveDoc4Work == kNoVoucher)
        return true;
    const TDetailsThisOrderWorkStuff &d = DetailsThisOrderWorkStuff;
    try {
        const InvoiceVoucherWriter::Target target{d.IDMnDoc_4Work_OnIt, d.IDMain_4Work_OnIt, kind(), d.Ts4_NewWork,
                                                  0, 0, qint64(ctx.app.UserID)};
        InvoiceVoucherWriter writer(ctx.caller);
        // The order's earlier rows go before the new ones are written, so that saving an order
        // again does not leave two sets in the voucher.
        writer.removeEarlier(target);
        // Rows cannot be written without a voucher id, and false makes the callback report failure
        // to the save.
        if (target.voucher <= 0)
            return false;
        const InvoiceVoucherTexts texts{u" سفارش خرید "_s, edit("Ed_IDWokInput")->text().trimmed(), u"ش. حواله "_s,
                                        Ed_PaperNum->text().trimmed(), Ed_Explan->text().trimmed(), QString(),
                                        QString(), QString(), QString(), edit("Ed_AddressSeller")->text().trimmed(),
                                        Ed_NameSeller->text().trimmed()};
        // These are the totals of the last PRO_FeeFinalWork, which passesSaveChecks ran just
        // before the save.
        const TDetails4_PrivateOrderWork &a = Details4_PrivateOrderWork;
        InvoiceVoucherRows::Input in;
        in.kind = kind();
        in.separation = settings.SeparationDoc4Acc == kSeparated;
        in.counterparty = {numberIn(edit("Ed_IDACCSeller")), 0};
        // A marketer id below 0 is taken as none.
        in.marketer = {qMax<qint64>(0, numberIn(edit("Ed_SallerID"))), 0};
        in.marketerCaption = RzCheckBox_Saller->text();
        in.marketerName = edit("Ed_SallerName")->text().trimmed();
        in.Fee_FinalForPayment = a.Fee_FinalForPayment;
        in.Fee_AllPluss = a.Fee_AllPluss;
        in.Fee_AllMinus = a.Fee_AllMinus;
        // Taken from the table that writeAdditions has cleaned, so lines without an account, a
        // description or an amount are no longer in it.
        in.additions = InvoiceVoucherWriter::additionsOf(*MemTable_Detail01WorkStuff);
        in.counterpartyText = texts.counterpartyText();
        in.fullText = texts.fullText();
        // The builder asks for the account of each unit it needs. Without the accAuto hook the
        // answer is 0, meaning no account.
        const InvoiceVoucherRows builder(InvoiceVoucherRows::plainUnits(in.kind), [this](int unit) {
            return InvoiceVoucherRows::Account{m_services.accAuto ? qint64(m_services.accAuto(unit)) : 0, 0};
        });
        const InvoiceVoucherRows::Result result = builder.build(in);
        // When the builder refuses, its message is shown and no new rows are written.
        if (!result.ok()) {
            error(result.error);
            return false;
        }
        writer.write(target, result.rows);
        trace.line(u"SvFn: 403-F: 14"_s);
        return true;
    } catch (const std::exception &e) {
        // An exception is turned into false here, so the id swap in the callback of fillRequest is
        // undone in the normal way.
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, true, u"Writing the order voucher rows failed"_s, u"PRO_Save_RowDoc"_s);
        return false;
    }
}

// ---------------------------------------------------------------- close

void TForm_OrderWorkStuff::closeEvent(QCloseEvent *event)
{
    // The footer sums columns of the goods table, so it is switched off before that table closes.
    DBGrid_Work->setFooterVisible(false);
    MemTable_Work->Close();
    MemTable_Detail01WorkStuff->Close();
    MemTable_Detail02WorkStuff->Close();
    // The base class settles whether the event is accepted, which TForm_BasicOrderBuy reads
    // afterwards to decide on deleting itself.
    QWidget::closeEvent(event);
}
