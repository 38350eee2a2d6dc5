#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;
class MemoryTable;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
struct InvoiceFormServices;
struct TDetails4ThisWorkSale;
struct TDetailsThisWorkStuff;
struct TSettingThisWorkStuff;

// The parts of an invoice form that its goods lines and row prices work
// on: the row grid over its memory table, the header edits they read, the
// form's records and the remembered touch-order parent. The form owns
// them all; the pointers stay valid for the form's life.
struct InvoiceRowSite
{
    QWidget *form = nullptr;
    bool detailTwin = false;
    InvoiceFormServices *services = nullptr;
    DBGridEh *grid = nullptr;
    MemoryTable *rows = nullptr;
    QComboBox *storeBox = nullptr;
    QTabWidget *touchPages = nullptr;
    QPushButton *addNullRow = nullptr;
    QLineEdit *date = nullptr;               // MaskDate
    QLineEdit *counterpartyId = nullptr;     // Ed_IDACC or Ed_IDTafsili
    QLineEdit *marketerId = nullptr;         // Ed_SallerID or Ed_TafsiliSallerID
    TSettingThisWorkStuff *settings = nullptr;
    TDetails4ThisWorkSale *sale = nullptr;
    TDetailsThisWorkStuff *work = nullptr;
    qint32 *parentRowId = nullptr;           // IdRowUp4_SubRow
    QString *parentRowName = nullptr;        // NameRowUp4_SubRow
    qint16 *storeIndexNow = nullptr;         // RzComboDefaultStoreKeyNum_IDNow
    const QString *reportStart = nullptr;    // StartDate4Report
    // PRO_Calculate_FeeRow(True): computes the current row and the totals;
    // false when the row total came out negative.
    std::function<bool()> calculateRow;
};
