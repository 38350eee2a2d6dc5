#pragma once

#include "goods/production/ProductionEntryForm.h"
#include "platform/data/MemoryTable.h"

class DBGridEh;
class QLineEdit;

// The production form (caption "کالای ساخته شده"): one made row per bill of
// material with the quantity made, the row cost, a cost centre and project
// per row, the header account, the goods kardex of a row and the export of
// the grid. The save derives the consumed components, recomputes stock and
// posts the production's voucher.
class TForm_MadeStuff : public ProductionEntryForm
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;
    // The size and layout key when the opener names none.
    static constexpr quint32 kLayoutCode = 1070100;

    explicit TForm_MadeStuff(MadeStuffFormServices services, QWidget *parent = nullptr);

    bool save() override;
    void exportRows();
    // The bill picker for the current row (key: the typed key to search).
    void pickBill(const QString &keyText = QString());
    // The cost-centre (7) or project (6) picker for the current row.
    void pickCentre(int group);

    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reload() override;
    void startRows() override;
    bool hasRows() const override { return !m_rows.IsEmpty(); }
    void rowsLeft() override;
    std::optional<FormSettings> keptSettings() const override;
    DBGridEh *keptGrid() const override { return DBGrid_Work; }

private:
    void buildUi();
    QWidget *buildHeader();
    void buildGridMenu();
    void setColumns();
    void fillAccount();
    void showTotal();
    bool gridKey(QKeyEvent *key);
    void enterInGrid();
    void finishRow();
    void moveOn();
    bool centreKey(const QString &field);
    void pickAccount(const QString &keyText);

    MemoryTable m_rows;

    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_DescAcc = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_FormNUpMenu = nullptr;
    QLineEdit *Ed_FeeFinal01 = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
};
