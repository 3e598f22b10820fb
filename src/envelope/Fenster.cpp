#include "envelope/Fenster.h"

#include "envelope/BauteilRechnung.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <algorithm>
#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

double num(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
int integer(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
bool flag(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && !f->IsNull() && f->AsBoolean();
}
QString text(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f ? f->AsString() : QString();
}
TField& field(TMemTable& t, const char* name) { return t.FieldByName(S(name)); }

// Writes a field with its change handler put aside, so the program's own value asks nothing.
void writeQuiet(TMemTable& t, const char* name, const QVariant& value)
{
    TField& f = field(t, name);
    TDetachedChange quiet(f);
    f.SetValue(value);
}

// A filter of the program's own for a block; the view gets its filter back on every exit.
class TFilterScope {
public:
    TFilterScope(TMemTable& table, const QString& filter)
        : m_table(table), m_text(table.FilterText()), m_filtered(table.Filtered())
    {
        table.SetFilterText(filter);
        table.SetFiltered(true);
    }
    ~TFilterScope()
    {
        try {
            m_table.SetFilterText(m_text);
            m_table.SetFiltered(m_filtered);
        } catch (...) {
            m_table.SetFiltered(false);
        }
    }
    TFilterScope(const TFilterScope&) = delete;
    TFilterScope& operator=(const TFilterScope&) = delete;

private:
    TMemTable& m_table;
    QString m_text;
    bool m_filtered;
};

QString positionsOf(int aufbauID) { return QStringLiteral("AufbauID = ") + QString::number(aufbauID); }

// The heat loss of the window divided by its area, with the correction, rounded; the parts are
// held in single precision as the stored values are.
float uwOf(double a, double ra, double pa, double ug, double up, double uf, double psig, double psip, double lg,
           double lp, double dU)
{
    const float ap = float(pa * a / 100);
    const float af = float(ra * a / 100);
    const float ag = float(a - ap - af);
    const long double sum = (long double)ug * ag + (long double)up * ap + (long double)uf * af +
                            (long double)psig * lg + (long double)psip * lp;
    const float s = float(sum);
    float uw = float(s / a);
    uw = float(uw + dU);
    return RoundUw(uw);
}

bool sharesValid(double a, double ra, double pa) { return !(ra + pa > 100 || a < 0.000001); }

TPromptRequest question(const char* textUtf8)
{
    TPromptRequest ask;
    ask.caption = QStringLiteral("Bestätigung");
    ask.text = S(textUtf8);
    ask.type = mtConfirmation;
    ask.buttons = mbYesNo;
    // Without anyone to answer, the computed values stay.
    ask.defaultAnswer = mrNo;
    return ask;
}

const TStandardFenster kStandard[2] = {
    {1.82, 5.18, 4.94, 0.06, 0.06, 5.42, 4.46},
    {3.23, 7.08, 6.84, 0.06, 0.06, 7.32, 6.36},
};

}  // namespace

float RoundUw(float uw)
{
    // nearbyint rounds ties to even in the default rounding mode; the product is taken in double
    // so that the single-precision value decides (0.955f is 0.95499998).
    const double x = uw;
    return x >= 1 ? float(std::nearbyint(x * 10) / 10) : float(std::nearbyint(x * 100) / 100);
}

float CalcUW(TMemTable* t)
{
    if (!t)
        return 0;
    try {
        if (!flag(*t, "UwMemoUsed"))
            return float(num(*t, "Uw"));
        const QString name = text(*t, "Bauteilname");
        const double a = num(*t, "Flaeche"), ra = num(*t, "Rahmenanteil"), pa = num(*t, "Paneelanteil");
        if (!sharesValid(a, ra, pa)) {
            MOut(S("Fensteraufbau ") + name + S(": Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%."),
                 moWarning);
            return 0;
        }
        const double ug = num(*t, "Ug"), uf = num(*t, "Uf");
        // Single glazing and uninsulated metal frames lie well above 4, so the bounds are wider.
        if (ug < 0.3 || ug > 6.0) {
            MOut(S("Fensteraufbau ") + name + S(": Der Ug-Wert ist unplausibel!"), moWarning);
            return 0;
        }
        if (uf < 0.7 || uf > 7.0) {
            MOut(S("Fensteraufbau ") + name + S(": Der Uf-Wert ist unplausibel!"), moWarning);
            return 0;
        }
        return uwOf(a, ra, pa, ug, num(*t, "Up"), uf, num(*t, "Psig"), num(*t, "Psip"), num(*t, "lg"),
                    num(*t, "lp"), num(*t, "dU"));
    } catch (...) {
        return 0;
    }
}

float CalcUW2(TMemTable* f, TMemTable* b)
{
    if (!f || !b)
        return 0;
    try {
        const QString name = text(*f, "Bauteilname");
        const TField* id = f->FindField(QStringLiteral("AufbauID"));
        if (!id || id->IsNull() || !b->Locate(QStringLiteral("ID"), QVariantList{id->AsInteger()})) {
            MOut(S("Fenster ") + name + S(": Es wurde kein gültiger Aufbau zugeordnet."), moWarning);
            return 0;
        }
        if (!flag(*f, "UwMemoUsed"))
            return float(num(*f, "Uw"));
        const double a = num(*f, "Flaeche"), ra = num(*f, "Rahmenanteil"), pa = num(*f, "Paneelanteil");
        if (!sharesValid(a, ra, pa)) {
            MOut(S("Fenster ") + name + S(": Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%."), moWarning);
            return 0;
        }
        return uwOf(a, ra, pa, num(*b, "Ug"), num(*b, "Up"), num(*b, "Uf"), num(*b, "Psig"), num(*b, "Psip"),
                    num(*f, "lg"), num(*f, "lp"), num(*b, "dU"));
    } catch (...) {
        return 0;
    }
}

namespace {

float shareOf(const TMemTable* t, const char* used, const char* area, const char* share)
{
    if (!t)
        return 0;
    try {
        if (!flag(*t, used))
            return float(num(*t, share));
        const double a = num(*t, "Flaeche");
        if (a <= 0)
            return 0;
        return std::clamp(float(num(*t, area) / a * 100), 0.0f, 100.0f);
    } catch (...) {
        return 0;
    }
}

}  // namespace

float CalcRA(const TMemTable* t) { return shareOf(t, "RAMemoUsed", "RAFlaeche", "Rahmenanteil"); }
float CalcPA(const TMemTable* t) { return shareOf(t, "PAMemoUsed", "PAFlaeche", "Paneelanteil"); }

float Calcgtot(const TMemTable* t)
{
    if (!t)
        return 0;
    try {
        if (!flag(*t, "gMemoUsed"))
            return float(num(*t, "gtot"));
        const double taueB = num(*t, "taueB"), rhoeB = num(*t, "rhoeB");
        float tau = float(taueB), rho = float(rhoeB);
        if (integer(*t, "OpeningShading") == 1) {  // slats at 45°
            tau = float(0.65 * taueB + 0.15 * rhoeB);
            rho = float(rhoeB * (0.75 + 0.7 * taueB));
        }
        const double alpha = 1.0 - tau - rho;
        const double g = num(*t, "G"), ug = num(*t, "Ug");
        switch (integer(*t, "PosShading")) {
        case 0: {  // outside
            const double g1 = 5, g2 = 10;
            const float G = float(1 / (1 / ug + 1 / g1 + 1 / g2));
            return float(g * tau + alpha * G / g2 + (1 - g) * tau * G / g1);
        }
        case 1: {  // inside
            const double g2 = 30;
            const float G = float(1 / (1 / ug + 1 / g2));
            return float(g * (1 - g * rho - alpha * G / g2));
        }
        case 2: {  // between the panes
            const double g3 = 3;
            const float G = float(1 / (1 / ug + 1 / g3));
            return float(g * tau + g * ((1 - g) * rho + alpha) * G / g3);
        }
        default: return 0;
        }
    } catch (...) {
        return 0;
    }
}

const TStandardFenster* StandardFenster(int type) { return type == 0 || type == 1 ? &kStandard[type] : nullptr; }

// --- Dialog steps ---------------------------------------------------------------------------

void UFensterUwStep(TMemTable& b)
{
    if (!flag(b, "UwMemoUsed"))
        return;
    TProjektDokument::KbmEdit(b);
    const float x = CalcUW(&b);
    TDetachedChange quiet(field(b, "Uw"));
    if (x < 0.1f) {
        field(b, "UwMemoUsed").SetAsBoolean(false);
        field(b, "Uw").SetAsFloat(0);
    } else {
        field(b, "Uw").SetAsFloat(x);
    }
}

void UFensterRefresh(TMemTable& b)
{
    CalcAufbauRA(b);
    UFensterUwStep(b);
}

bool StandardFlaecheChange(TMemTable& b)
{
    const TStandardFenster* standard = StandardFenster(integer(b, "CalcFlaechenType"));
    if (standard) {
        if (flag(b, "MemoUsed") || flag(b, "BRMemoUsed") || flag(b, "FRMemoUsed") || flag(b, "AFMemoUsed")) {
            TPromptRequest ask;
            ask.caption = QStringLiteral("Hinweis");
            ask.text = S("Es sind Daten in die Flächenberechnung und ggf. weitere Felder eingetragen. Sollen diese "
                         "Daten gelöscht und mit den Werten des Standardfensters überschrieben werden?");
            ask.type = mtConfirmation;
            ask.buttons = mbYesNo;
            ask.defaultAnswer = mrNo;
            TProjektDokument::KbmEdit(b);
            if (Prompt().Ask(ask) != mrYes) {
                field(b, "CalcFlaechenType").SetAsInteger(2);
                return false;
            }
            for (const char* used : {"MemoUsed", "lgMemoUsed", "BRMemoUsed", "FRMemoUsed", "AFMemoUsed"})
                field(b, used).SetAsBoolean(false);
        }
        TProjektDokument::KbmEdit(b);
        writeQuiet(b, "Flaeche", standard->Flaeche);
        writeQuiet(b, "BRLaenge", standard->BRLaenge);
        writeQuiet(b, "FRLaenge", standard->FRLaenge);
        writeQuiet(b, "BBR", standard->BBR);
        writeQuiet(b, "BFR", standard->BFR);
        writeQuiet(b, "lAF", standard->lAF);
        writeQuiet(b, "lg", standard->lg);
    }
    UFensterRefresh(b);
    return true;
}

void UFenster2UwStep(TMemTable& f, TMemTable& b)
{
    TProjektDokument::KbmEdit(f);
    field(f, "UwMemoUsed").SetAsBoolean(true);
    const float x = CalcUW2(&f, &b);
    TDetachedChange quiet(field(f, "Uw"));
    if (x > 0.1f) {
        field(f, "Uw").SetAsFloat(x);
    } else {
        field(f, "UwMemoUsed").SetAsBoolean(false);
        field(f, "Uw").SetAsFloat(0);
    }
}

void GtotStep(TMemTable& b)
{
    TProjektDokument::KbmEdit(b);
    field(b, "gMemoUsed").SetAsBoolean(true);
    const float x = Calcgtot(&b);
    TDetachedChange quiet(field(b, "gtot"));
    if (x > 0.001f) {
        field(b, "gtot").SetAsFloat(x);
    } else {
        field(b, "gMemoUsed").SetAsBoolean(false);
        field(b, "gtot").SetAsFloat(0);
    }
}

// --- Catalogue categories -------------------------------------------------------------------

int FensterTypOfGlazing(int glazingType)
{
    switch (glazingType) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 5;
    case 3: return 7;
    case 4: return 8;
    case 5: return 1;
    default: return 0;
    }
}

int GlazingOfFensterTyp(int fensterTyp, int current)
{
    switch (fensterTyp) {
    case 4: return 1;
    case 5: return 2;
    case 7:
    case 8: return 3;
    default: return fensterTyp >= 0 && fensterTyp <= 8 ? 0 : current;
    }
}

QStringList FensterTypRoots(const TMemTable& types)
{
    constexpr int kLast = 100;
    QStringList roots;
    if (!types.HasStore())
        return roots;
    const int nr = types.FieldIndex(QStringLiteral("Nr"));
    const int name = types.FieldIndex(QStringLiteral("Typ"));
    if (nr < 0 || name < 0)
        return roots;
    for (const TRowRef& r : types.Rows(rsAllRows)) {
        const int n = int(r.AsInteger(nr));
        while (roots.size() < n && roots.size() < kLast)
            roots.append(QStringLiteral("Unbekannt"));
        if (roots.size() == n)
            roots.append(r.AsString(name));
    }
    return roots;
}

// --- TFensterRechnung -----------------------------------------------------------------------

TFensterRechnung::TFensterRechnung(TProjektDokument& doc, const TMemTable* qngMaterials)
    : m_doc(doc), m_qng(qngMaterials)
{
}

TPrjTables2* TFensterRechnung::SetOf(const TMemTable& table) const
{
    for (const auto& set : m_doc.PrjTabellen)
        if (set && (&table == &set->FensterTabelle || &table == &set->CalcFensterTabelle ||
                    &table == &set->FAufbauTabelle || &table == &set->CalcFAufbauTabelle))
            return set.get();
    return nullptr;
}

void TFensterRechnung::CalcFenster(int aVar, int aufbauID)
{
    if (aVar < 0 || aVar >= int(m_doc.PrjTabellen.size()) || !m_doc.PrjTabellen[std::size_t(aVar)])
        return;
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(aVar)];
    TMemTable& windows = set.CalcFensterTabelle;
    TMemTable& buildUps = set.CalcFAufbauTabelle;
    if (!buildUps.Locate(QStringLiteral("ID"), QVariantList{aufbauID})) {
        MOut(QStringLiteral("Interner Fehler: Aufbau in CalcFenster nicht gefunden"), moHint);
    } else {
        TBauteilRechnung records(m_doc, nullptr, nullptr);
        QList<int> ids;
        for (windows.First(); !windows.Eof(); windows.Next())
            if (integer(windows, "AufbauID") == aufbauID)
                ids << integer(windows, "ID");
        for (const int id : ids) {
            if (!windows.Locate(QStringLiteral("ID"), QVariantList{id}))
                continue;
            const float uw = CalcUW2(&windows, &buildUps);
            {
                TDetachedEvents quiet(windows);
                windows.Edit();
                writeQuiet(windows, "Uw", double(uw));
                windows.Post();
            }
            records.ReadFensterEntry(aVar, windows);
        }
    }
    // FensterTabelle shares the store with its twin, so its grid shows the new values already.
}

void TFensterRechnung::FAufbauChange(TField& aufbauID)
{
    TMemTable& f = aufbauID.DataSet();
    TPrjTables2* set = SetOf(f);
    if (!set)
        return;
    TDetachedChange quiet(field(f, "Uw"));
    TProjektDokument::KbmEdit(f);
    field(f, "Uw").SetAsFloat(CalcUW2(&f, &set->CalcFAufbauTabelle));
}

void TFensterRechnung::UwChange(TField& uw)
{
    TMemTable& f = uw.DataSet();
    if (!flag(f, "UwMemoUsed"))
        return;
    if (Prompt().Ask(question("Es sind Daten in die Berechnung von Uw eingetragen.\r\n"
                              "Sollen diese Daten wirklich gelöscht werden?")) == mrYes) {
        TDetachedChange lp(field(f, "lp")), lg(field(f, "lg")), pa(field(f, "Paneelanteil"));
        TProjektDokument::KbmEdit(f);
        field(f, "UwMemoUsed").SetAsBoolean(false);
        for (const char* name : {"lp", "lg", "Paneelanteil", "PAFlaeche", "lpMemo", "lgMemo", "PAMemo"})
            field(f, name).Clear();
        for (const char* name : {"lpMemoUsed", "lgMemoUsed", "PAMemoUsed"})
            field(f, name).SetAsBoolean(false);
        return;
    }
    if (TPrjTables2* set = SetOf(f))
        UFenster2UwStep(f, set->CalcFAufbauTabelle);
}

void TFensterRechnung::Uw2Change(TField& uw)
{
    TMemTable& b = uw.DataSet();
    if (!flag(b, "UwMemoUsed"))
        return;
    if (Prompt().Ask(question("Es sind Daten in die Berechnung von Uw eingetragen.\r\n"
                              "Sollen diese Daten ignoriert werden?")) == mrYes) {
        TProjektDokument::KbmEdit(b);
        field(b, "UwMemoUsed").SetAsBoolean(false);
        return;
    }
    UFensterUwStep(b);
}

void TFensterRechnung::GtotChange(TField& gtot)
{
    TMemTable& b = gtot.DataSet();
    if (!flag(b, "gMemoUsed"))
        return;
    if (Prompt().Ask(question("Es sind Daten in die Berechnung von gtot eingetragen.\r\n"
                              "Soll diese Daten wirklich gelöscht werden?")) == mrYes) {
        TProjektDokument::KbmEdit(b);
        field(b, "gMemoUsed").SetAsBoolean(false);
        for (const char* name : {"rhov", "rhovs", "rhoeB", "rhoeBs", "rhovB", "rhovBs", "taueB", "tauvB"})
            field(b, name).Clear();
        return;
    }
    GtotStep(b);
}

// --- Calculated life-cycle positions ------------------------------------------------------------

namespace {

struct TSlot {
    const char* guid;
    const char* nd;
    int typ;
};
// In the order the positions are added.
const TSlot kSlots[] = {
    {"LCAGlasGUID", "LCAGlasND", 22},     {"LCAFrame1GUID", "LCAFrame1ND", 24},
    {"LCAFrame2GUID", "LCAFrame2ND", 24}, {"LCASunprotectionGUID", "LCASunprotectionND", 23},
    {"LCABeschlagGuid", "LCABeschlagND", 25}, {"LCAFugeGUID", "LCAFugeND", 26},
};

}  // namespace

bool TFensterRechnung::AddQNGFPosition(TPrjTables2& set, TMemTable& b, const QString& guid, int typ, int nd,
                                       int mode, double faktor)
{
    if (!m_qng || !m_qng->HasStore())
        return false;
    const int guidField = m_qng->FieldIndex(QStringLiteral("GUID"));
    if (guidField < 0)
        return false;
    TRowRef material;
    for (const TRowRef& r : m_qng->Rows(rsAllRows))
        if (r.AsString(guidField).compare(guid, Qt::CaseInsensitive) == 0) {
            material = r;
            break;
        }
    if (!material.IsValid())
        return false;
    const int unit = m_qng->FieldIndex(QStringLiteral("Einheit"));
    const int life = m_qng->FieldIndex(QStringLiteral("ND"));
    TMemTable& p = set.QNGFPositions;
    p.Append();
    field(p, "ID").SetAsInteger(m_doc.GetNewID());
    field(p, "AufbauID").SetAsInteger(integer(b, "ID"));
    field(p, "Typ").SetAsInteger(typ);
    field(p, "GUID").SetAsString(guid);
    field(p, "Einheit").SetAsString(unit >= 0 ? material.AsString(unit) : QString());
    field(p, "ND").SetAsInteger(nd > 0 ? nd : (life >= 0 ? int(material.AsInteger(life)) : 0));
    field(p, "MassCalculationMode").SetAsInteger(mode);
    field(p, "Faktor").SetAsFloat(faktor);
    field(p, "IsCalculated").SetAsBoolean(true);
    p.Post();
    return true;
}

void TFensterRechnung::RegenerateLCAPositions(TPrjTables2& set, TMemTable& b)
{
    const int id = integer(b, "ID");
    QList<int> slotTypes;
    for (const TSlot& s : kSlots)
        if (!text(b, s.guid).isEmpty())
            slotTypes << s.typ;
    TMemTable& p = set.QNGFPositions;
    TFilterScope only(p, positionsOf(id));
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (p.First(); !p.Eof(); p.Next())
            if (flag(p, "IsCalculated") || slotTypes.contains(integer(p, "Typ"))) {
                p.Delete();
                deleted = true;
                break;
            }
    }

    const double a = num(b, "Flaeche"), ra = num(b, "Rahmenanteil"), pa = num(b, "Paneelanteil");
    double glas = a * (1 - (ra + pa) / 100), rahmen1 = num(b, "BRLaenge"), rahmen2 = num(b, "FRLaenge");
    double schutz = a, beschlag = integer(b, "LCAAnzBeschlag"), fuge = num(b, "lAF") * num(b, "LCAFugeFaktor");
    int mode = 1;
    if (integer(b, "CalcFlaechenType") < 2) {
        // A standard window counts per square metre of window.
        const auto perArea = [a](double value) { return a > 0 ? value / a : 0.0; };
        glas = 1;
        rahmen1 = perArea(rahmen1);
        rahmen2 = perArea(rahmen2);
        schutz = 1;
        fuge = perArea(fuge);
        mode = 0;
    }
    const double quantities[] = {glas, rahmen1, rahmen2, schutz, beschlag, fuge};
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const QString guid = text(b, kSlots[i].guid);
        if (!guid.isEmpty())
            AddQNGFPosition(set, b, guid, kSlots[i].typ, integer(b, kSlots[i].nd), mode, quantities[i]);
    }
}

// --- Catalogue transfers --------------------------------------------------------------------------

bool TFensterRechnung::FAufbauAblegen(TPrjTables2& set, TMemTable& b, TMemTable& db, TMemTable& dbPositions)
{
    if (Prompt().Ask(question("Soll die angegebene Verglasung\r\nin die Fenster-Datenbank übernommen werden?")) !=
        mrYes)
        return false;
    if (b.State() == dsEdit || b.State() == dsInsert)
        b.Post();
    if (text(b, "Bauteilname").trimmed().isEmpty()) {
        ShowError(S("Die Verglasung muss einen Namen haben!"));
        return false;
    }
    db.Append();
    field(db, "Fenster").SetAsString(text(b, "Bauteilname"));
    field(db, "Ug").SetAsFloat(num(b, "Ug"));
    field(db, "Uf").SetAsFloat(num(b, "Uf"));
    field(db, "g").SetAsFloat(num(b, "G"));
    field(db, "Psig").SetAsFloat(num(b, "Psig"));
    field(db, "Up").SetAsFloat(num(b, "Up"));
    field(db, "Psip").SetAsFloat(num(b, "Psip"));
    // The catalogue row has both columns; without them a build-up would lose its correction.
    field(db, "dU").SetAsFloat(num(b, "dU"));
    field(db, "tD65").SetAsFloat(num(b, "tD65"));
    field(db, "Typ").SetAsInteger(FensterTypOfGlazing(integer(b, "ENEVGlazingType")));
    db.Post();
    const QString guid = text(db, "GUID");

    TMemTable& p = set.QNGFPositions;
    TFilterScope only(p, positionsOf(integer(b, "ID")));
    for (p.First(); !p.Eof(); p.Next()) {
        dbPositions.Append();
        field(dbPositions, "AufbauGUID").SetAsString(guid);
        field(dbPositions, "GUID").SetAsString(text(p, "GUID"));
        field(dbPositions, "Einheit").SetAsString(text(p, "Einheit"));
        field(dbPositions, "Typ").SetAsInteger(integer(p, "Typ"));
        field(dbPositions, "ND").SetAsInteger(integer(p, "ND"));
        field(dbPositions, "Faktor").SetAsFloat(num(p, "Faktor"));
        field(dbPositions, "MassCalculationMode").SetAsInteger(integer(p, "MassCalculationMode"));
        dbPositions.Post();
    }
    return true;
}

bool TFensterRechnung::FAufbauHolen(TPrjTables2& set, TMemTable& b, const TMemTable& db, TMemTable& dbPositions)
{
    TProjektDokument::KbmEdit(b);
    writeQuiet(b, "Ug", num(db, "Ug"));
    writeQuiet(b, "Uf", num(db, "Uf"));
    writeQuiet(b, "Up", num(db, "Up"));
    writeQuiet(b, "G", num(db, "g"));
    writeQuiet(b, "Psig", num(db, "Psig"));
    writeQuiet(b, "Psip", num(db, "Psip"));
    writeQuiet(b, "dU", num(db, "dU"));
    field(b, "Bauteilname").SetAsString(text(db, "Fenster"));
    const int glazing = GlazingOfFensterTyp(integer(db, "Typ"), integer(b, "ENEVGlazingType"));
    field(b, "ENEVGlazingType").SetAsInteger(glazing);

    const QString guid = text(db, "GUID");
    struct TPosition {
        QString guid, einheit;
        int typ, nd, mode;
        double faktor;
    };
    QList<TPosition> positions;
    for (dbPositions.First(); !dbPositions.Eof(); dbPositions.Next())
        if (text(dbPositions, "AufbauGUID") == guid)
            positions.append({text(dbPositions, "GUID"), text(dbPositions, "Einheit"), integer(dbPositions, "Typ"),
                              integer(dbPositions, "ND"), integer(dbPositions, "MassCalculationMode"),
                              num(dbPositions, "Faktor")});
    if (positions.isEmpty())
        return false;
    const int id = integer(b, "ID");
    TMemTable& p = set.QNGFPositions;
    TFilterScope only(p, positionsOf(id));
    p.First();
    while (!p.IsEmpty())
        p.Delete();
    for (const TPosition& pos : positions) {
        p.Append();
        field(p, "ID").SetAsInteger(m_doc.GetNewID());
        field(p, "AufbauID").SetAsInteger(id);
        field(p, "GUID").SetAsString(pos.guid);
        field(p, "Typ").SetAsInteger(pos.typ);
        field(p, "Einheit").SetAsString(pos.einheit);
        field(p, "ND").SetAsInteger(pos.nd);
        field(p, "Faktor").SetAsFloat(pos.faktor);
        field(p, "MassCalculationMode").SetAsInteger(pos.mode);
        p.Post();
    }
    return true;
}
