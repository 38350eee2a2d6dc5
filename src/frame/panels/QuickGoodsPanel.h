#pragma once

#include "frame/panels/QuickGoodsItem.h"

#include <QFrame>
#include <functional>
#include <optional>

class HubEnvironment;
class QCheckBox;
class QLabel;
class QLineEdit;
class RightsSource;
class Router;

// The quick goods panel of the main form (`Panel_StuffDetails`): one goods
// item's index, name, stock in both units, four sale prices, last sale and
// purchase prices and average cost.
//
// The goods picker and the goods editor belong to the hub; the main form
// hands them in once they exist:
//   setGoodsPicker(f): f(lastSearchText) runs PRO_Views_Stuff at 10, 50 from
//     the top of the goods tree (level 0, parent 0, goods and services 1,
//     start level 0, active goods only, stock filter 2, no average cost, no
//     dates, single choice; last search text 0 for typed keys, 11 for
//     Ctrl+Space) and answers Main1Stuff / Details1Stuff of the chosen item,
//     nothing when none was chosen;
//   setGoodsEditor(f): f(create, goodsId) runs PRO_CreateEditStuff_From_WorkStuff.
// Without them the keys that need them do nothing and the panel stays empty.
// The kardex opens through the router (form code 6070). A click in a goods
// edit counts as the key "0" and so opens the picker too.
//
// Hooking into the main form: create it with the main form as parent and
// the hub's goods menu (`PopupMenu4_StuffSearch`) as its context menu once
// the hub has it;
// at start-up check and uncheck checkStuff() (or call N_DelStuffClick()) to
// clear it.
class QuickGoodsPanel : public QFrame
{
    Q_OBJECT

public:
    using GoodsPicker = std::function<std::optional<QuickGoodsItem>(int lastSearchText)>;
    using GoodsEditor = std::function<void(bool create, int goodsId)>;

    static constexpr int KardexFormCode = 6070;
    static constexpr int PlainSearch = 0;
    static constexpr int LastSearchText = 11;

    QuickGoodsPanel(HubEnvironment &env, RightsSource &rights, Router *router, QWidget *parent = nullptr);

    void setGoodsPicker(GoodsPicker picker) { m_picker = std::move(picker); }
    void setGoodsEditor(GoodsEditor editor) { m_editor = std::move(editor); }

    QCheckBox *checkStuff() const { return m_check; }
    QLineEdit *idEdit() const { return m_id; }
    QLineEdit *indexEdit() const { return m_index; }
    QLineEdit *nameEdit() const { return m_name; }
    // The value label of `Label_NowStoreUnit01` and the others, by name.
    QString valueText(const QString &labelName) const;

    void CheckStuffClick();
    // Checks `CheckStuff` and shows the item.
    void fill(const QuickGoodsItem &item);
    // The goods menu items of the panel's pop-up (`PopupMenu4_StuffSearch`).
    void N_EditStuffClick();
    void N_CreateStuffClick();
    void N_KardexStuffClick();
    void N_DelStuffClick();
    void N_SelectStuff4ThisStuffDescClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QLineEdit *goodsEdit(const QString &name, int maxLength);
    QLabel *valueLabel(const QString &name, const QString &caption, int row);
    void Ed_StuffIDKeyDown(const QKeyEvent &key);
    void runCtrlKey(int key);
    static bool opensPicker(const QKeyEvent &key);
    void pick(int lastSearchText);
    void clearValues();
    int goodsId() const;

    HubEnvironment &m_env;
    RightsSource &m_rights;
    Router *m_router;
    GoodsPicker m_picker;
    GoodsEditor m_editor;
    QCheckBox *m_check = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_index = nullptr;
    QLineEdit *m_name = nullptr;
    QList<QLabel *> m_values;
};
