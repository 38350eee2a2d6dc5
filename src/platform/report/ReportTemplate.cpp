/*
 * Gathers pointers to the template's bands and searches their objects by name. The pointers lead
 * into the template itself, so edits through them change it, and they go stale when its blocks or
 * groups are added or removed.
 */
#include "ReportTemplate.h"

QList<ReportBand *> ReportTemplate::allBands()
{
    QList<ReportBand *> bands;
    for (auto *band : {&reportTitle, &pageHeader, &summary, &pageFooter})
        if (band->has_value())
            bands << &band->value();
    for (ReportDataBlock &block : blocks) {
        for (ReportDataBlock::Group &group : block.groups)
            bands << &group.header << &group.footer;
        bands << &block.data << &block.footer;
    }
    return bands;
}

// Ignores case; of two objects with the same name, the first in allBands order is found.
ReportObject *ReportTemplate::findObject(const QString &name)
{
    for (ReportBand *band : allBands())
        for (ReportObject &object : band->objects)
            if (object.name.compare(name, Qt::CaseInsensitive) == 0)
                return &object;
    return nullptr;
}
