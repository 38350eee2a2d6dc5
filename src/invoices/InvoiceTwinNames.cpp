/*
 * Gives each invoice twin one fixed set of control names and captions, made on the first call and
 * shared by reference from then on.
 */
#include "invoices/InvoiceTwinNames.h"

const InvoiceTwinNames &InvoiceTwinNames::plain()
{
    // The strings are matched to the members by position, and all of them are const char pointers,
    // so the compiler won't notice two that are swapped: keep them in the order of the struct.
    static const InvoiceTwinNames names{"DBGrid_Work", "Label_007", "Ed_Shakh", "Ed_Name", "Ed_IDACC", "Ed_DescAcc",
                                        "Ed_SallerName", "Ed_SallerID", "Ed_SallerDesc", "Ed_SallerFee",
                                        "RzCombo_DefaultStoreKeyNum", "حواله", "توضیح حساب", "بازاریاب"};
    return names;
}

const InvoiceTwinNames &InvoiceTwinNames::detail()
{
    // The same order holds here; a new member needs its string in both sets, or it is left null in
    // the set that lacks it.
    static const InvoiceTwinNames names{"DBGrid_WorkNew", "Label_00701", "Ed_ShakhTafsili", "Ed_NameTafsili",
                                        "Ed_IDTafsili", "Ed_DescTafsili", "Ed_TafsiliSallerName", "Ed_TafsiliSallerID",
                                        "Ed_TafsiliSallerDesc", "Ed_TafsiliSallerFee", "RzCombo_DefaultStoreKeyNumNew",
                                        "ش. حواله", "توضیح", "همکار/بازاریاب"};
    return names;
}
