#pragma once
// Ends a test's main window without the save questions of its projects, and waits for the
// start-up threads it may have started.

#include "app/StartupThreads.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"

#include <memory>

inline void CloseMainQuietly(std::unique_ptr<TfrmMain>& main)
{
    if (main) {
        for (IMdiProjekt* p : main->Projekte())
            p->Dokument().SetModified(false);
        main.reset();
    }
    TStartupThread::WaitForAll();
}
