#pragma once

#include "goods/production/BillFormServices.h"
#include "goods/production/BillOfMaterialHeader.h"
#include "goods/production/DefinitionFormProfile.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The analysis form shared by bills of material in both company modes and by
// parts definitions: the header goods, its description, making time and
// explanation, the rows with their costs and the cost price, new / edit /
// save / cancel, copy from another analysis of the kind, print and export.
// The detail-account bill twin adds a header store box and a store per row;
// the profile holds every other difference.
class DefinitionMaterialFormBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    DefinitionMaterialFormBase(BillFormServices services, DefinitionFormProfile profile, QWidget *parent = nullptr);

    // The show step: new mode unless Ed_TS4NewOrEdit reads 2 with an id.
    void prepare();
    void newBill();
    void editBill();
    // F5: answers whether the bill was saved.
    bool save();
    void cancel();
    void copyFromBill();
    void print();
    void exportRows();
    // The goods picker for the current row (key: the typed key to search).
    void pickComponent(const QString &keyText = QString());
    // The goods picker for the product.
    void pickProduct(const QString &keyText = QString());

    bool entering() const { return m_entering; }
    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    QWidget *buildHeader();
    void addGoodsActions(QWidget *on, const std::function<qint64()> &goods, bool overPeriod = false);
    QWidget *buildButtons();
    void setColumns();
    void reload();
    void fillHeader();
    void setEntering(bool entering);
    void showCost();
    bool leftInGrid(const QString &field);
    bool upInGrid();
    void downInGrid();
    bool gridKey(QKeyEvent *key);
    void enterInGrid();
    void completeRow();
    void appendEmptyRow();
    qint64 rowStore() const;
    void useStoreOfRow();
    BillOfMaterialHeader header() const;
    qint64 idShown() const;
    void tell(const QString &text);
    bool ask(const QString &text);

    BillFormServices m_s;
    const DefinitionFormProfile m_profile;
    const bool m_storePerRow;
    bool m_entering = false;
    bool m_newBill = true;
    qint64 m_idMain = 0;
    qint64 m_nextRowStore = 0;
    QString m_nextRowStoreName;
    MemoryTable m_rows;

    QLineEdit *Ed_IDMainWork = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QLineEdit *Ed_DescStuff = nullptr;
    QLineEdit *Ed_CostTime = nullptr;
    QLineEdit *Ed_FeeFinal = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLineEdit *Ed_TS4NewOrEdit = nullptr;
    QComboBox *RzCombo_DefaultStoreKeyNumNew = nullptr;
    QComboBox *m_rowStore = nullptr;
    QWidget *Panel_Work = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_MaterialCopy = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
};
