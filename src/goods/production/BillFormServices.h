#pragma once

#include "goods/production/BillOfMaterialRows.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

class DBGridEh;
struct DocumentEngineContext;
class QWidget;

// What a bill-of-material form reaches outside itself. The document
// engine's context is required (the company's procedures, the save, the
// date check and the prompts); the pickers, the print, the export, the goods
// editor and the router are hooks, and one left empty does nothing.
struct BillFormServices
{
    DocumentEngineContext *ctx = nullptr;
    // The goods picker (PRO_Views_Stuff, or PRO_Views_StuffNew in the twin
    // with the store key as its filter), up to the bill's date; empty when
    // nothing was picked.
    std::function<std::optional<BillOfMaterialRows::PickedGoods>(QWidget *form, const QString &date, qint64 storeKey,
                                                                 const QString &keyText, bool twin)>
        pickGoods;
    // The analysis picker (PRO_View_MadeStuff for the form's kind, without
    // average cost); the picked analysis's id, 0 when none.
    std::function<qint64(QWidget *form)> pickBill;
    // The user's price type (Setting4_Stuff.ID_TypeFee).
    std::function<int()> feeType;
    // PRO_PrintMainRow_Material4Stuff without the designer.
    std::function<void(quint32 idMain)> printBill;
    // The spreadsheet export of the grid (PRO_ExportEhLibGrid2AsXlsx) with
    // its sheet name and detail rows.
    std::function<void(QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details)> exportGrid;
    // PRO_CreateEditStuff_From_WorkStuff(create, id).
    std::function<void(bool create, quint32 id)> editGoods;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 id)> route;
    // The user's edit right on bills (the kind's rights column); unset
    // allows the edit.
    std::function<bool()> mayEdit;
    // The stores of the twin's header box and row list: key and name.
    std::function<QList<QPair<qint64, QString>>()> stores;
    // The list of the form's kind, when it is showing: refreshed (its
    // Bit_View); answers whether it was showing.
    std::function<bool()> refreshList;
    // The store set for made goods (Creator 2); 0 when there is none.
    std::function<qint64()> madeGoodsStore;
};
