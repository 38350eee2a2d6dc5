#pragma once

class DataSet;
class ProcedureContext;

// AU_AccStuffBetweenComp: the target company's chart of accounts (account
// groups, accounts, account details, the phone book of its accounts and the
// phone groups) and/or its stores and goods (details, price levels, an
// empty row of stock figures for the target period where the source has
// one for that period id) replaced by the source's, ids kept. It is one
// transaction on the target: a failure anywhere leaves every table as it
// was. On PostgreSQL each identity moves past the highest copied id, so the
// target's next account or goods item takes a fresh id. @Accounts_In and
// @Goods_In 11 choose the parts. Answers Expt1 1.
class ChartGoodsCopy
{
public:
    static DataSet run(ProcedureContext &c);
};
