/*
 * Drives the device settings form and the work-group form as a user would, pressing their buttons
 * and typing in their edits, then compares the collected messages, the list and the database. The
 * rules behind a device save are first tried alone, without a window or a database. The form tests
 * take their services and recording prompts from the shared fixture and find widgets by object
 * name. Order matters within a test: a row is located before Edit or Delete acts on it, and
 * recorded messages pile up until the test clears them.
 */
#include "personnel/PersonnelFixture.h"

#include "personnel/DeviceSettingCheck.h"
#include "personnel/TFormIO_GroupWork.h"
#include "personnel/TForm_IODeviceSetting.h"
#include "platform/data/MemoryTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

// The save's checks in their order, with the message each refusal shows.
TEST(DeviceSettingCheckTest, TheChecksOfASaveInTheirOrder)
{
    using V = DeviceSettingCheck::Verdict;
    // Fields go by position: three leading texts, the network and serial switches, the port, then
    // the serial line and its speed. A lone space counts as missing, as the second row shows. The
    // fourth row has the network on and no port, so it must give MissingNetworkPort, while the
    // seventh saves without a port because only the serial side is on.
    const struct
    {
        DeviceSettingCheck::Entry entry;
        V verdict;
        QString message;
    } cases[] = {
        {{u"1"_s, u"در"_s, u"0"_s, true, false, u"4370"_s, QString(), QString()}, V::Save, QString()},
        {{u" "_s, u"در"_s, u"0"_s, true, false, u"4370"_s, {}, {}}, V::MissingRequired, u"موارد ستاره دار را وارد نمایید"_s},
        {{u"1"_s, u"در"_s, QString(), true, false, u"4370"_s, {}, {}}, V::MissingRequired, u"موارد ستاره دار را وارد نمایید"_s},
        {{u"1"_s, u"در"_s, u"0"_s, true, false, QString(), {}, {}}, V::MissingNetworkPort, u"شماره پورت شبکه را مشخص نمایید"_s},
        {{u"1"_s, u"در"_s, u"0"_s, false, true, QString(), u"ttyS0"_s, QString()}, V::MissingSerialLine,
         u"درگاه سریال و سرعت آن را مشخص نمایید"_s},
        {{u"1"_s, u"در"_s, u"0"_s, false, true, QString(), QString(), u"9600"_s}, V::MissingSerialLine,
         u"درگاه سریال و سرعت آن را مشخص نمایید"_s},
        {{u"1"_s, u"در"_s, u"0"_s, false, true, QString(), u"ttyS0"_s, u"9600"_s}, V::Save, QString()},
        {{u"1"_s, u"در"_s, u"0"_s, false, false, QString(), {}, {}}, V::NoConnection, QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeviceSettingCheck::check(c.entry), c.verdict) << c.message.toStdString();
        // Save and NoConnection both expect an empty text, so only the verdict compared above
        // tells them apart.
        EXPECT_EQ(DeviceSettingCheck::message(c.verdict), c.message);
    }
}

class DeviceAndGroupFormsTest : public PersonnelFixture
{
protected:
    static QLineEdit *edit(QWidget *form, const char *name)
    {
        // The name must be the object name of a line edit under the form: findChild answers null
        // otherwise, and callers use the result at once.
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void newDevice(DeviceSettingForm &form, const QString &number, const QString &name)
    {
        // New comes first because the number and name are typed over the blank entry it prepares;
        // every other field stays as New left it, which the test below reads as the defaults.
        form.Bit_NewClick();
        edit(&form, "Ed_DevID")->setText(number);
        edit(&form, "Ed_DevNAME")->setText(name);
    }
};

// A new device starts on the network with the delivered defaults; the
// check refuses a network device without a port; the password is kept
// sealed and never shown in the list; an edit changes that device only.
TEST_P(DeviceAndGroupFormsTest, DevicesAreMadeCheckedAndEditedOneByOne)
{
    TForm_IODeviceSetting form(services);
    form.show();
    newDevice(form, u"1"_s, u"در اصلی"_s);
    // The password and the address are the two strings the fixture gives as newDeviceDefaults, in
    // that order; ttyUSB0 is the second port its fillPorts adds.
    EXPECT_EQ(edit(&form, "Ed_DevPass")->text(), u"0"_s);
    EXPECT_EQ(edit(&form, "Ed_DevPass")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit(&form, "Mask_IPV4")->text(), u"192.168.001.201"_s);
    EXPECT_EQ(edit(&form, "Ed_IpPort")->text(), u"4370"_s);
    EXPECT_EQ(form.findChild<QComboBox *>(u"Combo_SrPortName"_s)->currentText(), u"ttyUSB0"_s);
    EXPECT_EQ(form.findChild<QComboBox *>(u"Combo_SrPortBaudrate"_s)->currentText(), u"115200"_s);
    edit(&form, "Ed_IpPort")->clear();
    // A refused save keeps the entry open, so the port can be typed again and saved without
    // another New.
    EXPECT_FALSE(form.Bit_SaveClick());
    EXPECT_EQ(prompts.told, QStringList{u"شماره پورت شبکه را مشخص نمایید"_s});
    edit(&form, "Ed_IpPort")->setText(u"4370"_s);
    edit(&form, "Ed_DevPass")->setText(u"1234"_s);
    ASSERT_TRUE(form.Bit_SaveClick());
    newDevice(form, u"2"_s, u"باسکول"_s);
    // Moves the second device from the network to the serial line; its row must later hold
    // ConnectType 2.
    form.findChild<QGroupBox *>(u"RzGroup_Serial"_s)->setChecked(true);
    form.findChild<QGroupBox *>(u"RzGroup_Network"_s)->setChecked(false);
    ASSERT_TRUE(form.Bit_SaveClick());
    // The prefix comes from the fixture's sealSecret, so finding it in the table proves the typed
    // 1234 went through sealing before it was written.
    EXPECT_EQ(db().scalar(u"SELECT DevPass FROM IODeviceSetting WHERE DevID = 1"_s).toString(), u"sealed:1234"_s);
    ASSERT_EQ(form.list().RecordCount(), 2);
    EXPECT_EQ(form.list().value(u"DevPass"_s).toString(), u"******"_s);

    // The gate, downloading at 00:00, opens with the box clear; its edit
    // turns the download on and leaves the weighbridge as it was.
    form.list().Locate(u"DevID"_s, 1);
    form.Bit_EditClick();
    // The edit shows the plain password again: revealSecret strips the marker from the stored
    // sealed:1234.
    EXPECT_EQ(edit(&form, "Ed_DevPass")->text(), u"1234"_s);
    auto *download = form.findChild<QCheckBox *>(u"ChBox_AutoGetData"_s);
    EXPECT_FALSE(download->isChecked());
    download->setChecked(true);
    edit(&form, "Mask_AutoGetData")->setText(u"18:30"_s);
    edit(&form, "Ed_DevNAME")->setText(u"در شرقی"_s);
    ASSERT_TRUE(form.Bit_SaveClick());
    // Still two rows, so the edit updated device 1 instead of inserting a third.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IODeviceSetting"_s), 2);
    EXPECT_EQ(db().scalar(u"SELECT AutoGetData FROM IODeviceSetting WHERE DevID = 1"_s).toString(), u"18:30"_s);
    EXPECT_EQ(db().scalar(u"SELECT DevNAME FROM IODeviceSetting WHERE DevID = 2"_s).toString(), u"باسکول"_s);
    EXPECT_EQ(db().scalar(u"SELECT AutoGetData FROM IODeviceSetting WHERE DevID = 2"_s).toString(), u"00:00"_s);
    EXPECT_EQ(scalar(u"SELECT ConnectType FROM IODeviceSetting WHERE DevID = 2"_s), 2);
    // Located again so that the edit does not depend on where the save left the list.
    form.list().Locate(u"DevID"_s, 1);
    form.Bit_EditClick();
    EXPECT_TRUE(download->isChecked());
    // Clearing the box puts the time back to 00:00, the value that stands for no download; the
    // cancel below then drops this change.
    download->setChecked(false);
    EXPECT_EQ(edit(&form, "Mask_AutoGetData")->text(), u"00:00"_s);
    form.Bit_CancelClick();

    // The port refusal is still recorded from the first save, and the comparison below is with the
    // whole list.
    prompts.told.clear();
    form.Bit_CheckDeviceClick();
    EXPECT_EQ(prompts.told, QStringList{u"اتصال انجام نشد"_s});
}

// The check says nothing on an empty list.
TEST_P(DeviceAndGroupFormsTest, TheCheckOfAnEmptyListSaysNothing)
{
    TForm_IODeviceSetting form(services);
    form.show();
    form.Bit_CheckDeviceClick();
    EXPECT_TRUE(prompts.told.isEmpty());
}

// A group of spaces is refused; groups are renamed and deleted at once;
// closing asks only while a stored group is being edited.
TEST_P(DeviceAndGroupFormsTest, WorkGroupsAreNamedDeletedAndCloseAsksOnlyOverARow)
{
    TFormIO_GroupWork form(services);
    form.show();
    form.Bit_NewClick();
    edit(&form, "Ed_Name")->setText(u"   "_s);
    EXPECT_FALSE(form.Bit_SaveClick());
    EXPECT_EQ(prompts.told, QStringList{u"نام گروه را بنویسید"_s});
    edit(&form, "Ed_Name")->setText(u"تولید"_s);
    ASSERT_TRUE(form.Bit_SaveClick());
    form.Bit_NewClick();
    edit(&form, "Ed_Name")->setText(u"انبار"_s);
    ASSERT_TRUE(form.Bit_SaveClick());
    ASSERT_EQ(form.list().RecordCount(), 2);

    // A new group's work set holds no row: closing asks nothing.
    form.Bit_NewClick();
    // The form is only closed here, not destroyed, so the same object is shown again and goes on
    // to an edit.
    form.close();
    EXPECT_TRUE(prompts.asked.isEmpty());
    form.show();
    form.list().Locate(u"name"_s, u"تولید"_s);
    form.Bit_EditClick();
    edit(&form, "Ed_Name")->setText(u"تولید ۲"_s);
    // One "no" to the question whether to abandon the save: the form must stay open with the edit
    // still alive, so that the save after it succeeds.
    prompts.answers = {false};
    form.close();
    EXPECT_EQ(prompts.asked, QStringList{u"انصراف از ذخیره"_s});
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(form.Bit_SaveClick());
    // Sorting by id puts the group made first on top, and that is the one renamed.
    EXPECT_EQ(db().scalar(u"SELECT name FROM IOWorkGroup ORDER BY id"_s).toString(), u"تولید ۲"_s);

    prompts.asked.clear();
    form.list().Locate(u"name"_s, u"انبار"_s);
    form.Bit_DelClick();
    EXPECT_TRUE(prompts.asked.isEmpty());
    // One group left in the table and one in the list: the delete reached the database and the
    // list was refreshed.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOWorkGroup"_s), 1);
    EXPECT_EQ(form.list().RecordCount(), 1);
}

VARDA_ON_BOTH_ENGINES(DeviceAndGroupFormsTest);

} // namespace
