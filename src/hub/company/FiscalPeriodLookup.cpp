/*
 * Turns two catalogue queries, the fiscal periods and a user's access to one period, into a single
 * row id, with 0 standing for no answer. Both methods let the catalogue configure a data set by
 * its code, then set the named parameters, open it and read the id from a row. The period lookup
 * works on the caller's data set and leaves it open after a successful read, while the access
 * lookup uses a local one that ends with the call. Asking for the last period also changes the
 * application details shared through the environment.
 */
#include "FiscalPeriodLookup.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"

#include "shared/TAppDetail.h"
#include "platform/data/DataSet.h"

int FiscalPeriodLookup::PRO_AV_YearsTb(int IDYears_In, int WorkID, quint16 TS4_FirstLastAll_Row,
                                       quint16 &YearsID_In, quint16 &YearsShowingID_In,
                                       int &StatusYears4_ThisYears, QString &StartDate4_ThisYears,
                                       QString &EndDate4_ThisYears, DataSet &DataSet4_ViewYears)
{
    DataSet &ds = DataSet4_ViewYears;
    try {
        if (!DataSetCatalogue(m_env).configure(kPeriodsCode, ds))
            return 0;   // reported by the catalogue
        // The caller's data set may still carry a filter from earlier use, which could hide
        // periods and change which row is first or last.
        ds.clearFilter();
        ds.Parameters().set(QStringLiteral("@ID_In"), IDYears_In);
        ds.Parameters().set(QStringLiteral("@WorkID"), WorkID);
        ds.Open();
        if (ds.IsEmpty())
            return 0;   // no period: the callers say so themselves
        // Leaves before the out arguments are touched, so the caller's values survive; a choice of
        // 5, for instance, answers the row the data set stands on after opening.
        if (TS4_FirstLastAll_Row != kFirstRow && TS4_FirstLastAll_Row != kLastRow)
            return ds.FieldByName(QStringLiteral("id")).AsInteger();
        if (TS4_FirstLastAll_Row == kFirstRow)
            ds.First();
        else
            ds.Last();
        const int id = ds.FieldByName(QStringLiteral("id")).AsInteger();
        YearsID_In = quint16(id);
        YearsShowingID_In = quint16(ds.FieldByName(QStringLiteral("YearsID")).AsInteger());
        StatusYears4_ThisYears = ds.FieldByName(QStringLiteral("StatusYears")).AsInteger();
        StartDate4_ThisYears = ds.FieldByName(QStringLiteral("StartD")).AsString();
        EndDate4_ThisYears = ds.FieldByName(QStringLiteral("FinishD")).AsString();
        if (TS4_FirstLastAll_Row == kLastRow)
            m_env.details().YearsID_LastActive = quint16(id);
        return id;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Can Not Read Fiscal Periods"), QStringLiteral("PRO_AV_YearsTb"));
        return 0;
    }
}

int FiscalPeriodLookup::PRO_AV_YearsUser(int IdUser_In, int YearsID_In, int WorkID)
{
    try {
        DataSet ds;
        if (!DataSetCatalogue(m_env).configure(kAccessCode, ds))
            return 0;
        ds.Parameters().set(QStringLiteral("@IDUser_In"), IdUser_In);
        ds.Parameters().set(QStringLiteral("@YearsID_In"), YearsID_In);
        ds.Parameters().set(QStringLiteral("@WorkID"), WorkID);
        ds.Open();
        return ds.IsEmpty() ? 0 : ds.FieldByName(QStringLiteral("ID")).AsInteger();
    } catch (const std::exception &) {
        return 0;
    }
}
