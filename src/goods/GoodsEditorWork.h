#pragma once

#include "database/vocabulary/GoodsTreeCodes.h"

#include "goods/GoodsNodeEntry.h"
#include "goods/TInsEditStuff.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class CompanyConnection;
class DataSet;
class HubEnvironment;
class ProcParams;

// What the goods editors do without a screen: the parent a new node hangs
// under, the proposed code, the required fields, the name look-ups, and the
// save of a node with its particulars, prices and posting accounts as one
// act. The multi-store tree lists a group's stores; the one-store tree
// gives each group one store, numbers its groups inside the store's range
// and keeps an item's opening stock and price with its particulars.
class GoodsEditorWork
{
public:
    // Ids from here up address store roots, never a goods node.
    static constexpr quint32 kTreeTop = 2000000000;
    static constexpr int kCreateNode = GoodsTreeCodes::kCreateNode;
    static constexpr int kEditNode = GoodsTreeCodes::kEditOrMove;
    // The fixed operation numbers of the particulars writers.
    static constexpr int kDetailsWork = 100520;
    static constexpr int kOneStoreDetailsWork = GoodsTreeCodes::kOneStoreDetailsWork;
    // The one-store tree's cost method: always the weighted average.
    static constexpr int kOneStoreCostMethod = GoodsTreeCodes::kOneStoreCostMethod;

    enum class Layout { MultiStore, OneStore };

    enum class Failure {
        None,
        CodeTaken,      // another node carries the code; nothing was written
        NotSaved,       // the writer answered no id
        CallFailed,     // a call failed (reported without a box); nothing was written
        CodeOutOfRange, // the code leaves its store's or parent's range; nothing was written
        FractionalPrice, // the opening price is no whole number of rials; nothing was written
    };

    struct Outcome
    {
        quint32 id = 0;
        Failure failure = Failure::None;
    };

    explicit GoodsEditorWork(HubEnvironment &env, Layout layout = Layout::MultiStore)
        : m_env(env), m_layout(layout) {}

    Layout layout() const { return m_layout; }

    // The parent a new node hangs under: the opener's id when it names a
    // goods node, else 0.
    static quint32 parentOf(quint32 Imp_ID_4NewOrEdit);
    // The proposed code of a new node at a level under a parent (0: a
    // group head); 0 when the level's range is used up or the look-up
    // failed (reported without a box).
    quint32 proposeCode(int level, quint32 parentId);
    // The next group-head code of store storeKey in the one-store tree; 0
    // for key 0, a used-up range or a failed look-up (reported without a
    // box).
    quint32 proposeGroupCode(quint16 storeKey);
    // A required field is missing: name, stores, code or index code.
    static bool missingRequired(const GoodsNodeEntry &entry);
    // The number a code edit holds, as text ("007" is "7"; "0" when none).
    static QString integerText(const QString &text);
    // A decimal as typed ("/" stands for the decimal point); 0 when empty or
    // not a number.
    static double decimalOf(const QString &text);
    // A price as typed, with or without thousands separators; 0 when empty.
    // Throws DbError for a text that is no number in the 64-bit range.
    static qint64 priceOf(const QString &text);
    // The opening price as typed, whole rials with or without separators;
    // nullopt for a fraction or a figure out of range, 0 when empty.
    static std::optional<qint64> openingPriceOf(const QString &text);

    // The nodes carrying a name, under a parent (or everywhere for 0).
    // Throws on failure.
    DataSet sameName(const QString &name, quint32 parentId);
    // 1 when documents moved the item, so its cost method stays.
    bool costMethodLocked(quint32 id, qint32 Ts4UseInRowWorkStuff);

    // Writes the node (created under work.Imp_ID_4NewOrEdit or edited), and
    // for goods (level 2 or deeper) its particulars, prices and posting
    // accounts, then has its stock recomputed: all of it or nothing.
    // createDate: the fiscal period's start, written on create.
    Outcome save(const TInsEditStuff &work, int level, const GoodsNodeEntry &entry, const QString &createDate);

private:
    // Nothing may be written: the code's range or the opening price.
    Failure refusalBeforeWriting(const TInsEditStuff &work, int level, const GoodsNodeEntry &entry);
    quint32 parentCodeOf(quint32 parentId);
    ProcParams nodeParams(const TInsEditStuff &work, int level, const GoodsNodeEntry &entry) const;
    quint32 write(CompanyConnection &company, const TInsEditStuff &work, int level, const GoodsNodeEntry &entry,
                  const QString &createDate);
    void writeParticulars(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry,
                          const QString &createDate);
    static ProcParams particularsParams(quint32 id, const GoodsNodeEntry &entry, const QString &createDate,
                                        int years);
    void writePricesAndAccounts(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry);
    void writeOneStoreParticulars(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry,
                                  const QString &createDate);
    bool codeInUse(quint32 code, quint32 id);

    HubEnvironment &m_env;
    Layout m_layout;
};
