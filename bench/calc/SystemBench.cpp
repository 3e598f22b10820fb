// The systems step of a variant with 60 systems rows and stub families that each create an
// object and write a short block: two walks, one catalogue kind and at most twelve value
// ranges per row. Goal: under 2 ms.

#include "calc/systems/Energie.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <benchmark/benchmark.h>

namespace {

void SystemTransfer60Rows(benchmark::State& state)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TPrjTables2& t = *doc.PrjTabellen[0];
    TReferenzTabellen catalogue;
    QByteArray kinds = "\"Name\",\"Typ\",\"Funktion\",\"SubTyp\",\"bForWG\",\"bForNWG\"\n";
    QByteArray details = "\"SubTyp\",\"Typ\",\"Funktion\",\"WNr\",\"Text\",\"Min\",\"Max\"\n";
    TSystemHandlers handlers;
    int id = 100;
    for (int typ = 1; typ <= 3; ++typ)
        for (int funktion = 1; funktion <= 5; ++funktion)
            for (int subTyp = 1; subTyp <= 4; ++subTyp) {
                const QByteArray name = QByteArray("\"") + FunktionCode(funktion).toLatin1() +
                                        TypCode(typ).toLatin1() + QByteArray::number(subTyp) + "\"";
                kinds += name + "," + QByteArray::number(typ) + "," + QByteArray::number(funktion) + "," +
                         QByteArray::number(subTyp) + ",True,True\n";
                for (int w = 1; w <= 12; ++w)
                    details += QByteArray::number(subTyp) + "," + QByteArray::number(typ) + "," +
                               QByteArray::number(funktion) + "," + QByteArray::number(w) + ",\"Wert\",0,1000\n";
                handlers.Register(TSystemHandlers::FirstWalk, typ, funktion, subTyp, [](TSystemWalk& w) {
                    w.ComponentLabel = QStringLiteral("Komponente \"") + w.Bezeichnung + QLatin1Char('"');
                    w.systems.TypeObjects.Create("Type_" + w.ID.toStdString(), w.Bezeichnung.toStdString());
                    w.List()->append(QStringLiteral("#FKomponente: ") + w.Bezeichnung);
                    w.List()->append(QStringLiteral("Wert:\t1,00"));
                    w.List()->append(QString());
                });
                handlers.Register(TSystemHandlers::SecondWalk, typ, funktion, subTyp, [](TSystemWalk&) {});
                t.EnergieTabelle.Append();
                t.EnergieTabelle.FieldByName(QStringLiteral("ID")).SetAsInteger(id++);
                t.EnergieTabelle.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
                t.EnergieTabelle.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
                t.EnergieTabelle.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
                t.EnergieTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Komponente"));
                for (int w = 1; w <= 12; ++w)
                    t.EnergieTabelle.FieldByName(QStringLiteral("W%1").arg(w)).SetAsFloat(10.0 * w);
                t.EnergieTabelle.Post();
            }
    for (TMemTable* table : {&catalogue.Anlagen2Tabelle, &catalogue.AnlagenDetailTabelle})
        table->Open();
    LoadTableFromCsv(catalogue.Anlagen2Tabelle, kinds, CsvFormatReferenceUTF8());
    LoadTableFromCsv(catalogue.AnlagenDetailTabelle, details, CsvFormatReferenceUTF8());
    k18599::DIN18599Building building;
    k18599::BuildingSystems systems;
    TBerechnungsListen lists;
    SetMOutSink([](int, const QString&) {});
    TSystemTransfer transfer(doc, &catalogue, handlers);
    for (auto _ : state)
        transfer.CalcProjekt_Energie(0, building, systems, lists);
    SetMOutSink(nullptr);
    if (systems.TypeObjects.Count() != 60 || lists.HBerechnung.size() != 80)
        state.SkipWithError("the step did not transfer the 60 rows");
}
BENCHMARK(SystemTransfer60Rows)->Unit(benchmark::kMillisecond);

}  // namespace
