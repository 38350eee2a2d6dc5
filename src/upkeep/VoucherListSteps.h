#pragma once

#include <QString>

class ProcedureCaller;

// PgUp and PgDn in the voucher-row copy list: the next or previous voucher
// id among the live vouchers of the fiscal period, or the next voucher date
// of the period (any voucher) and the previous one of a live voucher. An
// empty id or "0", or a date shorter than 10 characters, first becomes the
// latest one; where no voucher lies further the value stays.
class VoucherListSteps
{
public:
    VoucherListSteps(ProcedureCaller &company, int years) : m_company(company), m_years(years) {}

    qint64 stepId(qint64 id, bool up);
    QString stepDate(const QString &date, bool up);

private:
    QString last(const QString &column);
    QString neighbour(int field, bool up, const QString &from);

    ProcedureCaller &m_company;
    int m_years;
};
