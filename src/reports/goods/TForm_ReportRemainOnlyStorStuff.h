#pragma once

#include "reports/goods/GoodsReportForm.h"

class DBGridEh;
class GoodsLimitWarning;
class QMenu;
class QPushButton;

// The warning after login "هشدار کالاهای عبور از حدمجاز": the goods the
// login step found outside their minimum or maximum stock, shown as it
// fetched them, the limit crossed white on fuchsia. From a row the kardex
// and the goods editor open; a column is searched; the list is exported.
// One window for the run; closing it lets the list go.
class TForm_ReportRemainOnlyStorStuff : public GoodsReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportRemainOnlyStorStuff"); }
    static constexpr int kFormNUpMenu = 4070202;
    static constexpr int kLayoutTopic = 12;   // "_Stuff.ini"

    TForm_ReportRemainOnlyStorStuff(StockReportServices services, GoodsLimitWarning &warning,
                                    QWidget *parent = nullptr);
    ~TForm_ReportRemainOnlyStorStuff() override;

    // Binds the grid to the list again (F5); asks nothing of the database.
    void Bit_ShowClick();
    // The file written; empty when nothing was.
    QString exportGrid();

protected:
    void prepare() override;
    void finish() override;

private:
    void buildUi();
    void buildMenu();

    GoodsLimitWarning &m_warning;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Kardex = nullptr;
    QPushButton *Bit_Close = nullptr;
    DBGridEh *DBGridEh_Work = nullptr;
    QMenu *PopupM_TreeStuff = nullptr;
};
