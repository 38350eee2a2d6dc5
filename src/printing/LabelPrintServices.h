#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class AccountPrompts;
class HubEnvironment;
class MemoryTable;
class QWidget;

// What the barcode and label forms reach outside themselves. A hook left
// empty does nothing.
struct LabelPrintServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;

    struct Goods
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
        QString barcode;
    };
    // The hub's goods picker (active goods with their stock, one at a time);
    // keyText starts its search.
    std::function<std::optional<Goods>(QWidget *form, const QString &keyText)> pickGoods;
    // PRO_Get_1Stuff_Of_MainStuff of one goods id.
    std::function<std::optional<Goods>(qint64 id)> goodsOf;
    // PRO_CreateEditStuff_From_WorkStuff.
    std::function<void(bool create, qint64 id)> editGoods;
    std::function<void(int code, const QString &caption, qint64 objectId)> route;

    // The user's barcode template (Setting4_Stuff.PrintFileNameBarCode) read
    // again, and saved (fee type 0 and average-fee type 0 keep the stored ones).
    std::function<QString()> barcodeTemplate;
    std::function<void(const QString &file)> saveBarcodeTemplate;
    // An open-file dialog on the print folder; the chosen file's name, empty
    // when none; nullopt when the dialog could not open.
    std::function<std::optional<QString>(QWidget *parent)> chooseTemplate;
    // PRO_PrintBarCode_GroupStuff and PRO_PrintLabel_Custome.
    std::function<void(const QString &idList, MemoryTable &rows, bool design)> printBarcodes;
    std::function<void(const QString &file, const QString &doctor, const QString &color, const QString &patient,
                       const QString &date, bool design)>
        printLabel;
    // The sub-accounts of the user's sales account (unit 157): id and name.
    std::function<QList<std::pair<qint64, QString>>()> doctors;
};
