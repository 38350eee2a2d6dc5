/*
 * Turns one sheet row at a time into an account: importRow reads the row's head, creates the
 * account, and passes the id that comes back to writeDetails and writeContact, which attach the
 * rest to it. A row whose account is not made stops there and is not counted. The person type and
 * the fiscal period come from the choices on the form, the other values taken over come from the
 * row. beginTransfer has to run before the rows, because contacts are saved through the context it
 * makes; finishTransfer releases that context.
 */
#include "upkeep/TForm_Excel2CreateAcc.h"

#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "platform/dates/SolarCalendar.h"
#include "shared/TAppDetail.h"
#include "upkeep/SheetCellValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each key stands for one column choice: fields hands it to the base form, and cell and text are
// given the same key to get the row's value. A key has to start with the eight characters
// RzCombo_, which fields cuts off.
const QString kName = u"RzCombo_ExcelCol4Name"_s;
const QString kCode = u"RzCombo_ExcelCol4Code"_s;
const QString kShakhes = u"RzCombo_ExcelCol4Shakhes"_s;
const QString kMelliCode = u"RzCombo_ExcelCol4MelliCode"_s;
const QString kEconomyCode = u"RzCombo_ExcelCol4EconomyCode"_s;
const QString kPostCode = u"RzCombo_ExcelCol4PostCode"_s;
const QString kMobile = u"RzCombo_ExcelCol4Mobile01"_s;
const QString kAddress = u"RzCombo_ExcelCol4Address01"_s;

constexpr int kYes = 11;
constexpr int kNo = 12;
// A contact is left out only when both values are too short. A mobile of 9 characters with an
// address of 3 is dropped; a mobile of 10 or an address of 4 is enough by itself.
constexpr int kShortestMobile = 10;
constexpr int kShortestAddress = 4;

QList<SheetImportForm::Field> fields()
{
    const std::pair<QString, QString> all[] = {
        {kName, u"نام حساب"_s},     {kCode, u"کد حساب"_s},        {kShakhes, u"شاخص"_s},
        {kMelliCode, u"شناسه ملی"_s}, {kEconomyCode, u"ش اقتصادی"_s}, {kPostCode, u"کدپستی"_s},
        {kMobile, u"همراه"_s},       {kAddress, u"نشانی"_s}};
    QList<SheetImportForm::Field> out;
    // The tick box name is built from the key, so RzCombo_ExcelCol4Name is paired with
    // RzCheckBox_ExcelCol4Name. Renaming a key renames its tick box too.
    for (const auto &[combo, caption] : all)
        out.append({combo, u"RzCheckBox_"_s + combo.mid(8), caption});
    return out;
}

SheetImportForm::Texts texts()
{
    return {u"اضافه کرد به حساب از اکسل"_s, u"انتقال حساب ها به نرم افزار"_s,
            u"آیا جزئیات حساب را با ستون های جدول به درستی انتخاب کرده اید"_s,
            u"آیا ردیف های انتخاب شده جدول اکسل به حساب ها اضافه شود"_s, u"  حساب به درستی اضافه شد"_s};
}

} // namespace

TForm_Excel2CreateAcc::TForm_Excel2CreateAcc(Services services, QWidget *parent)
    : SheetParentImportForm(std::move(services), kFormCode, fields(), texts(), u"سرگروه حساب"_s,
                            {kName, kCode, kShakhes}, parent)
{
    setObjectName(className());
    buildChoices();
}

// Defined here and not in the header, where DocumentEngineContext is only declared: the unique_ptr
// needs the complete type to delete it.
TForm_Excel2CreateAcc::~TForm_Excel2CreateAcc() = default;

void TForm_Excel2CreateAcc::buildChoices()
{
    QWidget *area = formArea();
    // The cast is not checked at run time, so the base form must have given this area a
    // QHBoxLayout before the constructor gets here.
    auto *row = static_cast<QHBoxLayout *>(area->layout());
    RzCheckBox_StatusType = new QCheckBox(u"نوع شخصیت"_s, area);
    RzCheckBox_StatusType->setObjectName(u"RzCheckBox_StatusType"_s);
    RzCombo_StatusType = new QComboBox(area);
    RzCombo_StatusType->setObjectName(u"RzCombo_StatusType"_s);
    RzCombo_StatusType->addItems({u"حقیقی"_s, u"حقوقی دولتی"_s, u"حقوقی غیر دولتی"_s, u"مشارکت مدنی"_s,
                                  u"اتباع غیرایرانی"_s, u"مصرف کننده نهایی (مودیان)"_s});
    // Adding items to an empty combo box selects the first one by itself. Setting -1 brings back
    // the state of no choice, and doing it before the signals are connected leaves the tick box
    // alone.
    RzCombo_StatusType->setCurrentIndex(-1);
    // The choice and its tick box follow each other. Picking a type ticks the box; clearing the
    // box sets the index to -1, which comes back here as a change and is ignored, as otherwise the
    // box would be ticked again at once.
    connect(RzCombo_StatusType, &QComboBox::currentIndexChanged, RzCheckBox_StatusType, [this](int index) {
        if (index >= 0)
            RzCheckBox_StatusType->setChecked(true);
    });
    connect(RzCheckBox_StatusType, &QCheckBox::toggled, RzCombo_StatusType, [this](bool ticked) {
        if (!ticked)
            RzCombo_StatusType->setCurrentIndex(-1);
    });
    auto *periods = new QGroupBox(u"  ایجاد در دوره مالی    "_s, area);
    auto *periodRow = new QHBoxLayout(periods);
    RzRadioButton_AllYears = new QRadioButton(u"همه دوره های مالی"_s, periods);
    RzRadioButton_AllYears->setObjectName(u"RzRadioButton_AllYears"_s);
    // Radio buttons under one parent exclude each other, so exactly one of the two is on from
    // here. importRow therefore tests only RzRadioButton_ThisYear and takes the other case as all
    // periods.
    RzRadioButton_AllYears->setChecked(true);
    RzRadioButton_ThisYear = new QRadioButton(u"این دوره مالی"_s, periods);
    RzRadioButton_ThisYear->setObjectName(u"RzRadioButton_ThisYear"_s);
    periodRow->addWidget(RzRadioButton_AllYears);
    periodRow->addWidget(RzRadioButton_ThisYear);
    row->addWidget(RzCheckBox_StatusType);
    row->addWidget(RzCombo_StatusType);
    row->addWidget(periods);
    row->addWidget(new QLabel(u"ستون های جدول را مشخص و ردیف های درخواستی را تیک بزنید"_s, area));
    row->addStretch(1);
}

void TForm_Excel2CreateAcc::afterRead()
{
    // Moving from no choice to the first type also ticks the box through the connection made in
    // buildChoices, so personType gives 1 from here until the user changes it.
    RzCombo_StatusType->setCurrentIndex(0);
}

// Stored as its position plus 1; no choice is 0.
int TForm_Excel2CreateAcc::personType() const
{
    // Both tests are needed, because the box can be ticked by hand while nothing is chosen. The
    // first type, at index 0, gives 1 and the sixth, at index 5, gives 6, which keeps 0 free for
    // no choice.
    if (!RzCheckBox_StatusType->isChecked() || RzCombo_StatusType->currentIndex() < 0)
        return 0;
    return RzCombo_StatusType->currentIndex() + 1;
}

// The phone-book entries go through the document engine's context.
void TForm_Excel2CreateAcc::beginTransfer()
{
    // One context serves the contacts of all rows in the transfer, and this form owns it until
    // finishTransfer.
    m_ctx = HubDocumentContext::make(env());
}

void TForm_Excel2CreateAcc::finishTransfer()
{
    m_ctx.reset();
}

void TForm_Excel2CreateAcc::importRow()
{
    Head head;
    if (!readHead(head))
        return;
    // The account code is a 32-bit number.
    const qint64 code = head.code > std::numeric_limits<qint32>::max() ? 0 : head.code;
    // The id of the current period is widened to 64 bits so that both branches have the same type.
    // The constant for all periods takes the place of an id in the same parameter.
    const qint64 period = RzRadioButton_ThisYear->isChecked() ? qint64(env().details().YearsID)
                                                               : qint64(AccountCodes::kAllPeriods);
    // Id 0 goes with the create code, as the account has no id yet. A sheet code above 2147483647
    // has already become 0 here, so 2147483648 is sent as 0 and not cut down to some other number.
    const std::optional<DataSet> made = call(u"AA_CreateEdit_Acc"_s, {{u"@Id_In"_s, 0},
                                                                      {u"@Shakhes_In"_s, head.shakhes},
                                                                      {u"@CodeAcc_In"_s, code},
                                                                      {u"@NameAcc_In"_s, head.name},
                                                                      {u"@LvAcc_In"_s, 0},
                                                                      {u"@SubAcc_In"_s, 0},
                                                                      {u"@ID_Up_In"_s, head.parent},
                                                                      {u"@VisableRow_In"_s, 1},
                                                                      {u"@CodeGroup4Acc01"_s, 0},
                                                                      {u"@Ts4StatusType_In"_s, kYes},
                                                                      {u"@Ts4Nature_In"_s, kYes},
                                                                      {u"@Ts4Tafsili_In"_s, kNo},
                                                                      {u"@CostCentral_In"_s, kNo},
                                                                      {u"@ProjectCentral_In"_s, kNo},
                                                                      {u"@IDYears_In"_s, period},
                                                                      {u"@Work_ID"_s, AccountCodes::kCreate}});
    // No result and a result of 0 both mean that there is no new account. Leaving here keeps
    // details and contacts from being written under id 0.
    const qint64 account = made ? made->Expr1() : 0;
    if (account == 0)
        return;
    // The count is of accounts made, so it goes up before the details and the contact, whose
    // outcome does not change it.
    ++CounterTrueStuffAdd;
    writeDetails(account);
    writeContact(account, head.name);
}

void TForm_Excel2CreateAcc::writeDetails(qint64 account)
{
    // Person type, national id, economic code and post code are the values that the form and the
    // sheet supply; the other fields go out as 0 or empty. The texts are those of the current row,
    // so this has to run while importRow is still on it.
    call(u"AA_CreateEdit_DetailAcc"_s, {{u"@IdAcc_In"_s, account},
                                        {u"@NatureAcc_In"_s, 0},
                                        {u"@MaxBed_In"_s, 0},
                                        {u"@MaxBes_In"_s, 0},
                                        {u"@MaxBedWithDoc_In"_s, 0},
                                        {u"@MaxBesWithdoc_In"_s, 0},
                                        {u"@MaxChekD_In"_s, 0},
                                        {u"@MaxChekP_In"_s, 0},
                                        {u"@AccStatusType_In"_s, personType()},
                                        {u"@MelliCode_In"_s, text(kMelliCode)},
                                        {u"@EconomyID_In"_s, text(kEconomyCode)},
                                        {u"@PostCode_In"_s, text(kPostCode)},
                                        {u"@CountryID_In"_s, 0},
                                        {u"@CityID_In"_s, 0},
                                        {u"@CardBank01_In"_s, QString()},
                                        {u"@CardBank02_In"_s, QString()},
                                        {u"@CardBank03_In"_s, QString()},
                                        {u"@CardBank04_In"_s, QString()},
                                        {u"@DescAcc_In"_s, QString()},
                                        {u"@ID4Seller_In"_s, 0},
                                        {u"@ID4Distribution_In"_s, 0},
                                        {u"@ID4DriverCar_In"_s, 0},
                                        {u"@CreateDate_In"_s, QString()},
                                        {u"@EditDate_In"_s, QString()},
                                        {u"@WorkID"_s, AccountCodes::kDetailWork}});
}

// A contact for the account when the row has a mobile number or an address.
void TForm_Excel2CreateAcc::writeContact(qint64 account, const QString &name)
{
    TPhoneBookWrite entry;
    // The values are put into the entry first, so that the length test sees exactly what would be
    // saved. When only one of them is long enough, the other is still saved as it was read.
    entry.Mobile01_In = SheetCellValue::mobile(cell(kMobile));
    entry.Address01_In = SheetCellValue::text(cell(kAddress));
    if (entry.Mobile01_In.size() < kShortestMobile && entry.Address01_In.size() < kShortestAddress)
        return;
    entry.IdGroup_In = u"1"_s;
    entry.MelliCode_In = text(kMelliCode);
    entry.EconomyID_In = text(kEconomyCode);
    entry.Id_Acc_In = qint32(account);
    entry.LName_In = name;
    entry.BirthDate_In = SolarCalendar::format(SolarCalendar::today());
    entry.WorkName_In = name;
    entry.PostCode_In = text(kPostCode);
    // A missing context and a save that returns 0 end in the same message. The account and its
    // details are already written by then and stay; only the phone-book entry is reported as not
    // saved.
    if (!m_ctx || PhoneBookEntries(*m_ctx).PRO_SaveUpDateInPhoneBook(entry) == 0)
        tellError(u"دفترچه تلفن حساب «%1» ثبت نشد"_s.arg(name), u"بستن"_s);
}
