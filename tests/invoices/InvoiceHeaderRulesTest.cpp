/*
 * Checks the pure rules behind the invoice header: which recorded party is shown, when a
 * description counts as a phone number, when the cost centre picker may open, and how texts and
 * hidden ids are composed. The tests call static functions directly, mostly from tables of cases,
 * and open no form or database. A failure here therefore points at a rule itself, while
 * InvoiceHeaderTest covers the wiring of the form around it.
 */
#include "invoices/header/InvoiceHeaderRules.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using R = InvoiceHeaderRules;

// Both conditions are needed: setting 11 with id 0 gives nothing, and id 41 gives nothing under
// 12, 0 or 10. Id 0 comes back as an empty text, not as "0".
TEST(InvoiceHeaderRules, ARecordedPartyComesAlongOnlyWhenTheSettingShowsIt)
{
    struct Case
    {
        qint32 setting;
        qint32 id;
        bool checked;
        const char *id_text;
        const char *name;
    } cases[] = {
        {11, 41, true, "41", "بازاریاب یک"},
        {11, 0, false, "", ""},
        {12, 41, false, "", ""},
        {0, 41, false, "", ""},
        {10, 41, false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " " << c.id);
        // The name is passed in for each row, so an empty result shows that the rule dropped it.
        const R::Party p = R::recordedParty(c.setting, c.id, QStringLiteral("بازاریاب یک"));
        EXPECT_EQ(p.checked, c.checked);
        EXPECT_EQ(p.id, QString::fromUtf8(c.id_text));
        EXPECT_EQ(p.name, QString::fromUtf8(c.name));
    }
}

// Rewriting and looking up are separate results: "00012345" loses its zeros and becomes "12345"
// but is too short to look up. "0000000000" shrinks to a single zero, and a letter or a minus sign
// leaves the text as typed.
TEST(InvoiceHeaderRules, TheDescriptionOfTheDefaultCounterpartyIsReadAsAPhoneNumber)
{
    struct Case
    {
        const char *typed;
        bool defaultParty;
        bool club;
        const char *text;
        bool lookUp;
    } cases[] = {
        {" 09121234567 ", true, true, "9121234567", true},   // a zero and ten digits
        {"9121234567", true, true, "9121234567", true},
        {"12345", true, true, "12345", false},               // five digits: only rewritten
        {"00012345", true, true, "12345", false},
        {"09121234567", false, true, "09121234567", false},  // not the default counterparty
        {"09121234567", true, false, "09121234567", false},  // club not usable
        {"علی 0912", true, true, "علی 0912", false},
        {"0000000000", true, true, "0", false},
        {"-912123456", true, true, "-912123456", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const R::Description d = R::readDescription(QString::fromUtf8(c.typed), c.defaultParty, c.club);
        EXPECT_EQ(d.text, QString::fromUtf8(c.text));
        EXPECT_EQ(d.lookUpPhone, c.lookUp);
    }
    EXPECT_EQ(R::foundContactText(QStringLiteral("رضایی"), QStringLiteral("9121234567")),
              QStringLiteral("رضایی 9121234567"));
}

TEST(InvoiceHeaderRules, TheCostCentrePickerIsHeldBackOnlyWhenForcedForAnAccountNotRequiringIt)
{
    // The flag matters only under force 11, where nothing but "11" opens the picker. Under 12 or 0
    // it opens whatever the flag says.
    struct Case
    {
        qint32 force;
        const char *flag;
        bool opens;
    } cases[] = {{11, "11", true}, {11, "12", false}, {11, "0", false}, {11, "", false},
                 {12, "12", true}, {12, "11", true},  {0, "0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.force << " " << c.flag);
        EXPECT_EQ(R::centrePickerOpens(c.force, QString::fromUtf8(c.flag)), c.opens);
    }
}

TEST(InvoiceHeaderRules, TextsOfTheClubThePhoneAndTheHiddenIds)
{
    // The length is taken after trimming: " ab " counts as two characters and gives way to the
    // second text, while the three of "abc" are enough.
    EXPECT_EQ(R::clubText(QStringLiteral(" ab "), QStringLiteral("فروشگاه")), QStringLiteral("فروشگاه"));
    EXPECT_EQ(R::clubText(QStringLiteral("abc"), QStringLiteral("فروشگاه")), QStringLiteral("abc"));
    EXPECT_EQ(R::telephoneText(QStringLiteral("021"), QStringLiteral("0912")), QStringLiteral("021- 0912"));
    EXPECT_EQ(R::telephoneText(QString(), QStringLiteral("0912")), QStringLiteral("0912"));
    EXPECT_EQ(R::telephoneText(QStringLiteral("021"), QString()), QStringLiteral("021"));
    // The address joins the phone once, and only a real one.
    const QString once = R::phoneWithAddress(QStringLiteral("021"), QStringLiteral("تهران، آزادی"));
    EXPECT_EQ(once, QStringLiteral("021 -تهران، آزادی"));
    EXPECT_EQ(R::phoneWithAddress(once, QStringLiteral("تهران، آزادی")), once);
    // A two-letter address is refused together with its " -" separator.
    EXPECT_EQ(R::phoneWithAddress(QStringLiteral("021"), QStringLiteral("قم")), QStringLiteral("021"));
    EXPECT_EQ(R::idOf(QStringLiteral(" 42 ")), 42);
    // A partly numeric text yields 0, not the leading 4.
    EXPECT_EQ(R::idOf(QStringLiteral("4x")), 0);
    EXPECT_EQ(R::idOf(QString()), 0);
}

} // namespace
