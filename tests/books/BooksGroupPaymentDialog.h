#pragma once

#include "BooksCompany.h"

struct GroupPaymentModel;

// The group payment dialog's steps that need no widget, as the walk drives
// them: the counterpart handed over and the cash and bank list loaded with
// the user's automatic accounts, as the dialog shows them.
class BooksGroupPaymentDialog
{
public:
    static void handParty(GroupPaymentModel &m, const BooksCompany::Party &party);
    static void show(BooksCompany &company, GroupPaymentModel &m);
};
