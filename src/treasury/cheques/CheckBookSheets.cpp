/*
 * Lists, creates, voids, re-activates and deletes cheque leaves through stored procedures, and
 * words the messages about them. A new book goes through readRange, usedSerial and the user's
 * confirmation before create, which tests the serials once more inside its transaction. A status
 * change is judged by statusVerdict before setStatus, a deletion by mayDelete before remove, and
 * both writing methods ask for the right again themselves. No leaf is kept between calls; the
 * object holds only the database, the caller, the user and the rights callback.
 */
#include "treasury/cheques/CheckBookSheets.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each of these goes to one procedure as its work code, so the values must agree with the
// database.
constexpr int kListSheets = 1470;
constexpr int kUsedSerials = 87456;
constexpr int kSetStatus = 7456;
constexpr int kDeleteSheet = 5263;

const QString kTwoBreaks = u"\r\r"_s;

} // namespace

CheckBookSheets::CheckBookSheets(Database &db, ProcedureCaller &caller, qint64 user, Rights rights)
    : m_db(db), m_caller(caller), m_user(user), m_rights(std::move(rights))
{
}

DataSet CheckBookSheets::list(const Bank &bank) const
{
    return m_caller.call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank.account},
                                               {u"@IDTafsili_In"_s, bank.tafsili},
                                               {u"@IdSource_In"_s, 0},
                                               {u"@IdStatus_In"_s, 0},
                                               {u"@IdWork"_s, kListSheets}});
}

// Blank texts are sorted out first, then unreadable ones, then numbers below 1, then the upper
// limit. So serial "0" with count "abc" answers NotNumber, while "0" with "5" answers Nothing.
CheckBookSheets::RangeCheck CheckBookSheets::readRange(const QString &serial, const QString &count, Range &range,
                                                       SerialWidth width)
{
    if (serial.trimmed().isEmpty() || count.trimmed().isEmpty())
        return RangeCheck::Nothing;
    bool serialOk = false;
    bool countOk = false;
    // The width decides which texts count as numbers: "3000000000" is above the 32-bit maximum of
    // 2147483647 and fails with Bits32, but is read with Bits64.
    const qint64 first =
        width == SerialWidth::Bits64 ? serial.trimmed().toLongLong(&serialOk) : serial.trimmed().toInt(&serialOk);
    const qint32 n = count.trimmed().toInt(&countOk);
    if (!serialOk || !countOk)
        return RangeCheck::NotNumber;
    if (first <= 0 || n <= 0)
        return RangeCheck::Nothing;
    // This limit also bounds the length of the serial list and the number of inserts in create.
    if (n > kMaxSheets)
        return RangeCheck::TooMany;
    // The last serial of the range is no whole number either when it leaves
    // the 64 bits.
    if (first > std::numeric_limits<qint64>::max() - (n - 1))
        return RangeCheck::NotNumber;
    // The caller's range is written only on Ok; with any other answer it keeps its former content.
    range.first = first;
    range.count = n;
    return RangeCheck::Ok;
}

// First serial 1001 and count 3 give "1001, 1002, 1003, ", with the separator after the last
// serial too.
QString CheckBookSheets::serialList(const Range &range)
{
    QString list;
    // Counted, not compared with the last serial: the range may end at the
    // largest 64-bit number.
    for (int i = 0; i < range.count; ++i)
        list += QString::number(range.first + i) + u", "_s;
    return list;
}

// One taken serial is enough to stop a book, so a single row of the answer is reported even when
// several serials clash.
std::optional<CheckBookSheets::UsedSerial> CheckBookSheets::usedSerialIn(const QString &list) const
{
    const DataSet used =
        m_caller.call(u"AV_CheckBookWithSerialCheck"_s, {{u"@SerialCheck"_s, list}, {u"@IdWork"_s, kUsedSerials}});
    if (used.IsEmpty())
        return std::nullopt;
    const QString detail = used.value(u"NameTafsili"_s).toString();
    return UsedSerial{used.value(u"SerialCheck"_s).toString(),
                      detail.isEmpty() ? used.value(u"NameAcc"_s).toString() : detail};
}

std::optional<CheckBookSheets::UsedSerial> CheckBookSheets::usedSerial(const Range &range) const
{
    return usedSerialIn(serialList(range));
}

std::optional<CheckBookSheets::UsedSerial> CheckBookSheets::create(const Bank &bank, const Range &range,
                                                                   const QString &date)
{
    const QString list = serialList(range);
    try {
        TransactionScope scope(m_db);
        // Nothing has been inserted yet, so leaving without a commit gives nothing up.
        if (auto used = usedSerialIn(list))
            return used;
        // One procedure call per leaf: first serial 1001 and count 3 insert 1001, 1002 and 1003.
        for (int i = 0; i < range.count; ++i)
            m_caller.call(u"ACAv_CheckBook_Insert"_s, {{u"@Id_Acc"_s, bank.account},
                                                       {u"@IDTafsili"_s, bank.tafsili},
                                                       {u"@SerialCheck"_s, QString::number(range.first + i)},
                                                       {u"@SayyadNum"_s, QString()},
                                                       {u"@Id_Source"_s, 0},
                                                       {u"@IDStatus"_s, kUsable},
                                                       {u"@WorkDate"_s, date},
                                                       {u"@Id_CreateUser"_s, m_user}});
        // Reached only after the last insert; an exception on the way skips it, so a book is never
        // committed in part.
        scope.commit();
    } catch (const DbError &error) {
        // Another workstation made one of the serials after the test: the
        // unique serial refused it, and the test now names it.
        if (error.kind() == DbError::Kind::UniqueKey) {
            // The scope ended when the exception left the try block, so this test runs outside the
            // failed transaction.
            if (auto used = usedSerialIn(list))
                return used;
        }
        // A duplicate key that the second test cannot name is passed on like every other database
        // error.
        throw;
    }
    return std::nullopt;
}

// Voiding a leaf with book status 11 and listed status 5 gives Ask when the right is held; with
// listed status 6 it gives NotAtCashBox.
CheckBookSheets::Verdict CheckBookSheets::statusVerdict(int target, int checkBookStatus, int listedStatus) const
{
    // Only a void leaf can be made usable again; its listed status plays no part in that.
    if (target == kUsable && checkBookStatus != kVoid)
        return Verdict::Ignore;
    if (target == kVoid) {
        if (checkBookStatus == kVoid)
            return Verdict::Ignore;
        if (listedStatus != kAtCashBox)
            return Verdict::NotAtCashBox;
    }
    if (target != kUsable && target != kVoid)
        return Verdict::Ignore;
    // The right is tested last, so a leaf that cannot be voided is reported for its state and not
    // for a missing right. An empty callback counts as no right.
    if (!m_rights || !m_rights(kEditRight))
        return Verdict::NoRight;
    return Verdict::Ask;
}

bool CheckBookSheets::setStatus(qint64 sheet, int target, const QString &date) const
{
    // False stands for a missing right as well as for a refusal by the procedure; statusVerdict
    // tells the two apart beforehand.
    if (!m_rights || !m_rights(kEditRight))
        return false;
    const DataSet answer = m_caller.call(u"AU_UpDateCheckBook"_s, {{u"@Id_In"_s, sheet},
                                                                   {u"@IdAcc_In"_s, 0},
                                                                   {u"@IDTafsili_In"_s, 0},
                                                                   {u"@IdMain4MainCheck"_s, 0},
                                                                   {u"@SerialCheck_In"_s, QString()},
                                                                   {u"@SayyadNum_In"_s, QString()},
                                                                   {u"@IdSource_In"_s, 0},
                                                                   {u"@IDStatus_In"_s, target},
                                                                   {u"@WorkDate_In"_s, date},
                                                                   {u"@IdUser_In"_s, m_user},
                                                                   {u"@IDWork"_s, kSetStatus}});
    // An answer of exactly 10 still counts as not done.
    return answer.Expr1() > 10;
}

bool CheckBookSheets::remove(qint64 sheet) const
{
    // Without the right the answer is also false, so a caller who wants to read false as "carries
    // an operation" must ask mayDelete first.
    if (!mayDelete())
        return false;
    return m_caller.call(u"AA_DelFromCheckBook"_s, {{u"@IDRow_In"_s, sheet}, {u"@IDWork"_s, kDeleteSheet}}).Expr1()
           > 0;
}

QString CheckBookSheets::tooManyText()
{
    // The limit is written out in the text, so a change of kMaxSheets has to be repeated here.
    return u"تعداد ردیف چک بشتر از 50 نمیتواند باشد"_s;
}

QString CheckBookSheets::usedSerialText(const UsedSerial &used)
{
    return u"شماره چک : "_s + used.serial + kTwoBreaks + u"برای دسته چک بانک : "_s + used.bank + kTwoBreaks
           + u"استفاده شده است و نمیتوانید دوباره ساخته شود"_s;
}

// The first serial is shown as typed and the last one is calculated: "001001" with 25 leaves reads
// from 001001 to 1025.
QString CheckBookSheets::confirmationText(const Range &range, const QString &bank, const QString &typedSerial)
{
    return u"تعداد : "_s + QString::number(range.count) + kTwoBreaks + u"ردیف چک برای بانک "_s + bank + kTwoBreaks
           + u"از شماره  "_s + typedSerial + u"  تا  "_s + QString::number(range.last()) + kTwoBreaks
           + u"ایجاد شود"_s;
}

QString CheckBookSheets::statusQuestion(int target, const QString &serial, const QString &bank)
{
    // Any target other than kUsable is worded as voiding.
    return u"چک به شماره  "_s + serial + kTwoBreaks + u"از برگه چک های بانک  "_s + bank + kTwoBreaks
           + (target == kUsable ? u"فعال شود"_s : u"باطل شود"_s);
}

QString CheckBookSheets::deleteQuestion(const QString &serial, const QString &bank)
{
    return u"چک به شماره  "_s + serial + kTwoBreaks + u"از برگه چک های بانک  "_s + bank + kTwoBreaks
           + u"پاک شود"_s;
}

QString CheckBookSheets::carriesOperationText()
{
    return u"این ردیف چک دارای عملیات است و پاک نمیشود"_s;
}

QString CheckBookSheets::notAtCashBoxText()
{
    return u"فقط چک های نزد صندوق را میتوانید ابطال نمایید"_s;
}

QString CheckBookSheets::noRightText(quint16 right)
{
    // Any right other than kDeleteRight gets the text about editing.
    return right == kDeleteRight ? u"شما مجوز حذف ندارید"_s : u"شما مجوز ویرایش ندارید"_s;
}
