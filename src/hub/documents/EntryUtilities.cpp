/*
 * Helpers an entry form uses around saving: a check for repeated paper numbers, a reset of the
 * header, reads of a single database value, and the label that sums up the rows. The database work
 * runs through stored procedures that are given the application's current YearsID. Errors are
 * reported through the context's prompts and do not reach the caller of a public method; a
 * fallback value is returned instead. The single-value readers share firstValue, which reports an
 * error and throws it again so that each reader can choose its own fallback.
 */
#include "hub/documents/EntryUtilities.h"

#include "hub/documents/AlphaFeeText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/router/NamedControls.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads line edits and labels; another widget or null gives an empty string, which the
// paper-number check takes as nothing entered.
QString textOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return QString();
}

void emptyEdit(QObject *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->clear();
}

void setText(QObject *control, const QString &text)
{
    if (control)
        NamedControls::setControlText(control, text);
}

} // namespace

// True means the number may be used. False means it is taken or the check itself failed, and the
// user is told through a prompt if one is set.
bool EntryUtilities::PRO_TsNoRepeat_PaperNum(QWidget *, QWidget *Edt_IdMain, QWidget *Edt_PaperNum,
                                             const QString &MainTable_Name, int ID_InputDoc, bool Ts_NewChek,
                                             const QString &SameDocDate)
{
    // An empty paper number is never a repeat and costs no database call.
    const QString paper = textOf(Edt_PaperNum);
    if (paper.isEmpty())
        return true;
    DataSet found;
    try {
        found = m_ctx.caller.call(u"AG_FindPaperNum"_s, {{u"@TableName"_s, MainTable_Name},
                                                         {u"@PaperNum_In"_s, paper},
                                                         {u"@ID_Input"_s, ID_InputDoc},
                                                         {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                                                         {u"@DocDate_In"_s, SameDocDate.trimmed()}});
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"PRO_TsNoRepeat_PaperNum"_s);
        // A failed search counts as a repeat, so a number that could not be checked is not passed
        // as free.
        return false;
    }
    if (found.IsEmpty())
        return true;
    found.First();
    const qint64 id = found.value(u"id"_s).toLongLong();
    // A stored document finds its own number, which is no repeat. With 57 in Edt_IdMain, a found
    // id of 57 passes and 58 brings the warning; for a new document either one warns.
    if (!Ts_NewChek && id == textOf(Edt_IdMain).trimmed().toLongLong())
        return true;
    if (m_ctx.prompts.message)
        m_ctx.prompts.message(u"شماره حواله تکراری است"_s + u"\r\r"_s + u"این حواله برای برگه به"_s + u"\r"_s
                                  + u"شناسه  :  "_s + QString::number(id) + u"\r"_s + u"ذخیره شده است"_s,
                              u"پیام"_s, u"ادامه"_s, mtWarning);
    return false;
}

void EntryUtilities::PRO_Clean_MainObject_SaveDoc(QObject *Edt_PaperNum, QObject *MaskDate, QObject *Edt_Id_Acc,
                                                  QObject *Edt_Shakh, QObject *Edt_Name, QObject *Lab_ViewAccFee,
                                                  QObject *Edt_DescAcc, QObject *Edt_Explan, QObject *Object4DocId,
                                                  QObject *Lab_4Tel, QObject *Lab_4Address)
{
    // A control that is null or not a line edit is skipped, so a form may leave out those it
    // lacks.
    for (QObject *edit : {Edt_PaperNum, Edt_Id_Acc, Edt_Shakh, Edt_Name, Edt_DescAcc, Edt_Explan})
        emptyEdit(edit);
    // The date is not blanked but set back to the application's Tarikh_Main, and the document id
    // returns to 0.
    setText(MaskDate, m_ctx.app.Tarikh_Main);
    setText(Lab_ViewAccFee, u"0"_s);
    setText(Object4DocId, u"0"_s);
    setText(Lab_4Tel, u"---"_s);
    setText(Lab_4Address, u"---"_s);
}

// Returns the first column of the first row, or a null QVariant when there are no rows. A failure
// is thrown, which keeps it apart from an empty result.
QVariant EntryUtilities::firstValue(const QString &procedure, const QString &where,
                                    const QList<QPair<QString, QVariant>> &params)
{
    ProcParams p;
    for (const auto &param : params)
        p.set(param.first, param.second);
    // Added here for each reader, so their parameter lists leave the year out.
    p.set(u"@YearsID_In"_s, int(m_ctx.app.YearsID));
    try {
        const DataSet found = m_ctx.caller.call(procedure, p);
        if (found.IsEmpty())
            return QVariant();
        return found.allRows().first().value(0);
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), where);
        // Already reported at this point; the wrappers catch it only to return their fallback and
        // must not report it again.
        throw;
    }
}

quint32 EntryUtilities::PRO_Find_1Col_FromMainDoc(const QString &ColName, const QString &WhereTX,
                                                  quint16 Result4ErrorWork, const QVariant &value1,
                                                  const QVariant &value2)
{
    try {
        // No row gives a null value, which becomes 0, while Result4ErrorWork stands for a failed
        // call only. The cast keeps the low 32 bits, so 4294967297 would come back as 1.
        return quint32(firstValue(u"AG_Find1Col_FromMainDoc"_s, u"PRO_Find_1Col_FromMainDoc"_s,
                                  {{u"@ColName"_s, ColName}, {u"@WhereTX"_s, WhereTX}, {u"@Value1_In"_s, value1},
                                   {u"@Value2_In"_s, value2}})
                           .toLongLong());
    } catch (const std::exception &) {
        return Result4ErrorWork;
    }
}

QString EntryUtilities::PRO_Find_1StrCol_FromMainDoc(const QString &ColName)
{
    const QString none = u"1300/01/01"_s;
    try {
        const QVariant v = firstValue(u"AG_Find1Col_FromMainDoc"_s, u"PRO_Find_1StrCol_FromMainDoc"_s,
                                      {{u"@ColName"_s, ColName}, {u"@WhereTX"_s, QString()}});
        // A missing value and a failed call give the same date, so the caller cannot tell them
        // apart.
        return v.isNull() ? none : v.toString();
    } catch (const std::exception &) {
        return none;
    }
}

// The where argument is the public method's name, used in the error report; the SQL condition is
// Where_Tx.
QVariant EntryUtilities::fromMainTable(const QString &where, const QString &ColName, const QString &TableName,
                                       const QString &Where_Tx, const QString &Order_Tx, const QVariant &value1,
                                       const QVariant &value2)
{
    return firstValue(u"AG_Find1Col_FromMainTable"_s, where,
                      {{u"@ColName"_s, ColName},
                       {u"@TableName"_s, TableName},
                       {u"@Where_Tx"_s, Where_Tx.trimmed()},
                       {u"@Order_Tx"_s, Order_Tx.trimmed()},
                       {u"@Value1_In"_s, value1},
                       {u"@Value2_In"_s, value2}});
}

quint32 EntryUtilities::PRO_Find_1Col_FromMainTable(const QString &ColName, const QString &TableName,
                                                    const QString &Where_Tx, const QString &Order_Tx,
                                                    quint16 Result4ErrorWork, const QVariant &value1,
                                                    const QVariant &value2)
{
    try {
        // As with the main document, 0 means no value and Result4ErrorWork a failed call. A caller
        // that passes 0 for the latter gives up that difference.
        return quint32(
            fromMainTable(u"PRO_Find_1Col_FromMainTable"_s, ColName, TableName, Where_Tx, Order_Tx, value1, value2)
                .toLongLong());
    } catch (const std::exception &) {
        return Result4ErrorWork;
    }
}

QString EntryUtilities::PRO_Find_1StrCol_FromMainTable(const QString &ColName, const QString &TableName,
                                                       const QString &Where_Tx, const QString &Order_Tx,
                                                       const QVariant &value1, const QVariant &value2)
{
    try {
        const QVariant v = fromMainTable(u"PRO_Find_1StrCol_FromMainTable"_s, ColName, TableName, Where_Tx, Order_Tx,
                                         value1, value2);
        // Here the two cases stay distinct: "0" when no value was found, "A" when the call failed.
        return v.isNull() ? u"0"_s : v.toString();
    } catch (const std::exception &) {
        return u"A"_s;
    }
}

void EntryUtilities::PRO_AlphaFee_4Work(QWidget *FormObj, MemoryTable *MemTable4_Work, const QString &SumField,
                                        QLabel *Label4_AlphaFee, int ID4_DocInput, const QString &ColName_4TSNotNull)
{
    Q_UNUSED(FormObj);
    if (!Label4_AlphaFee)
        return;
    QPalette green = Label4_AlphaFee->palette();
    green.setColor(QPalette::WindowText, Qt::darkGreen);
    Label4_AlphaFee->setPalette(green);
    // Written before the rows are looked at, so a missing, closed or empty table leaves the label
    // at zero rows and no total, not at its earlier text.
    Label4_AlphaFee->setText(AlphaFeeText::text(ID4_DocInput, 0, std::nullopt));
    MemoryTable *rows = MemTable4_Work;
    if (!rows || !rows->Active() || rows->IsEmpty())
        return;
    const int sumField = rows->fieldIndex(SumField);
    const int countField = rows->fieldIndex(ColName_4TSNotNull);
    // Stays unset if the sum column is not found. That is reported, but the label is still written
    // with the row count.
    std::optional<qint64> total;
    if (sumField >= 0)
        total = rows->sumWhole(sumField);
    if (!total && m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(nullptr, false, u"The sum of %1 could not be taken"_s.arg(SumField),
                                  u"PRO_AlphaFee_4Work"_s);
    int count = 0;
    if (countField >= 0) {
        // Counting moves the table's current row, so the position is saved and put back, and the
        // controls are disabled meanwhile so that they do not follow each step. Both have to be
        // restored before leaving this block.
        const int current = rows->RecNo();
        rows->DisableControls();
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->value(ColName_4TSNotNull).toDouble() > 0)
                ++count;
        rows->setRecNo(current);
        rows->EnableControls();
    }
    Label4_AlphaFee->setText(AlphaFeeText::text(ID4_DocInput, count, total));
}
