#pragma once

#include <QObject>

class TForm_1Con;

// A data module after the first, never shown. Its data-set templates live
// in the catalogue's table and run on the company connection of the first
// module; the module exists from start so that forms asking for them are
// served.
class DataModule : public QObject
{
    Q_OBJECT

public:
    DataModule(TForm_1Con &first, const QString &name, QObject *parent);

    TForm_1Con &first() const { return m_first; }

private:
    TForm_1Con &m_first;
};
