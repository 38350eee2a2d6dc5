#pragma once

#include "goods/GoodsDetailsWork.h"
#include "goods/GoodsRowCommands.h"
#include "platform/files/GridExporter.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>

class AccountHub;
class DBGridEh;
class GoodsGridOutput;
class HubPickers;
class HubRecords;
class QComboBox;
class QLabel;
class QLineEdit;
class StockServices;
class StoreOrGroupChoice;

// The details of all goods of one store or goods group in one grid: the two
// units and their ratio, stock limits, percents, a description, the scale
// memory number and the national identifiers, with a unit or one value
// given to many ticked rows at once.
class TForm_FirstDetailsStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 67222;
    static constexpr quint32 kMenuCode = 3040200;

    // Answers the same-value question: the typed text, or none when cancelled.
    using ValueQuestion = std::function<QString(const QString &caption, const QString &prompt)>;
    using Question = std::function<bool(const QString &text)>;

    // pickers and stock may be null (tests that drive the form directly).
    TForm_FirstDetailsStuff(AccountHub &hub, HubRecords &records, RightsSource &rights, HubPickers *pickers,
                            StockServices *stock, QWidget *parent = nullptr);

    void setQuestions(Question saveQuestion, ValueQuestion valueQuestion);

    void prepare();
    void useStore(int keyNum);
    void useGroup(quint32 groupId);
    void loadRows();
    // F5: asks, saves with the edit right, reloads unless the save failed.
    void save();
    // The unit list's choice (or a typed new name) for the current column's
    // unit, on the ticked rows or the current one.
    void setUnitFromList();
    // The same-value command on the current column.
    void sameValueForSelected();
    // "چاپ F11": asks, then prints the grid under the store's or group's name.
    void printGrid();
    // "خروجی به اکسل": answers the file written, empty when none was.
    QString exportGrid();
    // Tests answer the save dialog themselves.
    void setFileChooser(GridExporter::FileChooser chooser) { m_fileChooser = std::move(chooser); }

    MemoryTable &rows() { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildGrid();
    void showUnitList();
    bool gridKey(const QKeyEvent *key);
    void enterInColumn(const QString &field);
    void moveToFirstEditable();
    QList<int> tickedRows() const;
    GoodsDetailsWork::Unit unitOfColumn(const QString &field) const;
    int showMode() const;
    quint32 currentGoods() const;
    GoodsGridOutput output();
    // The layout-file trace lines of a restore ("RestoreGrid") or a save ("SaveGrid").
    void traceLayout(const QString &prefix);

    AccountHub &m_hub;
    HubRecords &m_records;
    StockServices *m_stock;
    GoodsDetailsWork m_work;
    GoodsRowCommands m_commands;
    GridExporter::FileChooser m_fileChooser;
    MemoryTable m_table;
    Question m_saveQuestion;
    ValueQuestion m_valueQuestion;
    GoodsDetailsWork::Unit m_unitBeingSet = GoodsDetailsWork::Unit::Small;

    QLineEdit *m_whatShow = nullptr;
    QLineEdit *m_menuCode = nullptr;
    QLineEdit *m_storeId = nullptr;
    QLineEdit *m_groupId = nullptr;
    QLabel *m_status = nullptr;
    StoreOrGroupChoice *m_choice = nullptr;
    DBGridEh *m_grid = nullptr;
    QComboBox *m_units = nullptr;
};
