#pragma once
// The systems assistant's wizard: thirteen pages that collect the answers. The page order, the
// enabling rules and the checks come from the core; the form only shows them.

#include "services/AnlagenAssistent.h"

#include <QDialog>
#include <QVector>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TProjektDokument;

struct TAssiFormQuelle {
    bool wohngebaeude = false;
    bool nwgVereinfacht = false;  // the simplified procedure offers no cooling
    TAnlagenLeer leer;
    QVector<QPair<int, QString>> zonen;  // the variant's zones: ID and name
    // Where components may lie: the zones and the two external ones ("Unbeheizt (extern)",
    // "Beheizt (extern)").
    QVector<QPair<int, QString>> orte;
    const TMemTable* energie = nullptr;  // the rows the lookups list
};

class TfrmAnlagenAssistent2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAnlagenAssistent2(const TAssiFormQuelle& quelle, QWidget* parent = nullptr);

    TAnlagenAntworten Antworten() const;
    int Seite() const;
    QStackedWidget* Pages() const { return m_pages; }
    QPushButton* WeiterButton() const { return m_weiter; }
    QPushButton* ZurueckButton() const { return m_zurueck; }
    // "Abbruch" on every page, "Fertig" on "Exit".
    QPushButton* CloseButton() const { return m_close; }

    void Weiter();
    void Zurueck();

private:
    QWidget* Seite(int nr, const QString& titel, const QString& text);
    QButtonGroup* Auswahl(QWidget* page, const char* name, const QStringList& items, int standard);
    QListWidget* ZonenListe(QWidget* page, const char* name);
    QComboBox* Lookup(QWidget* page, const char* name, int tag);
    QCheckBox* Check(QWidget* page, const char* name, const QString& text);
    void Zeige(int seite);
    void Blaettern(bool vorwaerts);
    void Freigeben();
    void KomponenteGeprueft(bool einheit, bool checked);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TAssiFormQuelle m_q;
    QStackedWidget* m_pages = nullptr;
    QPushButton *m_weiter = nullptr, *m_zurueck = nullptr, *m_close = nullptr;
    QButtonGroup *m_modus = nullptr, *m_bestand = nullptr, *m_hKreis = nullptr, *m_hFlaechen = nullptr,
                 *m_hErzeuger = nullptr, *m_twKreis = nullptr, *m_twErzeuger = nullptr, *m_befeuchtungArt = nullptr,
                 *m_kKreis = nullptr, *m_kUebergabe = nullptr, *m_kErzeuger = nullptr;
    QCheckBox *m_einheit = nullptr, *m_kreis = nullptr, *m_einrohr = nullptr, *m_hybrid = nullptr,
              *m_puffer = nullptr, *m_solar = nullptr, *m_zirkulation = nullptr, *m_wrg = nullptr,
              *m_befeuchtung = nullptr, *m_heizregister = nullptr, *m_kuehlregister = nullptr,
              *m_speicher = nullptr;
    QLineEdit *m_einheitName = nullptr, *m_kreisName = nullptr, *m_pvFlaeche = nullptr, *m_pvKapazitaet = nullptr;
    QComboBox *m_eehZone = nullptr, *m_eekZone = nullptr, *m_hRLTEinheit = nullptr, *m_hKEinheit = nullptr,
              *m_energietraeger = nullptr, *m_wpArt = nullptr, *m_solarTW = nullptr, *m_twKessel = nullptr,
              *m_twWP = nullptr, *m_dampfArt = nullptr, *m_rltHKreis = nullptr, *m_rltKKreis = nullptr,
              *m_kRLTEinheit = nullptr, *m_kDirekt = nullptr, *m_kIndirekt = nullptr, *m_kKompression = nullptr,
              *m_pvAusrichtung = nullptr, *m_pvNeigung = nullptr;
    QListWidget *m_hZonen = nullptr, *m_twZonen = nullptr, *m_rltZonen = nullptr, *m_kZonen = nullptr;
    QSpinBox* m_pvModule = nullptr;
    QLabel* m_lblNoKAndRLT = nullptr;
};

// Runs the assistant on the document's active variant: prepares, shows the form, writes the
// rows when it was finished with "Fertig" and completes the run in every case. rebuildTrees
// runs with result 1. The result of the form (1 "Fertig", 3 "Abbruch", 0 close box).
int RunAnlagenAssistent(QWidget* parent, TProjektDokument& doc, std::function<void()> rebuildTrees);
