#include "platform/os/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TRV_SOURCE_RESOURCE_DIR
#define TRV_SOURCE_RESOURCE_DIR ""
#endif

namespace {

TAppPaths gPaths;

const QString kTitle = QStringLiteral("Trivelmoranda 2027");

QString resourceFolder(const QString& appPath)
{
    // An installed program has its resources beside it; a program run from the build tree
    // uses the repository's resource folder.
    for (const QString& name : {QStringLiteral("Resource"), QStringLiteral("resources")}) {
        const QString candidate = appPath + name + QLatin1Char('/');
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    const QString source = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
    if (!source.isEmpty() && QFileInfo(source).isDir())
        return IncludeTrailingSlash(source);
    return appPath + QStringLiteral("Resource/");
}

void deriveFromRoots(TAppPaths& p, const QString& machineShared, const QString& userDocs)
{
    p.MachineQIVPath = machineShared + QStringLiteral("QIV/");
    p.MachineAppDataPath = p.MachineQIVPath + kTitle + QLatin1Char('/');
    p.DBPath = p.MachineAppDataPath + QStringLiteral("DB/");
    p.TxtPath = p.MachineAppDataPath + QStringLiteral("Text/");
    p.LayoutPath = p.MachineAppDataPath + QStringLiteral("Layout/");
    p.SelPath = p.MachineAppDataPath + QStringLiteral("Bericht/");
    p.UserAppDataPath = userDocs + QStringLiteral("QIV/") + kTitle + QLatin1Char('/');
    p.UserPath = p.UserAppDataPath;
    p.BackPath = p.UserAppDataPath + QStringLiteral("Backup/");
    p.UserConfigPath = p.UserAppDataPath + QStringLiteral("Config/");
    p.TempDir = p.UserAppDataPath + QStringLiteral("Temp/");
}

} // namespace

bool TAppPaths::CreateUserFolders() const
{
    QDir d;
    bool ok = true;
    for (const QString& f : {UserPath, TempDir, BackPath, UserConfigPath})
        ok = d.mkpath(f) && ok;
    return ok;
}

bool TAppPaths::CreateMachineFolders() const
{
    QDir d;
    bool ok = true;
    for (const QString& f : {DBPath, TxtPath, LayoutPath, SelPath})
        ok = d.mkpath(f) && ok;
    return ok;
}

namespace {

// Copies the files of source matching the patterns into target, each only where it is missing.
bool installMissing(const QDir& source, const QString& target, const QStringList& patterns)
{
    const QStringList names = source.entryList(patterns, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return true;
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const QString& name : names) {
        const QString copy = IncludeTrailingSlash(target) + name;
        if (QFileInfo::exists(copy))
            continue;
        if (!QFile::copy(source.filePath(name), copy)) {
            ok = false;
            continue;
        }
        // The copy of a read-only resource must open for editing.
        QFile(copy).setPermissions(QFile(copy).permissions() | QFileDevice::WriteOwner);
    }
    return ok;
}

} // namespace

bool TAppPaths::InstallSampleProjects() const
{
    return installMissing(QDir(ResPath + QStringLiteral("Projekte/")), MachineAppDataPath + QStringLiteral("Projekte/"),
                          {QStringLiteral("*.prj")});
}

bool TAppPaths::InstallTextModules() const
{
    return installMissing(QDir(ResPath + QStringLiteral("Text/")), TxtPath,
                          {QStringLiteral("*.rtf"), QStringLiteral("*.txt")});
}

const TAppPaths& AppPaths() { return gPaths; }
TAppPaths& MutableAppPaths() { return gPaths; }

QString IncludeTrailingSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString ResolveFileNoCase(const QString& folder, const QString& name)
{
    const QString direct = IncludeTrailingSlash(folder) + name;
    if (QFileInfo::exists(direct))
        return direct;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return IncludeTrailingSlash(folder) + e;
    return direct;
}

void InitDefaultAppPaths(const QString& appDir)
{
    TAppPaths p;
    QString app = appDir;
    if (app.isEmpty() && QCoreApplication::instance())
        app = QCoreApplication::applicationDirPath();
    if (app.isEmpty())
        app = QDir::currentPath();
    p.AppPath = IncludeTrailingSlash(QDir::cleanPath(app));
    p.ProgramPath = IncludeTrailingSlash(QFileInfo(QDir::cleanPath(app)).absolutePath());
    p.ResPath = resourceFolder(p.AppPath);

    QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (shared.isEmpty())
        shared = QDir::homePath() + QStringLiteral("/.local/share");
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    deriveFromRoots(p, IncludeTrailingSlash(shared), IncludeTrailingSlash(docs));
    gPaths = p;
}

void InitTestAppPaths(const QString& root)
{
    InitDefaultAppPaths();
    const QString r = IncludeTrailingSlash(root);
    deriveFromRoots(gPaths, r + QStringLiteral("machine/"), r + QStringLiteral("user/"));
}
