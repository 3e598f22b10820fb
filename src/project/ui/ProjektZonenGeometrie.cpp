// The project window's zone dialogs: the zone's own geometry, the building's L and B from the
// calculator, the components of a lighting area and the building pictures.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/Projekt.h"
#include "project/ui/ZonenBaumAnzeige.h"
#include "zones/CalcGeo.h"
#include "zones/LichtZuordnung.h"
#include "zones/ui/BildDialog.h"
#include "zones/ui/CalcGeoDialog.h"
#include "zones/ui/ZuordnungBeleuchtung.h"

#include <QAction>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

void TfrmProjekt::btnZoneGeometrieClick()
{
    TPrjTables2* set = m_doc ? activeSet() : nullptr;
    if (!set || CloseFlag)
        return;
    TMemTable& zonen = set->ZonenTabelle;
    if (zonen.IsEmpty() && !TryDataAction([&] { zonen.Append(); }))
        return;
    TfrmZoneGeometry dialog(this, Source(S("ZonenDataSource")), Source(S("ProjektDataSource")), true, false);
    dialog.exec();
}

void TfrmProjekt::CalcGeoClick()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& projekt = m_doc->PTabellen->ProjektTabelle;
    TMemTable& varianten = m_doc->PTabellen->VariantenTabelle;
    if (varianten.IsEmpty())
        return;
    // The option lives in the project row for the building as for the zones; the storeys are the
    // variant's.
    RunCalcGeo(this, Source(S("ProjektDataSource")), GebaeudeGeschosse(projekt, varianten).ng, varianten,
               GebaeudeGeoFelder());
}

void TfrmProjekt::GeoChange()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& varianten = m_doc->PTabellen->VariantenTabelle;
    TryDataAction([&] {
        ::GeoChange(varianten, GebaeudeGeoFelder(), GebaeudeGeschosse(m_doc->PTabellen->ProjektTabelle, varianten));
    });
}

void TfrmProjekt::RecalcGeometryFromStoreys()
{
    if (!m_doc)
        return;
    TMemTable& varianten = m_doc->PTabellen->VariantenTabelle;
    TryDataAction([&] {
        RecalcGeo(varianten, GebaeudeGeoFelder(), GebaeudeGeschosse(m_doc->PTabellen->ProjektTabelle, varianten));
    });
}

void TfrmProjekt::wireGebaeudeGeo(QWidget* parent)
{
    for (const char* name : {"dbcePL", "dbcePB"}) {
        auto* edit = parent->findChild<TDBEdit*>(S(name));
        if (!edit)
            continue;
        QAction* calc = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
        calc->setObjectName(S("actCalcGeo") + S(name).mid(4));
        calc->setText(S("..."));
        calc->setToolTip(S("L und B aus den Gebäudeteilen berechnen"));
        connect(calc, &QAction::triggered, this, [this] { CalcGeoClick(); });
        OnUserTyped(edit, this, [this] { GeoChange(); });
    }
}

void TfrmProjekt::btnBeleuchtungZuordClick()
{
    TPrjTables2* set = m_doc ? activeSet() : nullptr;
    if (!set || CloseFlag)
        return;
    const TField* locked = m_doc->PTabellen->ProjektTabelle.FindField(S("EAWLocked"));
    if (locked && locked->AsBoolean())
        return;
    m_doc->PostAllTables();
    TMemTable& beleuchtung = set->BeleuchtungTabelle;
    if (const QString hindernis = LichtZuordnungHindernis(beleuchtung); !hindernis.isEmpty()) {
        ShowError(hindernis, S("Fehler"));
        return;
    }
    // A failing dialog shows its message; the tree, the marks and the calculation follow anyway.
    TryDataAction([&] {
        TfrmZuordnungBeleuchtung dialog(this, set->FlaechenTabelle, beleuchtung);
        dialog.exec();
    });
    const int variant = m_doc->AktiveVariante;
    m_zonenBaum->BuildBeleuchtungTree();
    m_doc->SetModified(true);
    m_doc->VarIsDirty[std::size_t(variant)] = true;
    m_doc->CalcProjekt_Navigator(variant, calcAll, false, calcLCAEnergy);
}

void TfrmProjekt::tbBildClick()
{
    if (m_doc && !CloseFlag)
        EditBuildingPictures(this, *m_doc);
}
