#pragma once

#include "goods/kardex/KardexFormServices.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"

#include <QWidget>

class DBGridEh;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "گزارش کاردکس کالا": every stock movement of one goods item in a date
// range, in all stores, with the running remaining quantity, value and
// moving-average cost after each row (quantity grid or value grid); and, in
// its second mode, "گزارش گردش عملیات انبار": the movements of one store
// without running values. The mode is fixed on showing by the code the
// opener wrote into Ed_IDInput_4Form (6070 goods, 4071300 store).
class TForm_StuffKardex : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGoodsKardex = 4070500;
    static constexpr int kGoodsCode = 6070;
    static constexpr int kStoreCode = 4071300;
    static constexpr int kAccountReport = 255;

    explicit TForm_StuffKardex(KardexFormServices services, QWidget *parent = nullptr);
    ~TForm_StuffKardex() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_ShowClick();
    void Bit_PrintClick(bool design = false);
    void Bit_EditClick();
    void printRowDocument(bool storePaper);
    void accountReport();
    void rowKardex();
    void editRowGoods();
    void columnSearch();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    // The goods (goods kardex) or store (store kardex, by key number) chosen
    // as the picker would choose it.
    void useGoods(quint32 id);
    void useStore(int keyNum);

    bool storeKardex() const { return FormNUpMenu != kGoodsKardex; }
    MemoryTable &rows() { return MemTable_Kardex; }
    DBGridEh *visibleGrid() const;
    // Tests put their own save dialog in place of the export's.
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    QWidget *buildPassedValues();
    QWidget *buildChoice();
    QWidget *buildOptions();
    QWidget *buildButtons();
    DBGridEh *buildGrid(const char *name);
    void addMenus();
    void setUp();
    void applyMode();
    void fillDetails();
    void clearChoice();
    QString defaultStart(int kind) const;
    QString defaultEnd(int kind) const;
    bool reportAllowed() const;
    void loadRows();
    void fillFooters();
    void fillTickedFooter(DBGridEh *grid);
    void openPicker(const QString &keyText);
    bool dateKey(QLineEdit *edit, QKeyEvent *event);
    int costType() const;
    QString costTypeCaption() const;
    QString dateText() const;
    quint32 currentWhole(const QString &field) const;
    void useObjectPassed(qint64 id);

    KardexFormServices m_services;
    MemoryTable MemTable_Kardex;
    GridExporter::FileChooser m_exportChooser;

    int FormNUpMenu = kGoodsKardex;
    qint16 CanShow_Report = 22;
    qint16 TS4_CanReSize = 22;
    QString DateInMask;
    bool m_setUp = false;

    QWidget *Panel_Values = nullptr;
    QLineEdit *Ed_IDObject = nullptr;
    QLineEdit *Ed_IDInput_4Form = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLineEdit *MaskEdit2 = nullptr;
    QWidget *Panel_Work = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_ShkahesStuff = nullptr;
    QLineEdit *Ed_IDStuff = nullptr;
    QLineEdit *MaskEdit_01 = nullptr;
    QLineEdit *MaskEdit_02 = nullptr;
    QCheckBox *RzCheck_RemainDate = nullptr;
    QCheckBox *RzCheck_ShowNoActive = nullptr;
    QGroupBox *RzGroup_Kind = nullptr;
    QRadioButton *Radio_Count = nullptr;
    QRadioButton *Radio_Price = nullptr;
    QGroupBox *RzGroup_TypeFee = nullptr;
    QButtonGroup *m_typeFee = nullptr;
    QGroupBox *RzGroup_Details = nullptr;
    QLabel *Label_BarCode = nullptr;
    QLabel *Label_UnitName01 = nullptr;
    QLabel *Label_UnitName02 = nullptr;
    QLabel *Label_RecpectUnit = nullptr;
    QPushButton *Bit_F10 = nullptr;
    DBGridEh *DBGridEh_Count = nullptr;
    DBGridEh *DBGridEh_Price = nullptr;
    QAction *m_editGoodsAction = nullptr;
    QAction *m_rowKardexAction = nullptr;
};
