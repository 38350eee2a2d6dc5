#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class DataSet;
class QAction;
class QMenu;
struct DocumentEngineContext;

// Copying a goods document into a new document of another kind, offered as
// pop-up menus whose items are the operation kinds the main form shows:
// "copy from" fills the open entry form from a picked document, "copy to"
// makes a new document from the current row of a list, within the copy
// limit of the source kind. Every copy-from item carries the copy operation
// of the form whose menu it belongs to, so with several forms open the rows
// go into the form whose menu was used.
class GoodsDocumentCopy
{
public:
    // One radio button of the main form's kind group.
    struct KindButton
    {
        int tag = 0;
        QString caption;
        int imageIndex = -1;
        bool shown = true;
    };

    struct Hooks
    {
        // The main form's kind group, every control in order.
        std::function<QList<KindButton>()> kindButtons;
        // The goods-document picker over one kind; the picked header id, 0 for none.
        std::function<qint64(int kind)> pickDocument;
        // CopyCount of the user's invoice settings of a kind.
        std::function<int(int kind)> copyLimit;
        // PRO_Master_EditCopyWorkStuff
        std::function<void(int IDMain_4Work_OnIt, int Id_InputDoc_4Work, quint32 IDRow_4EditDoc, quint16 Ts4CopyWorkStuff,
                           quint16 TS4CopyWorkStuffRowOnly)>
            editCopyWorkStuff;
        // Clears the hub's SQL memo.
        std::function<void()> clearSqlMemo;
    };

    static constexpr quint16 kCopy = 11;
    // PRO_InsertCopyRowWorkStuff2Grid_ImportMainForm of one entry form.
    using CopyOperation = std::function<void(quint32 idMain)>;

    GoodsDocumentCopy(DocumentEngineContext &ctx, Hooks hooks) : m_ctx(ctx), m_hooks(std::move(hooks)) {}

    void PRO_Itme4PopupMenuCopyFromWorkStuff(const QString &Str4Caption, CopyOperation PRO_4CopyWorkStuffInMainForm,
                                             QMenu *PopupMenu4CopyWorkStuff);
    // Runs the item's kind through the picker and copies the picked
    // document with the item's own copy operation.
    void PRO_CopyFromWorkStuffInPopupItem(QAction *Sender);
    void PRO_Itme4PopupMenuCopy2WorkStuff(const QString &Str4Caption, DataSet *DataSP4_Copy2WorkStuff,
                                          QMenu *PopupMenu4CopyWorkStuff);
    void PRO_Copy2WorkStuffInPopupItem(QAction *Sender);
    void PRO_Copy4WorkStuff(int InpUnitCode_4Copy, int IdMnInpUnit_4Copy, bool TS4CopyWorkStuffRowOnly_In);

private:
    // False when the group holds fewer than two controls.
    bool fillMenu(const QString &prefix, QMenu *menu, void (GoodsDocumentCopy::*handler)(QAction *));

    DocumentEngineContext &m_ctx;
    Hooks m_hooks;
    DataSet *m_copyToSource = nullptr;          // DataSP4_UseCopy2WorkStuff
};
