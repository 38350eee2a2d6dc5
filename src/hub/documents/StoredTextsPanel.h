#pragma once

#include "platform/data/MemoryTable.h"

#include <QFrame>
#include <QString>

class DBGridEh;
class QLayout;
class QKeyEvent;
class QLineEdit;
struct DocumentEngineContext;

// The user's stored texts of a document family (bank names of received
// cheques, row descriptions of invoices) in a panel beside an entry form's
// rows grid: a search edit above the list when the form asks for one, the
// list and its key help. Enter (or a double click) copies the chosen text
// into the document's current row, Esc returns to the rows grid, Up and Down
// walk the list and leave it for the search edit at either end, Insert adds
// a text and F8 removes one. When the focus leaves the panel the list is
// written back (texts left empty are dropped) and the panel hides.
class StoredTextsPanel : public QFrame
{
    Q_OBJECT
public:
    struct Target
    {
        DBGridEh *grid = nullptr;      // the document's rows grid (a sibling of the panel)
        MemoryTable *rows = nullptr;   // its rows
        QString field;                 // the column the chosen text goes into
        int kind = 0;                  // the document kind (names the family)
        bool stayOnColumn = false;     // keep the grid on the column after the choice
    };

    StoredTextsPanel(bool withSearch, QWidget *parent);
    ~StoredTextsPanel() override;

    // Reads the family's texts (AV_TmpDesc) and shows them beside the grid
    // with the focus in the search edit, or in the list without one. A
    // failed read is reported and leaves the panel hidden.
    bool open(DocumentEngineContext &ctx, const Target &target, int decisive);
    // Lists the texts of the target field in the document's own rows (an
    // invoice's line descriptions, in the order of their ids) the same way;
    // they are only offered for choosing: the list adds, removes and writes
    // nothing. False, and the panel stays hidden, when the rows are none.
    bool openOwn(DocumentEngineContext &ctx, const Target &target, const MemoryTable &source);
    // Writes the list back (not a list of the document's own texts) and hides
    // the panel; nothing when it is hidden.
    void leave();
    bool listsOwnTexts() const { return m_own; }

    MemoryTable &list() { return m_list; }
    // The list's grid, for a form that names it after its own presets.
    DBGridEh *grid() const { return DBGrid_TmpDesc; }

    // The key help under a stored-texts list (Insert, Esc, F8, Enter).
    static QLayout *keyHelp(QWidget *parent);

signals:
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList(const QString &field, bool readOnly);
    void filterBy(const QString &text);
    bool panelKey(QKeyEvent *event, bool fromSearch);
    void leaveUnlessFocusStays();
    void writeBack();

    DocumentEngineContext *m_ctx = nullptr;
    Target m_target;
    MemoryTable m_list;
    QString m_filtered;
    bool m_own = false;
    QLineEdit *Edit_TmpDesc = nullptr;
    DBGridEh *DBGrid_TmpDesc = nullptr;
};
