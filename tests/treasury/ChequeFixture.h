/*
 * Sets up a company's accounts and role bindings in a test database and gives tests the means to
 * enter cheques, run the plain operations and read the results. Cheques are inserted by direct
 * SQL, fetched as lines through a database procedure and handed to the save. The readers turn
 * stored rows into delimited strings, so that a whole posting can be compared as a list. SetUp has
 * to run first, as it fills the account ids the other members and the tests rely on.
 */
#pragma once

#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/AccAutoLookup.h"
#include "support/ChequeLatestHeaders.h"
#include "treasury/cheques/ChequeOperationSave.h"

// A company with the accounts of the cheque roles of both sides bound for
// the user, two payers, a bank and a third party, and cheques entered as the
// entry forms leave them: in status 1 with no holder yet.
class ChequeFixture : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // The base may have skipped the test or failed fatally, and the inserts below would then
        // have no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        payerA = account(1101, QStringLiteral("علی"));
        payerB = account(1102, QStringLiteral("رضا"));
        bank = account(1201, QStringLiteral("بانک ملت"));
        third = account(1301, QStringLiteral("فروشنده"));
        // The index is the commercial type, 1 to 3, so notes[type] is the account for a cheque of
        // that type.
        notes[1] = account(1401, QStringLiteral("اسناد دریافتنی تجاری"));
        notes[2] = account(1402, QStringLiteral("اسناد دریافتنی غیرتجاری"));
        notes[3] = account(1403, QStringLiteral("اسناد دریافتنی ضمانتی"));
        collection = account(1501, QStringLiteral("اسناد در جریان وصول"));
        bounced = account(1601, QStringLiteral("اسناد برگشتی"));
        // Each side has one role per commercial type. For received cheques, type 1 has role 3,
        // type 2 has 33302 and type 3 has 33303; paid cheques below use 2, 22202 and 22203 in the
        // same way.
        bindAccount(3, notes[1]);
        bindAccount(33302, notes[2]);
        bindAccount(33303, notes[3]);
        bindAccount(4, collection);
        bindAccount(5, bounced);
        paidNotes[1] = account(2401, QStringLiteral("اسناد پرداختنی تجاری"));
        paidNotes[2] = account(2402, QStringLiteral("اسناد پرداختنی غیرتجاری"));
        paidNotes[3] = account(2403, QStringLiteral("اسناد پرداختنی ضمانتی"));
        bindAccount(2, paidNotes[1]);
        bindAccount(22202, paidNotes[2]);
        bindAccount(22203, paidNotes[3]);
    }

    // Whatever a test did to the cheques, each line keeps its latest
    // operation's header as the header says.
    void TearDown() override
    {
        // Left out after a skip or a fatal failure, when the database may not be in a state worth
        // checking. The base is torn down in either case.
        if (!IsSkipped() && !HasFatalFailure()) {
            EXPECT_EQ(ChequeLatestHeaders::kept(db()), ChequeLatestHeaders::lookedUp(db()));
        }
        DocumentEngineTest::TearDown();
    }

    // The code is stored in two columns, but the result is the id the database generated. Tests
    // pass that id around, not the code.
    qint64 account(qint64 code, const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (:s, :c, :n)"),
                           {{QStringLiteral("s"), code}, {QStringLiteral("c"), code}, {QStringLiteral("n"), name}},
                           QStringLiteral("id"));
    }

    // A received cheque of a payer, in its own cheque document.
    qint64 receive(qint64 payer, const QString &number, qint64 fee, int type = 1)
    {
        // The document comes first because the line needs its id. ID_Input 3 marks a received
        // cheque, and the payer is stored here and not on the line.
        const qint64 header = db().insert(
            QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (3, :p, '1403/05/01', :y)"),
            {{QStringLiteral("p"), payer}, {QStringLiteral("y"), kYears}}, QStringLiteral("id"));
        // The number is bound once and fills both the cheque number and the account number. Status
        // 1 is written with no holder, and the returned id is that of the line, not of the
        // document.
        return db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, AccDesc, ChekNumber, "
                                          "ChekAccNumber, Fee, CommericalType, Id_Status, YearsID) VALUES (:m, "
                                          "'1403/06/01', 'ملت', :n, :n, :f, :t, 1, :y)"),
                           {{QStringLiteral("m"), header},
                            {QStringLiteral("n"), number},
                            {QStringLiteral("f"), fee},
                            {QStringLiteral("t"), type},
                            {QStringLiteral("y"), kYears}},
                           QStringLiteral("ID"));
    }

    // A cheque the company paid from a bank to a payee ("حامد" beside the
    // payee), in its own cheque document, not passed yet.
    qint64 pay(qint64 fromBank, qint64 payee, const QString &number, qint64 fee, int type = 1, qint64 cost = 0,
               qint64 project = 0)
    {
        // Here the document, ID_Input 2, holds the bank, and the payee goes on the line, the
        // reverse of what receive() leaves empty there. Cost centre and project are 0 unless
        // given.
        const qint64 header = db().insert(
            QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (2, :b, '1403/05/02', :y)"),
            {{QStringLiteral("b"), fromBank}, {QStringLiteral("y"), kYears}}, QStringLiteral("id"));
        return db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, ChekNumber, "
                                          "ChekAccNumber, Fee, CommericalType, Id_Status, IdCostCentral, "
                                          "IdProjectCentral, YearsID) VALUES (:m, '1403/08/01', :p, 'حامد', :n, :n, "
                                          ":f, :t, 1, :c, :j, :y)"),
                           {{QStringLiteral("m"), header},
                            {QStringLiteral("p"), payee},
                            {QStringLiteral("n"), number},
                            {QStringLiteral("f"), fee},
                            {QStringLiteral("t"), type},
                            {QStringLiteral("c"), cost},
                            {QStringLiteral("j"), project},
                            {QStringLiteral("y"), kYears}},
                           QStringLiteral("ID"));
    }

    // The cheques as the picker hands them to the operation grid.
    QList<ChequeLine> picked(const QList<qint64> &ids, ProcedureCaller *caller = nullptr)
    {
        QString list;
        for (qint64 id : ids)
            list += QString::number(id) + QLatin1Char(',');
        // Without a caller the rows come from the fixture's own connection; another one can be
        // passed to read as a different workstation would.
        const DataSet rows = (caller ? *caller : env().connection())
                                 .call(QStringLiteral("AC_ConfigChekLv01"),
                                       {{QStringLiteral("@IdMain"), 0},
                                        {QStringLiteral("@InpUnitCode"), 0},
                                        {QStringLiteral("@IdInpUnit"), 0},
                                        {QStringLiteral("@IDRow_4Sel"), list},
                                        {QStringLiteral("@YearsID_In"), kYears}});
        QList<ChequeLine> lines;
        // Going through the ids on the outside returns the lines in the order asked for, whatever
        // order the procedure uses. An id it does not return is dropped without an error, and an
        // id given twice yields its line twice.
        for (qint64 id : ids) {
            for (const QVariantList &row : rows.allRows()) {
                if (row.at(rows.fieldIndex(QStringLiteral("ID"))).toLongLong() != id)
                    continue;
                lines << ChequeLine::fromRow([&rows, &row](const QString &column) {
                    const int i = rows.fieldIndex(column);
                    // A column the procedure does not return reads as an invalid QVariant instead
                    // of an index error.
                    return i < 0 ? QVariant() : row.at(i);
                });
            }
        }
        return lines;
    }

    // The function keeps a reference to the context, so the context must outlive it. A new lookup
    // is made on every call, and roles are resolved for kUser.
    static std::function<qint64(int)> rolesOf(DocumentEngineContext &c)
    {
        return [&c](int role) { return qint64(AccAutoLookup(c).PRO_GetAccAuto(0, 0, role, kUser, true)); };
    }

    ChequeOperationHeader header(int operation, qint64 acc = 0, const QString &name = QString())
    {
        // The date is later than the 1403/05/01 and 1403/05/02 of the cheque documents, and
        // movements() shows it again for each cheque moved.
        ChequeOperationHeader h;
        h.operation = operation;
        h.date = QStringLiteral("1403/05/20");
        h.paperNum = QStringLiteral("9");
        h.account = acc;
        h.accountName = name;
        h.explanation = QStringLiteral("عملیات");
        return h;
    }

    // Runs an operation on the cheques as they stand now; answers the
    // operation header's id, 0 when refused.
    qint64 operate(int operation, const QList<qint64> &ids, qint64 acc = 0, const QString &name = QString())
    {
        ChequeOperationSave save(*ctx, rolesOf(*ctx));
        lastFailure.clear();
        // The lines are read right before saving, so they carry whatever status and holder the
        // test has just given the cheques.
        if (!save.save(header(operation, acc, name), picked(ids))) {
            lastFailure = save.failure();
            return 0;
        }
        return save.headerId();
    }

    struct Cheque
    {
        int status = 0;
        qint64 holder = 0;
        QString date;
    };
    Cheque cheque(qint64 id)
    {
        const DataSet r = db().query(
            QStringLiteral("SELECT Id_Status, Id_AccLast, DateLastWork FROM RowChekLv01 WHERE ID = :id"),
            {{QStringLiteral("id"), id}});
        // The values fill the struct by position, so their order must follow status, holder, date.
        // A null holder reads as 0.
        return {r.value(QStringLiteral("Id_Status")).toInt(), r.value(QStringLiteral("Id_AccLast")).toLongLong(),
                r.value(QStringLiteral("DateLastWork")).toString()};
    }

    // The voucher rows an operation posted for one cheque fee, as
    // "account|debit|credit|text" in the order written.
    QStringList voucherRows(qint64 operationHeader)
    {
        // The voucher is reached through the header's ID_Doc and then narrowed by Id_InpUnit, so
        // rows posted in the same voucher by another source are left out.
        const DataSet r = db().query(
            QStringLiteral("SELECT d.Id_Acc, d.RialBed, d.RialBes, d.RowDesc, d.InpUnit_Code FROM RowDoc d "
                           "JOIN MainChek m ON m.ID_Doc = d.Id_Main WHERE m.id = :id AND d.Id_InpUnit = :id "
                           "ORDER BY d.id"),
            {{QStringLiteral("id"), operationHeader}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << QStringLiteral("%1|%2|%3|%4").arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                                     row.at(3).toString());
        return out;
    }

    // Every row of a voucher with its detail account, cost centre, project
    // and source line, as "account/detail|debit|credit|cost|project|line|text".
    QStringList postedRows(qint64 voucher)
    {
        // Takes the voucher's own id and does not filter by source. A row could read
        // "12/5012|500|0|81|82|40|text", with the slash standing between account and detail
        // account only.
        const DataSet r = db().query(
            QStringLiteral("SELECT Id_Acc, IDTafsili, RialBed, RialBes, IdCostCentral, IdProjectCentral, Id_InpUnit, "
                           "RowDesc FROM RowDoc WHERE Id_Main = :v ORDER BY id"),
            {{QStringLiteral("v"), voucher}});
        QStringList out;
        for (const QVariantList &row : r.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.first() + QLatin1Char('/') + cells.mid(1).join(QLatin1Char('|'));
        }
        return out;
    }

    // The detail mode's database builder of a cheque document's voucher.
    void buildVoucherInDatabase(qint64 header, int saveDoc4Work, int onlyAutoAcc2Doc)
    {
        // Nothing is returned or checked here. A caller learns the outcome by reading the voucher
        // with postedRows().
        env().connection().call(QStringLiteral("AA_CreateDocFromMainCheck"),
                                {{QStringLiteral("@IdMain_In"), header},
                                 {QStringLiteral("@SaveDoc4Work"), saveDoc4Work},
                                 {QStringLiteral("@OnlyAutoAcc2Doc"), onlyAutoAcc2Doc},
                                 {QStringLiteral("@OnlyWorkAcc2Doc"), 10}});
    }

    QStringList movements(qint64 operationHeader)
    {
        // One "line id|date" entry per cheque moved, in the order the movements were stored.
        const DataSet r = db().query(
            QStringLiteral("SELECT Id_Source, DocDate FROM RowChekLv02 WHERE Id_Main = :id ORDER BY ID"),
            {{QStringLiteral("id"), operationHeader}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << row.at(0).toString() + QLatin1Char('|') + row.at(1).toString();
        return out;
    }

    QString row(qint64 acc, qint64 debit, qint64 credit, const QString &text)
    {
        // Gives an expected row in the format of voucherRows(). The text is filled in last, so a
        // percent sign with a digit in it is not taken for a placeholder.
        return QStringLiteral("%1|%2|%3|%4").arg(acc).arg(debit).arg(credit).arg(text);
    }

    // Database ids, 0 until SetUp has run.
    qint64 payerA = 0, payerB = 0, bank = 0, third = 0, collection = 0, bounced = 0;
    // Index 0 is unused in both arrays, so a commercial type can be the index without subtracting
    // one.
    qint64 notes[4] = {0, 0, 0, 0};
    qint64 paidNotes[4] = {0, 0, 0, 0};
    // Holds the reason of the latest refused operation and is empty after a successful one.
    QString lastFailure;
};
