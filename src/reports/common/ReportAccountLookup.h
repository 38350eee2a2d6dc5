#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <QString>

class QKeyEvent;
class QWidget;
struct ReportFormServices;

// The hub's account lookup behind a report's choice edits: several
// accounts may be chosen (their ids, each followed by ", ", into the id
// edit), from the whole chart, in the engine context of the report's
// services. Without the account side nothing opens.
namespace ReportAccountLookup {

// Whether a key pressed in a choice edit opens the lookup: Backspace,
// Enter, Delete and the typing keys, with no Shift, Ctrl or Alt held.
bool opensOn(const QKeyEvent &key);

void show(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
          int key, const QString &keyText);
// The same lookup choosing one account, offered as the target's kind
// (kindCode) limits it.
void showOne(const ReportFormServices &services, QWidget *form, const HeaderLookupTarget &target, quint16 subAccounts,
             int key, const QString &keyText);

} // namespace ReportAccountLookup
