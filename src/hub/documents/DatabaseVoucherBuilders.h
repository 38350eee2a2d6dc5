#pragma once

#include <QString>

struct DocumentEngineContext;

// The automatic voucher rows that the database builds for a document, called
// from an entry form's voucher-row writer during the save. A builder that
// fails is logged and its failure goes on to the save, which then fails: a
// document must not be stored without the voucher rows it posts.
class DatabaseVoucherBuilders
{
public:
    explicit DatabaseVoucherBuilders(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    int Pro_CreateDocFromWorkStuff(int IdMain_In);
    int Pro_CreateDocFromMainCheck(int IdMain_In, int SaveDoc4Work, int OnlyAutoAcc2Doc, int OnlyWorkAcc2Doc);
    int Pro_CreateDocFromMainCheck_Lv02(int IdMain_In, const QString &IDRowCheck_Lv01, int SaveDoc4Work,
                                        int OnlyAutoAcc2Doc, int OnlyWorkAcc2Doc);

private:
    void run(const QString &procedure, const class ProcParams &params, const QString &logText);

    DocumentEngineContext &m_ctx;
};
