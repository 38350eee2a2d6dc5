#pragma once

#include "hub/documents/ChosenGoods.h"
#include "hub/documents/StuffPanelControls.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct FormRequest;

// What the items of the hub's goods menu (`PopupMenu4_StuffSearch`, the
// pop-up of the main form's quick goods panel) do to that panel: drop the
// shown item, pick one into it, edit or create a goods item, open the shown
// item's kardex. The goods picker, the goods editor and the form router are
// handed in by the program; an item whose helper is missing does nothing
// and is offered disabled.
class StuffSearchMenu
{
public:
    enum class Item { DelStuff, SelectStuff4ThisStuffDesc, EditStuff, CreateStuff, KardexStuff };
    struct ItemText
    {
        Item item;
        QString objectName;
        QString caption;
    };

    // PRO_Views_Stuff at 10, 50 from the top of the goods tree (level 0,
    // parent 0, sub-goods 1, start level 0, visible rows 1, stock mode 2, no
    // average cost, no dates, single choice) with the given last-search-text
    // switch; answers the chosen item, nothing when none was chosen.
    using GoodsPicker = std::function<std::optional<ChosenGoods>(int lastSearchText)>;
    // PRO_CreateEditStuff_From_WorkStuff
    using GoodsEditor = std::function<void(bool create, quint32 goodsId)>;
    // PRO_ShowForm_FromOtherForm
    using FormOpener = std::function<void(const FormRequest &request)>;

    static constexpr int KardexFormCode = 6070;
    static constexpr int PlainSearch = 0;
    static constexpr int LastSearchText = 11;

    // The items in menu order, with their object names and captions.
    static const QList<ItemText> &items();

    void setGoodsPicker(GoodsPicker picker) { m_picker = std::move(picker); }
    void setGoodsEditor(GoodsEditor editor) { m_editor = std::move(editor); }
    void setFormOpener(FormOpener opener) { m_opener = std::move(opener); }

    bool isEnabled(Item item) const;

    void N_DelStuffClick(const StuffPanelControls &c) const;
    void N_SelectStuff4ThisStuffDescClick(const StuffPanelControls &c) const;
    void N_EditStuffClick(const StuffPanelControls &c) const;
    void N_CreateStuffClick(const StuffPanelControls &c) const;
    void N_KardexStuffClick(const StuffPanelControls &c) const;

    // Opens the goods picker and shows the chosen item in the panel; the
    // panel's own keys use it with PlainSearch.
    void pickInto(const StuffPanelControls &c, int lastSearchText) const;
    // Ticks the goods box and shows the item.
    static void fill(const StuffPanelControls &c, const ChosenGoods &item);

private:
    static QString idText(const StuffPanelControls &c);

    GoodsPicker m_picker;
    GoodsEditor m_editor;
    FormOpener m_opener;
};
