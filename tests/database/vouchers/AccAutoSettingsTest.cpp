/*
 * Checks the table that binds accounting roles to accounts for a user, through the procedures that
 * list and save it. Tests save a binding and then read the list again, looking a role up by its
 * Id_Unit, so both directions are exercised together. Accounts and vouchers come from the books
 * helper of the base fixture, since whether a binding may change depends on the rows posted to its
 * account.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

namespace {

class AccAutoSettings : public VoucherToolsFixture
{
protected:
    static constexpr int kUser = 3;

    // The mode selects which roles are listed: role 157 is absent under 11 and present under 12.
    DataSet rows(int mode)
    {
        return call(QStringLiteral("AC_ConfigAccAuto"),
                    {{QStringLiteral("@UserID_In"), kUser}, {QStringLiteral("@IdUnit_In"), 0}, {QStringLiteral("@IDInput_In"), mode}});
    }
    QVariant roleValue(const DataSet &set, int role, const QString &column)
    {
        for (const QVariantList &r : set.allRows())
            if (r.value(set.fieldIndex(QStringLiteral("Id_Unit"))).toInt() == role)
                return r.value(set.fieldIndex(column));
        // An invalid QVariant means that the role is not in the list. The tests rely on this to
        // tell a missing role from one listed without an account.
        return {};
    }
    // An account of 0 clears the binding of the role, and the row id is passed as 0 even when the
    // role is already bound.
    void save(int role, qint64 account, qint64 detail, int mode = 11)
    {
        call(QStringLiteral("AC_SaveAccAuto"),
             {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@Id_User_In"), kUser}, {QStringLiteral("@Id_Unit_In"), role},
              {QStringLiteral("@Id_Acc_In"), account}, {QStringLiteral("@IDTafsili_In"), detail},
              {QStringLiteral("@ID_Input_In"), mode}, {QStringLiteral("@Id_EditUser_In"), 1}});
    }
};

TEST_P(AccAutoSettings, EveryRoleOfTheModeIsListedForANewUserAndABindingIsSavedOnce)
{
    const DataSet plain = rows(11);
    EXPECT_EQ(roleValue(plain, 2, QStringLiteral("UnitName")).toString(), QStringLiteral("اسناد پرداختنی"));
    EXPECT_EQ(roleValue(plain, 888701, QStringLiteral("Id_Acc")).toLongLong(), 0);
    EXPECT_FALSE(roleValue(plain, 157, QStringLiteral("UnitName")).isValid());   // a detail-mode role
    EXPECT_TRUE(roleValue(rows(12), 157, QStringLiteral("UnitName")).isValid());

    const qint64 cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
    save(1, cash, 0);
    // Saving the same binding again must update the existing row; the count below would be 2 if it
    // were inserted anew.
    save(1, cash, 0);
    EXPECT_EQ(roleValue(rows(11), 1, QStringLiteral("NameAcc")).toString(), QStringLiteral("صندوق"));
    EXPECT_EQ(books->count(QStringLiteral("SELECT COUNT(*) FROM AccAuto WHERE Id_Unit = 1")), 1);
    // The detail-account mode's list is the same rows through its own procedure.
    const DataSet detail = call(QStringLiteral("ACAv_AccAutoNew"),
                                {{QStringLiteral("@IdUnit_In"), 0}, {QStringLiteral("@IdUser_In"), kUser}});
    EXPECT_TRUE(detail.hasField(QStringLiteral("RowDoc4Tafsili")));
    EXPECT_TRUE(roleValue(detail, 1150, QStringLiteral("UnitName")).isValid());
}

TEST_P(AccAutoSettings, AnAccountThatVouchersUseStaysBound)
{
    const qint64 cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
    const qint64 other = books->account(QStringLiteral("صندوق دو"), VoucherBooks::kPermanent, 102);
    save(1, cash, 0);
    const qint64 v = books->voucher(years, {QStringLiteral("1403/02/02")});
    // This row puts the bound account in use. From here the list reports one row for it, and both
    // replacing and clearing the binding must fail.
    books->row(v, cash, 10, 0);
    EXPECT_EQ(roleValue(rows(11), 1, QStringLiteral("RowDoc4Acc")).toLongLong(), 1);
    EXPECT_THROW(save(1, other, 0), DbError);
    EXPECT_THROW(save(1, 0, 0), DbError);
    // The two refused saves must leave the earlier binding as it was.
    EXPECT_EQ(roleValue(rows(11), 1, QStringLiteral("Id_Acc")).toLongLong(), cash);
    // A free account may be rebound.
    save(2, other, 0);
    save(2, 0, 0);
    EXPECT_EQ(roleValue(rows(11), 2, QStringLiteral("Id_Acc")).toLongLong(), 0);
}

VARDA_ON_BOTH_ENGINES(AccAutoSettings);

} // namespace
