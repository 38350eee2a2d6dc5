#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/StoreRecords.h"
#include "hub/stock/StockServices.h"
#include "shared/TAppDetail.h"
#include "support/TextRights.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Questions answered yes (unless told), messages collected.
struct StorePrompts : AccountPrompts
{
    bool answer = true;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answer;
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company on each engine with the hub's store services over it, user 3
// logged in with every right unless a test takes some away.
class StoreFixture : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = kUser;
        env().details().YearsID = 1;
        // Forms keep their sizes and grid layouts here, not in the working
        // folder.
        env().details().AppOptionFolder = m_optionFolder.path() + QStringLiteral("/");
        goods = std::make_unique<GoodsRecords>(env(), flag);
        stores = std::make_unique<StoreRecords>(env());
        stock = std::make_unique<StockServices>(env(), rights, *goods, *stores, prompts);
    }

    qint64 scalar(const QString &sql, const QVariantMap &values = {})
    {
        return db().scalar(sql, values).toLongLong();
    }

    qint64 account(const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainAcc (nameacc, CodeAcc) VALUES (:n, :c)"),
                           {{QStringLiteral("n"), name}, {QStringLiteral("c"), ++m_lastCode}}, QStringLiteral("id"));
    }

    // A store straight in the table: key, name, active (1) or not (2).
    void store(int key, const QString &name, int visible = 1, int creator = 1)
    {
        db().exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (:k, :n, :v, :c)"),
                  {{QStringLiteral("k"), key}, {QStringLiteral("n"), name}, {QStringLiteral("v"), visible},
                   {QStringLiteral("c"), creator}});
    }

    static constexpr int kUser = 3;
    TextRights rights;
    StorePrompts prompts;
    bool flag = false;
    std::unique_ptr<GoodsRecords> goods;
    std::unique_ptr<StoreRecords> stores;
    std::unique_ptr<StockServices> stock;

private:
    QTemporaryDir m_optionFolder;
    qint64 m_lastCode = 53010000;
};
