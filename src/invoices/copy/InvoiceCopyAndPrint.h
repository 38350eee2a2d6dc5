#pragma once

#include "invoices/arithmetic/InvoiceTwin.h"

#include <QObject>
#include <QString>
#include <functional>

class MemoryTable;
class QMenu;
class QPushButton;
class QWidget;
struct InvoiceFormServices;

// The invoice form's copy and print services, the same in both twins: the
// copy menu of kinds (PopupMenu_CopyWorkStuff) whose items open the invoice
// picker and append the picked document's goods rows to this form's rows,
// the print of the stored invoice (Bit_Print, F11) and the print of its
// voucher (Bit_PrintMulti).
class InvoiceCopyAndPrint : public QObject
{
    Q_OBJECT
public:
    // What of the form the services read.
    struct Site
    {
        QWidget *form = nullptr;
        MemoryTable *rows = nullptr;
        QPushButton *Bit_CopyWorkStuff = nullptr;
        QPushButton *Bit_Save = nullptr;
        InvoiceTwin twin = InvoiceTwin::Plain;
        std::function<int()> kind;
        // Ed_IdMain: the stored invoice shown, empty for none.
        std::function<QString()> idMain;
        // The user's PrintCount of the kind.
        std::function<int()> printCount;
    };

    InvoiceCopyAndPrint(InvoiceFormServices &services, Site site);

    QMenu *menu() const { return PopupMenu_CopyWorkStuff; }

    // Rebuilt at every show: one item per kind the main form offers.
    void rebuildMenu();
    void Bit_CopyWorkStuffClick();
    void PRO_CopyWorkStuff(quint32 IDMainUse4Copy);
    void Bit_PrintClick();
    void Bit_PrintMultiClick();
    void PRO_PrintPayment4Booth();
    // The routines above by name; false for another name.
    bool run(const QString &routine);

private:
    qint64 storedId() const;
    void reportQuietly(const std::exception &e, const QString &where) const;

    InvoiceFormServices &m_services;
    Site m_site;
    QMenu *PopupMenu_CopyWorkStuff = nullptr;
};
