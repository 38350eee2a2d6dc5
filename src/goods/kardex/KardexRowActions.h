#pragma once

#include <QtGlobal>

// What the kardex does with the document of a row, by the row's kind.
namespace KardexRowActions {

// The print of a row's document and of its store paper.
enum class Print {
    None,
    WorkStuff,         // invoices, returns, store receipts and issues, counts
    MadeStuff,         // the made goods of a production
    MadeMaterials,     // a material a production consumed
    StoreInpOut,       // a transfer between stores
};
Print printOf(int kind, double inpUnit01);

// Edit: a kind-1 row opens its goods, kind 2 nothing, the balance row
// brought forward nothing, every other kind its document.
enum class Edit { Nothing, Goods, Document };
Edit editOf(int kind);

} // namespace KardexRowActions
