#pragma once
// The program-wide folders. Every path ends with "/".
//
// InitDefault derives them from the program folder and the XDG folders; InitTestMode points
// every one of them into a folder of the caller's (a temporary folder in tests), so that no
// test reads or writes the user's real files.

#include <QString>

struct TAppPaths {
    QString AppPath;            // folder of the program file
    QString ProgramPath;        // folder the program is installed below
    QString ResPath;            // the resource folder (read only)
    QString MachineQIVPath;     // shared data of all QIV programs
    QString MachineAppDataPath; // shared data of this program
    QString DBPath;             // catalogue database
    QString TxtPath;            // text modules
    QString LayoutPath;         // report layouts
    QString SelPath;            // report selections
    QString UserAppDataPath;    // the user's documents of this program
    QString UserPath;           // the same as UserAppDataPath
    QString BackPath;           // backup copies
    QString UserConfigPath;     // window layouts, recent files
    QString TempDir;            // temporary files

    // The user folders "Temp", "Backup", "Config" and UserPath, with missing parents.
    bool CreateUserFolders() const;
    // The shared folders for databases, text modules, layouts and report selections. No
    // installer lays them out here, and a stored folder that is missing makes the start ask.
    bool CreateMachineFolders() const;
    // The sample projects the program ships (the resource folder's "Projekte") into the shared
    // folder of "Beispielprojekte", each only where it is not there yet, so a consultant's changes
    // to a sample stay. False when a copy failed.
    bool InstallSampleProjects() const;
    // The text modules of the shipped catalogue (the resource folder's "Text") into TxtPath, in
    // the same way: a text the consultant edited is never overwritten.
    bool InstallTextModules() const;
};

const TAppPaths& AppPaths();
TAppPaths& MutableAppPaths();

// Derives the folders for a program file in appDir (empty: the running program's folder).
void InitDefaultAppPaths(const QString& appDir = QString());
// Points every folder into root; the resource folder stays the program's own.
void InitTestAppPaths(const QString& root);

// Appends "/" unless the text is empty or ends with it already.
QString IncludeTrailingSlash(const QString& path);
// The file of folder+name when it exists under another case, else folder+name: resource files
// were named on a file system that ignores case.
QString ResolveFileNoCase(const QString& folder, const QString& name);
