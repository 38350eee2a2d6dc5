#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class DBGridEh;
class MemoryTable;
class QWidget;

// What the stock reports reach outside themselves, besides the report
// base's services. A hook left empty does nothing.
struct StockReportServices
{
    // A store (its key number, level 0) or a goods group (its id and level)
    // the user picked.
    struct Picked
    {
        qint64 id = 0;
        QString name;
        int level = 0;
    };
    // What the print of the rows shown is given besides them.
    struct PrintTexts
    {
        QString start, end;
        QString place;      // "انبار:  …" or "سرگروه:  …"
        QString basis;      // the price basis's caption
        QString sign;       // "کالا با مانده:  …", empty for every goods item
    };

    ReportFormServices report;

    // The hub's store picker (PRO_View_Store, mode 0) at a place on the
    // screen, started with the typed text.
    std::function<std::optional<Picked>(const QPoint &at, const QString &keyText)> pickStore;
    // The goods picker asked for groups (PRO_Views_Stuff at 10, 50) with
    // the report's activity value (0 inactive goods too, 1 active only).
    std::function<std::optional<Picked>(int activity, const QString &keyText)> pickGroup;
    // PRO_CreateEditStuff_From_WorkStuff(false, id).
    std::function<void(quint32 goodsId)> editGoods;
    // PRO_UpDateRemainStuff for every goods item of the period.
    std::function<void()> recomputeStock;
    // The user's price basis (Setting4_Stuff.ID_TypeFee).
    std::function<int()> priceBasis;
    // The decimals of quantities in the user's invoice settings
    // (TSettingWorkStuff.RealNumber).
    std::function<int()> quantityDecimals;
    // A question in a box over the form (PRO_FarsiMsg_OkNo): true for the
    // first button; and a message (PRO_FarsiMsg_Ok).
    std::function<bool(QWidget *form, const QString &text, const QString &first, const QString &second)> ask;
    std::function<void(QWidget *form, const QString &text, const QString &caption)> tell;
    // The grid printed under a title: true the preview, false the printer
    // the print dialog chooses; false when the printer failed.
    std::function<bool(DBGridEh *grid, const QString &title, bool preview)> printGrid;
    // PRO_PrintRemainStoreStuff, with the preview.
    std::function<void(const MemoryTable &rows, const PrintTexts &texts, bool design)> print;
    // PRO_PrintRemainStor_4Store, the stock-taking sheet in one or two
    // units, with the preview.
    std::function<void(int units, const MemoryTable &rows, const PrintTexts &texts, bool design)> printSheet;
};
