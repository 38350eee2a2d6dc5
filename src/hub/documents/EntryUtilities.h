#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

class MemoryTable;
class QLabel;
class QObject;
class QWidget;
struct DocumentEngineContext;

// Small services of document entry that forms and the engine share: the
// uniqueness test of paper numbers, single values of the fiscal period and
// the reset of a header after a save.
class EntryUtilities
{
public:
    explicit EntryUtilities(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // True when the typed paper number may be saved: it is empty, no header
    // of the kind in the fiscal period carries it, or the one that does is
    // the header being edited. The number travels as a bound value, so a
    // number holding quotes is only looked for. The table is one of the
    // program's header tables. The one further condition callers give is a
    // document date (SameDocDate, a bound value too): then only headers of
    // that date count; empty, every date does.
    bool PRO_TsNoRepeat_PaperNum(QWidget *FormObj, QWidget *Edt_IdMain, QWidget *Edt_PaperNum,
                                 const QString &MainTable_Name, int ID_InputDoc, bool Ts_NewChek,
                                 const QString &SameDocDate = QString());

    // Empties the header edits given, puts today into the date edit, "0" into
    // the balance label and the document-id control and "---" into the
    // telephone and address labels. Any control may be nullptr.
    void PRO_Clean_MainObject_SaveDoc(QObject *Edt_PaperNum, QObject *MaskDate, QObject *Edt_Id_Acc,
                                      QObject *Edt_Shakh, QObject *Edt_Name, QObject *Lab_ViewAccFee,
                                      QObject *Edt_DescAcc, QObject *Edt_Explan, QObject *Object4DocId,
                                      QObject *Lab_4Tel, QObject *Lab_4Address);

    // The count-and-amount label under a cheque or cash grid, in green:
    // the rows whose ColName_4TSNotNull is above 0 and the total of SumField
    // (the grid's first sum) in words; the empty state while the table is
    // closed or empty. The current row stays where it was.
    void PRO_AlphaFee_4Work(QWidget *FormObj, MemoryTable *MemTable4_Work, const QString &SumField,
                            QLabel *Label4_AlphaFee, int ID4_DocInput, const QString &ColName_4TSNotNull);

    // Single values of the fiscal period. The column, table, condition and
    // order texts are the program's own: names, numbers and operators; a
    // value typed by the user goes in value1 and value2, named :value1 and
    // :value2 in the condition. A failed read is reported with a box.
    //
    // The expression over the live vouchers, null as 0, the condition taken
    // when longer than 2 characters; Result4ErrorWork when the read fails.
    quint32 PRO_Find_1Col_FromMainDoc(const QString &ColName, const QString &WhereTX, quint16 Result4ErrorWork,
                                      const QVariant &value1 = {}, const QVariant &value2 = {});
    // The text expression over all live vouchers, null and failure as
    // "1300/01/01".
    QString PRO_Find_1StrCol_FromMainDoc(const QString &ColName);
    // The first row's column in the table (live vouchers only in MainDoc),
    // narrowed and ordered when the texts are not empty; null as 0,
    // Result4ErrorWork when the read fails.
    quint32 PRO_Find_1Col_FromMainTable(const QString &ColName, const QString &TableName, const QString &Where_Tx,
                                        const QString &Order_Tx, quint16 Result4ErrorWork,
                                        const QVariant &value1 = {}, const QVariant &value2 = {});
    // The text twin: null as "0", "A" when the read fails.
    QString PRO_Find_1StrCol_FromMainTable(const QString &ColName, const QString &TableName, const QString &Where_Tx,
                                           const QString &Order_Tx, const QVariant &value1 = {},
                                           const QVariant &value2 = {});

private:
    // The first value the procedure answers; a null one when there is no
    // row. Throws what the call throws, after reporting it.
    QVariant firstValue(const QString &procedure, const QString &where, const QList<QPair<QString, QVariant>> &params);
    QVariant fromMainTable(const QString &where, const QString &ColName, const QString &TableName,
                           const QString &Where_Tx, const QString &Order_Tx, const QVariant &value1,
                           const QVariant &value2);

    DocumentEngineContext &m_ctx;
};
