// The project window's imports: the building model of S-Kizzar, the photo survey and the
// thermal-bridge list of Ostravindel.

#include "exchange/FotoImport.h"
#include "exchange/OstravinImport.h"
#include "exchange/SkizzarImport.h"
#include "exchange/ui/ImportAuswahl.h"
#include "exchange/ui/SkizzarClient.h"
#include "model/Projekttabellen2.h"
#include "platform/widgets/DBGrid.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "project/ui/Projekt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// An import writes its rows as one undo step: without snapshots, without calculation and with the
// table controls suspended while it runs; all of it is back on however the import ends.
class TImportSchritt {
public:
    explicit TImportSchritt(TProjektDokument& doc) : m_doc(doc)
    {
        m_doc.NoUndoFlag = true;
        m_doc.NoCalcFlag = true;
        m_doc.DisableTableControls();
    }
    ~TImportSchritt()
    {
        m_doc.EnableTableControls();
        m_doc.NoCalcFlag = false;
        m_doc.NoUndoFlag = false;
    }
    TImportSchritt(const TImportSchritt&) = delete;
    TImportSchritt& operator=(const TImportSchritt&) = delete;

private:
    TProjektDokument& m_doc;
};

// The CAD application serves one client at a time.
QPointer<TfrmSkizzarClient> SkizzarClientFenster;

}  // namespace

void TfrmProjekt::SkizzarImportClick()
{
    if (!m_doc || !m_doc->PrjTabellen[0])
        return;
    if (m_doc->VariantenListe.size() > 1) {
        ShowError(S("Das Importieren von QIV S-Kizzar bei existierenden Varianten ist nicht mehr möglich."));
        return;
    }
    const QString file = ChooseSkizzarFile
                             ? ChooseSkizzarFile()
                             : QFileDialog::getOpenFileName(this, S("Import Gebäudemodell"), m_doc->MeinPath,
                                                            S("XML Import (*.xml)"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const QFileInfo info(file);
    const QString cadFile = info.absoluteDir().filePath(info.completeBaseName() + S(".cad"));

    m_doc->PostAllTables();
    TSkizzarModel model;
    try {
        model = ReadSkizzarModel(info.absoluteFilePath());
    } catch (const EBaseException& e) {
        ShowError(e.Message());
        return;
    }

    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    TSkizzarZaehler z;
    bool failed = false;
    {
        // One undo step for the whole import: the rows are written with the snapshots off and the
        // table controls suspended, then the state is stored once.
        const TImportSchritt schritt(*m_doc);
        try {
            z = SkizzarImport(*m_doc, model, catalogue ? &catalogue->tblUserProfiles : nullptr,
                              SkizzarAuswahlDialog(this));
        } catch (const EBaseException& e) {
            // The rows written so far stay; the undo step below takes them back.
            failed = true;
            z.importiert = true;
            ShowError(e.Message());
        }
        // The CAD project of the same name, which the CAD client window opens.
        if (z.importiert && !failed && QFileInfo::exists(cadFile)) {
            TMemTable& projekt2 = m_doc->PTabellen->ProjektTabelle2;
            if (projekt2.Active() && !projekt2.IsEmpty()) {
                TProjektDokument::KbmEdit(projekt2);
                projekt2.FieldByName(S("SkizzarFileName")).SetAsString(cadFile);
                projekt2.Post();
            }
        }
    }
    if (!z.importiert)
        return;  // "Abbruch": nothing changed
    m_doc->SetModified(true);
    m_doc->PushUndoSnapshot(S("Import S-Kizzar Gebäudemodell;0"));
    m_doc->RefreshAllTables();
    if (failed)
        return;
    ShowHint(SkizzarImportSummary(z, m_doc->PrjMode == prjNWG));
    m_doc->CalcProjekt_Navigator(0, calcAll, true, calcLCAAll);
}

void TfrmProjekt::FotoImportClick()
{
    if (!m_doc || !m_doc->PrjTabellen[0])
        return;
    if (m_doc->VariantenListe.size() > 1) {
        ShowError(S("Das Importieren von QIV Snapvera bei existierenden Varianten ist nicht mehr möglich."));
        return;
    }
    const QString file = ChooseFotoFile ? ChooseFotoFile()
                                        : QFileDialog::getOpenFileName(this, S("Import Gebäudemodell"), m_doc->MeinPath,
                                                                       S("XML Import (*.xml)"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    m_doc->PostAllTables();
    TFotoZaehler z;
    bool failed = false;
    {
        const TImportSchritt schritt(*m_doc);
        try {
            z = FotoImport(*m_doc, QFileInfo(file).absoluteFilePath(), FotoAuswahlDialog(this));
        } catch (const EFileError& e) {
            ShowError(e.Message());
            return;  // nothing read, nothing written
        } catch (const EBaseException& e) {
            failed = true;
            z.importiert = true;
            ShowError(e.Message());
        }
    }
    if (!z.importiert)
        return;  // "Abbruch": nothing changed
    m_doc->SetModified(true);
    m_doc->PushUndoSnapshot(S("Import Snapvera;0"));
    m_doc->RefreshAllTables();
    if (failed)
        return;
    ShowHint(FotoImportSummary(z));
    m_doc->CalcProjekt_Navigator(0, calcAll, true, calcLCAAll);
}

void TfrmProjekt::OstravinImportClick()
{
    if (!m_doc)
        return;
    TProjektDokument& doc = *m_doc;
    if (doc.AktiveVariante == 0 && doc.VariantenListe.size() >= 2) {
        ShowError(S("Das Importieren von Wärmebrücken-Dateien in die Stammdaten bei existierenden Varianten ist nicht "
                    "mehr möglich."));
        return;
    }
    TPrjTables2* set = doc.PrjTabellen[std::size_t(doc.AktiveVariante)].get();
    if (!set)
        return;
    if (set->FlaechenTabelle.IsEmpty()) {
        ShowError(S("Das Importieren von Wärmebrücken-Dateien ist erst möglich, wenn Bauteile eingegeben wurden."));
        return;
    }
    const QString file = ChooseOstravinFile ? ChooseOstravinFile()
                                            : QFileDialog::getOpenFileName(this, S("Import Ostravindel"), doc.MeinPath,
                                                                           S("Ostravin Import (*.xml)"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    doc.PostAllTables();
    QList<TWBEintrag> entries;
    try {
        entries = ReadWBListe(QFileInfo(file).absoluteFilePath());
    } catch (const EBaseException& e) {
        ShowError(e.Message());
        return;
    }
    TWBZaehler z;
    bool failed = false;
    {
        const TImportSchritt schritt(doc);
        try {
            z = OstravinImport(doc, set->CalcWBrueckenTabelle, entries, OstravinAuswahlDialog(this));
        } catch (const EBaseException& e) {
            failed = true;
            z.importiert = true;
            ShowError(e.Message());
        }
    }
    if (!z.importiert)
        return;  // "Abbruch": nothing changed
    doc.SetModified(true);
    doc.PushUndoSnapshot(S("Import Ostravindel;0"));
    doc.RefreshAllTables();
    if (failed)
        return;
    ShowHint(OstravinImportSummary(z), S("Information"));
    doc.CalcProjekt_Navigator(doc.AktiveVariante, calcAll, false, calcLCAEnergy);
}

void TfrmProjekt::btnSkizzarClick()
{
    if (!m_doc)
        return;
    if (SkizzarClientFenster) {
        ShowHint(S("Skizzar kann nur einmal geöffnet werden."));
        return;
    }
    auto* client = new TfrmSkizzarClient(m_doc->PTabellen->ProjektTabelle2, this);
    SkizzarClientFenster = client;
    if (!client->Starten()) {
        if (SkizzarClientFenster)
            SkizzarClientFenster->deleteLater();
        SkizzarClientFenster.clear();
        return;
    }
    client->show();
    // A click on an element or window row selects its element in the CAD application.
    for (const auto& [name, tag] : {std::pair{"gridFlaechenDBTableView", 2}, {"GridFensterDBTableView", 3}}) {
        TDBGrid* grid = Grid(S(name));
        if (!grid)
            continue;
        const bool elements = tag == 2;
        connect(grid, &QAbstractItemView::clicked, client, [this, client, elements] {
            TPrjTables2* set = activeSet();
            if (!set)
                return;
            TMemTable& table = elements ? set->FlaechenTabelle : set->FensterTabelle;
            if (!table.Active() || table.IsEmpty())
                return;
            client->SelectSkizzarElement(table.FieldByName(S("SkizzarCadElemGUID")).AsString(),
                                         table.FieldByName(S("SkizzarRefNr")).AsInteger());
        });
    }
}
