#pragma once

#include "goods/GoodsPickerSearch.h"
#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

#include <functional>

class AccountHub;
class DBGridEh;
class HubRecords;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The goods picker of both goods trees: the goods with their sale prices,
// purchase prices and stock, read once per showing and narrowed in memory
// as the user types an index, a name or a code. Enter on a row hands the
// item to the hub; with no row to choose the name text is read as a
// shop-scale label or a weighing slip. When the caller allows it, ticked
// rows go to the hub's buffer for a group choice. The multi-store tree
// lists the goods of the requested stores, the one-store tree all goods.
class GoodsPickerDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Tree { OneStore, MultiStore };

    static constexpr quint32 kDataSetCode = 3010001;
    static constexpr int kPickerCode = 98;
    static constexpr quint16 kMultiSelect = 11;
    static constexpr quint16 kShowLastText = 11;

    // The hub's PRO_MainStuff_2_Variant (one-store) or
    // PRO_MainStuff_2_VariantNew (multi-store) for a chosen row, with the
    // request's average mode, dates and stores.
    using Choice = std::function<void(quint32 id, const StuffPickerShow &request)>;
    // PRO_CreateEditStuff_From_WorkStuff(false, id).
    using EditGoods = std::function<void(quint32 id)>;

    void setEditGoods(EditGoods edit) { m_editGoods = std::move(edit); }

    StuffPickerShow DetailsFormShow;
    qint32 ID4_SearchObj = GoodsPickerSearch::ByName;
    // The search text of the last choice made with Enter, kept between showings.
    QString LastText4Search;
    quint16 Counter4MultiSelect = 0;
    quint16 TS4WorkGridSelect = 0;
    quint16 TS4_CanReSize = 11;

    void showFor(const StuffPickerShow &request);
    // Everything showFor does but the modal loop.
    void prepare();
    // Enter: the current row, or the name text as a label.
    void choose();
    // Ctrl+Enter: the ticked rows gathered in the hub's buffer.
    void chooseGroup();
    // Ctrl+D: no row ticked, the group list and the buffer empty.
    void clearSelection();

    MemoryTable &goods() { return m_table; }

protected:
    // scaleFlag: the hub's SelectTozinWorkFrom_ViewForms.
    GoodsPickerDialog(Tree tree, AccountHub &hub, HubRecords &records, bool &scaleFlag, Choice choose,
                      QWidget *mainForm, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildUi();
    void buildSearchRow();
    void buildGrid();
    void buildTools();
    void placeOnMainForm();
    void loadRows();
    void readSettings();
    void storeSettingsWhenChanged();
    void setSearchColumn(GoodsPickerSearch::Column column);
    void filterFrom(QLineEdit *edit);
    void chooseRow(qint64 id);
    void readLabel(const QString &text);
    void rebuildGroup();
    void moveFocusFrom(QLineEdit *edit);
    bool searchKey(QLineEdit *edit, const QKeyEvent *key);
    void editCurrent();
    qint64 currentId() const;
    QLineEdit *editOf(GoodsPickerSearch::Column column) const;
    QLineEdit *focusedEdit() const;
    GoodsPickerSearch::Column columnOf(const QLineEdit *edit) const;

    void readGoods(quint32 id);
    // The key of the kept size and grid layout; 0: none kept.
    quint32 layoutMenuCode() const;

    Tree m_tree;
    AccountHub &m_hub;
    HubRecords &m_records;
    bool &m_scaleFlag;
    Choice m_choose;
    EditGoods m_editGoods;
    QWidget *m_mainForm;
    MemoryTable m_table;
    GoodsPickerSearch m_search;
    bool m_loading = false;

    QLineEdit *m_index = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    QRadioButton *m_byIndex = nullptr;
    QRadioButton *m_byName = nullptr;
    QRadioButton *m_byCode = nullptr;
    QCheckBox *m_allParticulars = nullptr;
    QCheckBox *m_smart = nullptr;
    DBGridEh *m_grid = nullptr;
    QPlainTextEdit *m_group = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_selectGroup = nullptr;
    QPushButton *m_close = nullptr;
};
