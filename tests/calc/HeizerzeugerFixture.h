#pragma once
// A systems project with the heat generators registered. The generation-unit rows are
// transferred by a small stand-in that creates the kernel unit, so the generators can be tested
// on their own; carriers 1 to 22 get fixture names and factors.

#include "SystemsFixture.h"
#include "calc/systems/Heizerzeuger.h"
#include "kernel/HeatGenerators.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"

struct THeizProjekt : TSystemProjekt {
    THeizProjekt()
    {
        RegisterHeizerzeugerHandlers(handlers);
        handlers.Register(TSystemHandlers::FirstWalk, 3, 2, 1, [](TSystemWalk& w) {
            w.systems.HeatingUnits.Create("unitH_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
        });
        handlers.Register(TSystemHandlers::FirstWalk, 1, 2, 1, [](TSystemWalk& w) {
            w.systems.DHWUnits.Create("unitDHW_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
        });
        doc.strForValidIDElectrical = QStringLiteral("id_Electrical");
        saved = Energietraeger();
        for (int n = 1; n <= EnergietraegerAnzahl; ++n) {
            Energietraeger()[std::size_t(n)].Bezeichung = QStringLiteral("Träger %1").arg(n);
            Energietraeger()[std::size_t(n)].fp_Netz = n / 10.0;
        }
    }
    ~THeizProjekt() { Energietraeger() = saved; }

    // A heating generation unit (flow and return temperature as given, else the unit's standard).
    void Unit(int id, TSystemFelder more = {}) { Row(1, id, 3, 2, 1, QStringLiteral("Einheit"), more); }
    void DHWUnit(int id) { Row(1, id, 1, 2, 1, QStringLiteral("TW-Einheit")); }
    // A generator of unit 10 unless SBNr says otherwise.
    void Generator(int id, int subTyp, TSystemFelder more = {}, const QString& name = QStringLiteral("Erzeuger"))
    {
        Row(1, id, 3, 6, subTyp, name, {{"SBNr", 10}});
        TMemTable& t = Tables(1).EnergieTabelle;
        t.Locate(QStringLiteral("ID"), id);
        t.Edit();
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }

    k18599::Generator* Gen(const std::string& id, int unit = 10) const
    {
        k18599::GenerationUnit* u = systems.FindHeatingUnit("unitH_" + std::to_string(unit));
        return u ? u->Generators.Find(id) : nullptr;
    }
    template <typename T>
    T* As(const std::string& id, int unit = 10) const
    {
        return dynamic_cast<T*>(Gen(id, unit));
    }
    template <typename T>
    T* Type(const std::string& id) const
    {
        return systems.TypeObjects.FindAs<T>(id);
    }
    // The first generator block of the heating description whose heading begins so, from the
    // heading to its empty line.
    QStringList Block(const QString& heading = QStringLiteral("#F")) const
    {
        QStringList block;
        bool in = false;
        for (const QString& line : lists.HBerechnung) {
            if (line.startsWith(heading))
                in = true;
            if (in)
                block << line;
            if (in && line.isEmpty())
                break;
        }
        return block;
    }
    const TPCommonDaten& Results() const { return doc.PResultsData[1]; }
    const std::vector<THeizanlageDaten>& Records() const { return doc.PPersistentData[1].XMLHeizanlagenDaten; }
    // The heating record of a generator (an empty one when there is none).
    THeizanlageDaten Record(const QString& objectId) const
    {
        for (const THeizanlageDaten& r : Records())
            if (r.strObjectID == objectId)
                return r;
        return {};
    }
    const std::vector<TWarmwasseranlageDaten>& DHWRecords() const
    {
        return doc.PPersistentData[1].XMLWarmwasseranlagenDaten;
    }

    TEnergietraegerFeld saved;
};
