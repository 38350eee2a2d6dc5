#pragma once

#include "invoices/lines/InvoiceRowSite.h"
#include "invoices/lines/StuffLineFlow.h"

#include <QObject>

struct StuffPickerShow;

// Finding goods for an invoice's rows and filling the rows with them
// (PRO_ShowStuff), through the goods picker or a touch button; the empty
// row that ends the grid; and the invoice's default store. The rules live
// in StuffLineFlow and GoodsLineFill; this class reads the hub's goods
// records and picker buffers, plays the pick sound and moves the grid.
class InvoiceLineEntry : public QObject
{
    Q_OBJECT

public:
    InvoiceLineEntry(const InvoiceRowSite &site, QObject *parent);

    // IdStuff_FromBitBtn: a touch button's goods id (0: open the picker);
    // IDTag4SubGroup: the touch page's order tag; TS4ShowLastText4Search 11:
    // the picker starts with its last search text; keyText: the key typed
    // in the grid that opened the picker, where its search starts.
    void PRO_ShowStuff(int IdStuff_FromBitBtn, int IDTag4SubGroup, quint16 TS4ShowLastText4Search,
                       const QString &keyText = QString());
    // The click of every touch button: its "Tag" property is the goods id,
    // the active touch page's "Tag" the order tag.
    void RzBit_StuffClickClick(QObject *sender);
    void Bit_AddNullRowClick();
    // The user chose another item in the store box.
    void RzCombo_DefaultStoreKeyNumClick();
    void RzCombo_DefaultStoreKeyNumNewClick();

    // The name of the pick sound in the program's other-files folder.
    static QString pickSoundFile();

private:
    StuffPickerShow pickerRequest(quint16 TS4ShowLastText4Search, const QString &keyText) const;
    QString searchStoreList() const;
    // Reads one goods item into the hub's records as a touch button does;
    // true when it was found.
    bool readGoods(quint32 id);
    void playPickSound();
    StuffLineFlow::Choice choiceFromHub(bool fromTouch, int tag) const;
    GoodsLineFill::Context fillContext() const;
    StuffLineFlow::Hooks flowHooks();
    void clearHubChoice();
    // Puts the grid's cursor on the current row's landing cell, with the
    // cell editor open when asked.
    void land(LandingCell::Cell cell, bool openEditor);
    void report(const std::exception &e, const QString &where) const;

    InvoiceRowSite m_site;
};
