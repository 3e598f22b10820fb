// The project window's geometry assistant: the wizard on the master data, then the run that
// enters the section's volume, elements, sheets and constructions.

#include "envelope/BuildUpTables.h"
#include "envelope/ui/BauteilBearbeiten.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "project/ui/Projekt.h"
#include "zones/GeometrieAssi.h"
#include "zones/ui/GeometrieAssistent.h"

#include <memory>
#include <optional>

void TfrmProjekt::btnGeoAssiClick()
{
    if (!m_doc)
        return;
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    std::unique_ptr<TCatalogueMaterials> materials;
    std::optional<TQNGMaterialTable> lifeCycle;
    TGeoAssiUmgebung env;
    env.parser = &m_parser;
    if (data) {
        env.bauteilTypen = &data->BauteilTypTabelle;
        materials = std::make_unique<TCatalogueMaterials>(&data->BSTTabelle);
        env.materials = materials.get();
        if (data->QNGMaterialTabelle.Active()) {
            lifeCycle.emplace(data->QNGMaterialTabelle);
            env.lifeCycle = &*lifeCycle;
        }
    }
    TGeoAssiRahmen rahmen(*m_doc, env);
    // The dimensions go into the project parameters without a dialog and without a calculation
    // in the middle of the run.
    rahmen.ParameterUebernahme() = [this](const TParameterVorgaben& werte) { UebernimmAssistentParameter(werte); };
    rahmen.Wizard = [this, data](TGeoAssiAntworten& answers) {
        if (!data || !data->BauteilTypTabelle.HasStore()) {
            ShowError(QStringLiteral("Die Datenbanken sind nicht geladen."));
            return false;
        }
        TMemTable gtyp(QStringLiteral("FTypTable")), gdtyp(QStringLiteral("FTypDachTable"));
        try {
            LoadGTypTable(gtyp, GTypDateiPfad());
            LoadGDTypTable(gdtyp, GDTypDateiPfad());
        } catch (const EBaseException& e) {
            ShowError(e.Message());
            return false;
        }
        TfrmGeometrieAssistent wizard(this, *m_doc, gtyp, gdtyp, data->BauteilTypTabelle, answers);
        wizard.AufbauBearbeiten = [this, data, &wizard](TMemTable& row, int lcaVersion) {
            TfrmBauteilBearbeiten editor(&wizard, lcaVersion, row, 1, data, &m_doc->Optionen);
            wizard.Exec(editor);
        };
        if (wizard.exec() != QDialog::Accepted)
            return false;
        answers = wizard.Antworten();
        return true;
    };
    rahmen.Ausfuehren();
}
