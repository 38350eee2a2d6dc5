/*
 * Holds the ordered column list of the company profile and builds the writer's parameter name for
 * a column.
 */
#include "EmployerColumns.h"

namespace EmployerColumns {

const QList<Column> &all()
{
    // The order is the writer's parameter order, so a new column goes in at its parameter's place.
    // Some widths are -1, so test the sign before using a width as a length.
    static const QList<Column> columns = {
        {"Name", 100},          {"CreateDate", 16},    {"EconomicCode", 20}, {"TejaratWorkedCode", 20},
        {"MainMan", 50},        {"SecondMan", 50},     {"Adress01", 100},    {"Adress02", 100},
        {"Tel01", 50},          {"Tel02", 50},         {"Email01", 100},     {"Email02", 100},
        {"WebSite01", 100},     {"WebSite02", 100},    {"AccStatusType", 0}, {"MelliCode", 20},
        {"EconomyID", 20},      {"PostCode", 20},      {"CountryID", 0},     {"CityID", 0},
        {"CardBank01", 50},     {"CardBank02", 50},    {"CardBank03", 50},   {"CardBank04", 50},
        {"DescCo", 200},        {"TaxMemID", 16},      {"TaxOrgKeyID", 100}, {"TaxURLBase", 100},
        {"TaxURLMainOrSanBox", 0}, {"TaxPrivateKey", -1}, {"TaxPublicKey", -1}, {"Ts4NewCodeAcc", 0},
        {"Ts4UseTafsili", 0},   {"SmsUser", 20},       {"SmsPass", -1},
    };
    return columns;
}

QString parameterOf(const Column &column)
{
    // MelliCode becomes @MelliCode_In; respelling a name in the list therefore renames its
    // parameter.
    return QLatin1Char('@') + QLatin1String(column.name) + QStringLiteral("_In");
}

} // namespace EmployerColumns
