#pragma once

#include "treasury/ChequeFormFixture.h"

#include "treasury/cheques/lists/ChequeListVariant.h"
#include "treasury/cheques/lists/PaidChequeOperationPanel.h"
#include "treasury/cheques/lists/ReceivedChequeOperationPanel.h"

#include <QRadioButton>

// The cheque forms' fixture with the operation panels of the cheque lists
// made over it: their saves run in the fixture's engine context (with its
// boxes, which answer the print question as `answers` say), the sheets
// they print are kept, and the rows they are opened for come from the
// cheque list's own view.
class ChequePanelFixture : public ChequeFormFixture
{
protected:
    ChequePanelServices services()
    {
        ChequePanelServices s;
        s.accounts = hub.get();
        s.records = records.get();
        s.rights = &panelRights;
        s.context = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->stepHook = [this](int step) {
                if (passHook)
                    passHook(step);
            };
            return c;
        };
        s.printSheet = [this](qint64 id) { printed << id; };
        return s;
    }

    template <typename Panel>
    std::unique_ptr<Panel> panel(bool detail = false)
    {
        return std::make_unique<Panel>(services(), detail);
    }

    // The rows of the cheque list of a side, in the order given, as a
    // list hands its selection to the panel: with the list's own columns.
    DataSet selection(int kind, const QList<qint64> &ids)
    {
        const DataSet all = env().connection().call(
            ChequeListVariant::received(false).listProcedure,
            {{QStringLiteral("@Mn_IdAcc"), 0},        {QStringLiteral("@Row_IdAcc"), 0},
             {QStringLiteral("@Mn_IdTafsili"), 0},    {QStringLiteral("@Row_IdTafsili"), 0},
             {QStringLiteral("@DocDate01"), QString()}, {QStringLiteral("@DocDate02"), QString()},
             {QStringLiteral("@WorkDate01"), QString()}, {QStringLiteral("@WorkDate02"), QString()},
             {QStringLiteral("@IdStatus"), 0},        {QStringLiteral("@IDInput"), kind},
             {QStringLiteral("@InpUnit_Code_In"), 0}, {QStringLiteral("@Id_InpUnit_In"), 0},
             {QStringLiteral("@YearsID_In"), kYears}, {QStringLiteral("@CommericalType_In"), 0}});
        QVector<QVariantList> rows;
        const int id = all.fieldIndex(QStringLiteral("ID"));
        for (qint64 wanted : ids)
            for (const QVariantList &row : all.allRows())
                if (row.at(id).toLongLong() == wanted)
                    rows << row;
        return DataSet(all.fieldNames(), rows);
    }

    // Moves a cheque as an earlier operation would have left it.
    void place(qint64 chequeId, int status, qint64 holder)
    {
        db().exec(QStringLiteral("UPDATE RowChekLv01 SET Id_Status = :s, Id_AccLast = :h WHERE ID = :id"),
                  {{QStringLiteral("s"), status}, {QStringLiteral("h"), holder}, {QStringLiteral("id"), chequeId}});
    }

    qint64 headerAccount(qint64 operation)
    {
        return db()
            .scalar(QStringLiteral("SELECT Id_Acc FROM MainChek WHERE id = :id"), {{QStringLiteral("id"), operation}})
            .toLongLong();
    }

    template <typename T>
    static T *in(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QString::fromLatin1(name));
    }

    TextRights panelRights;
    std::function<void(int step)> passHook;
    QList<qint64> printed;
};
