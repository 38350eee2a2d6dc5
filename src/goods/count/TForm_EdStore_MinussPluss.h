#pragma once

#include "goods/count/StockCountListServices.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"

#include <QWidget>

class DBGridEh;
class FormSettings;
class QLabel;
class QLineEdit;
class QRadioButton;

// "ویرایش تعدیلات انبار": the stored store adjustments of the fiscal period,
// one row per goods row, found by document number, voucher number or date,
// stepped through with PgUp and PgDn on the focused box, opened in the
// adjustment window, deleted with the stock of their goods recomputed,
// printed and exported.
class TForm_EdStore_MinussPluss : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 601701;
    enum class SearchType { DocumentNumber = 1, VoucherNumber = 2, Date = 4 };

    explicit TForm_EdStore_MinussPluss(StockCountListServices services, QWidget *parent = nullptr);

    void Bit_ViewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    void Bit_PrintClick();
    QString N_ExportEhGrid2ExcelClick();
    // PgUp (up) or PgDn on a search box.
    void stepBox(QLineEdit *box, bool up);

    MemoryTable &rows() { return DataSP4_AVReport_Store_MinusPluss; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void setUp();
    void chooseSearch(SearchType type);
    DataSet listOf(qint64 idMain, qint64 number, qint64 voucher, const QString &date) const;
    void bindColumns();
    void showDetail();
    qint64 currentWhole(const QString &field) const;
    bool hasRows() const;
    FormSettings settings() const;
    void tell(const QString &text) const;

    StockCountListServices m_services;
    MemoryTable DataSP4_AVReport_Store_MinusPluss;
    GridExporter::FileChooser m_exportChooser;
    SearchType m_searchType = SearchType::DocumentNumber;
    bool CanShow_Report = false;

    QRadioButton *Radio_SFactorID = nullptr;
    QRadioButton *Radio_SDocNum = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QLineEdit *Ed_FactorID = nullptr;
    QLineEdit *Ed_DocNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QLabel *DBT_MnExplan = nullptr;
};
