#pragma once
// The reference box of the kernel's balance tests as a residential variant of two storeys in
// free mode, with its component records written directly.

#include "RechenSchritteFixture.h"

#include "../kernel/TestKlimaT1.h"
#include "calc/GebaeudeSchritt.h"
#include "model/Referenztabellen.h"

#include <tuple>

// The box 10 × 10 × 6 m of two storeys in free mode: four walls with a window each, a flat roof
// and a slab on ground, lump-sum bridges 0,05 W/(m²K), n50 1,0 measured, e 0,07, and a direct-electric heater.
struct TBox : TRechenProjekt {
    explicit TBox(float wallU = 0.28f, TProjektDokument* external = nullptr) : TRechenProjekt(prjWG, external)
    {
        Projekt({{"Modus", int(modeFree)}});
        Variant({{"Ewind", 0.07}, {"Fwind", 15.0}, {"DKategorie", 5}, {"n50", 1.0}, {"NG", 2}});
        // A variant without systems rows is refused; the box is heated by a central direct-electric
        // heater in its generation unit.
        TMemTable& technik = Tables().EnergieTabelle;
        const int unit = nextId++;
        for (const auto& [id, funktion, subTyp, name] :
             {std::tuple{unit, 2, 1, "Erzeugungseinheit"}, std::tuple{nextId++, 6, 6, "Elektroheizung"}}) {
            technik.Append();
            technik.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            technik.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
            technik.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
            technik.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
            technik.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
            if (funktion == 6) {
                technik.FieldByName(QStringLiteral("SBNr")).SetAsInteger(unit);
                technik.FieldByName(QStringLiteral("I1")).SetAsInteger(1);
            }
            technik.Post();
        }
        typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
        typen.Open();
        for (const auto& [nr, name] : {std::pair{1, "Außenwand"}, std::pair{4, "Dach gegen Außenluft"},
                                       std::pair{19, "Bodenplatte ohne Keller"}}) {
            typen.Append();
            typen.FieldByName(QStringLiteral("Nr.")).SetAsInteger(nr);
            typen.FieldByName(QStringLiteral("Bauteiltyp")).SetAsString(QString::fromUtf8(name));
            typen.FieldByName(QStringLiteral("EnEV09Type")).SetAsInteger(nr);
            typen.Post();
        }
        zone = AddZone(QStringLiteral("Wohnen"), {{"ANGF", 160.0}, {"Volumen", 600.0}, {"WBZuschlag", 2},
                                                  {"BBoden", 5.0}});
        // The heater reaches the zone through a circuit with radiators, so the box draws its
        // electricity.
        const int circuit = nextId++;
        Row(technik, circuit, {{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "Raumheizung"},
                               {"W1", 55.0}, {"W2", 45.0}, {"I5", 2}, {"EEH1ID", unit}, {"EEH1D", 100.0}});
        Row(technik, nextId++, {{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", circuit},
                                {"Bezeichnung", QString::fromUtf8("Heizkörper")}, {"Zone", zone},
                                {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
        const int wall = Aufbau("Wand", 1, 0.5);
        const int roof = Aufbau("Dach", 4, 0.8);
        const int slab = Aufbau("Bodenplatte", 19, 0.5);
        const int glazing = Append(Tables().CalcFAufbauTabelle, "Zweifach",
                                   {{"G", 0.6}, {"tD65", 0.7}, {"ENEVGlazingType", 0}});
        struct Wall { const char* name; int orientation; float net, window; };
        for (const Wall w : {Wall{"Süd", 1, 48, 12}, Wall{"Ost", 4, 56, 4}, Wall{"West", 5, 56, 4},
                             Wall{"Nord", 8, 56, 4}}) {
            const int e = Element(w.name, wall, 0, {{"Neigung", 90.0}, {"Ausrichtung", w.orientation}},
                                  Opaque(w.net, wallU, 40));
            const int f = Append(Tables().CalcFensterTabelle, w.name, {{"BauteilNr", e}, {"AufbauID", glazing},
                                                                       {"Flaeche", w.window}, {"Uw", 1.3}});
            TBTDaten window;
            window.ID = f, window.AufbauID = glazing, window.Name = QString::fromUtf8(w.name);
            window.Flaeche = w.window, window.UWert = 1.3f, window.Gf = 0.60f, window.f = 0.7f, window.Fv = 1.0f;
            window.tD65 = 0.7f, window.z = 1;
            doc.PPersistentData[0].BTRechnung.push_back(window);
        }
        Element("Dach", roof, 0, {{"Neigung", 0.0}, {"Ausrichtung", 0}}, Opaque(100, 0.20f, 20));
        TBTDaten ground = Opaque(100, 0.35f, 37.6f);
        ground.Aa = 0, ground.Abstrahl = 0;
        Element("Bodenplatte", slab, 1, {{"Neigung", 0.0}, {"Ausrichtung", 0}}, ground);
    }

    int Append(TMemTable& t, const char* name, TFieldValues values)
    {
        const int id = nextId++;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QString::fromUtf8(name));
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        return id;
    }
    int Aufbau(const char* name, int typ, double absorption)
    {
        return Append(Tables().CalcAufbauTabelle, name, {{"Bauteiltyp", typ}, {"Absorption", absorption}});
    }
    // The record of an opaque element toward outside air: ε 0,9, R_se 0,04 m²K/W.
    static TBTDaten Opaque(float area, float u, float ceffi)
    {
        TBTDaten d;
        d.Flaeche = area, d.UWert = u, d.Ceffi = ceffi, d.Abstrahl = 0.9f, d.Aa = 0.04f, d.z = 1;
        return d;
    }
    int Element(const char* name, int aufbau, int outer, TFieldValues values, TBTDaten record)
    {
        const int id = Append(Tables().CalcFlaechenTabelle, name,
                              {{"AufbauID", aufbau}, {"Zone innen", zone}, {"Zone aussen", outer},
                               {"Flaeche", record.Flaeche}});
        Set(Tables().CalcFlaechenTabelle, values);
        record.ID = id, record.AufbauID = aufbau, record.Name = QString::fromUtf8(name);
        doc.PPersistentData[0].BTRechnung.push_back(record);
        return id;
    }

    // Zones and envelope into a fresh kernel building; the first failure's text.
    QString Steps()
    {
        return Failure([this] {
            steps.CalcPreparation(0);
            steps.CalcZones(0);
            TGebaeudeSchritt(doc, gebaeude, &typen, steps.Modus).CalcBuilding(0);
        });
    }
    double AnnualDemand() { return Building().GetNetEnergyResults().Heating().Annual(); }

    // Every demand of the zone records covered, as the systems step records a fully supplied zone.
    static void CoverDemands(TProjektDokument& doc, int aVar)
    {
        TPPersistentData& data = doc.PPersistentData[std::size_t(aVar)];
        for (TPZDaten18599& z : data.ZDaten) {
            z.CoverWarmWater = z.HasWarmWater ? 100 : 0;
            z.CoverStaticHeating = z.HasStaticHeating ? 100 : 0;
            z.CoverStaticCooling = z.HasStaticCooling ? 100 : 0;
            z.CoverAir = z.HasAirHeating || z.HasAirCooling ? 100 : 0;
        }
    }

    TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    int zone = 0;
};

