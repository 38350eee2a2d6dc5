#pragma once

#include "reports/goods/GoodsReportForm.h"
#include "reports/goods/StuffDetailsRules.h"

class DBGridEh;
class StoreGroupChoice;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QMenu;
class QPushButton;
class QRadioButton;

// "جزئیات کالا": the goods of every store, of one store or of one goods
// group with their barcode, stock in both units, sale prices, percentages
// and national identifiers, as a tree or as rows. Eight groups of radio
// buttons filter the loaded rows; ticked rows print through the grid
// printer; a row opens its kardex and its goods editor. Ticks and the
// identifiers typed into the grid stay in the grid: nothing is written.
class TForm_ReportStuffDetails : public GoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportStuffDetails"); }
    static constexpr int kDataSet = 98;
    static constexpr int kFormNUpMenu = 4070600;
    // @LvStuff for the goods of one store.
    static constexpr int kStoreLevel = 100;

    explicit TForm_ReportStuffDetails(StockReportServices services, QWidget *parent = nullptr);
    ~TForm_ReportStuffDetails() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void PRO_FilterReport();
    // The ticked rows through the grid printer; false when nothing printed.
    bool printTicked();
    QString exportGrid();

    StuffDetailsRules::Choice choice() const;
    // The title lines of the grid print.
    QString printTitle() const;

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    QWidget *buildChoice(QWidget *parent);
    QWidget *buildView(QWidget *parent);
    QWidget *buildFilters(QWidget *parent);
    QButtonGroup *filterGroup(QGridLayout *grid, int at, const QString &caption, const QStringList &names,
                              const QStringList &captions);
    QWidget *buildButtons(QWidget *parent);
    void buildMenu();
    void resetChoice();
    void storeStuffTicked(bool ticked);
    void applyView();
    bool gridKey(const QKeyEvent *key);
    ProcParams params(int level, qint64 id) const;
    void setPrintColumnShown(bool shown);

    StoreGroupChoice *m_choice = nullptr;
    QCheckBox *RzCheck_StoreStuff = nullptr;
    QRadioButton *RzRadio_ViewTree = nullptr;
    QRadioButton *RzRadio_ViewRow = nullptr;
    QButtonGroup *m_stock = nullptr;
    QButtonGroup *m_groups[StuffDetailsRules::kGroups] = {};
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Search1 = nullptr;
    QPushButton *Bit_Close = nullptr;
    DBGridEh *DBGridEh_Tree = nullptr;
    QMenu *PopupM_TreeStuff = nullptr;
    MemoryTable::RowPredicate m_rowFilter;
    bool m_shown = false;
};
