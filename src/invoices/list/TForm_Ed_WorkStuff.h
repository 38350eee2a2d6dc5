#pragma once

#include "hub/documents/DocumentListStepping.h"
#include "invoices/list/WorkStuffListRules.h"
#include "invoices/list/WorkStuffListServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"

#include <QWidget>

class DBGridEh;
class FormSettings;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

// The invoice list ("ویرایش فاکتور"): the invoices of one kind in the fiscal
// period found by one key (invoice number, voucher, paper number, date, a
// word of a row's goods description or a row's unit price), one line per
// goods row. On the chosen row it edits, deletes, prints the invoice, its
// voucher and its store paper, copies the invoice into another kind, and
// opens the goods and account lookups; PgUp and PgDn step through the
// invoices by the focused key.
class TForm_Ed_WorkStuff : public QWidget
{
    Q_OBJECT
public:
    using SearchType = WorkStuffListRules::SearchType;
    static constexpr quint32 kFormNUpMenu = 1051100;
    static constexpr int kLayoutTopic = 6;
    static constexpr int kKardexCode = 6070;
    static constexpr int kAccountReportCode = 255;
    // The settlement's own kind, which has no entry form to edit in.
    static constexpr int kSettlementKind = 601701;

    explicit TForm_Ed_WorkStuff(WorkStuffListServices services, QWidget *parent = nullptr);
    ~TForm_Ed_WorkStuff() override;

    static QString className() { return QStringLiteral("TForm_Ed_WorkStuff"); }

    // Commands, as the buttons, keys and menus run them.
    void chooseKind(int kind);
    void Bit_ViewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    void Bit_PrintClick();
    void Bit_PrintDocClick();
    void columnSearch();
    void printStorePaper();
    void editGoods();
    void rowKardex();
    void rowAccountReport();
    void printBarcode();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();
    // PgUp (up) or PgDn on a search box of keys 1-4.
    void stepBox(QLineEdit *box, bool up);

    int factorType() const { return FactorType; }
    SearchType searchType() const { return SearchType_; }
    MemoryTable &rows() { return DataSP_AV_ReportWorkStuff; }
    QMenu *copyMenu() const { return m_copyMenu; }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }
    // How a written export is announced when its folder cannot be shown;
    // unset, with a box.
    void setExportNotice(GridExporter::WrittenNotice notice) { m_exportNotice = std::move(notice); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildKinds();
    QWidget *buildSearch();
    QWidget *buildDetail();
    QWidget *buildButtons();
    void addMenus();
    void setUp();
    void chooseSearch(SearchType type);
    void readKindSettings();
    void showProfitColumns();
    void setColumnFormat(const QString &field, const QString &format);
    void setColumnsVisible(const QStringList &fields, bool visible);
    void loadRows(const ProcParams &params);
    void clearSelectionSums();
    void fillSelectionSums();
    void showDetail();
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    bool allUserManagerRights() const;
    QString keyText(SearchType type) const;
    QLineEdit *editOf(SearchType type) const;
    DocumentListStepping stepping() const;
    FormSettings settings() const;
    void tell(const QString &text) const;

    WorkStuffListServices m_services;
    MemoryTable DataSP_AV_ReportWorkStuff;
    // The current row's header id and kind, for the copy menu.
    DataSet m_copySource;
    TSettingWorkStuff m_kindSettings;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    int FactorType = 0;
    SearchType SearchType_ = SearchType::Id;
    bool CanShow_Report = false;

    QList<QRadioButton *> m_kindRadios;
    QList<QRadioButton *> m_searchRadios;
    QLineEdit *Ed_FactorID = nullptr;
    QLineEdit *Ed_DocNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_RowDesc = nullptr;
    QLineEdit *Ed_RowFee = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    QCheckBox *CheckBox_ShowRemainAcc = nullptr;
    QCheckBox *CheckBox_PrintPayment4Booth = nullptr;
    DBGridEh *DBGrid_WorkStuff = nullptr;
    QMenu *m_copyMenu = nullptr;
    QLabel *DBT_NameAcc = nullptr;
    QLabel *DBT_NameSaller = nullptr;
    QLabel *DBT_IDDoc = nullptr;
    QLabel *DBT_MnExplan = nullptr;
    QLabel *DBT_Trans = nullptr;
    QLabel *DBT_CarNum = nullptr;
    QLabel *DBT_UNameCreateUser = nullptr;
};
