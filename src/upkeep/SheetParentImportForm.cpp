/*
 * Adds a parent record to the sheet import frame and gives derived forms their tools for a single
 * row. readHead() collects the name, the two codes and the parent through the cell readers, and
 * call() runs a procedure, turning an exception into a report and an empty answer. A derived form
 * can therefore skip a row or a failed call without ending the transfer.
 */
#include "upkeep/SheetParentImportForm.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/ProcedureCaller.h"
#include "upkeep/SheetCellValue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kShortestName = 3;

} // namespace

SheetParentImportForm::SheetParentImportForm(Services services, quint32 formNUpMenu, QList<Field> fields,
                                             Texts texts, const QString &parentCaption, Key key, QWidget *parent)
    : SheetImportForm(std::move(services), formNUpMenu, std::move(fields), std::move(texts), parent),
      m_key(std::move(key))
{
    QWidget *area = formArea();
    // The cast is unchecked: the base's form area must already carry a QHBoxLayout here.
    auto *row = static_cast<QHBoxLayout *>(area->layout());
    // With "0" readHead() refuses every row, until a parent id is put in.
    Ed_IDUp_In = new QLineEdit(u"0"_s, area);
    Ed_IDUp_In->setObjectName(u"Ed_IDUp_In"_s);
    Ed_IDUp_In->setVisible(false);
    Ed_Detail_UpStuff = new QLineEdit(area);
    Ed_Detail_UpStuff->setObjectName(u"Ed_Detail_UpStuff"_s);
    Ed_Detail_UpStuff->setReadOnly(true);
    Ed_Detail_UpStuff->setMinimumWidth(260);
    row->addWidget(new QLabel(parentCaption, area));
    row->addWidget(Ed_Detail_UpStuff);
    row->addWidget(Ed_IDUp_In);
}

qint64 SheetParentImportForm::whole(const QString &combo)
{
    // A cell that yields no whole number counts as 0.
    return SheetCellValue::whole(cell(combo)).value_or(0);
}

double SheetParentImportForm::real(const QString &combo)
{
    return SheetCellValue::real(cell(combo)).value_or(0);
}

QString SheetParentImportForm::text(const QString &combo)
{
    return SheetCellValue::text(cell(combo)).trimmed();
}

bool SheetParentImportForm::readHead(Head &head)
{
    head.shakhes = whole(m_key.shakhesCombo);
    head.code = whole(m_key.codeCombo);
    head.name = text(m_key.nameCombo);
    bool ok = false;
    head.parent = Ed_IDUp_In->text().trimmed().toLongLong(&ok);
    if (!ok)
        head.parent = 0;
    // The head is filled even when the answer is false. A name of 3 characters passes; the codes
    // may be 0.
    return head.name.size() >= kShortestName && head.parent != 0;
}

// Inside a batch's transaction each call is a step of its own: a call that
// fails is undone alone and the batch goes on.
std::optional<DataSet> SheetParentImportForm::call(const QString &procedure, const ProcParams &params)
{
    try {
        Database *db = companyDatabase(env().connection());
        // Declared inside the try, so unwinding ends the savepoint before the handler reports the
        // error.
        std::optional<SavepointScope> step;
        if (db && db->transactionDepth() > 0)
            step.emplace(*db);
        DataSet answer = env().connection().call(procedure, params);
        // A step that could not be kept becomes an exception, so the caller gets no answer for
        // work that was undone.
        if (step && !step->keep())
            throw DbError(u"The call was rolled back by an inner step"_s);
        return answer;
    } catch (const std::exception &e) {
        prompts().reportError(&e, true, QString::fromUtf8(e.what()), procedure);
        return std::nullopt;
    }
}
