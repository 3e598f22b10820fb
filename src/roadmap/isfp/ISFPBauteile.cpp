#include "roadmap/isfp/ISFPBauteile.h"

#include "certificate/XmlText.h"
#include "model/BTDaten.h"
#include "model/Projekttabellen2.h"

namespace {

QString L(const char* text) { return QString::fromUtf8(text); }

void Add(TXmlElement parent, const char* name, const QString& value) { parent.AddElement(L(name)).SetText(value); }

// Looks a row up without leaving the table's cursor moved.
struct TRowLook {
    TMemTable& t;
    TBookmark mark;
    explicit TRowLook(TMemTable& table) : t(table), mark(table.GetBookmark()) {}
    ~TRowLook() { t.GotoBookmark(mark); }
    bool Find(const char* field, int value) { return t.Active() && t.Locate(L(field), value); }
};

// The target U-value and the explanation of the component with the identity in the target.
struct TZiel {
    bool found = false;
    double u = 0;
    QString comment;
};

TZiel OpakZiel(TPrjTables2* ziel, int id)
{
    TZiel z;
    if (!ziel)
        return z;
    TRowLook flaechen(ziel->CalcFlaechenTabelle);
    if (!flaechen.Find("ID", id))
        return z;
    z.found = true;
    z.comment = ziel->CalcFlaechenTabelle.FieldByName(L("Comment")).AsString();
    const int aufbau = ziel->CalcFlaechenTabelle.FieldByName(L("AufbauID")).AsInteger();
    TRowLook aufbauten(ziel->CalcAufbauTabelle);
    if (aufbauten.Find("ID", aufbau))
        z.u = ziel->CalcAufbauTabelle.FieldByName(L("UWert")).AsFloat();
    return z;
}

TZiel FensterZiel(TPrjTables2* ziel, int id)
{
    TZiel z;
    if (!ziel)
        return z;
    TMemTable& fenster = ziel->CalcFensterTabelle;
    TRowLook look(fenster);
    if (!look.Find("ID", id))
        return z;
    z.found = true;
    z.comment = fenster.FieldByName(L("Comment")).AsString();
    z.u = fenster.FieldByName(L("Uw")).AsFloat();
    if (fenster.FieldByName(L("UseStandardUw")).AsBoolean()) {
        z.u = 0;
        TRowLook aufbau(ziel->CalcFAufbauTabelle);
        if (aufbau.Find("ID", fenster.FieldByName(L("AufbauID")).AsInteger()))
            z.u = ziel->CalcFAufbauTabelle.FieldByName(L("Uw")).AsFloat();
    }
    return z;
}

void Explanation(TXmlElement item, const TZiel& z, double kfw)
{
    if (z.found && z.u > kfw + 0.0001)
        Add(item, "erlaeuterung_sanierungsvorschlag_nicht_moeglich",
            QString::fromUtf8(LimitUtf8Text(240, z.comment, true, false)));
}

}  // namespace

const char* ISFPOpakCode(int type)
{
    switch (type) {
    case 1: case 2: return "BA_AW";
    case 3: return "BA_W_ERDE";
    case 6: case 20: case 21: case 22: return "BA_W_UNBEHEIZT";
    case 8: return "BA_W_UNBEHEIZT_DACH";
    case 10: case 19: return "BA_BODEN";
    case 15: case 18: case 23: return "BA_BODEN_UNBEHEIZT";
    case 11: case 25: return "BA_BODEN_AUSSENLUFT";
    case 4: case 9: case 13: case 14: case 28: case 29: return "BA_DACH";
    case 12: return "BA_DACH_ABDICHTUNG";
    case 16: case 17: return "BA_DACH_UNBEHEIZT";
    case 24: case 26: case 27: return "BA_AUSSENTUER";
    default: return "BA_SONSTIGE";
    }
}

const char* ISFPFensterCode(int type)
{
    switch (type) {
    case 0: case 3: return "BA_FENSTER";
    case 1: return "BA_DACHFENSTER";
    case 2: return "BA_GLASDACH";
    default: return "BA_SONSTIGE";
    }
}

void WriteISFPEnvelopeComponents(TXmlElement parent, const TISFPBauteileEingabe& in)
{
    if (!in.Bauteile)
        return;
    auto clean = [](const QString& s) { return QString::fromUtf8(CleanUtf8Text(s)); };
    for (const TBTDaten& b : *in.Bauteile) {
        if (b.Typ != btOpak || b.Qt <= 0.001f)
            continue;
        TXmlElement item = parent.AddElement(L("item"));
        Add(item, "art", L(ISFPOpakCode(b.BTTyp)));
        Add(item, "name", clean(b.Name));
        Add(item, "flaeche", FormatFixed(b.Flaeche, 2));
        Add(item, "uwert_ist", FormatFixed(b.UWert, 3));
        // A type the catalogue lacks has no limits; its explanation is never asked for.
        double kfw = 1e9;
        if (in.BauteilTypen && in.BauteilTypen->Active()) {
            const TRowId row = in.BauteilTypen->Lookup(L("Nr."), {b.BTTyp});
            if (row != NoRow) {
                TMemTable& typen = const_cast<TMemTable&>(*in.BauteilTypen);
                TRowLook look(typen);
                look.Find("Nr.", b.BTTyp);
                double enev = typen.FieldByName(L("fiSFP_EnEV")).AsFloat();
                kfw = typen.FieldByName(L("fiSFP_KfW")).AsFloat();
                if (in.Denkmal) {
                    enev = 0;
                    if (b.BTTyp == 1 || b.BTTyp == 2)
                        kfw = 0.45;
                }
                Add(item, "maxUwert_enev", FormatFixed(enev, 3));
                Add(item, "maxUwert_kfw", FormatFixed(kfw, 3));
            }
        }
        const TZiel z = OpakZiel(in.Ziel, b.ID);
        Add(item, "uwert_ziel", FormatFixed(z.u, 3));
        Explanation(item, z, kfw);
    }
    static const double limits[4][2] = {{1.3, 0.95}, {1.4, 1.0}, {2.0, 1.6}, {1.5, 1.3}};
    for (const TBTDaten& b : *in.Bauteile) {
        if (b.Typ != btTransparent)
            continue;
        TXmlElement item = parent.AddElement(L("item"));
        Add(item, "art", L(ISFPFensterCode(b.BTTyp)));
        Add(item, "name", clean(b.Name));
        Add(item, "flaeche", FormatFixed(b.Flaeche, 2));
        Add(item, "uwert_ist", FormatFixed(b.UWert, 3));
        double kfw = 1e9;
        if (in.Denkmal) {
            kfw = 1.4;
            Add(item, "maxUwert_kfw", FormatFixed(kfw, 3));
        } else if (b.BTTyp >= 0 && b.BTTyp <= 3) {
            kfw = limits[b.BTTyp][1];
            Add(item, "maxUwert_enev", FormatFixed(limits[b.BTTyp][0], 3));
            Add(item, "maxUwert_kfw", FormatFixed(kfw, 3));
        }
        const TZiel z = FensterZiel(in.Ziel, b.ID);
        Add(item, "uwert_ziel", FormatFixed(z.u, 3));
        Explanation(item, z, kfw);
    }
}
