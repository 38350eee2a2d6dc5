#pragma once

#include <QString>
#include <functional>

class AccountPrompts;
class DBGridEh;
class QWidget;
class ProcedureCaller;
struct TAppDetail;

// What the voucher tool forms reach outside themselves, handed in by the
// program when it wires them (and by tests): the company connection, the
// questions and notices, the run-time state, the shared date check, and the
// hub's document services by name.
struct VoucherToolServices
{
    ProcedureCaller *connection = nullptr;
    AccountPrompts *prompts = nullptr;
    TAppDetail *details = nullptr;

    // The shared date check with its own messages; fiscal bound as asked.
    std::function<bool(const QString &date, bool insidePeriod)> checkDate;
    // Opens the document that owns a voucher row for editing (row kind,
    // source document, voucher, row).
    std::function<void(int kind, int sourceId, int voucherId, int rowId)> editDocument;
    // Deletes a voucher under the hub's rights, final-voucher rule and
    // confirmations; true when it was deleted.
    std::function<bool(int voucherId)> deleteVoucher;
    // Prints a voucher, simple or composite.
    std::function<void(int decisiveNum, int voucherId, bool composite)> printVoucher;
    // Opens a form by its router code with an object id and a caption;
    // extra named value pair (name, value) when not empty.
    std::function<void(int code, int objectId, const QString &caption, const QString &name, const QString &value)>
        openForm;
    // The first (1) or last (2) voucher date of the period.
    std::function<QString(int firstOrLast)> firstLastDate;
    // The grid report under its title lines: printed after the printer
    // set-up, or previewed; false when the printer could not be used.
    std::function<bool(DBGridEh *grid, const QString &title, bool preview)> printGrid;
    // The grid as a formatted sheet in the export folder.
    std::function<void(QWidget *form, DBGridEh *grid, const QString &sheetName, const QString &line1)> exportGrid;
    // The form's saved size under its menu code and, with a grid, the grid's
    // layout under its topic: restored when shown, kept when closed.
    std::function<void(QWidget *form, DBGridEh *grid, quint32 menuCode, int layoutTopic)> loadSettings;
    std::function<void(QWidget *form, DBGridEh *grid, quint32 menuCode, int layoutTopic)> saveSettings;
    // A failure reported without a box (the daily log).
    std::function<void(const QString &englishError, const QString &location)> logError;
};
