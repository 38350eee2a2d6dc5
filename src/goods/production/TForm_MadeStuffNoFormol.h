#pragma once

#include "goods/production/ProductionEntryForm.h"
#include "platform/data/MemoryTable.h"

class DBGridEh;
class QLineEdit;

// The receipt of a made good without a bill of material (caption "رسید کالای
// ساخته شده"): the made good, its store and the quantity made in the header,
// the consumed goods with their quantities and unit costs in the grid. The
// made good costs the total of the consumed goods divided by the quantity;
// the save stores one made row and the consumed rows, recomputes stock and
// posts one voucher pair.
class TForm_MadeStuffNoFormol : public ProductionEntryForm
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    explicit TForm_MadeStuffNoFormol(MadeStuffFormServices services, QWidget *parent = nullptr);

    bool save() override;
    void exportRows();
    // The goods picker for the current consumed row.
    void pickConsumed(const QString &keyText = QString());
    // The goods picker for the made good.
    void pickMade(const QString &keyText = QString());

    MemoryTable &consumed() { return m_consumed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reload() override;
    void startRows() override;
    bool hasRows() const override { return !m_consumed.IsEmpty(); }
    void rowsLeft() override;

private:
    void buildUi();
    QWidget *buildHeader();
    void buildGridMenu();
    void setColumns();
    void fillMadeGood();
    void showTotal();
    bool gridKey(QKeyEvent *key);
    void finishRow();

    MemoryTable m_made;
    MemoryTable m_consumed;

    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_ValueUnit01 = nullptr;
    QLineEdit *Ed_NameUnit01 = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QLineEdit *Ed_DescStuff = nullptr;
    QLineEdit *Ed_StoreKeyNum = nullptr;
    QPushButton *Bit_MaterialCopy = nullptr;
    DBGridEh *DBGrid_RowSubMadeStuff = nullptr;
};
