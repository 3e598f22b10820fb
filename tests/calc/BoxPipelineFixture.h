#pragma once
// The reference box through the whole pipeline of a project window: the kernel with the T1
// tables, the box's own systems rows left out for the test's rows, and the zone's demands
// counted as supplied before the kernel calculates.

#include "BoxFixture.h"
#include "T1Kernel.h"

#include "calc/EventHandler.h"
#include "calc/PipelineSchritte.h"

struct TBoxPipeline : TBox {
    // external: a document of the caller's (made and opened), such as a non-residential one.
    explicit TBoxPipeline(TProjektDokument* external = nullptr) : TBox(0.28f, external), kernel(T1Kernel())
    {
        auto made = std::make_unique<TPipelineSchritte>(
            doc, [] { return nullptr; }, [this] { return kernel.get(); }, [this] { return &events; });
        made->BauteilTypen = &typen;
        steps = made.get();
        pipeline = std::make_unique<TCalcPipeline>(doc, std::move(made));
        doc.SetCalcNavigator(pipeline.get());
        token = kernel->m_EventHandling->Connect(events);
        steps->VorKernelrechnung = [this](int aVar) { CoverDemands(doc, aVar); };
        TMemTable& t = Tables().EnergieTabelle;
        t.First();
        while (!t.IsEmpty())
            t.Delete();
    }
    ~TBoxPipeline() { kernel->m_EventHandling->Disconnect(token); }

    void Run()
    {
        messages.clear();
        doc.VarIsDirty[0] = true;
        pipeline->CalcProjekt_Navigator(0, calcAll, false, calcLCANone);
    }
    void Technik(int id, int typ, int funktion, int subTyp, const char* name, int sbNr = 0, TFieldValues more = {})
    {
        TMemTable& t = Tables().EnergieTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        if (sbNr)
            t.FieldByName(QStringLiteral("SBNr")).SetAsInteger(sbNr);
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        t.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
        t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    void Feld(int id, const char* field, const QVariant& value)
    {
        TMemTable& t = Tables().EnergieTabelle;
        t.Locate(QStringLiteral("ID"), id);
        t.Edit();
        t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }

    std::unique_ptr<TKernelWrappers> kernel;
    TEventHandler events;
    TPipelineSchritte* steps = nullptr;
    std::unique_ptr<TCalcPipeline> pipeline;
    int32_t token = 0;
};
