/*
 * Saves a user's invoice-window settings for one invoice kind as a single row of SettingWorkStuff.
 * The kSettings table drives the whole path: it yields the parameter list at registration, then
 * the column names and converted values when the procedure runs, so a setting added there reaches
 * all of them. Values are bounded or cut to fit before the row is upserted on the pair of user and
 * kind, and the row's ID is read back as the answer.
 */
#include "InvoiceSettingsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// How a setting travels: switches are bytes, counts and day offsets 16-bit,
// ids, amounts and numbers 32-bit; file names up to 500 characters, printer
// names up to 100.
enum class Kind { Byte, Short, Long, File, Printer };

struct Setting
{
    const char *column;
    Kind kind;
};

// In the order of the procedure's parameters, between @ID_Input_In and @Work_ID.
const Setting kSettings[] = {
    {"SeparationDoc4Acc", Kind::Byte},       {"ShowPaperNum", Kind::Byte},
    {"ChangeDate", Kind::Byte},              {"SelectedAcc", Kind::Long},
    {"ShowShakhesNameAcc", Kind::Byte},      {"ShowDescAcc", Kind::Byte},
    {"ShowTelAddressAcc", Kind::Byte},       {"ShowPicAcc", Kind::Byte},
    {"ShowPhoneAdd", Kind::Byte},            {"ShowCreateAcc", Kind::Byte},
    {"ShowCopyWorkStuff", Kind::Byte},       {"AutoNewFactore", Kind::Byte},
    {"ShowRemainAcc", Kind::Byte},           {"ShowSeller", Kind::Byte},
    {"ShowDistribution", Kind::Byte},        {"ShowDriverCar", Kind::Byte},
    {"ShowStuffNoValue", Kind::Byte},        {"AutoPlussValued", Kind::Byte},
    {"AutoFeeStuff", Kind::Byte},            {"WhatLvFee4Stuff", Kind::Byte},
    {"ValueNegative", Kind::Byte},           {"FeeNegative", Kind::Byte},
    {"ShowUnit02", Kind::Byte},              {"EditFeeUnit01", Kind::Byte},
    {"ShowStuffSerial", Kind::Byte},         {"ShowCentRow", Kind::Byte},
    {"ShowTaxRow", Kind::Byte},              {"ShowTollRow", Kind::Byte},
    {"ShowSellerRow", Kind::Byte},           {"ShowProfitLosses_AVG", Kind::Byte},
    {"ShowProfitLosses_LastBuy", Kind::Byte}, {"ShowPlusMinusValueRow", Kind::Byte},
    {"ShowRowDesc", Kind::Byte},             {"ShowDesc", Kind::Byte},
    {"ShowTrans", Kind::Byte},               {"ShowCarNum", Kind::Byte},
    {"ShowDatePayment", Kind::Byte},         {"Day4Payment", Kind::Byte},
    {"ShowCentFinal", Kind::Byte},           {"ShowTaxFinal", Kind::Byte},
    {"ShowMinusPluss", Kind::Byte},          {"ShowDetailStuff", Kind::Byte},
    {"ShowPayment", Kind::Byte},             {"ShowErrorFalseFeePayment", Kind::Byte},
    {"SaveFromGrid", Kind::Byte},            {"PrintAfterSave", Kind::Byte},
    {"ShowPreview", Kind::Byte},             {"ChoicePrinter", Kind::Byte},
    {"ShowPrint", Kind::Byte},               {"PrintCount", Kind::Byte},
    {"PrintPage", Kind::Byte},               {"PrintFileNameA4", Kind::File},
    {"PrintFileNameA5", Kind::File},         {"PrintFileNameA6", Kind::File},
    {"PrintFileNameLegal", Kind::File},      {"PrintAward", Kind::Byte},
    {"Fee4Award", Kind::Long},               {"Fee4Round", Kind::Long},
    {"Fee4Print", Kind::Long},               {"PrintPayment4Booth", Kind::Byte},
    {"StartDay4Report", Kind::Short},        {"EndDay4Report", Kind::Short},
    {"ShowDecisiveNum", Kind::Byte},         {"ShowIDWorkInput", Kind::Byte},
    {"AutoPapaerNumber", Kind::Byte},        {"Number4AutoPapaerNumber", Kind::Long},
    {"ShowInsFromCallerID", Kind::Byte},     {"PrintFileName4Booth", Kind::File},
    {"PrintFileName4Award", Kind::File},     {"CopyCount", Kind::Short},
    {"OrderTypeSetting_Resturan", Kind::Byte}, {"RealNumber", Kind::Short},
    {"DefaultStoreKeyNum", Kind::Long},      {"ShowDefaultStoreKeyNum", Kind::Byte},
    {"SaveDoc4Work", Kind::Byte},            {"DecisiveTypeDoc", Kind::Byte},
    {"SendSms", Kind::Byte},                 {"SmsPhoneAdd", Kind::Byte},
    {"SmsOrderTime", Kind::Byte},            {"PrinterFileNameA4", Kind::Printer},
    {"PrinterFileNameA5", Kind::Printer},    {"PrinterFileNameA6", Kind::Printer},
    {"PrinterFileNameLegal", Kind::Printer}, {"PrinterFileName4Award", Kind::Printer},
    {"PrinterFileName4Booth", Kind::Printer}, {"PrinterPaper4TouchGroupStuff", Kind::Printer},
    {"PrintPaper4TouchGroupStuff", Kind::Printer},
};

// ChangeDate gives @ChangeDate_In. Registration and valueOf both go through here, so a value is
// read under the very name it was registered with.
QString parameterOf(const char *column)
{
    return u"@"_s + QString::fromLatin1(column) + u"_In"_s;
}

// Three fixed names come first, then one for each setting in the order of kSettings, then
// @Work_ID. Moving an entry of kSettings therefore moves its parameter in the registered list.
QStringList parameters()
{
    QStringList names{u"@ID_In"_s, u"@IdUser_In"_s, u"@ID_Input_In"_s};
    for (const Setting &s : kSettings)
        names << parameterOf(s.column);
    return names << u"@Work_ID"_s;
}

// A value outside its parameter's type is held at the type's edge, as the
// narrower parameter would have held it, so that no column overflows. The
// rounding digits sit in a 16-bit column.
QVariant valueOf(ProcedureContext &c, const Setting &s)
{
    const QString name = parameterOf(s.column);
    switch (s.kind) {
    case Kind::Byte:
        // 300 is stored as 255 and -5 as 0; the switch value 11 passes unchanged.
        return qBound(0, c.integer(name), 255);
    case Kind::Short:
        // Negative numbers are valid here: the -1 that means no default report range in
        // StartDay4Report passes unchanged.
        return qBound(-32768, c.integer(name), 32767);
    case Kind::Long:
        // Fee4Round is the exception among the Long settings. It is matched by its text, so
        // renaming its table entry without changing this test would drop the limit. 40000 is held
        // at 32767.
        if (qstrcmp(s.column, "Fee4Round") == 0)
            return qBound(-32768, c.integer(name), 32767);
        return c.integer(name);
    case Kind::File:
        // Trimming comes before the cut, so surrounding spaces do not use up the 500 characters. A
        // longer name is shortened without an error.
        return nonNullText(c.text(name).trimmed().left(500));
    case Kind::Printer:
        return nonNullText(c.text(name).trimmed().left(100));
    }
    return {};
}

// One row per user and kind: a write replaces the row of its pair, whatever
// @ID_In says.
DataSet createEditSettingWorkStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const int user = c.integer(u"@IdUser_In"_s);
    // This is the invoice kind, such as 6 or 7, not the Kind of a setting.
    const int kind = c.integer(u"@ID_Input_In"_s);
    QStringList columns{u"IdUser"_s, u"ID_Input"_s};
    QVariantMap values{{u"IdUser"_s, user}, {u"ID_Input"_s, kind}};
    // A column and its value are added together under the same bare name, so the list and the map
    // cannot fall out of step.
    for (const Setting &s : kSettings) {
        columns << QString::fromLatin1(s.column);
        values.insert(QString::fromLatin1(s.column), valueOf(c, s));
    }
    // The statement names every entry of kSettings, so a save overwrites all of them, not only
    // those the user changed.
    db.exec(db.dialect().upsert(u"SettingWorkStuff"_s, columns, {u"IdUser"_s, u"ID_Input"_s}), values);
    // The upsert may have inserted or replaced, so the ID is looked up by the pair afterwards.
    return DataSet::expr1(db.scalar(u"SELECT ID FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s,
                                    {{u"user"_s, user}, {u"kind"_s, kind}}));
}

} // namespace

void registerInvoiceSettingsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_SettingWorkStuff"_s, parameters(), createEditSettingWorkStuff);
}
