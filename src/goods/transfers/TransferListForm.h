#pragma once

#include "goods/transfers/TransferListServices.h"
#include "hub/documents/DocumentListStepping.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"

#include <QWidget>

class DBGridEh;
class FormSettings;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The stored transfers between stores of the fiscal period, one row per
// line: found by document number, paper number or date, stepped through
// with PgUp and PgDn on the focused search box, edited in the transfer
// form, deleted, printed, summed over ticked rows, searched by column,
// exported and opened in the goods kardex. Both lists share this body; the
// shared-goods list reads the other line set and shows the store names.
class TransferListForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 607706;
    static constexpr int kKardexCode = 6070;
    static constexpr int kLayoutTopic = 6;   // the grid layout file of both lists
    enum class SearchType { DocumentNumber = 1, VoucherNumber = 2, PaperNumber = 3, Date = 4 };

    ~TransferListForm() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    void Bit_PrintClick(bool design = false);
    void columnSearch();
    void rowKardex();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    // PgUp (up) or PgDn on the focused search box; false when the box holds
    // no whole number (the list is left as it was).
    bool stepBox(QLineEdit *box, bool up);

    MemoryTable &rows() { return DataSP4_AV_Report_Store_InpOutStuff; }
    SearchType searchType() const { return m_searchType; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

protected:
    TransferListForm(TransferListServices services, bool sharedGoods, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildSearch();
    QWidget *buildDetail();
    QWidget *buildButtons();
    void addMenus();
    void setUp();
    void chooseSearch(SearchType type);
    void loadRows(qint64 idMain, int workNum, const QString &paperNum, const QString &date);
    void bindColumns();
    FormSettings settings() const;
    void clearSelectionSums();
    void fillSelectionSums();
    void showDetail();
    qint64 currentWhole(const QString &field) const;
    bool hasRows() const;
    DocumentListStepping stepping() const;
    void tell(const QString &text) const;

    TransferListServices m_services;
    const bool m_sharedGoods;
    MemoryTable DataSP4_AV_Report_Store_InpOutStuff;
    GridExporter::FileChooser m_exportChooser;
    SearchType m_searchType = SearchType::DocumentNumber;
    bool CanShow_Report = false;

    QRadioButton *Radio_SFactorID = nullptr;
    QRadioButton *Radio_SPaperNum = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QLineEdit *Ed_FactorID = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    DBGridEh *DBGrid_WorkStore = nullptr;
    QLabel *DBT_PaperNum = nullptr;
    QLabel *DBT_MnExplan = nullptr;
    QLabel *DBT_Trans = nullptr;
    QLabel *DBT_CarNum = nullptr;
};
