#pragma once

#include <QString>

class GoodsRecords;
class MemoryTable;
class PrintRoutine;

// The label prints of the label forms: a custom label of four texts on the
// caller's template (the same texts in both label columns), and the goods
// barcode labels of the caller's table on the user's barcode template.
class LabelPrints
{
public:
    LabelPrints(PrintRoutine &routine, GoodsRecords &goods) : m_routine(routine), m_goods(goods) {}

    void PRO_PrintLabel_Custome(const QString &File4Use, const QString &Memo_Val11, const QString &Memo_Val12,
                                const QString &Memo_Val13, const QString &Memo_Val14, bool TS4_Desing);
    // IDStuffGroup_4Print is taken for the callers' sake. A table that is
    // not open or holds no label prints nothing and says nothing.
    void PRO_PrintBarCode_GroupStuff(const QString &IDStuffGroup_4Print, MemoryTable &MemTable4_GroupBarCode,
                                     bool TS4_Desing);

private:
    PrintRoutine &m_routine;
    GoodsRecords &m_goods;
};
