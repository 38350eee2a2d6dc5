#pragma once

#include "invoices/lines/InvoiceRowSite.h"

#include <QObject>
#include <memory>

class DBGridEh;
class MemoryTable;
class QAction;
class QEvent;
class QFrame;
class QLineEdit;
class QListWidget;

// The price side of an invoice's rows: the counterparty's price level and
// discount percent, the price list on the price cell (ListBox_FeeView) with
// its average-plus-percentage edit (Ed_FeeAVG), the price or quantity from
// a typed row total, the panel of the last prices sold to the counterparty
// (RzPanel4LastFee) and the warning for a price below the average purchase
// price. The rules are PriceList, RowPriceRules, LastPricesRequest and
// CounterpartyPriceTerms; this class shows them on the form.
class InvoiceRowPrices : public QObject
{
    Q_OBJECT

public:
    InvoiceRowPrices(const InvoiceRowSite &site, QObject *parent);
    ~InvoiceRowPrices() override;

    // Reads FeeAccLV_4Sale and CentFee_4Acc for the header's counterparty.
    // preparing: the form prepares a document, which reads them only for
    // the sale kinds and store receipts; choosing a counterparty reads them
    // for every kind.
    void PRO_ReadCounterpartyTerms(bool preparing);

    void PRO_Show_PriceList();
    void PRO_Show_FeeStuff();
    void PRO_SetFeeOrValue_FromFinalFee();
    void N4LastFeeClick();
    // After a price was confirmed with Enter: the one-button warning when
    // the row's price is below its average purchase price.
    void PRO_WarnFeeBelowAverage();

    QAction *lastFeeAction() const { return N4LastFee; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    bool ListBox_FeeViewKeyDown(int key);
    bool Ed_FeeAVGKeyDown(int key);
    bool DBGridEh4LastFeeKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ListBox_FeeViewExit();
    void Ed_FeeAVGExit();
    void RzPanel4LastFeeExit();
    void applyAveragePlus();
    void copyLastFee();
    void hideLastFees();
    void backToGrid();
    // Writes a price into the current row and posts it; a value the row
    // refuses is reported and the row left as it was.
    bool writeRow(const std::function<void(MemoryTable &rows)> &change, const QString &where);
    qint64 idIn(const QLineEdit *edit) const;
    void report(const std::exception &e, const QString &where) const;

    InvoiceRowSite m_site;
    QListWidget *ListBox_FeeView = nullptr;
    QLineEdit *Ed_FeeAVG = nullptr;
    QFrame *RzPanel4LastFee = nullptr;
    DBGridEh *DBGridEh4LastFee = nullptr;
    QAction *N4LastFee = nullptr;
    // The last prices (data-set code 29017), open only while the panel shows.
    std::unique_ptr<MemoryTable> DataSP4_StuffFee4Acc;
};
