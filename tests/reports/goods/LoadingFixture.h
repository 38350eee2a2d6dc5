/*
 * Fills a database with the units, goods, invoices and goods rows that the loading list tests
 * count on, using plain INSERTs. Construction does all the work, in the order the ids are needed:
 * units and goods first, then the invoice headers, then the rows that join them. Tests use the
 * public ids afterwards to build their expected values.
 */
#pragma once

#include "platform/data/Database.h"

#include <QString>
#include <QStringList>

// Three sale invoices of 1403/06/14 … 06/15 with goods rows, for the
// loading list:
//
//   invoice 1  پیچ 2 کارتن + 5 عدد,  مهره 1 کارتن
//   invoice 2  مهره 3 کارتن + 4 عدد
//   invoice 3  پیچ 1 کارتن
//
// The goods are made as the goods table holds them; the units are "کارتن"
// (whole) and "عدد" (part).
struct LoadingFixture
{
    // The database is held by reference and not owned, so it has to outlive the fixture.
    explicit LoadingFixture(Database &db) : m_db(db)
    {
        const qint64 whole = unit(QStringLiteral("کارتن"));
        const qint64 part = unit(QStringLiteral("عدد"));
        screw = goods(1201, QStringLiteral("پیچ"));
        nut = goods(1202, QStringLiteral("مهره"));
        // Document numbers run from 101 to 103. The first invoice is dated a day before the other
        // two, so a list has to cover two days to show all three.
        for (int n = 1; n <= 3; ++n)
            invoices << m_db.insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, "
                                                   "FeePayable) VALUES (6, :n, :d, 1, 1000)"),
                                    {{QStringLiteral("n"), 100 + n}, {QStringLiteral("d"), n == 1 ? QStringLiteral("1403/06/14") : QStringLiteral("1403/06/15")}},
                                    QStringLiteral("id"));
        // The part quantity comes before the whole one: 5, 2 means 2 کارتن + 5 عدد. Invoices 1 and
        // 2 together hold 1 + 3 = 4 کارتن of nut.
        row(invoices[0], screw, 5, 2, part, whole);
        row(invoices[0], nut, 0, 1, part, whole);
        row(invoices[1], nut, 4, 3, part, whole);
        row(invoices[2], screw, 0, 1, part, whole);
    }

    qint64 unit(const QString &name)
    {
        return m_db.insert(QStringLiteral("INSERT INTO StuffUnit (name) VALUES (:n)"), {{QStringLiteral("n"), name}}, QStringLiteral("id"));
    }

    // The same number serves as code and shakhes.
    qint64 goods(int shakhes, const QString &name)
    {
        return m_db.insert(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, Lv_Stuff, SubStuff) VALUES (:c, :s, :n, 3, 0)"),
                           {{QStringLiteral("c"), shakhes}, {QStringLiteral("s"), shakhes}, {QStringLiteral("n"), name}}, QStringLiteral("id"));
    }

    // Fee is a constant, and FeePayable in the header is not derived from it. The data suits
    // checks of quantities, not of amounts.
    void row(qint64 invoice, qint64 item, double part, double whole, qint64 partUnit, qint64 wholeUnit)
    {
        m_db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, ValueUnit02, Id_Unit01, "
                                 "Id_Unit02, Fee) VALUES (:m, :s, :p, :w, :pu, :wu, 100)"),
                  {{QStringLiteral("m"), invoice}, {QStringLiteral("s"), item}, {QStringLiteral("p"), part}, {QStringLiteral("w"), whole}, {QStringLiteral("pu"), partUnit},
                   {QStringLiteral("wu"), wholeUnit}});
    }

    Database &m_db;
    qint64 screw = 0;
    qint64 nut = 0;
    // Database ids in creation order: invoices[0] is document number 101.
    QList<qint64> invoices;
};
