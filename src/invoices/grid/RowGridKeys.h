#pragma once

#include "invoices/lines/InvoiceRowSite.h"

#include <QObject>
#include <functional>

class QKeyEvent;
class QModelIndex;

// The row grid's keyboard scheme and its click cells: where Enter goes from
// each column, the cleaning of misread values, Down, the service row (F2),
// deleting a row (F8), the quantity buttons "کم" and "زیاد", the character
// filters and "+" for thousands, the goods picker opened by typing, and the
// Ctrl commands. The grid never inserts a row by itself.
class RowGridKeys : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // PRO_ShowStuff(0, 0, last) with the key that opened it.
        std::function<void(quint16 lastSearch, const QString &keyText)> showStuff;
        // PRO_Calculate_FeeRow: false when the row total came out negative.
        std::function<bool(bool withTotals)> calculateRow;
        std::function<void(bool allRows)> feeFinalWork;
        std::function<void()> priceList;
        std::function<bool()> priceListShown;
        std::function<void()> fromFinalFee;
        std::function<void()> warnFeeBelowAverage;
        std::function<void()> lastFees;
        // The goods editor (create false) or the goods tree (create true).
        std::function<void(bool create, qint64 goods)> editGoods;
        // A form of the router by its code, caption and object.
        std::function<void(int code, const QString &caption, qint64 object)> openForm;
        std::function<void(const QString &text, const QString &caption, const QString &button, int type)> message;
        std::function<void(const std::exception &e, const QString &where)> report;
        // PRO_Go2_FinalWorkRow of the form: leaving a finished row.
        std::function<void()> finalWorkRow;
        // The barcode and label print of a goods item (plain form).
        std::function<void(qint64 goods)> printBarcode;
        // Ctrl+N and Ctrl+S of the detail form: the customer club and the
        // new detail account of the header; unset in the plain form.
        std::function<void()> customerClub;
        std::function<void()> createCounterparty;
    };

    RowGridKeys(const InvoiceRowSite &site, Hooks hooks, QObject *parent);

    // Enter (no modifiers) in the current cell.
    void enter();
    void down();
    void serviceRow();
    void deleteRow();
    void quantityClick(const QString &field);
    // The commands of the grid's popup menu, which its Ctrl keys run too.
    void N_SelectStuffClick();
    void N_SelectStuff4ThisStuffDescClick();
    void N_EditStuffClick();
    void N_CreateStuffClick();
    void N_KardexStuffClick();
    void N4LastFeeClick();
    void N_BarCodeStuffPrintClick();
    // The detail form's store cell took a store: another store (or a
    // negative key) empties the row of its goods, which the picker then
    // finds in the new store.
    void storeChosen(qint64 storeKey, const QString &name);

    static QString invalidInput();
    static QString aboveStock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gridKey(QKeyEvent *event);
    bool ctrlKey(QKeyEvent *event);
    bool character(QKeyEvent *event, bool inEditor);
    void focusChanged(QWidget *old, QWidget *now);
    void cellClicked(const QModelIndex &index);
    void leaveGrid();

    void enterWithValue(const QString &field);
    void enterOnEmpty(const QString &field);
    void afterQuantity();
    void afterPercent();
    void stockWarning();
    void clearGoods();
    bool cleanCell(const QString &field);
    bool post();
    void moveTo(const QString &field);
    void leaveFinishedRow();
    bool shown(const QString &field) const;
    bool readOnly(const QString &field) const;
    QString rightOf(const QString &field) const;
    bool pricesEditable() const;
    bool unit2Next(const char *unitField) const;
    double number(const QString &field) const;
    bool timesThousand(const QString &field);
    void openPicker(const QString &keyText = QString());
    bool startsPicker(const QString &field) const;
    qint64 currentGoods() const;
    bool touchShown() const;
    void report(const std::exception &e, const QString &where) const;

    InvoiceRowSite m_site;
    Hooks m_hooks;
};
