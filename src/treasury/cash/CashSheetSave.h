#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>

struct DocumentEngineContext;

// What the cash and bank sheet hands its save besides the lines.
struct CashSheetHeader
{
    int kind = 0;                // 1101, 1102, 1151 or 1152
    bool detailMode = false;     // the detail-account form
    bool isNew = true;           // Ts4NewInpOut
    qint64 headerId = 0;         // IDMain_4WorkOnIt
    qint64 voucherId = 0;        // IDMnDoc_4WorkOnIt
    QString date;
    QString paperNum;
    qint64 account = 0;          // the cash box or bank (Ed_IdAcc / Ed_IDAcc4_GroupTafsili)
    QString accountIndex;        // Ed_Shakh (plain form)
    qint64 tafsili = 0;          // the header detail account (detail-account form)
    bool needsTafsili = false;   // Ed_Ts4Tafsili_GroupTafsili reads 11
    QString accountName;         // Ed_Name
    QString accountDesc;         // Ed_DescAcc / Ed_DescTafsili
    QString explanation;         // Ed_Explan
};

// Saves a cash or bank sheet: the header checks, the line clean-up and
// line checks in the order the sheet runs them, then header, lines, voucher
// header and voucher rows through the document engine in one transaction.
// A check that fails stops the save with its message and changes nothing; a
// step that fails leaves the database as it was.
class CashSheetSave
{
public:
    enum class Outcome { Saved, Stopped, Failed };

    explicit CashSheetSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // The warning about a repeated paper number (PRO_TsNoRepeat_PaperNum),
    // run once the checks have passed; it does not stop the save.
    void setPaperNumberCheck(std::function<void()> check) { m_paperNumCheck = std::move(check); }

    // lines: the grid's memory table with the columns of AC_ConfigChekLv01.
    Outcome save(CashSheetHeader &header, MemoryTable &lines);

private:
    bool headerReady(const CashSheetHeader &header) const;
    void stampNewLines(const CashSheetHeader &header, MemoryTable &lines) const;
    void dropUnusableLines(const CashSheetHeader &header, MemoryTable &lines) const;
    bool dimensionsGiven(MemoryTable &lines) const;
    bool writeVoucher(const CashSheetHeader &header, qint64 sheetId, qint64 voucherId);
    void refuse(const QString &text) const;

    DocumentEngineContext &m_ctx;
    std::function<void()> m_paperNumCheck;
};
