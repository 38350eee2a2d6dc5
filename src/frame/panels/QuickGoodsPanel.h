#pragma once

#include "hub/documents/StuffSearchMenu.h"

#include <QFrame>
#include <functional>
#include <optional>

// The goods item the panel shows, as the goods picker answers it.
using QuickGoodsItem = ChosenGoods;

class HubEnvironment;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class RightsSource;
class Router;

// The quick goods panel of the main form (`Panel_StuffDetails`): one goods
// item's index, name, stock in both units, four sale prices, last sale and
// purchase prices and average cost.
//
// What the goods keys and the pop-up menu (`PopupMenu4_StuffSearch`, on the
// panel and its index-code and name edits) do is the hub's goods menu
// (StuffSearchMenu); the panel shows the menu and hands it its controls.
// The goods picker and the goods editor reach the menu through
// setGoodsPicker() and setGoodsEditor() once the goods area exists (typed
// keys pick with the last-search-text switch 0, Ctrl+Space with 11); until
// then the keys that need them do nothing and their menu items are
// disabled. The kardex opens through the router (form code 6070). A left
// click in a goods edit counts as the key "0" and so opens the picker too.
//
// Hooking into the main form: create it with the main form as parent; at
// start-up call N_DelStuffClick() to clear it.
class QuickGoodsPanel : public QFrame
{
    Q_OBJECT

public:
    using GoodsPicker = StuffSearchMenu::GoodsPicker;
    using GoodsEditor = StuffSearchMenu::GoodsEditor;

    static constexpr int KardexFormCode = StuffSearchMenu::KardexFormCode;
    static constexpr int PlainSearch = StuffSearchMenu::PlainSearch;
    static constexpr int LastSearchText = StuffSearchMenu::LastSearchText;

    QuickGoodsPanel(HubEnvironment &env, RightsSource &rights, Router *router, QWidget *parent = nullptr);

    void setGoodsPicker(GoodsPicker picker);
    void setGoodsEditor(GoodsEditor editor);
    StuffSearchMenu &stuffSearch() { return m_stuffMenu; }
    QMenu *popupMenu() const { return m_popup; }

    QCheckBox *checkStuff() const { return m_check; }
    QLineEdit *idEdit() const { return m_id; }
    QLineEdit *indexEdit() const { return m_index; }
    QLineEdit *nameEdit() const { return m_name; }
    // The value label of `Label_NowStoreUnit01` and the others, by name.
    QString valueText(const QString &labelName) const;

    void CheckStuffClick();
    // Checks `CheckStuff` and shows the item.
    void fill(const QuickGoodsItem &item);
    StuffPanelControls controls();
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
    void buildMenu();
    void updateMenu();
    void runItem(StuffSearchMenu::Item item);
    QLineEdit *goodsEdit(const QString &name, int maxLength);
    QLabel *valueLabel(const QString &name, const QString &caption, int row);
    void Ed_StuffIDKeyDown(const QKeyEvent &key);
    void runCtrlKey(int key);
    static bool opensPicker(const QKeyEvent &key);
    void clearValues();

    HubEnvironment &m_env;
    RightsSource &m_rights;
    Router *m_router;
    StuffSearchMenu m_stuffMenu;
    QMenu *m_popup = nullptr;
    QCheckBox *m_check = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_index = nullptr;
    QLineEdit *m_name = nullptr;
    QList<QLabel *> m_values;
};
