#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <QString>

class QWidget;
struct ReportFormServices;

// The hub's account lookup behind a report's choice edits: several
// accounts may be chosen (their ids, each followed by ", ", into the id
// edit), from the whole chart, in the engine context of the report's
// services. Without the account side nothing opens.
namespace ReportAccountLookup {

void show(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
          int key, const QString &keyText);

} // namespace ReportAccountLookup
