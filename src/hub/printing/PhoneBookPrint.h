#pragma once

#include <QString>

class PrintRoutine;
class ReportTable;

// The phone book (PRO_PrintPhoneBook): the caller's entries as
// frxDB_AV_PhoneBook on "PhoneBook.fr3" with today's date, without the
// company header; the designer for an administrator, else the preview.
class PhoneBookPrint
{
public:
    static QString templateName() { return QStringLiteral("PhoneBook.fr3"); }

    explicit PhoneBookPrint(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintPhoneBook(const ReportTable &DataSP_PrintPhoneBook, bool TS4_Desing);

private:
    PrintRoutine &m_routine;
};
