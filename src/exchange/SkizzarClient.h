#pragma once
// The CAD application S-Kizzar as the program drives it: started, awaited until it is ready,
// connected, a CAD project loaded and elements selected by their reference number. The
// application is outside the program and reached only through this interface; tests install a
// factory of their own.

#include <QString>

#include <functional>
#include <memory>

class ICadClient {
public:
    virtual ~ICadClient() = default;
    // Starts the application (shown); false when that fails.
    virtual bool Start() = 0;
    // 1 once the application is ready.
    virtual int Status() = 0;
    virtual bool Connect() = 0;
    virtual bool LoadProject(const QString& fileName) = 0;
    virtual void SelectElement(int refNr) = 0;
    virtual void CloseProject() = 0;
    virtual void Disconnect() = 0;
};

// Null when the application is not installed (always so on this platform).
std::unique_ptr<ICadClient> CreateCadClient();
void SetCadClientFactory(std::function<std::unique_ptr<ICadClient>()> factory);

// "Skizzar konnte nicht gestartet werden."
QString CadClientStartFehlerText();

// Asks for the status until it is 1, calling pump between the questions, for at most timeoutMs;
// false when the application did not become ready in that time.
bool WaitForCadReady(ICadClient& client, int timeoutMs, const std::function<void()>& pump);
