#pragma once

#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>
#include <functional>

class AccountHub;
class DBGridEh;
class QLabel;
class QLineEdit;
class StockServices;

// The index-code editor ("شاخص کالا"): gives one goods item a new index
// code, with the goods list to look up the index codes in use. Shown
// modally by the hub (PRO_EditShakhes4Stuff) with DetailsFormShow: the
// item, its present index code and the point to centre on; raises the hub's SelectNewRow_From_ViewForms
// when the user confirmed an index code.
class TForm_1GridStuff_4Shakhes : public QDialog
{
    Q_OBJECT
public:
    // Opens the kardex of a goods item.
    using KardexOpener = std::function<void(quint32 IdStuff)>;

    TForm_1GridStuff_4Shakhes(AccountHub &accounts, StockServices &stock, KardexOpener kardex,
                              QWidget *parent = nullptr);

    IndexEditorShow DetailsFormShow;

    void prepare();
    // Enter: the index code typed goes to the item.
    void confirm();
    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void place();
    bool searchKey(QLineEdit *edit, const QKeyEvent *event);
    quint32 currentId() const;
    void showCurrent();

    AccountHub &m_accounts;
    StockServices &m_stock;
    KardexOpener m_kardex;
    MemoryTable m_rows;
    QLineEdit *m_index = nullptr;
    QLineEdit *m_name = nullptr;
    DBGridEh *m_grid = nullptr;
    QLabel *m_barcode = nullptr;
    QLabel *m_avgFee = nullptr;
};
