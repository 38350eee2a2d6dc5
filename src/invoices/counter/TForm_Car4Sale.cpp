/*
 * Lets the user enter, change and save cars offered for sale, above a grid of the stored records.
 * The hidden edits Ed_IdMain and Ed_TsEdit say which record is open: the new, open and save
 * commands set them and then call Bit_ConfigClick(), which clears the fields, reloads the grid and
 * fills in the open record. m_record keeps that record as it was read, and entered() lays the
 * field values over it for a save. Keys pressed in a field or grid pass through eventFilter()
 * first, which hands them to fieldKey() or keyPressEvent().
 */
#include "invoices/counter/TForm_Car4Sale.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/documents/CarCombos.h"
#include "hub/documents/CarSaleDetails.h"
#include "hub/documents/CarSaleFormFiller.h"
#include "hub/documents/DocumentEngineContext.h"
#include "invoices/counter/Car4SaleEntry.h"
#include "invoices/counter/CarListRules.h"
#include "invoices/counter/CounterListForm.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both grids here only show data, so their columns are read-only.
GridColumn column(const QString &field, const QString &title, int width)
{
    return CounterListForm::column(field, title, width, true);
}

QString textOf(const QLineEdit *e)
{
    return e->text().trimmed();
}

// Takes the display formatting out before converting, since the fee is shown formatted while it
// lacks the focus. A text that is no whole number gives 0.
qint64 wholeOf(const QLineEdit *e)
{
    return TextNumberProcedures::PRO_Del_SimiCal_Tx(e->text()).trimmed().toLongLong();
}

// "/" stands for the decimal point in the tonnage and percentage edits.
double realOf(const QLineEdit *e)
{
    QString text = e->text().trimmed();
    // "2/5" is read as 2.5; an empty or unreadable text gives 0.
    text.replace(u'/', u'.');
    return text.toDouble();
}

// No choice counts as id 0, the counterpart of selectId(), which clears the choice for 0.
qint64 comboId(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toLongLong();
}

void selectId(QComboBox *combo, qint64 id)
{
    // findData() gives -1 for an id the combo does not hold, so an unknown id clears the choice as
    // well.
    combo->setCurrentIndex(id > 0 ? combo->findData(id) : -1);
}

} // namespace

TForm_Car4Sale::TForm_Car4Sale(CounterFormServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_typeSet(std::make_unique<DataSet>()),
      m_listSet(std::make_unique<DataSet>())
{
    setObjectName(u"Form_Car4Sale"_s);
    setWindowTitle(u"مشخصات خودرو ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    // The signal of the whole application is used because focus may also move to a widget without
    // the event filter, such as a button, and the type panel must close then too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { onFocusChanged(now); });
}

TForm_Car4Sale::~TForm_Car4Sale()
{
    // The children go after this part of the form: focus moving while they
    // go must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
}

QLineEdit *TForm_Car4Sale::edit(const char *name, int maxLength)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // A maxLength of 0 leaves Qt's own limit in place.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    // Without the filter the field would miss Enter, Up and the form keys handled in
    // eventFilter().
    e->installEventFilter(this);
    return e;
}

void TForm_Car4Sale::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    Ed_IdMain = edit("Ed_IdMain", 0);
    Ed_TsEdit = edit("Ed_TsEdit", 0);
    Ed_IDWokInput = edit("Ed_IDWokInput", 0);
    // These three stay out of m_order, so the loop in clearFields() does not touch them. The id
    // and the flag must survive it, because Bit_ConfigClick() asks editing() after clearing.
    for (QLineEdit *hidden : {Ed_IdMain, Ed_TsEdit, Ed_IDWokInput})
        hidden->hide();

    auto *requester = new QGroupBox(u"درخواست کننده"_s, this);
    auto *who = new QFormLayout(requester);
    Ed_FName = edit("Ed_FName", 20);
    Ed_LName = edit("Ed_LName", 50);
    Ed_Mob01 = edit("Ed_Mob01", 15);
    Ed_Tel01 = edit("Ed_Tel01", 15);
    Ed_Address01 = edit("Ed_Address01", 500);
    MaskDate_DocDate = edit("MaskDate_DocDate", 0);
    // With a mask, text() drops the blanks but keeps the separators, so an untouched date reads as
    // "//" and not as an empty text.
    MaskDate_DocDate->setInputMask(u"9999/99/99;_"_s);
    who->addRow(u"نام"_s, Ed_FName);
    who->addRow(u"* نام خانوادگی"_s, Ed_LName);
    who->addRow(u"* همراه"_s, Ed_Mob01);
    who->addRow(u"تلفن"_s, Ed_Tel01);
    who->addRow(u"نشانی"_s, Ed_Address01);
    who->addRow(u"تاريخ :"_s, MaskDate_DocDate);

    auto *car = new QGroupBox(u"خودرو"_s, this);
    auto *carGrid = new QGridLayout(car);
    RzCombo_IDCarWorkType = new QComboBox(this);
    RzCombo_IDCarWorkType->setObjectName(u"RzCombo_IDCarWorkType"_s);
    RzCombo_IDCarWorkType->installEventFilter(this);
    const QStringList uses = CarListRules::useTexts();
    // The use is stored as item data, which chosenUse() reads back, so the code does not depend on
    // the position in the combo.
    for (int i = 0; i < uses.size(); ++i)
        RzCombo_IDCarWorkType->addItem(uses.at(i), CarListRules::useOfIndex(i));
    RzCombo_IDCarType = new QComboBox(this);
    RzCombo_IDCarType->setObjectName(u"RzCombo_IDCarType"_s);
    RzCombo_IDCarType->installEventFilter(this);
    RzCombo_IDCarBrand = new QComboBox(this);
    RzCombo_IDCarBrand->setObjectName(u"RzCombo_IDCarBrand"_s);
    RzCombo_IDCarBrand->installEventFilter(this);
    Ed_CarTonnage = edit("Ed_CarTonnage", 4);
    Ed_CarYears_S = edit("Ed_CarYears_S", 4);
    Ed_CarYears_M = edit("Ed_CarYears_M", 4);
    Ed_CarColor = edit("Ed_CarColor", 20);
    Ed_Crankshaft = edit("Ed_Crankshaft", 20);
    Ed_Cylinder = edit("Ed_Cylinder", 2);
    Ed_TireFront = edit("Ed_TireFront", 2);
    Ed_TireBack = edit("Ed_TireBack", 2);
    Ed_RoomFront = edit("Ed_RoomFront", 2);
    Ed_RoomBack = edit("Ed_RoomBack", 2);
    Ed_InsuranceMonth = edit("Ed_InsuranceMonth", 2);
    Ed_CarFee = edit("Ed_CarFee", 0);
    Ed_Explan = edit("Ed_Explan", 200);
    // These five fields are read by wholeOf() and the five below by realOf(), hence the different
    // last argument. A field that changes its reader in entered() has to change its group here.
    for (QLineEdit *digits : {Ed_CarYears_S, Ed_CarYears_M, Ed_CarFee, Ed_Cylinder, Ed_InsuranceMonth})
        NumberKeyFilter::install(digits, false, true);
    for (QLineEdit *reals : {Ed_CarTonnage, Ed_TireFront, Ed_TireBack, Ed_RoomFront, Ed_RoomBack})
        NumberKeyFilter::install(reals, false, false);
    const std::pair<QString, QWidget *> carFields[] = {
        {u"کاربری"_s, RzCombo_IDCarWorkType},      {u"* نوع"_s, RzCombo_IDCarType},
        {u"نام تجاری"_s, RzCombo_IDCarBrand},       {u"گنجایش(تن)"_s, Ed_CarTonnage},
        {u"* مدل (خورشیدی)"_s, Ed_CarYears_S},     {u"* مدل (میلادی)"_s, Ed_CarYears_M},
        {u"رنگ"_s, Ed_CarColor},                    {u"میل لنگ"_s, Ed_Crankshaft},
        {u"سیلندر"_s, Ed_Cylinder},                 {u"لاستیک جلو(%)"_s, Ed_TireFront},
        {u"لاستیک عقب(%)"_s, Ed_TireBack},          {u"اتاق جلو(%)"_s, Ed_RoomFront},
        {u"اتاق عقب(%)"_s, Ed_RoomBack},            {u"بیمه(ماه)"_s, Ed_InsuranceMonth},
        {u"* قیمت"_s, Ed_CarFee},                   {u"توضيح :"_s, Ed_Explan},
    };
    // Two captioned fields share a grid row: the field at 5 goes to row 2, with its label in
    // column 2 and the control in column 3.
    int at = 0;
    for (const auto &[caption, field] : carFields) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        carGrid->addWidget(label, at / 2, (at % 2) * 2);
        carGrid->addWidget(field, at / 2, (at % 2) * 2 + 1);
        ++at;
    }

    auto *fields = new QHBoxLayout;
    fields->addWidget(requester, 1);
    fields->addWidget(car, 2);
    layout->addLayout(fields);

    // The type search panel: a search box over the loaded types.
    Panel_SearchCarType = new QFrame(this);
    Panel_SearchCarType->setObjectName(u"Panel_SearchCarType"_s);
    Panel_SearchCarType->setFrameShape(QFrame::StyledPanel);
    auto *panel = new QVBoxLayout(Panel_SearchCarType);
    Ed_SearchCarType = edit("Ed_SearchCarType", 50);
    // The handler uses m_types, which is created just below, so the box must not be given a text
    // before that.
    connect(Ed_SearchCarType, &QLineEdit::textChanged, this,
            [this](const QString &text) {
                if (m_types->Active())
                    Car4SaleEntry::filterTypes(*m_types, chosenUse(), text);
            });
    m_types = new MemoryTable(this);
    m_types->setObjectName(u"MemTable_CarType"_s);
    m_types->setDataSet(m_typeSet.get());
    DBGrid_CarType = new DBGridEh(Panel_SearchCarType);
    DBGrid_CarType->setObjectName(u"DBGrid_CarType"_s);
    DBGrid_CarType->setTable(m_types);
    DBGrid_CarType->setGridColumns({column(u"CarName"_s, u"نام"_s, 160), column(u"CarTonnage"_s, u"ظرفیت(تن)"_s, 70),
                                    column(u"CarLength"_s, u"طول(متر)"_s, 70), column(u"CarWidth"_s, u"عرض(متر)"_s, 70),
                                    column(u"CarHeight"_s, u"ارتفاع(متر)"_s, 70)});
    DBGrid_CarType->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_CarType->installEventFilter(this);
    connect(DBGrid_CarType, &QAbstractItemView::doubleClicked, this, [this] { pickSearchedType(); });
    // Adding the box to this layout makes the panel its parent. onFocusChanged() relies on that to
    // keep the panel open while the user types.
    panel->addWidget(Ed_SearchCarType);
    panel->addWidget(DBGrid_CarType);
    Panel_SearchCarType->setFixedHeight(180);
    Panel_SearchCarType->hide();
    layout->addWidget(Panel_SearchCarType);

    m_list = new MemoryTable(this);
    m_list->setObjectName(u"MemTable4_Work"_s);
    m_list->setDataSet(m_listSet.get());
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(m_list);
    DBGrid_Main->setGridColumns({column(u"ID4_UnYr"_s, u"شماره"_s, 60), column(u"DocDate"_s, u"تاریخ"_s, 80),
                                 column(u"FName"_s, u"نام"_s, 90), column(u"LName"_s, u"نام خانوادگی"_s, 120),
                                 column(u"Mob01"_s, u"همراه"_s, 100), column(u"CarTypeName"_s, u"نوع"_s, 120),
                                 column(u"Brand"_s, u"نام تجاری"_s, 100), column(u"CarYears_S"_s, u"مدل"_s, 60),
                                 column(u"CarFee"_s, u"قیمت"_s, 110)});
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->installEventFilter(this);
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, [this] { openListedRecord(); });
    layout->addWidget(DBGrid_Main, 1);

    auto *commands = new QHBoxLayout;
    Bit_New = new QPushButton(u"جديد F4"_s, this);
    Bit_New->setObjectName(u"Bit_New"_s);
    connect(Bit_New, &QPushButton::clicked, this, &TForm_Car4Sale::Bit_NewClick);
    Bit_Save = new QPushButton(u"ذخيره F5"_s, this);
    Bit_Save->setObjectName(u"Bit_Save"_s);
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_Car4Sale::Bit_SaveClick);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Exit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    commands->addWidget(Bit_New);
    commands->addWidget(Bit_Save);
    commands->addWidget(close);
    commands->addStretch(1);
    layout->addLayout(commands);

    // Connected only now because adding the first use above already changes the index, and
    // useChanged() needs the type combo and m_types, which did not exist at that point.
    connect(RzCombo_IDCarWorkType, &QComboBox::currentIndexChanged, this, [this] { useChanged(); });
    // The order in which Enter and Up move through the fields. clearFields() also walks this list,
    // so a line edit left out of it would keep its old text on a new record.
    m_order = {Ed_FName,      Ed_LName,      Ed_Mob01,     Ed_Tel01,       Ed_Address01,    MaskDate_DocDate,
               RzCombo_IDCarWorkType, RzCombo_IDCarType, RzCombo_IDCarBrand, Ed_CarTonnage, Ed_CarYears_S,
               Ed_CarYears_M, Ed_CarColor,   Ed_Crankshaft, Ed_Cylinder,  Ed_TireFront,   Ed_TireBack,
               Ed_RoomFront,  Ed_RoomBack,   Ed_InsuranceMonth, Ed_CarFee, Ed_Explan};
    setFixedSize(900, 680);
}

int TForm_Car4Sale::chosenUse() const
{
    // Without a choice the use counts as heavy, so the type list and the save have a use to work
    // with.
    return RzCombo_IDCarWorkType->currentIndex() < 0 ? CarListRules::kHeavy
                                                     : RzCombo_IDCarWorkType->currentData().toInt();
}

bool TForm_Car4Sale::editing() const
{
    // Both marks are needed: with id 57 but no "1" in Ed_TsEdit the form counts as new, and
    // entered() gives id 0.
    return Ed_IdMain->text().trimmed().toLongLong() > 0 && Ed_TsEdit->text().trimmed() == u"1"_s;
}

void TForm_Car4Sale::showEvent(QShowEvent *event)
{
    // The data sets are configured at each showing, before anything is read through them; a list
    // whose configuration fails is not loaded.
    QWidget::showEvent(event);
    DataSetCatalogue catalogue(*m_s.env);
    const bool listReady = catalogue.configure(kFormCode, *m_listSet);
    if (catalogue.configure(3333012, *m_typeSet))
        loadTypes();
    // The brands have to be in the combo before Bit_ConfigClick(), since fillRecord() picks the
    // record's brand by its id.
    CarCombos(*m_s.env).PRO_CarBrand2Combo(RzCombo_IDCarBrand, false);
    if (listReady)
        Bit_ConfigClick();
    if (!editing())
        Bit_New->setFocus();
}

// Every type, for the search panel to narrow to the chosen use.
void TForm_Car4Sale::loadTypes()
{
    // The filter of an earlier showing is removed and both the table and its data set are closed,
    // so that Open() reads anew with the parameters set here.
    m_types->clearFilter();
    m_types->Close();
    m_typeSet->Close();
    m_typeSet->Parameters().set(u"@ID_In"_s, 0);
    m_typeSet->Parameters().set(u"@Type4Work_In"_s, 0);
    m_typeSet->Parameters().set(u"@CarName_In"_s, QString());
    try {
        m_types->Open();
        Car4SaleEntry::filterTypes(*m_types, chosenUse(), Ed_SearchCarType->text());
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Reading the car types failed"_s, objectName());
    }
}

void TForm_Car4Sale::loadList()
{
    // Closed first, as in loadTypes(), so that Open() runs the procedure again and brings in a
    // record just saved.
    m_list->Close();
    m_listSet->Close();
    ProcParams &p = m_listSet->Parameters();
    p.set(u"@ID_In"_s, 0);
    p.set(u"@IDCarWorkType_In"_s, 0);
    p.set(u"@IDWork_In"_s, 0);
    p.set(u"@DocDate_01"_s, QString());
    p.set(u"@DocDate_02"_s, QString());
    p.set(u"@IDCarType_In"_s, 0);
    p.set(u"@IDWhatWork"_s, 610);
    try {
        m_list->Open();
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Reading the cars for sale failed"_s, objectName());
    }
}

void TForm_Car4Sale::clearFields()
{
    // The cast passes over the combos, which are not line edits.
    for (QWidget *w : m_order)
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
    Ed_IDWokInput->clear();
    // The date is one of the edits cleared by the loop, so today's date has to be set after it.
    MaskDate_DocDate->setText(SolarCalendar::format(SolarCalendar::today()));
    // entered() starts from m_record; without this reset a new car would carry over values of the
    // record opened before.
    m_record = {};
    RzCombo_IDCarWorkType->setCurrentIndex(CarListRules::indexOfUse(CarListRules::kHeavy));
    // setCurrentIndex() signals only a real change, so the types are refreshed by a direct call
    // for the case that the use was heavy already.
    useChanged();
    RzCombo_IDCarBrand->setCurrentIndex(-1);
}

void TForm_Car4Sale::Bit_ConfigClick()
{
    // Clearing comes first and filling last, so the record's values are not wiped. Callers must
    // set the id and the flag beforehand; when they mark no record, the form stays ready for a new
    // one.
    clearFields();
    loadList();
    if (editing())
        fillRecord(qint32(Ed_IdMain->text().trimmed().toLongLong()));
}

void TForm_Car4Sale::fillRecord(qint32 id)
{
    // Without a connection the fields stay as clearFields() left them.
    const std::unique_ptr<CompanyConnection> company = companyConnection(*m_s.env);
    if (!company)
        return;
    DocumentEngineContext ctx(company->db(), *company, m_s.env->details());
    // Errors met while reading through this context are reported the same way as the form's own.
    ctx.prompts.reportError = [this](const std::exception *e, bool box, const QString &english, const QString &where) {
        m_s.env->reportError(e, box, english, where);
    };
    CarSaleDetails details(ctx);
    details.PRO_GetDetails1_Car4Sale(quint32(id));
    // Kept for entered(), and for the type and brand, which are selected from it below.
    m_record = details.Details1_Car4Sale;
    CarSaleFormFiller::Controls c;
    c.Ed_IdMain = Ed_IdMain;
    c.Ed_IDWokInput = Ed_IDWokInput;
    c.Ed_FName = Ed_FName;
    c.Ed_LName = Ed_LName;
    c.Ed_Mob01 = Ed_Mob01;
    c.Ed_Tel01 = Ed_Tel01;
    c.Ed_Address01 = Ed_Address01;
    c.MaskDate_DocDate = MaskDate_DocDate;
    c.RzCombo_IDCarWorkType = RzCombo_IDCarWorkType;
    c.Ed_CarTonnage = Ed_CarTonnage;
    c.Ed_CarColor = Ed_CarColor;
    c.Ed_CarYears_S = Ed_CarYears_S;
    c.Ed_CarYears_M = Ed_CarYears_M;
    c.Ed_Crankshaft = Ed_Crankshaft;
    c.Ed_Cylinder = Ed_Cylinder;
    c.Ed_InsuranceMonth = Ed_InsuranceMonth;
    c.Ed_TireFront = Ed_TireFront;
    c.Ed_TireBack = Ed_TireBack;
    c.Ed_RoomFront = Ed_RoomFront;
    c.Ed_RoomBack = Ed_RoomBack;
    c.Ed_CarFee = Ed_CarFee;
    c.Ed_Explan = Ed_Explan;
    CarSaleFormFiller(ctx).PRO_FillForm_Car4Sale(c, id);
    // The fee does not have the focus event that would format it here, so it is formatted by hand
    // as on leaving the field.
    Ed_CarFee->setText(TextNumberProcedures::PRO_Bakhsh_Text(Ed_CarFee->text()));
    // The filler is given the use combo but not those of type and brand. The types must match the
    // use before the record's type can be found among them.
    useChanged();
    selectId(RzCombo_IDCarType, m_record.IDCarType);
    selectId(RzCombo_IDCarBrand, m_record.IDCarBrand);
}

// The type list follows the chosen use; a type of the other use is dropped.
void TForm_Car4Sale::useChanged()
{
    // Refilling the combo loses its choice, so the id is noted first and looked up again in the
    // new list.
    const qint64 type = comboId(RzCombo_IDCarType);
    CarCombos(*m_s.env).PRO_CarType2Combo(chosenUse(), RzCombo_IDCarType, false);
    selectId(RzCombo_IDCarType, type);
    if (m_types->Active())
        Car4SaleEntry::filterTypes(*m_types, chosenUse(), Ed_SearchCarType->text());
}

void TForm_Car4Sale::Bit_NewClick()
{
    // Both marks are reset before Bit_ConfigClick(), which would otherwise fill in the record that
    // was open.
    Ed_IdMain->setText(u"0"_s);
    Ed_TsEdit->setText(QString());
    Bit_ConfigClick();
    Ed_FName->setFocus();
}

TDetails1_Car4Sale TForm_Car4Sale::entered() const
{
    // Starting from the record as read keeps the values that have no field on the form.
    TDetails1_Car4Sale car = m_record;
    car.Id = editing() ? qint32(Ed_IdMain->text().trimmed().toLongLong()) : 0;
    car.DocDate = MaskDate_DocDate->text().trimmed();
    car.FName = textOf(Ed_FName);
    car.LName = textOf(Ed_LName);
    car.Mob01 = textOf(Ed_Mob01);
    car.Tel01 = textOf(Ed_Tel01);
    car.Address01 = textOf(Ed_Address01);
    car.IDCarWorkType = chosenUse();
    car.IDCarType = qint32(comboId(RzCombo_IDCarType));
    car.IDCarBrand = qint32(comboId(RzCombo_IDCarBrand));
    car.CarTonnage = realOf(Ed_CarTonnage);
    car.CarYears_S = qint32(wholeOf(Ed_CarYears_S));
    car.CarYears_M = qint32(wholeOf(Ed_CarYears_M));
    car.CarColor = textOf(Ed_CarColor);
    car.Crankshaft = textOf(Ed_Crankshaft);
    car.Cylinder = qint32(wholeOf(Ed_Cylinder));
    car.TireFront = realOf(Ed_TireFront);
    car.TireBack = realOf(Ed_TireBack);
    car.RoomFront = realOf(Ed_RoomFront);
    car.RoomBack = realOf(Ed_RoomBack);
    car.InsuranceMonth = quint16(wholeOf(Ed_InsuranceMonth));
    car.CarFee = wholeOf(Ed_CarFee);
    car.Explanation = textOf(Ed_Explan);
    return car;
}

void TForm_Car4Sale::Bit_SaveClick()
{
    // The trimmed texts are put back into the fields, so that the screen shows what is being
    // saved.
    for (QLineEdit *e : {Ed_FName, Ed_LName, Ed_Mob01, Ed_Tel01, Ed_Address01})
        e->setText(e->text().trimmed());
    const TDetails1_Car4Sale car = entered();
    const Car4SaleEntry::Missing missing = Car4SaleEntry::check(car);
    if (missing != Car4SaleEntry::Missing::Nothing) {
        m_s.prompts->tell(Car4SaleEntry::message(missing), u"خطا"_s, u"بازگشت"_s, mtError);
        // A missing requester leads to the last name; anything else missing leads to the use, the
        // first of the car fields.
        focusField(missing == Car4SaleEntry::Missing::Requester ? static_cast<QWidget *>(Ed_LName)
                                                                : RzCombo_IDCarWorkType);
        return;
    }
    // The date check is optional; where none is set, the date is taken as typed.
    if (m_s.dateCheck && !m_s.dateCheck(car.DocDate)) {
        focusField(MaskDate_DocDate);
        return;
    }
    const std::unique_ptr<CompanyConnection> company = companyConnection(*m_s.env);
    if (!company)
        return;
    qint64 id = 0;
    try {
        id = Car4SaleEntry::save(*company, car, m_s.env->details().YearsID, m_s.env->details().UserID);
    } catch (const std::exception &e) {
        // The fields stay as typed for another try.
        m_s.env->reportError(&e, true, u"Saving the car for sale failed"_s, objectName());
        return;
    }
    // The record stays open, so that a second save changes it.
    Ed_IdMain->setText(QString::number(id));
    Ed_TsEdit->setText(u"1"_s);
    // Reads the record back, so the fields show what was stored. If save() returned 57, editing()
    // is now true and the next save passes Id 57 instead of 0.
    Bit_ConfigClick();
    // The reload has reopened the grid's table, so the saved row must be found again.
    m_list->Locate(u"Id"_s, id);
}

void TForm_Car4Sale::openListedRecord()
{
    if (!m_list->Active() || m_list->IsEmpty())
        return;
    Ed_IdMain->setText(QString::number(m_list->value(u"Id"_s).toLongLong()));
    Ed_TsEdit->setText(u"1"_s);
    // Noted before Bit_ConfigClick(), which reopens the list and so loses the row the user chose.
    const qint64 id = Ed_IdMain->text().toLongLong();
    Bit_ConfigClick();
    m_list->Locate(u"Id"_s, id);
    Ed_FName->setFocus();
}

void TForm_Car4Sale::showTypePanel()
{
    if (Panel_SearchCarType->isVisible())
        return;
    // The panel must be visible before its search box can take the focus. That move does not close
    // it again, because the box lies inside the panel.
    Panel_SearchCarType->show();
    Ed_SearchCarType->setFocus();
}

void TForm_Car4Sale::hideTypePanel()
{
    Panel_SearchCarType->hide();
}

void TForm_Car4Sale::pickSearchedType()
{
    if (!m_types->Active() || m_types->IsEmpty() || m_types->RecNo() == 0)
        return;
    selectId(RzCombo_IDCarType, m_types->value(u"ID"_s).toLongLong());
    hideTypePanel();
    // The focus goes on to the brand and not back to the type combo, whose focus would open the
    // panel again.
    RzCombo_IDCarBrand->setFocus();
}

void TForm_Car4Sale::onFocusChanged(QWidget *now)
{
    // now is null when the focus leaves the application, and the panel stays open then.
    if (!Panel_SearchCarType->isVisible() || !now)
        return;
    // The type combo opens the panel, so focus on it must not close it.
    if (now == RzCombo_IDCarType || Panel_SearchCarType->isAncestorOf(now))
        return;
    hideTypePanel();
}

void TForm_Car4Sale::focusField(QWidget *w)
{
    if (w)
        w->setFocus();
}

bool TForm_Car4Sale::fieldKey(QWidget *field, QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // -1 for a widget outside the field order, such as the grids and the search box, which are
    // dealt with first. The result of the method tells eventFilter() whether the key is used up.
    const int at = int(m_order.indexOf(field));
    if (field == Ed_SearchCarType || field == DBGrid_CarType) {
        if (enter) {
            pickSearchedType();
            return true;
        }
        if (field == Ed_SearchCarType && (event->key() == Qt::Key_Down)) {
            DBGrid_CarType->setFocus();
            return true;
        }
        return false;
    }
    if (field == DBGrid_Main) {
        if (enter) {
            openListedRecord();
            return true;
        }
        return false;
    }
    if (at < 0)
        return false;
    if (enter) {
        if (field == MaskDate_DocDate) {
            // Enter leaves the date only when the check accepts it, but the key is used up either
            // way.
            if (!m_s.dateCheck || m_s.dateCheck(MaskDate_DocDate->text().trimmed()))
                focusField(RzCombo_IDCarWorkType);
            return true;
        }
        // The last field of the order, so Enter goes to the save button, and at + 1 below stays
        // inside the list.
        if (field == Ed_Explan) {
            Bit_Save->setFocus();
            return true;
        }
        // Enter on the use (6) moves to the type (7), whose focus opens the search panel.
        focusField(m_order.value(at + 1));
        return true;
    }
    // Only line edits give up the Up key; a combo needs it to change its choice.
    if (event->key() == Qt::Key_Up && qobject_cast<QLineEdit *>(field) && at > 0) {
        focusField(m_order.value(at - 1));
        return true;
    }
    return false;
}

bool TForm_Car4Sale::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // The fee is shown plain while it is being typed and formatted again once the focus leaves it.
    if (event->type() == QEvent::FocusIn) {
        if (w == RzCombo_IDCarType)
            showTypePanel();
        else if (w == Ed_CarFee)
            Ed_CarFee->setText(TextNumberProcedures::PRO_Del_SimiCal_Tx(Ed_CarFee->text()));
    } else if (event->type() == QEvent::FocusOut && w == Ed_CarFee) {
        Ed_CarFee->setText(TextNumberProcedures::PRO_Bakhsh_Text(Ed_CarFee->text()));
    } else if (event->type() == QEvent::KeyPress && w) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only these three modifiers count, so Enter on the number pad, which carries the keypad
        // modifier, still works.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(watched, event);
        // The form keys win over a list's own F4 (its drop-down).
        if (key->key() == Qt::Key_F4 || key->key() == Qt::Key_F5) {
            keyPressEvent(key);
            return true;
        }
        // A key not taken here goes on to the control, and one that the control ignores, such as
        // Esc in a line edit, rises to keyPressEvent().
        if (fieldKey(w, key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Car4Sale::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // The first Esc closes only the panel and the next one the form. The focus goes to the
        // use, because returning to the type combo would open the panel again.
        if (Panel_SearchCarType->isVisible()) {
            hideTypePanel();
            RzCombo_IDCarWorkType->setFocus();
        } else {
            close();
        }
        return;
    case Qt::Key_F4:
        Bit_NewClick();
        return;
    case Qt::Key_F5:
        Bit_SaveClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
