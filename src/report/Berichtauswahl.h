#pragma once
// Report selections: the rows of one variant's report definition saved as a file, loaded into
// any project, and the project's own defaults; the rules of the report page that do not need a
// window (the block tree, adding and removing rows, the variant choices of a row).
//
// A selection file is the report definition's CSV text (the table stream of the project file)
// with the rows of one variant sorted by SortOrder and without variant rows. Loading replaces
// the target variant's rows and gives every row a new identity; block names of older
// catalogues are brought up to date through the rename list "bchange.adt".

#include "model/ProjektDateiDienste.h"
#include "report/Bausteine.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class TMemTable;
class TProjektDokument;

// --- Selection files ---------------------------------------------------------------------------

// Writes the active variant's selection (variant rows dropped) to the file. Throws EFileError.
void SaveBerichtAuswahl(const TProjektDokument& doc, const QString& fileName);
// Replaces the selection of variant V (0: master data) by the file's rows and marks the project
// modified. A file that cannot be read or does not parse throws EFileError and leaves the
// selection as it was.
void LoadBerichtAuswahl(TProjektDokument& doc, const QString& fileName, int variante);
// Applies the rename list of the folder ("bchange.adt"; a missing list renames nothing) to the
// active variant's selection.
void RenameBerichtBausteine(TProjektDokument& doc, const QString& resPath);
// Applies old=new lines in their order to one name: "A=B" then "B=C" makes A into C.
QString RenamedBaustein(const QString& name, const QStringList& lines);

// The user's own default selection for the master data ("bervor3.sel") or a variant
// ("bervor2.sel"): written into the user's configuration folder.
QString BerichtVorgabeZiel(int aktiveVariante);
// The default to read: the user's own, else the shipped one; empty when neither exists.
QString BerichtVorgabeQuelle(const QString& name);

// The names (without ".sel") of the selection files in the folder, sorted.
QStringList GespeicherteAuswahlen(const QString& selPath);

// The project window's side: the defaults and the rename list around the page "Bericht".
class TBerichtauswahl : public IBerichtVorgaben {
public:
    // Whether the report page is the page shown; without one it never is.
    std::function<bool()> SeiteAktiv;
    // "als Vorgabe speichern": ticked, the next SaveBerichtVorgabe writes the default and unticks it.
    bool VorgabeSpeichern = false;
    std::function<void()> VorgabeGespeichert;
    // The page's buttons follow the selection after a load.
    std::function<void()> Geaendert;

    void SaveBerichtVorgabe(TProjektDokument& doc) override;
    void RenameBerichtBausteine(TProjektDokument& doc) override;
    // Into the active variant.
    void LoadBerichtAuswahl(TProjektDokument& doc, const QString& fileName) override;
};

// --- Rules of the report page ---------------------------------------------------------------

struct TBausteinKnoten {
    QString Caption;
    TBausteinIcon Typ = icText;
    bool NurVarianten = false;  // drawn with the overlay: valid for variants only
};

struct TBausteinGruppe {
    QString Caption;  // "Formulare", "Textbausteine", "Grafiken", "Tabellen", "Varianten"
    TBausteinIcon Typ = icText;
    QVector<TBausteinKnoten> Kinder;
};

// The source tree: the forms (Typ 3), text modules, charts and tables valid for the project
// kind (and, in a variant, for variants), the variants while the master data is active; groups
// and children sorted by caption.
QVector<TBausteinGruppe> BausteinBaum(const TBausteinKontext& k, int aktiveVariante, const QStringList& variantenListe);

// The table of contents exists once: in any variant's selection.
bool HatInhaltsverzeichnis(const TProjektDokument& doc);
// Appends a block to the active variant's selection: false (nothing changed) for the table of
// contents when one exists. A variant node carries that variant's number in Variante.
bool AddBerichtBaustein(TProjektDokument& doc, const TBausteinKnoten& knoten);
// "Datei einfügen": an empty text, or the error message ("Fehler") and nothing added.
QString AddBerichtDatei(TProjektDokument& doc, const QString& path);
// Deletes the rows with these identities; the project is marked modified.
void RemoveBerichtRows(TProjektDokument& doc, const QList<qint64>& ids);
// Deletes the active variant's whole selection.
void ClearBerichtVariante(TProjektDokument& doc);

// The items of a row's variant column: (number, list entry). Looked up silently for the master
// data and for variants.
QVector<QPair<QVariant, QString>> BerichtVariantenItems(const TProjektDokument& doc, const TBausteinKontext& k,
                                                        const QString& baustein, int variante);

// The starting bits of the format dialog: the row's Format when set, else the catalogue's.
quint16 StartFormat(const QVariant& rowFormat, quint16 katalogFormat);
// What the dialog stores: the four boxes' bits, page number and count dropped.
quint16 FormatErgebnis(bool inhalt, bool neuVor, bool neuNach, bool ueberschrift);
