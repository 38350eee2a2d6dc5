/*
 * Checks how the binding of a card terminal to an account is written by AU_PcPos2Acc and read back
 * by ACAv_PcPos2Acc. The helper write stores one binding, and stored turns what is read for an
 * account into one text, so a test can compare all columns and the number of rows at once.
 */
#include "database/CompanyEngineTest.h"
#include "database/procedures/lookups/LookupsProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "support/QtPrinters.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class CardTerminalBindingWrite : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        openCompany(registerLookupsProcedures);
    }

    void write(qint64 account, int type, const QString &name, const QString &ip, int port)
    {
        connection->call(u"AU_PcPos2Acc"_s, {{u"@IdAcc_In"_s, account},
                                             {u"@IDPosType_In"_s, type},
                                             {u"@PosTypeName_In"_s, name},
                                             {u"@PosIP_In"_s, ip},
                                             {u"@PosPort_In"_s, port}});
    }

    // Columns are joined with a bar and rows with a line break, so a second row for the account
    // would change the text.
    QString stored(qint64 account)
    {
        const DataSet ds = connection->call(u"ACAv_PcPos2Acc"_s, {{u"@IdAcc_In"_s, account}});
        QStringList rows;
        for (const QVariantList &row : ds.allRows()) {
            QStringList values;
            for (const QVariant &v : row)
                values << v.toString();
            rows << values.join(u'|');
        }
        return rows.join(u'\n');
    }
};

// A second write replaces the account's binding; quotes and blanks are
// kept as text.
TEST_P(CardTerminalBindingWrite, OneRowPerAccountReplacedWhole)
{
    write(7, 6, u"پارسیان"_s, u"192.168.1.20"_s, 1024);
    // The blank at the start of the name is gone when read back, while the inner blanks, the
    // quote, the semicolon and the dashes stay.
    write(7, 1, u" ملت ' ; --"_s, u"10.0.0.1"_s, 8888);
    EXPECT_EQ(stored(7), u"7|0||1|ملت ' ; --|10.0.0.1|8888"_s);
}

// Without an account, or with a name or address beyond 50 characters,
// nothing is written.
TEST_P(CardTerminalBindingWrite, RefusesWhatTheTableCannotHold)
{
    struct Case
    {
        qint64 account;
        QString name;
        QString ip;
    };
    const QList<Case> cases{{0, u"ملت"_s, u"10.0.0.1"_s},
                            {-3, u"ملت"_s, u"10.0.0.1"_s},
                            {8, QString(51, u'x'), u"10.0.0.1"_s},
                            {8, u"ملت"_s, QString(51, u'1')}};
    for (const Case &c : cases)
        EXPECT_ANY_THROW(write(c.account, 1, c.name, c.ip, 8888)) << c.account;
    // A throw alone would not show that the table was left untouched, so the rows are counted too.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PcPos2Acc"_s).toInt(), 0);
    // Exactly 50 characters must still be accepted, which fixes the limit between 50 and 51.
    write(8, 1, QString(50, u'x'), u"10.0.0.1"_s, 8888);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PcPos2Acc"_s).toInt(), 1);
}

VARDA_ON_BOTH_ENGINES(CardTerminalBindingWrite);

} // namespace
