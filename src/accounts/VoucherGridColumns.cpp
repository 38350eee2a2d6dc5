#include "accounts/VoucherGridColumns.h"

using namespace Qt::Literals::StringLiterals;

GridColumn VoucherGridColumns::column(const char *field, const QString &title, int width, bool readOnly)
{
    GridColumn c;
    c.FieldName = QLatin1String(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    return c;
}

// The amount columns are typed through the form's keys (digits and "+"),
// so the grid opens no editor of its own on them.
QList<GridColumn> VoucherGridColumns::sharedColumns()
{
    GridColumn desc = column("RowDesc", u"شرح سند"_s, 250, false);
    GridColumn bed = column("RialBed", u"مبلغ|بدهکار"_s, 110, true);
    GridColumn bes = column("RialBes", u"مبلغ|بستانکار"_s, 110, true);
    for (GridColumn *amount : {&bed, &bes}) {
        amount->DisplayFormat = u"###,"_s;
        amount->FooterKind = GridColumn::Footer::Sum;
    }
    return {desc,
            bed,
            bes,
            column("CodeCostCentral", u"مرکز هزینه|شماره"_s, 60, true),
            column("NameCostCentral", u"مرکز هزینه|نام"_s, 90, true),
            column("CodeProjectCentral", u"پروژه|شماره"_s, 60, true),
            column("NameProjectCentral", u"پروژه|نام"_s, 90, true)};
}
