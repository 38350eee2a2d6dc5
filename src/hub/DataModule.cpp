/*
 * Keeps the first module by reference, so that module must outlive this one.
 */
#include "DataModule.h"

DataModule::DataModule(TForm_1Con &first, const QString &name, QObject *parent) : QObject(parent), m_first(first)
{
    setObjectName(name);
}
