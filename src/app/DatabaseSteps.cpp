#include "app/DatabaseSteps.h"

#include "model/datenmodul.h"
#include "model/Referenztabellen.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <QCoreApplication>
#include <QDir>
#include "platform/os/Prompt.h"

const QString DatabaseConnectErrorText =
    QStringLiteral("Bei der Verbindung zu den Datenbanken ist ein Fehler aufgetreten:");

namespace {

void ShowBox(TInitDatabase& thread, const QString& caption, const QString& text, TMsgDlgType type)
{
    TPromptRequest request;
    request.caption = caption;
    request.text = text;
    request.type = type;
    thread.ShowMessage(request);
}

void Fatal(TInitDatabase& thread, const std::exception& e)
{
    thread.strMessage = DatabaseConnectErrorText + QStringLiteral("\r\n") + ErrorText(e);
    thread.Terminate();
}

// The user chose to end rather than set the damaged catalogue aside.
struct EProgramEnd {};

void EndProgram()
{
    Synchronize([] {
        RequestProgramEnd();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
}

// Opens the catalogues; a damaged catalogue file is set aside and started again from the seed
// when the user agrees, else the program ends (EProgramEnd). Other errors pass.
void OpenOrSetAside(TInitDatabase& thread, TData& data, const TDataFolders& folders)
{
    try {
        data.Open(folders);
    } catch (const ECatalogueDamaged& e) {
        data.Close();
        TPromptRequest request;
        request.caption = QStringLiteral("Fehler");
        request.type = mtError;
        request.buttons = mbYesNo;
        request.defaultAnswer = mrYes;
        request.text =
            QStringLiteral("Die Katalogdatenbank \"%1\" ist beschädigt und kann nicht geöffnet werden:\r\n%2\r\n\r\n"
                           "Soll die beschädigte Datei mit dem heutigen Datum umbenannt und beiseitegelegt werden "
                           "und der Katalog mit der mitgelieferten Datenbank neu beginnen?\r\n"
                           "Mit \"Nein\" wird das Programm beendet.")
                .arg(QDir::toNativeSeparators(e.FileName()), e.Message());
        if (thread.ShowMessage(request) != mrYes) {
            EndProgram();
            throw EProgramEnd{};
        }
        const QString aside = TData::SetDamagedCatalogueAside(e.FileName());
        data.Open(folders);
        Synchronize([aside] {
            MOut(QStringLiteral("Die beschädigte Katalogdatenbank wurde als \"%1\" beiseitegelegt; die Kataloge "
                                "beginnen mit der mitgelieferten Datenbank neu.")
                     .arg(QDir::toNativeSeparators(aside)),
                 moWarning);
        });
    }
    if (data.CatalogueReadOnly()) {
        const QString file = QDir::toNativeSeparators(data.Folders().DBPath + TData::CatalogueFileName);
        Synchronize([file] {
            MOut(QStringLiteral("Die Katalogdatenbank \"%1\" ist schreibgeschützt: Die Kataloge können nur gelesen, "
                                "nicht geändert werden.")
                     .arg(file),
                 moHint);
        });
    }
}

} // namespace

TDatabaseStep CatalogueStep(TData& data)
{
    return [&data](TInitDatabase& thread) {
        TDataFolders folders;
        Synchronize([&] { folders = TDataFolders::FromAppPaths(); });
        try {
            OpenOrSetAside(thread, data, folders);
            return;
        } catch (const EProgramEnd&) {
            return;
        } catch (const std::exception& e) {
            data.Close();
            ShowBox(thread, QStringLiteral("Fehler"), ErrorClassName(e) + QStringLiteral(": ") + ErrorText(e),
                    mtError);
            QString localDB;
            Synchronize([&] { localDB = AppPaths().MachineAppDataPath + QStringLiteral("DB/"); });
            if (IncludeTrailingSlash(folders.DBPath) == localDB) {
                Fatal(thread, e);
                return;
            }
            ShowBox(thread, QStringLiteral("Warnung"),
                    DatabaseConnectErrorText +
                        QStringLiteral("\r\nEs wird versucht, eine Verbindung zu den lokal installierten "
                                       "Datenbanken herzustellen.\r\nBitte dringend die Einstellungen zum "
                                       "Datenbankpfad unter \"Extras\" - \"Optionen\" korrigieren!"),
                    mtWarning);
            // The program's folder for this run; the stored setting is left alone.
            Synchronize([&] { MutableAppPaths().DBPath = localDB; });
            folders.DBPath = localDB;
        }
        try {
            OpenOrSetAside(thread, data, folders);
        } catch (const EProgramEnd&) {
        } catch (const std::exception& e) {
            data.Close();
            Fatal(thread, e);
        }
    };
}

TDatabaseStep ReferenceTablesStep(TData& data)
{
    return [&data](TInitDatabase& thread) {
        TReferenzOrdner folders;
        Synchronize([&] { folders = TReferenzOrdner::FromAppPaths(); });
        TReferenzMeldungen meldungen;
        meldungen.Terminate = [&thread](const QString& text) {
            thread.strMessage = text;
            thread.Terminate();
        };
        meldungen.MessageAndEnd = [&thread](const QString& text) {
            thread.strMessage = text;
            ShowBox(thread, QStringLiteral("QIV Trivelmoranda 2027"), text, mtInformation);
            EndProgram();
        };
        thread.strMessage = InitReferenzdaten(data, folders, meldungen, Energietraeger());
    };
}

std::vector<TDatabaseStep> DefaultDatabaseSteps(TData& data)
{
    return {CatalogueStep(data), ReferenceTablesStep(data)};
}
