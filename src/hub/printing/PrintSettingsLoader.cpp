/*
 * Reads the stored invoice and document settings of a kind and user into plain records. Both loads
 * reset the record first, open one settings row through the catalogue and copy its columns by name
 * into fields, so a row that does not open leaves the defaults. The invoice load also maps related
 * kinds to a common one and, once the row is read, checks the printer names against the installed
 * list. Errors are reported here and not passed on; callers see them only as a record that was not
 * filled.
 */
#include "PrintSettingsLoader.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/RecordColumns.h"

#include "platform/data/DbError.h"
#include "platform/report/PrinterList.h"

namespace {

constexpr int kSettingWorkStuffCode = 687852;
constexpr int kSettingWorkDocCode = 1020302;

// Opens the settings row of a kind and user; false (reported) when it did not open.
bool openSettings(HubEnvironment &env, DataSet &row, int code, int kind, int user, bool dialog,
                  const QString &location)
{
    try {
        // A code the catalogue cannot configure ends here with false and no report from this
        // function; only thrown errors reach the handler below.
        if (!DataSetCatalogue(env).configure(code, row))
            return false;
        row.clearFilter();
        // The row is closed before its parameters are set, so that Open fetches the row for this
        // kind and user.
        row.Close();
        row.Parameters().set(QStringLiteral("@IDInput_In"), kind);
        row.Parameters().set(QStringLiteral("@IdUser_In"), user);
        row.Open();
        return true;
    } catch (const std::exception &error) {
        env.reportError(&error, dialog, QStringLiteral("Cannot open the settings of kind %1").arg(kind), location);
        return false;
    }
}

QString trimmed(const QString &text)
{
    return text.trimmed();
}

} // namespace

// Groups of invoice kinds share one settings row, stored under the group's first kind. For
// example, 601702 and 601725 both give 601720, and 602701 gives 602720, while 601730 lies outside
// the range and is returned unchanged. Only the invoice load uses this.
int PrintSettingsLoader::foldStuffKind(int kind)
{
    if (kind == 601702 || (kind >= 601720 && kind <= 601729))
        return 601720;
    if (kind == 602701 || (kind >= 602720 && kind <= 602729))
        return 602720;
    return kind;
}

QString PrintSettingsLoader::installedOrDefault(const QString &name, const QString &printerText,
                                                const QString &defaultName)
{
    // Names of up to two characters, the empty one included, are returned as they are, so a
    // printer that was never chosen stays unset and does not turn into the default. Longer names
    // are looked for, with case, inside the joined list text, unlike PrintRoutine's comparison of
    // whole names.
    if (name.size() <= 2 || printerText.contains(name))
        return name;
    return defaultName;
}

void PrintSettingsLoader::PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In, TSettingWorkStuff &record,
                                                  QString &printerText)
{
    const QString location = QStringLiteral("PRO_GetSettingWorkStuff");
    // Resetting first keeps values of a previously loaded kind from surviving when this load fails
    // or a column is not copied.
    record = TSettingWorkStuff{};
    DataSet row;
    // An opening failure is reported without a dialog here, while the document load asks for one.
    // On this return printerText keeps what the caller passed in.
    if (!openSettings(m_env, row, kSettingWorkStuffCode, foldStuffKind(IDInput_In), IdUser_In, false, location))
        return;
    // Reading and checking printers have separate handlers. A failed read returns before the
    // check, so the printer list is not refreshed.
    try {
        readStuff(row, record);
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QStringLiteral("Cannot read the invoice settings"), location);
        return;
    }
    try {
        // Runs after the columns are read, since it corrects the names just loaded. A failure here
        // is reported without a dialog and leaves the other settings in use.
        checkPrinters(record, printerText);
    } catch (const std::exception &error) {
        m_env.reportError(&error, false, QStringLiteral("Cannot check the printers"), location);
    }
}

// Works like the invoice load with two differences: the kind is used exactly as given, and no
// printer check follows, because this record takes no printer names from the row.
void PrintSettingsLoader::PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In, TSettingWorkDoc &record)
{
    const QString location = QStringLiteral("PRO_GetSettingWorkDoc");
    record = TSettingWorkDoc{};
    DataSet row;
    if (!openSettings(m_env, row, kSettingWorkDocCode, IDInput_In, IdUser_In, true, location))
        return;
    try {
        readDoc(row, record);
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QStringLiteral("Cannot read the document settings"), location);
    }
}

void PrintSettingsLoader::checkPrinters(TSettingWorkStuff &record, QString &printerText) const
{
    const QStringList names = m_printers.names();
    // The list is handed out before the default printer is asked for, so the caller has it even if
    // that query throws. The same text then serves for checking all the names below.
    printerText = names.join(QLatin1Char('\n'));
    const QString defaultName = m_printers.defaultName();
    // Each pointer is to a field of the record, so the assignment corrects the record itself.
    // PrintPaper4TouchGroupStuff is trimmed in readStuff but is not a printer name to check, so it
    // is absent here. A new printer field has to be added to both lists.
    for (QString *printer : {&record.PrinterFileNameA4, &record.PrinterFileNameA5, &record.PrinterFileNameA6,
                             &record.PrinterFileNameLegal, &record.PrinterFileName4Award,
                             &record.PrinterFileName4Booth, &record.PrinterPaper4TouchGroupStuff})
        *printer = installedOrDefault(*printer, printerText, defaultName);
}

void PrintSettingsLoader::readStuff(const DataSet &row, TSettingWorkStuff &record)
{
    using R = TSettingWorkStuff;
    // Each pair ties a column name to the field that receives it, so the order of the pairs need
    // not follow the row. A new setting needs a field in the record and a pair here; without the
    // pair the field keeps its default.
    readRecordColumns<R>(
        row, record,
        {{"Id", &R::Id}, {"IdUser", &R::IdUser}, {"ID_Input", &R::ID_Input}, {"SaveDoc4Work", &R::SaveDoc4Work},
         {"DecisiveTypeDoc", &R::DecisiveTypeDoc}, {"SeparationDoc4Acc", &R::SeparationDoc4Acc},
         {"ShowPaperNum", &R::ShowPaperNum}, {"ChangeDate", &R::ChangeDate}, {"SelectedAcc", &R::SelectedAcc},
         {"ShowShakhesNameAcc", &R::ShowShakhesNameAcc}, {"ShowDescAcc", &R::ShowDescAcc},
         {"ShowTelAddressAcc", &R::ShowTelAddressAcc}, {"ShowPicAcc", &R::ShowPicAcc},
         {"ShowPhoneAdd", &R::ShowPhoneAdd}, {"ShowCreateAcc", &R::ShowCreateAcc},
         {"ShowCopyWorkStuff", &R::ShowCopyWorkStuff}, {"CopyCount", &R::CopyCount},
         {"AutoNewFactore", &R::AutoNewFactore}, {"ShowRemainAcc", &R::ShowRemainAcc},
         {"ShowSeller", &R::ShowSeller}, {"ShowDistribution", &R::ShowDistribution},
         {"ShowDriverCar", &R::ShowDriverCar}, {"ShowStuffNoValue", &R::ShowStuffNoValue},
         {"AutoPlussValued", &R::AutoPlussValued}, {"AutoFeeStuff", &R::AutoFeeStuff},
         {"WhatLvFee4Stuff", &R::WhatLvFee4Stuff}, {"ValueNegative", &R::ValueNegative},
         {"FeeNegative", &R::FeeNegative}, {"ShowUnit02", &R::ShowUnit02}, {"EditFeeUnit01", &R::EditFeeUnit01},
         {"ShowStuffSerial", &R::ShowStuffSerial}, {"ShowCentRow", &R::ShowCentRow}, {"ShowTaxRow", &R::ShowTaxRow},
         {"ShowTollRow", &R::ShowTollRow}, {"ShowSellerRow", &R::ShowSellerRow},
         {"ShowProfitLosses_AVG", &R::ShowProfitLosses_AVG}, {"ShowProfitLosses_LastBuy", &R::ShowProfitLosses_LastBuy},
         {"ShowPlusMinusValueRow", &R::ShowPlusMinusValueRow}, {"ShowRowDesc", &R::ShowRowDesc},
         {"ShowDesc", &R::ShowDesc}, {"ShowTrans", &R::ShowTrans}, {"ShowCarNum", &R::ShowCarNum},
         {"ShowDatePayment", &R::ShowDatePayment}, {"Day4Payment", &R::Day4Payment},
         {"ShowCentFinal", &R::ShowCentFinal}, {"ShowTaxFinal", &R::ShowTaxFinal},
         {"ShowMinusPluss", &R::ShowMinusPluss}, {"ShowDetailStuff", &R::ShowDetailStuff},
         {"OrderTypeSetting_Resturan", &R::OrderTypeSetting_Resturan}, {"ShowPayment", &R::ShowPayment},
         {"ShowErrorFalseFeePayment", &R::ShowErrorFalseFeePayment}, {"SaveFromGrid", &R::SaveFromGrid},
         {"PrintAfterSave", &R::PrintAfterSave}, {"ShowPreview", &R::ShowPreview},
         {"ChoicePrinter", &R::ChoicePrinter}, {"ShowPrint", &R::ShowPrint}, {"PrintCount", &R::PrintCount},
         {"PrintFileNameA4", &R::PrintFileNameA4}, {"PrintFileNameA5", &R::PrintFileNameA5},
         {"PrintFileNameA6", &R::PrintFileNameA6}, {"PrintFileNameLegal", &R::PrintFileNameLegal},
         {"PrintAward", &R::PrintAward}, {"Fee4Award", &R::Fee4Award}, {"Fee4Round", &R::Fee4Round},
         {"Fee4Print", &R::Fee4Print}, {"PrintPayment4Booth", &R::PrintPayment4Booth},
         {"StartDay4Report", &R::StartDay4Report}, {"EndDay4Report", &R::EndDay4Report},
         {"ShowDecisiveNum", &R::ShowDecisiveNum}, {"ShowIDWorkInput", &R::ShowIDWorkInput},
         {"AutoPapaerNumber", &R::AutoPapaerNumber}, {"ShowInsFromCallerID", &R::ShowInsFromCallerID},
         {"PrintFileName4Booth", &R::PrintFileName4Booth}, {"PrintFileName4Award", &R::PrintFileName4Award},
         {"Number4AutoPapaerNumber", &R::Number4AutoPapaerNumber}, {"RealNumber", &R::RealNumber},
         {"DefaultStoreKeyNum", &R::DefaultStoreKeyNum}, {"ShowDefaultStoreKeyNum", &R::ShowDefaultStoreKeyNum},
         {"SendSms", &R::SendSms}, {"SmsPhoneAdd", &R::SmsPhoneAdd}, {"SmsOrderTime", &R::SmsOrderTime},
         {"PrinterFileNameA4", &R::PrinterFileNameA4}, {"PrinterFileNameA5", &R::PrinterFileNameA5},
         {"PrinterFileNameA6", &R::PrinterFileNameA6}, {"PrinterFileNameLegal", &R::PrinterFileNameLegal},
         {"PrinterFileName4Award", &R::PrinterFileName4Award}, {"PrinterFileName4Booth", &R::PrinterFileName4Booth},
         {"PrinterPaper4TouchGroupStuff", &R::PrinterPaper4TouchGroupStuff},
         {"PrintPaper4TouchGroupStuff", &R::PrintPaper4TouchGroupStuff}});
    // Trimming must come before checkPrinters, because padding would keep an installed name from
    // being found and the default would replace it. It also affects the length rule there: two
    // letters followed by two blanks count as four characters untrimmed, but as two, and so left
    // alone, once trimmed.
    for (QString *text : {&record.PrinterFileNameA4, &record.PrinterFileNameA5, &record.PrinterFileNameA6,
                          &record.PrinterFileNameLegal, &record.PrinterFileName4Award, &record.PrinterFileName4Booth,
                          &record.PrinterPaper4TouchGroupStuff, &record.PrintPaper4TouchGroupStuff})
        *text = trimmed(*text);
}

void PrintSettingsLoader::readDoc(const DataSet &row, TSettingWorkDoc &record)
{
    using R = TSettingWorkDoc;
    // The column is spelled ID here and Id in the invoice settings, though both fill a field
    // called Id. The pairs keep the column's spelling apart from the field's, so renaming a field
    // does not alter what is read.
    readRecordColumns<R>(
        row, record,
        {{"ID", &R::Id}, {"AutoNewDoc", &R::AutoNewDoc}, {"ShowPaperNum", &R::ShowPaperNum},
         {"ChangeDate", &R::ChangeDate}, {"ShowCopyDoc", &R::ShowCopyDoc}, {"ShowNumberType", &R::ShowNumberType},
         {"ShowRemainAcc", &R::ShowRemainAcc}, {"ShowDesc", &R::ShowDesc}, {"ShowNoBalance", &R::ShowNoBalance},
         {"ShowSpecialDoc", &R::ShowSpecialDoc}, {"ShowSpecialDoc4AccType", &R::ShowSpecialDoc4AccType},
         {"ShowTrans", &R::ShowTrans}, {"SaveFromGrid", &R::SaveFromGrid}, {"PrintAfterSave", &R::PrintAfterSave},
         {"ShowPreview", &R::ShowPreview}, {"ChoicePrinter", &R::ChoicePrinter}, {"ShowPrint", &R::ShowPrint},
         {"PrintCount", &R::PrintCount}, {"FishPrint", &R::FishPrint}, {"PrintFileNameA4", &R::PrintFileNameA4},
         {"PrintFileNameA5", &R::PrintFileNameA5}, {"PrintFileNameA6", &R::PrintFileNameA6},
         {"PrintFileNameLegal", &R::PrintFileNameLegal}, {"StartDay4Report", &R::StartDay4Report},
         {"EndDay4Report", &R::EndDay4Report}, {"PrintReport01", &R::PrintReport01},
         {"PrintReport02", &R::PrintReport02}, {"PrintReport03", &R::PrintReport03},
         {"PrintReport04", &R::PrintReport04}, {"ID_Input", &R::ID_Input}, {"IdUser", &R::IdUser}});
}
