#pragma once
// A headless project with a real kernel building for the calculation steps: the master data's
// tables, its variant row with a usable building geometry, and recorded messages.

#include "calc/KernelGebaeude.h"
#include "calc/KernelTabellen.h"
#include "calc/RechenSchritte.h"
#include "kernel/Navigator.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// The kernel tables of the resource folder, read once.
inline std::shared_ptr<k18599::MethodParameters> ShippedKernelTables()
{
    static const auto tables = LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"));
    return tables;
}

using TFieldValues = std::initializer_list<std::pair<const char*, QVariant>>;

class TGebaeudetypFenster : public IRechenFenster {
public:
    QString GebaeudetypNWGText() const override { return text; }
    QString text = QStringLiteral("Bürogebäude");
};

struct TRechenProjekt {
    // external: the new project of a window, filled instead of a document of its own; its
    // messages then stay with the window's sink.
    explicit TRechenProjekt(TPrjMode mode, TProjektDokument* external = nullptr)
        : own(external ? nullptr : std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString())),
          doc(external ? *external : *own),
          navigator(k18599::TKernelNavigator::Create()),
          steps(doc, *navigator, gebaeude, &fenster)
    {
        // The shipped carrier figures, which every kernel building of the demand modes needs.
        navigator->SetMethodParameters(ShippedKernelTables());
        if (own)
            doc.NewProject();
        TMemTable& z = Tables().ZonenTabelle;
        z.First();
        while (z.RecordCount() > 0)
            z.Delete();
        // The wind shielding of the free mode has no public figure: the tests type their own.
        Variant({{"hg", 2.75}, {"LK", 20.0}, {"Bk", 10.0}, {"NG", 2}, {"Ewind", 0.07}, {"Fwind", 15.0}});
        if (own)
            SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
    }
    ~TRechenProjekt()
    {
        if (own)
            SetMOutSink(nullptr);
    }

    TPrjTables2& Tables() { return *doc.PrjTabellen[0]; }
    static void Set(TMemTable& t, TFieldValues values)
    {
        TProjektDokument::KbmEdit(t);
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromLatin1(name)).SetValue(value);
        t.Post();
    }
    // The current row again with a value past the field's checks (NaN, a number beyond its
    // range), as only a damaged file could have brought it in before opening refused such files.
    static void Unchecked(TMemTable& t, const char* field, const QVariant& value)
    {
        QVector<QVariant> values = t.CurrentRecord().StoredValues();
        values[t.FieldIndex(QString::fromLatin1(field))] = value;
        t.Delete();
        t.Store().LoadRow(values);
    }
    // Appends a row of that ID with the values.
    static void Row(TMemTable& t, int id, TFieldValues values)
    {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromLatin1(name)).SetValue(value);
        t.Post();
    }
    void Variant(TFieldValues values)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        v.Locate(QStringLiteral("Nr"), 0);
        Set(v, values);
    }
    // The same past the fields' checks, as a project opened read-only with its file's values
    // holds them (a storey height outside the entry's range).
    void VariantUnchecked(TFieldValues values)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        for (const auto& [name, value] : values) {
            v.Locate(QStringLiteral("Nr"), 0);
            Unchecked(v, name, value);
        }
    }
    void Projekt(TFieldValues values) { Set(doc.PTabellen->ProjektTabelle, values); }
    void Projekt2(TFieldValues values) { Set(doc.PTabellen->ProjektTabelle2, values); }

    // A zone row; the values follow the defaults of its kind of project.
    int AddZone(const QString& name, TFieldValues values = {})
    {
        TMemTable& z = Tables().ZonenTabelle;
        const int id = nextId++;
        z.Append();
        z.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        z.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        z.Post();
        if (doc.PrjMode == prjNWG)
            Set(z, {{"StaticSystem", 1}, {"UserProfile", "n01_SingleOffice"}, {"ANGF", 100.0},
                    {"LVolumen", 250.0}, {"Volumen", 300.0}});
        else
            Set(z, {{"StaticSystem", 1}, {"VentilationType", 4}, {"UserProfile", "w01_ResidentialBuilding_EFH"},
                    {"ANGF", 150.0}, {"Wohnflaeche", 120.0}, {"Volumen", 500.0}});
        Set(z, values);
        return id;
    }
    void Zone(int id, TFieldValues values)
    {
        TMemTable& z = Tables().ZonenTabelle;
        z.Locate(QStringLiteral("ID"), id);
        Set(z, values);
    }
    void AddRoom(int zone, TFieldValues values)
    {
        TMemTable& r = Tables().RoomTabelle;
        r.Append();
        r.FieldByName(QStringLiteral("ID")).SetAsInteger(nextId++);
        r.FieldByName(QStringLiteral("Zone")).SetAsInteger(zone);
        r.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Raum %1").arg(nextId));
        r.Post();
        Set(r, values);
    }

    // The text of the ECalcException or EGUIException the call raised; empty when none.
    static QString Failure(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const ECalcException& e) {
            return QStringLiteral("calc: ") + e.Message();
        } catch (const EGUIException& e) {
            return QStringLiteral("gui: ") + e.Message();
        }
        return {};
    }
    QString Prepare() { return Failure([this] { steps.CalcPreparation(0); }); }
    // Preparation and zones; the first failure's text.
    QString Run()
    {
        return Failure([this] {
            steps.CalcPreparation(0);
            steps.CalcZones(0);
        });
    }
    k18599::DIN18599Building& Building() { return *gebaeude.m_Building[0]; }
    k18599::P0Zone& KernelZone(int id) { return *Building().GetZone("z_" + std::to_string(id)); }
    TPZDaten18599& Record(int id) { return doc.PPersistentData[0].ZDaten[std::size_t(doc.GetZDatenIndex(0, id))]; }
    bool HasMessage(const QString& part) const
    {
        for (const QString& m : messages)
            if (m.contains(part))
                return true;
        return false;
    }

    std::unique_ptr<TProjektDokument> own;
    TProjektDokument& doc;
    std::unique_ptr<k18599::TKernelNavigator> navigator;
    TKernelGebaeude gebaeude;
    TGebaeudetypFenster fenster;
    TRechenSchritte steps;
    QStringList messages;
    int nextId = 10;
};
