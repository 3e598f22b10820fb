#pragma once
// The systems assistant without its window: the answers of its pages, which page follows which,
// which inputs are enabled, the checks of the PV page, and the writer that appends a complete
// chain of systems rows (or the reference technology) to a variant's systems table. The form
// only collects the answers; the project window prepares the run and completes it.

#include "platform/db/MemTable.h"

#include <QString>
#include <QVector>
#include <functional>

class TProjektDokument;

// The pages of the wizard in page-book order.
enum TAssiSeite {
    asEintrag = 0,
    asBestand = 1,
    asKomponenten = 2,
    asHKreis = 3,
    asHEEH = 4,
    asTWKreis = 5,
    asTWEEH = 6,
    asRLTKreis = 7,
    asRLTEEH = 8,
    asKKreis = 9,
    asKEEH = 10,
    asPV = 11,
    asExit = 12,
    AssiSeitenAnzahl = 13
};

// The modes of the first page in item order.
enum TAssiModus { amHeizung = 0, amTW = 1, amRLT = 2, amKuehlung = 3, amReferenz = 4, amPV = 5 };

// Result of the form: finished with "Fertig", or left.
constexpr int AssiFertig = 1;
constexpr int AssiAbbruch = 3;

// Which types the variant already has rows of.
struct TAnlagenLeer {
    bool ETWIsEmpty = true;   // Typ 1
    bool ERLTIsEmpty = true;  // Typ 2
    bool EHIsEmpty = true;    // Typ 3
    bool EKIsEmpty = true;    // Typ 4
    bool EPVIsEmpty = true;   // Typ 5
    bool Leer(int typ) const;
};
TAnlagenLeer AnlagenLeer(const TMemTable& energie);

// The systems Typ a mode writes (3, 1, 2, 4, 0 for the reference technology, 5).
int AssiTyp(int modus);
// "H", "TW", "RLT" ("WLA" in residential projects), "K"; empty for the other modes.
QString AssiModusName(int modus, bool wohngebaeude);
// The names of the types in the deletion question, by Typ 1..5.
QString AssiTypName(int typ);
QString AssiLoeschFrage(int typ);

// Everything the pages ask. Items are numbered as the page lists them, from 0.
struct TAnlagenAntworten {
    int modus = amHeizung;
    bool loeschen = false;  // "Die bestehenden Eingaben sollen vollständig gelöscht werden."
    // Components page.
    bool einheit = false, kreis = false;
    QString einheitName, kreisName;
    // The one-record table of lookups; 0 where nothing was chosen.
    int EEHZone = 0, EEKZone = 0, IDHKreisRLT = 0, IDKKreisRLT = 0, IDErzeugerTW = 0, IDSolarTW = 0, DampfArt = 0;
    // "H Kreis": 0 water-fed room heating, 1 electric, 2 ventilation heating coil, 3 absorption chiller.
    int hKreis = 0;
    int hFlaechen = 0;  // 0 free surfaces, 1 integrated
    bool einrohr = false;
    QVector<int> hZonen;
    // "H EEH": 0..3 boilers, 4 biomass, 5 district heating, 6 electric direct, 7 heat pump.
    int hErzeuger = 7;
    int energietraeger = 1;  // 0 "Heizöl EL", 1 "Erdgas H", 2 "Flüssiggas"
    int wpArt = 1;           // 0 air, 1 brine, 2 water
    bool hybrid = false;
    bool puffer = false;
    bool solarHeizung = false;
    // "TW Kreis": 0 "Gebäudezentral", 1 "Wohnungszentral", 2 "Raumzentral".
    int twKreis = 0;
    bool zirkulation = false;
    QVector<int> twZonen;
    // "TW EEH": the six generator choices.
    int twErzeuger = 0;
    // "RLT Kreis" and "RLT EEH".
    QVector<int> rltZonen;
    bool wrg = false, befeuchtung = false;
    int befeuchtungArt = 0;  // 0 steam, 1 water
    bool heizregister = false, kuehlregister = false;
    // "K Kreis": 0 coil circuit, 1 air conditioners; transfer 0 direct, 1 indirect, with their kinds.
    int kKreis = 0;
    int kUebergabe = 0;
    int kDirekt = 0, kIndirekt = 0;
    QVector<int> kZonen;
    // "K EEH": 0 compression (0 water-cooled, 1 air-cooled, 2 room air conditioner), 1 absorption.
    int kErzeuger = 0;
    int kKompression = 0;
    // "PV".
    int pvModule = 0;
    double pvFlaeche = 0;
    int pvAusrichtung = 5;  // 1 "N" .. 9 "hori."
    int pvNeigung = 30;
    bool pvSpeicher = false;
    double pvKapazitaet = 0;
};

// --- Navigation ----------------------------------------------------------------------------

int AssiNaechsteSeite(int seite, const TAnlagenAntworten& a, const TAnlagenLeer& leer);
int AssiVorherigeSeite(int seite, const TAnlagenAntworten& a, const TAnlagenLeer& leer);
// The message that keeps the PV page, empty when it may be left in that direction.
QString AssiPVFehler(const TAnlagenAntworten& a, bool vorwaerts);

// --- Enabling rules ------------------------------------------------------------------------

struct TAssiFreigaben {
    bool einheitName = false, kreisName = false;
    // "H Kreis"
    bool hZonen = false, hFlaechen = false, einrohr = false, hRLTEinheit = false, hKEinheit = false;
    // "H EEH"
    bool energietraeger = false, puffer = false, wpArt = false, hybrid = false, solarTW = false;
    // "TW Kreis" and "TW EEH"
    bool zirkulation = false, twKessel = false, twWaermepumpe = false;
    // "RLT EEH"
    bool befeuchtungsArt = false, dampfArt = false, heizregisterKreis = false, kuehlregisterKreis = false;
    // "K Kreis" and "K EEH"
    bool kUebergabe = false, kDirekt = false, kIndirekt = false, kZonen = false, kRLTEinheit = false;
    bool kKompression = false;
};
TAssiFreigaben AssiFreigaben(const TAnlagenAntworten& a);

// Checking "Erzeugungseinheit" or "Kreis" fills an empty name with the mode name and
// " - Erzeugungseinheit" or " - Kreis"; true when the name edit takes the focus.
bool AssiKomponenteGeprueft(TAnlagenAntworten& a, bool einheit, bool checked, bool wohngebaeude);

// --- Writing the rows ----------------------------------------------------------------------

// The name a new row gets: N when no row is named N; otherwise the existing row becomes
// N + " 1" and the new name is N + " " + k for the smallest free k from 2.
QString UniqueAnlagenName(TMemTable& energie, const QString& name);

struct TAssiZiel {
    TMemTable* energie = nullptr;      // the variant's systems table
    const TMemTable* zonen = nullptr;  // its zone table; the current row gives the ventilation type
    bool wohngebaeude = false;
    int anzWE = 1;  // dwellings of the project
    // Gives a new row its ID when the table's new-row rule does not.
    std::function<int()> newId;
};

class TAnlagenSchreiber {
public:
    explicit TAnlagenSchreiber(TAssiZiel ziel);
    // Writes the rows of the answers' mode (the reference technology empties the table first).
    // A type with rows is deleted after the deletion question when "vollständig gelöscht" was
    // chosen.
    void Schreibe(const TAnlagenAntworten& a);
    void Referenztechnik(const TAnlagenAntworten& a);
    // Asks the deletion question of the type and deletes its rows on Yes; true when deleted.
    bool DeleteType(int typ);

    // The real zones (ID from 4) heated by static systems (StaticSystem 1 or 3), by ID.
    QVector<int> BeheizteZonen() const;

private:
    struct TWert {
        const char* feld;
        QVariant wert;
    };
    int Zeile(const QString& name, int typ, int funktion, int subTyp, std::initializer_list<TWert> werte,
              bool plain = false);
    void Setze(int id, std::initializer_list<TWert> werte);
    QString Name(const QString& edit, const QString& standard) const;
    QString ZonenName(int zone) const;
    QVector<int> RealeZonen() const;
    int ZonenWert(int zone, const char* feld) const;
    static QString ZonenListe(const QVector<int>& zonen);
    int Zone(const TAnlagenAntworten& a) const { return a.EEHZone; }
    bool Vorhanden(int id) const;

    void Heizung(const TAnlagenAntworten& a);
    void Trinkwarmwasser(const TAnlagenAntworten& a);
    void Lueftung(const TAnlagenAntworten& a);
    void Kuehlung(const TAnlagenAntworten& a);
    void PV(const TAnlagenAntworten& a);
    void Verteilungen(int typ, int kreis, const QStringList& namen, const QString& zonenListeV,
                      const QString& zonenListe);

    TAssiZiel m_z;
    int m_baujahr = 0;  // the reference technology's construction year of every row
};

// Preparation and completion of a run on the document's active variant: the table controls are
// disabled and the systems table's post handlers detached for the life of the object; the
// completion runs however the run ends. With result 1 it rebuilds the trees and calculates the
// variant's systems again.
class TAnlagenAssistentLauf {
public:
    explicit TAnlagenAssistentLauf(TProjektDokument& doc, std::function<void()> rebuildTrees = {});
    ~TAnlagenAssistentLauf();
    TAnlagenAssistentLauf(const TAnlagenAssistentLauf&) = delete;
    TAnlagenAssistentLauf& operator=(const TAnlagenAssistentLauf&) = delete;

    TAnlagenLeer Leer() const { return m_leer; }
    void SetErgebnis(int result) { m_ergebnis = result; }
    TAssiZiel Ziel() const;

private:
    TProjektDokument& m_doc;
    std::function<void()> m_rebuild;
    TDataSetNotify m_beforePost, m_afterPost;
    TAnlagenLeer m_leer;
    int m_ergebnis = AssiAbbruch;
};
