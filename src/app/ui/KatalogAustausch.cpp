// The catalogue exchange of the main window: export and import of one catalogue and the
// take-over from the older installation.

#include "app/ui/Main.h"

#include "app/Einstell.h"
#include "envelope/ui/ProjektBSTDialoge.h"
#include "exchange/CatalogueExchange.h"
#include "exchange/Datenuebernahme.h"
#include "exchange/OldBuildUp.h"
#include "exchange/ui/Datenimport.h"
#include "exchange/ui/KatalogAuswahl.h"
#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

struct TExportRow {
    const char* command;
    const char* title;
    TMemTable TData::*table;
    TMemTable TData::*details;
    const char* detailKey;
};

const TExportRow kExports[] = {
    {"btnExportTabellen", "Tabellen", &TData::TabellenTabelle, nullptr, ""},
    {"btnExportBST", "Baustoff", &TData::BSTTabelle, &TData::BSTLCATabelle, "BSTGUID"},
    {"btnExportBauteil", "Bauteil", &TData::BauteilTabelle, nullptr, ""},
    {"btnExportText", "Textbaustein", &TData::BausteinTabelle, nullptr, ""},
    {"btnExportFenster", "Fenster", &TData::FenstDBTabelle, &TData::FensterQNGTabelle, "AufbauGUID"},
    {"btnExportWB", "Wärmebrücken", &TData::WBTabelle, nullptr, ""},
    {"btnExportGrafik", "Grafik", &TData::GrafikTabelle, nullptr, ""},
    {"btnExportSonder", "Sondernachweise", &TData::SondernachweisTabelle, nullptr, ""},
};

struct TImportRow {
    const char* command;
    const char* dataName;
    const char* dataField;
    bool checkGUID;
    bool copyAll;
    TMemTable TData::*details;
    const char* detailsName;
    const char* detailKey;
    TMemTable TData::*table;
};

const TImportRow kImports[] = {
    {"btnImportDBBaustoffe", "Baustoffe", "Baustoff", true, false, &TData::BSTLCATabelle, "BSTLCATabelle", "BSTGUID",
     &TData::BSTTabelle},
    {"btnImportDBBauteile", "Bauteile", "Name", false, false, nullptr, "", "", &TData::BauteilTabelle},
    {"btnImportDBTextbausteine", "Textbausteine", "Baustein", false, false, nullptr, "", "", &TData::BausteinTabelle},
    {"btnImportDBFenster", "Fenster", "Fenster", false, false, &TData::FensterQNGTabelle, "FensterQNGTabelle",
     "AufbauGUID", &TData::FenstDBTabelle},
    {"btnImportDBWaermebruecken", "Wärmebrücken", "Bezeichnung", false, false, nullptr, "", "", &TData::WBTabelle},
    {"btnImportDBGrafiken", "Grafiken", "Bezeichnung", false, true, nullptr, "", "", &TData::GrafikTabelle},
    {"btnImportTabellen", "Tabellen", "Bezeichnung", false, true, nullptr, "", "", &TData::TabellenTabelle},
};

// The catalogue windows take no input while an import writes; they are enabled again on every
// way out, a reader's error too.
class TCatalogueWindowsLock {
public:
    explicit TCatalogueWindowsLock(QWidget& main)
    {
        for (QWidget* w : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow() && !qobject_cast<QDialog*>(w) && w->isEnabled()) {
                w->setEnabled(false);
                m_windows.append(w);
            }
    }
    ~TCatalogueWindowsLock()
    {
        for (const QPointer<QWidget>& w : std::as_const(m_windows))
            if (w)
                w->setEnabled(true);
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

} // namespace

void TfrmMain::DataExport(const QString& command)
{
    const auto row = std::find_if(std::begin(kExports), std::end(kExports),
                                  [&command](const TExportRow& r) { return command == QLatin1String(r.command); });
    if (row == std::end(kExports))
        return;
    WaitForDatabase();
    TData* data = LoadedCatalogue();
    if (!data)
        return;
    const QString title = S(row->title) + S("-Datenbank als XML-Datei exportieren");
    // The program's own packet, or the data packet that older installations read and write.
    const QString own = S("XML-Export (*.xml)");
    const QString packet = S("XML-Datenpaket der Vorversion (*.xml)");
    const QString filter = own + S(";;") + packet;
    QString chosen = own;
    QString file = ChooseExchangeFile ? ChooseExchangeFile(title, filter, true, chosen)
                                      : QFileDialog::getSaveFileName(this, title, QString(), filter, &chosen);
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += S(".xml");
    TMemTable& table = data->*(row->table);
    ShowHint(S("Es werden ") + QString::number(table.RecordCount()) + S(" Datensätze exportiert."));
    try {
        const TMemTable* details = row->details ? &(data->*(row->details)) : nullptr;
        if (chosen == packet)
            WriteDataPacket(table, details, S(row->detailKey), file);
        else
            WriteCataloguePacket(table, details, S(row->detailKey), file);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

int TfrmMain::DataImport(const QString& command)
{
    const auto row = std::find_if(std::begin(kImports), std::end(kImports),
                                  [&command](const TImportRow& r) { return command == QLatin1String(r.command); });
    if (row == std::end(kImports))
        return 0;
    WaitForDatabase();
    TData* data = LoadedCatalogue();
    if (!data)
        return 0;
    TCatalogueImportTarget target;
    target.DataName = S(row->dataName);
    target.DataField = S(row->dataField);
    target.CheckGUID = row->checkGUID;
    target.CopyAll = row->copyAll;
    target.Table = &(data->*(row->table));
    target.Details = row->details ? &(data->*(row->details)) : nullptr;
    target.DetailsName = S(row->detailsName);
    target.DetailKey = S(row->detailKey);

    const QString title = S("Datenbank ") + target.DataName + S(" importieren");
    const QString filter = S("XML-Datenbanken (*.xml);;CSV-Datenbanken (*.csv);;ADT-Datenbanken (*.adt)");
    QString chosen;
    const QString file = ChooseExchangeFile ? ChooseExchangeFile(title, filter, false, chosen)
                                            : QFileDialog::getOpenFileName(this, title, QString(), filter, &chosen);
    if (file.isEmpty())
        return 0;
    const TCatalogueWindowsLock lock(*this);
    try {
        const QString ext = QFileInfo(file).suffix().toLower();
        TImportSource source;
        if (ext == QLatin1String("xml"))
            source = ReadCataloguePacket(file, target.DetailsName);
        else if (ext == QLatin1String("csv"))
            source = ReadCatalogueCsv(file, *target.Table);
        else {
            // The table files of older installations cannot be read here.
            ShowError(UnsupportedCatalogueText, S("Import"));
            return 0;
        }
        // A packet of another field set comes in by field name; what has no place is named.
        const QStringList unplaced = UnplacedFields(source, *target.Table);
        TMaterialDialogChoice choice(this, *data);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TCatalogueImportResult result;
        try {
            result = RunCatalogueImport(*data, target, source, TfrmKatalogAuswahl::Chooser(this, title, target.CopyAll),
                                        false, &choice);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        if (result.Cancelled)
            return 0;
        for (const QString& refused : std::as_const(result.Refused))
            ::MOut(refused, moWarning);
        if (!unplaced.isEmpty() && result.Written > 0)
            ::MOut(UnplacedFieldsText(unplaced), moWarning);
        ShowHint(CatalogueImportMessage(target, result, source.FromXml), S("Import"));
        return result.Written;
    } catch (const EBaseException& e) {
        ShowError(e.Message(), S("Import"));
        return 0;
    }
}

void TfrmMain::mmDatenimportClick()
{
    WaitForDatabase();
    const TOlderInstallation older = FindOlderInstallation();
    if (!older.Found) {
        ShowError(S("Es wurde keine frühere Version (8.0 bis 20.0) des Trivelmorandas gefunden."), S("Fehler"));
        return;
    }
    TData* data = LoadedCatalogue();
    if (!data)
        return;
    TfrmDatenimport dialog(this, older);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TDatenimportChoice choice = dialog.Choice();
    const TCatalogueWindowsLock lock(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunDatenuebernahme(
            *data, older, choice,
            [](TSettingsStore& store) {
                Einstellungen().InternReadAppIniFile(store);
                Einstellungen().WriteAppIniFile();
            },
            [](const QString& valueName, const QString& file) {
                if (valueName == QLatin1String("StandardLayoutOO"))
                    Einstellungen().SetStandardLayoutOO(file);
                else
                    Einstellungen().SetStandardLayoutWP(file);
            });
    } catch (const EBaseException& e) {
        QApplication::restoreOverrideCursor();
        ShowError(e.Message());
        return;
    }
    QApplication::restoreOverrideCursor();
}
