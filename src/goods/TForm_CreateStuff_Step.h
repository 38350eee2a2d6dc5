#pragma once

#include "goods/StuffStepTarget.h"

#include <QWidget>
#include <array>

class AccountPrompts;
class GoodsRecords;
class HubPickers;
class QLabel;
class QLineEdit;
class RightsSource;
class StockServices;
class StoreRecords;

// Step-by-step goods keeping ("ساخت، ويرايش کالا") of the single-store
// tree: the user walks from a store through its group head down to four
// sub-levels, choosing each level's node in a picker, and creates, edits or
// deletes the store or the node of the line in work through the hub's
// editors. Every line shows what the database holds; the form keeps no
// data of its own.
class TForm_CreateStuff_Step : public QWidget
{
    Q_OBJECT
public:
    struct Services
    {
        RightsSource &rights;
        AccountPrompts &prompts;
        GoodsRecords &goods;
        StoreRecords &stores;
        StockServices &stock;
        HubPickers *pickers = nullptr;   // null: no picker opens
        bool &selectFlag;                 // the hub's SelectNewRow_From_ViewForms
        qint32 user = 0;
    };

    explicit TForm_CreateStuff_Step(Services services, QWidget *parent = nullptr);

    int currentRow() const { return m_row; }
    // The line in work, as focusing one of its edits makes it.
    void setCurrentRow(int row) { m_row = row; }
    // Empties the lines from a row on (0 or 100: every line).
    void clearFrom(int row);
    // A goods node was chosen in the picker of a row: the path down to it.
    void showChosenGoods(quint32 id, int pickerRow);
    // A store was chosen: every line cleared, the store shown.
    void showStore(qint32 key);
    StuffStepTarget::Lines lines() const;

    void createGoods(quint16 stuffOrService);
    void edit();
    void remove();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LevelRow
    {
        QLineEdit *code = nullptr;
        QLineEdit *shakhes = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;   // hidden
    };

    void buildUi();
    QLineEdit *lineEdit(const QString &name);
    int rowOf(QObject *watched) const;
    void fillPath(int level);
    void summarise();
    // keyText: the key that opened it, where the picker's search starts.
    void openPicker(int row, const QString &keyText);
    void createOrEdit(StuffStepTarget::Command command, quint16 stuffOrService);
    bool allowed(quint16 right) const;
    void tell(const QString &text);

    Services m_s;
    int m_row = StuffStepTarget::kSearchRow;
    QLineEdit *m_storeKey = nullptr;
    QLineEdit *m_storeName = nullptr;
    QLabel *m_storeKind = nullptr;
    std::array<LevelRow, StuffStepTarget::kLevels> m_levels;
    QLineEdit *m_search = nullptr;
};
