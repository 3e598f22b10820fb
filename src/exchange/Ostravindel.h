#pragma once
// The separate thermal-bridge product: a CAD server whose window is embedded into a window of
// this program, whose project is loaded from and saved to a working file and which lists the
// computed thermal bridges with their psi. The program reaches it only through these
// interfaces; what a server does between the calls is its own affair (also any waiting it needs
// after starting or connecting).

#include <QString>

#include <functional>
#include <memory>

class QSize;

// A thermal bridge the server computed.
class IWBBruecke {
public:
    virtual ~IWBBruecke() = default;
    virtual QString Name() const = 0;
    virtual QString Beschreibung() const = 0;
    virtual double Psi() const = 0;
};

// A project of the server.
class IWBProjekt {
public:
    virtual ~IWBProjekt() = default;
    virtual void ShowAll() = 0;
    // True when the project can be taken over.
    virtual bool Status() = 0;
    virtual bool ExportPicture(const QString& fileName, int width, int height) = 0;
    virtual int BrueckenCount() = 0;
    virtual const IWBBruecke* Bruecke(int index) = 0;
    virtual bool SaveToFile(const QString& fileName) = 0;
};

class IWBServer {
public:
    virtual ~IWBServer() = default;
    // Starts the server and connects to it; false when that fails.
    virtual bool Connect() = 0;
    // Its window as a child of parent (a native window id); 0 gives it back to the program.
    virtual void Embed(quintptr parent) = 0;
    virtual void BringToFront() = 0;
    virtual void Maximize() = 0;
    virtual void FitTo(int width, int height) = 0;
    virtual void Hide() = 0;
    virtual IWBProjekt* LoadProject(const QString& fileName) = 0;
    virtual IWBProjekt* CurrentProject() = 0;
    virtual void CloseProject() = 0;
};

// Makes the server object; null when the product is not installed. Tests install a factory of
// their own.
std::unique_ptr<IWBServer> CreateWBServer();
void SetWBServerFactory(std::function<std::unique_ptr<IWBServer>()> factory);
