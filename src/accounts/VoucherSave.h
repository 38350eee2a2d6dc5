#pragma once

#include <QString>
#include <QtGlobal>

class MemoryTable;
struct DocumentEngineContext;

// Writes one voucher, header and rows, in one transaction: the header
// through AA_CreateEdit_MainDoc, the rows stamped with its id and applied
// from the form's memory table, then the test that the voucher has rows.
// A database failure anywhere rolls everything back: a new voucher leaves
// nothing behind, an edited one stays as stored, and the form's rows come
// back exactly as they were, so the user can correct them and save again.
// A voucher that ends without a row is removed (forced, whole voucher). An
// edit saves only over the voucher its form loaded (DocumentVersions).
class VoucherSave
{
public:
    enum class Outcome { Saved, HeaderRefused, NoRows, Failed };

    struct Request
    {
        qint64 id = 0;            // the stored voucher when editing; 0 for a new one
        bool isNew = true;
        QString date;
        QString explanation;
        // The type a new voucher gets: 11 from the opening-voucher form. An
        // edit keeps the stored voucher's type, status and source kind.
        int docType = 0;
        MemoryTable *rows = nullptr;
    };

    // The fixed numbers AA_Del1Doc knows for a forced removal of the whole voucher.
    static constexpr int kForceDelete = 151;
    static constexpr int kDeleteWork = 987654;

    explicit VoucherSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // savedId: the voucher's id after the save (0 when none is stored).
    Outcome save(const Request &request, qint64 &savedId);

private:
    // What the form does not decide about a voucher: its type, its status
    // (a pre-invoice's waiting voucher stays waiting) and the kind of the
    // document that made it.
    struct Kept
    {
        int docType = 0;
        int status = 11;
        int sourceKind = 0;
    };
    Kept keptOf(const Request &r);
    Outcome saveOnce(const Request &r, qint64 &savedId);
    qint64 writeHeader(const Request &r);

    DocumentEngineContext &m_ctx;
};
