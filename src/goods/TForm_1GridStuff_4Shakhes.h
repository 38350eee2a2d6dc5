#pragma once

#include "hub/pickers/IndexEditorDialog.h"
#include "hub/pickers/PickerShowRecords.h"

#include <functional>

class AccountHub;
class QLabel;
class StockServices;

// The index-code editor ("شاخص کالا"): gives one goods item a new index
// code, with the goods list to look up the index codes in use. Shown
// modally by the hub (PRO_EditShakhes4Stuff) with DetailsFormShow: the
// item, its present index code and the point to centre on; raises the hub's SelectNewRow_From_ViewForms
// when the user confirmed an index code.
class TForm_1GridStuff_4Shakhes : public IndexEditorDialog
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
    void confirm() override;

protected:
    void narrowByIndex(const QString &typed) override;
    void narrowByName(const QString &typed) override;
    bool controlKey(int key) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildFacts();
    void place();
    quint32 currentId() const;
    void showCurrent();

    AccountHub &m_accounts;
    StockServices &m_stock;
    KardexOpener m_kardex;
    QLabel *m_barcode = nullptr;
    QLabel *m_avgFee = nullptr;
};
