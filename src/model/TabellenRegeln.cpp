#include "model/TabellenRegeln.h"

#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

#include <cmath>

namespace {

const QString kID = QStringLiteral("ID");

[[noreturn]] void Refuse(const QString& text, const QString& caption = QStringLiteral("Fehler"))
{
    ShowError(text, caption);
    Abort();
}

// A temporary filter that gives the view its own filter back on every exit.
class TTemporaryFilter {
public:
    TTemporaryFilter(TMemTable& table, const QString& text)
        : m_table(table), m_text(table.FilterText()), m_filtered(table.Filtered())
    {
        table.SetFilterText(text);
        table.SetFiltered(true);
    }
    ~TTemporaryFilter()
    {
        try {
            m_table.SetFilterText(m_text);
            m_table.SetFiltered(m_filtered);
        } catch (...) {
            m_table.SetFiltered(false);
        }
    }
    TTemporaryFilter(const TTemporaryFilter&) = delete;
    TTemporaryFilter& operator=(const TTemporaryFilter&) = delete;

private:
    TMemTable& m_table;
    QString m_text;
    bool m_filtered;
};

void DeleteAllVisible(TMemTable& table)
{
    table.First();
    while (!table.IsEmpty())
        table.Delete();
}

} // namespace

TTabellenRegeln::TTabellenRegeln(TProjektDokument& doc, ITabellenFenster& fenster, ITabellenDienste& dienste,
                                 const TReferenzTabellen* referenz)
    : m_doc(doc), m_fenster(fenster), m_dienste(dienste), m_referenz(referenz)
{
    CreateDeltaHandlers(doc, Delta);
    doc.SetTabellenEreignisse(this);
}

TTabellenRegeln::~TTabellenRegeln()
{
    m_doc.SetTabellenEreignisse(nullptr);
    HookActiveVariant(false);
    ReleaseDeltaHandlers(m_doc);
}

// --- Wiring ---------------------------------------------------------------------------------

void TTabellenRegeln::HookTableEvents(TMemTable* table, bool attach)
{
    if (!table || table->Tag() == tagQNGFPositions)
        return;
    TDataSetEvents& e = table->Events;
    if (attach) {
        e.AfterCancel = [this](TMemTable& t) { TabelleAfterCancel(t); };
        e.AfterPost = AfterPost;
        e.AfterDelete = [this](TMemTable& t) { TabelleAfterDelete(t); };
        e.AfterScroll = AfterScroll;
        e.BeforeDelete = [this](TMemTable& t) { TabelleBeforeDelete(t); };
        e.BeforeEdit = [this](TMemTable& t) { TabelleBeforeChange(t); };
        e.BeforeInsert = [this](TMemTable& t) { TabelleBeforeInsert(t); };
        e.BeforePost = [this](TMemTable& t) { TabelleBeforePost(t); };
        e.OnNewRecord = [this](TMemTable& t) { TabelleNewRecord(t); };
    } else {
        e.AfterCancel = e.AfterPost = e.AfterDelete = e.AfterScroll = nullptr;
        e.BeforeDelete = e.BeforeEdit = e.BeforeInsert = e.BeforePost = e.OnNewRecord = nullptr;
    }
    AttachFieldHandlers(*table, attach);
}

void TTabellenRegeln::HookTableEvents(TProjektDokument& doc, bool on)
{
    if (&doc == &m_doc)
        HookActiveVariant(on);
}

void TTabellenRegeln::HookActiveVariant(bool attach)
{
    TPrjTables2* set = m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)].get();
    if (!set)
        return;
    for (TMemTable* table : set->EntryTables())
        HookTableEvents(table, attach);
}

void TTabellenRegeln::AttachFieldHandlers(TMemTable& table, bool attach)
{
    using THandler = std::function<void(TField&)>;
    ITabellenDienste& d = m_dienste;
    const THandler spread = [&d](TField& f) { d.SpreadFlaecheChange(f); };
    auto on = [&](std::initializer_list<const char*> names, const THandler& handler) {
        for (const char* name : names)
            if (TField* field = table.FindField(QString::fromUtf8(name)))
                field->OnChange = attach ? handler : nullptr;
    };
    switch (table.Tag()) {
    case tagZonen: on({"Wohnflaeche", "Angf", "Glasflaeche", "Volumen", "LVolumen"}, spread); break;
    case tagFlaechen: on({"Flaeche", "Investition", "InvestitionG", "A5m"}, spread); break;
    case tagFenster:
        on({"Flaeche", "Faktor", "Rahmenanteil", "Paneelanteil", "Investition", "InvestitionG", "lg", "lp"}, spread);
        on({"Uw"}, [&d](TField& f) { d.UwChange(f); });
        on({"AufbauID"}, [&d](TField& f) { d.FAufbauChange(f); });
        break;
    case tagEnergie: on({"Investition", "InvestitionG"}, spread); break;
    case tagWbruecken:
        on({"Anzahl", "Laenge"}, [&d](TField& f) { d.WbrueckenTabelleChange(f.DataSet(), &f); });
        on({"WBVFaktor"}, [&d](TField& f) { d.PsiChange(f); });
        on({"Investition", "InvestitionG"}, spread);
        break;
    case tagRaum: on({"Flaeche"}, spread); break;
    case tagBeleuchtung: on({"Flaeche", "Investition", "InvestitionG"}, spread); break;
    case tagAufbau: on({"UWert"}, [&d](TField& f) { d.UChange(f); }); break;
    case tagRoom: on({"Angf", "Volumen", "LVolumen"}, spread); break;
    case tagFAufbau:
        on({"Uw"}, [&d](TField& f) { d.Uw2Change(f); });
        on({"gtot"}, [&d](TField& f) { d.GtotChange(f); });
        on({"Flaeche", "Rahmenanteil", "Paneelanteil", "BRLaenge", "FRLaenge", "lg", "lp", "lAF"}, spread);
        break;
    case tagQNGPositions:
        on({"Typ"}, [this](TField& f) { QNGPositionsTypChange(f); });
        on({"GUID"}, [this](TField& f) { QNGPositionsGUIDChange(f); });
        on({"Faktor"}, spread);
        break;
    default: break;
    }
}

// --- Helpers ----------------------------------------------------------------------------------

TMemTable* TTabellenRegeln::CalcTwin(int tag) const
{
    return m_doc.VariantCalcTableByTag(m_doc.AktiveVariante, tag);
}

bool TTabellenRegeln::IsCalcTwin(const TMemTable& table) const
{
    return &table == CalcTwin(table.Tag());
}

bool TTabellenRegeln::HasVariants() const
{
    return m_doc.VariantenListe.size() > 1;
}

QList<QPair<int, int>> TTabellenRegeln::VariantsOfList() const { return m_doc.OpenVariantsOfList(); }

// --- Before insert, edit, new record ---------------------------------------------------------

void TTabellenRegeln::TabelleBeforeInsert(TMemTable& table)
{
    const int v = m_doc.AktiveVariante;
    const int tag = table.Tag();
    if (tag == tagZonen) {
        if (v > 0)
            Refuse(QStringLiteral("Das Anfügen weiterer Zonen in den Varianten ist nicht zulässig!\n\r"
                                  "Neue Zonen können nur in den Stammdaten hinzugefügt werden."));
        if (m_doc.PrjMode == prjNWG && m_doc.Optionen.NWGVereinfacht) {
            const int field = table.Store().Fields().IndexOf(kID);
            bool hasZone = false;
            for (const TRowRef& row : table.Store().AllRows())
                hasZone = hasZone || row.AsInteger(field) >= FirstRealZoneID;
            if (hasZone)
                Refuse(QStringLiteral("Das Anfügen weiterer Zonen ist nicht zulässig,\n\r"
                                      "weil das vereinfachte 1-Zonen-Modell eingestellt wurde."));
        }
    }
    auto isEmpty = [this, v](int t) {
        const TMemTable* other = m_doc.VariantTableByTag(v, t);
        return !other || other->Store().RowCount() == 0;
    };
    if (tag == tagFlaechen && isEmpty(tagAufbau))
        Refuse(QStringLiteral("Bitte zuerst mindestens ein Bauteilaufbau eingeben!\n\r"
                              "Neue Bauteile müssen immer einem Bauteilaufbau zugeordnet werden."));
    if (tag == tagFenster) {
        if (isEmpty(tagFAufbau))
            Refuse(QStringLiteral("Bitte zuerst mindestens ein Fensteraufbau eingeben!\n\r"
                                  "Neue Fenster müssen immer einem Fensteraufbau zugeordnet werden."));
        if (isEmpty(tagFlaechen))
            Refuse(QStringLiteral("Bitte zuerst mindestens ein Bauteil eingeben!\n\r"
                                  "Neue Fenster müssen immer einem Bauteil zugeordnet werden."));
    }
    TabelleBeforeChange(table);
}

void TTabellenRegeln::TabelleBeforeChange(TMemTable& table)
{
    switch (table.Tag()) {
    case tagFenster:
    case tagFlaechen: OldBauteilID = IntOf(table, QStringLiteral("BauteilNr")); break;
    case tagEnergie:
        if (!table.IsTwin()) {
            OldBauteilID = IntOf(table, QStringLiteral("UID"));
            ChangedGeneratorSubType = IntOf(table, QStringLiteral("SubTyp"));
        }
        break;
    default: break;
    }
}

void TTabellenRegeln::TabelleNewRecord(TMemTable& table)
{
    const int v = m_doc.AktiveVariante;
    const int id = m_doc.GetNewID();
    table.FieldByName(kID).SetAsInteger(id);
    switch (table.Tag()) {
    case tagEnergie: {
        m_fenster.SetTypFunktionEnabled(true);
        m_fenster.ShowTypPage00();
        const TField& bj = m_doc.PTabellen->ProjektTabelle.FieldByName(QStringLiteral("BjAnlage"));
        if (!bj.IsNull() && bj.AsInteger() >= 1950) {
            try {
                table.FieldByName(QStringLiteral("Baujahr")).SetAsInteger(bj.AsInteger());
            } catch (const EBaseException&) {
                // A year outside the column's range stays out of the new component.
            }
        }
        break;
    }
    case tagFlaechen:
    case tagFenster: m_dienste.AddBTRechnung(v, id); break;
    case tagZonen: table.FieldByName(QStringLiteral("DHWIsCoveredID")).SetAsInteger(id); break;
    case tagBericht: table.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(table.RecordCount()); break;
    default: break;
    }
}

// --- Before post ----------------------------------------------------------------------------

void TTabellenRegeln::CheckUniqueName(TMemTable& table)
{
    QString message;
    switch (table.Tag()) {
    case tagZonen: message = QStringLiteral("Die Bezeichnung der Zone muss eindeutig sein!"); break;
    case tagFlaechen: message = QStringLiteral("Die Bezeichnung des Bauteils muss eindeutig sein!"); break;
    case tagFenster: message = QStringLiteral("Die Bezeichnung des Fensters muss eindeutig sein!"); break;
    case tagEnergie: message = QStringLiteral("Die Bezeichnung der Komponente muss eindeutig sein!"); break;
    case tagWbruecken: message = QStringLiteral("Die Bezeichnung der Wärmebrücke muss eindeutig sein!"); break;
    case tagRaum:
    case tagRoom: message = QStringLiteral("Die Bezeichnung des Raumes muss eindeutig sein!"); break;
    case tagAufbau: message = QStringLiteral("Die Bezeichnung des Bauteilaufbaus muss eindeutig sein!"); break;
    case tagFAufbau: message = QStringLiteral("Die Bezeichnung des Fensteraufbaus muss eindeutig sein!"); break;
    default: return;
    }
    if (IsCalcTwin(table))
        return;
    const QString fieldName = DesignationField(table.Tag());
    const QString name = table.FieldByName(fieldName).AsString();
    const int id = IntOf(table, kID);
    const TFieldDefs& defs = table.Store().Fields();
    const int nameField = defs.IndexOf(fieldName);
    const int idField = defs.IndexOf(kID);
    for (const TRowRef& row : table.Store().AllRows())
        if (row.AsString(nameField) == name && row.AsInteger(idField) != id)
            Refuse(message);
}

void TTabellenRegeln::TabelleBeforePost(TMemTable& table)
{
    // An edit of the project rows still pending is a step of its own, before this one.
    m_doc.PostProjectRows();
    m_doc.SetModified(true);
    SavedTableState = table.State();
    switch (table.Tag()) {
    case tagEnergie:
        CheckUniqueName(table);
        EnergieBeforePost(table);
        break;
    case tagFlaechen:
        CheckUniqueName(table);
        FlaechenBeforePost(table);
        break;
    case tagZonen:
    case tagRoom: CheckUniqueName(table); break;
    case tagRaum:
        CheckUniqueName(table);
        RaumBeforePost(table);
        break;
    case tagAufbau:
        CheckUniqueName(table);
        AufbauBeforePost(table);
        break;
    case tagWbruecken: WbrueckenBeforePost(table); break;
    case tagFenster: FensterBeforePost(table); break;
    case tagBeleuchtung: BeleuchtungBeforePost(table); break;
    case tagFAufbau: FAufbauBeforePost(table); break;
    default: break;
    }
}

void TTabellenRegeln::EnergieBeforePost(TMemTable& table)
{
    const TField& typ = table.FieldByName(QStringLiteral("Typ"));
    const int funktion = IntOf(table, QStringLiteral("Funktion"));
    if (typ.IsNull() || typ.AsInteger() == 0 || funktion == 0)
        Refuse(QStringLiteral("Bitte wählen Sie Typ und Funktion der Anlage aus!"));
    if (typ.AsInteger() == 5 && (funktion == 1 || funktion == 3 || funktion == 4))
        Refuse(QStringLiteral("Für regenerative Stromerzeugung kann nur eine Erzeugungseinheit und zugehörige "
                              "Erzeuger mit Speicher eingegeben werden."));

    const int v = m_doc.AktiveVariante;
    // Real zones start at 4; below are the boundaries every element may face.
    TField& zone = table.FieldByName(QStringLiteral("Zone"));
    if (zone.AsInteger() >= FirstRealZoneID && !HasRow(m_doc.VariantTableByTag(v, tagZonen), zone.AsInteger()))
        zone.Clear();
    for (const char* name : {"UID", "EEH1ID", "EEH2ID", "EEH3ID"}) {
        TField& link = table.FieldByName(QString::fromLatin1(name));
        if (link.AsInteger() > 0 && !HasRow(&table, link.AsInteger()))
            link.Clear();
    }
}

void TTabellenRegeln::FlaechenBeforePost(TMemTable& table)
{
    const int host = IntOf(table, QStringLiteral("BauteilNr"));
    const int id = IntOf(table, kID);
    const int hostField = table.Store().Fields().IndexOf(QStringLiteral("BauteilNr"));
    const TRowRef hostRow = RowWithID(table, host);
    if (host != 0 && hostRow.IsValid() && hostRow.AsInteger(hostField) > 0)
        Refuse(QStringLiteral("Das zugeordnete Bauteil ist bereits einem anderen Bauteil zugeordnet, dies ist nicht zulässig!"));
    if (host > 0)
        for (const TRowRef& row : table.Store().AllRows())
            if (row.AsInteger(hostField) == id && id != 0)
                Refuse(QStringLiteral("Das Bauteil kann nicht mehr zugeordnet werden, da bereits andere Bauteile abgezogen wurden!"));
}

void TTabellenRegeln::RaumBeforePost(TMemTable& table)
{
    m_fenster.SonnenschutzChange();
    if (!table.FieldByName(QStringLiteral("bUseSimulation")).AsBoolean())
        return;
    double exist = 0;
    double max = 0;
    // A run without valid results leaves the room "not computed": zeros would read as a met proof.
    // A room the simulation refuses is still posted with the user's entries, so the page can be
    // left and the entries corrected later; the message says what to correct.
    bool simulated = false;
    try {
        simulated = m_dienste.RunRoomSimulation(m_doc.AktiveVariante, table, exist, max);
    } catch (const EGUIException& e) {
        ShowError(e.Message());
    }
    if (simulated) {
        table.FieldByName(QStringLiteral("OverTempExist")).SetAsFloat(exist);
        table.FieldByName(QStringLiteral("OverTempMax")).SetAsFloat(max);
    } else {
        table.FieldByName(QStringLiteral("OverTempExist")).Clear();
        table.FieldByName(QStringLiteral("OverTempMax")).Clear();
    }
}

void TTabellenRegeln::AufbauBeforePost(TMemTable& table)
{
    TField& memo = table.FieldByName(QStringLiteral("BSTMemo"));
    if (!IsCalcTwin(table) && memo.IsNull())
        memo.SetAsString(QStringLiteral(" "));
    const bool fromLayers = table.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean();
    const bool flatR = table.FieldByName(QStringLiteral("RWert pauschal")).AsFloat() >= 1e-5;
    if (fromLayers && !flatR)
        return;
    bool wasSet = false;
    for (const char* name : {"Feuchte", "Feuchte13788", "DruckTAV"}) {
        TField& flag = table.FieldByName(QString::fromLatin1(name));
        wasSet = wasSet || flag.AsBoolean();
        if (flag.AsBoolean())
            flag.SetAsBoolean(false);
    }
    if (wasSet)
        MOut(QStringLiteral("Bauteilaufbau ") + Quoted(table.FieldByName(QStringLiteral("Bauteilname")).AsString()) +
                 QStringLiteral(": Tauwasseranfall, Cwirk ud TAV können nicht berechnet werden, da ein pauschaler "
                                "R-Wert eingetragen wurde."),
             moHint);
}

void TTabellenRegeln::WbrueckenBeforePost(TMemTable& table)
{
    if (!table.IsTwin())
        m_dienste.WbrueckenTabelleChange(table, nullptr);
    CheckUniqueName(table);
    const TMemTable* flaechen = m_doc.VariantTableByTag(m_doc.AktiveVariante, tagFlaechen);
    const TField& zone = table.FieldByName(QStringLiteral("Zone"));
    const TRowRef element = flaechen && !zone.IsNull() ? RowWithID(*flaechen, zone.AsInteger()) : TRowRef();
    if (!element.IsValid())
        Refuse(QStringLiteral("Bitte wählen Sie für die Wärmebrücke ein zugehöriges Bauteil aus!"));
    table.FieldByName(QStringLiteral("Zone innen")).SetValue(element.Value(QStringLiteral("Zone innen")));
    table.FieldByName(QStringLiteral("Zone aussen")).SetValue(element.Value(QStringLiteral("Zone aussen")));
}

void TTabellenRegeln::FensterBeforePost(TMemTable& table)
{
    const int v = m_doc.AktiveVariante;
    if (!table.IsTwin()) {
        TField& flaeche = table.FieldByName(QStringLiteral("Flaeche"));
        if (table.FieldByName(QStringLiteral("UseStandardUw")).AsBoolean() && m_fenster.AufbauFlaecheVisible() &&
            flaeche.IsNull()) {
            TDecimalSeparatorScope comma(QLatin1Char(','));
            double value = 1;
            if (!TryStrToFloat(m_fenster.AufbauFlaecheText(), value))
                value = 1;
            flaeche.SetAsFloat(value);
        }
        auto write = [&table](const char* name, double value) {
            TField& field = table.FieldByName(QString::fromLatin1(name));
            if (std::abs(field.AsFloat() - value) > 1e-5) {
                TDetachedChange quiet(field);
                field.SetAsFloat(value);
            }
        };
        write("Rahmenanteil", m_dienste.CalcRA(v, table));
        write("Paneelanteil", m_dienste.CalcPA(v, table));
        write("Uw", m_dienste.CalcUW2(v, table));
        TField& ftyp = table.FieldByName(QStringLiteral("FTyp"));
        switch (IntOf(table, QStringLiteral("ENEVFenestrationType"))) {
        case 0: ftyp.SetAsInteger(0); break;
        case 1:
        case 2:
        case 3: ftyp.SetAsInteger(2); break;
        case 4: ftyp.SetAsInteger(1); break;
        case 5: ftyp.SetAsInteger(3); break;
        default: break;
        }
    }
    CheckUniqueName(table);
    const TMemTable* flaechen = m_doc.VariantTableByTag(v, tagFlaechen);
    const TRowRef element = flaechen ? RowWithID(*flaechen, IntOf(table, QStringLiteral("BauteilNr"))) : TRowRef();
    if (!element.IsValid() || table.FieldByName(QStringLiteral("BauteilNr")).IsNull())
        Refuse(QStringLiteral("Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"));
    table.FieldByName(QStringLiteral("Zone Von")).SetValue(element.Value(QStringLiteral("Zone innen")));
    table.FieldByName(QStringLiteral("Zone Zu")).SetValue(element.Value(QStringLiteral("Zone aussen")));
    table.FieldByName(QStringLiteral("Ausrichtung")).SetValue(element.Value(QStringLiteral("Ausrichtung")));
    table.FieldByName(QStringLiteral("Neigung")).SetValue(element.Value(QStringLiteral("Neigung")));
}

void TTabellenRegeln::BeleuchtungBeforePost(TMemTable& table)
{
    if (IsCalcTwin(table) || IntOf(table, QStringLiteral("OperationMode")) != 3)
        return;
    const TMemTable* rooms = m_doc.VariantTableByTag(m_doc.AktiveVariante, tagRoom);
    const TRowRef room = rooms ? RowWithID(*rooms, IntOf(table, QStringLiteral("RoomID"))) : TRowRef();
    if (room.IsValid())
        table.FieldByName(QStringLiteral("Zone")).SetValue(room.Value(QStringLiteral("Zone")));
}

void TTabellenRegeln::FAufbauBeforePost(TMemTable& table)
{
    if (!table.IsTwin()) {
        TField& gtot = table.FieldByName(QStringLiteral("gtot"));
        const double value = m_dienste.Calcgtot(m_doc.AktiveVariante, table);
        TDetachedChange quiet(gtot);
        gtot.SetAsFloat(value);
    }
    CheckUniqueName(table);
}

// --- Before delete --------------------------------------------------------------------------

void TTabellenRegeln::TabelleBeforeDelete(TMemTable& table)
{
    m_doc.PostProjectRows();
    // The project rows the deletion posts (a synchronisation default) belong to its step.
    const TProjektDokument::TUndoStep step(m_doc);
    const int v = m_doc.AktiveVariante;
    const int tag = table.Tag();

    if ((v > 0 || !HasVariants()) && (tag == tagFlaechen || tag == tagFenster || tag == tagWbruecken)) {
        const QList<int> ids = m_fenster.SelectedIDs(tag);
        if (ids.size() > 1) {
            if (AskYesNo(QStringLiteral("Sollen die markierten Einträge gelöscht werden?"),
                         QStringLiteral("Bestätigung")) == mrYes)
                MultipleDelete(table, ids);
            Abort();
        }
    }

    if (tag == tagEnergie) {
        const int typ = IntOf(table, QStringLiteral("Typ"));
        const int funktion = IntOf(table, QStringLiteral("Funktion"));
        const int subTyp = IntOf(table, QStringLiteral("SubTyp"));
        const bool companion = funktion == 6 && ((typ == 1 && QList<int>{1, 9, 19, 20, 21}.contains(subTyp)) ||
                                                 (typ == 3 && subTyp == 5));
        // A refused earlier delete must not leave its link for this one.
        DeleteConnectionID = companion ? IntOf(table, QStringLiteral("UID")) : 0;
        if (m_fenster.EnergieTab() == 0 && m_fenster.AutomaticCircuitFocused()) {
            ShowHint(QStringLiteral("Der Kreis \"regenerativ\" ist automatisch angelegt und kann nicht gelöscht werden."),
                     QStringLiteral("Hinweis"));
            Abort();
        }
        if (funktion == 1 || funktion == 2)
            DeleteCircuitComponents(table);
    }

    if (tag == tagZonen && v > 0)
        Refuse(QStringLiteral("Zonen können in Varianten nur geändert\n\raber nicht gelöscht werden!"));
    if ((tag == tagFlaechen || tag == tagFenster) && table.FieldByName(QStringLiteral("IsOwnedByRoom")).AsBoolean())
        Refuse((tag == tagFlaechen ? QStringLiteral("Das Bauteil") : QStringLiteral("Das Fenster")) +
               QStringLiteral(" gehört zu einem Raum und kann nicht gelöscht werden.\n\r"
                              "Bitte dieses Bauteil über den zugehörigen Raum bearbeiten."));

    const int id = IntOf(table, kID);
    if (tag == tagBeleuchtung) {
        if (TMemTable* flaechen = CalcTwin(tagFlaechen)) {
            TDetachedEvents quiet(*flaechen);
            while (flaechen->Locate(QStringLiteral("BeleuchtungID"), id)) {
                flaechen->Edit();
                flaechen->FieldByName(QStringLiteral("BeleuchtungID")).Clear();
                flaechen->Post();
            }
        }
    }
    m_doc.SetModified(true);
    DeletedName = table.FieldByName(DesignationField(tag)).AsString();
    DeletedID = id;
    if (tag == tagFlaechen || tag == tagFenster)
        DeletedBTNr = IntOf(table, QStringLiteral("BauteilNr"));
    if (tag == tagRoom)
        m_dienste.DeleteRoomElements(v, id);
    if (v == 0 && HasVariants())
        SyncDeletion(table);
}

void TTabellenRegeln::MultipleDelete(TMemTable& table, const QList<int>& ids)
{
    const int v = m_doc.AktiveVariante;
    const int tag = table.Tag();
    TMemTable* twin = CalcTwin(tag);
    if (!twin)
        return;
    DeleteIDList = ids;
    {
        TDetachedEvent<TDataSetNotify> quietBefore(twin->Events.BeforeDelete);
        TDetachedEvent<TDataSetNotify> quietAfter(twin->Events.AfterDelete);
        const TMemTable* rooms = m_doc.VariantTableByTag(v, tagRoom);
        for (int id : ids) {
            if (!twin->Locate(kID, id))
                continue;
            if ((tag == tagFlaechen || tag == tagFenster) &&
                twin->FieldByName(QStringLiteral("IsOwnedByRoom")).AsBoolean() &&
                HasRow(rooms, IntOf(*twin, QStringLiteral("RoomID")))) {
                ShowError((tag == tagFlaechen ? QStringLiteral("Das Bauteil ") : QStringLiteral("Das Fenster ")) +
                          Quoted(twin->FieldByName(QStringLiteral("Bauteilname")).AsString()) +
                          QStringLiteral(" gehört zu einem Raum und kann nicht gelöscht werden.\n\r"
                                         "Bitte dieses Bauteil über den zugehörigen Raum bearbeiten."));
                continue;
            }
            twin->Delete();
            m_doc.SetModified(true);
            if (tag == tagFlaechen)
                m_dienste.DeleteBTRechnung(v, id);
        }
    }
    for (int grid : {tagFlaechen, tagFenster, tagWbruecken})
        m_fenster.GridCheckFocusedRow(grid);
    // With the components: hosts of deleted windows and doors get their net area back.
    m_doc.CalcProjekt_Navigator(v, calcAll, true, calcLCAAll);
    const QString kind = tag == tagFlaechen ? QStringLiteral(" Bauteile gelöscht;")
                       : tag == tagFenster  ? QStringLiteral(" Fenster gelöscht;")
                                            : QStringLiteral(" Wärmebrücken gelöscht;");
    m_doc.PushUndoSnapshot(QString::number(ids.size()) + kind + QString::number(ids.last()));
}

void TTabellenRegeln::DeleteCircuitComponents(TMemTable& table)
{
    TMemTable* twin = CalcTwin(tagEnergie);
    if (!twin)
        return;
    const bool kreis = IntOf(table, QStringLiteral("Funktion")) == 1;
    const int id = IntOf(table, kID);
    const TFieldDefs& defs = table.Store().Fields();
    const int funktionField = defs.IndexOf(QStringLiteral("Funktion"));
    const int sbnrField = defs.IndexOf(QStringLiteral("SBNr"));
    const int idField = defs.IndexOf(kID);
    QList<int> components;
    for (const TRowRef& row : table.Store().AllRows())
        if (row.AsInteger(funktionField) > 2 && row.AsInteger(sbnrField) == id)
            components.append(int(row.AsInteger(idField)));
    if (components.isEmpty())
        return;
    const QString question = kreis
        ? QStringLiteral("Sollen auch alle Einträge (Übergaben, Leitungen usw.) in diesem Kreis gelöscht werden?")
        : QStringLiteral("Sollen auch alle Einträge (Speicher, Erzeuger usw.) in dieser Erzeugungseinheit gelöscht werden?");
    if (AskYesNo(question, QStringLiteral("Bestätigung")) != mrYes)
        Refuse(kreis ? QStringLiteral("Der Kreis kann nicht gelöscht werden,\r\nda dieser noch Einträge enthält.")
                     : QStringLiteral("Die Erzeugungseinheit kann nicht gelöscht werden,\r\nda diese noch Einträge enthält."));
    TDetachedEvents quiet(*twin);
    for (int component : components)
        if (twin->Locate(kID, component))
            twin->Delete();
}

void TTabellenRegeln::SyncDeletion(TMemTable& table)
{
    const int tag = table.Tag();
    TSyncMode mode = symNone;
    if (tag == tagZonen) {
        if (AskYesNo(QStringLiteral("Zonen werden immer in allen Varianten gelöscht.\r\n"
                                    "Sollen die Zonen wirklich gelöscht werden?"),
                     QStringLiteral("Bestätigung")) != mrYes)
            Abort();
        mode = symAll;
    } else if (m_doc.Optionen.SyncMode == 2) {
        mode = m_dienste.AskSyncMode(true, VarSyncArray);
    } else {
        mode = m_doc.Optionen.SyncMode == 3 ? symAll : symNone;
    }
    if (mode == symNone)
        return;
    const int id = IntOf(table, kID);
    for (const auto& [pos, nr] : VariantsOfList()) {
        if (mode != symAll && mode != symAllNoChange && !VarSyncArray[std::size_t(pos)])
            continue;
        TMemTable* other = m_doc.VariantTableByTag(nr, tag);
        if (!other)
            continue;
        // Other variants are written without the rules.
        TDetachedEvents quiet(*other);
        if (other->Locate(kID, id))
            other->Delete();
        if (tag == tagRoom)
            m_dienste.DeleteRoomElements(nr, id);
    }
}

// --- After cancel and after delete ---------------------------------------------------------

void TTabellenRegeln::TabelleAfterCancel(TMemTable& table)
{
    if (table.Tag() == tagEnergie)
        m_fenster.SetTypFunktionEnabled(false);
    if (TPrjTables2* set = m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)].get())
        if (TChangeLog* log = set->ChangeLogOf(table))
            log->CheckPoint();
}

void TTabellenRegeln::RecalcHostElement(int id)
{
    const int v = m_doc.AktiveVariante;
    TMemTable* twin = CalcTwin(tagFlaechen);
    if (!twin || !twin->Locate(kID, id))
        return;
    TDetachedEvents quiet(*twin);
    m_dienste.CalculateElementBuildUp(v, *twin);
    const double area = m_dienste.ReadBTRechnungElement(v, *twin);
    twin->Edit();
    twin->FieldByName(QStringLiteral("Anetto")).SetAsFloat(area);
    twin->Post();
}

void TTabellenRegeln::TabelleAfterDelete(TMemTable& table)
{
    const TProjektDokument::TUndoStep step(m_doc);
    const int v = m_doc.AktiveVariante;
    const int tag = table.Tag();
    QString kind;
    switch (tag) {
    case tagZonen: kind = QStringLiteral("Zone "); break;
    case tagBeleuchtung: kind = QStringLiteral("Beleuchtungsbereich "); break;
    case tagEnergie: kind = QStringLiteral("Technik "); break;
    case tagFlaechen: kind = QStringLiteral("Bauteil "); break;
    case tagFenster: kind = QStringLiteral("Fenster "); break;
    case tagWbruecken: kind = QStringLiteral("Wärmebrücke "); break;
    case tagRaum: kind = QStringLiteral("sommerlicher WS Raum "); break;
    case tagAufbau: kind = QStringLiteral("Bauteilaufbau "); break;
    case tagRoom: kind = QStringLiteral("Raum "); break;
    case tagFAufbau: kind = QStringLiteral("Fensteraufbau "); break;
    default: break;
    }
    const QString description =
        kind.isEmpty() ? QString() : kind + Quoted(DeletedName) + QStringLiteral(" gelöscht;") + QString::number(DeletedID);

    const TMemTable* flaechen = m_doc.VariantTableByTag(v, tagFlaechen);
    switch (tag) {
    case tagZonen:
        if (m_fenster.PageShown(psZonen))
            m_dienste.BuildZonenTree();
        break;
    case tagBeleuchtung:
        if (m_fenster.PageShown(psBeleuchtung))
            m_dienste.BuildBeleuchtungTree();
        break;
    case tagEnergie:
        if (m_fenster.PageShown(psTechnik))
            m_dienste.BuildEnergieTrees();
        break;
    case tagFlaechen:
        m_dienste.DeleteBTRechnung(v, DeletedID);
        if (DeletedBTNr > 0 && HasRow(flaechen, DeletedBTNr))
            RecalcHostElement(DeletedBTNr);
        m_fenster.GridCheckFocusedRow(tag);
        break;
    case tagFenster:
        if (HasRow(flaechen, DeletedBTNr))
            RecalcHostElement(DeletedBTNr);
        m_fenster.GridCheckFocusedRow(tag);
        break;
    case tagWbruecken:
    case tagRaum:
    case tagRoom: m_fenster.GridCheckFocusedRow(tag); break;
    case tagAufbau:
        m_dienste.CalcBauteile(v);
        m_fenster.GridCheckFocusedRow(tag);
        break;
    case tagFAufbau:
        m_fenster.GridCheckFocusedRow(tag);
        if (TPrjTables2* set = m_doc.PrjTabellen[std::size_t(v)].get()) {
            TTemporaryFilter only(set->QNGFPositions, QStringLiteral("AufbauID = ") + QString::number(DeletedID));
            DeleteAllVisible(set->QNGFPositions);
        }
        break;
    default: break;
    }

    if (tag == tagEnergie && DeleteConnectionID > 0) {
        if (TMemTable* twin = CalcTwin(tagEnergie)) {
            TDetachedEvents quiet(*twin);
            if (twin->Locate(kID, DeleteConnectionID)) {
                twin->Edit();
                twin->FieldByName(QStringLiteral("UID")).SetAsInteger(0);
                twin->Post();
            }
        }
    }
    DeleteConnectionID = 0;

    TabellenChange_CalcNavigator(m_doc, table, DeletedID, false, {});
    m_doc.PushUndoSnapshot(description);
}

// --- Life-cycle positions -------------------------------------------------------------------

void TTabellenRegeln::QNGPositionsTypChange(TField& field)
{
    TDetachedChange quiet(field);
    TMemTable& table = field.DataSet();
    for (const char* name : {"Faktor", "Einheit", "ND", "GUID"})
        table.FieldByName(QString::fromLatin1(name)).Clear();
    if (field.AsInteger() == 39)
        table.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("cf245137-445d-4a3c-c922-34c2f1ac106f"));
}

void TTabellenRegeln::QNGPositionsGUIDChange(TField& field)
{
    TDetachedChange quiet(field);
    if (!m_referenz || !m_referenz->QNGMaterialTabelle.HasStore())
        return;
    // The whole catalogue, whatever type filter an open process list has put on it.
    const TRowStore& processes = m_referenz->QNGMaterialTabelle.Store();
    const int guidField = processes.Fields().IndexOf(QStringLiteral("GUID"));
    const QString guid = field.AsString();
    for (const TRowRef& process : processes.AllRows())
        if (process.AsString(guidField).compare(guid, Qt::CaseInsensitive) == 0) {
            TMemTable& table = field.DataSet();
            table.FieldByName(QStringLiteral("Einheit")).SetValue(process.Value(QStringLiteral("Einheit")));
            table.FieldByName(QStringLiteral("ND")).SetValue(process.Value(QStringLiteral("ND")));
            return;
        }
}

void TTabellenRegeln::SyncQNGFPositions(int source, int dest, int aufbauID)
{
    // Copying a variant onto itself would first delete what it copies.
    if (source == dest || dest < 0 || dest >= VariantCount || !m_doc.PrjTabellen[std::size_t(dest)])
        return;
    const QString filter = QStringLiteral("AufbauID = ") + QString::number(aufbauID);
    TMemTable& target = m_doc.PrjTabellen[std::size_t(dest)]->QNGFPositions;
    {
        TTemporaryFilter only(target, filter);
        DeleteAllVisible(target);
    }
    if (source < 0 || source >= VariantCount || !m_doc.PrjTabellen[std::size_t(source)])
        return;
    TMemTable& from = m_doc.PrjTabellen[std::size_t(source)]->QNGFPositions;
    TTemporaryFilter only(from, filter);
    for (from.First(); !from.Eof(); from.Next())
        CopyRecord(&from, &target, false, QStringLiteral("A"));
}
