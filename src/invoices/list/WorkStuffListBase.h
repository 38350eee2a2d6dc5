#pragma once

#include "hub/documents/DocumentListStepping.h"
#include "invoices/list/WorkStuffListRules.h"
#include "invoices/list/WorkStuffListServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/GridColumn.h"

#include <QHash>
#include <QWidget>
#include <functional>

class DBGridEh;
class FormSettings;
class QHBoxLayout;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// What the lists of goods documents share (the invoice list and the store
// receipt and issue list): the stored documents of one kind found by one of
// six keys, one line per goods row of AV_ReportWorkStuff, the texts of the
// current document above the grid, the sums of the ticked rows, PgUp and
// PgDn through the documents by the focused key, and on the current row
// edit, delete, column search, goods editor, kardex, account report and
// export. A list supplies its kinds, columns, query, stepping, layout and
// print.
class WorkStuffListBase : public QWidget
{
    Q_OBJECT
public:
    using SearchType = WorkStuffListRules::SearchType;
    static constexpr int kKardexCode = 6070;
    static constexpr int kAccountReportCode = 255;
    // The settlement's own kind, which has no entry form to edit in.
    static constexpr int kSettlementKind = 601701;

    ~WorkStuffListBase() override;

    // A read-only column of a list's grid.
    static GridColumn listColumn(const QString &field, const QString &title, int width,
                                 GridColumn::Footer footer = GridColumn::Footer::None,
                                 const QString &format = QString());

    // Commands, as the buttons, keys and menus run them.
    void Bit_ViewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    virtual void Bit_PrintClick() = 0;
    void columnSearch();
    void editGoods();
    void rowKardex();
    void rowAccountReport();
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
    WorkStuffListBase(WorkStuffListServices services, const QString &name, QWidget *parent);

    // ---- what each list supplies
    // The query of one search of the current kind.
    virtual ProcParams searchParams(SearchType type, const QString &key) const = 0;
    // Whether a key searches, and what is said when it does not.
    virtual WorkStuffListRules::KeyCheck checkKey(SearchType type, const QString &key) const = 0;
    virtual DocumentListStepping stepping() const = 0;
    virtual FormSettings settings() const = 0;
    virtual WorkStuffListRules::ExportNames exportNames() const = 0;
    // Each showing: choose the first kind and key and list.
    virtual void setUp() = 0;
    // After the rows of a search were read.
    virtual void afterSearch() {}

    // ---- building blocks
    struct Command
    {
        QString name;
        QString text;
        // Empty: the entry opens the copy menu.
        std::function<void()> run;
    };
    // A caption and the text of a field of the current row.
    struct DetailText
    {
        QString caption;
        QString name;
        QString field;
    };
    // The window from top to bottom: the kinds beside the search keys, two
    // lines of detail texts, the grid, the buttons (then the copy button and
    // the exit), and the grid's popup menu.
    struct Layout
    {
        QWidget *kinds = nullptr;
        QString reviewHint;
        QList<DetailText> detailFirst;
        QList<DetailText> detailSecond;
        QString gridName;
        QList<GridColumn> columns;
        QList<Command> buttons;
        QString copyButton;
        QString copyMenu;
        QList<Command> menu;
    };
    void buildLayout(const Layout &layout);
    // The commands both lists offer: view, edit and delete buttons; the
    // copy, goods editor, kardex, account report and export entries of the
    // popup menu.
    QList<Command> viewEditDeleteButtons();
    static Command copyEntry(const QString &name);
    QList<Command> rowLookupEntries();
    Command exportEntry();
    // The hub fills the copy menu once, at the first show.
    void fillCopyMenu();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void chooseSearch(SearchType type);
    QLineEdit *editOf(SearchType type) const;
    void setColumnsVisible(const QStringList &fields, bool visible);
    void setColumnFormat(const QString &field, const QString &format);
    void clearSelectionSums();
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    void tell(const QString &text) const;
    // The newest date of the kind in the period and its highest number.
    void fillNewest(int kind);
    int userId() const;
    int yearsId() const;

    WorkStuffListServices m_services;
    MemoryTable DataSP_AV_ReportWorkStuff;
    TSettingWorkStuff m_kindSettings;
    int FactorType = 0;
    SearchType SearchType_ = SearchType::Id;
    bool CanShow_Report = false;

    QList<QRadioButton *> m_searchRadios;
    QLineEdit *Ed_FactorID = nullptr;
    QLineEdit *Ed_DocNum = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_RowDesc = nullptr;
    QLineEdit *Ed_RowFee = nullptr;
    QLabel *Label_ReviewDoc = nullptr;
    DBGridEh *m_grid = nullptr;
    QMenu *m_copyMenu = nullptr;

private:
    QWidget *buildSearch(const QString &reviewHint);
    QWidget *buildDetail(const QList<DetailText> &first, const QList<DetailText> &second);
    void buildGrid(const QString &name, const QList<GridColumn> &columns);
    QWidget *buildButtons(const Layout &layout);
    void addMenu(const QList<Command> &menu);
    QPushButton *addButton(QHBoxLayout *row, const QString &name, const QString &text, std::function<void()> run);
    QString keyText(SearchType type) const;
    void loadRows(const ProcParams &params);
    void fillSelectionSums();
    void showDetail();

    // The current row's header id and kind, for the copy menu.
    DataSet m_copySource;
    GridExporter::FileChooser m_exportChooser;
    GridExporter::WrittenNotice m_exportNotice;
    QList<std::pair<QLabel *, QString>> m_details;
};
