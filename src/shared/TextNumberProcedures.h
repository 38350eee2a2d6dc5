#pragma once

#include <QString>
#include <QVector>
#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <exception>

class DataSet;
class QColor;
class QComboBox;
class QFont;
class QTreeWidget;

// The text and number routines of the shared procedure form: thousands
// separators, amounts in words, numbers picked out of texts, and the fillers
// that put data set rows into combo boxes and check trees. Everything is a
// pure function except the fillers and the two splitters that report a bad
// number; those reach the shared form only through reportError(), so the
// form can take these routines in by inheriting this class.
class TextNumberProcedures
{
public:
    // Item data roles of the nodes PRO_AddItems2TRzCheckTree_Lv01 adds: the
    // selected-image index carries the row's id, so callers read the ticked
    // ids from SelectedIndexRole.
    static constexpr int SelectedIndexRole = Qt::UserRole;
    static constexpr int ImageIndexRole = Qt::UserRole + 1;

    // Amounts and number texts
    static QString Pro_ConvertToAlpha(qint64 Number);
    static QString PRO_Bakhsh_Text(const QString &Text_In);
    static QString PRO_Del_SimiCal_Tx(const QString &Text_In);
    static double PRO_RoundWithLenDec(double InpNum, quint16 LenDecima);
    static double PowerNum2Num(double BaseNum, double ExponentNum);
    static int PRO_Power2Two(int BasicNum, int PowerNum);
    static QString PRO_DecToBinStr(int InputInt);
    static int PRO_BinToDec(const QString &BinInp);

    // Numbers picked out of texts
    static qint64 PRO_GetNumbricFromString(const QString &StrInp);
    static int PRO_GetIntFromStr(const QString &InpStr);
    QVector<int> PRO_GetNumFromStrWithSplitString(const QString &InpStr, const QString &Delimiter,
                                                  int DefaultSetLength);
    QVector<int> PRO_GetNumFromStrWithSplitString999(const QString &InpStr, const QString &Delimiter,
                                                     int DefaultSetLength);

    // Character filters and trimming
    static QString PRO_MinussEnglishValueFromStrInp(const QString &StrInp);
    static QString PRO_MinussIntValueFromStrInp(const QString &StrInp);
    static QString PRO_MinussSymbolValueFromStrInp(const QString &StrInp);
    static QString PRO_MergeZero2Str(const QString &StrInp, int MaxLenStr);
    static QString PRO_TrimCharLeft(const QString &s, const QString &CharsToTrim);
    static QString PRO_TrimCharRight(const QString &s, const QString &CharsToTrim);
    static QString PRO_TrimChar(const QString &s, const QString &CharsToTrim);
    static QString PRO_TrimCharAll(const QString &s, const QString &CharsToTrim);

    // Fonts as one line of text: "Name", size, [Bold|Italic|...], [colour]
    static QString PRO_FontToString(const QFont &Font_In, const QColor &Color_In);
    // False, with font and colour untouched, when the line is not of that form.
    static bool PRO_StringToFont(const QString &sFont_In, QFont &Font_In, QColor &Color_In);

    // Fillers
    int PRO_Add2RzCombo(QComboBox *RzCombo_4Work, DataSet &DataSP_4Add4Combo,
                        const QString &ColName_4Item, const QString &ColName_4Value,
                        bool Add_AllItem_InFirst, const QString &ColName4IDExport,
                        const QString &IfCluseCol4IDExport);
    void RRO_Add2_RzCombo(QComboBox *RzCombo_4Work, DataSet &DataSP_4WorkThisPro,
                          const QString &ColName_Value, const QString &ColName_ID,
                          bool Add_AllItem_InFirst);
    void PRO_AddItems2TRzCheckTree_Lv01(QTreeWidget *CheckTree_In, DataSet &DataSet_In,
                                        const QString &TextField, const QString &SelectedIndexField,
                                        const QString &ImageIndexField);

protected:
    TextNumberProcedures() = default;
    virtual ~TextNumberProcedures() = default;

    // The shared error reporter. `error` is the caught failure, or nullptr for
    // one the routine found itself (then `englishError` says what and
    // `location` where). With `showDialog` the failure is shown in a box as
    // well as logged.
    virtual void reportError(const std::exception *error, bool showDialog,
                             const QString &englishError, const QString &location) = 0;

private:
    void reportBadInteger(const QString &text, const QString &location);
};
