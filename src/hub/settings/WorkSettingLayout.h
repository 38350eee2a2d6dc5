#pragma once

#include <QList>
#include <QSize>
#include <QString>

// What tells the invoice-window and the store-document settings forms apart
// where they share a control: captions, object names, which kinds they offer
// and which switches each tab holds. Both edit rows of SettingWorkStuff.
struct WorkSettingLayout
{
    struct Kind
    {
        int kind = 0;
        QString caption;
        QString radioName;
        bool hidden = false;   // offered by the table, never shown
    };
    // A tick box stored 11/10 under its column; boxName empty means
    // "RzCheck_" + column.
    struct Switch
    {
        QString column;
        QString caption;
        QString boxName = {};
        bool hidden = false;
    };
    // A tick box with the number edit it follows.
    struct Pair
    {
        QString caption;
        QString boxName;
        QString editName;
        int digits = 1;
    };
    struct Page
    {
        QString name;
        QString caption;
    };
    struct Printer
    {
        QString column;
        QString caption;
        QString boxName;
    };

    QString formName;
    QString caption;
    QString kindGroupName;
    QString kindGroupCaption;
    QList<Kind> kinds;             // the first is chosen at the first showing
    QString rangeCaption;
    QString pagesName;
    Page mainPage;
    Page rowsPage;
    Page printPage;
    QList<Switch> mainSwitches;
    QList<Switch> rowSwitches;     // the default-store switch among them
    QList<Switch> printSwitches;
    Pair copyCount;
    Pair autoNumber;
    QString autoNumberNote;
    Pair dueDays;                  // its box is the ShowDatePayment switch
    bool dueDaysBoxHidden = false; // then the days alone decide the switch
    QString roundCaption;
    QList<Switch> files;           // template buttons and their read-only edits, by column
    bool designButtons = false;    // "طراحی چاپ" beside each template edit
    QList<Printer> printers;
    int highestShownLevel = 0;     // price levels above it show as it; 0: no cap
    QSize size;

    // What both forms show alike: the goods-row tab's switches (the
    // default-store tick under its box name), the print tab's switches, the
    // four paper templates and the four paper printers (the slip's caption
    // given).
    static QList<Switch> rowTabSwitches(const QString &defaultStoreBox);
    static QList<Switch> printTabSwitches();
    static QList<Switch> paperFiles();
    static QList<Printer> paperPrinters(const QString &slipCaption);
};
