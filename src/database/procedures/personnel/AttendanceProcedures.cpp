/*
 * Lists and saves the entry and exit devices in IODeviceSetting and the work groups in
 * IOWorkGroup. The reads choose their query by a work code and throw on an unknown one. The saves
 * check their input first, then insert for an id of 0 or below and otherwise update, where an
 * update that reaches no row becomes an error. Deleting a missing group, in contrast, just answers
 * 0.
 */
#include "database/procedures/personnel/AttendanceProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Work codes that callers have to send exactly. The device read also takes 0, and any other value
// throws a DbError.
constexpr int kDeviceList = 856917;
constexpr int kGroupList = 85214;
constexpr int kGroupWork = 46351;
constexpr int kGroupDelete = 785654;
constexpr int kLongestName = 50;

// Both device reads start from this list, so the list and the form get the same stored columns;
// the list appends three display texts after them.
const QString kDeviceColumns = u"ID, DevID, DevNAME, DevPass, ConnectType, IPV4, IpPort, SrPortName, SrPortBaudrate, "
                               "IOType, AutoGetData, CleanDevAfter, OnLineEvacuation"_s;

// @IDWork 856917 lists every device with the display texts; @IDWork 0 the
// device @ID_In alone as the form edits it (nothing for id 0).
DataSet devices(ProcedureContext &c)
{
    const int work = c.integer(u"@IDWork"_s);
    // The display texts fall back to a default: a ConnectType other than 2 reads as network, and
    // an IOType other than 2 or 3 as entry and exit. DevID sets the order, and ID settles it
    // between devices with the same number.
    if (work == kDeviceList)
        return c.db().query(
            u"SELECT "_s + kDeviceColumns +
            u", CASE WHEN ConnectType = 2 THEN 'درگاه سریال' ELSE 'شبکه' END AS ConnectType2Str, "
            "CASE IOType WHEN 2 THEN 'ورود' WHEN 3 THEN 'خروج' ELSE 'ورود و خروج' END AS IOType2Str, "
            "CASE WHEN CleanDevAfter = 1 THEN 'پاک شود' ELSE 'پاک نشود' END AS CleanDevAfter2Str "
            "FROM IODeviceSetting ORDER BY DevID, ID"_s);
    if (work != 0)
        throw DbError(u"Unknown operation of the device list"_s);
    return c.db().query(u"SELECT "_s + kDeviceColumns + u" FROM IODeviceSetting WHERE ID = :id"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)}});
}

// Turns a failed condition into a DbError with the given text. It serves the input checks and,
// after an update, the test that a row was reached.
void require(bool holds, const QString &problem)
{
    if (!holds)
        throw DbError(problem);
}

bool oneOf(qint64 value, std::initializer_list<qint64> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// The device's settings as the save checks them; the form keeps the
// password sealed, so it is stored as it comes.
QVariantMap deviceValues(const ProcedureContext &c)
{
    // Hours run from 00 to 23 and minutes from 00 to 59, both with two digits: 07:30 passes, 7:30
    // and 24:00 do not. The pattern is static so that it is built once and not on each save.
    static const QRegularExpression time(u"^([01][0-9]|2[0-3]):[0-5][0-9]$"_s);
    // The keys are the placeholder names in both statements of writeDevice, so the three have to
    // change together. Texts other than the password are trimmed before the checks, which makes a
    // name of blanks fail as empty.
    const QVariantMap v{{u"devid"_s, c.int64(u"@DevID"_s)},
                        {u"name"_s, nonNullText(c.text(u"@DevNAME"_s).trimmed())},
                        {u"pass"_s, nonNullText(c.text(u"@DevPass"_s))},
                        {u"connect"_s, c.int64(u"@ConnectType"_s)},
                        {u"ip"_s, nonNullText(c.text(u"@IPV4"_s).trimmed())},
                        {u"port"_s, c.int64(u"@IpPort"_s)},
                        {u"srport"_s, nonNullText(c.text(u"@SrPortName"_s).trimmed())},
                        {u"baud"_s, c.int64(u"@SrPortBaudrate"_s)},
                        {u"io"_s, c.int64(u"@IOType"_s)},
                        {u"auto"_s, nonNullText(c.text(u"@AutoGetData"_s).trimmed())},
                        {u"clean"_s, c.int64(u"@CleanDevAfter"_s)},
                        {u"online"_s, c.int64(u"@OnLineEvacuation"_s)}};
    require(v[u"devid"_s].toLongLong() >= 0 && v[u"devid"_s].toLongLong() <= 999, u"شماره دستگاه نامعتبر است"_s);
    const QString name = v[u"name"_s].toString();
    // The size counts UTF-16 units, so a character outside the basic plane uses two of the 50.
    require(!name.isEmpty() && name.size() <= kLongestName, u"نام دستگاه باید بین 1 تا 50 حرف باشد"_s);
    require(!v[u"pass"_s].toString().isEmpty(), u"رمز دستگاه را وارد نمایید"_s);
    require(oneOf(v[u"connect"_s].toLongLong(), {1, 2}), u"روش اتصال دستگاه نامعتبر است"_s);
    require(oneOf(v[u"io"_s].toLongLong(), {1, 2, 3}), u"روش ورود و خروج نامعتبر است"_s);
    require(oneOf(v[u"clean"_s].toLongLong(), {1, 2}), u"پاک شدن داده های دستگاه نامعتبر است"_s);
    require(v[u"port"_s].toLongLong() >= 0 && v[u"port"_s].toLongLong() <= 65535, u"شماره پورت شبکه نامعتبر است"_s);
    require(v[u"online"_s].toLongLong() >= 0 && v[u"online"_s].toLongLong() <= 9999, u"ثانیه دریافت آنلاین نامعتبر است"_s);
    require(time.match(v[u"auto"_s].toString()).hasMatch(), u"زمان تخلیه خودکار نامعتبر است"_s);
    require(v[u"ip"_s].toString().size() <= 15, u"IP دستگاه نامعتبر است"_s);
    return v;
}

// One cached change of the device form's work set: @ID_In 0 adds the
// device and answers its id, any other id changes that device.
DataSet writeDevice(ProcedureContext &c)
{
    Database &db = c.db();
    // All checks run before the branch on the id, so a refused device leaves the table as it was
    // in both cases.
    QVariantMap v = deviceValues(c);
    const qint64 id = c.int64(u"@ID_In"_s);
    if (id <= 0)
        return DataSet::expr1(db.insert(
            u"INSERT INTO IODeviceSetting (DevID, DevNAME, DevPass, ConnectType, IPV4, IpPort, SrPortName, "
            "SrPortBaudrate, IOType, AutoGetData, CleanDevAfter, OnLineEvacuation) VALUES (:devid, :name, :pass, "
            ":connect, :ip, :port, :srport, :baud, :io, :auto, :clean, :online)"_s,
            v, u"ID"_s));
    v.insert(u"id"_s, id);
    // The number of changed rows tells whether the device exists, which spares a separate SELECT;
    // 0 rows ends in the error.
    require(db.exec(u"UPDATE IODeviceSetting SET DevID = :devid, DevNAME = :name, DevPass = :pass, "
                    "ConnectType = :connect, IPV4 = :ip, IpPort = :port, SrPortName = :srport, "
                    "SrPortBaudrate = :baud, IOType = :io, AutoGetData = :auto, CleanDevAfter = :clean, "
                    "OnLineEvacuation = :online WHERE ID = :id"_s,
                    v) > 0,
            u"دستگاه پیدا نشد"_s);
    return DataSet::expr1(id);
}

// @WorkID 85214 lists the groups; 46351 answers the group @GroupID_In as
// the form edits it (nothing for 0, a new group).
DataSet groups(ProcedureContext &c)
{
    const int work = c.integer(u"@WorkID"_s);
    if (work == kGroupList)
        return c.db().query(u"SELECT id, name FROM IOWorkGroup ORDER BY id"_s);
    if (work != kGroupWork)
        throw DbError(u"Unknown operation of the work groups"_s);
    return c.db().query(u"SELECT id, name FROM IOWorkGroup WHERE id = :id"_s, {{u"id"_s, c.int64(u"@GroupID_In"_s)}});
}

// Saves a group under its trimmed name. An id of 0 or below adds a group and answers the new id;
// any other id renames that group and throws when no row has it.
DataSet writeGroup(ProcedureContext &c)
{
    Database &db = c.db();
    const QString name = nonNullText(c.text(u"@name"_s).trimmed());
    require(!name.isEmpty() && name.size() <= kLongestName, u"نام گروه باید بین 1 تا 50 حرف باشد"_s);
    const qint64 id = c.int64(u"@id"_s);
    if (id <= 0)
        return DataSet::expr1(db.insert(u"INSERT INTO IOWorkGroup (name) VALUES (:name)"_s, {{u"name"_s, name}}, u"id"_s));
    require(db.exec(u"UPDATE IOWorkGroup SET name = :name WHERE id = :id"_s, {{u"name"_s, name}, {u"id"_s, id}}) > 0,
            u"گروه کاری پیدا نشد"_s);
    return DataSet::expr1(id);
}

// Removes one group and answers its id, or 0 when no row had it. The work code has to match before
// anything is deleted, so a call with another code throws and leaves the table alone.
DataSet deleteGroup(ProcedureContext &c)
{
    require(c.integer(u"@IDWork"_s) == kGroupDelete, u"Unknown operation of the work groups"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    return DataSet::expr1(c.db().exec(u"DELETE FROM IOWorkGroup WHERE id = :id"_s, {{u"id"_s, id}}) > 0 ? id : 0);
}

} // namespace

void registerAttendanceProcedures(ProcedureRegistry &registry)
{
    // The work code is called @IDWork for the devices and the group deletion but @WorkID for the
    // group read; each handler looks for its own spelling.
    registry.add(u"AcAv_IODeviceSetting"_s, {u"@ID_In"_s, u"@IDWork"_s}, devices);
    registry.add(u"AA_CreateEdit_IODeviceSetting"_s,
                 {u"@ID_In"_s, u"@DevID"_s, u"@DevNAME"_s, u"@DevPass"_s, u"@ConnectType"_s, u"@IPV4"_s, u"@IpPort"_s,
                  u"@SrPortName"_s, u"@SrPortBaudrate"_s, u"@IOType"_s, u"@AutoGetData"_s, u"@CleanDevAfter"_s,
                  u"@OnLineEvacuation"_s},
                 writeDevice);
    registry.add(u"AcAv_IOWorkGroup"_s, {u"@GroupID_In"_s, u"@WorkID"_s}, groups);
    registry.add(u"AA_CreateEdit_IOWorkGroup"_s, {u"@id"_s, u"@name"_s}, writeGroup);
    registry.add(u"AA_Del1IOWorkGroup"_s, {u"@ID_In"_s, u"@IDWork"_s}, deleteGroup);
}
