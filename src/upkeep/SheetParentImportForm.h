#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "upkeep/SheetImportForm.h"

#include <optional>

class QLineEdit;

// The imports that make records under one parent of a tree (accounts,
// goods): the tree opens them with the parent's id in Ed_IDUp_In and its
// full name in Ed_Detail_UpStuff. Each row is made of its name, code and
// index code; a name of 2 characters or fewer, or no parent, makes nothing.
// Every record a row writes is one procedure call, which lands whole or not
// at all; a failed call is shown by the error reporter with its box and the
// transfer goes on.
class SheetParentImportForm : public SheetImportForm
{
    Q_OBJECT
protected:
    struct Key
    {
        QString nameCombo;
        QString codeCombo;
        QString shakhesCombo;
    };

    SheetParentImportForm(Services services, quint32 formNUpMenu, QList<Field> fields, Texts texts,
                          const QString &parentCaption, Key key, QWidget *parent = nullptr);

    // The current row's name, code and index code, and the parent; false
    // when the row makes nothing.
    struct Head
    {
        QString name;
        qint64 code = 0;
        qint64 shakhes = 0;
        qint64 parent = 0;
    };
    bool readHead(Head &head);
    // A procedure's answer; nullopt after a failure, reported.
    std::optional<DataSet> call(const QString &procedure, const ProcParams &params);

    qint64 whole(const QString &combo);
    double real(const QString &combo);
    QString text(const QString &combo);

private:
    Key m_key;
    QLineEdit *Ed_IDUp_In = nullptr;
    QLineEdit *Ed_Detail_UpStuff = nullptr;
};
