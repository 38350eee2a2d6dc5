/*
 * Asks the database whether unpaid installments fall due in a range, and shows them in an open
 * installment list. anyDue runs the list's own procedure through a data set of its own, so it
 * needs no form; showDue acts on an existing form and does nothing when there is none.
 */
#include "treasury/installments/InstallmentReminder.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/router/FormRegistry.h"
#include "platform/data/DataSet.h"
#include "shared/TAppDetail.h"
#include "treasury/installments/InstallmentListRules.h"
#include "treasury/installments/TForm_ReportInstallment.h"

#include <QObject>

#include <memory>

using namespace Qt::Literals::StringLiterals;
namespace Rules = InstallmentListRules;

bool InstallmentReminder::anyDue(HubEnvironment &env, const QString &from, const QString &to)
{
    QObject owner;
    DataSet *lines = DataSetCatalogue(env).create(&owner, TForm_ReportInstallment::kDataSetCode);
    if (!lines)
        return false;
    lines->setProcedure(Rules::listProcedure());
    // The filter keeps its default byDueDate, so the range is matched with due dates. The first
    // side with a line ends the search.
    for (int kind : {Rules::kReceivedKind, Rules::kPaidKind}) {
        Rules::Filter f;
        f.kind = kind;
        f.status = Rules::kUnpaid;
        f.from = from;
        f.to = to;
        f.yearsId = int(env.details().YearsID);
        Rules::fillParameters(lines->Parameters(), f);
        try {
            // The second side reuses the data set, so it is closed before it opens with new
            // parameters.
            lines->Close();
            lines->Open();
            if (!lines->IsEmpty())
                return true;
        } catch (const std::exception &e) {
            env.reportError(&e, false, u"Reading the installments due failed"_s, u"FormShow"_s);
            return false;
        }
    }
    return false;
}

void InstallmentReminder::showDue(FormRegistry &forms, const QString &from, const QString &to)
{
    if (auto *list = qobject_cast<TForm_ReportInstallment *>(forms.existingShared(TForm_ReportInstallment::className())))
        list->showDue(from, to);
}
