/*
 * Looks through a folder for Qt plugins and asks them for terminal components. Each create method
 * scans the folder anew through plugins() and passes the list to firstMade, which stops at the
 * first object made. The loader keeps only the folder path.
 */
#include "platform/devices/PcPosComponentLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

#include <utility>

PcPosComponentLoader::PcPosComponentLoader(QString folder) : m_folder(std::move(folder)) {}

// Needs the application object to exist, since Qt derives the program's directory from it.
QString PcPosComponentLoader::defaultFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins/pcpos"));
}

// The plugins stay loaded for the run: objects they made may live on.
QList<PcPosComponents *> PcPosComponentLoader::plugins() const
{
    QList<PcPosComponents *> found;
    const QDir dir(m_folder);
    // Sorting by file name decides which plugin wins when several make the same component.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (!QLibrary::isLibrary(path))
            continue;
        QPluginLoader loader(path);
        // A library that fails to load gives a null instance, and one without this interface a
        // null cast; both are skipped.
        if (auto *components = qobject_cast<PcPosComponents *>(loader.instance()))
            found.append(components);
    }
    return found;
}

namespace {

// Made is named by the caller, so nullptr converts to either kind of smart pointer.
template <typename Made, typename Make>
Made firstMade(const QList<PcPosComponents *> &plugins, Make make)
{
    for (PcPosComponents *plugin : plugins)
        if (Made object = make(*plugin))
            return object;
    return nullptr;
}

} // namespace

std::unique_ptr<IPcPosFactory> PcPosComponentLoader::createPcPosFactory() const
{
    return firstMade<std::unique_ptr<IPcPosFactory>>(plugins(), [](PcPosComponents &p) { return p.createPcPosFactory(); });
}

std::shared_ptr<IPosResult> PcPosComponentLoader::createPosResult() const
{
    return firstMade<std::shared_ptr<IPosResult>>(plugins(), [](PcPosComponents &p) { return p.createPosResult(); });
}

std::unique_ptr<IQuillex> PcPosComponentLoader::createQuillex() const
{
    return firstMade<std::unique_ptr<IQuillex>>(plugins(), [](PcPosComponents &p) { return p.createQuillex(); });
}

std::unique_ptr<TPCPos> PcPosComponentLoader::createTPCPos() const
{
    return firstMade<std::unique_ptr<TPCPos>>(plugins(), [](PcPosComponents &p) { return p.createTPCPos(); });
}
