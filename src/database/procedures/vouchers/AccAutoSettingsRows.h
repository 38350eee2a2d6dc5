#pragma once

class DataSet;
class Database;

// The settings forms' rows of one user's automatic-voucher bindings in one
// account mode (11 plain, 12 detail-account): every role of the mode, bound
// or not, with its name, the account and detail account, their names, who
// wrote the binding and how many voucher rows use the account and the
// detail account. A role with several bindings shows each; unit 0 lists
// every role.
DataSet accAutoSettingsRows(Database &db, int user, int unit, int mode);
