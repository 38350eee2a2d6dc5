/*
 * Copies one goods-document header row into a TMain1WorkStuff, column by column through a
 * RowReader. readForPayment fills the core fields and the totals; readAll calls it and then adds
 * the references, names, destination and payment fields. Neither method clears the target, so its
 * other fields keep what they held.
 */
#include "hub/documents/WorkStuffHeaderReader.h"

#include "hub/helpers/RowReader.h"

void WorkStuffHeaderReader::readForPayment(const DataSet &row, TMain1WorkStuff &w)
{
    // The assignments do not depend on one another, so a column can be added at any place; one
    // added here reaches readAll too.
    const RowReader r(row);
    w.IdMain = r.whole("IdMain");
    w.Id_WokInput = r.whole("Id_WokInput");
    w.DecisiveNum = r.whole("DecisiveNum");
    w.DocDate = r.text("DocDate");
    w.PaperNum = r.text("PaperNum");
    w.Id_Acc = r.whole("Id_Acc");
    // Column names are passed as strings that the compiler does not check, and some differ from
    // their field in case, as here, or in wording, as UNameCreateUser does for UserNameCreate.
    w.ShakhesAcc = r.whole("shakhesAcc");
    w.NameAcc = r.text("NameAcc");
    w.AccDesc = r.text("AccDesc");
    w.WorkDate = r.text("WorkDate");
    w.ID_Doc = r.whole("ID_Doc");
    // The fields ending in 01 are read as whole numbers and those ending in 02 as reals, so a rate
    // such as 2.5 keeps its fraction.
    w.Mn_Discount01 = r.whole("Mn_Discount01");
    w.Mn_Tax01 = r.whole("Mn_Tax01");
    w.Mn_Discount02 = r.real("Mn_Discount02");
    w.Mn_Tax02 = r.real("Mn_Tax02");
    w.Mn_Explanation = r.text("Mn_Explanation");
    w.CarNumber = r.text("CarNumber");
    w.Transferee = r.text("transferee");
    w.IDSaller = r.whole("IDSaller");
    w.Id_CreateUser = r.whole("Id_CreateUser");
    w.Id_EditUser = r.whole("Id_EditUser");
    w.NameSaller = r.text("NameSaller");
    w.UserNameCreate = r.text("UNameCreateUser");
    w.UserNameEdit = r.text("UNameEditUser");
    w.CreateDate = r.text("CreateDate");
    w.EditDate = r.text("EditDate");
    w.ID_Input = qint32(r.whole("ID_Input"));
    w.FeePure = r.whole("FeePure");
    w.SumFeeTrueRow = r.whole("SumFeeTrueRow");
    w.FinalFee_GridWork = r.whole("FinalFee_GridWork");
    w.SumFeeDisCount = r.whole("SumFeeDisCount");
    w.SumFeeTax = r.whole("SumFeeTax");
    w.AllFeeMinus = r.whole("AllFeeMinus");
    w.AllFeePluss = r.whole("AllFeePluss");
    w.FeeSallerCent = r.whole("FeeSallerCent");
    w.Sum_ProfitLosses_AVG_Fee = r.whole("Sum_ProfitLosses_AVG_Fee");
    w.Sum_ProfitLosses_LastBuy_Fee = r.whole("Sum_ProfitLosses_LastBuy_Fee");
}

void WorkStuffHeaderReader::readAll(const DataSet &row, TMain1WorkStuff &w)
{
    // Shared fields are read in one place, so both readers agree on them. A field moved from there
    // to the list below would no longer be filled for callers of readForPayment.
    readForPayment(row, w);
    const RowReader r(row);
    w.IdReference = r.whole("IdReference");
    // The cast narrows to 16 bits without a check: values up to 32767 come through unchanged, and
    // a larger one would wrap, 40000 becoming -25536.
    w.OrderUse = qint16(r.whole("OrderUse"));
    w.IDTafsili = r.whole("IDTafsili");
    w.shakhesTafsili = r.whole("shakhesTafsili");
    w.NameTafsili = r.text("NameTafsili");
    w.ID4Distribution = r.whole("ID4Distribution");
    w.ID4DriverCar = r.whole("ID4DriverCar");
    w.IDTafsiliSaller = r.whole("IDTafsiliSaller");
    w.IDTafsiliDistribution = r.whole("IDTafsiliDistribution");
    w.IDTafsiliDriverCar = r.whole("IDTafsiliDriverCar");
    w.NameDistribution = r.text("NameDistribution");
    w.NameDriverCar = r.text("NameDriverCar");
    w.NameTafsiliSaller = r.text("NameTafsiliSaller");
    w.NameTafsiliDistribution = r.text("NameTafsiliDistribution");
    w.NameTafsiliDriverCar = r.text("NameTafsiliDriverCar");
    w.IdCostCentral = r.whole("IdCostCentral");
    w.IdProjectCentral = r.whole("IdProjectCentral");
    w.NameCostCentral = r.text("NameCostCentral");
    w.NameProjectCentral = r.text("NameProjectCentral");
    w.Ts4Print = int(r.whole("Ts4Print"));
    w.Id_Status = int(r.whole("Id_Status"));
    // This account id and its code are cast to unsigned 32 bits, unlike Id_Acc and ShakhesAcc,
    // which are assigned without a cast. A negative value would turn into a large positive one, -1
    // into 4294967295.
    w.Id_Acc02 = quint32(r.whole("Id_Acc02"));
    w.shakhesAcc02 = quint32(r.whole("shakhesAcc02"));
    w.NameAcc02 = r.text("NameAcc02");
    w.AccDesc02 = r.text("AccDesc02");
    w.WorkDate02 = r.text("WorkDate02");
    w.DestinationCityID = quint32(r.whole("DestinationCityID"));
    w.DestinationCityName = r.text("DestinationCityName");
    w.DestinationName = r.text("DestinationName");
    w.DestinationTel = r.text("DestinationTel");
    w.DestinationEcoCode = r.text("DestinationEcoCode");
    w.DestinationPostcode = r.text("DestinationPostcode");
    w.DestinationMelicode = r.text("DestinationMelicode");
    w.DestinationAddress = r.text("DestinationAddress");
    // The payment types come as a number and a separate name column; the names are read from the
    // row as they are, not worked out from the numbers.
    w.PaymentTypeBuy = quint32(r.whole("PaymentTypeBuy"));
    w.PaymentTypeSale = quint32(r.whole("PaymentTypeSale"));
    w.PaymentTypeBuyName = r.text("PaymentTypeBuyName");
    w.PaymentTypeSaleName = r.text("PaymentTypeSaleName");
    w.TaxReferenceNumber = r.text("TaxReferenceNumber");
    w.TaxID = r.text("TaxID");
}
