#pragma once

#include <QString>
#include <QtGlobal>

// One addition or deduction line of an invoice: its accounts, description,
// percentages and amounts, and the whole addition and deduction computed
// from them. rowId ties the line to its row of the form's memory table (0
// for a line made here and not yet written there).
struct InvoiceAdditionLine
{
    quint64 rowId = 0;
    qint64 Id_Acc = 0;               // plain: the line's account; detail: the other side's
    qint64 Shakhes = 0;
    QString NameAcc;
    qint64 IdTafsili = 0;            // detail: the other side's floating detail account
    qint64 Id_Acc02 = 0;             // detail: the counterparty side's account
    // Detail twin: the flags, names and codes the grid shows beside the ids.
    qint32 Ts4Tafsili = 0;
    QString NameTafsili;
    qint64 shakhesTafsili = 0;
    qint64 Shakhes02 = 0;
    QString NameAcc02;
    qint32 Ts4Tafsili02 = 0;
    qint64 IdTafsili02 = 0;
    QString NameTafsili02;
    qint64 shakhesTafsili02 = 0;
    QString RowDesc;
    double PlusCent = 0;
    qint64 PlusFee = 0;
    double MinusCent = 0;
    qint64 MinusFee = 0;

    qint64 Fee_CentPlus = 0;
    qint64 Fee_CentMinus = 0;
    qint64 AllFeePluss = 0;
    qint64 AllFeeMinus = 0;
};
