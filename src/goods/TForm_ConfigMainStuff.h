#pragma once

#include "goods/GoodsBulkEdit.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>

class AccountHub;
class DBGridEh;
class FormSettings;
class HubPickers;
class HubRecords;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class StockServices;
class StoreOrGroupChoice;

// "ویرایش مشخصات کالاها": the goods and services of one store or top group in
// an editable grid, where names, codes, index codes, the goods-or-service
// kind, the active state and the descriptions of many items are changed in
// one pass and saved together (with the edit right of StrWorkStuff).
class TForm_ConfigMainStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 67221;
    static constexpr int kLayoutTopic = 1209;   // "_ConfigMainStuff.ini"
    static constexpr int kKardexCode = 6070;

    // Opens a form through the router: code, caption, object.
    using Route = std::function<void(int code, const QString &caption, int objectId)>;
    using Question = std::function<bool(const QString &text, const QString &caption)>;

    // pickers and stock may be null (tests that drive the form directly).
    TForm_ConfigMainStuff(AccountHub &hub, HubRecords &records, RightsSource &rights, HubPickers *pickers,
                          StockServices *stock, QWidget *parent = nullptr);

    void setRoute(Route route) { m_route = std::move(route); }
    void setQuestion(Question question) { m_question = std::move(question); }

    void useStore(int keyNum);
    void useGroup(quint32 groupId);
    void loadRows();
    void Bit_SaveClick();
    void Bit_PrintClick();
    void N_ExportEhGrid2ExcelClick();
    // The filters: structure 0 all, 1 goods, 2 services; state 0 all, 1
    // active.
    void setFilters(int stuffService, int visableRow);
    // Shows the pick list of the current column (structure or state).
    void showPickList();

    MemoryTable &rows() { return m_table; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QButtonGroup *addFilter(const QString &title, const QStringList &items, int checked);
    bool gridKey(QKeyEvent *event);
    void leavePickList(QComboBox *list);
    bool pickListShown() const;
    qint64 currentId() const;
    FormSettings settings() const;

    AccountHub &m_hub;
    HubRecords &m_records;
    StockServices *m_stock;
    GoodsBulkEdit m_work;
    MemoryTable m_table;
    Route m_route;
    Question m_question;

    StoreOrGroupChoice *m_choice = nullptr;
    QLineEdit *m_storeKey = nullptr;
    QLineEdit *m_groupId = nullptr;
    QButtonGroup *m_kindFilter = nullptr;
    QButtonGroup *m_stateFilter = nullptr;
    DBGridEh *m_grid = nullptr;
    QComboBox *RzCombo_StuffService = nullptr;
    QComboBox *RzCombo_VisableRow = nullptr;
};
