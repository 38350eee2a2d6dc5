#pragma once

#include "platform/data/MemoryTable.h"
#include "printing/LabelPrintServices.h"

#include <QWidget>

class DBGridEh;
class QLineEdit;

// "چاپ گروهی بارکد و برچسب تجاری کالا": a list of goods with the number of
// labels of each, printed through the user's barcode template, one label a
// copy. A goods form opens it with the goods id in Ed_IdStuff and presses
// BitBtn4Work2OtherForm, which adds that goods at once.
class TForm_Print_AvBarCodeStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    explicit TForm_Print_AvBarCodeStuff(LabelPrintServices services, QWidget *parent = nullptr);

    void pickGoods(const QString &keyText = QString());
    void addGoodsOfEdit();
    void deleteRow();
    void chooseFile();
    // The id list sent; empty when nothing was printed.
    QString print(bool design);
    MemoryTable &rows() { return MemTable4_WorkThisForm; }
    MemoryTable &printRows() { return MemTable4_PrintWorkThisForm; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void addMenus();
    void resetList();
    void addGoods(const LabelPrintServices::Goods &goods);
    void moveOn();
    bool gridKey(QKeyEvent *key);
    bool inGoodsColumn() const;
    void tellError(const QString &text) const;
    void editGoods(bool create);
    void kardex();
    QString exportGrid();

    LabelPrintServices m_s;
    MemoryTable MemTable4_WorkThisForm;
    MemoryTable MemTable4_PrintWorkThisForm;
    DBGridEh *DBGrid_Main = nullptr;
    QLineEdit *Ed_PrintFileName = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
};
