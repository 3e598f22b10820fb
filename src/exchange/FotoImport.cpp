#include "exchange/FotoImport.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/xml/SafeXmlReader.h"

#include <QHash>
#include <exception>
#include <vector>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

int IdOf(const TXmlReadNode& node)
{
    bool ok = false;
    const int id = node.Attribute(S("ID")).trimmed().toInt(&ok);
    if (!ok)
        EConvertError::Throw(S("Im Element \"%1\" (Zeile %2) steht keine gültige Zahl: \"%3\".")
                                 .arg(node.Name(), QString::number(node.Line()), node.Attribute(S("ID"))));
    return id;
}

int Ausrichtung(const QString& text)
{
    static const QHash<QString, int> codes = {{S("n"), 8}, {S("no"), 7}, {S("o"), 4}, {S("so"), 2},
                                              {S("s"), 1}, {S("sw"), 3}, {S("w"), 5}, {S("nw"), 6}};
    return codes.value(text.toLower(), 9);
}

// Rows of a table by their ID.
class TIdIndex {
public:
    explicit TIdIndex(TMemTable& table) : m_table(table)
    {
        const int id = table.FieldIndex(S("ID"));
        for (const TRowRef& r : table.Rows(rsAllRows))
            m_rows.insert(int(r.AsInteger(id)), r.Id());
    }
    bool Contains(int id) const { return m_rows.contains(id); }
    bool Goto(int id) { return m_rows.contains(id) && m_table.GotoBookmark(m_rows.value(id)); }
    void Add(int id) { m_rows.insert(id, m_table.CurrentRowId()); }

private:
    TMemTable& m_table;
    QHash<int, TRowId> m_rows;
};

struct TKopf {
    const char* attribute;
    const char* field;
    bool variante = false;
    bool tolerant = false;  // a year that is no number is left out
};

const TKopf Kopf[] = {
    {"prjNummer", "ID"},          {"prjBezeichnung", "Projektbezeichnung"},
    {"prjAktenzeichen", "Aktenzeichen"}, {"prjDatum", "Ers_Datum"},
    {"prjBearbeiter", "Bearbeiter"}, {"objGebaeudeteil", "Gebaeudeteil"},
    {"objAnzWohneinheiten", "AnzWE"}, {"objStrasse", "Straße"},
    {"objPlz", "PLZ"},            {"objOrt", "Ort"},
    {"objBaujahr", "Baujahr", false, true}, {"objBaujahrheizung", "BjAnlage", false, true},
    {"objBaujahrklima", "BJKlima", false, true}, {"objHoeheVollgeschoss", "hg", true},
    {"objCharlaenge", "LK", true}, {"objCharbreite", "Bk", true},
    {"objHnf", "HNF"},            {"objNf", "NF"},
    {"objBgf", "BGF"},            {"objFlurnummer", "Flurnummer"},
    {"objGemarkung", "Gemarkung"}, {"bhAnrede", "BHAnrede"},
    {"bhVorname", "BHVorname"},   {"bhName", "BHName"},
    {"bhFirma", "BHBüro"},        {"bhStrasse", "BHStraße"},
    {"bhPlz", "BHPLZ"},           {"bhOrt", "BHOrt"},
    {"bhTelefon", "BHTelefon"},   {"bhFax", "BHFax"},
    {"bhEmail", "BHEMail"},
};

void Header(TProjektDokument& doc, const TXmlReadNode& root)
{
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    TMemTable& varianten = doc.PTabellen->VariantenTabelle;
    if (varianten.Active() && !varianten.IsEmpty() && !varianten.Locate(S("Nr"), 0))
        varianten.First();
    for (const TKopf& k : Kopf) {
        TMemTable& table = k.variante ? varianten : projekt;
        const QString text = root.Attribute(QString::fromLatin1(k.attribute));
        if (!table.Active() || table.IsEmpty() || text.isEmpty())
            continue;
        TField& field = table.FieldByName(S(k.field));
        if (!field.IsNull() && !field.AsString().isEmpty())
            continue;
        TProjektDokument::KbmEdit(table);
        try {
            field.SetAsString(text);
        } catch (const EBaseException&) {
            if (!k.tolerant)
                throw;
        }
    }
    for (TMemTable* table : {&projekt, &varianten})
        if (table->State() == dsEdit)
            table->Post();
}

}  // namespace

int FotoZonenID(int id) { return id == 2 ? 5 : id == 3 ? 1000000 : id; }

TFotoZaehler FotoImport(TProjektDokument& doc, const QString& fileName, const TSkAuswahl& auswahl)
{
    TFotoZaehler z;
    if (!doc.PrjTabellen[0])
        return z;
    const TSafeXmlDocument file = TSafeXmlDocument::ReadFile(fileName);
    const TXmlReadNode root = file.Root();
    if (root.IsNull())
        return z;
    TPrjTables2& set = *doc.PrjTabellen[0];
    TMemTable& zonen = set.CalcZonenTabelle;
    TMemTable& flaechen = set.CalcFlaechenTabelle;
    TMemTable& fenster = set.CalcFensterTabelle;
    for (TMemTable* t : {&zonen, &flaechen, &fenster})
        t->CheckBrowseMode();
    TIdIndex zonenIdx(zonen), flaechenIdx(flaechen), fensterIdx(fenster);

    // The tree: one node per entry of the file, in file order.
    TSkAngebot angebot;
    QList<TXmlReadNode> zoneNodes = root.Children();
    for (const TXmlReadNode& zn : zoneNodes) {
        const int zi = int(angebot.knoten.size());
        angebot.knoten.push_back({-1, skZone, S("Zone: ") + zn.Attribute(S("Bezeichnung")), {}, {}, {}, {}, zn.Attribute(S("ID")),
                                  zonenIdx.Contains(FotoZonenID(zn.Attribute(S("ID")).toInt())), false});
        for (const TXmlReadNode& en : zn.Children()) {
            const int ei = int(angebot.knoten.size());
            angebot.knoten.push_back({zi, skBauteil, S("Bauteil: ") + en.Attribute(S("Bezeichnung")), {}, {}, {}, {},
                                      en.Attribute(S("ID")), flaechenIdx.Contains(en.Attribute(S("ID")).toInt()), false});
            for (const TXmlReadNode& wn : en.Children())
                angebot.knoten.push_back({ei, skOeffnung, S("Fenster: ") + wn.Attribute(S("Bezeichnung")), {}, {}, {}, {},
                                          wn.Attribute(S("ID")), fensterIdx.Contains(wn.Attribute(S("ID")).toInt()),
                                          false});
        }
    }
    std::vector<bool> checked(angebot.knoten.size(), true);
    TSkOptionen optionen;
    if (!auswahl || !auswahl(angebot, checked, optionen))
        return z;
    checked.resize(angebot.knoten.size(), false);
    z.importiert = true;

    struct TZaehlerEnde {
        TProjektDokument& doc;
        // Rows keep the file's identities: new rows of the project must come after them.
        ~TZaehlerEnde()
        {
            try {
                doc.EnsureIdCounter();
            } catch (...) {
            }
        }
    } ende{doc};

    // A value the file gives in no readable form stops the import with its message: the row it
    // was writing goes back, so the tables are left in a state the window can go on with.
    struct TOffeneZeilen {
        std::vector<TMemTable*> tables;
        int exceptions = std::uncaught_exceptions();
        ~TOffeneZeilen()
        {
            if (std::uncaught_exceptions() <= exceptions)
                return;
            for (TMemTable* t : tables)
                if (t->State() == dsEdit || t->State() == dsInsert) {
                    try {
                        t->Cancel();
                    } catch (...) {
                    }
                }
        }
    } offen{{&zonen, &flaechen, &fenster, &doc.PTabellen->ProjektTabelle, &doc.PTabellen->VariantenTabelle}};

    Header(doc, root);
    const bool replace = optionen.replace;
    const double rahmen = doc.Optionen.Aenderung ? 40 : 30;
    std::size_t node = 0;
    for (const TXmlReadNode& zn : zoneNodes) {
        const bool zoneChecked = checked[node++];
        const QList<TXmlReadNode> elements = zn.Children();
        int zid = FotoZonenID(IdOf(zn));
        const QString zname = zn.Attribute(S("Bezeichnung"));
        bool exists = zonenIdx.Contains(zid);
        if (!exists) {
            const int name = zonen.FieldIndex(S("Bezeichnung"));
            const int id = zonen.FieldIndex(S("ID"));
            for (const TRowRef& r : zonen.Rows(rsAllRows))
                if (!zname.isEmpty() && r.AsString(name) == zname) {
                    zid = int(r.AsInteger(id));
                    exists = true;
                    break;
                }
        }
        if ((exists && replace && zoneChecked) || (!exists && (zoneChecked || !elements.isEmpty()))) {
            if (exists) {
                zonenIdx.Goto(zid);
                zonen.Edit();
            } else {
                zonen.Append();
                ++z.zonen;
            }
            zonen.FieldByName(S("ID")).SetAsInteger(zid);
            zonen.FieldByName(S("Bezeichnung")).SetAsString(zname);
            zonen.Post();
            if (!exists)
                zonenIdx.Add(zid);
        }
        for (const TXmlReadNode& en : elements) {
            const bool elementChecked = checked[node++];
            const QList<TXmlReadNode> windows = en.Children();
            const int eid = IdOf(en);
            const bool eexists = flaechenIdx.Contains(eid);
            double neigung = 90;
            if (!TryStrToFloat(en.Attribute(S("Neigung")), neigung))
                neigung = 90;
            const int ausrichtung = Ausrichtung(en.Attribute(S("Orientierung")));
            if ((eexists && replace && elementChecked) || (!eexists && (elementChecked || !windows.isEmpty()))) {
                if (eexists) {
                    flaechenIdx.Goto(eid);
                    flaechen.Edit();
                } else {
                    flaechen.Append();
                    ++z.bauteile;
                }
                flaechen.FieldByName(S("ID")).SetAsInteger(eid);
                flaechen.FieldByName(S("Zone innen")).SetAsInteger(zid);
                flaechen.FieldByName(S("Zone aussen")).SetAsInteger(0);
                flaechen.FieldByName(S("Bauteilname")).SetAsString(en.Attribute(S("Bezeichnung")));
                flaechen.FieldByName(S("Flaeche")).SetAsString(en.Attribute(S("Flaeche")));
                flaechen.FieldByName(S("Neigung")).SetAsFloat(neigung);
                flaechen.FieldByName(S("Ausrichtung")).SetAsInteger(ausrichtung);
                flaechen.Post();
                if (!eexists)
                    flaechenIdx.Add(eid);
            }
            for (const TXmlReadNode& wn : windows) {
                const bool windowChecked = checked[node++];
                const int wid = IdOf(wn);
                const bool wexists = fensterIdx.Contains(wid);
                if ((wexists && !replace) || !windowChecked)
                    continue;
                if (wexists) {
                    fensterIdx.Goto(wid);
                    fenster.Edit();
                } else {
                    fenster.Append();
                    ++z.fenster;
                }
                fenster.FieldByName(S("ID")).SetAsInteger(wid);
                fenster.FieldByName(S("Zone Von")).SetAsInteger(zid);
                fenster.FieldByName(S("BauteilNr")).SetAsInteger(eid);
                fenster.FieldByName(S("Bauteilname")).SetAsString(wn.Attribute(S("Bezeichnung")));
                fenster.FieldByName(S("Flaeche")).SetAsString(wn.Attribute(S("Flaeche")));
                if (!wn.Attribute(S("Faktor")).trimmed().isEmpty())
                    fenster.FieldByName(S("Faktor")).SetAsString(wn.Attribute(S("Faktor")));
                fenster.FieldByName(S("Neigung")).SetAsFloat(neigung);
                fenster.FieldByName(S("Ausrichtung")).SetAsInteger(ausrichtung);
                fenster.FieldByName(S("Uw")).SetAsFloat(1.3);
                fenster.FieldByName(S("Rahmenanteil")).SetAsFloat(rahmen);
                fenster.Post();
                if (!wexists)
                    fensterIdx.Add(wid);
            }
        }
    }
    return z;
}

QString FotoImportSummary(const TFotoZaehler& z)
{
    return S("Es wurden %1 neue Zonen, %2 neue Bauteile und %3 neue Fenster angelegt.")
        .arg(z.zonen)
        .arg(z.bauteile)
        .arg(z.fenster);
}
