#pragma once

#include "hub/records/TDetailsBarCode_2WorkStuff.h"
#include "invoices/lines/GoodsLineFill.h"
#include "invoices/lines/LandingCell.h"

#include <QString>
#include <QVector>
#include <functional>

class DataSet;
class MemoryTable;

// What happens to the invoice rows once the goods are found: one item
// (picker row, booth label or touch button) fills a row or counts one up,
// several picked items add a row each, a scale label adds one row per
// weighed item, and touch orders tie child rows to their parent row. The
// form reads the goods through the hub and runs the row computation; this
// class decides which row, which figures and where the cursor lands.
class StuffLineFlow
{
public:
    struct Hooks
    {
        // Reads one goods item into the hub's records the flow was given;
        // false when nothing was read.
        std::function<bool(quint32 id)> readGoods;
        // The same for a goods item of a scale label.
        std::function<bool(quint32 id)> readScaleGoods;
        // PRO_Calculate_FeeRow(True): computes the row and the totals.
        std::function<bool()> calculateRow;
        // Appends the empty row that ends the grid (Bit_AddNullRow).
        std::function<void()> addNullRow;
        // A failure while tagging a touch order row.
        std::function<void(const std::exception &error)> reportTagFailure;
    };

    // The remembered parent row of touch orders, kept by the form between
    // presses (IdRowUp4_SubRow, NameRowUp4_SubRow).
    struct TouchParent
    {
        qint32 id = -1;
        QString name;
    };

    // Where the choice came from and what the picker left.
    struct Choice
    {
        bool fromTouch = false;
        int touchTag = 0;                       // IDTag4SubGroup of the press
        bool selectNewRow = false;              // SelectNewRow_From_ViewForms
        bool scaleLabel = false;                // SelectTozinWorkFrom_ViewForms
        QVector<qint32> ids;                    // IDArray_4SelecedRow from index 1
        TDetailsBarCode_2WorkStuff booth;       // BoothID 0: no booth label
        DataSet *scaleRows = nullptr;           // the label's weighed items
    };

    // Where the cursor goes; the cell editor opens there.
    struct Landing
    {
        LandingCell::Cell cell = LandingCell::Cell::Index;
    };

    // The grid's columns that decide the landing cell after a pick.
    struct GridShows
    {
        bool serial = false;
        bool unit2 = false;
    };

    static constexpr int kMaxChosen = 1000;
    static constexpr int kParentTag = 11;
    static constexpr int kChildTag = 12;

    StuffLineFlow(MemoryTable &rows, const TMain1Stuff &main, const TDetails1Stuff &details,
                  const GoodsLineFill::Context &context, Hooks hooks)
        : m_rows(rows), m_main(main), m_details(details), m_context(context), m_hooks(std::move(hooks))
    {
    }

    Landing run(const Choice &choice, TouchParent &parent, GridShows shows);

    // PRO_Go2_FinalWorkRow after a computed row: the next row, or a new
    // empty row after the last one.
    void go2FinalWorkRow();
    // The id a row is known by as a touch order parent: its own id once
    // saved, a negative stand-in that stays with the row before that.
    static qint32 parentIdOf(const MemoryTable &rows);

private:
    Landing oneItem(const Choice &choice, TouchParent &parent, GridShows shows);
    Landing severalItems(const Choice &choice);
    Landing scaleLabel(const Choice &choice);
    void rememberCurrentParent(int tag, TouchParent &parent);
    void tagTouchRow(int tag, TouchParent &parent);
    Landing countUp(const GoodsLineFill::Goods &goods, bool withTax);
    void lastRowReadyForGoods();
    void computeAndMoveOn();
    GoodsLineFill::Goods currentGoods(const Choice &choice) const;

    MemoryTable &m_rows;
    const TMain1Stuff &m_main;
    const TDetails1Stuff &m_details;
    const GoodsLineFill::Context &m_context;
    Hooks m_hooks;
};
