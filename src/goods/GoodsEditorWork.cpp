/*
 * Turns the goods editor's text fields into stored procedure calls, in two layouts that share one
 * flow. A caller can first ask for a proposed code and check the required fields; save then
 * refuses bad input, tests that the code is free and hands over to write. There the node, its
 * particulars, prices, accounts and the stock recomputation go through one connection inside one
 * transaction. The parsing helpers differ on purpose: some read bad text as zero, others refuse
 * it. Failures inside save come back as an Outcome with id 0, while several of the smaller queries
 * let exceptions reach their caller.
 */
#include "goods/GoodsEditorWork.h"

#include "goods/GoodsCodeScheme.h"
#include "goods/RoleSetParams.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The stock recomputation of one item over the whole period, with the
// average cost.
ProcParams remainParams(quint32 id, int years)
{
    return {{u"@IdStuff"_s, qint64(id)}, {u"@StartDate"_s, QString()}, {u"@EndDate"_s, QString()},
            {u"@IdWorkStuff"_s, 0},     {u"@WhatUnit"_s, 0},          {u"@TS4_AVGFee"_s, 1},
            {u"@YearsID_In"_s, years}};
}

} // namespace

quint32 GoodsEditorWork::parentOf(quint32 Imp_ID_4NewOrEdit)
{
    // Zero and ids from kTreeTop upwards are not parents, so a node made there is written with
    // parent 0.
    return Imp_ID_4NewOrEdit > 0 && Imp_ID_4NewOrEdit < kTreeTop ? Imp_ID_4NewOrEdit : 0;
}

// One query gives both the largest code at the place and the parent's own code. The in-use test
// passes id 0 because the node does not exist yet. A failed query is reported and gives 0, which
// missingRequired treats as a blank code.
quint32 GoodsEditorWork::proposeCode(int level, quint32 parentId)
{
    try {
        const DataSet largest = m_env.connection().call(u"AG_MaxCode_MainStuff"_s, {{u"@IDUp_In"_s, qint64(parentId)}});
        // The result column depends on the level: Expr1 for a group head, MaxCode for anything
        // deeper.
        const quint32 atPlace = quint32(largest.value(level <= 1 ? u"Expr1"_s : u"MaxCode"_s).toLongLong());
        const quint32 parentCode = quint32(largest.value(u"ParentCode"_s).toLongLong());
        const auto inUse = [this](quint32 code) { return codeInUse(code, 0); };
        // A one-store group head does not take this branch: its number depends on the store, which
        // is not known here, so proposeGroupCode exists for it.
        if (m_layout == Layout::OneStore && level >= 2)
            return GoodsCodeScheme::proposeChildInRange(parentCode, level, atPlace, inUse);
        return GoodsCodeScheme::propose(level, parentCode, atPlace, inUse);
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Proposing the goods code failed"_s, u"CreateEditNew_Stuff: MaxCode"_s);
        return 0;
    }
}

quint32 GoodsEditorWork::proposeGroupCode(quint16 storeKey)
{
    // Key 0 means no store is chosen, so there is no range to number in and the database is not
    // asked.
    if (storeKey == 0)
        return 0;
    try {
        const qint64 largest =
            m_env.connection().call(u"AG_MaxGroupCode_Store"_s, {{u"@KeyNum_In"_s, qint64(storeKey)}}).Expr1();
        return GoodsCodeScheme::proposeGroupOfStore(storeKey, quint32(largest),
                                                    [this](quint32 code) { return codeInUse(code, 0); });
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Proposing the group code failed"_s, u"PRO_GetCode4Stuff01"_s);
        return 0;
    }
}

// Database errors are not caught here; they pass through refusalBeforeWriting to the handler in
// save.
quint32 GoodsEditorWork::parentCodeOf(quint32 parentId)
{
    return quint32(m_env.connection()
                       .call(u"AG_MaxCode_MainStuff"_s, {{u"@IDUp_In"_s, qint64(parentId)}})
                       .value(u"ParentCode"_s)
                       .toLongLong());
}

// The id is that of the node being edited, or 0 when there is none yet. Errors propagate, so every
// caller needs its own handler, as the two proposing methods and save have.
bool GoodsEditorWork::codeInUse(quint32 code, quint32 id)
{
    return m_env.connection()
               .call(u"AG_CodeInUse_MainStuff"_s, {{u"@Code_In"_s, qint64(code)}, {u"@Id_In"_s, qint64(id)}})
               .Expr1()
           == 1;
}

bool GoodsEditorWork::missingRequired(const GoodsNodeEntry &entry)
{
    // A lone zero counts as empty because integerText also yields "0" for text it cannot read.
    const auto blank = [](const QString &text) {
        const QString t = text.trimmed();
        return t.isEmpty() || t == u"0"_s;
    };
    // The store list is judged by length alone: after trimming, two characters fail and three
    // pass.
    return entry.name.trimmed().isEmpty() || entry.storeList.trimmed().size() < 3 || blank(entry.code)
           || blank(entry.shakhes);
}

// Normalises a whole number typed as text: " 0042 " becomes "42", while an empty field or "12a"
// becomes "0" without any error.
QString GoodsEditorWork::integerText(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return QString::number(ok ? value : 0);
}

// Accepts the slash as decimal mark, so "2/5" gives 2.5. Empty or unreadable text gives 0
// silently, unlike priceOf.
double GoodsEditorWork::decimalOf(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('/'), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : 0;
}

// Drops thousands separators, so "1,250,000" gives 1250000, and an empty field is 0. Other
// unreadable text throws, which leaves write before its commit and makes save return CallFailed.
qint64 GoodsEditorWork::priceOf(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    // A figure past the 64-bit range is refused, never cut down.
    if (!ok)
        throw DbError(u"A sale price is not a number in range: %1"_s.arg(text));
    return value;
}

// Returns nullopt for a price that must be refused, and 0 for an empty field. "1,500/00" becomes
// "1500.00", loses its zero fraction and gives 1500; "1500/5" is refused.
std::optional<qint64> GoodsEditorWork::openingPriceOf(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    t.replace(QLatin1Char('/'), QLatin1Char('.'));
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        // Only a fraction of zeros still names whole rials.
        for (const QChar ch : t.mid(point + 1))
            if (ch != QLatin1Char('0'))
                return std::nullopt;
        t.truncate(point);
    }
    // Tested after the fraction is cut, so "/0" counts as an empty price as well.
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// The name is trimmed just as nodeParams trims it, so the comparison uses the text that would be
// stored.
DataSet GoodsEditorWork::sameName(const QString &name, quint32 parentId)
{
    return m_env.connection().call(u"AV_MainStuff_SameName"_s,
                                   {{u"@Name_In"_s, name.trimmed()}, {u"@IDUp_In"_s, qint64(parentId)}});
}

// A positive count from the caller settles the answer without a query; otherwise a result of 2
// means locked.
bool GoodsEditorWork::costMethodLocked(quint32 id, qint32 Ts4UseInRowWorkStuff)
{
    if (Ts4UseInRowWorkStuff > 0)
        return true;
    try {
        return m_env.connection().call(u"TS_WorkStuff4_OneStuff"_s, {{u"@Id_Stuff"_s, qint64(id)}}).Expr1() == 2;
    } catch (const std::exception &e) {
        // Unknown use keeps the method as it is.
        m_env.reportError(&e, false, u"Reading the goods item's use failed"_s, u"CreateEditNew_Stuff: WorkStuff"_s);
        return true;
    }
}

// Applies only to the one-store layout. The price test here is what lets writeOneStoreParticulars
// unwrap the opening price without handling a refusal.
GoodsEditorWork::Failure GoodsEditorWork::refusalBeforeWriting(const TInsEditStuff &work, int level,
                                                                const GoodsNodeEntry &entry)
{
    if (m_layout != Layout::OneStore)
        return Failure::None;
    if (level >= 2 && !openingPriceOf(entry.openingPrice))
        return Failure::FractionalPrice;
    const quint32 code = quint32(integerText(entry.code).toULongLong());
    const quint32 storedCode = work.NewStuff ? 0 : entry.storedCode;
    // The parent's code is fetched only for a deeper node whose code has changed. Editing an item
    // stored as 1205 and leaving 1205 in the field skips the query and passes 0; acceptsCode then
    // receives equal stored and new codes.
    const quint32 parentCode = level <= 1 || code == storedCode ? 0 : parentCodeOf(entry.parentId);
    return GoodsCodeScheme::acceptsCode(level, entry.storeKey, parentCode, storedCode, code) ? Failure::None
                                                                                             : Failure::CodeOutOfRange;
}

GoodsEditorWork::Outcome GoodsEditorWork::save(const TInsEditStuff &work, int level, const GoodsNodeEntry &entry,
                                               const QString &createDate)
{
    // For a new node Imp_ID_4NewOrEdit holds the place it is created under, not its own id, so it
    // must not be passed to codeInUse as the node itself.
    const quint32 ownId = work.NewStuff ? 0 : work.Imp_ID_4NewOrEdit;
    try {
        // Runs before the in-use test, so a code that is both out of range and taken is reported
        // as out of range.
        const Failure refusal = refusalBeforeWriting(work, level, entry);
        if (refusal != Failure::None)
            return {0, refusal};
        if (codeInUse(quint32(integerText(entry.code).toULongLong()), ownId))
            return {0, Failure::CodeTaken};
        const std::unique_ptr<CompanyConnection> open = companyConnection(m_env);
        if (!open)
            throw DbError(u"The goods editor has no company connection"_s);
        // Id 0 means the node procedure returned no id without raising an error; that is NotSaved,
        // distinct from CallFailed for an exception.
        const quint32 id = write(*open, work, level, entry, createDate);
        return {id, id > 0 ? Failure::None : Failure::NotSaved};
    } catch (const std::exception &e) {
        const bool oneStore = m_layout == Layout::OneStore;
        m_env.reportError(&e, false, u"Saving the goods item failed"_s,
                          work.NewStuff ? (oneStore ? u"PRO_InsertStuff_InDB"_s : u"CreateEditNew_Stuff: insert"_s)
                                        : (oneStore ? u"PRO_EditStuff_InDB"_s : u"PRO_UpDateMainStuffNew"_s));
        return {0, Failure::CallFailed};
    }
}

ProcParams GoodsEditorWork::nodeParams(const TInsEditStuff &work, int level, const GoodsNodeEntry &entry) const
{
    const bool create = work.NewStuff;
    const bool oneStore = m_layout == Layout::OneStore;
    // Parent and service kind are sent only on creation. An edit sends 0 for both, so these
    // parameters do not carry a move to another parent.
    ProcParams node{{u"@Id_In"_s, create ? 0 : qint64(work.Imp_ID_4NewOrEdit)},
                    {u"@Shakhes_In"_s, integerText(entry.shakhes).toLongLong()},
                    {u"@Code_In"_s, integerText(entry.code).toLongLong()},
                    {u"@LvStuff_In"_s, 0},
                    {u"@Name_In"_s, entry.name.trimmed()},
                    {u"@SubStuff_In"_s, 0},
                    {u"@IDUp_In"_s, create ? qint64(parentOf(work.Imp_ID_4NewOrEdit)) : 0},
                    {u"@IDStuffService_In"_s, create ? work.StuffService : 0}};
    // The layouts call different procedures with different store parameters: a single key, sent
    // only for a group head, or the whole store list.
    if (oneStore)
        node.add(u"@CodeAnbar4Stuff01"_s, level <= 1 ? entry.storeKey : 0);
    else
        node.add(u"@IDStore_In"_s, entry.storeList.trimmed());
    // Active is coded as 1 and inactive as 2, not 0. The cost method is the user's choice only for
    // a deeper node of the multi-store layout; a group head there sends 1, and the one-store
    // layout sends a constant.
    node.add(u"@VisableRow_In"_s, entry.active ? 1 : 2)
        .add(u"@Desc01_In"_s, entry.desc01.trimmed())
        .add(u"@Desc02_In"_s, entry.desc02.trimmed())
        .add(u"@Desc03_In"_s, entry.desc03.trimmed())
        .add(u"@ID4FinalWorkedFee_In"_s, oneStore ? kOneStoreCostMethod : (level <= 1 ? 1 : entry.finalWorkedFee))
        .add(u"@Work_ID"_s, create ? kCreateNode : kEditNode);
    return node;
}

quint32 GoodsEditorWork::write(CompanyConnection &company, const TInsEditStuff &work, int level,
                               const GoodsNodeEntry &entry, const QString &createDate)
{
    // Every call that belongs to the save must go through company, whose database this transaction
    // covers, and not through m_env.connection().
    TransactionScope tx(company.db());
    const bool oneStore = m_layout == Layout::OneStore;
    const quint32 id = quint32(
        company.call(oneStore ? u"AA_CreateEdit_Stuff"_s : u"AA_CreateEditNew_Stuff"_s, nodeParams(work, level, entry))
            .Expr1());
    // Leaves without committing, so no particulars are written for a node that has no id.
    if (id == 0)
        return 0;
    // The creation date is passed on only for a new node; an edit hands over an empty string.
    const QString created = work.NewStuff ? createDate : QString();
    if (level >= 2 && oneStore)
        writeOneStoreParticulars(company, id, entry, created);
    else if (level >= 2)
        writeParticulars(company, id, entry, created);
    // Committing last means that an exception in any earlier step, such as an unreadable sale
    // price, leaves the whole save uncommitted.
    tx.commit();
    return id;
}

void GoodsEditorWork::writeParticulars(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry,
                                       const QString &createDate)
{
    company.call(u"AA_CreateEditNew_DetailStuff"_s, particularsParams(id, entry, createDate, m_env.details().YearsID)
                                                        .add(u"@IDWork_In"_s, kDetailsWork));
    writePricesAndAccounts(company, id, entry);
}

void GoodsEditorWork::writeOneStoreParticulars(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry,
                                               const QString &createDate)
{
    // Refused before the transaction began, so the price is whole here.
    const qint64 openingPrice = openingPriceOf(entry.openingPrice).value_or(0);
    ProcParams p = particularsParams(id, entry, createDate, m_env.details().YearsID);
    // Only the opening figures come from the form. Current stock and average cost are sent as 0,
    // and the recomputation at the end of writePricesAndAccounts runs after this call.
    p.add(u"@FirstFeeUnit01_In"_s, openingPrice)
        .add(u"@FirstStoreUnit01_In"_s, decimalOf(entry.openingStock01))
        .add(u"@NowStoreUnit01_In"_s, 0)
        .add(u"@FirstStoreUnit02_In"_s, decimalOf(entry.openingStock02))
        .add(u"@NowStoreUnit02_In"_s, 0)
        .add(u"@AvgFee_In"_s, 0)
        .add(u"@IDWork_In"_s, kOneStoreDetailsWork);
    company.call(u"AA_CreateEdit_DetailStuff"_s, p);
    writePricesAndAccounts(company, id, entry);
}

// Builds the parameters common to both layouts; each writer adds its own @IDWork_In. With
// automatic barcodes "0" is sent and any typed barcode is ignored. The percents are positional:
// profit, discount, tax, toll, seller, so the form must fill them in that order.
ProcParams GoodsEditorWork::particularsParams(quint32 id, const GoodsNodeEntry &entry, const QString &createDate,
                                              int years)
{
    const auto &cent = entry.percents;
    return {{u"@IDStuff_In"_s, qint64(id)},
            {u"@ID_StuffUnit_01_In"_s, entry.unit01},
            {u"@ID_StuffUnit_02_In"_s, entry.unit02},
            {u"@RespectUnit_In"_s, decimalOf(entry.respectUnit)},
            {u"@MaxStoreUnit01_In"_s, decimalOf(entry.maxStock)},
            {u"@MinStoreUnit01_In"_s, decimalOf(entry.minStock)},
            {u"@Barcode_In"_s, entry.autoBarcode ? u"0"_s : entry.barcode.trimmed()},
            {u"@Num4Tozin_In"_s, integerText(entry.num4Tozin).toLongLong()},
            {u"@ProfitCent_In"_s, decimalOf(cent.at(0))},
            {u"@DiscountCent_In"_s, decimalOf(cent.at(1))},
            {u"@TaxCent_In"_s, decimalOf(cent.at(2))},
            {u"@TollCent_In"_s, decimalOf(cent.at(3))},
            {u"@SellerCent_In"_s, decimalOf(cent.at(4))},
            {u"@ExpDate_In"_s, QString()},
            {u"@CreateDate_In"_s, createDate},
            {u"@NtswStuffID_In"_s, entry.ntswStuffID.trimmed()},
            {u"@TaxStuffID_In"_s, entry.taxStuffID.trimmed()},
            {u"@IranCodeStuffID_In"_s, entry.iranCodeStuffID.trimmed()},
            {u"@YearsID_In"_s, years}};
}

void GoodsEditorWork::writePricesAndAccounts(CompanyConnection &company, quint32 id, const GoodsNodeEntry &entry)
{
    company.call(u"AA_CreateEdit_FeeStuff"_s, {{u"@IDStuff"_s, qint64(id)},
                                              {u"@Fee01"_s, priceOf(entry.prices.at(0))},
                                              {u"@Fee02"_s, priceOf(entry.prices.at(1))},
                                              {u"@Fee03"_s, priceOf(entry.prices.at(2))},
                                              {u"@Fee04"_s, priceOf(entry.prices.at(3))}});
    // The choice to apply the accounts to all sub-rows is coded as 1 for yes and 2 for no.
    company.call(u"AA_CreateEdit_IDAcc4StoreStuff"_s,
                 RoleSetParams::of(id, entry.accounts, entry.accountsForAllSubRows ? 1 : 2));
    // Kept last and on the same connection, so the recomputation sees the particulars and prices
    // just written, although they are not yet committed.
    company.call(u"AU_UpDateRemainStuff"_s, remainParams(id, m_env.details().YearsID));
}
