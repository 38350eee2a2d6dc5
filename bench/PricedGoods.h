#pragma once

// Goods 1 .. count in store 1, each with its four price levels, made in
// bulk by the engine for the pricing and invoice benchmarks.
#include "BenchDatabase.h"

namespace bench {

inline void fillPricedGoods(Database &db, qint64 count)
{
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (1, 'مرکزی')"));
    db.exec(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, IDStore, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                           "SELECT i, i, 'کالا ' || %1, ',1,', 1, 1, 3 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbersQuery(db)),
            {{QStringLiteral("n"), count}});
    for (int level = 1; level <= 4; ++level)
        db.exec(QStringLiteral("INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT id, %1, 1000 * id + %1 "
                               "FROM MainStuff")
                    .arg(level));
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

} // namespace bench
