// The report commands of the project window.

#include "project/ui/Projekt.h"

#include "calc/BerichtKernel.h"
#include "certificate/pages/Energieausweis.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "project/ProjektSeiten.h"
#include "results/ui/BuildingDetails.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/UrlHandler.h"
#include "model/datenmodul.h"
#include "report/Ausgabe.h"
#include "report/NwgBaustein.h"
#include "report/WohnBaustein.h"
#include "report/sections/zonen/NwgZonen.h"
#include "report/sections/zonen/Zonen.h"
#include "report/Bauteilbericht.h"
#include "report/sections/Bauteile.h"
#include "report/sections/nwg/ZoneBasics.h"
#include "report/Sommerbericht.h"
#include "report/sections/Projektdaten.h"
#include "results/SoWSRaum.h"
#include "results/SoWSRechnung.h"
#include "report/ui/AusgabeFortschritt.h"
#include "report/ui/Editor.h"

#include <QTabWidget>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QApplication>

namespace {

// Turns each report command of the project window into a call of CreateAusgabe, which differs only
// in title, mode, building block, variant and draft flag. CreateAusgabe recalculates variants
// where the mode needs it, runs a TfrmAusgabe with its writers and callbacks, and then shows the
// file in an editor or in the desktop's program. The detail windows and the description editor
// don't take that path; they read or edit the project's tables and kernel results directly.
// s_ausgabeStart is shared by all calls and turns away a second report while one is in progress.
QString S(const char* text) { return QString::fromUtf8(text); }

// A report is started once at a time in the program: the recalculation of dirty variants lets
// events through before the run itself is guarded.
bool s_ausgabeStart = false;

} // namespace

// Passes the active variant explicitly, because the same number has just been used to check that
// the variant has building blocks chosen.
void TfrmProjekt::AuswBerichtClick()
{
    if (!m_doc)
        return;
    // Posting comes first, so that a row still being edited is counted by the search below.
    m_doc->PostAllTables();
    const int v = m_doc->AktiveVariante;
    bool any = false;
    // One row whose VarFilter equals the active variant is enough. With variant 2 active and rows
    // for 0 and 1 only, any stays false and the user gets the message.
    for (const TRowRef& row : m_doc->PTabellen->CalcBerichtTabelle.Rows(rsAllRows))
        any = any || row.Value(QStringLiteral("VarFilter")).toInt() == v;
    if (!any) {
        ShowError(S("Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."));
        return;
    }
    CreateAusgabe(S("Trivelmoranda Ausgabe von "), amBericht, QString(), v, false);
}

// Opens the window for the current zone when the zones page is showing and has rows, otherwise the
// one for the whole building. Both need a kernel building with a primary energy total above 0.001,
// so a missing navigator, a missing building and a zero result all end in the same hint.
void TfrmProjekt::AuswDetailClick()
{
    if (!m_doc)
        return;
    const int v = m_doc->AktiveVariante;
    ICalcNavigator* calc = m_doc->CalcNavigator();
    const std::shared_ptr<k18599::DIN18599Building> building = calc ? calc->KernelBuilding(v, false) : nullptr;
    // Only a calculated variant has monthly results.
    if (!building || !(TBKGebaeude(building).Primaerenergie().Gesamt > 0.001f)) {
        ShowHint(S("Die Detailergebnisse stehen erst nach der Berechnung der Variante zur Verfügung."));
        return;
    }
    const std::shared_ptr<k18599::DIN18599Building> ref = calc->KernelBuilding(v, true);
    const bool nwg = m_doc->PrjMode == prjNWG;
    TPrjTables2* set = activeSet();
    // The current record of ZonenTabelle decides which zone is shown; with an empty table control
    // falls through to the building window.
    if (m_currentPage == pgZonen && set && set->ZonenTabelle.RecordCount() > 0) {
        TMemTable& zonen = set->ZonenTabelle;
        const int id = zonen.FieldByName(S("ID")).AsInteger();
        // A zone added or renamed since the calculation has no kernel zone yet.
        if (!DetailZone(*building, id)) {
            ShowHint(S("Die Zone wurde noch nicht berechnet."));
            return;
        }
        TfrmZoneDetails window(this, building, ref, nwg, id, zonen.FieldByName(S("Bezeichnung")).AsString());
        window.exec();
        return;
    }
    TfrmBuildingDetails window(this, building, ref, nwg);
    window.exec();
}

void TfrmProjekt::AuswKurzergebnisClick()
{
    CreateAusgabe(S("Trivelmoranda Kurzergebnisse von "), amVorschau, QStringLiteral("Kurzergebnisse"), -1, false);
}

// Edits one memo field and returns only when the editor is gone. Tag 1 selects Projektbeschreibung
// and any tag other than 1 or 2 selects Bericht, both in the project table; tag 2 selects
// Beschreibung in the variants table.
void TfrmProjekt::BeschreibungClick(int tag)
{
    if (!m_doc || !m_doc->PTabellen)
        return;
    TMemTable& table = tag == 2 ? m_doc->PTabellen->VariantenTabelle : m_doc->PTabellen->ProjektTabelle;
    // The editor works on the table's current record, so the cursor has to stand on the active
    // variant first. If that variant has no row, nothing is opened.
    if (tag == 2 && !table.Locate(QStringLiteral("Nr"), m_doc->AktiveVariante))
        return;
    if (tag != 2)
        table.First();
    const QString field = tag == 1 ? QStringLiteral("Projektbeschreibung") : tag == 2 ? QStringLiteral("Beschreibung") : QStringLiteral("Bericht");
    const QString title = tag == 1 ? S("Projekt-Beschreibung") : tag == 2 ? S("Varianten-Beschreibung") : S("Bericht-Beschreibung");
    auto* editor = new TfrmEditor(this, m_doc->MeinID);
    editor->SetMemo(&table, field, title);
    editor->setWindowModality(Qt::ApplicationModal);
    // The local loop makes the call wait although show() returns at once. It ends on the editor's
    // destroyed signal, so hiding the editor would not end it, and the editor pointer must not be
    // used after exec().
    QEventLoop loop;
    connect(editor, &QObject::destroyed, &loop, &QEventLoop::quit);
    editor->show();
    loop.exec();
    // Text written to the record may still be pending when the editor has gone; posting stores it
    // before the project is marked as modified.
    if (table.State() == dsEdit)
        table.Post();
    m_doc->SetModified(true);
}

void TfrmProjekt::AuswSondernachweisClick()
{
    CreateAusgabe(S("Trivelmoranda Sondernachweise von "), amSondernachweis, QString(), -1, false);
}

// Reports on the construction that is current in AufbauTabelle. From the areas sub-page the cursor
// is first moved to the construction of the current area; from the other sub-pages it stays where
// it is.
void TfrmProjekt::AuswBauteilClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || m_currentPage != pgBauteile || !m_pcBauteil)
        return;
    m_doc->PostAllTables();
    TMemTable& aufbau = set->AufbauTabelle;
    if (m_pcBauteil->currentIndex() == spFlaechen) {
        TMemTable& flaechen = set->FlaechenTabelle;
        if (flaechen.RecordCount() == 0)
            return;
        // The report reads the current construction: the element's, not the one that was
        // current on the constructions sub-page.
        const int aufbauID = flaechen.FieldByName(QStringLiteral("AufbauID")).AsInteger();
        if (!aufbau.Locate(QStringLiteral("ID"), aufbauID)) {
            ShowHint(S("Der aktuellen Fläche ist kein Aufbau zugeordnet."));
            return;
        }
    } else if (aufbau.RecordCount() == 0) {
        return;
    }
    CreateAusgabe(S("Trivelmoranda Bauteilberechnung von "), amBauteil, QString(), -1, false);
}

void TfrmProjekt::AuswSommerClick()
{
    TPrjTables2* set = activeSet();
    if (!m_doc || !set || m_currentPage != pgSoWS || set->RaumTabelle.RecordCount() == 0)
        return;
    CreateAusgabe(S("Trivelmoranda Nachweis sommerlicher Wärmeschutz von "), amSommer, QString(), -1, false);
}

void TfrmProjekt::EAWFormularClick(bool draft)
{
    if (!m_doc)
        return;
    CreateAusgabe(draft ? S("Energieausweis Vorabzug ") : S("Energieausweis "), amEnergieausweis14, QString(), -1, draft);
}

// Runs a report from start to display on the caller's stack: the progress window, the writers and
// the run are locals, and the callbacks hold plain pointers to the document, the catalogue and the
// run. None of them may be kept beyond this call. A variante of -1 means the active variant.
void TfrmProjekt::CreateAusgabe(const QString& fname, TAusgabeModus modus, const QString& baustein, int variante, bool bVA)
{
    if (!m_doc)
        return;
    // Two checks are needed: the flag covers preparation and recalculation, when events are
    // already processed, and RunActive covers the run itself.
    if (s_ausgabeStart || TfrmAusgabe::RunActive()) {
        ShowError(S("Es wird bereits ein Bericht erstellt."));
        return;
    }
    s_ausgabeStart = true;
    // Clears the flag on every way out, including the early returns and exceptions. It is created
    // after the check above, so a refused second call can't clear the flag of the first.
    struct TStartGuard {
        ~TStartGuard() { s_ausgabeStart = false; }
    } startGuard;
    if (variante == -1)
        variante = m_doc->AktiveVariante;
    m_doc->PostAllTables();
    // Only amBericht can go to an office program, with setting 1 for outOO and 2 for outMS. Other
    // modes and other setting values stay with outWP and the built-in editor.
    TOutputMode mode = outWP;
    const int processor = Settings().Integer(eixOutputProcessor);
    if (modus == amBericht && processor == 1)
        mode = outOO;
    else if (modus == amBericht && processor == 2)
        mode = outMS;

    // A previous output of the same kind still open in an editor is made again only when the
    // user says so; its window closes first.
    const QString outputID = fname + QFileInfo(m_doc->MeinID).fileName();
    // Office documents are not opened in a TfrmEditor, so there is no window to look for in those
    // modes.
    if (mode == outWP) {
        QList<TfrmEditor*> same;
        for (TfrmEditor* e : EditorList())
            if (e->OutputID == outputID)
                same << e;
        bool recreate = true;
        for ([[maybe_unused]] TfrmEditor* e : same)
            recreate = AskYesNo(S("Es ist bereits eine Ausgabedatei dieses Projektes geöffnet.\r\nSoll diese Datei neu erstellt werden?"),
                                S("Bestätigung"), mrYes) == mrYes;
        if (!recreate)
            return;
        // Works on the collected list, not on m_editoren, so closing windows can't disturb the
        // iteration. The modified flag is cleared before close() because the user has agreed to
        // replace the text.
        for (TfrmEditor* e : same) {
            e->SetModified(false);
            e->close();
        }
    }

    TfrmAusgabeFortschritt window(this);
    TfrmAusgabe ausgabe(modus, *m_doc, baustein, fname, mode, variante);
    ausgabe.bVA = bVA;
    ausgabe.SetFortschritt(&window);
    // The application paths give the default layouts; a layout from the main window replaces its
    // default only when it isn't empty.
    TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
    if (m_main && !m_main->ReportLayout(false).isEmpty())
        orte.LayoutWP = m_main->ReportLayout(false);
    if (m_main && !m_main->ReportLayout(true).isEmpty())
        orte.LayoutOO = m_main->ReportLayout(true);
    ausgabe.SetOrte(orte);
    TProjektDokument* doc = m_doc.get();
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    // Evaluated when it is called, so project mode and options are those of that moment. Without a
    // catalogue the context is filled from the document alone.
    auto kontext = [doc, data] {
        TMemTable* bericht = doc->PTabellen ? &doc->PTabellen->CalcBerichtTabelle : nullptr;
        if (!data) {
            TBausteinKontext k;
            k.Bericht = bericht;
            k.PrjMode = doc->PrjMode;
            k.Modus = doc->Modus;
            k.EAWBedarf = doc->Optionen.EAWBedarf;
            return k;
        }
        return TBausteinKontext::Of(*data, bericht, doc->PrjMode, doc->Modus, doc->Optionen.EAWBedarf);
    };
    // Both writers are set up whatever the project mode is, and both are handed to the run.
    // Without a main window the lookup and catalogue pointers are null.
    TWohnBausteinWriter wohngebaeude(kontext);
    RegisterZonenFormulare(wohngebaeude);
    RegisterNwgZonenabschnitte();
    RegisterBauteilFormulare(wohngebaeude);
    RegisterProjektFormulare(wohngebaeude, data ? &data->BSTLookup : nullptr);
    TNwgBausteinWriter nichtwohngebaeude(kontext);
    RegisterBauteilFormulare(nichtwohngebaeude);
    RegisterNwgFormulare(nichtwohngebaeude);
    RegisterGemeinsameFormulare(nichtwohngebaeude, data ? &data->BSTLookup : nullptr);
    ausgabe.SetWriter(&wohngebaeude, &nichtwohngebaeude);
    ausgabe.Katalog = data;
    ausgabe.Materialien = data ? &data->BSTLookup : nullptr;
    ausgabe.Grafiken = data ? &data->GrafikTabelle : nullptr;
    ausgabe.Tabellen = data ? &data->TabellenTabelle : nullptr;
    TAusgabeNahtstellen seams;
    seams.Energieausweis = [data](TfrmAusgabe& a, int v) { WriteCertificateIntoReport(a, v, data ? &data->NWGTypTabelleGEG : nullptr); };
    seams.Bauteilberechnung = [](TfrmAusgabe& a) { OutputBauteilberechnung(a); };
    // The summer proof's room simulation runs in a folder of its own, whose charts it reads.
    TfrmAusgabe* run = &ausgabe;
    const TSommerSimulator sommer = [doc, data, run](const TMemTable& raum, TSommerSimulation& e) {
        const int v = run->AttachedVariant();
        TPrjTables2* tables = v >= 0 && v < VariantCount ? doc->PrjTabellen[std::size_t(v)].get() : nullptr;
        const TMemTable* room = &raum;
        // The room's row in the variant's calculation table is preferred, found by ID. If the
        // variant is out of range or the ID isn't there, the row passed in is used.
        if (tables && tables->CalcRaumTabelle.Locate(S("ID"), raum.FieldByName(S("ID")).AsInteger()))
            room = &tables->CalcRaumTabelle;
        TSoWSLauf lauf;
        if (!RunSoWSRoom(*doc, data, v, *room, e.Vorh, e.Zul, true, false, &lauf))
            return false;
        // A chart that can't be opened leaves its bytes as they were and doesn't fail the
        // simulation; only RunSoWSRoom decides that.
        for (auto [name, bytes] : {std::pair{"C1.png", &e.C1}, std::pair{"C2.png", &e.C2}}) {
            QFile f(lauf.Folder() + QString::fromLatin1(name));
            if (f.open(QIODevice::ReadOnly))
                *bytes = f.readAll();
        }
        return true;
    };
    // Held by a shared pointer so that the result outlives a single SommerRaum call, and copies of
    // the callback still refer to the same one.
    auto letzte = std::make_shared<TSommerSimulation>();
    seams.SommerRaum = [sommer, letzte](TfrmAusgabe& a, qint64 id) { OutputSommerRaum(a, id, sommer, *letzte); };
    TPrjTables2* aktiv = activeSet();
    // The current room's ID is taken before the run starts; 0 stands for a mode other than
    // amSommer or for no rooms.
    const int raumID = aktiv && modus == amSommer && !aktiv->RaumTabelle.IsEmpty()
                           ? int(aktiv->RaumTabelle.FieldByName(S("ID")).AsInteger())
                           : 0;
    seams.SommerNachweis = [sommer, raumID](TfrmAusgabe& a) { OutputSommerNachweis(a, raumID, sommer); };
    ausgabe.SetNahtstellen(seams);

    // Paired with EnableTableControls after the try block. A failure inside is recorded in
    // AusgabeTerminated instead of returning, so that the controls are enabled again.
    m_doc->DisableTableControls();
    AusgabeTerminated = false;
    window.show();
    // A variant the report needs whose calculation stopped: the report is not written, and the
    // message pane says so once, after the calculation's own error.
    QString abbruch;
    try {
        window.SetLabel(1, S("Varianten werden berechnet..."));
        if (modus == amBericht || modus == amVorschau) {
            // Variant 0, the output variant and the variants named in BerichtTabelle must be
            // calculated for the report. Other dirty variants are calculated too, but may fail:
            // with output variant 1 and no row for 3, a failure of 3 is passed over, while a
            // failure of 1 stops the report.
            QList<int> benoetigt{0, ausgabe.OutputVariante};
            if (TMemTable& b = m_doc->PTabellen->BerichtTabelle; b.Active())
                for (const TRowRef& r : b.Rows(rsAllRows))
                    benoetigt << r.Value(S("Variante")).toInt();
            for (const QString& name : m_doc->VariantenListe) {
                int nr = 0;
                try {
                    // A name that yields no variant number is skipped.
                    nr = VNrOf(*m_doc, name);
                } catch (const EBaseException&) {
                    continue;
                }
                if (nr < 0 || nr >= VariantCount || !m_doc->VarIsDirty[std::size_t(nr)])
                    continue;
                if (window.Abgebrochen())
                    break;  // the run says so at its start
                window.SetLabel(2, name);
                window.ProcessEvents();
                try {
                    // May throw after partial work, so the handler looks at the dirty flag again:
                    // only a needed variant that is still dirty counts, and only the first one is
                    // named.
                    m_doc->CalcProjekt_Navigator(nr, calcAll, true, calcLCAAll);
                } catch (const std::exception&) {
                    // The calculation has said why; a variant the report needs stops it.
                    if (abbruch.isEmpty() && m_doc->VarIsDirty[std::size_t(nr)] && benoetigt.contains(nr))
                        abbruch = name;
                }
            }
        }
        window.SetLabel(2, QString());
        if (!abbruch.isEmpty()) {
            MOut(S("Der Bericht wurde nicht erstellt: die Berechnung der Variante \"%1\" ist mit einem Fehler "
                   "abgebrochen (siehe die Meldung davor).")
                     .arg(abbruch),
                 moError);
            AusgabeTerminated = true;
        } else {
            window.SetLabel(1, S("Ausgabe wird vorbereitet..."));
            AusgabeTerminated = !ausgabe.Initial();
        }
    } catch (const EAbort&) {
        AusgabeTerminated = true;
    } catch (const std::exception& e) {
        AusgabeTerminated = true;
        MOut(QString::fromUtf8(e.what()), moError);
    }
    m_doc->EnableTableControls();
    window.close();
    if (AusgabeTerminated)
        return;
    // Set only after a successful run, so a cancelled or failed one leaves the previous path in
    // place.
    m_lastAusgabe = ausgabe.OutputFile();
    const bool keep = Settings().Bool(eixSaveOutput);
    if (keep)
        MOut(S("Der Bericht wurde als \"%1\" gespeichert.").arg(m_lastAusgabe), moHint);
    if (mode != outWP) {
        // An office document opens in the desktop's program; a template opens there as a new
        // document.
        if (!OpenUrl(QUrl::fromLocalFile(m_lastAusgabe)))
            MOut(S("Die Datei \"%1\" kann nicht mit dem Textprogramm des Systems geöffnet werden.").arg(m_lastAusgabe), moWarning);
        return;
    }
    auto* editor = new TfrmEditor(this, m_doc->MeinID);
    editor->OutputID = outputID;
    if (m_main)
        editor->SetKatalog([main = m_main] { return main->Catalogue(); });
    if (!editor->LoadFromFile(m_lastAusgabe)) {
        delete editor;
        return;
    }
    // The report's pages count from the project's first page number.
    TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
    // The offset is one less than the first page number: Firstpage 5 gives 4, and 1 gives 0. An
    // empty field leaves the editor's own numbering.
    if (projekt.Active() && !projekt.IsEmpty() && !projekt.FieldByName(S("Firstpage")).IsNull())
        editor->SetPageOffset(projekt.FieldByName(S("Firstpage")).AsInteger() - 1);
    // The file can go only now, after LoadFromFile has succeeded. The editor's file name is
    // cleared as well, so that it doesn't point to a deleted file.
    if (!keep) {
        // The text stays in the editor; the file of the run is not kept.
        editor->SetFileName(QString());
        QFile::remove(m_lastAusgabe);
    }
    editor->SetModified(false);
    // Write protection applies to the amVorschau output alone; other reports stay editable
    // whatever the setting.
    editor->SetReadOnly(Settings().Bool(eixWriteProtect) && modus == amVorschau);
    m_editoren << editor;
    editor->show();
    editor->raise();
    editor->activateWindow();
}

// Returns the editors that still exist and are visible. A QPointer turns null when its editor is
// destroyed, so stale entries in m_editoren are simply passed over.
QList<TfrmEditor*> TfrmProjekt::EditorList() const
{
    QList<TfrmEditor*> out;
    for (const QPointer<TfrmEditor>& e : m_editoren)
        if (e && e->isVisible())
            out << e.data();
    return out;
}
