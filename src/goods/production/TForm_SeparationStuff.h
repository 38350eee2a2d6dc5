#pragma once

#include "goods/production/ProductionEntryForm.h"
#include "goods/production/SeparationParts.h"
#include "platform/data/MemoryTable.h"

class DBGridEh;
class QLineEdit;

// The separation of goods into parts ("کالاهای قطعه شده", kind 67022): a
// parts definition chosen in the header names the separated goods and its
// parts; the separated quantity scales the parts, whose quantities may also
// be typed. The save stores the separation's one made row and its parts and
// moves stock, without a voucher.
class TForm_SeparationStuff : public ProductionEntryForm
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    explicit TForm_SeparationStuff(MadeStuffFormServices services, QWidget *parent = nullptr);

    bool save() override;
    // The picker of parts definitions (keyText: the typed key to search).
    void pickDefinition(const QString &keyText = QString());

    MemoryTable &parts() { return m_parts; }
    MemoryTable &madeRow() { return m_made; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reload() override;
    void startRows() override {}
    bool hasRows() const override { return !m_made.IsEmpty(); }

private:
    void buildUi();
    QWidget *buildHeader();
    void buildMenus();
    qint64 currentPart() const;
    void setColumns();
    bool headerKey(QObject *watched, QKeyEvent *key);
    bool gridKey(QKeyEvent *key);

    MemoryTable m_made;
    MemoryTable m_parts;
    SeparationParts m_rules{m_parts};

    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Id_MainMaterial4Stuff = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_ValueUnit01 = nullptr;
    QLineEdit *Ed_NameUnit01 = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QLineEdit *Ed_DescStuff = nullptr;
    QLineEdit *Ed_FeeFinal = nullptr;
    DBGridEh *DBGrid_RowSubSeparationStuff = nullptr;
};
