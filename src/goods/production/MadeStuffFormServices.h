#pragma once

#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffRows.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

class DBGridEh;
struct DocumentEngineContext;
class HubEnvironment;
class QWidget;

// What a production form reaches outside itself. The document engine's
// context is required (the company's procedures, the save, the date check,
// the prompts and the header account lookup); the rest are hooks, and one
// left empty does nothing.
struct MadeStuffFormServices
{
    DocumentEngineContext *ctx = nullptr;
    // The option folder's kept form sizes and grid layouts.
    HubEnvironment *env = nullptr;
    // The bill picker (PRO_View_MadeStuff for 67002 with average cost as of
    // the date); empty when nothing was picked.
    std::function<std::optional<MadeStuffRows::PickedBill>(QWidget *form, const QString &date, const QString &keyText)>
        pickBill;
    // The goods picker (PRO_Views_Stuff: active goods, average cost as of the
    // date) for a consumed or made good; empty when nothing was picked.
    std::function<std::optional<ConsumedRows::PickedGoods>(QWidget *form, const QString &date,
                                                           const QString &keyText)>
        pickGoods;
    // The cost-centre (7) or project (6) picker; empty when nothing was
    // picked.
    std::function<std::optional<MadeStuffRows::Centre>(QWidget *form, int group)> pickCentre;
    // The edit of a stored production: the edit right on made goods and the
    // final-voucher rule (administrators only, after the warnings).
    std::function<bool(qint64 idMain)> mayEdit;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 id)> route;
    // PRO_CreateEditStuff_From_WorkStuff(create, id).
    std::function<void(bool create, quint32 id)> editGoods;
    // PRO_PrintMainRow_MadeStuff(67002, id, design off) or, for a production
    // without a bill, PRO_PrintRowSubRow_MadeStuff(0, id, 0, 67006, off).
    std::function<void(int kind, quint32 idMain)> print;
    // The list the form was opened from for an edit, shown again after the
    // edit is cancelled.
    std::function<void()> refreshList;
    // The spreadsheet export of the grid with its sheet name and detail rows.
    std::function<void(QWidget *form, DBGridEh *grid, const QString &sheet, const QStringList &details)> exportGrid;
};
