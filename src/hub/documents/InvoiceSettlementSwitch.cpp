/*
 * Changes the status of one stored invoice by reading its whole header, replacing that single
 * field and sending everything back through the header writer. Claim, read and write share one
 * transaction, and only the path that reaches commit() keeps them. Other paths return false, with
 * a version conflict and a database error told in different ways.
 */
#include "hub/documents/InvoiceSettlementSwitch.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/GoodsDocumentWriter.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTable = u"MainWorkOnStuff"_s;
constexpr int kEditWork = 1;
constexpr int kNoDate = 1300;

QString text(const DataSet &h, const char *field)
{
    return h.value(QString::fromLatin1(field)).toString();
}

// A column that is NULL or missing a number reads as 0 here, and as an empty string in text().
qint64 whole(const DataSet &h, const char *field)
{
    return h.value(QString::fromLatin1(field)).toLongLong();
}

// A due date stored as "no date" goes back as an empty one.
QString dateOf(const DataSet &h, const char *field)
{
    const QString date = text(h, field);
    // The first four characters are taken as the year. A year of 1300 or less comes back empty,
    // and so does an empty or unreadable date, whose year converts to 0; 1301 and later pass
    // through unchanged.
    return date.left(4).toInt() <= kNoDate ? QString() : date;
}

// The header as stored, in the writer's arguments.
WorkStuffHeaderArgs storedArgs(const DataSet &h)
{
    // The writer receives a full header, so a field left out here would go out with its default
    // value in place of what the invoice holds. A new header field has to be added to this list as
    // well.
    WorkStuffHeaderArgs a;
    a.Id_In = whole(h, "IdMain");
    a.IdWokInput_In = whole(h, "Id_WokInput");
    a.DecisiveNum_In = whole(h, "DecisiveNum");
    a.DocDate_In = text(h, "DocDate");
    a.PaperNum_In = text(h, "PaperNum");
    a.IdReference_In = whole(h, "IdReference");
    a.OrderUse_In = qint16(whole(h, "OrderUse"));
    a.IDTafsili_In = whole(h, "IDTafsili");
    a.IDAcc_In = whole(h, "Id_Acc");
    a.AccDesc_In = text(h, "AccDesc");
    a.IdAcc02_In = whole(h, "Id_Acc02");
    a.AccDesc02_In = text(h, "AccDesc02");
    a.WorkDate_In = dateOf(h, "WorkDate");
    a.WorkDate02_In = dateOf(h, "WorkDate02");
    a.IDDoc_In = whole(h, "ID_Doc");
    a.Discount01_In = whole(h, "Mn_Discount01");
    // Discount02 and Tax02 are read as doubles, since whole() would drop their fractions.
    a.Discount02_In = h.value(u"Mn_Discount02"_s).toDouble();
    a.Tax01_In = whole(h, "Mn_Tax01");
    a.Tax02_In = h.value(u"Mn_Tax02"_s).toDouble();
    a.Explanation_In = text(h, "Mn_Explanation");
    a.CarNumber_In = text(h, "CarNumber");
    a.Transferee_In = text(h, "Transferee");
    a.IDSaller_In = whole(h, "IDSaller");
    a.ID4Distribution_In = whole(h, "ID4Distribution");
    a.ID4DriverCar_In = whole(h, "ID4DriverCar");
    a.DriverCarNameInWorkStuff = text(h, "DriverCarName");
    a.IDInput_In = qint32(whole(h, "ID_Input"));
    a.Ts4Print_In = qint16(whole(h, "Ts4Print"));
    a.IdStatus_In = quint8(whole(h, "Id_Status"));
    a.DestinationCityID_In = whole(h, "DestinationCityID");
    a.DestinationName_In = text(h, "DestinationName");
    a.DestinationTel_In = text(h, "DestinationTel");
    a.DestinationEcoCode_In = text(h, "DestinationEcoCode");
    a.DestinationPostcode_In = text(h, "DestinationPostcode");
    a.DestinationMelicode_In = text(h, "DestinationMelicode");
    a.DestinationAddress_In = text(h, "DestinationAddress");
    a.IdCostCentral_In = whole(h, "IdCostCentral");
    a.IdProjectCentral_In = whole(h, "IdProjectCentral");
    a.IDTafsiliSaller_In = whole(h, "IDTafsiliSaller");
    a.IDTafsiliDistribution_In = whole(h, "IDTafsiliDistribution");
    a.IDTafsiliDriverCar_In = whole(h, "IDTafsiliDriverCar");
    a.FlyType_In = qint16(whole(h, "FlyType"));
    return a;
}

} // namespace

bool InvoiceSettlementSwitch::save(qint64 idMain, int status)
{
    if (idMain <= 0)
        return false;
    TransactionScope transaction(m_ctx.db);
    DataSet header;
    try {
        // The claim comes before the read, so the values copied below are those of the invoice
        // whose edit number is already claimed.
        if (m_ctx.versions)
            m_ctx.versions->claim(m_ctx, kTable, idMain);
        header = m_ctx.caller.call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, idMain}});
    } catch (const DocumentVersions::Changed &) {
        // A version conflict is told through refuse() instead of the error reporter, which is why
        // its handler stands before the general one.
        m_ctx.versions->refuse(m_ctx, kTable, idMain);
        return false;
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"InvoiceSettlementSwitch"_s);
        return false;
    }
    if (header.IsEmpty())
        return false;
    WorkStuffHeaderArgs args = storedArgs(header);
    // The status travels as an unsigned byte, so only 0 to 255 arrive unchanged.
    args.IdStatus_In = quint8(status);
    // A result of 0 means the header was not saved; returning here skips the commit, so the claim
    // is not kept either.
    if (GoodsDocumentWriter(m_ctx).PRO_CreateEdit_MainWork_OnStuff(args, false, kEditWork) == 0)
        return false;
    transaction.commit();
    return true;
}
