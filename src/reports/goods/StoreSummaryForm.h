#pragma once

#include "platform/widgets/GridColumn.h"
#include "reports/goods/GoodsReportForm.h"

#include <QSize>
#include <utility>

class DBGridEh;
class QCheckBox;
class QPushButton;
class StoreGroupChoice;
struct GridColumn;

// The store summaries: every goods item of a store or goods group over a
// date range (AV_RepSumAnyValuedFeeInWorkStore or its netted twin, valued
// under the user's price basis), with the moved-only filter, the sums of
// all rows and, where rows are ticked, of the ticked ones, the kardex and
// the goods editor of a row, the grid print with its questions and the
// export. Each member gives what sets it apart.
class StoreSummaryForm : public GoodsReportForm
{
    Q_OBJECT
public:
    static constexpr int kLayoutTopic = 1222;   // "_RepAnyWorkStuffStore.ini"
    static constexpr int kKardex = 6070;

    using FooterTexts = QList<std::pair<QString, QString>>;   // field, text
    struct Member
    {
        int formNUpMenu = 0;
        int layoutTopic = kLayoutTopic;
        QString procedure = QStringLiteral("AV_RepSumAnyValuedFeeInWorkStore");
        QString sheet = QStringLiteral("RepSumAnyWorkStuffStore_");   // + "Store" or "Stuff"
        QList<GridColumn> columns;
        bool ticking = true;
        QSize least = QSize(825, 500);
        // Texts of the first and second footer rows, written on every show.
        FooterTexts totals;
        FooterTexts selection;
    };

    ~StoreSummaryForm() override;

    void Bit_ShowClick();
    void applyMovedFilter();
    void print();
    QString printTitle() const;
    // The file written; empty when nothing was.
    QString exportGrid();

protected:
    StoreSummaryForm(StockReportServices services, const Member &member, QWidget *parent);

    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi(const QList<GridColumn> &columns);
    void writeFooterTexts();
    QWidget *buildFilters(QWidget *parent);
    void buildMenu();
    ProcParams params(int level, qint64 id) const;

    Member m_member;
    StoreGroupChoice *m_choice = nullptr;
    QWidget *Panel_Work = nullptr;
    QCheckBox *RzCheck_NoVisableStuff = nullptr;
    QCheckBox *RzCheck_NoWorkedtStuff = nullptr;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Close = nullptr;
    QPushButton *Bit_F4 = nullptr;
    DBGridEh *DBGridEh_Work = nullptr;
};
