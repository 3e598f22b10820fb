#pragma once
// A headless project for the systems transfer: the master data and one variant "Neubau" with
// their systems and zone tables, a kernel building holding the zones the test adds, a small
// catalogue of component kinds and recorded messages.

#include "calc/systems/Dump.h"
#include "calc/systems/Energie.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <QFile>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The text of the ECalcException the call raised; empty when none.
inline QString CalcFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ECalcException& e) {
        return e.Message();
    }
    return {};
}

// A text against its reviewed copy in the fixtures (the file's path below the fixture folder);
// with TRV_WRITE_FIXTURES=1 the text is written there instead, for review.
inline void ExpectFixtureText(const QString& text, const QString& file)
{
    const QString path = QStringLiteral(TRV_FIXTURE_DIR) + file;
    if (qEnvironmentVariableIsSet("TRV_WRITE_FIXTURES")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(in.readAll()));
}

using TSystemFelder = std::initializer_list<std::pair<const char*, QVariant>>;

struct TSystemProjekt {
    explicit TSystemProjekt(TPrjMode mode = prjWG) : doc(mode, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        doc.VariantenListe.append(QStringLiteral("Neubau"));
        doc.VarIndexListe.append(QStringLiteral("Neubau=1/Variante"));
        doc.OpenVarianteTables(1);
        for (int v : {0, 1}) {
            TMemTable& z = Tables(v).ZonenTabelle;
            z.First();
            while (z.RecordCount() > 0)
                z.Delete();
        }
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
    }
    ~TSystemProjekt() { SetMOutSink(nullptr); }

    TPrjTables2& Tables(int v) { return *doc.PrjTabellen[std::size_t(v)]; }

    // A zone row of the variant, in the kernel building too unless told otherwise.
    void AddZone(int v, int id, const QString& name, bool inKernel = true)
    {
        TMemTable& z = Tables(v).ZonenTabelle;
        z.Append();
        z.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        z.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        z.Post();
        if (inKernel)
            building.AddZone("z_" + std::to_string(id), name.toStdString());
        TPZDaten18599 record;
        record.ID = id;
        doc.PPersistentData[std::size_t(v)].ZDaten.push_back(record);
    }

    // A systems row; the fields not given keep their defaults.
    void Row(int v, int id, int typ, int funktion, int subTyp, const QString& name, TSystemFelder more = {})
    {
        TMemTable& t = Tables(v).EnergieTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        t.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }

    // Catalogue rows as the reference files hold them.
    static void Load(TMemTable& table, const char* csv)
    {
        if (!table.Active())
            table.Open();
        LoadTableFromCsv(table, QByteArray(csv), CsvFormatReferenceUTF8());
    }

    void Run(int v) { TSystemTransfer(doc, &catalogue, handlers).CalcProjekt_Energie(v, building, systems, lists); }
    QString Failure(int v)
    {
        return CalcFailure([this, v] { Run(v); });
    }
    // What the transfer of the variant left, with the messages it wrote.
    QString TransferText(int v) const
    {
        QString text = DumpSystemTransfer(doc, v, systems, lists) + QStringLiteral("[MOut]\n");
        for (const QString& m : messages)
            text += m + QLatin1Char('\n');
        return text;
    }

    TProjektDokument doc;
    k18599::DIN18599Building building;
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    TReferenzTabellen catalogue;
    TSystemHandlers handlers;
    QStringList messages;
};
