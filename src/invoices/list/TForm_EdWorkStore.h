#pragma once

#include "invoices/list/WorkStuffListBase.h"

class QCheckBox;
class QRadioButton;

// The store receipt and issue list ("ویرایش عملیات انبار"): the receipts or
// the issues of the fiscal period found by one key, one line per goods row.
// On the chosen row it edits the document in the invoice entry form,
// deletes it (the hub recomputes its goods), prints it, copies it into
// another kind and opens the goods and account lookups; PgUp and PgDn step
// through the documents of the stored kind by the focused key.
class TForm_EdWorkStore : public WorkStuffListBase
{
    Q_OBJECT
public:
    static constexpr quint32 kFormCode = 1008;
    static constexpr int kLayoutOption = 601702;

    explicit TForm_EdWorkStore(WorkStuffListServices services, QWidget *parent = nullptr);
    ~TForm_EdWorkStore() override;

    static QString className() { return QStringLiteral("TForm_EdWorkStore"); }

    // A kind radio's tag (601702 receipts, 602701 issues).
    void chooseKind(int tag);
    void Bit_PrintClick() override;

protected:
    ProcParams searchParams(SearchType type, const QString &key) const override;
    WorkStuffListRules::KeyCheck checkKey(SearchType type, const QString &key) const override;
    DocumentListStepping stepping() const override;
    FormSettings settings() const override;
    WorkStuffListRules::ExportNames exportNames() const override;
    void setUp() override;

private:
    void buildUi();
    QWidget *buildKinds();
    void applyKindSettings();
    void showDetailField(const QString &name, bool shown);

    QRadioButton *Radio_TReceiptStore = nullptr;
    QRadioButton *Radio_TOrderStore = nullptr;
    QCheckBox *RzCheck_RemainAcc = nullptr;
};
