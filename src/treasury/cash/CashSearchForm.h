#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "treasury/cash/CashSearchServices.h"

#include <QWidget>

class ChequeAccountTools;
class DBGridEh;
class FormSettings;
class QLabel;
class QLineEdit;
class QRadioButton;
class DocumentListStepping;
struct CashSearchKind;

// The cash and bank lines of one kind and one document date: the kind is
// chosen by its button (granted by the user's report right), the day typed
// or stepped with PgUp and PgDn in the date box; the chosen line's sheet is
// edited, deleted or printed through the hub, the grid exported, summed
// over ticked rows and handed to the due-date averaging, and the line's
// accounts edited, created or shown in their turnover. Both company modes
// share this body; they differ in the account columns and in the line
// codes they list.
class CashSearchForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1020900;
    static constexpr int kFormCode = 1155;

    ~CashSearchForm() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    void Bit_PrintClick();
    void columnSearch();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    void N_RaisSelectedClick();
    // PgUp (up) or PgDn in the date box.
    void stepDay(bool up);

    // The kind the list shows; 0 when the user may not list the chosen one.
    int currentKind() const { return m_kind; }
    // The account the grid's items act on at the current cell; 0 for none.
    quint32 currentCellAccount() const;
    MemoryTable &rows() { return DataSP4_WorkCashOrBank; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

protected:
    CashSearchForm(CashSearchServices services, bool detailMode, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilters();
    QWidget *buildButtons();
    void buildMenu();
    void setUp();
    void chooseKind(int code);
    void loadRows();
    DataSet permittedRows(const DataSet &lines) const;
    bool mayReport(const QString &column) const;
    void bindColumns();
    QList<GridColumn> columnsFor(const CashSearchKind *kind) const;
    void clearTickedSum();
    void fillTickedSum();
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    const CashSearchKind *checkedKind() const;
    DocumentListStepping stepping() const;
    FormSettings settings() const;
    DocumentEngineContext *context();

    CashSearchServices m_services;
    const bool m_detail;
    int m_kind = 0;
    bool m_placed = false;   // centred on the desktop at the first showing
    MemoryTable DataSP4_WorkCashOrBank;
    GridExporter::FileChooser m_exportChooser;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    ChequeAccountTools *m_accountTools = nullptr;

    QList<QRadioButton *> m_kindButtons;
    QRadioButton *Radio_SDate = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    DBGridEh *DBGrid_View = nullptr;
};
