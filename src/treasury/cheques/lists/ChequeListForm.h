#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "shared/ServicePrompts.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/lists/ChequeListServices.h"
#include "treasury/cheques/lists/ChequeListVariant.h"

#include <QWidget>

#include <memory>

class ChequeDateRangeBox;
class ChequeListOperationPanel;
class ChequeTypeBox;
class DataSet;
class DBGridEh;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The cheques of one side listed by status, received or paid date or due
// date, account filters and commercial type, with the totals of the shown
// and of the ticked cheques. The current cheque's document is edited (and,
// on the received side, deleted) through the hub; the list, the last
// operation of a cheque and a paid cheque's leaf are printed; the grid is
// exported and its ticked rows averaged; the accounts shown are edited,
// created or shown in their turnover; F6 hands the ticked rows to the
// side's operation panel. The four lists are this body over their variant.
class ChequeListForm : public QWidget
{
    Q_OBJECT
public:
    ~ChequeListForm() override;

    const ChequeListVariant &variant() const { return m_v; }

    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }
    void setExportNotice(GridExporter::WrittenNotice notice) { m_exportNotice = std::move(notice); }

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void Bit_PrintClick(bool design);
    void Bit_PrintLastWorkCheckClick();
    void Bit_PrintCheckSaydClick();
    void Bit_EditClick();
    void Bit_F8Click();
    void Bit_F6Click();
    void columnSearch();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    void N_RaisSelectedClick();
    void chooseStatus(int status);
    // An account filter's choice, as its picker leaves it (by the id edit's
    // name): the filter's "chosen" button is checked.
    void useFilter(const QString &idEdit, qint64 id, const QString &name);

    MemoryTable &rows() { return m_rows; }
    DataSet *listDataSet() const { return DataSP4_WorkThisForm; }
    int status() const { return Id_Status; }
    // The account the grid's items act on at the current cell; 0 for none.
    quint32 currentCellAccount() const;
    const ChequeListAccountColumn *accountColumnAtCell() const;
    void actOnCell(ChequeAccountTools::Action action);
    bool panelShown() const;

protected:
    ChequeListForm(const ChequeListVariant &variant, ChequeListServices services, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FilterControls
    {
        const ChequeListFilter *filter = nullptr;
        QRadioButton *all = nullptr;
        QRadioButton *chosen = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;
        QLineEdit *index = nullptr;
    };

    void buildUi();
    QWidget *buildStatus();
    QWidget *buildDates();
    QList<QWidget *> buildFilters();
    QWidget *buildTypes();
    QWidget *buildButtons();
    void buildGrid();
    void buildMenu();
    void FormShow();
    void setDefaultDates();
    void readBanksLedger();
    void clearFilter(FilterControls &f);
    void pick(FilterControls &f, const QString &keyText);
    bool byDocDate() const;
    int commercialType() const;
    QString rangeFrom() const;
    QString rangeTo() const;
    bool isOpen() const;
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    void bindColumns();
    void showRowTexts();
    void clearTickedSum();
    void fillTickedSum();
    DataSet tickedRows() const;
    void panelSaved(qint64 rowId);
    void panelLeft();
    void freeze(bool frozen);
    bool dateKey(QLineEdit *edit, const QKeyEvent &key);
    DocumentEngineContext *context();

    const ChequeListVariant &m_v;
    ChequeListServices m_s;
    ServicePrompts m_prompts;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    DataSet *DataSP4_WorkThisForm = nullptr;
    MemoryTable m_rows;
    ChequeAccountTools *m_accountTools = nullptr;
    ChequeListOperationPanel *m_panel = nullptr;
    bool m_placed = false;

    // 22 while the form is being shown, 11 once it may query.
    int CanShow_Report = 22;
    int Id_Status = 10;

    QWidget *Panel_Work = nullptr;
    QList<QRadioButton *> m_statusRadios;
    QCheckBox *RzCheck_StatusInDateReport = nullptr;
    ChequeDateRangeBox *m_dates = nullptr;
    QRadioButton *m_docRadio = nullptr;
    QRadioButton *m_dueRadio = nullptr;
    QLineEdit *m_docFrom = nullptr;
    QLineEdit *m_docTo = nullptr;
    QLineEdit *m_dueFrom = nullptr;
    QLineEdit *m_dueTo = nullptr;
    QList<FilterControls> m_filters;
    QLineEdit *m_banksLedger = nullptr;
    ChequeTypeBox *m_types = nullptr;
    QLabel *DBText_AccNumber = nullptr;
    QLabel *DBText_Explanation = nullptr;
    QWidget *Panel_Button = nullptr;
    QPushButton *Bit_F6 = nullptr;
    DBGridEh *DBGrid_View = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
};
