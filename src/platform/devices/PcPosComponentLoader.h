#pragma once

#include "platform/devices/PcPosComponents.h"

#include <QString>

#include <memory>

// Finds the card-terminal components in the plugins of one folder (by
// default "plugins/pcpos" beside the program): each object comes from the
// first plugin that makes it. No plugin, or none that makes an object,
// answers null: the component is not installed.
class PcPosComponentLoader
{
public:
    explicit PcPosComponentLoader(QString folder = defaultFolder());

    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    std::unique_ptr<IPcPosFactory> createPcPosFactory() const;
    std::shared_ptr<IPosResult> createPosResult() const;
    std::unique_ptr<IQuillex> createQuillex() const;
    std::unique_ptr<TPCPos> createTPCPos() const;

private:
    QList<PcPosComponents *> plugins() const;

    QString m_folder;
};
