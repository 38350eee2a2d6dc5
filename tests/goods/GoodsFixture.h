/*
 * Builds the hub and its records on top of the store fixture, and gives tests a shortcut that
 * writes one goods item as a pair of table rows. Tests call SetUp first, then add items parents
 * first, since a child needs its parent's returned id.
 */
#pragma once

#include "goods/StoreFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/records/HubRecords.h"

#include <QTemporaryDir>

#include <memory>

// The store fixture with the hub's account side and records over it, and
// goods items written straight into the tables.
class GoodsFixture : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from it, so without this check
        // the hub would be built on a half-made fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Forms keep their sizes and layouts in the company's option folder.
        env().details().AppOptionFolder = optionFolder.path() + QStringLiteral("/");
        env().details().DataBaseName = QStringLiteral("DBVarda1");
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names, &prompts);
        // Needs the hub already built, because it takes the hub's record.
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
    }

    // Tests fill this by position, as in {name, 10, 1, 0, ",1,", 1}; swapping code, shakhes and up
    // would still compile.
    struct Item
    {
        QString name;
        qint64 code = 0;
        qint64 shakhes = 0;
        qint64 up = 0;
        QString stores;          // ",1," lists the stores that stock it
        int storeKey = 0;
        QString barcode = {};
        QString desc = {};
        double respectUnit = 1;
    };

    // Hides the base's goods member, which derived tests reach as StoreFixture::goods.
    qint64 goods(const Item &i)
    {
        const qint64 id = db().insert(
            QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, ID_Up, IDStore, CodeAnbar4Stuff01, SubStuff, "
                           "Lv_Stuff, Desc01) VALUES (:c, :s, :n, :u, :l, :k, 1, 3, :d)"),
            {{QStringLiteral("c"), i.code}, {QStringLiteral("s"), i.shakhes}, {QStringLiteral("n"), i.name},
             {QStringLiteral("u"), i.up}, {QStringLiteral("l"), i.stores}, {QStringLiteral("k"), i.storeKey},
             {QStringLiteral("d"), i.desc.isNull() ? QStringLiteral("") : i.desc}},
            QStringLiteral("id"));
        // Uses the id just returned; a null barcode is stored as empty text.
        db().exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, Barcode, RespectUnit) VALUES (:i, :b, :r)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("b"), i.barcode.isNull() ? QStringLiteral("") : i.barcode}, {QStringLiteral("r"), i.respectUnit}});
        return id;
    }

    QTemporaryDir optionFolder;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    // Declared before records, so it is destroyed after them.
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
};
