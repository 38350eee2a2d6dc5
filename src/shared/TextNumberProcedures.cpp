/*
 * Converts between numbers and the texts of the forms, picks numbers out of mixed texts, filters
 * characters, and fills combo boxes and a check tree from data sets. The text routines work on
 * their arguments and keep no state. Unusable numbers mostly read as 0, some with a log entry
 * through reportError, but PRO_GetNumbricFromString throws when the figure is too large. The
 * fillers move the cursor of the caller's data set and do not put it back.
 */
#include "TextNumberProcedures.h"

#include "platform/text/FontTextLine.h"
#include "platform/text/PersianNumberWords.h"
#include "platform/data/DataSet.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Rounding.h"

#include <QComboBox>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The entry for "all" in a combo box. Its value is the text "0" because the rows' values are
// stored as texts too, so both are read and searched alike.
const QString kAllItemText = QStringLiteral("همه");
const QString kAllItemValue = QStringLiteral("0");

// Narrower than QChar::isDigit, which also accepts Persian and Arabic digits. Those do not count
// as digits for the routines built on this test.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only the 26 plain letters in both cases; accented ones do not match.
bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QString withoutChars(const QString &text, const std::function<bool(QChar)> &drop)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!drop(c))
            kept += c;
    return kept;
}

// A run of digits as an Integer; nullopt when it does not fit.
std::optional<int> digitsToInt(const QString &digits)
{
    // Goes through 64 bits so that 2147483648 is seen as too large instead of wrapping. Longer
    // runs and an empty text fail in toLongLong itself. No lower limit is tested, as a run of
    // digits has no sign.
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

QString withSign(const QString &text, bool minus, bool plus)
{
    // Minus wins when both signs were present. The sign is added even to an empty text, so a lone
    // "-" survives while the user is typing.
    if (minus)
        return QLatin1Char('-') + text;
    return plus ? QLatin1Char('+') + text : text;
}

} // namespace

// ---- Amounts and number texts ------------------------------------------------

QString TextNumberProcedures::Pro_ConvertToAlpha(qint64 Number)
{
    return PersianNumberWords::amountInWords(Number);
}

QString TextNumberProcedures::PRO_Bakhsh_Text(const QString &Text_In)
{
    // Example: "-1234567.89" loses its sign and fraction, leaving 7 digits. Separators go in at
    // position 4 and then 1, giving "1,234,567", and the minus returns in front. A sign is
    // recognised anywhere in the text, so "5-" becomes "-5".
    QString text = Text_In;
    const bool minus = text.contains(QLatin1Char('-'));
    const bool plus = text.contains(QLatin1Char('+'));
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1Char('+'));

    // "/" counts as the decimal mark only when there is no ".". The fraction is cut, not rounded:
    // "999.9" gives "999".
    int fraction = text.indexOf(QLatin1Char('.'));
    if (fraction < 0)
        fraction = text.indexOf(QLatin1Char('/'));
    if (fraction >= 0)
        text.truncate(fraction);
    // Old separators go first, so a text that is already grouped can be passed in again with the
    // same result.
    text = PRO_Del_SimiCal_Tx(text);

    // Separators go in from the right so the positions still to fill keep
    // their place; grouping stops after five separators (18 digits).
    const qsizetype length = text.size();
    // The test is "greater than", so "123" gets no leading separator. The length is taken before
    // the loop and stays right, because insertions happen only to the right of the places still to
    // come.
    for (int fromRight = 3; fromRight <= 15; fromRight += 3)
        if (length > fromRight)
            text.insert(length - fromRight, QLatin1Char(','));
    return withSign(text, minus, plus);
}

QString TextNumberProcedures::PRO_Del_SimiCal_Tx(const QString &Text_In)
{
    // remove() changes the string it works on, hence the copy of the constant argument.
    return QString(Text_In).remove(QLatin1Char(','));
}

// Rounds the value as the user reads it: the shortest decimal that gives the
// double back is cut to LenDecima places, halves away from zero. Working on
// the binary value instead would round 2.675 down, since the double nearest
// to it lies just below.
double TextNumberProcedures::PRO_RoundWithLenDec(double InpNum, quint16 LenDecima)
{
    // Zero places means no rounding at all, not rounding to a whole number. Infinity and NaN also
    // pass through unchanged.
    if (LenDecima < 1 || LenDecima > 9 || !std::isfinite(InpNum))
        return InpNum;
    // The "f" format keeps very large and very small values free of an exponent, which the digit
    // cutting below could not handle. The sign is put back at the end.
    const QString shortest = QString::number(std::abs(InpNum), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    // Nothing to cut, so the value goes back untouched instead of through a text.
    if (point < 0 || shortest.size() - point - 1 <= LenDecima)
        return InpNum;

    // At most 17 significant digits plus one: fits in 64 bits.
    const qint64 tenths = (shortest.left(point) + shortest.mid(point + 1, LenDecima + 1)).toLongLong();
    // For 2.675 and 2 places the digits are 2675, which gives 268 and so 2.68. One digit past the
    // wanted places is enough: a 5 there rounds away from zero whatever follows, and a 4 never
    // does.
    const qint64 rounded = Rounding::divide(tenths, 10, Rounding::Rule::HalfAwayFromZero);
    // Padding keeps a digit in front of the point: 0.005 with 2 places gives 5, then 1, padded to
    // "001" and read as 0.01.
    QString text = QString::number(rounded).rightJustified(LenDecima + 1, QLatin1Char('0'));
    text.insert(text.size() - LenDecima, QLatin1Char('.'));
    const double magnitude = text.toDouble();
    return InpNum < 0 ? -magnitude : magnitude;
}

// pow() rather than exp(e × ln b): the two agree mathematically, but the
// latter misses exact powers (exp(3 ln 10) is 1000.0000000000007), and
// callers truncate the result to a rounding unit.
double TextNumberProcedures::PowerNum2Num(double BaseNum, double ExponentNum)
{
    // Anything closer to zero than this is taken as exactly zero, so calculation residue does not
    // reach pow().
    constexpr double kZero = 1e-15;
    const double base = std::abs(BaseNum) < kZero ? 0.0 : BaseNum;
    const double exponent = std::abs(ExponentNum) < kZero ? 0.0 : ExponentNum;
    // Zero to the power zero is 1. Zero to any other power is 0, also for a negative exponent,
    // where pow() would give infinity.
    if (base == 0.0)
        return exponent == 0.0 ? 1.0 : 0.0;
    const double magnitude = std::pow(std::abs(base), exponent);
    if (base > 0.0)
        return magnitude;
    // Finds the sign for a negative base: half of an even exponent is whole, half of an odd one is
    // not. For -2 and 3 the half is 1.5, so the answer is -8; for -2 and 2 it is 1, so the answer
    // is 4. A fractional exponent counts as odd.
    const double half = exponent / 2.0;
    return half != std::trunc(half) ? -magnitude : magnitude;
}

// Powers from 31 on do not fit an Integer; they answer its largest value
// instead of wrapping round to a negative or zero figure.
int TextNumberProcedures::PRO_Power2Two(int BasicNum, int PowerNum)
{
    Q_UNUSED(BasicNum)   // always two, as the name says
    if (PowerNum <= 0)
        return 1;
    if (PowerNum >= 31)
        return INT_MAX;
    return 1 << PowerNum;
}

// Writes sign and magnitude, not two's complement: 5 gives "101" and -5 gives "-101". Only zero is
// padded, to 32 digits.
QString TextNumberProcedures::PRO_DecToBinStr(int InputInt)
{
    if (InputInt == 0)
        return QString(32, QLatin1Char('0'));
    // Negating as unsigned also covers the smallest Integer, whose magnitude 2147483648 does not
    // fit a signed one.
    const quint32 magnitude = InputInt < 0 ? quint32(0) - quint32(InputInt) : quint32(InputInt);
    const QString bits = QString::number(magnitude, 2);
    return InputInt < 0 ? QLatin1Char('-') + bits : bits;
}

// A value beyond the Integer range answers 0, like any other text that is
// not a binary Integer.
int TextNumberProcedures::PRO_BinToDec(const QString &BinInp)
{
    // Accepts only the digits 0 and 1, without sign or blanks. "101" builds up as 1, 2, 5.
    if (BinInp.isEmpty())
        return 0;
    quint64 value = 0;
    for (const QChar c : BinInp) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return 0;
        value = value * 2 + (c == QLatin1Char('1') ? 1 : 0);
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // Leading zeros do no harm.
        if (value > quint64(INT_MAX))
            return 0;
    }
    return int(value);
}

// ---- Numbers picked out of texts ---------------------------------------------

qint64 TextNumberProcedures::PRO_GetNumbricFromString(const QString &StrInp)
{
    // Joins all digits of the text, wherever they stand: "12-34 A5" gives 12345. Signs are dropped
    // with the rest, so the answer is never negative.
    const QString digits = withoutChars(StrInp, [](QChar c) { return !isAsciiDigit(c); });
    if (digits.isEmpty())
        return 0;
    // Leading zeros may make the text long while the value is small.
    QString significant = digits;
    // Stops at the last character, so "000" leaves "0" and not an empty text.
    while (significant.size() > 1 && significant.front() == QLatin1Char('0'))
        significant.remove(0, 1);
    // The answer is 64-bit: every figure that fits is answered as it is; one
    // past 64 bits is refused rather than answered as a silent 0.
    bool ok = false;
    // The largest 64-bit figure has 19 digits. Longer ones are not tried and leave ok false; a
    // 19-digit one can still fail in toLongLong. Both end in the exception below, which callers
    // must expect.
    const qint64 value = significant.size() <= 19 ? significant.toLongLong(&ok) : 0;
    if (!ok)
        throw AmountOutOfRange(QStringLiteral("عدد «%1» از محدوده عددهای برنامه بیرون است").arg(significant));
    return value;
}

int TextNumberProcedures::PRO_GetIntFromStr(const QString &InpStr)
{
    // Reads the first run of digits only: "12-34" gives 12, where PRO_GetNumbricFromString gives
    // 1234. A minus in front is not seen. Without any digit the search stops at the end and the
    // answer is 0, as it is for a run beyond the Integer range.
    const qsizetype start = std::find_if(InpStr.begin(), InpStr.end(), isAsciiDigit) - InpStr.begin();
    qsizetype end = start;
    while (end < InpStr.size() && isAsciiDigit(InpStr.at(end)))
        ++end;
    if (start == end)
        return 0;
    return digitsToInt(InpStr.mid(start, end - start)).value_or(0);
}

QVector<int> TextNumberProcedures::PRO_GetNumFromStrWithSplitString(const QString &InpStr,
                                                                    const QString &Delimiter,
                                                                    int DefaultSetLength)
{
    // The answer has this length whatever the text holds, so callers can index it without testing.
    // Missing numbers stay 0, and a negative length gives an empty list.
    QVector<int> numbers(qMax(0, DefaultSetLength), 0);
    QString text = InpStr;
    if (!Delimiter.isEmpty() && text.startsWith(Delimiter)) {
        // A text that starts with the delimiter is cut up to its first digit: ",,5,3" becomes
        // "5,3", so 5 lands in element 0. Without any digit nothing is left and the zeros are
        // answered.
        const auto firstDigit = std::find_if(text.cbegin(), text.cend(), isAsciiDigit);
        text = text.mid(firstDigit - text.cbegin());
    }
    if (text.isEmpty())
        return numbers;

    // Splitting by an empty text would cut between all characters, so the whole text is taken as
    // one piece.
    const QStringList pieces = Delimiter.isEmpty() ? QStringList{text} : text.split(Delimiter);
    for (int i = 0; i < pieces.size() && i < numbers.size(); ++i) {
        const QString piece = pieces.at(i).trimmed();
        bool ok = false;
        const int value = piece.toInt(&ok);
        // The first bad piece ends the reading: "4,x,9" with length 3 gives 4, 0, 0 and one log
        // entry. An empty piece between two delimiters is bad too.
        if (!ok) {
            reportBadInteger(piece, QStringLiteral("PRO_GetNumFromStrWithSplitString"));
            break;
        }
        numbers[i] = value;
    }
    return numbers;
}

// Numbers beyond the last element are dropped: the array keeps its length.
QVector<int> TextNumberProcedures::PRO_GetNumFromStrWithSplitString999(const QString &InpStr,
                                                                       const QString &Delimiter,
                                                                       int DefaultSetLength)
{
    // A number is stored when the delimiter after it is met, so the text needs a closing one.
    // ",12,7," with length 4 gives 0, 12, 7, 0.
    QVector<int> numbers(qMax(0, DefaultSetLength), 0);
    int next = 1;   // the first element is never written
    QString current;
    for (const QChar c : InpStr.trimmed()) {
        if (isAsciiDigit(c)) {
            current += c;
            continue;
        }
        // Compares one character at a time, so only a one-character delimiter can match. Other
        // characters are skipped without ending the number: "1 2," reads as 12. Repeated
        // delimiters add nothing.
        if (Delimiter != QString(c) || current.isEmpty())
            continue;
        const std::optional<int> value = digitsToInt(current);
        if (!value) {
            // The digits stay the current number: every later delimiter
            // reports them again and nothing more is stored.
            reportBadInteger(current, QStringLiteral("PRO_GetNumFromStrWithSplitString999"));
            continue;
        }
        if (next < numbers.size())
            numbers[next++] = *value;
        current.clear();
    }
    return numbers;
}

void TextNumberProcedures::reportBadInteger(const QString &text, const QString &location)
{
    // Logged without a box; the calling routine goes on and returns what it has gathered.
    reportError(nullptr, false, QStringLiteral("'%1' is not a valid integer value").arg(text), location);
}

// ---- Character filters and trimming -------------------------------------------

QString TextNumberProcedures::PRO_MinussEnglishValueFromStrInp(const QString &StrInp)
{
    return withoutChars(StrInp, isLatinLetter);
}

QString TextNumberProcedures::PRO_MinussIntValueFromStrInp(const QString &StrInp)
{
    return withoutChars(StrInp, isAsciiDigit);
}

QString TextNumberProcedures::PRO_MinussSymbolValueFromStrInp(const QString &StrInp)
{
    // Only the listed characters go. Dot, comma and "=" are not among them, so "1.5-a" becomes
    // "1.5a".
    static const QString symbols = QStringLiteral("!#$%&()*+-/<>?@^{}");
    return withoutChars(StrInp, [](QChar c) { return symbols.contains(c); });
}

QString TextNumberProcedures::PRO_MergeZero2Str(const QString &StrInp, int MaxLenStr)
{
    const QString text = StrInp.trimmed();
    // A text that is already long enough is never cut: "7" with length 3 gives "007", "1234" stays
    // "1234".
    if (MaxLenStr <= text.size())
        return text;
    return text.rightJustified(MaxLenStr, QLatin1Char('0'));
}

// CharsToTrim is a set of single characters, not a prefix: "0-012" trimmed of "-0" gives "12". An
// empty set leaves the text as it is.
QString TextNumberProcedures::PRO_TrimCharLeft(const QString &s, const QString &CharsToTrim)
{
    qsizetype start = 0;
    while (start < s.size() && CharsToTrim.contains(s.at(start)))
        ++start;
    return s.mid(start);
}

QString TextNumberProcedures::PRO_TrimCharRight(const QString &s, const QString &CharsToTrim)
{
    // Stops at 0, so a text made only of such characters becomes empty.
    qsizetype end = s.size();
    while (end > 0 && CharsToTrim.contains(s.at(end - 1)))
        --end;
    return s.left(end);
}

QString TextNumberProcedures::PRO_TrimChar(const QString &s, const QString &CharsToTrim)
{
    return PRO_TrimCharRight(PRO_TrimCharLeft(s, CharsToTrim), CharsToTrim);
}

// Unlike the other trimming routines it also removes the characters inside the text.
QString TextNumberProcedures::PRO_TrimCharAll(const QString &s, const QString &CharsToTrim)
{
    return withoutChars(s, [&CharsToTrim](QChar c) { return CharsToTrim.contains(c); });
}

// ---- Fonts --------------------------------------------------------------------

QString TextNumberProcedures::PRO_FontToString(const QFont &Font_In, const QColor &Color_In)
{
    return FontTextLine::write(Font_In, Color_In);
}

bool TextNumberProcedures::PRO_StringToFont(const QString &sFont_In, QFont &Font_In, QColor &Color_In)
{
    return FontTextLine::read(sFont_In, Font_In, Color_In);
}

// ---- Fillers ------------------------------------------------------------------

int TextNumberProcedures::PRO_Add2RzCombo(QComboBox *RzCombo_4Work, DataSet &DataSP_4Add4Combo,
                                          const QString &ColName_4Item, const QString &ColName_4Value,
                                          bool Add_AllItem_InFirst, const QString &ColName4IDExport,
                                          const QString &IfCluseCol4IDExport)
{
    // A column name of one or two characters counts as not given and switches the search off.
    const bool exportWanted = ColName4IDExport.size() > 2;
    std::optional<int> exported;
    try {
        DataSet &ds = DataSP_4Add4Combo;
        // An open data set is used with the rows it has; it is not queried again.
        if (!ds.Active())
            ds.Open();
        // All rows are wanted, so a filter the caller had set is dropped and stays dropped.
        ds.clearFilter();
        ds.First();
        // Cleared only once the data set is open, so a failed open leaves the old entries in the
        // box.
        RzCombo_4Work->clear();
        if (Add_AllItem_InFirst)
            RzCombo_4Work->addItem(kAllItemText, kAllItemValue);
        for (; !ds.Eof(); ds.Next()) {
            const qint64 value = ds.FieldByName(ColName_4Value).AsLargeInt();
            RzCombo_4Work->addItem(ds.FieldByName(ColName_4Item).AsString(), QString::number(value));
            // The first matching row wins. Its value is narrowed to an Integer, while the list
            // entry keeps all 64 bits.
            if (exportWanted && !exported && ds.FieldByName(ColName4IDExport).AsString() == IfCluseCol4IDExport)
                exported = int(value);
        }
    } catch (const std::exception &e) {
        // Entries added before the failure stay in the box, but the answer is 0 even if a match
        // had been found.
        reportError(&e, true, QStringLiteral("PRO_Add2RzCombo"), QString());
        return 0;
    }
    // 0 also stands for "no row matched", so a matching row with value 0 cannot be told from none.
    return exported.value_or(0);
}

void TextNumberProcedures::RRO_Add2_RzCombo(QComboBox *RzCombo_4Work, DataSet &DataSP_4WorkThisPro,
                                            const QString &ColName_Value, const QString &ColName_ID,
                                            bool Add_AllItem_InFirst)
{
    // Here the box is emptied before the data set is opened, so after a failed open it holds at
    // most the "all" entry. ColName_Value names the shown text and ColName_ID the stored value.
    RzCombo_4Work->clear();
    if (Add_AllItem_InFirst)
        RzCombo_4Work->addItem(kAllItemText, kAllItemValue);
    try {
        DataSet &ds = DataSP_4WorkThisPro;
        if (!ds.Active())
            ds.Open();
        // The data set's filter is left alone, so only the rows it lets through are listed.
        for (ds.First(); !ds.Eof(); ds.Next())
            RzCombo_4Work->addItem(ds.FieldByName(ColName_Value).AsString(),
                                   QString::number(ds.FieldByName(ColName_ID).AsLargeInt()));
    } catch (const std::exception &e) {
        // A failed open must not escape into the event loop.
        reportError(&e, true, QStringLiteral("RRO_Add2_RzCombo"), QString());
    }
}

namespace {

// One row copied out of the data set, so that rows can be sorted without touching it. An index
// without value means its column was not asked for, which differs from an index of 0.
struct CheckTreeNode
{
    QString text;
    std::optional<int> selectedIndex;
    std::optional<int> imageIndex;
    qint64 order = 0;
};

std::optional<int> optionalIndex(const DataSet &ds, const QString &field)
{
    if (field.isEmpty())
        return std::nullopt;
    return ds.FieldByName(field).AsInteger();
}

// Rows of the data set in the order of SelectedIndexField (when given); the
// data set itself keeps its order.
QVector<CheckTreeNode> checkTreeNodes(DataSet &ds, const QString &textField,
                                      const QString &selectedIndexField, const QString &imageIndexField)
{
    QVector<CheckTreeNode> nodes;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        CheckTreeNode node;
        if (!textField.isEmpty())
            node.text = ds.FieldByName(textField).AsString();
        node.selectedIndex = optionalIndex(ds, selectedIndexField);
        node.imageIndex = optionalIndex(ds, imageIndexField);
        // The sort key is read in 64 bits, apart from the Integer kept for the tree.
        if (!selectedIndexField.isEmpty())
            node.order = ds.FieldByName(selectedIndexField).AsLargeInt();
        nodes.append(node);
    }
    // Stable, so rows with equal keys stay in data set order. Without a sort column all keys are 0
    // and nothing moves.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const CheckTreeNode &a, const CheckTreeNode &b) { return a.order < b.order; });
    return nodes;
}

} // namespace

void TextNumberProcedures::PRO_AddItems2TRzCheckTree_Lv01(QTreeWidget *CheckTree_In, DataSet &DataSet_In,
                                                          const QString &TextField,
                                                          const QString &SelectedIndexField,
                                                          const QString &ImageIndexField)
{
    // Emptied first, so a closed or empty data set leaves an empty tree. Unlike the combo fillers,
    // this one does not open the data set.
    CheckTree_In->clear();
    try {
        if (!DataSet_In.Active())
            return;
        DataSet_In.clearFilter();
        if (DataSet_In.IsEmpty())
            return;
        // All rows are read before the first item is made, so a failing read leaves the tree empty
        // rather than half filled.
        for (const CheckTreeNode &node : checkTreeNodes(DataSet_In, TextField, SelectedIndexField, ImageIndexField)) {
            // Giving the tree to the constructor appends the item at the top level and makes the
            // tree its owner.
            auto *item = new QTreeWidgetItem(CheckTree_In);
            item->setText(0, node.text);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only for an item that has a check state; the flag alone would
            // show none.
            item->setCheckState(0, Qt::Unchecked);
            // The role is left unset when no column was named, so readers of the item find no
            // value there instead of a false 0.
            if (node.selectedIndex)
                item->setData(0, SelectedIndexRole, *node.selectedIndex);
            if (node.imageIndex)
                item->setData(0, ImageIndexRole, *node.imageIndex);
        }
    } catch (const std::exception &e) {
        reportError(&e, true, QStringLiteral("PRO_AddItems2TRzCheckTree_Lv01"), QString());
    }
}
